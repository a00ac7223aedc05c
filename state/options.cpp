/*
 * Defines the options panel state: not wanted open and slid to -300 at start.
 */
#include "state/options.h"

int OptionScreen = 0;
int optin = -300;
