/*
 * ScatterStars fills the bgstar records at random. Each frame, BGStars then drifts, turns and
 * draws every star, and ScreenX wraps each star's x against the camera so that deeper stars shift
 * more. Both functions use the shared generator: the scatter makes seven draws per star, and the
 * snow and the hat mode draw again every frame.
 */
#include "core/stars.h"

#include <cmath>

#include "state/display.h"
#include "core/draw.h"
#include "core/num.h"
#include "core/random.h"
#include "state/day.h"
#include "state/camera.h"
#include "state/hero.h"

std::array<float, 500> bgstar{};

namespace {
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Where a star lands on screen: each wraps around a strip JScrw + 128 wide.
int ScreenX(float x, float depth, float parallax) {
    const float strip = static_cast<float>(JScrw + 128);
    // Example with JScrw 800: the strip is 928 wide. x 10, scrx 100, depth 2 and parallax 0.23
    // give about −36, then −100, and the wrap adds 928 to reach 828.
    int s = TruncInt(std::fmod(x - scrx * depth * parallax, strip) - 64);
    if (s < 0) s += JScrw + 128;
    return s;
}

void Turn(float* st) {
    // Depths 1 to 3 turn a star 0.2 to 0.6 degrees per frame.
    st[5] += st[3] / 5;
    if (st[5] > 360) st[5] -= 360;
}
}  // namespace

int ScatterStars() {
    for (int s = 0; s < 50; ++s) {
        float* st = &bgstar[static_cast<size_t>(10 * s)];
        st[1] = static_cast<float>(RandInt(-32, JScrw + 32));
        st[5] = static_cast<float>(RandInt(360, 1));
        st[2] = static_cast<float>(RandInt(0, JScrh));
        st[3] = static_cast<float>(RandFloat(1, 3));
        st[7] = static_cast<float>(20 * RandInt(3, 5));
        st[8] = static_cast<float>(20 * RandInt(3, 5));
        st[9] = static_cast<float>(20 * RandInt(3, 5));
    }
    return 0;
}

int BGStars() {
    ResetDraw();
    const bool snow = PlayDate >= 24 && PlayDate <= 26 && PlayMonth == 12;
    for (int k = 0; k < 50; ++k) {
        float* st = &bgstar[static_cast<size_t>(10 * k)];
        const float depth = st[3];
        if (!snow) {
            // Deeper stars drift left faster and are drawn more opaque: alpha runs from 0.25 at
            // depth 1 to 0.75 at depth 3.
            st[1] -= depth / 3;
            Turn(st);
            pf::SetAlpha(depth * 0.25f);
            Blend(3);
            SetRot(st[5]);
            SetCol(st[7], st[8], st[9]);
            const int s = ScreenX(st[1], depth, 0.23f);
            if (pPower != 24) {
                drawimg2(stars, s, TruncInt(st[2]), TruncInt(st[6]), DrawParticle);
            } else {
                // The hat shows random back-layer tiles in place of the stars.
                const int frame = RandInt(50, 99);
                const int ty = RandInt(0, JScrh);
                const int tx = RandInt(0, JScrw);
                putb(8, static_cast<float>(tx), static_cast<float>(ty), frame);
            }
        } else {
            st[1] += static_cast<float>(
                std::sin((wavewimbletoe * depth * 0.4 + 7.0 * k) * kDeg) * depth * 0.4);
            // Snow falls 0 to 3 pixels per frame; once a flake is 64 below the screen, it restarts
            // 32 to 48 pixels above the top.
            st[2] += static_cast<float>(RandFloat(0, 3));
            Turn(st);
            pf::SetAlpha(depth * 0.25f);
            Blend(3);
            SetRot(st[5]);
            SetCol(200, 200, 200);
            const int s = ScreenX(st[1], depth, 0.5f);
            drawimg2(stars, s, TruncInt(st[2]), 27, DrawParticle);
            if (st[2] > JScrh + 64) st[2] = static_cast<float>(RandInt(-48, -32));
        }
    }
    ResetDraw();
    return 0;
}
