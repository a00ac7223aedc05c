// The hero's cell after the hero is drawn: the eating hat eats it, crumbling floors under
// and beside it drop away.
#include "core/num.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/hero.h"
#include "state/hero.h"
#include "records/popups.h"

void EatStep() {
    if (!herocell.eat) return;
    const size_t cell = static_cast<size_t>(herocell.cell);
    // The debris bursts where the tile is drawn.
    Smash(static_cast<float>(pmx * 64), static_cast<float>(pmy * 64 + cy), gridi[cell], 8.0f,
          2);
    PlaySFX(SfxEat, 1.0f, 1.0f, 0.0f);
    Gimme(50, TruncInt(static_cast<double>(pdx) + scrx), pdy, scorer, scoreg, scoreb);
    grid[cell] = CellEmpty;
}

void CrumbleStep() {
    if (pmy < 0 || pmy > 15) return;
    const int row = pmy + 1;
    const int last = pmx + 1;
    for (int c = pmx - 1; c <= last; ++c) {
        if (c < 0 || c >= GridCols) continue;
        const size_t cell = static_cast<size_t>(row * GridCols + c);
        if (pfloor <= 0 || grid[cell] != CellCrumble) continue;
        PlaySFX(SfxCrumble, 1.0f, 1.0f, 0.0f);
        Gimme(25, c * 64, pmy * 64 + cy, scorer, scoreg, scoreb);
        pfloor = 16;  // the hero hangs on a moment before falling
        const int r = FreeObj();
        if (r >= 0) {
            float* o = &Obj[static_cast<size_t>(r * ObjFields)];
            o[okind] = static_cast<float>(1000 + grid[cell]);
            o[ox] = static_cast<float>(c * 64);
            o[oy] = static_cast<float>(row * 64 + cy);
            o[oxs] = o[oys] = 0.0f;
            o[oang] = o[ospin] = 0.0f;
            o[omove] = static_cast<float>(MoveSink);
            o[oanim] = 0.0f;
            o[ostate] = static_cast<float>(StateFalling);
            o[oalpha] = 1.0f;
            // Hit points of its own: a row freed with negative ones would kill the block
            // in its first frame. Its range and spare fields keep what the row held.
            o[ohp] = 0.0f;
            o[ocombo] = 0.0f;
            o[ocol] = static_cast<float>(gridi[cell]);
            o[ocolx] = static_cast<float>(pmx);
            o[ocoly] = static_cast<float>(row);
        }
        grid[cell] = CellEmpty;
    }
}
