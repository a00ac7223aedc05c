// The world's state: the cell grid, the world number and the object pool. The codes the
// cells and the pool rows hold, and the tests on them, are the level builder's (level/world.h).
#pragma once
#include <array>

// ---- cell grid ------------------------------------------------------------------------
// Four tables of 1000 columns by 25 rows; cell (column, row) at row*1000 + column.
// The builder writes rows 0..19; rows 20..24 stay empty so a probe below the level finds
// nothing.
constexpr int GridCols = 1000;
constexpr int GridRows = 25;
constexpr int CellSize = 64;  // pixels
extern std::array<int, GridCols * GridRows> grid;    // cell code
extern std::array<int, GridCols * GridRows> gridi;   // tile colour (palette index)
extern std::array<int, GridCols * GridRows> gridb;   // back-layer frame
extern std::array<int, GridCols * GridRows> gridbi;  // back-layer colour

constexpr int GridAt(int column, int row) { return row * GridCols + column; }
constexpr bool InGrid(int column, int row) {
    return column >= 0 && column < GridCols && row >= 0 && row < GridRows;
}

// The world of the level being built or played: 1..7, or 10 for the Friday fourth level.
// Chooses the terrain set, the back layer and the sheets the level is drawn from.
extern int world;

// ---- object pool ----------------------------------------------------------------------
// 1000 rows of 20 float fields; field k of row r at r*20 + k. The table has room for 1200
// rows; rows 1000 and up are never used.
constexpr int ObjRows = 1000;
constexpr int ObjFields = 20;
extern std::array<float, 24000> Obj;
