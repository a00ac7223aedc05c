// The other pictures: option icons, spark shapes, timer arcs, calendar cells, badges and the
// three logos.
#include <string>

#include "tools/datagen/art.h"
#include "tools/datagen/art_kit.h"

namespace art {
namespace {

// Every icon, spark, timer arc and calendar shape in this file is drawn in this single white.
const Col kW = Grey(255);

// A sheet whose frames carry their own soft halo baked in (no separate glow file).
Canvas RenderSoft(const SheetArt& s, float sigma, float strength) {
    // Render the frames normally, then build the halo from a copy so the blur never feeds back
    // into the picture being lit.
    Canvas plain = RenderPlain(s);
    Canvas halo = plain;
    // Each cell is blurred only within its own square, so one frame's halo does not spread into
    // its neighbours on the sheet.
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.cols; ++c) Blur(halo, c * s.cell, r * s.cell, s.cell, s.cell, sigma);
    // Pixels are four floats (RGBA). The halo is added only where the picture is uncovered (1 -
    // a): with a = 0.25, halo 0.5 and strength 0.9, h = 0.45 and 0.45 * 0.75 = 0.3375 is added.
    // Alpha gets the same treatment, so the halo becomes visible coverage.
    for (size_t i = 0; i < plain.px.size(); i += 4) {
        float a = plain.px[i + 3];
        for (int k = 0; k < 4; ++k) {
            float h = std::min(1.f, halo.px[i + k] * strength);
            plain.px[i + k] = plain.px[i + k] + h * (1 - a);
        }
    }
    return plain;
}

// ---- icons: 16 x 16, white line art ---------------------------------------------------------

void Speaker(Ctx& c, int dots) {
    // The speaker's cone and box as one polygon on the left half of the cell.
    c.Fill(Path::Poly({{1.5f, 6}, {4, 6}, {7.5f, 3}, {7.5f, 13}, {4, 10}, {1.5f, 10}}), kW);
    for (int i = 0; i < dots; ++i) {
        // Dots fill a grid three wide, left to right then down: with 6 dots the columns are x =
        // 10, 12.3, 14.6 and the rows are y = 5.5 and 10.
        float x = 10 + (i % 3) * 2.3f, y = 5.5f + (i / 3) * 4.5f;
        c.Disc(x, y, 0.95f, kW);
    }
}

SheetArt Icons() {
    // An 8 x 8 grid of 16 px cells gives 64 frame slots. Slots not set below keep their default
    // draw.
    SheetArt s(8, 8, 16);
    auto set = [&](int f, DrawFn d) { s.frames[f].draw = std::move(d); };
    set(3, [](Ctx& c) {  // a keyboard key
        c.Stroke(Path::RoundRect(1.5f, 2, 13, 12, 2.5f), 1.3f, kW);
        c.Stroke(Path::RoundRect(3.5f, 3.5f, 9, 7, 1.5f), 1, Alpha(kW, 0.8f));
    });
    set(7, [](Ctx& c) {  // a graph point
        c.Disc(8, 8, 5.2f, Alpha(kW, 0.35f));
        c.Disc(8, 8, 4, kW);
    });
    set(8, [](Ctx& c) {  // joystick hat: a d-pad
        // A plus-shaped outline, traced clockwise through its twelve corners.
        Path p = Path::Poly({{6, 1.5f}, {10, 1.5f}, {10, 6}, {14.5f, 6}, {14.5f, 10}, {10, 10}, {10, 14.5f}, {6, 14.5f},
                             {6, 10}, {1.5f, 10}, {1.5f, 6}, {6, 6}});
        c.Stroke(p, 1.2f, kW);
        // A small arrow in the top arm.
        c.Fill(Path::Poly({{8, 2.8f}, {9.6f, 5}, {6.4f, 5}}), kW);
    });
    set(9, [](Ctx& c) {  // joystick axis: a stick with arrows
        c.Fill(Path::Ellipse(8, 13, 5.5f, 2), Alpha(kW, 0.5f));
        c.Line(8, 13, 8, 6, 1.6f, kW);
        c.Disc(8, 5, 2.6f, kW);
        c.Stroke(Path::Poly({{2.5f, 4}, {1, 5.5f}, {2.5f, 7}}, false), 1, kW);
        c.Stroke(Path::Poly({{13.5f, 4}, {15, 5.5f}, {13.5f, 7}}, false), 1, kW);
    });
    set(10, [](Ctx& c) {  // joystick button
        c.Ring(8, 8, 6, 1.3f, kW);
        c.Disc(8, 8, 3.6f, kW);
    });
    set(11, [](Ctx& c) { c.Stroke(Path::RoundRect(2, 3, 12, 9.5f, 1), 1.4f, kW); c.Line(6, 14, 10, 14, 1.2f, kW); });
    set(12, [](Ctx& c) { c.Stroke(Path::RoundRect(0.8f, 4, 14.4f, 8, 1), 1.4f, kW); c.Line(6, 14, 10, 14, 1.2f, kW); });
    set(13, [](Ctx& c) {  // windowed
        c.Stroke(Path::RoundRect(2, 3, 12, 10, 1), 1.2f, kW);
        c.Fill(Path::Rect(2, 3, 12, 2.5f), kW);
    });
    set(14, [](Ctx& c) {  // full screen: corners pushed out
        for (int k = 0; k < 4; ++k) {
            c.Push();
            // The same corner bracket is rotated about the cell centre by 0, 90, 180 and 270
            // degrees, so one shape fills all four corners.
            c.RotateAbout(k * 90.f, 8, 8);
            c.Stroke(Path::Poly({{1.5f, 6}, {1.5f, 1.5f}, {6, 1.5f}}, false), 1.5f, kW);
            c.Pop();
        }
        c.Fill(Path::Rect(5, 5, 6, 6), Alpha(kW, 0.8f));
    });
    set(18, [](Ctx& c) { c.Disc(8, 8, 5.5f, kW); });
    set(19, [](Ctx& c) {
        c.Ring(8, 8, 5.5f, 1.3f, kW);
        Path half;
        // Closing an arc that spans 180 degrees gives a half disc, filled inside the ring.
        half.Arc(8, 8, 5.5f, 90, 270).Close();
        c.Fill(half, kW);
    });
    set(20, [](Ctx& c) {
        c.Ring(8, 8, 5.5f, 1.3f, kW);
        c.Line(4, 12, 12, 4, 1.3f, kW);
    });
    set(21, [](Ctx& c) {  // slider track, left half
        Path p;
        // The flat end reaches x = 17, past the 16 px cell edge, so the track runs right to the
        // edge and meets the right half (frame 22) without a gap.
        p.Arc(5, 8, 2.2f, 90, 270).Line(17, 5.8f).Line(17, 10.2f).Close();
        c.Fill(p, Alpha(kW, 0.45f));
        c.Stroke(p, 0.9f, kW);
    });
    set(22, [](Ctx& c) {  // right half
        Path p;
        // The mirror of frame 21: it starts at x = -1, past the left edge, and ends in a rounded
        // cap at x = 11.
        p.Move(-1, 5.8f).Arc(11, 8, 2.2f, -90, 90).Line(-1, 10.2f).Close();
        c.Fill(p, Alpha(kW, 0.45f));
        c.Stroke(p, 0.9f, kW);
    });
    set(23, [](Ctx& c) {  // slider knob
        c.Fill(Path::RoundRect(4.5f, 2, 7, 12, 3), kW);
        c.Line(8, 5, 8, 11, 1, Alpha(Grey(120), 0.9f));
    });
    // Frames 24-29 show the speaker with 1 to 6 dots.
    for (int d = 0; d < 6; ++d) set(24 + d, [d](Ctx& c) { Speaker(c, d + 1); });
    set(63, [](Ctx& c) {  // mouse pointer, tip at (0, 0)
        Path p = Path::Poly({{0.3f, 0.3f}, {0.3f, 12.5f}, {3.4f, 9.6f}, {5.6f, 14.6f}, {7.8f, 13.6f}, {5.6f, 8.8f},
                             {9.8f, 8.8f}});
        c.Fill(p, kW);
        // A dark outline keeps the white pointer visible over white art.
        c.Stroke(p, 0.9f, Rgb(40, 40, 60));
    });
    return s;
}

// ---- sparks: 32 x 32 white particles --------------------------------------------------------

void Sparkle(Ctx& c, int points, float r, float inner, float rot) {
    std::vector<V2> p;
    // Builds 2 * points vertices that alternate between the outer radius r and the inner radius,
    // 180 / points degrees apart. With points = 4, there are 8 vertices 45 degrees apart.
    for (int i = 0; i < points * 2; ++i) p.push_back(V2{16, 16} + Polar(rot - 90 + i * 180.f / points, i % 2 ? inner : r));
    c.Fill(Path::Smooth(p, true, 3), kW);
}

void Heart(Ctx& c, float s) {
    // Two mirrored cubics run from the bottom tip (16, 16 + 8s) up to the top notch (16, 16 - 4s)
    // and back. Every offset is multiplied by s, so the heart scales about the cell centre.
    Path h;
    h.Move(16, 16 + 8 * s).Cubic(16 - 12 * s, 16 + 1 * s, 16 - 8 * s, 16 - 9 * s, 16, 16 - 4 * s)
        .Cubic(16 + 8 * s, 16 - 9 * s, 16 + 12 * s, 16 + 1 * s, 16, 16 + 8 * s).Close();
    c.Fill(h, kW);
}

void Snowflake(Ctx& c) {
    for (int k = 0; k < 6; ++k) {
        // Six spokes of length 11 at 60 degree steps. Each spoke gets two pairs of side branches,
        // at 45% and 72% of its length, angled 40 degrees either side.
        V2 e = V2{16, 16} + Polar(k * 60.f, 11);
        c.Line(16, 16, e.x, e.y, 1.6f, kW);
        for (float f : {0.45f, 0.72f}) {
            V2 m = V2{16, 16} + Polar(k * 60.f, 11 * f);
            V2 a = m + Polar(k * 60.f + 40, 3.2f), b = m + Polar(k * 60.f - 40, 3.2f);
            c.Line(m.x, m.y, a.x, a.y, 1.2f, kW);
            c.Line(m.x, m.y, b.x, b.y, 1.2f, kW);
        }
    }
    c.Disc(16, 16, 1.8f, kW);
}

void Spark(Ctx& c, int f) {
    // The 52 frames are 13 kinds times 4 variations. For example, f = 27 gives kind 1 with v = (27
    // / 13) / 4 = 0.5.
    const int kind = f % 13;
    const float v = (f / 13) / 4.f;  // 0, .25, .5, .75 variation
    switch (kind) {
        case 0: Sparkle(c, 4, 9 + 3 * v, 2, 45 * v); break;
        case 1: Sparkle(c, 5, 9 + 2 * v, 3.5f, 20 * v); break;
        case 2: c.Disc(16, 16, 3 + 3 * v, kW); break;
        case 3: c.Ring(16, 16, 6 + 3 * v, 1.6f, kW); break;
        case 4: c.Fill(Path::Poly({{16, 6 + 2 * v}, {21, 16}, {16, 26 - 2 * v}, {11, 16}}), kW); break;
        case 5: {  // shard
            c.Push();
            c.RotateAbout(30 + 70 * v, 16, 16);
            c.Fill(Path::Poly({{16, 5}, {19, 14}, {17, 27}, {13, 15}}), kW);
            c.Pop();
            break;
        }
        case 6: {  // chip
            c.Push();
            c.RotateAbout(15 + 50 * v, 16, 16);
            c.Fill(Path::Poly({{10, 12}, {19, 10}, {22, 17}, {15, 22}, {10, 19}}), kW);
            c.Pop();
            break;
        }
        case 7: {  // cross
            c.Push();
            c.RotateAbout(45, 16, 16);
            c.Line(16, 8, 16, 24, 2.6f, kW);
            c.Line(8, 16, 24, 16, 2.6f, kW);
            c.Pop();
            break;
        }
        case 8:  // plus
            c.Line(16, 8 + 2 * v, 16, 24 - 2 * v, 2.8f, kW);
            c.Line(8 + 2 * v, 16, 24 - 2 * v, 16, 2.8f, kW);
            break;
        case 9: {  // drop
            Path d;
            d.Move(16, 6).Quad(18, 12, 21, 17).Quad(22, 24, 16, 24).Quad(10, 24, 11, 17).Quad(14, 12, 16, 6).Close();
            c.Fill(d, kW);
            break;
        }
        case 10: {  // tiny square (a tile chip)
            c.Push();
            c.RotateAbout(20 + 40 * v, 16, 16);
            c.Fill(Path::Rect(12, 12, 8, 8), kW);
            c.Pop();
            break;
        }
        case 11: Heart(c, 0.8f + 0.3f * v); break;
        default: {  // swirl
            Path sp;
            // 31 points, 20 degrees apart, with the radius growing from 1 to 10. v turns the
            // starting angle by up to 67.5 degrees.
            for (int k = 0; k <= 30; ++k) {
                V2 p = V2{16, 16} + Polar(k * 20.f + 90 * v, 1 + k * 0.3f);
                if (k == 0) sp.Move(p.x, p.y);
                else sp.Line(p.x, p.y);
            }
            c.Stroke(sp, 1.8f, kW);
            break;
        }
    }
}

SheetArt Stars() {
    SheetArt s(10, 10, 32);
    // Frames 0-51 are filled from Spark. Frames 0 and 27 are then replaced below, and the other 48
    // of the 100 cells stay at their default.
    for (int f = 0; f <= 51; ++f) s.frames[f].draw = [f](Ctx& c) { Spark(c, f); };
    // Frame 0: the background star, a soft point with four short rays.
    s.frames[0].draw = [](Ctx& c) {
        c.Disc(16, 16, 2.4f, kW);
        Sparkle(c, 4, 7, 1, 0);
    };
    // Frame 27 would otherwise be the five-point sparkle at v = 0.5.
    s.frames[27].draw = Snowflake;
    return s;
}

// ---- timer arcs: 128 x 128 ------------------------------------------------------------------

SheetArt Arcs() {
    SheetArt s(10, 10, 128);
    for (int f = 0; f < 100; ++f) {
        s.frames[f].draw = [f](Ctx& c) {
            // The arc shrinks as f grows: f = 25 gives 270 degrees and f = 99 gives 3.6 degrees.
            // Every arc starts at -90.
            const float span = 360.f * (100 - f) / 100;
            Path p;
            // The full ring is drawn as a closed circle rather than as an arc whose ends meet.
            if (f == 0)
                p = Path::Circle(64, 64, 54);
            else
                p.Arc(64, 64, 54, -90, -90 + span);
            c.Stroke(p, 6, kW);
        };
    }
    return s;
}

// ---- badges: 64 x 64 medals -----------------------------------------------------------------

SheetArt Badges() {
    SheetArt s(4, 4, 64);
    for (int n = 1; n <= 16; ++n) {
        s.frames[n - 1].draw = [n](Ctx& c) {
            // Medal 16 is the empty one: grey, with no number.
            const bool empty = n == 16;
            // Medals 1-15 take hues 22.5 degrees apart around the wheel. Each ribbon uses the
            // opposite hue (+180).
            const Col rim = empty ? Grey(170) : Hsv(n * 22.5f, 0.55f, 1);
            const Col ribbon = empty ? Grey(120) : Hsv(n * 22.5f + 180, 0.5f, 0.95f);
            Body(c, Path::Poly({{20, 2}, {30, 2}, {30, 22}, {25, 18}, {20, 22}}), ribbon, 1.4f);
            Body(c, Path::Poly({{34, 2}, {44, 2}, {44, 22}, {39, 18}, {34, 22}}), ribbon, 1.4f);
            Body(c, Path::Circle(32, 38, 22), rim, 2.4f);
            c.Ring(32, 38, 17, 1.2f, Alpha(rim, 0.8f));
            if (!empty) {
                const std::string num = std::to_string(n);
                const float adv = 12;
                // Centres the text on x = 32 by treating each digit as 12 wide. For "12", the
                // width is 24 and the text starts at x = 20.
                DrawString(c, num, 32 - adv * num.size() / 2, 46, 15, pal::White, 3, adv);
            }
        };
    }
    return s;
}

// ---- calendar cells: 128 x 128, content within 118 x 78 -------------------------------------

void DayCell(Ctx& c, bool locked, bool chosen, bool forGlow) {
    // The glow copy is drawn 6 px in instead of 1 and has no fill. This leaves room for the blur
    // in GridImage inside the 118 x 78 box, which is later cut to that box.
    const float inset = forGlow ? 6 : 1;
    Path box = Path::RoundRect(inset, inset, 118 - 2 * inset, 78 - 2 * inset, 8);
    if (!forGlow) c.Fill(box, Alpha(kW, 0.35f));
    c.Stroke(box, chosen ? 3.5f : 2, kW);
    // A chosen cell gets a second, inner outline 5 px inside the first.
    if (chosen) c.Stroke(Path::RoundRect(inset + 5, inset + 5, 107 - 2 * inset, 67 - 2 * inset, 5), 2, kW);
    if (locked) {
        // Diagonal hatching clipped to the box interior.
        const float bx0 = inset + 4, by0 = inset + 4, bx1 = 114 - inset, by1 = 74 - inset;
        // d moves the start of each 45 degree line from the left edge (d < 0) to the top edge (d
        // >= 0), 12 px apart. Each line runs until it meets the right or bottom edge. With inset
        // 1, the first line (d = -68) starts at (5, 73) with length 0. The next (d = -56) starts
        // at (5, 61) with length 12.
        for (float d = -(by1 - by0); d < bx1 - bx0; d += 12) {
            float xa = bx0 + std::max(0.f, d), ya = by0 + std::max(0.f, -d);
            float len = std::min(bx1 - xa, by1 - ya);
            // Skips the stubs in the corners.
            if (len > 1) c.Line(xa, ya, xa + len, ya + len, 1.2f, Alpha(kW, 0.5f));
        }
        // A padlock in the corner.
        const float px = 98 - inset, py = 52 - inset;
        c.Stroke(Path().Arc(px, py, 4.5f, 5, 180, 360), 2, kW);
        c.Fill(Path::RoundRect(px - 7, py, 14, 11, 2), kW);
    }
}

}  // namespace

