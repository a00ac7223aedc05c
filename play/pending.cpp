// Game steps not built yet: each is declared by the file that will own it and does nothing
// until then.
#include "play/endings.h"
#include "play/hats.h"
#include "play/headsup.h"
#include "play/hero.h"
#include "play/movers/dispatch.h"
#include "play/objdraw.h"
#include "play/objstep.h"
#include "play/objupdate.h"
#include "play/overlay.h"
#include "play/player.h"
#include "play/probe.h"
#include "play/thrown.h"

void ItemTouch(int) {}
void CreaturePlatformProbe(int) {}
void ThrownPass(int) {}
void BossClearTrail(int) {}
void FloatyFallCap(int) {}
void MovementStep(int) {}
void ObjectPassEnd() {}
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
