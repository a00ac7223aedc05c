// Game steps not built yet: each is declared by the file that will own it and does nothing
// until then.
#include "play/game.h"
#include "play/headsup.h"
#include "play/hero.h"
#include "play/objdraw.h"
#include "play/objupdate.h"
#include "play/player.h"
#include "play/player_step.h"
#include "play/probe.h"