// Thin public entry points around the private sheet builders.
SheetArt IconSheet() { return Icons(); }
SheetArt StarSheet() { return Stars(); }
SheetArt ArcSheet() { return Arcs(); }
SheetArt BadgeSheet() { return Badges(); }

// The star and arc sheets are delivered with their glow baked in, each with its own blur width and
// strength.
Canvas StarImage() { return RenderSoft(Stars(), 1.8f, 0.9f); }
Canvas ArcImage() { return RenderSoft(Arcs(), 2.5f, 0.8f); }

Canvas GridImage() {
    // Cells 0, 1, 4 and 5 hold the plain variants: 0 plain, 1 locked, 4 chosen, 5 locked and
    // chosen. The glow copies sit 8 cells later, in 8, 9, 12 and 13.
    SheetArt s(4, 4, 128);
    const int plainFrames[] = {0, 1, 4, 5};
    for (int i = 0; i < 4; ++i) {
        const int f = plainFrames[i];
        const bool locked = f == 1 || f == 5, chosen = f >= 4;
        s.frames[f].draw = [=](Ctx& c) { DayCell(c, locked, chosen, false); };
        s.frames[f + 8].draw = [=](Ctx& c) { DayCell(c, locked, chosen, true); };
    }
    Canvas cv = RenderPlain(s);
    // Glow cells 8, 9, 12, 13: blur, then keep everything within the cell's 118 x 78 box.
    for (int f : {8, 9, 12, 13}) {
        // Cell origin in the 4-wide grid. For example, f = 9 gives (128, 256).
        const int x0 = (f % 4) * 128, y0 = (f / 4) * 128;
        Blur(cv, x0, y0, 128, 128, 3.5f);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                float* p = cv.At(x0 + x, y0 + y);
                // Blur that spread past the 118 x 78 content box is cleared. Inside the box, every
                // channel is boosted by 1.6 and clamped to 1 so the glow reads brighter.
                if (x >= 118 || y >= 78) {
                    p[0] = p[1] = p[2] = p[3] = 0;
                } else {
                    for (int ch = 0; ch < 4; ++ch) p[ch] = std::min(1.f, p[ch] * 1.6f);
                }
            }
    }
    return cv;
}

