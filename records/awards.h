// Award flags and names, lifetime counters and the statistics of the level being played.
#pragma once
#include <array>
#include <string>

extern std::array<int, 30> Achieve;              // award flag words
extern std::array<int, 1000> Achieved;           // lifetime counters (Tot slots)
extern std::array<std::string, 1000> AchName;    // award titles by AwardId
extern std::array<std::string, 1000> AchInfo;    // descriptions, or "Header"
extern std::array<int, 32> ThisBest;             // this level's statistics, Stat slots 1..30
