#include "level/roster.h"

std::array<int, 100> BadHard{};
std::array<std::string, 100> BadName{};
std::array<int, 10> Bosses{};
std::array<int, 20> BadSel{};