// ---- logos ----------------------------------------------------------------------------------

Canvas CommonLogo() {
    // A "QV" monogram in a ring, with the game's name underneath.
    Canvas cv(256, 160);
    Ctx c(cv, 0, 0, 256, 160);
    const Col a = Rgb(255, 176, 64), b = Rgb(90, 220, 255);
    c.Ring(128, 58, 46, 3, Alpha(b, 0.9f));
    c.Ring(128, 58, 40, 1.2f, Alpha(b, 0.6f));
    DrawString(c, "Q", 86, 82, 46, a, 6, 44);
    DrawString(c, "V", 126, 82, 46, b, 6, 44);
    // The name is measured so it can be centred on x = 128.
    const float w = StringWidth("Quillop Vizezuzozi", 17, 2.6f, -3);
    DrawString(c, "Quillop Vizezuzozi", 128 - w / 2, 140, 17, Grey(240), 2.6f, -3);
    // Three twinkles at x = 70, 128 and 186, alternating between y = 14 and 22.
    for (int i = 0; i < 3; ++i) Twinkle(c, 70 + i * 58.f, 14 + (i % 2) * 8.f, 4, Alpha(pal::White, 0.9f));
    return cv;
}

Canvas PemblishLogo() {
    // An invented label: a stylised quill-pen star and the word "PEMBLISH".
    Canvas cv(256, 160);
    Ctx c(cv, 0, 0, 256, 160);
    const Col gold = Rgb(255, 215, 110), pink = Rgb(255, 110, 190);
    std::vector<V2> star;
    // Sixteen vertices 22.5 degrees apart. Odd ones sit at radius 14, those with i % 4 == 2 at 28,
    // and those with i % 4 == 0 at 40. This gives four long points with four medium points between
    // them.
    for (int i = 0; i < 16; ++i) star.push_back(V2{128, 56} + Polar(-90 + i * 22.5f, i % 2 ? 14 : (i % 4 ? 28 : 40)));
    c.Shape(Path::Poly(star), Rgb(80, 60, 30), gold, 2.4f);
    Path quill;
    // The feather is two quads that meet at the tip (160, 22) and return to the nib near (110,
    // 92).
    quill.Move(110, 92).Quad(126, 60, 160, 22).Quad(142, 64, 114, 94).Close();
    c.Shape(quill, Rgb(90, 30, 70), pink, 2);
    c.Line(116, 90, 150, 36, 1.2f, pink);
    const float w = StringWidth("PEMBLISH", 24, 3.4f, -5);
    DrawString(c, "PEMBLISH", 128 - w / 2, 138, 24, Grey(245), 3.4f, -5);
    c.Line(40, 148, 216, 148, 1.4f, Alpha(gold, 0.8f));
    return cv;
}

