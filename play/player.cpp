#include "play/player.h"

int pPower = 0;
std::array<int, 10> TrailB{};
std::array<int, 100> TrailX{};
std::array<int, 100> TrailY{};
std::array<int, 100> TrailD{};
