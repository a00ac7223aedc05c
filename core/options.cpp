#include "core/options.h"

int OptionScreen = 0;
float optin = -400;

int Option() { return 0; }
