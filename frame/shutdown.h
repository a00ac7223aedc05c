// Shut-down. Finish is the only way the program ends: it writes the settings and the score
// file, closes the display and the log, and ends the program.
#pragma once

#include "core/quit.h"

void Finish();
