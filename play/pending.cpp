// Game steps not built yet: each is declared by the file that will own it and does nothing
// until then.
#include "play/endings.h"
#include "play/hats.h"
#include "play/headsup.h"
#include "play/hero.h"
#include "play/movers/movers.h"
#include "play/objdraw.h"
#include "play/objupdate.h"
#include "play/overlay.h"
#include "play/player.h"
#include "play/player_step.h"
#include "play/probe.h"
#include "play/thrown.h"

void ItemTouch(int) {}
void CreaturePlatformProbe(int) {}
void ThrownPass(int) {}
void ReleaseHatOut() {}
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
void movers::GiftLeap(int) {}
void movers::Pace(int) {}
void movers::Surge(int) {}
void movers::Step(int) {}
void movers::Burrow(int) {}
void movers::BossLob(int) {}
void movers::Lob(int) {}
void movers::BossShoot(int) {}
void movers::ChaseHop(int) {}
void movers::BossToss(int) {}
void movers::HopWalk(int) {}
void movers::BossDrop(int) {}
void movers::Hover(int) {}
void movers::Dash(int) {}
void movers::Return(int) {}
void BubbleFlight() {}
void JumpRise() {}
void BoostCountdown() {}
void Gravity() {}
void PlayerCell() {}
void FloorSetUp() {}
void TileTests() {}
void WallCrush() {}
void ThrowStep() {}
