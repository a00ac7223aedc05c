// Object-pool helpers the game loop calls during play: creatures from spawner cells,
// debris bursts and boss gifts.
#pragma once

// Makes a creature of `kind` at cell (tx, ty) in the first free row, with `state` as its
// first state. clearCell 1 empties the spawner cell (which must lie in the grid);
// appear 1 starts the creature appearing. A full pool makes nothing. Returns 0.
int AddBad(int tx, int ty, int kind, int state, int clearCell, int appear);

// Ring burst: `rings` rings of `n` sparks thrown outwards from 16 px above (x, y).
void Smash(float x, float y, int colour, float n, int rings);
// Fountain: the same sparks thrown upwards at random, starting at opacity alpha/180.
void Smash2(float x, float y, int colour, float n, int rings, int alpha);

// Gift creature choices.
constexpr int GiftLeap = 0;    // one time in two a kind 1..3 creature
constexpr int GiftHover = 27;  // always a kind-46 creature
// A boss's gift at world x, screen y: a sound, maybe a creature, maybe an item nearby.
void Give(int x, int y, int spare, int what);
