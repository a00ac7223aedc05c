#include "level/world.h"

std::array<int, 25000> grid{};
std::array<int, 25000> gridi{};
std::array<int, 25000> gridb{};
std::array<int, 25000> gridbi{};
std::array<float, 24000> Obj{};
int world = 0;
