// GetLevel, the level builder's entry, the build parameters of one level, and the values
// of the level being built that the rest of the game reads.
#pragma once
#include <string>

#include "level/world.h"
#include "state/level.h"

// Builds level `level` (1..4) of day key `day` into the grid and the program-wide state.
// Returns 0.
int GetLevel(int day, int level);

// The stages of GetLevel, in order; tests and tools may run them one by one.
void LevelSetUp(int day, int level);  // restores play state, enemies, title, palette, ...
void LevelParameters(int level);      // length, counts, rows, colours, date rules; -> PlanParams
void LevelHandOver();                 // "Build - 2": colours, player and camera at the start
// TerrainPass (level/terrain.h) follows: "Build - 3"; then LevelContents (level/contents.h):
// "Build - 3b" to "Build - End".
