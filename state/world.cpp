/*
 * Defines the four cell tables and the object pool, all zero-filled at start, and world 0.
 */
#include "state/world.h"

std::array<int, GridCols * GridRows> grid{};
std::array<int, GridCols * GridRows> gridi{};
std::array<int, GridCols * GridRows> gridb{};
std::array<int, GridCols * GridRows> gridbi{};
std::array<float, 24000> Obj{};
int world = 0;
