// The burrowing boss: it creeps left, tunnels through every wall in front of it and spits
// sphere gifts and fireballs once a cycle.
#include <cmath>

#include "state/display.h"
#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/game.h"
#include "play/movers/boss.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"

namespace movers {

namespace {

// Every solid cell of rows 0..13 in the three columns ending at its own goes, top row
// first, each in a burst of its own drawn colour. Floors stay.
void Tunnel(const float* o) {
    const int c0 = TruncInt(static_cast<double>(o[ox]) / 64);
    for (int c = c0 - 2; c <= c0; ++c) {
        if (c < 1 || c > GridCols - 1) continue;
        for (int r = 0; r <= 13; ++r) {
            const int cell = GridAt(c, r);
            if (isSolid(grid[cell], 0) != 1) continue;
            grid[cell] = CellEmpty;
            const int colour = TruncInt(RandFloat(1, 26));
            Smash(static_cast<float>(c * 64), static_cast<float>(r * 64 + cy), colour, 4.0f, 4);
        }
    }
}

// A sphere gift (t 1) or a fireball (t 2) thrown left from above its head.
void Spit(const float* o) {
    const int r = FreeObj();
    if (r < 0) return;
    PlaySFXS(SfxSpit, 1.0f);
    const int t = RandInt(1, 2);
    float* const s = Missile(r, t == 1 ? KindSphereGift : KindFireball, o,
                             -34.0f * static_cast<float>(objrow.sizefactor));
    s[oxs] = static_cast<float>(-RandFloat(6, 12));
    s[oys] = static_cast<float>(t == 1 ? RandFloat(-18, -12) : RandFloat(-4, 4));
    s[ospin] = t == 1 ? 6.0f : 8.0f;
    s[omove] = static_cast<float>(t == 1 ? MoveBounce : MoveStraight);
    s[ocol] = static_cast<float>(6 * t + 7);
}

}  // namespace

void Burrow(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 1.0f);
    FallCap(o, 12.0f);
    // One pixel left a frame, down to a world x it never passes.
    o[oxs] = -1.0f;
    const float limit = static_cast<float>(0.7 * JScrw);
    if (o[ox] < limit) o[ox] = limit;
    if (o[oy] < 128.0f) o[oys] = 3.0f;
    PerchHold(o);
    // Sunk into the last row it always leaps; otherwise now and then.
    if (objrow.trow > 12 || RandInt(0, 240) == 1) {
        o[oys] = -32.0f;
        ocofall = RandInt(10, 120);
        leaplevel = RandInt(0, 2);
    }
    Tunnel(o);
    if (std::fabs(o[oanim] - 13.0f) < 0.15f) Spit(o);
    for (const int line : {objrow.landY1, objrow.landY0}) {
        if (!(NearLine(o, line) && ocofall == 0)) continue;
        o[oy] = static_cast<float>(line);
        o[oys] = 0.0f;
    }
}

}  // namespace movers
