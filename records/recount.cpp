/*
 * Replays the score list in date order to grant the history awards and rebuild the shown month's
 * calendar marks. Each record's day key is decoded into month, weekday and week of the month, and
 * tallied in counters per week and per month. When a record opens a new week or month, the
 * finished one is checked and its tallies are cleared, so the checks must run before the clears
 * and once more after the loop.
 */
#include "records/recount.h"

#include <string>

#include "state/globals.h"
#include "core/timeutil.h"
#include "state/day.h"
#include "state/title.h"
#include "records/awards.h"
#include "records/scores.h"

// The title's first frame recounts.
int GetMonth = 1;

namespace {

// Last n characters of pad followed by the decimal digits of v.
std::string Padded(int v, const std::string& pad) {
    // Padded(3, "00") gives "003", cut to "03". A value wider than the pad keeps only its last
    // digits: 2025 with "00" gives "25".
    const std::string s = pad + std::to_string(v);
    return s.substr(s.size() - pad.size());
}

// The range is inclusive at both ends.
bool AllAbove0(int from, int to) {
    for (int i = from; i <= to; ++i) {
        if (counters[i] <= 0) return false;
    }
    return true;
}

void WeekChecks() {
    if (AllAbove0(CntWeekPlayed, CntWeekPlayed + 4)) GiveAchieve(7);
    if (AllAbove0(CntWeekHalf, CntWeekHalf + 4)) GiveAchieve(8);
    if (AllAbove0(CntWeekDone, CntWeekDone + 4)) {
        GiveAchieve(9);
        // WeekChecks runs once per counted week, so this counts completed weeks.
        ++counters[CntAdventures];
    }
    if (counters[CntAdventures] > 4) GiveAchieve(10);
    if (AllAbove0(CntWeekDone + 5, CntWeekDone + 6)) {
        GiveAchieve(16);
        ++counters[CntWeekends];
    }
    if (counters[CntWeekends] > 4) GiveAchieve(17);
    if (AllAbove0(CntWeekPlayed, CntWeekPlayed + 6)) GiveAchieve(19);
    if (AllAbove0(CntWeekDone, CntWeekDone + 6)) GiveAchieve(20);
}

void MonthCheck(int length) {
    // Counts distinct days with a game, not games, so the month awards need every one of the
    // month's days.
    int played = 0, done = 0;
    for (int d = 0; d <= 32; ++d) {
        if (counters[CntMonthPlayed + d] > 0) ++played;
        if (counters[CntMonthDone + d] > 0) ++done;
    }
    if (played == length) GiveAchieve(21);
    if (done == length) GiveAchieve(22);
}

void ClearRange(int from, int to) {
    for (int i = from; i <= to; ++i) counters[i] = 0;
}

}  // namespace

namespace {
// The key's own arithmetic; `prev` (same month) spares reading the month's first day again.
RecountDay Decode(int key, const RecountDay* prev) {
    RecountDay d{};
    // A key is 370 * year + 32 * month + day. For example, 749050 gives year 2024, remainder 170,
    // month 5 and day 10.
    d.year = key / 370;
    const int r = key - 370 * d.year;
    d.month = (r / 32) % 12;
    d.day = (r - 32 * d.month) % 32;
    if (prev && prev->year == d.year && prev->month == d.month) {
        d.length = prev->length;
        d.first = prev->first;
    } else {
        const std::string first = "01-" + Padded(d.month, "00") + "-" + Padded(d.year, "0000");
        d.length = CalenderDays(first);
        d.first = CalenderDay(first);
    }
    // With first in 0..6, 16 - first stays positive, so the remainder lies in 0..6.
    d.offset = (16 - d.first) % 7;
    d.weekday = (d.day + 14 - d.offset) % 7;
    d.week = (d.day + 14 - d.offset) / 7;
    return d;
}
}  // namespace

RecountDay DecodeDayKey(int key) { return Decode(key, nullptr); }

void RecountHistory() {
    for (int n = 0; n < 500; ++n) {
        CalPoint[n] = 0;
        counters[n] = 0;
    }
    int lastWeek = 0;
    int lastMonth = -100;
    int monthLength = 0;  // 0: no month counted yet
    // This is the key of day 0 of the shown month, so key - shown is the calendar index, 0..32, of
    // a record within that month.
    const int64_t shown = int64_t{MyY} * 370 + int64_t{MyM} * 32;

    RecountDay prev{};
    bool any = false;
    SortList(Highscores, CompareDate, 1);
    for (const auto& rec : Highscores) {
        High = rec;
        const int key = rec->GameMode;
        // Only the smallest int survives the file reader negative; it has no day to count.
        if (key < 0) continue;
        const RecountDay d = Decode(key, any ? &prev : nullptr);
        prev = d;
        any = true;
        const int day = d.day, w = d.weekday;
        const int monthId = 12 * d.year + d.month;
        const int weekId = 8 * monthId + d.week;

        if (monthId != lastMonth) {
            // monthLength is still 0 at the first record, so no empty month is checked.
            if (monthLength > 0) MonthCheck(monthLength);
            ClearRange(CntMonthPlayed, CntMonthPlayed + 32);
            ClearRange(CntMonthDone, CntMonthDone + 32);
            monthLength = d.length;
            lastMonth = monthId;
        }
        // weekId includes the month, so a calendar week that crosses a month boundary is counted
        // as two weeks. On the first record WeekChecks sees only zeroed tallies and grants
        // nothing.
        if (weekId != lastWeek) {
            WeekChecks();
            // Only slots 0..20 are cleared. CntAdventures, CntWeekends and CntDoneByWeekday keep
            // adding up over the whole history.
            ClearRange(CntWeekPlayed, CntWeekDone + 6);
            lastWeek = weekId;
        }

        const int level = rec->Best[StatLevel];
        ++counters[CntMonthPlayed + day];
        // Past level 4 counts as completed and past level 2 as halfway, the same limits the award
        // texts describe.
        if (level > 4) ++counters[CntMonthDone + day];
        ++counters[CntWeekPlayed + w];
        if (level > 2) ++counters[CntWeekHalf + w];
        if (level > 4) {
            ++counters[CntWeekDone + w];
            ++counters[CntDoneByWeekday + w];
        }

        // Only records of the current level and flags mark the calendar: CalPoint[n] holds the
        // day's best level and CalPoint[50 + n] its most tokens.
        if (rec->Level == GameLevel && rec->GameFlags == GameFlags) {
            const int64_t n = int64_t{key} - shown;
            if (n >= 0 && n <= 32) {
                if (level > CalPoint[n]) CalPoint[n] = level;
                if (rec->Best[StatTokens] > CalPoint[50 + n]) CalPoint[50 + n] = rec->Best[StatTokens];
            }
        }
    }

    // The last week and month never meet a following record, so they are checked here.
    WeekChecks();
    for (int w = 0; w < 7; ++w) {
        if (counters[CntDoneByWeekday + w] > 4) GiveAchieve(83 + 2 * w);
    }
    if (monthLength > 0) MonthCheck(monthLength);
    SortList(Highscores, CompareTime, -1);
    GetMonth = 0;
}
