// Stand-in until the log lands: lines are dropped.
#include "core/log.h"

void Debug(const std::string&) {}
