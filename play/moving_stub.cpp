// Stand-in until the gameplay lands: its object loop sets the count.
#include "play/moving.h"

int MovingObjects = 0;
