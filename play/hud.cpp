#include "play/game.h"
#include "play/headsup.h"

int showlives = 0;

void HeadsUpPrelude() { showlives = lives < 0 ? 0 : lives; }
