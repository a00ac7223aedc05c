// Stand-in until the controls land: no control is ever held.
#include "core/controls.h"

int PlayKey(int, int) { return 0; }
