// Single-bit flags in a 32-bit word: the award flags, badges and the letters held.
#pragma once
#include <cstdint>

// Flag n (1..30) is bit n-1 of a 32-bit word; setting a flag clears bits 31 and 32.
int GetFlag(int32_t value, int n);
int32_t SetFlag(int32_t value, int n, int v);
