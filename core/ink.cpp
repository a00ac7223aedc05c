/*
 * Keeps 28 inks in CPal, each with a current colour that drawing reads and a target colour that
 * the palette builders write through AddInk. A builder's change only shows once SweepInk has moved
 * the current values toward the targets over later frames. Ink, Inkc and Inkb scale an ink's
 * current colour and add a shimmer computed from the drawing position. AddGradient eases the Grad
 * colour toward its Aim colour and paints diagonal bands with it.
 */
#include "core/ink.h"

#include <algorithm>
#include <cmath>

#include "state/display.h"
#include "core/random.h"
#include "state/world.h"

// Only indexes 0..83 (current) and 200..283 (target) are used by the inks.
std::array<int, 400> CPal{};
float GradR = 0, GradG = 0, GradB = 0;
float AimGradR = 0, AimGradG = 0, AimGradB = 0;

namespace {
// The shimmer angles are worked in degrees and converted to radians here.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// A sine and a cosine amplitude for each channel, in the order the initialisers fill them: kFull
// gives rs=55, rc=65, gs=75, gc=75, bc=65, bs=55.
struct Shimmer {
    double rs, rc, gs, gc, bc, bs;
};
constexpr Shimmer kFull{55, 65, 75, 75, 65, 55};
constexpr Shimmer kBack{35, 55, 45, 45, 55, 35};

// The three ink operations differ only in colour factor, amplitudes and which inks stay
// still.
int InkWith(int n, float x, float y, float alpha, float factor, const Shimmer& a,
            bool shimmer) {
    // An out-of-range ink reads as ink 13; for example n=-1 or n=40 draws ink 13.
    if (n < 0 || n > 27) n = 13;
    float r = CPal[3 * n] * factor;
    float g = CPal[3 * n + 1] * factor;
    float b = CPal[3 * n + 2] * factor;
    // At (0, 0) the shimmer is skipped. At x=10, y=0 with kFull, red gains 55*sin(40°) -
    // 65*cos(-30°) ≈ 35.4 - 56.3 ≈ -20.9.
    if (shimmer && (x != 0 || y != 0)) {
        const double X = x, Y = y;
        r += static_cast<float>(a.rs * std::sin((4 * X + 7 * Y) * kDeg) -
                                a.rc * std::cos((8 * Y - 3 * X) * kDeg));
        g += static_cast<float>(a.gc * std::cos((8 * X - 3 * Y) * kDeg) -
                                a.gs * std::sin((7 * X + 4 * Y) * kDeg));
        b += static_cast<float>(a.bc * std::cos((4 * X + 7 * Y) * kDeg) -
                                a.bs * std::sin((8 * Y - 3 * X) * kDeg));
    }
    // The shimmer can push r, g or b below 0 or above 255; they go to SetCol unclamped here.
    return SetCol(r, g, b, alpha);
}

// Ink n takes red from L[(n/3)%3], green from L[n/9] and blue from L[n%3], so the 27 inks cover
// every mix of the three levels. For n=5 InkCPC gives (128, 0, 255). Ink 27 is always (255, 100,
// 100).
void Cube(int l0, int l1, int l2) {
    const int L[3] = {l0, l1, l2};
    for (int n = 0; n <= 26; ++n) AddInk(n, L[(n / 3) % 3], L[n / 9], L[n % 3]);
    AddInk(27, 255, 100, 100);
}
}  // namespace

// Moves each of the 84 current values at most step toward its target and clamps at the target; a
// step of 0 or less changes nothing. With cur=10, aim=14 and step=8 the value becomes 18 and is
// then clamped to 14, so the second test does not fire.
int SweepInk(int step) {
    if (step <= 0) return 0;
    for (int i = 0; i <= 83; ++i) {
        int& cur = CPal[i];
        const int aim = CPal[200 + i];
        if (cur < aim) {
            cur += step;
            if (cur > aim) cur = aim;
        }
        if (cur > aim) {
            cur -= step;
            if (cur < aim) cur = aim;
        }
    }
    return 0;
}

