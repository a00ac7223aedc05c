#include "core/settings.h"

std::array<int, 100> Options{};
