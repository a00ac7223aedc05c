// The chasing hopper and the tossing boss.
#include <cmath>

#include "core/random.h"
#include "core/sound.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/movers/boss.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"
#include "state/hero.h"

namespace movers {

void ChaseHop(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 0.3f);
    FallCap(o, 12.0f);
    WallTurn(o, true);
    // Farther than 128 px from the hero it heads his way, whatever the wall said.
    const float sx = o[ox] - scrx;
    if (sx > static_cast<float>(pdx + 128)) o[oxs] = -std::fabs(o[oxs]);
    if (sx < static_cast<float>(pdx - 128)) o[oxs] = std::fabs(o[oxs]);
    // A slow settle is kept, so a standing hopper's speed runs 0..1.2; each line it is
    // put on gives it its own chance to hop.
    for (const int line : {objrow.landY1, objrow.landY0}) {
        if (!NearLine(o, line)) continue;
        o[oy] = static_cast<float>(line);
        if (o[oys] >= 1.0f) o[oys] = 0.0f;
        if (RandInt(0, 50) == 1) o[oys] = -10.0f;
    }
}

void BossToss(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 0.5f);
    HeavyFall(o);
    FallCap(o, 14.0f);
    BossWander(o);
    if (RandInt(0, 20) == 1) o[oanim] = static_cast<float>(RandInt(0, 25));
    WallTurn(o, false);
    BossThrow(o, KindToss, SfxThrow, -40.0f * static_cast<float>(objrow.sizefactor));
    PerchHold(o);
    if (ocofall < 0) ocofall = 0;
    BossLandings(o, HighLeapRule);
}

}  // namespace movers
