// The player's tests of the cells around his cell: the floor lines, the window they run
// in, the roof bump, the wall stops, the floor probes and the crush at the screen's edge.
#include <cmath>

#include "core/controls.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "state/hero.h"
#include "play/player_step.h"
#include "play/touch.h"

namespace {

constexpr int kFootOffset = 56;
constexpr int kNoFloorRows = 1216;  // the floor line of row 19: never reached

// Remainders keep the dividend's sign; the sums are formed in double from the float
// position, so a hair past a border is not rounded onto it.
double ColumnOffset() { return std::fmod(static_cast<double>(px) + 32.0, 64.0); }
double RowOffset() { return std::fmod(static_cast<double>(py) - cy, 64.0); }

int FloorLine(int row) { return row * 64 + cy - pframe.footOffset; }

bool Solid(int column, int row) { return isSolid(grid[GridAt(column, row)], 1) != 0; }

// Back onto the middle of his own column; a wall on the left that leaves him at the very
// edge of the screen crushes him.
void StopAtColumn(bool fromLeft) {
    px = static_cast<float>(pmx * 64);
    if (fromLeft && px - scrx < 14.0f) pframe.crushed = 1;
}

// Each stop tests the column bound before it reads the neighbour cell.
void LeftStop(int row) {
    if (pmx > 0 && pPower != 28 && Solid(pmx - 1, row) && ColumnOffset() < 32.0)
        StopAtColumn(true);
}
void RightStop(int row) {
    if (pmx < GridCols - 1 && pPower != 28 && Solid(pmx + 1, row) && ColumnOffset() > 32.0)
        StopAtColumn(false);
}

// A neighbour column carries him over its edge only with a FloorEdge cell.
void EdgePair(int column) {
    if (isFloor(grid[GridAt(column, pmy + 1)], 1) == FloorEdge) {
        pframe.floorBelow = FloorLine(pmy + 1);
        ++edgefloors;
    }
    if (isFloor(grid[GridAt(column, pmy)], 1) == FloorEdge) {
        pframe.floorHere = FloorLine(pmy);
        ++edgefloors;
    }
}

}  // namespace

void FloorSetUp() {
    pframe.footOffset = kFootOffset;
    pframe.floorBelow = cy + kNoFloorRows - pframe.footOffset;
    pframe.floorHere = pframe.floorBelow;
    // Hat 31 hovers as if the row below were a floor, until Down is held.
    if (pPower == 31 && pmy > -1 && PlayKey(CtlDown, 1) == 0)
        pframe.floorBelow = FloorLine(pmy + 1);
}

void TileTests() {
    pframe.solidBelow = 0;
    pframe.crushed = 0;
    if (!(pmx > -1 && pmx < GridCols && pmy > -1 && pmy < 14)) return;
    edgefloors = 0;
    pframe.bumped = 0;
    if (pjump > 0.0f && pmy > 1) RoofBump();
    if (pframe.bumped == 0) WallStops();
    FloorProbes();
}

void RoofBump() {
    if (isRoof(grid[GridAt(pmx, pmy - 1)]) != 0 && RowOffset() < 16.0) {
        pjump = 0.0f;
        py = static_cast<float>(pmy * 64 + cy);
        pframe.bumped = 1;
    }
    // After a bump above the offset is 0, so this one cannot fire as well.
    if (isRoof(grid[GridAt(pmx, pmy)]) != 0 && RowOffset() > 30.0) {
        pjump = 0.0f;
        py = static_cast<float>((pmy + 1) * 64 + cy);
        pframe.bumped = 1;
    }
}

void WallStops() {
    // A stop leaves the column offset at exactly 32, so at most one acts.
    LeftStop(pmy);
    RightStop(pmy);
    // Standing on a floor the offset is 8: the floor's own row is no wall.
    if (!(RowOffset() > 8.0)) return;
    LeftStop(pmy + 1);
    RightStop(pmy + 1);
}

void FloorProbes() {
    if (isFloor(grid[GridAt(pmx, pmy + 1)], 1) != FloorNone) pframe.floorBelow = FloorLine(pmy + 1);
    if (isFloor(grid[GridAt(pmx, pmy)], 1) != FloorNone) pframe.floorHere = FloorLine(pmy);
    if (Solid(pmx, pmy + 1)) pframe.solidBelow = 1;
    const double offset = ColumnOffset();
    if (offset < 10.0 && pmx > 0) EdgePair(pmx - 1);
    if (offset > 52.0 && pmx < GridCols - 1) EdgePair(pmx + 1);
}

void WallCrush() {
    if (pframe.crushed != 1) return;
    LoseLife();  // the shield does not help against a wall
    const float x = static_cast<float>(pdx) + scrx;
    Smash(x, static_cast<float>(pdy), 6, 16.0f, 6);
    Smash(x, 10.0f, 6, 16.0f, 6);
    PlaySFXS(SfxLifeLost, 1.0f);
    py = -100.0f;
}
