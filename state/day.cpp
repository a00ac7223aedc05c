/*
 * Today, the calendar cursor and the chosen day start at zero.
 */
#include "state/day.h"

int ToD = 0, ToM = 0, ToY = 0;
int MyD = 0, MyM = 0, MyY = 0;
int PlayDay = 0, PlayDate = 0, PlayMonth = 0, PlayYear = 0;
int GameMode = 0;
std::array<int, 500> CalPoint{};
