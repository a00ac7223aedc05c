// Days for the level builder's tools and tests: the day key of a date, its weekday, and
// setting the chosen day the way the calendar does before a game starts.
#pragma once

// year*370 + month*32 + day. Kept as the game has always formed it: 19..31 December share
// keys with 1..13 January of the next year.
int DayKeyOf(int year, int month, int day);
// 0 Monday .. 6 Sunday (proleptic Gregorian calendar).
int WeekdayOf(int year, int month, int day);
int DaysInMonth(int year, int month);
// Sets PlayDay, PlayDate, PlayMonth, PlayYear, MyD, MyM, MyY and GameMode for that date.
void ChooseDay(int year, int month, int day);
