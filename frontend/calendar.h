// The calendar's chosen day, read by the level builder and the gameplay.
#pragma once

extern int PlayDay;    // Weekday: 0 Monday .. 6 Sunday
extern int PlayDate;   // day of the month 1..31
extern int PlayMonth;  // 1..12
extern int PlayYear;
extern int GameMode;   // day key of the calendar cursor
extern int MyD, MyM, MyY;  // the calendar cursor's day, month and year
