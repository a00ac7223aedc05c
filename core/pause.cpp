#include "core/pause.h"

int PauseMe() { return 1; }
