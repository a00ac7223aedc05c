// GetLevel, the level builder's entry, and the values of the level being built that the
// rest of the game reads.
#pragma once
#include <string>

extern int world;       // 1..7, or 10 (level 4 of a Friday)
extern int LevelLong;   // length in columns, 120..950 once the parameters are set
extern int hasWater;    // 1 when the level has water; any other value means none
extern float zspd;      // speed factor of play (0.75 from the first build on)
extern int evilat;      // column of the boss cell
