// Placeholder definition of the channel table the music player needs; the start-up code
// that creates it with the sound helpers replaces this file.
#include "core/sound.h"

std::array<pf::Channel, 260> Channel{};
