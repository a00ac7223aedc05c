// The millisecond clock, sleeping, and the local date and time. Both can be replaced by a
// virtual clock and a fixed moment for tests and headless runs.
#pragma once
#include <cstdint>
#include <string>

namespace pf {

uint32_t Millisecs();  // from an arbitrary start, wraps
void Delay(int ms);    // on the virtual clock, advances it at once

struct LocalTime {
    int year, month, day, hour, minute, second;  // month 1..12
    int weekday;                                 // 0 Sunday .. 6 Saturday
};
// One reading of the local clock (date and time together).
LocalTime Now();
std::string CurrentDate();  // "DD Mon YYYY"
std::string CurrentTime();  // "HH:MM:SS"

// Test hooks.
void UseVirtualClock(bool on, uint32_t startMs = 0);
bool VirtualClock();
void AdvanceClock(uint32_t ms);
void FixNow(const LocalTime& t);  // the fixed moment ticks with the virtual clock
void UnfixNow();

}  // namespace pf
