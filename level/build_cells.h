// Cell access for the contents phases, which read and write the grid by column and row and
// ask how cells hold up a mover that is not the player.
#pragma once
#include "level/world.h"

inline int& Cell(int x, int y) { return grid[GridAt(x, y)]; }
inline int& CellInk(int x, int y) { return gridi[GridAt(x, y)]; }
inline bool Solid(int code) { return isSolid(code, 0) != 0; }
inline bool Floor(int code) { return isFloor(code, 0) != FloorNone; }
