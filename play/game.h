// State of the game being played that other areas read or reset.
#pragma once
#include <cstdint>

extern int32_t score;  // points of the current game
extern int Mybadges;   // badge bits of the current game
