// The phases of GetLevel that follow the terrain pass: the overhang clean-up, tokens and
// CREDIT letters, items with their springs and platform spawners ("Build - 3b" .. "Build - 5"),
// the enemy spawners and the boss arena ("Build - 6"), the finishing sweep ("Build - 7") and
// the level finish ("Build - End").
//
// They read the build parameters in Plan. Other names are in use for some of them:
// TokenCount (pickupCount), ItemCount (itemCount), BaddieCount (badCount), and for the
// middle stretch MidFrom, MidTo, MidStyle (zoneStart, zoneEnd, zoneKind).
#pragma once

// Every phase below, in order, for the level just laid out by the terrain pass.
void LevelContents(int day, int level);

// Seeds the shared generator with day*67 + level*3 + k and makes the 50 warm-up draws.
void BuildReseed(int day, int level, int k);

// A place found by a search: the floor cell (x, y); the thing placed goes into (x, y - 1).
// A search that gave up leaves y at 16 (x at 0 for the floor-place search).
struct Spot {
    int x = 0;
    int y = 16;
};

// ---- "Build - 3b" .. "Build - 5" ---------------------------------------------------------
// Empties each solid cell whose left neighbour is open between a solid cell above it and a
// floor below it, together with that floor. Draws nothing; the reseed (+4) follows.
void OverhangCleanUp();
// Random tries for an empty cell on a floor in columns 5..LevelLong: gives up with (0, 16)
// once more than `limit` tries were made.
Spot FloorPlace(int limit);
// TokenCount tokens, then 12 letters (6 on a level shorter than 240 columns).
void PlaceTokens();
// ItemCount items; each may become a spring or a platform spawner. The reseed (+6) follows.
void PlaceItems();
// The steps of one item placement on a found spot, for tests.
int SpotClear(const Spot& s);
void ItemCell(const Spot& s);
void SpringRules(const Spot& s, int spotClear);
void ZoneRules(const Spot& s);

// ---- "Build - 6" -------------------------------------------------------------------------
// BaddieCount placements (at least 30); the 20th is the boss, the 21st a kind 14.
void PlaceEnemies(int level);
Spot EnemySpot(int m);
void EnemySpawner(int m, const Spot& s, int level);
// Clears the boss's surroundings, lays its two floors and its broken ladder. The reseed
// (+7) follows.
void BossArena();

// ---- "Build - 7" and "Build - End" -------------------------------------------------------
// Columns 0..998: wall steps, then per row the temporary floors and ledge fixes and the
// middle-stretch platforms.
void FinishSweep();
void WallSteps(int x);
void LedgeFixes(int x, int y);
void MidPlatforms(int x, int y);
// Arms the intro, plays the level-start sound, clears the level's statistics.
void LevelFinish();
