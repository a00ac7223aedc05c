// Game steps not built yet: each is declared by the file that will own it and does nothing
// until then.
#include "play/endings.h"
#include "play/headsup.h"
#include "play/hero.h"
#include "play/objects.h"
#include "play/overlay.h"
#include "play/player.h"

void ObjectPass() {}
void PlayerStep() {}
void ShieldAndHatArcs() {}
void HeroSize() {}
void HeroAppear() {}
void HeldAbove() {}
void HatOverlays() {}
void SpringsAndEating() {}
void EatStep() {}
void CrumbleStep() {}
void Overlay() {}
void HeadsUp() {}
void Endings() {}
