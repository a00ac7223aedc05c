#include "play/probe.h"

#include <cmath>

#include "core/random.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "play/game.h"
#include "play/objects.h"

namespace {
// Rows 0..19 are built; row 19's standing line means "no floor found".
constexpr int kNoFloorRow = 19;
constexpr int kTrailInk = 26;

bool SolidAt(int column, int row) { return isSolid(grid[GridAt(column, row)], 0) != 0; }

// Puts the object back onto its column's centre line against a wall.
void WallTest(float* o, int column, int row, bool left) {
    if (!SolidAt(column, row)) return;
    const double r = std::fmod(static_cast<double>(o[ox]) + 32.0, 64.0);
    if (left ? r < 16.0 : r > 48.0) {
        o[ox] = static_cast<float>(objrow.tcol * 64);
        objrow.contact = left ? 1 : -1;
    }
}
}  // namespace

void CatPaint(int fo) {
    const float* const o = &Obj[fo * ObjFields];
    // Only over the half of a column from its centre line to its right edge.
    if (!(o[okind] == KindWimbletoe && std::fmod(static_cast<double>(o[ox]), 64.0) < 32.0))
        return;
    if (objrow.trow < 0) return;
    const int cell = GridAt(objrow.tcol, objrow.trow);
    if (isSolid(grid[cell], 0)) return;
    if (grid[cell] != CellEmpty && grid[cell] != CellCatTrail) {
        Smash(o[ox], o[oy], gridi[cell], 3.0f, 3);
        const double rate = RandFloat(1.3, 1.6);
        PlaySFX(SfxBreak, static_cast<float>(rate), 0.3f, 0.0f);
    }
    grid[cell] = CellCatTrail;
    gridi[cell] = kTrailInk;
}

void TileProbe(int fo) {
    float* const o = &Obj[fo * ObjFields];
    RowValues& v = objrow;
    const int tcol = v.tcol, trow = v.trow;
    v.ofoot = 56;
    v.landY1 = cy + kNoFloorRow * 64 - v.ofoot;
    v.landY0 = v.landY1;
    v.floorahead = 0;
    v.contact = 0;

    // Platforms are never probed; a row freed earlier in the pass still is.
    if (!(tcol > -1 && tcol < GridCols && o[okind] < 5000.0f)) return;
    CatPaint(fo);
    if (!(trow > -1 && trow < 14)) return;

    // Debris flies through walls.
    if (o[omove] < 1000.0f) {
        if (tcol > 0) WallTest(o, tcol - 1, trow, true);
        if (tcol < GridCols - 1) WallTest(o, tcol + 1, trow, false);
        // The row below counts when the square reaches more than halfway into it.
        const double m = std::fmod(static_cast<double>(o[oy]) - cy, 64.0);
        if (m > 32.0 && tcol > 0 && tcol < GridCols - 1) {
            WallTest(o, tcol - 1, trow + 1, true);
            WallTest(o, tcol + 1, trow + 1, false);
        }
    }

    // Any floor class under the object, or in its own cell.
    if (isFloor(grid[GridAt(tcol, trow + 1)], 0) != FloorNone)
        v.landY1 = (trow + 1) * 64 + cy - v.ofoot;
    if (isFloor(grid[GridAt(tcol, trow)], 0) != FloorNone) v.landY0 = trow * 64 + cy - v.ofoot;

    // Roofs stop a rising object.
    if (o[oys] < 0.0f && trow > 1) {
        const double m = std::fmod(static_cast<double>(o[oy]) - cy, 64.0);
        if (isRoof(grid[GridAt(tcol, trow - 1)]) && m < 24.0) {
            o[oys] = 2.0f;
            v.contact = 6;
        }
        if (isRoof(grid[GridAt(tcol, trow)]) && m > 30.0 &&
            std::fmod(static_cast<double>(o[oy]) - cy + 16.0, 64.0) < 48.0) {
            o[oys] = 2.0f;
            o[oy] = static_cast<float>((trow + 1) * 64 + cy + 12);
            v.contact = 6;
        }
        // PROBE TAIL: the third roof test goes here, inside the roof gate.
    }
    // PROBE TAIL: floor ahead, the neighbour columns' floor lines and the roof pop go here.
}
