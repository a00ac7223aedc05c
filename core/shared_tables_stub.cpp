// Placeholder definitions of two framework tables the music player needs; the start-up
// code that creates and fills them replaces this file.
#include "core/settings.h"
#include "core/sound.h"

std::array<int, 100> Options{};
std::array<pf::Channel, 260> Channel{};
