// Straight flyers, bouncers, walkers, hoppers and leapers.
#include <cmath>

#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"

namespace movers {

namespace {

// A fireball bursting at a wall takes the cells around it along; rows are counted from
// y = 0, as the blasts count them.
void ClearAround(const float* o) {
    const double x = static_cast<double>(o[ox]) / 64;
    const double y = static_cast<double>(o[oy]) / 64;
    for (int c = TruncInt(x - 1); c <= TruncInt(x + 1); ++c) {
        if (c < 0 || c >= GridCols) continue;
        for (int r = TruncInt(y - 1); r <= TruncInt(y + 1); ++r)
            if (r >= 0 && r <= 18) grid[GridAt(c, r)] = CellEmpty;
    }
}

}  // namespace

void Straight(int fo) {
    float* const o = RowOf(fo);
    if (objrow.contact == 0) return;
    if (o[okind] == KindFireball) ClearAround(o);
    o[okind] = 0.0f;
    // The row is free already: the burst may put its first spark here.
    Smash(o[ox], o[oy], TruncInt(o[ocol]), 16.0f, 4);
    PlaySFXS(SfxBreak, 1.0f);
}

void Bounce(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 3.2f);
    FallCap(o, 12.0f);
    WallTurn(o, true);
    // Every landing bounces at its own drawn speed.
    LandEach(o, [] { return static_cast<float>(-RandFloat(14, 18)); });
}

void Walk(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 2.0f);
    FallCap(o, 12.0f);
    WallTurn(o, true);
    Land(o, 0.0f);
    LedgeTurn(o);
}

void Hop(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 0.5f);
    FallCap(o, 8.0f);
    WallTurn(o, false);
    Land(o, -8.0f);
}

void Leap(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 0.75f);
    FallCap(o, 12.0f);
    WallTurn(o, false);
    Land(o, -16.0f);
}

}  // namespace movers
