#include "core/app.h"

int RunGame() { return 0; }
