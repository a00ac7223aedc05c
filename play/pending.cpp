// Game steps not built yet: each is declared by the file that will own it and does nothing
// until then.
#include "play/endings.h"
#include "play/game.h"
#include "play/headsup.h"
#include "play/hero.h"
#include "play/objdraw.h"
#include "play/objupdate.h"
#include "play/player.h"
#include "play/player_step.h"
#include "play/probe.h"

// Until the end captions land, the end block is its counter alone: an ending runs out and
// the game ends once the counter passes 160.
void Endings() {
    if (ending == 0) {
        endtick = 0;
        return;
    }
    ++endtick;
}
