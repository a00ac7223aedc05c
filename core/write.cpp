/*
 * Draws a caption cell by cell from the font sheets, glow first and then, optionally, the plain
 * glyph, stepping 64 scaled pixels per cell. Its ink can change per cell through NextLightInk,
 * which sets candidate inks until one reads bright enough. ClockCycle turns the millisecond clock
 * into a cycle value for Write.
 */
#include "core/write.h"

#include "state/display.h"
#include "core/draw.h"
#include "core/ink.h"
#include "core/num.h"
#include "core/timeutil.h"

namespace {
// The colour search moves by 12 inks a try, so it only ever meets the 13 inks of one
// parity; after those it keeps the last one rather than looping for ever.
constexpr int kMaxInkTries = 13;

int NextLightInk(int cycle) {
    for (int tries = 1;; ++tries) {
        cycle = ((cycle + 7) % 26) + 1;
        Ink(cycle, 0, 0, 1);
        int r, g, b;
        pf::GetColor(r, g, b);
        // A candidate is kept when its red, green and blue sum to at least 350, read back after
        // Ink set it.
        if (r + g + b >= 350 || tries == kMaxInkTries) return cycle;
        cycle = ((cycle + 3) % 26) + 1;
    }
}
}  // namespace

int Write(int core, float x, float y, const std::string& text, int alignX, int alignY,
          int cycle) {
    if (MyScrw < 1024) core = 0;
    const float a = pf::GetAlpha();
    const float sx = JSizeX, sy = JSizeY;
    const int L = static_cast<int>(text.size());
    // The text spans L + 1 cells because cell 0 stays empty; alignX 1 moves x left by half of that
    // width.
    x -= (L + 1) * 32 * sx * alignX;
    y -= 32 * sy * alignY;
    for (int i = 0; i <= L; ++i) {
        // The empty first cell also takes an ink, so the first glyph's ink is the second one
        // chosen.
        if (cycle > 0) cycle = NextLightInk(cycle);
        int f = 0;
        if (i > 0) {
            // Character code minus 32 picks the sheet cell, so a blank (cell 0) and codes outside
            // 33..131 draw nothing but still advance x.
            f = static_cast<unsigned char>(text[static_cast<size_t>(i - 1)]) - 32;
            if (f < 0 || f > 99) f = 0;
        }
        if (f > 0) {
            const int px = TruncInt(x), py = TruncInt(y);
            Blend(3);
            pf::SetScale(sx, sy);
            pf::SetAlpha(a * Glowy);
            drawimg2(sprt[49], px, py, f, DrawGlow);
            if (core == 1) {
                Blend(3);
                pf::SetAlpha(a * Glowy);
                drawimg2(sprt[24], px, py, f, DrawMain);
            }
        }
        x += 64 * sx;
    }
    return 0;
}

int ClockCycle(int step) {
    const int32_t t = static_cast<int32_t>(MMillisecs());
    return (t / 180) * step + 2;
}
