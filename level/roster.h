// The baddie roster and the enemy choices of the level being built.
#pragma once
#include <array>
#include <string>

extern std::array<int, 100> BadHard;          // kinds 1..50: hardness 0..8 (0 never random)
extern std::array<std::string, 100> BadName;  // kinds 1..50: name, also the hat's name
extern std::array<int, 10> Bosses;            // levels 1..4: the random boss chosen
extern std::array<int, 20> BadSel;            // 1..6: the enemy kinds of the level
