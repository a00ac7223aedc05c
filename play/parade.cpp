// The rescued enemies walk behind the hero, each six frames of trail after the one ahead.
#include "core/draw.h"
#include "state/camera.h"
#include "state/hero.h"
#include "play/player_step.h"

void DrawParade() {
    // Joins stop at 7; the bound keeps a stray count inside the tables.
    const int count = TrailTo < 9 ? TrailTo : 9;
    for (int n = 1; n <= count; ++n) {
        const int k = TrailB[static_cast<size_t>(n)];
        if (k < 1 || k > 50) continue;  // only the five baddie sheets hold followers
        const int phase = (wavewimbletoe % 112) / 16;
        const size_t h = static_cast<size_t>(6 * n);
        SetSize(static_cast<float>(TrailD[h]) * 0.5f, 0.5f);
        put(15 + (k - 1) / 10, static_cast<float>(TrailX[h]) - scrx,
            static_cast<float>(TrailY[h] + 16), ((k - 1) * 10 + phase) % 100, 1.2f);
        Blend(1);
        pf::SetAlpha(1.0f);
    }
}
