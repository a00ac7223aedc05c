// The player's state.
#pragma once
#include <array>
#include <string>

extern int pPower;  // the hat worn, 1..50, 0 none

// Followers: the kinds of rescued enemies in the order they joined (1..7), and the
// player's x, y and facing over the last 100 frames (entry k = k frames ago).
extern std::array<int, 10> TrailB;
extern std::array<int, 100> TrailX;
extern std::array<int, 100> TrailY;
extern std::array<int, 100> TrailD;
extern int TrailTo;       // rescued enemies following the player

extern int pPowerTime;    // hat frames left
extern float psz;         // size factor, 1 normal
extern float pExtraTime;  // frames left of the extra-life message
extern int BHeld;         // held-object code (HeldNone when empty-handed)
// The caption: pTitle above pSub while pTick runs; pSlow 1 for the level caption.
extern std::string pTitle;
extern std::string pSub;
extern float pTick;
extern int pSlow;
