#include "records/awards.h"

std::array<int, 30> Achieve{};
std::array<int, 1000> Achieved{};
std::array<std::string, 1000> AchName{};
std::array<std::string, 1000> AchInfo{};
std::array<int, 32> ThisBest{};
