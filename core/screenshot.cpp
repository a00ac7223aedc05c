#include "core/screenshot.h"

int SaveScreenshot() { return 0; }
