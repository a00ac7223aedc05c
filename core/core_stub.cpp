// Stand-ins until the framework's inks, stars, display and date helpers land: just what
// the level builder uses, with the same draws and palette targets.
#include <algorithm>

#include "core/display.h"
#include "core/ink.h"
#include "core/random.h"
#include "core/stars.h"
#include "core/timeutil.h"
#include "level/world.h"

// Entries 0..90 hold the current palette, which sweeps toward the target palette stored from 200
// on, three entries (r, g, b) per colour.
std::array<int, 400> CPal{};
std::array<float, 500> bgstar{};
int JScrw = 1280, JScrh = 960;

namespace {
void SetTarget(int n, int r, int g, int b) {
    CPal[200 + 3 * n] = r;
    CPal[201 + 3 * n] = g;
    CPal[202 + 3 * n] = b;
}
// Builds 27 colours from three levels per channel at index 9g + 3r + b. With InkCPC, colour 5 (g
// 0, r 1, b 2) gets 128, 0, 255. Colour 27 is always the same fixed red.
void Cube(int l0, int l1, int l2) {
    const int level[3] = {l0, l1, l2};
    for (int g = 0; g < 3; ++g)
        for (int r = 0; r < 3; ++r)
            for (int b = 0; b < 3; ++b) SetTarget(9 * g + 3 * r + b, level[r], level[g], level[b]);
    SetTarget(27, 255, 100, 100);
}
}  // namespace

int InkCPC() {
    Cube(0, 128, 255);
    return 0;
}

int InkPastel() {
    Cube(50, 200, 255);
    return 0;
}

int InkGrey(int r, int g, int b) {
    static const int grey[27] = {50,  200, 255, 200, 180, 230, 180, 150, 255, 100, 200, 220, 200, 200,
                                 240, 180, 210, 255, 80,  120, 200, 180, 210, 230, 255, 200, 255};
    // Each of the 27 grey levels gets the offsets added per channel, capped at 255 but not clamped
    // below.
    for (int n = 0; n <= 26; ++n) {
        const int v = grey[n];
        SetTarget(n, std::min(v + r, 255), std::min(v + g, 255), std::min(v + b, 255));
    }
    SetTarget(27, 255, 100, 100);
    return 0;
}

int SweepInk(int step) {
    if (step <= 0) return 0;
    // Each entry moves toward its target by at most step and stops on it: 10 heading for 100 by 32
    // gives 42, then 74, then 100.
    for (int i = 0; i <= 90; ++i) {
        int& c = CPal[i];
        const int t = CPal[200 + i];
        if (c < t) c = std::min(c + step, t);
        else if (c > t) c = std::max(c - step, t);
    }
    return 0;
}

int LightCol() {
    if (world == 10) return 26;
    static const int light[13] = {5, 6, 7, 8, 11, 14, 16, 15, 18, 20, 23, 24, 26};
    // Otherwise one of the 13 listed colours is picked through RandInt(1, 13).
    return light[RandInt(1, 13) - 1];
}

std::string MonthName(int month, int longName) {
    (void)longName;
    static const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1..12 gives an empty name; longName is not read.
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}
