// The chosen day and today: what the calendar sets and the level builder, the records and
// the game read.
#pragma once
#include <array>

extern int ToD, ToM, ToY;  // today as of start-up; later days are locked
extern int MyD, MyM, MyY;  // the cursor's day and the shown month and year

// The chosen day: weekday (0 Monday .. 6 Sunday), day of month, month, year; and its key.
extern int PlayDay, PlayDate, PlayMonth, PlayYear;
extern int GameMode;  // year*370 + month*32 + day

// Marks of the shown month: entry d the best level reached, 50 + d the most tokens.
extern std::array<int, 500> CalPoint;
