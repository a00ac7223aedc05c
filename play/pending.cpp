// Game steps not built yet: each is declared by the file that will own it and does nothing
// until then.
#include "play/endings.h"
#include "play/headsup.h"
#include "play/hero.h"
#include "play/movers/movers.h"
#include "play/objdraw.h"
#include "play/objupdate.h"
#include "play/player.h"
#include "play/player_step.h"
#include "play/probe.h"

void ShieldAndHatArcs() {}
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
void PlatformCarry() {}
void Landing() {}
void HopPushRequest() {}
void GroundJump() {}
void AirJumpAndLimits() {}
void MovePlayer() {}
