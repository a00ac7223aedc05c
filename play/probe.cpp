#include "play/probe.h"

#include <cmath>

#include "core/random.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/game.h"
#include "play/rowvalues.h"
#include "records/awards.h"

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
// Whether a floor lies in the next column faced, on the row below or the own row: a
// walker turns back at a ledge without one.
void FloorAhead(int tcol, int trow) {
    const int c = tcol + objrow.facing;
    if (!(c > -1 && c < GridCols)) return;
    if (isFloor(grid[GridAt(c, trow + 1)], 0) != FloorNone) objrow.floorahead = 1;
    if (isFloor(grid[GridAt(c, trow)], 0) != FloorNone) objrow.floorahead = 1;
}

// Near a column edge the neighbour column's edge floors carry the object too.
void NeighbourFloors(const float* o, int tcol, int trow) {
    RowValues& v = objrow;
    const double d = std::fmod(static_cast<double>(o[ox]) + 32.0, 64.0);
    int c = -1;
    if (d < 10.0 && tcol > 0) c = tcol - 1;
    if (d > 52.0 && tcol < GridCols - 1) c = tcol + 1;
    if (c < 0) return;
    if (isFloor(grid[GridAt(c, trow + 1)], 0) == FloorEdge)
        v.landY1 = (trow + 1) * 64 + cy - v.ofoot;
    if (isFloor(grid[GridAt(c, trow)], 0) == FloorEdge) v.landY0 = trow * 64 + cy - v.ofoot;
}

// A roof hit ends here, so the movement types never see it. Thrown things and items wear
// out against roofs and finally burst.
void RoofPop(float* o, int tcol, int trow) {
    if (objrow.contact != 6) return;
    objrow.contact = 0;
    if (!(o[okind] > 150.0f && o[okind] < 200.0f)) return;
    o[ohp] -= 1.0f;
    if (!(o[ohp] < 0.0f)) return;
    o[okind] = 0.0f;
    o[ohp] = 0.0f;
    Smash(o[ox], o[oy], gridi[GridAt(tcol, trow)], 3.0f, 2);
    GiveAchieve(254);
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
        // Deep in a roof cell: a hit, though nothing moves (m taken again after a snap).
        if (isRoof(grid[GridAt(tcol, trow)]) &&
            std::fmod(static_cast<double>(o[oy]) - cy, 64.0) > 47.0)
            v.contact = 6;
    }
    FloorAhead(tcol, trow);
    NeighbourFloors(o, tcol, trow);
    RoofPop(o, tcol, trow);
}
