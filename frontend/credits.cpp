#include "frontend/credits.h"

std::array<std::string, 500> Credit{};
std::array<int, 51> Jumpy{};
