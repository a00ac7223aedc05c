// The recount of the calendar marks and the history awards from the score list.
#pragma once

// 1 asks the title loop to recount in its next pass; the recount sets it back to 0.
extern int GetMonth;

// Slots of counters the recount keeps its tallies in (0..499, cleared on every run).
enum RecountSlot : int {
    CntWeekPlayed = 0,       // + weekday (0 Monday): games of the week being counted
    CntWeekHalf = 7,         // + weekday: of those, past level 2
    CntWeekDone = 14,        // + weekday: of those, completed
    CntAdventures = 30,      // weeks with Monday to Friday completed
    CntWeekends = 31,        // weeks with Saturday and Sunday completed
    CntDoneByWeekday = 70,   // + weekday: completed games over the whole history
    CntMonthPlayed = 100,    // + day (0..32): games of the month being counted
    CntMonthDone = 200,      // + day: of those, completed
};

// A day key as the recount reads it: year, month 0..11 and day 0..31 of the key's own
// arithmetic, the weekday of that month's first day (c, 0 Sunday), the first-day offset,
// the weekday (0 Monday) and the week of the month (1..6, one more each Monday).
struct RecountDay {
    int year, month, day, first, offset, weekday, week, length;
};
// Needs a key of 0 or more.
RecountDay DecodeDayKey(int key);

// Sorts the score list by day, rebuilds the shown month's marks in CalPoint, grants the
// week, month and weekday awards, sorts the list back newest first and clears GetMonth.
void RecountHistory();
