/*
 * Holds the player's globals: worn hat and its timer, the followers' trail tables and the held
 * object.
 */
#include "play/player.h"

int pPower = 0;
std::array<int, 10> TrailB{};
std::array<int, 100> TrailX{};
std::array<int, 100> TrailY{};
std::array<int, 100> TrailD{};
int TrailTo = 0;

int pPowerTime = 0;
float psz = 1.0f;
float pExtraTime = 0.0f;
int BHeld = 0;
std::string pTitle;
std::string pSub;
float pTick = 0.0f;
int pSlow = 0;
