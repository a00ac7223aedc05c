// The benchmarks' test sprite: a ring with a bar as the plain layer, a soft disc as its glow.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gfx.h"

inline std::vector<uint32_t> Art(bool glow) {
    std::vector<uint32_t> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
            const float d = std::sqrt(dx * dx + dy * dy);
            int c;
            if (glow)
                c = d < 30 ? static_cast<int>(255 * (1 - d / 30)) : 0;
            else
                c = (d > 20 && d < 26) || (std::fabs(dx) < 3 && d < 20) ? 255 : 0;
            px[y * 64 + x] = pf::RGBA(c, c, c, 255);
        }
    return px;
}
