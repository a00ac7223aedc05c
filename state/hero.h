// The hero's state: the p* variables, the followers, the held object and the caption.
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
extern std::string pExtrab;  // its second line (what gave the life)
extern int BHeld;         // held-object code (HeldNone when empty-handed)
// The held object's ink and colour-wave phases, kept from the cell it was picked from so
// it looks the same in the cell, in the hand and in flight.
extern int bHeldCol, bHeldX, bheldY;
// The caption: pTitle above pSub while pTick runs; pSlow 1 for the level caption.
extern std::string pTitle;
extern std::string pSub;
extern float pTick;
extern int pSlow;
// The enemy shown in the hero's place while hat 39 is worn is kind pCloak + 1; drawn anew
// at each hat 39, kept across hats, levels and games.
extern int pCloak;

// Movement.
extern float px, py;   // world x; screen y (row r at cy + 64r)
extern float pxs;      // x speed
extern float panim;    // walk phase
extern int pd;         // facing: 1 right, -1 left
extern float pmax;     // top speed now
extern int SpeedMode;  // run mode of this frame, copied from Options[OptRun]
extern float pjump;    // jump phase, 0 when not jumping
extern int pfloor;     // standing counter
extern float pfall;    // fall speed
extern float pjs;      // x speed at the last take-off
extern int pjkey;      // jump latch
extern int pshield;    // invulnerability frames left
// 1 while a hat's timer ran last frame, so its end is heard once; program start 0, never
// reset (a hat running out at a day's end is heard in the next game).
extern int pplayer;
// The lives pop-up: 1 shows "-1", -1 shows "+1"; 0 none. Program start 0, never reset.
extern int pLostLife;
// Strength of the Varu hat's push wave: 20 at a landing under hat 19, then down 1 a frame
// to 0. Program start 0, never reset.
extern float pushbads;
// The player's grid cell (column, row), taken from px, py once a frame by PlayerCell.
extern int pmx, pmy;
// Falls out of the bottom of the screen without landing since the last landing; program
// start 0, never reset by a game or level.
extern int screenfall;

// Where the hero was drawn this frame (screen pixels); read by the next frame's contact
// tests. Written only by the hero's sprite step, never reset.
extern int pdx, pdy;