Canvas GameLogo() {
    // The title words: only the height of this picture is used by the game.
    Canvas cv(600, 300);
    Ctx c(cv, 0, 0, 600, 300);
    // Returns a paint function that blends from top to bottom by the point's height between y0 and
    // y1, clamped. A point halfway gets an even mix.
    auto grad = [](Col top, Col bottom, float y0, float y1) {
        return [=](V2 p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f)); };
    };
    const float w1 = StringWidth("Quillop", 100, 14, -16), w2 = StringWidth("Vizezuzozi", 72, 11, -12);
    // Each word is centred on x = 300. Its gradient spans roughly from the top of the letters to
    // the baseline.
    DrawString(c, "Quillop", 300 - w1 / 2, 132, 100, Paint(grad(Rgb(255, 220, 120), Rgb(255, 120, 60), 32, 132)), 14, -16);
    DrawString(c, "Vizezuzozi", 300 - w2 / 2, 262, 72, Paint(grad(Rgb(120, 240, 255), Rgb(180, 110, 255), 190, 262)), 11, -12);
    // Six twinkles 104 px apart, alternating between y = 20 and 150.
    for (int i = 0; i < 6; ++i) Twinkle(c, 40 + i * 104.f, 20 + (i % 2) * 130.f, 7, Alpha(pal::White, 0.9f));
    return cv;
}

}  // namespace art
