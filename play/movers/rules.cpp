/*
 * These are the motion rules the movers share, each working on one pool row and the probe results
 * in objrow. The movers shown call Gravity, then FallCap, then the wall, landing and ledge tests,
 * so each test sees the speed the earlier steps left.
 */
#include "play/movers/rules.h"

#include <cmath>

#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/game.h"
#include "play/rowvalues.h"
#include "state/hero.h"
#include "records/popups.h"

namespace movers {

// Under hat 9 a fall levels off: with g 0.5, an oys of 2.9 becomes 3.4 and then gets no more
// gravity.
bool GravityAllowed(const float* o) { return !(pPower == 9 && o[oys] >= 3.0f); }

void Gravity(float* o, float g) {
    if (GravityAllowed(o)) o[oys] += g;
}

void FallCap(float* o, float c) {
    if (o[oys] > c) o[oys] = c;
}

void WallTurn(float* o, bool sound) {
    if (objrow.contact == 0) return;
    // Only the sign comes from contact: contact -1 with oxs 3 gives -3.
    o[oxs] = static_cast<float>(objrow.contact) * std::fabs(o[oxs]);
    if (!sound) return;
    const double rate = RandFloat(1.7, 2.3);
    PlaySFX(SfxTurn, static_cast<float>(rate), 1.0f, 0.0f);
}

bool NearLine(const float* o, int line) {
    // The line + 8 ± 16 test gives the window (line - 8, line + 24).
    return std::fabs(o[oy] - static_cast<float>(line + 8)) < 16.0f && o[oys] > -1.0f;
}

void LedgeTurn(float* o) {
    if (!(o[oys] == 0.0f && objrow.floorahead == 0)) return;
    // This is the place within a 64 px column, shifted by 32: at ox 100, fmod(132, 64) is 4, so an
    // object facing left turns right.
    const double d = std::fmod(static_cast<double>(o[ox]) + 32.0, 64.0);
    if (objrow.facing == -1 && d < 16.0) o[oxs] = std::fabs(o[oxs]);
    if (objrow.facing == 1 && d > 48.0) o[oxs] = -std::fabs(o[oxs]);
}

void HoldAndRewind(float* o) {
    if (o[ostate] != StateFrozen) {
        o[oanim] -= 0.75f;
        if (o[oanim] < 0.0f) o[oanim] = 0.0f;
    }
    o[oxs] = 0.0f;
    o[oys] = 0.0f;
}

void BlastArea(float x, float y, BlastCells effect) {
    // At x 300, y 200: columns 2..6 and rows 2..4, giving 15 cells.
    const int c0 = TruncInt(static_cast<double>(x) / 64 - 2);
    const int c1 = TruncInt(static_cast<double>(x) / 64 + 2);
    const int r0 = TruncInt(static_cast<double>(y) / 64 - 1);
    const int r1 = TruncInt(static_cast<double>(y) / 64 + 1);
    for (int c = c0; c <= c1; ++c) {
        if (c < 0 || c > GridCols - 2) continue;  // the last column stands
        for (int r = r0; r <= r1; ++r) {
            if (r < 0 || r > 14) continue;
            const int cell = GridAt(c, r);
            // The debris shows the colour the cell had before the blast.
            if (grid[cell] > 0)
                Smash(static_cast<float>(c * 64), static_cast<float>(r * 64), gridi[cell], 3.0f,
                      3);
            if (effect == BlastCells::Paint) {
                gridi[cell] = 15;
                // The payment is made for every in-range cell, empty or not, so 15 cells pay 375.
                Gimme(25, TruncInt(x), TruncInt(y), 255, 128, 0);
            } else if (effect == BlastCells::Clear) {
                grid[cell] = CellEmpty;
            }
        }
    }
}

}  // namespace movers
