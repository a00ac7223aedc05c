/*
 * Defines the real and virtual screen sizes with their start values.
 */
#include "core/display.h"

int MyScrw = 800, MyScrh = 600;
int JScrw = 1280, JScrh = 960;
