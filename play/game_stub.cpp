// Stand-in definitions until the gameplay lands.
#include "play/game.h"

int32_t score = 0;
int Mybadges = 0;
int MovingObjects = 0;
