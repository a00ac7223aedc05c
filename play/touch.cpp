#include "play/touch.h"

#include "play/game.h"
#include "play/player.h"
#include "records/awards.h"

void LoseLife() {
    flawless = 0;
    lives -= 1;
    Add(StatLost, 1);
    pshield = 300;
    pLostLife = 1;
}
