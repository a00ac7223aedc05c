/*
 * Supplies the millisecond clock, sleeping and the local date and time, each switchable to test
 * state kept in the file-scope globals below. Millisecs and Delay read or advance a virtual
 * counter when it is on, and otherwise use a steady clock and a real sleep. Now returns either the
 * system's local time or a fixed moment that moves forward by the Millisecs elapsed since FixNow,
 * going through day counts to carry seconds into dates. CurrentDate and CurrentTime each format a
 * single Now reading.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace pf {
namespace {
bool gVirtual = false;
uint32_t gVirtualMs = 0;
bool gFixed = false;
LocalTime gFixedAt{};
uint32_t gFixedBaseMs = 0;

uint32_t RealMs() {
    using namespace std::chrono;
    // The start is taken on the first call, so real time counts from the first reading; cut to 32
    // bits it wraps after about 49.7 days.
    static const auto start = steady_clock::now();
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

// Days from 1970-01-01 for a civil date, and back (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
    // Years are shifted to begin in March so the leap day falls last; for 2000-03-01, era is 5,
    // yoe and doy are 0, giving 5*146097 - 719468 = 11017.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}
void CivilFromDays(long long z, int& y, int& m, int& d) {
    // The inverse of DaysFromCivil: 11017 becomes 730485, era 5, doe 0, mp 0, which yields day 1,
    // month 3, year 2000.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
}  // namespace

uint32_t Millisecs() { return gVirtual ? gVirtualMs : RealMs(); }

void Delay(int ms) {
    if (ms <= 0) return;
    if (gVirtual) {
        gVirtualMs += static_cast<uint32_t>(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

LocalTime Now() {
    if (gFixed) {
        // The fixed moment moves on with the clock, so waits that watch the time end.
        const long long secs = static_cast<long long>(gFixedAt.hour) * 3600 + gFixedAt.minute * 60 +
                               gFixedAt.second + static_cast<uint32_t>(Millisecs() - gFixedBaseMs) / 1000;
        // Seconds past one day carry into whole days here and stay as time of day below; the
        // unsigned subtraction still gives the elapsed time across a wrap of Millisecs.
        long long days = DaysFromCivil(gFixedAt.year, gFixedAt.month, gFixedAt.day) + secs / 86400;
        LocalTime t{};
        CivilFromDays(days, t.year, t.month, t.day);
        const long long s = secs % 86400;
        t.hour = static_cast<int>(s / 3600);
        t.minute = static_cast<int>(s / 60 % 60);
        t.second = static_cast<int>(s % 60);
        // Day 0 gives (0 + 11) % 7 = 4, Thursday; adding 11 keeps the result non-negative for days
        // before 1970.
        t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
        return t;
    }
    std::time_t now = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&now, &tmv);
    return LocalTime{tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour,
                     tmv.tm_min,         tmv.tm_sec,     tmv.tm_wday};
}

std::string CurrentDate() {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const LocalTime t = Now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d %s %04d", t.day, kMonths[(t.month - 1) % 12], t.year);
    return buf;
}

std::string CurrentTime() {
    const LocalTime t = Now();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

// Each call also resets the virtual counter to startMs, whether turning it on or off.
void UseVirtualClock(bool on, uint32_t startMs) {
    gVirtual = on;
    gVirtualMs = startMs;
}
bool VirtualClock() { return gVirtual; }
void AdvanceClock(uint32_t ms) { gVirtualMs += ms; }

void FixNow(const LocalTime& t) {
    gFixed = true;
    gFixedAt = t;
    // The base is recorded so Now adds only the time that passes after fixing.
    gFixedBaseMs = Millisecs();
}
void UnfixNow() { gFixed = false; }

}  // namespace pf
