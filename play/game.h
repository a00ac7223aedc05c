// State of the game being played that the level builder reads or resets.
#pragma once
#include <array>

extern int Level;     // the level of the day being played (and built), 1..4
extern int ThisDay;   // day key of the game being played
extern int cy;        // screen y of grid row 0: JScrh div 2 - 416
