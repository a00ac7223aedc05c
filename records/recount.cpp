#include "records/recount.h"

// The title's first frame recounts.
int GetMonth = 1;
