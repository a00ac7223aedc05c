/*
 * Starts with an 800x600 real mode, a 1280x960 virtual screen and no listed modes.
 */
#include "state/display.h"

int MyScrw = 800, MyScrh = 600;
int JScrw = 1280, JScrh = 960;
std::array<int, 2500> ResolutionW{}, ResolutionH{};
int MostResses = 0;
int FirstRun = 0;
bool ChangingRes = false;
