// The calendar: today, the cursor and shown month, the chosen day and the day marks.
#pragma once
#include <array>
#include <string>

#include "state/day.h"

// The grid's values, worked out anew in every title frame.
extern int calLeft;       // x of the left edge of the Monday column
extern int monthDays;     // days of the shown month
extern int firstWeekday;  // weekday of the 1st: 1 Monday .. 7 Sunday
extern int dayLocked;     // 1 when the last grid found the chosen day after today
extern int callatch;      // 1 after a cursor move, month step or day click, until no direction is held

// Steps of the title frame: the month grid with its boxes and day cells, then the cursor
// keys and the month wrap.
void Calendar();
void CursorKeys();

// The parts of Calendar, in the order it runs them.
void CalendarHeading();  // month title, neighbour boxes, weekday caption, scale 1, F9+F5
void WeekdayColumns();   // the seven tinted frames behind the grid
void DayGrid();          // the 42 cells, each shown day through DayCell

// "01-MM-YYYY" of the 1st of month m of year y, as the calendar helpers read it.
std::string FirstOfMonth(int m, int y);
// Slide offsets: the common one of the columns and the grid, and a cell's with its cascade.
int BaseDrop(float slide);
int CellDrop(float slide, int c, int r);
// Whether day d of month m, year y lies after today (both months brought into 1..12 first).
bool DayAfterToday(int d, int m, int y);
// The four steps of one shown day cell at column c, row r.
void DayCell(int c, int r, int day, int drop);
