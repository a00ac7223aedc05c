// The shared random generator. One state for the whole program: the level builder, the
// music player and the pause screen reseed it; every other draw takes the state it finds.
// C++ leaves the order of argument evaluation open, so never put two draws in one call:
// hoist each into a named local in the order the draws must happen.
#pragma once
#include <cstdint>
#include <functional>

void SeedRandom(int64_t s);
// Integer draw between a and b, either bound order (RandInt(360, 1) gives 1..360).
int RandInt(int a, int b);
// Float draw between a and b, either bound order.
double RandFloat(double a, double b);
// The raw draw in [0, 1).
double RandUnit();
int32_t RandState();

// Test hooks: count of draws since the last reset, and an optional trace of each draw.
uint64_t RandDraws();
void ResetRandDraws();
void TraceRandom(std::function<void(double r)> fn);
