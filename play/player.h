// The player's state.
#pragma once
#include <array>

extern int pPower;  // the hat worn, 1..50, 0 none

// Followers: the kinds of rescued enemies in the order they joined (1..7), and the
// player's x, y and facing over the last 100 frames (entry k = k frames ago).
extern std::array<int, 10> TrailB;
extern std::array<int, 100> TrailX;
extern std::array<int, 100> TrailY;
extern std::array<int, 100> TrailD;
