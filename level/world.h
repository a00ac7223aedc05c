// The world model: the cell grid with its codes and terrain tests, and the object pool
// with its row fields, kinds, states and movement types.
#pragma once
#include <array>

#include "state/world.h"

// Cell codes. A code in 1..49 is also the frame drawn from the world's sheet, 201..299 the
// frame of the item sheet. Ranges are given by their base: a spawner is base + kind.
constexpr int CellEmpty = 0;
constexpr int CellFloor = 1;
constexpr int CellCrumble = 2;   // gives way under the player (becomes a falling block)
constexpr int CellLadder = 3;
constexpr int CellWall = 5;
constexpr int CellSlab = 7;      // solid and a roof
constexpr int CellSpring = 9;
constexpr int CellRoomTop = 21;  // 21 left corner, 22/23 inside, 24 right corner
constexpr int CellRoomWall = 31; // 31 left edge, 32/33 inside, 34 right edge
constexpr int CellRoomBase = 41; // 41 left corner, 42/43 inside (42 drips), 44 right corner
constexpr int CellBad = 100;     // 101..199: creature spawner, kind = code - 100
constexpr int CellPickup = 200;  // 201 flower, 202 ice, 203 sphere: held code = code - 200
constexpr int CellCredit = 221;  // 222..227: the letters C R E D I T, bit code - 221
constexpr int CellWater = 248;
constexpr int CellCatTrail = 249;
constexpr int CellToken = 250;
constexpr int CellBoss = 3100;   // 3101..3199, state StateBoss
constexpr int CellBig2 = 3200;   // 3201..3299, state StateBig2
constexpr int CellBig3 = 3300;
constexpr int CellBig4 = 3400;
constexpr int CellTough = 3500;
constexpr int CellPlatH = 5000;     // 5001..5009: code - 5000 horizontal platforms
constexpr int CellPlatV = 5010;     // 5011..5019: code - 5010 vertical platforms
constexpr int CellPlatSpent = 5020; // a platform spawner that has fired (+20)
constexpr int CellTempFloor = 12345;  // floor used only while a level is built

// Floor classes of isFloor.
constexpr int FloorNone = 0;
constexpr int FloorEdge = 1;    // carries a mover that overhangs it from a neighbour column
constexpr int FloorCentre = 2;  // carries a mover only over its own column

// who: 1 the player (hats and the down control count), 0 everyone else.
int isFloor(int code, int who);
int isSolid(int code, int who);
int isRoof(int code);

// Field offsets within a row.
constexpr int okind = 0;    // 0 = free row
constexpr int ox = 1;       // world x, pixels
constexpr int oy = 2;       // screen y, pixels, including the playfield offset cy
constexpr int oxs = 3;      // x speed; its sign is the facing
constexpr int oys = 4;      // y speed, positive downwards
constexpr int oang = 5;     // drawing rotation, degrees
constexpr int ospin = 6;    // rotation speed
constexpr int omove = 7;    // movement type
constexpr int oanim = 8;    // animation counter
constexpr int ostate = 9;   // state or size
constexpr int oalpha = 10;  // opacity
constexpr int olo = 11;     // moving platform range, low end
constexpr int ohi = 12;     // moving platform range, high end
constexpr int otravel = 13; // spare
constexpr int ospare = 14;  // spare
constexpr int ohp = 15;     // hit points
constexpr int ocombo = 16;  // creatures a thrown object has hit
constexpr int ocol = 17;    // palette index
constexpr int ocolx = 18;   // colour-wave phase x
constexpr int ocoly = 19;   // colour-wave phase y

// Kind ranges (tested with strict bounds just outside them: 0 < kind < 100, ...).
constexpr int KindBad = 1;         // 1..99 creatures (= roster kind = hat number)
constexpr int KindItem = 101;      // 101..199 items and thrown objects
constexpr int KindSpark = 501;     // 501..599 debris sparks
constexpr int KindBlock = 1001;    // 1001..1099 falling blocks (1000 + cell code)
constexpr int KindPlatform = 5001; // 5001..5099 moving platforms
// Named kinds.
constexpr int KindFlower = 151;
constexpr int KindIce = 152;
constexpr int KindSphere = 153;
constexpr int KindHat = 154;
constexpr int KindSphereGift = 155;
constexpr int KindFireball = 156;
constexpr int KindBanana = 157;
constexpr int KindFling = 158;
constexpr int KindBomb = 159;
constexpr int KindWimbletoe = 160;
constexpr int KindToss = 161;
constexpr int KindDrip = 162;
constexpr int KindFruit = 178;
constexpr int KindHatThrown = 179;
constexpr int KindPlatH = 5019;
constexpr int KindPlatV = 5020;

// Held objects (a thrown object is kind 150 + its held code).
constexpr int HeldNone = 0;
constexpr int HeldFlower = 1;
constexpr int HeldIce = 2;
constexpr int HeldSphere = 3;
constexpr int HeldBomb = 9;
constexpr int HeldWimbletoe = 10;  // the rainbow cat of hat 16
constexpr int HeldFruit = 28;
constexpr int HeldHat = 29;     // the boomerang hat of hat 50
constexpr int HeldHatOut = 30;  // the boomerang hat is out, flying

// States (ostate).
constexpr int StateNormal = 0;
constexpr int StateFrozen = 1;
constexpr int StateShot = 2;
constexpr int StateFalling = 3;
constexpr int StateSquashed = 4;
constexpr int StateBig2 = 10;
constexpr int StateBig3 = 11;
constexpr int StateBig4 = 12;
constexpr int StateTough = 13;
constexpr int StateBoss = 15;
constexpr int StatePlatform = 5000;
constexpr int StateHatItem = 200;  // 200 + hat number on a KindHat row
constexpr int StateAppear = -60;   // appearing creature; counts up to 0

// Movement types (omove); the game loop gives their behaviour.
constexpr int MoveStraight = 0;
constexpr int MoveBounce = 1;
constexpr int MoveWalk = 2;
constexpr int MoveHop = 3;
constexpr int MoveLeap = 4;
constexpr int MoveStill = 5;
constexpr int MoveShootLeft = 6;
constexpr int MoveShootRight = 7;
constexpr int MoveChase = 8;
constexpr int MoveSink = 9;
constexpr int MovePlatH = 10;
constexpr int MovePlatV = 11;
constexpr int MoveGiftLeap = 12;
constexpr int MovePace = 13;
constexpr int MoveSurge = 14;
constexpr int MoveStep = 15;
constexpr int MoveBurrow = 16;
constexpr int MoveBossLob = 17;
constexpr int MoveLob = 18;
constexpr int MoveBossShoot = 19;
constexpr int MoveHome = 20;
constexpr int MoveBomber = 21;
constexpr int MoveBomb = 22;
constexpr int MoveChaseHop = 23;
constexpr int MoveBossToss = 24;
constexpr int MoveHopWalk = 25;
constexpr int MoveBossDrop = 26;
constexpr int MoveHover = 27;
constexpr int MoveDash = 28;
constexpr int MoveReturn = 29;
constexpr int MoveRise = 99;
constexpr int MoveDebris = 1001;
constexpr int MoveDebrisFall = 1002;

// The first free row 0..999, or -1 when every row is live. Does not claim the row: the
// caller writes okind (and the other fields its new object sets) before asking again.
// A freed row keeps its last occupant's fields, so a maker writes every field its object
// starts with; the rest (a platform's range, the spare fields) stay as they were.
int FreeObj();
