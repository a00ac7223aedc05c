// The hop-walker and the dropping boss.
#include <cmath>

#include "core/sound.h"
#include "core/random.h"
#include "level/world.h"
#include "play/movers/boss.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"

namespace movers {

void HopWalk(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 1.0f);
    FallCap(o, 12.0f);
    // It moves sideways only while it rises.
    if (o[oys] < 0.0f) o[ox] += o[oxs];
    // Its counter waits at 13 while it is still in the air, and now and then on the ground.
    if (std::fabs(o[oanim] - 15.0f) < 1.0f && !(o[oys] > -2.0f && o[oys] < 2.0f))
        o[oanim] = 13.0f;
    if (std::fabs(o[oanim] - 15.0f) < 1.0f && RandInt(0, 20) < 2) o[oanim] = 13.0f;
    if (std::fabs(o[oanim] - 18.0f) < 1.0f) o[oys] = -12.0f;
    WallTurn(o, true);
    Land(o, 0.0f);
    LedgeTurn(o);
}

void BossDrop(int fo) {
    GiftLeap(fo);
    // A banana dropped from below the boss.
    BossThrow(RowOf(fo), KindBanana, SfxBossThrow, 120.0f);
}

}  // namespace movers