// Writes the target only; an ink outside 0..27 is ignored.
int AddInk(int n, int r, int g, int b) {
    if (n < 0 || n > 27) return 0;
    CPal[200 + 3 * n] = r;
    CPal[201 + 3 * n] = g;
    CPal[202 + 3 * n] = b;
    return 0;
}

// Inks 26 and 27 never shimmer here. The test uses the mapped ink, so n=-1 draws ink 13 with
// shimmer.
int Ink(int n, float x, float y, float alpha) {
    const int k = (n < 0 || n > 27) ? 13 : n;
    return InkWith(n, x, y, alpha, 1.0f, kFull, k != 26 && k != 27);
}

// At 30% brightness only ink 26 stays still; ink 27 shimmers.
int Inkc(int n, float x, float y, float alpha) {
    const int k = (n < 0 || n > 27) ? 13 : n;
    return InkWith(n, x, y, alpha, 0.3f, kFull, k != 26);
}

// At 40% brightness with the smaller kBack amplitudes, every ink shimmers.
int Inkb(int n, float x, float y, float alpha) {
    return InkWith(n, x, y, alpha, 0.4f, kBack, true);
}

// In world 10 the result is always 26; elsewhere the table is indexed by RandInt(1, 13) - 1.
int LightCol() {
    if (world == 10) return 26;
    static const int kLight[13] = {5, 6, 7, 8, 11, 14, 16, 15, 18, 20, 23, 24, 26};
    return kLight[RandInt(1, 13) - 1];
}

int InkCPC() {
    Cube(0, 128, 255);
    return 0;
}

int InkPastel() {
    Cube(50, 200, 255);
    return 0;
}

// Each ink's target is its base grey plus the channel offset, capped at 255. For n=0 with r=100
// the red target is 150. Negative offsets are not clamped at 0.
int InkGrey(int r, int g, int b) {
    static const int kGrey[27] = {50,  200, 255, 200, 180, 230, 180, 150, 255,
                                  100, 200, 220, 200, 200, 240, 180, 210, 255,
                                  80,  120, 200, 180, 210, 230, 255, 200, 255};
    for (int n = 0; n <= 26; ++n) {
        const int v = kGrey[n];
        AddInk(n, std::min(v + r, 255), std::min(v + g, 255), std::min(v + b, 255));
    }
    AddInk(27, 255, 100, 100);
    return 0;
}

// Builds targets from the current colours with the channels rotated: the new red is the current
// green, green is blue, and blue is red. Calling it twice before a sweep therefore gives the same
// targets.
int inkRND() {
    for (int n = 0; n <= 26; ++n) AddInk(n, CPal[3 * n + 1], CPal[3 * n + 2], CPal[3 * n]);
    AddInk(27, 255, 100, 100);
    return 0;
}

// Each channel moves 1/16 of its distance to the aim per call and snaps once within 0.005. From 0
// toward 1.6 it moves to 0.1. Bands are then drawn at -45 degrees every 10 rows of screen height,
// each 30 high at y*3, with the brightness factor starting at 25.3 and rising by 0.3 per band.
int AddGradient() {
    ResetDraw();
    float* grad[3] = {&GradR, &GradG, &GradB};
    const float aim[3] = {AimGradR, AimGradG, AimGradB};
    for (int i = 0; i < 3; ++i) {
        float& c = *grad[i];
        c = c - (c - aim[i]) / 16;
        if (std::fabs(c - aim[i]) < 0.005f) c = aim[i];
    }
    float f = 25;
    SetRot(-45);
    const int h = JScrh;
    const float w = static_cast<float>(JScrw + 1800);
    for (int y = 0; y <= h; y += 10) {
        f += 0.3f;
        SetCol(f * GradR, f * GradG, f * GradB);
        pf::DrawRect(-100, static_cast<float>(3 * y), w, 30);
    }
    ResetDraw();
    return 0;
}
