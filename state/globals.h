// Program-wide values of the framework that many areas read: the game's name, the weekday
// captions and a shared scratch table.
#pragma once
#include <array>
#include <string>

extern const std::string GameName1;  // "Quillop"
extern const std::string GameName2;  // "Vizezuzozi"
extern std::string GameName;         // "#" week " : " title words; the window title

// Weekday captions at 31 + weekday (0 Monday .. 6 Sunday).
extern std::array<std::string, 50> Title;

// Scratch integers of the award recount and the pause screen's walkers; each user sets
// what it uses before reading it.
extern std::array<int, 1000> counters;
