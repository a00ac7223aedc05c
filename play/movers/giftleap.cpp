// The gift-leaping boss, the pacer, the surger and the stepper.
#include "level/world.h"
#include "play/movers/boss.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"

namespace movers {

void GiftLeap(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 0.2f);
    FallCap(o, 14.0f);
    WallTurn(o, false);
    PerchHold(o);
    BossLandings(o, GiftLeapRule);
}

void Pace(int fo) { Walk(fo); }

void Surge(int fo) {
    float* const o = RowOf(fo);
    // The pass leaves its sideways move to it: a pulse that grows with the counter.
    if (o[ostate] != StateFrozen) o[ox] += o[oxs] * o[oanim] / 50.0f;
    Walk(fo);
}

void Step(int fo) {
    float* const o = RowOf(fo);
    if (o[ostate] != StateFrozen) {
        if (o[oanim] > 6.0f && o[oanim] < 10.0f) o[ox] += o[oxs];
        if (o[oanim] > 22.0f && o[oanim] < 26.0f) o[ox] += o[oxs];
    }
    Gravity(o, 1.0f);
    FallCap(o, 14.0f);
    WallTurn(o, false);
    // It keeps its falling speed when it lands; the exact wrap of the counter hops it.
    for (const int line : {objrow.landY1, objrow.landY0}) {
        if (!NearLine(o, line)) continue;
        o[oy] = static_cast<float>(line);
        if (o[oanim] == 0.0f || o[oanim] == 16.0f) o[oys] = -6.0f;
    }
}

}  // namespace movers
