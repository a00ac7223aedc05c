#include "play/objstep.h"

#include "core/ink.h"
#include "level/spawn.h"
#include "level/world.h"
#include "play/rowvalues.h"
#include "state/hero.h"

void BossClearTrail(int fo) {
    if (Obj[fo * ObjFields + ostate] != StateBoss) return;
    const int tcol = objrow.tcol;
    const int trow = objrow.trow;
    if (!(tcol > -1 && tcol < GridCols && trow > -1 && trow < 13)) return;
    // Its own cell, the two rows above and two columns either side. The cells keep the
    // trail's ink.
    for (int x = tcol - 2; x <= tcol + 2; ++x) {
        if (x < 0 || x >= GridCols) continue;
        for (int y = trow - 2; y <= trow; ++y) {
            if (y < 0) continue;
            const int cell = GridAt(x, y);
            if (grid[cell] != CellCatTrail) continue;
            grid[cell] = CellEmpty;
            const int colour = LightCol();
            Smash(static_cast<float>(x * 64), static_cast<float>(y * 64), colour, 3.0f, 3);
        }
    }
}

void FloatyFallCap(int fo) {
    float* const o = &Obj[fo * ObjFields];
    // Every kind alike: a vertical platform caught on its way down keeps crawling at 0.5
    // after the hat, since it only ever flips its speed's sign.
    if (pPower != 9) return;
    if (o[oys] > 0.5f && py > -16.0f) o[oys] = 0.5f;
}
