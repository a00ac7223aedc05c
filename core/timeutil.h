// The millisecond clock, the game's own timestamps and date texts and the calendar helpers.
#pragma once
#include <cstdint>
#include <string>

uint32_t MMillisecs();

// Seconds on a calendar of twelve 31-day months from year 0:
// ((((Y*12 + M)*31 + D)*24 + h)*60 + m)*60 + s. `date` is "DD Mon YYYY" or empty for
// today; the time of day is always now. Not elapsed seconds, but later moments count higher.
int64_t Timestamp(const std::string& date = "");
// Same, for a date and time given as numbers (month 1..12).
int64_t TimestampOf(int year, int month, int day, int hour, int minute, int second);
// The date a timestamp holds, as "DD-MM-YYYY".
std::string StampDate(int64_t t);
std::string StampTime(int64_t t);  // "HH:MM:SS"
std::string MillstoTime(int64_t ms, int showSeconds, int showMinutes, int showHours);

// Calendar helpers on "DD-MM-YYYY" texts; month 0 is December of the year before.
int CalenderDay(const std::string& date);   // 0 Sunday .. 6 Saturday
int CalenderDays(const std::string& date);  // length of the month, 28..31
std::string MonthName(int month, int longName);
