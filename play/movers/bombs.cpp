// Lobbed bombs and fruit: they fly in an arc and burst at the first wall or floor.
#include <cmath>

#include "core/ink.h"
#include "core/num.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "state/game.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"
#include "records/popups.h"

namespace movers {

namespace {

// Ordinary enemies inside the box around (x, y) go, 100 points each: a bomb's box, or the
// fruit's far larger one with debris in a light colour.
void Sweep(float x, float y, bool fruit) {
    const float w = fruit ? 600.0f : 200.0f;
    const float h = fruit ? 400.0f : 120.0f;
    for (int k = 0; k < ObjRows; ++k) {
        float* const e = RowOf(k);
        if (!(e[okind] > 0.0f && e[okind] < 100.0f && e[ostate] == StateNormal)) continue;
        const float ex = e[ox];
        const float ey = e[oy];
        if (!(std::fabs(ex - x) < w && std::fabs(ey - y) < h)) continue;
        Gimme(100, TruncInt(ex), TruncInt(ey), scorer, scoreg, scoreb);
        e[okind] = 0.0f;
        const int colour = fruit ? LightCol() : 24;
        Smash(ex, ey, colour, 3.0f, 3);
    }
}

// A bomb blasts the cells away; a fruit paints them and pays for each. A row freed earlier
// in its own turn is neither: no sound, no cell change, no sweep.
void Burst(float* o) {
    const bool bomb = o[okind] == KindBomb;
    const bool fruit = o[okind] == KindFruit;
    const float x = o[ox];
    const float y = o[oy];
    Gimme(10, TruncInt(x), TruncInt(y - 64.0f), scorer, scoreg, scoreb);
    if (bomb) PlaySFXS(SfxBoom, 1.0f);
    if (fruit) PlaySFXS(SfxSplat, 1.0f);
    BlastArea(x, y, bomb ? BlastCells::Clear : fruit ? BlastCells::Paint : BlastCells::Keep);
    if (bomb || fruit) Sweep(x, y, fruit);
    const int colour = LightCol();
    Smash(x, y, colour, 5.0f, 5);
    // Freed last, so none of the burst's debris takes this row.
    o[okind] = 0.0f;
}

}  // namespace

void Bomb(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 0.5f);
    FallCap(o, 8.0f);
    // No bounce and no rest: it bursts on the first wall or floor line.
    if (objrow.contact != 0 || NearLine(o, objrow.landY1) || NearLine(o, objrow.landY0))
        Burst(o);
}

}  // namespace movers
