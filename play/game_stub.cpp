// Stand-in definitions until the gameplay lands.
#include "play/game.h"

int Level = 1;
int ThisDay = 0;
int cy = 64;
