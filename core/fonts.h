// The fonts: TrueType handles by role slot, and the image fonts of three families in nine
// size steps.
#pragma once
#include <array>

#include "platform/gfx.h"

// Font handles by role slot (3 the main font, 5 and 6 the secondary font's two sizes).
extern std::array<pf::Font, 20> Font;
// Selects the font of a family (1..3) and size step (0..8) as the text font.
void UseFont(int family, int step);
