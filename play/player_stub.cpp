// Stand-in definitions until the gameplay lands.
#include "play/player.h"

int pPower = 0;
int pPowerTime = 0;
float psz = 1.0f;
float pExtraTime = 0.0f;
int BHeld = 0;
std::string pTitle;
std::string pSub;
float pTick = 0.0f;
int pSlow = 0;
