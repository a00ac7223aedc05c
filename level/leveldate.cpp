/*
 * Turns a calendar date into the day key and weekday that the level builder seeds and branches on,
 * and stores the chosen day in the program-wide values.
 */
#include "level/leveldate.h"

#include "state/day.h"

int DayKeyOf(int year, int month, int day) { return year * 370 + month * 32 + day; }

int WeekdayOf(int year, int month, int day) {
    // Days since 1970-01-01 (a Thursday), by the civil-from-days inverse.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // Months count from March (March 0, February 11), with January and February moved into the
    // year before, so a leap day ends its year. The era division floors for negative years.
    const int mp = (month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days = static_cast<long>(era) * 146097 + doe - 719468;
    const long w = (days + 3) % 7;  // 1970-01-01 is weekday 3 (Thursday)
    return static_cast<int>(w < 0 ? w + 7 : w);
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: every fourth year, except centuries not divisible by 400.
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return days[(month - 1) % 12];
}

void ChooseDay(int year, int month, int day) {
    MyD = day;
    MyM = month;
    MyY = year;
    PlayDate = day;
    PlayMonth = month;
    PlayYear = year;
    PlayDay = WeekdayOf(year, month, day);
    GameMode = DayKeyOf(year, month, day);
}
