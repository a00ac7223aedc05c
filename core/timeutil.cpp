/*
 * Converts between the game's timestamps, which are seconds on a calendar of twelve 31-day months,
 * and date and time texts, and answers calendar questions about "DD-MM-YYYY" texts. Timestamp
 * reads the platform clock once and parses its date text by fixed positions. StampDate and
 * StampTime unpack a stamp with floor division, so values below a boundary still land in range.
 * The only shared data are the two month-name tables.
 */
#include "core/timeutil.h"

#include <cstdlib>

#include "core/text.h"
#include "platform/clock.h"

namespace {
const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[] = {"January", "February", "March",     "April",
                                   "May",     "June",     "July",      "August",
                                   "September", "October", "November", "December"};

// Widened before llabs, so the most negative 32-bit result of ToInt still gets a positive
// magnitude.
long long AbsInt(const std::string& s) { return std::llabs(static_cast<long long>(ToInt(s))); }

// Rounds toward minus infinity: FloorDiv(-1, 31) is -1 where plain division gives 0.
long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    // A non-zero remainder with operands of opposite signs means the truncated quotient is one too
    // high.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
// Takes the sign of b, e.g. FloorMod(-1, 31) = 30.
long long FloorMod(long long a, long long b) { return a - FloorDiv(a, b) * b; }
}  // namespace

uint32_t MMillisecs() { return pf::Millisecs(); }

int64_t TimestampOf(int year, int month, int day, int hour, int minute, int second) {
    int64_t v = static_cast<int64_t>(year) * 12 + month;
    v = v * 31 + day;
    v = v * 24 + hour;
    v = v * 60 + minute;
    return v * 60 + second;
}

int64_t Timestamp(const std::string& date) {
    // Date and time from one reading of the clock, so a stamp taken across midnight never
    // pairs the old day with the new time.
    const pf::LocalTime now = pf::Now();
    std::string d = date;
    if (d.empty()) {
        // (month + 11) % 12 maps month 1..12 to index 0..11, and month 0 to 11 (December).
        d = Digits(now.day, 2) + " " + kShortMonths[(now.month + 11) % 12] + " " +
            Digits(now.year, 4);
    }
    d = Upper(d);
    // Fixed positions of "DD Mon YYYY": day 1..2, month name 4..6, year 8..11; an unknown month
    // name leaves M at 0.
    const long long Y = AbsInt(Mid(d, 8, 4));
    int M = 0;
    const std::string mon = Mid(d, 4, 3);
    for (int i = 0; i < 12; ++i)
        if (mon == Upper(kShortMonths[i])) M = i + 1;
    const long long D = AbsInt(Mid(d, 1, 2));
    const std::string tm = Digits(now.hour, 2) + ":" + Digits(now.minute, 2) + ":" +
                           Digits(now.second, 2);
    const long long h = AbsInt(Mid(tm, 1, 2));
    const long long m = AbsInt(Mid(tm, 4, 2));
    const long long s = AbsInt(Mid(tm, 7, 2));
    // Example: "05 Mar 2013" at 12:00:00 gives ((((2013*12+3)*31+5)*24+12)*60+0)*60+0 =
    // 64707940800.
    return ((((Y * 12 + M) * 31 + D) * 24 + h) * 60 + m) * 60 + s;
}

std::string StampDate(int64_t t) {
    // Whole days count (Y*12 + M)*31 + D, so day and month come from the value less one:
    // the 31st and December stay in their own month and year.
    const long long days = FloorDiv(t, 86400);
    // Tracing 64707940800: days = 748934, D = (748933 mod 31) + 1 = 5, months = 24159, M = (24158
    // mod 12) + 1 = 3, Y = 2013.
    const long long D = FloorMod(days - 1, 31) + 1;
    const long long months = FloorDiv(days - 1, 31);
    const long long M = FloorMod(months - 1, 12) + 1;
    const long long Y = FloorDiv(months - 1, 12);
    return Digits(D, 2) + "-" + Digits(M, 2) + "-" + Digits(Y, 4);
}

std::string StampTime(int64_t t) {
    // Hours wrap at 24, so the date part drops out; 64707940800 gives "12:00:00".
    return Digits(FloorMod(t / 3600, 24), 2) + ":" + Digits(FloorMod(t / 60, 60), 2) + ":" +
           Digits(FloorMod(t, 60), 2);
}

std::string MillstoTime(int64_t ms, int showSeconds, int showMinutes, int showHours) {
    int64_t t = ms / 1000;
    std::string text;
    // A unit is shown only when its flag is exactly 1, and a colon joins two shown neighbours;
    // 3723000 ms with all three flags gives "01:02:03".
    if (showSeconds == 1) text = Digits(FloorMod(t, 60), 2);
    t /= 60;
    if (showSeconds == 1 && showMinutes == 1) text = ":" + text;
    if (showMinutes == 1) text = Digits(FloorMod(t, 60), 2) + text;
    t /= 60;
    if (showMinutes == 1 && showHours == 1) text = ":" + text;
    if (showHours == 1) text = Digits(FloorMod(t, 24), 2) + text;
    return text;
}

int CalenderDay(const std::string& date) {
    const long long D = ToInt(Mid(date, 1, 2));
    const long long M = ToInt(Mid(date, 4, 2));
    const long long Y = ToInt(Mid(date, 7, 4));
    // Counts months from March, so January and February become months 11 and 12 of the year
    // before; month 0 becomes 10, December of the year before.
    long long m = M - 2, y = Y;
    if (m < 1) {
        m += 12;
        y -= 1;
    }
    const long long k = y % 100, c = y / 100;
    // Example 01-01-2000: m = 11, y = 1999, k = 99, c = 19, w = 1 + 28 + 99 + 24 + 4 - 38 = 118,
    // and 118 mod 7 = 6, a Saturday.
    const long long w = D + FloorDiv(13 * m - 1, 5) + k + k / 4 + c / 4 - 2 * c;
    return static_cast<int>(FloorMod(w, 7));
}

int CalenderDays(const std::string& date) {
    const int M = ToInt(Mid(date, 4, 2));
    const int Y = ToInt(Mid(date, 7, 4));
    switch (M) {
        case 4: case 6: case 9: case 11: return 30;
        // February has 29 days whenever the year divides by 4.
        case 2: return Y % 4 == 0 ? 29 : 28;
        default: return 31;
    }
}

std::string MonthName(int month, int longName) {
    // Only long names accept month 0, as December; a longName other than 0 or 1 gives an empty
    // text.
    if (longName == 1) {
        if (month == 0) return kLongMonths[11];
        if (month >= 1 && month <= 12) return kLongMonths[month - 1];
        return {};
    }
    if (longName == 0 && month >= 1 && month <= 12) return kShortMonths[month - 1];
    return {};
}
