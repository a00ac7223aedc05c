/*
 * Defines the comment and score pop-up queues, both empty at start, and the last comment made.
 */
#include "state/messages.h"

RecordList<ment> comments;
std::shared_ptr<ment> com;
RecordList<ore> scoreget;
