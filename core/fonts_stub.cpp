// Stand-in until the font loading lands: no fonts, so text uses the built-in fallback.
#include "core/fonts.h"

std::array<pf::Font, 20> Font{};

void UseFont(int, int) { pf::SetFont(0); }
