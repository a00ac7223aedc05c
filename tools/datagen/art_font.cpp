// The bitmap font (FontRaw / FontGlow): frame f is the character with code f + 32.
// Each glyph is a short stroke description on a grid 8 wide, with capitals from y 0 to the
// baseline at 12, x-height at 5 and descenders to 14.5. Commands:
//   M x y      start a stroke            L x y      line to
//   Q cx cy x y  curve to                A cx cy rx ry a0 a1   arc (degrees, 0 right, 90 down)
//   O cx cy rx ry  ellipse (closed)      D x y      dot
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "tools/datagen/art.h"
#include "tools/datagen/art_kit.h"

namespace art {
namespace {

// Indexed by character code minus 32, so entry 0 is space and entry 94 is '~'. The space entry is
// empty and would parse to no strokes or dots. Numbers follow their command letter with or without
// a space, and negative values such as -0.6 reach past the grid edges.
const char* const kGlyphs[95] = {
    "",                                                             // space
    "M4 0 L4 8.3 D4 11.6",                                          // !
    "M2.6 0 L2.6 3.2 M5.4 0 L5.4 3.2",                              // "
    "M3.2 0.8 L2.2 11.2 M6.2 0.8 L5.2 11.2 M0.6 4 L7.6 4 M0.2 8 L7.2 8",  // #
    "A4 3.3 3.3 2.7 330 90 A4 8.8 3.6 3 -90 150 M4 -0.8 L4 12.8",   // $
    "O2 2.6 1.7 2.3 O6 9.4 1.7 2.3 M7 0.4 L1 11.6",                 // %
    "M7.6 12 L2.5 4.6 A3.8 2.9 1.9 2.3 145 395 L1.5 8.6 A4 9.4 3 2.6 190 45 L7.4 7",  // &
    "M4 0 L4 3.4",                                                  // '
    "A8.6 6 5 7.2 124 236",                                         // (
    "A-0.6 6 5 7.2 56 -56",                                         // )
    "M4 1 L4 7.4 M1.2 2.6 L6.8 5.8 M6.8 2.6 L1.2 5.8",              // *
    "M4 3.2 L4 10.8 M0.4 7 L7.6 7",                                 // +
    "D4.2 11.4 M4.6 11.6 L3.2 14",                                  // ,
    "M1.4 7 L6.6 7",                                                // -
    "D4 11.6",                                                      // .
    "M7.2 -0.4 L0.8 12.4",                                          // /
    "O4 6 3.6 6 M6 2.8 L2 9.2",                                     // 0
    "M1.6 2.6 L4.6 0 L4.6 12 M1.4 12 L7.6 12",                      // 1
    "A4 3.4 3.4 3.2 200 385 L0.6 12 L7.6 12",                       // 2
    "A4 3.1 3.2 2.9 210 450 A4 8.9 3.6 3.1 270 510",                // 3
    "M6 12 L6 0 L0.4 8.4 L8 8.4",                                   // 4
    "M7.2 0 L1.6 0 L1 5.6 A4 8.6 3.6 3.4 235 505",                  // 5
    "O4 8.6 3.4 3.4 M6.8 0.6 Q0.8 1.6 0.6 8.6",                     // 6
    "M0.4 0 L7.6 0 L3 12",                                          // 7
    "O4 3.1 3 3 O4 8.9 3.6 3.1",                                    // 8
    "O4 3.4 3.4 3.4 M7.4 3.4 Q7.2 10.4 1.2 11.4",                   // 9
    "D4 5 D4 11.6",                                                 // :
    "D4.2 5 D4.2 11.4 M4.6 11.6 L3.2 14",                           // ;
    "M7 2.4 L1 7 L7 11.6",                                          // <
    "M1 5 L7 5 M1 9 L7 9",                                          // =
    "M1 2.4 L7 7 L1 11.6",                                          // >
    "A4 3.1 3.3 3 200 420 Q4 6.4 4 8.4 D4 11.6",                    // ?
    "O4.4 7 1.7 2.2 M6.1 4.8 L6.1 8.4 Q6.4 10.2 7.6 8.8 A4.2 6.8 3.8 5.2 20 315",  // @
    "M0.2 12 L4 0 L7.8 12 M1.5 8 L6.5 8",                           // A
    "M1 12 L1 0 L4.4 0 A4.4 3 2.8 3 -90 90 L1 6 M4.4 6 A4.6 9 3.1 3 -90 90 L1 12",  // B
    "A4.5 6 4 6 45 315",                                            // C
    "M1 0 L1 12 L3.4 12 A3.4 6 4.2 6 90 -90 L1 0",                  // D
    "M7.2 0 L1 0 L1 12 L7.2 12 M1 6 L5.6 6",                        // E
    "M7.2 0 L1 0 L1 12 M1 6 L5.6 6",                                // F
    "A4.5 6 4 6 -48 -360 L8.5 6.6 L5 6.6",                          // G
    "M1 0 L1 12 M7 0 L7 12 M1 6 L7 6",                              // H
    "M4 0 L4 12 M1.6 0 L6.4 0 M1.6 12 L6.4 12",                     // I
    "M6.6 0 L6.6 8.4 A3.8 8.4 2.8 3.6 0 165",                       // J
    "M1 0 L1 12 M7.2 0 L1 7.4 M3.2 5.2 L7.6 12",                    // K
    "M1 0 L1 12 L7.2 12",                                           // L
    "M0.4 12 L0.8 0 L4 8.2 L7.2 0 L7.6 12",                         // M
    "M1 12 L1 0 L7 12 L7 0",                                        // N
    "O4 6 3.9 6",                                                   // O
    "M1 12 L1 0 L4.4 0 A4.4 3.3 3 3.3 -90 90 L1 6.6",               // P
    "O4 6 3.9 6 M4.6 8.6 L7.8 12.6",                                // Q
    "M1 12 L1 0 L4.4 0 A4.4 3.3 3 3.3 -90 90 L1 6.6 M4 6.6 L7.6 12",  // R
    "A4 3.1 3.3 2.9 330 90 A4 9 3.6 3 -90 150",                     // S
    "M0 0 L8 0 M4 0 L4 12",                                         // T
    "M1 0 L1 8 A4 8 3 4 180 0 L7 0",                                // U
    "M0.2 0 L4 12 L7.8 0",                                          // V
    "M-0.2 0 L1.8 12 L4 4 L6.2 12 L8.2 0",                          // W
    "M0.8 0 L7.2 12 M7.2 0 L0.8 12",                                // X
    "M0.4 0 L4 6 L7.6 0 M4 6 L4 12",                                // Y
    "M1 0 L7.2 0 L0.8 12 L7.2 12",                                  // Z
    "M6 -0.6 L3 -0.6 L3 12.6 L6 12.6",                              // [
    "M0.8 -0.4 L7.2 12.4",                                          // backslash
    "M2 -0.6 L5 -0.6 L5 12.6 L2 12.6",                              // ]
    "M1.4 4 L4 0.6 L6.6 4",                                         // ^
    "M0 13.6 L8 13.6",                                              // _
    "M3 0 L5 2.6",                                                  // `
    "O3.8 8.6 2.9 3.4 M6.8 5 L6.8 12",                              // a
    "M1 0 L1 12 O4.2 8.6 3 3.4",                                    // b
    "A4.4 8.5 3.4 3.5 40 320",                                      // c
    "M7 0 L7 12 O3.8 8.6 3 3.4",                                    // d
    "M1 8.5 L7.4 8.5 A4.2 8.5 3.2 3.5 0 -318",                      // e
    "M6.6 0.6 Q3.6 -0.6 3.6 3 L3.6 12 M1 5 L6.4 5",                 // f
    "O3.8 8.4 2.9 3.3 M6.8 5 L6.8 12.4 A4 12.4 2.8 2.2 0 150",      // g
    "M1 0 L1 12 M1 7.8 A4 7.8 3 2.8 180 360 L7 12",                 // h
    "M4 5 L4 12 D4 1.8",                                            // i
    "M4.8 5 L4.8 12.6 Q4.8 14.6 2.4 14.4 D4.8 1.8",                 // j
    "M1.2 0 L1.2 12 M6.6 5 L1.2 9.6 M3.4 8 L7.2 12",                // k
    "M3.4 0 L3.4 10.4 Q3.4 12 5.6 12",                              // l
    "M0.6 12 L0.6 5 M0.6 7.6 A2.4 7.6 1.8 2.4 180 360 L4.2 12 M4.2 7.6 A6 7.6 1.8 2.4 180 360 L7.8 12",  // m
    "M1 12 L1 5 M1 7.8 A4 7.8 3 2.8 180 360 L7 12",                 // n
    "O4 8.5 3.3 3.5",                                               // o
    "M1 5 L1 14.6 O4.2 8.5 3 3.4",                                  // p
    "M7 5 L7 14.6 O3.8 8.5 3 3.4",                                  // q
    "M1.6 12 L1.6 5 M1.6 8.2 Q2.6 5 6.6 5.2",                       // r
    "A4 6.7 2.8 1.7 330 90 A4 10.2 3.1 1.8 -90 150",                // s
    "M3.6 1.4 L3.6 10.4 Q3.6 12 6 12 M1 5 L6.4 5",                  // t
    "M1 5 L1 9 A4 9 3 3 180 0 M7 5 L7 12",                          // u
    "M0.8 5 L4 12 L7.2 5",                                          // v
    "M0 5 L1.8 12 L4 6.6 L6.2 12 L8 5",                             // w
    "M1 5 L7 12 M7 5 L1 12",                                        // x
    "M1 5 L4.2 11.6 M7.2 5 L3 14.6",                                // y
    "M1 5 L7 5 L1 12 L7 12",                                        // z
    "M6 -0.6 Q3.6 -0.6 3.6 2.6 L3.6 4.6 Q3.6 6 1.6 6 Q3.6 6 3.6 7.4 L3.6 9.4 Q3.6 12.6 6 12.6",  // {
    "M4 -1 L4 13",                                                  // |
    "M2 -0.6 Q4.4 -0.6 4.4 2.6 L4.4 4.6 Q4.4 6 6.4 6 Q4.4 6 4.4 7.4 L4.4 9.4 Q4.4 12.6 2 12.6",  // }
    "M0.8 7.6 Q2.4 4.8 4 7 Q5.6 9.2 7.2 6.4",                       // ~
};

// Maps glyph grid units to sheet pixels: x 0..8 becomes 14..50, centred on 32, and y 12 (the
// baseline) becomes 8 + 43.8 = 51.8. For example, grid (4, 12) maps to (32, 51.8), and a descender
// at 14.5 lands at about 60.9.
V2 GridToPx(float x, float y) { return {14 + x * 4.5f, 8 + y * 3.65f}; }

// Lines, curves, arcs and ellipses share one path that is stroked in a single pass. Dots are kept
// apart because they are drawn as filled discs, not strokes.
struct GlyphShape {
    Path strokes;
    std::vector<V2> dots;
};

// A space is inserted after every command letter, so "M4" splits into the tokens "M" and "4" for
// the stream to read. Each command then takes a fixed count of numbers. A leftover token that
// matches no command is read as a command and ignored.
GlyphShape Parse(const char* src) {
    GlyphShape g;
    std::string spaced;
    for (const char* p = src; *p; ++p) {
        spaced += *p;
        if (std::strchr("MLQAOD", *p)) spaced += ' ';
    }
    std::istringstream in(spaced);
    std::string cmd;
    auto num = [&] {
        float v = 0;
        in >> v;
        return v;
    };
    while (in >> cmd) {
        if (cmd == "M") {
            float x = num(), y = num();
            V2 p = GridToPx(x, y);
            g.strokes.Move(p.x, p.y);
        } else if (cmd == "L") {
            float x = num(), y = num();
            V2 p = GridToPx(x, y);
            g.strokes.Line(p.x, p.y);
        } else if (cmd == "Q") {
            float cx = num(), cy = num(), x = num(), y = num();
            V2 k = GridToPx(cx, cy), p = GridToPx(x, y);
            g.strokes.Quad(k.x, k.y, p.x, p.y);
        } else if (cmd == "A") {
            float cx = num(), cy = num(), rx = num(), ry = num(), a0 = num(), a1 = num();
            V2 k = GridToPx(cx, cy);
            // Radii are lengths, so they get GridToPx's per-axis scale but not its offset. The arc
            // angles pass through unchanged, in degrees.
            g.strokes.Arc(k.x, k.y, rx * 4.5f, ry * 3.65f, a0, a1);
        } else if (cmd == "O") {
            float cx = num(), cy = num(), rx = num(), ry = num();
            V2 k = GridToPx(cx, cy);
            g.strokes.Add(Path::Ellipse(k.x, k.y, rx * 4.5f, ry * 3.65f));
        } else if (cmd == "D") {
            float x = num(), y = num();
            g.dots.push_back(GridToPx(x, y));
        }
    }
    return g;
}

// Stroke width in sheet pixels. Dots use 0.62 times this (3.1 px radius), a little more than the
// stroke's half width of 2.5, so dots read slightly heavier than lines.
constexpr float kStroke = 5.0f;

void Glyph(Ctx& c, int code) {
    GlyphShape g = Parse(kGlyphs[code - 32]);
    c.Stroke(g.strokes, kStroke, Grey(255));
    for (V2 d : g.dots) c.Disc(d.x, d.y, kStroke * 0.62f, Grey(255));
}

}  // namespace

float StringWidth(const std::string& text, float capHeight, float stroke, float advance) {
    // In monospaced mode every byte counts, spaces included.
    if (advance > 0) return advance * text.size();
    const float k = capHeight / (12 * 3.65f);
    float w = 0;
    for (char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        // Space, control and non-ASCII bytes take 0.45 × capHeight, for example 9 px at capHeight
        // 20. This matches DrawString's fallback when advance <= 0.
        if (code < 33 || code > 126) {
            w += capHeight * 0.45f;
            continue;
        }
        GlyphShape g = Parse(kGlyphs[code - 32]);
        float lo = 1e9f, hi = -1e9f;
        for (const Contour& ct : g.strokes.contours)
            for (V2 p : ct.pts) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        for (V2 d : g.dots) lo = std::min(lo, d.x), hi = std::max(hi, d.x);
        // The glyph's horizontal extent is scaled to output pixels, then the stroke width is added
        // for line thickness, and -advance is added as the gap. Example 'I': x 21.2..42.8 px gives
        // 21.6 × 0.457 ≈ 9.9; with stroke 2 and advance -1 the result is about 12.9.
        w += (hi - lo) * k + stroke - advance;
    }
    return w;
}

void DrawString(Ctx& c, const std::string& text, float x, float baseline, float capHeight, const Paint& paint,
                float stroke, float advance) {
    // Uses the same scale factor as StringWidth, so measured and drawn widths agree.
    const float k = capHeight / (12 * 3.65f);
    float pen = x;
    for (size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        if (code < 33 || code > 126) {
            // Blank and unsupported bytes only move the pen: by the fixed advance if there is one,
            // otherwise by 0.45 × capHeight as in StringWidth.
            pen += advance > 0 ? advance : capHeight * 0.45f;
            continue;
        }
        GlyphShape g = Parse(kGlyphs[code - 32]);
        // Monospaced for advance > 0; otherwise each glyph takes its own width plus -advance.
        float left = 32, width = 0;
        if (advance <= 0) {
            float lo = 1e9f, hi = -1e9f;
            for (const Contour& ct : g.strokes.contours)
                for (V2 p : ct.pts) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
            for (V2 d : g.dots) lo = std::min(lo, d.x), hi = std::max(hi, d.x);
            left = (lo + hi) / 2;
            width = (hi - lo) * k + stroke - advance;
        }
        const float cell = advance > 0 ? advance : width;
        c.Push();
        // Glyph grid: x 14..50 (centre 32), baseline at y = 8 + 12 * 3.65.
        c.Translate(pen + cell * 0.5f, baseline);
        pen += cell;
        // Scale first, then translate in glyph pixel space, so the point (left, 51.8) lands
        // exactly at the cell centre on the baseline.
        c.Scale(k);
        c.Translate(-left, -(8 + 12 * 3.65f));
        // Dividing by k cancels the scale, so the drawn line is stroke pixels wide on the output
        // whatever capHeight is.
        c.Stroke(g.strokes, stroke / k, paint);
        // Dots keep the 0.62 ratio to stroke width that Glyph uses.
        for (V2 d : g.dots) c.Disc(d.x, d.y, stroke / k * 0.62f, paint);
        c.Pop();
    }
}

SheetArt FontSheet() {
    SheetArt s;
    s.sigma = 2.6f;
    // Frames 1..94 hold codes 33..126. Frame 0, the space, gets no draw function.
    for (int f = 1; f < 95; ++f) {
        s.frames[f].draw = [f](Ctx& c) { Glyph(c, f + 32); };
        s.frames[f].glow = Glow::Bloom;
    }
    // All glyphs together, so they keep one baseline and one size.
    std::vector<int> group(100, -1);
    // Frame 0 and frames 95..99 stay at -1, so only the drawn glyphs form group 0.
    for (int f = 1; f < 95; ++f) group[static_cast<size_t>(f)] = 0;
    FitGroups(s, group, 2);
    return s;
}

}  // namespace art
