/*
 * Player, power-up and trail state with the values it holds at program start, before any game
 * changes it.
 */
#include "state/hero.h"

int pPower = 0;
std::array<int, 10> TrailB{};
std::array<int, 100> TrailX{};
std::array<int, 100> TrailY{};
std::array<int, 100> TrailD{};
int TrailTo = 0;

int pPowerTime = 0;
float psz = 1.0f;
float pExtraTime = 0.0f;
std::string pExtrab;
int BHeld = 0;
int bHeldCol = 0, bHeldX = 0, bheldY = 0;
std::string pTitle;
std::string pSub;
float pTick = 0.0f;
int pSlow = 0;
int pCloak = 0;

// The player begins at world position 96, 0.
float px = 96.0f, py = 0.0f;
float pxs = 0.0f;
float panim = 0.0f;
int pd = 1;
float pmax = 12.0f;
int SpeedMode = 1;
float pjump = 0.0f;
int pfloor = 1;
float pfall = 0.0f;
float pjs = 0.0f;
int pjkey = 0;
int pshield = 0;
int pplayer = 0;
int pLostLife = 0;
float pushbads = 0.0f;
int pmx = 0, pmy = 0;
int screenfall = 0;
int pdx = 0, pdy = 0;
