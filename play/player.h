// The player's state (the p* variables).
#pragma once
#include <string>

extern int pPower;        // hat worn: 0 none, 1..50 the hat number
extern int pPowerTime;    // hat frames left
extern float psz;         // size factor, 1 normal
extern float pExtraTime;  // frames left of the extra-life message
extern int BHeld;         // held-object code (HeldNone when empty-handed)
// The caption: pTitle above pSub while pTick runs; pSlow 1 for the level caption.
extern std::string pTitle;
extern std::string pSub;
extern float pTick;
extern int pSlow;
