/*
 * Shared drawing pieces for the picture builders. FillOf and Far derive colours from one line
 * colour, and Body, Tube and Shoe use those derived colours to draw outlined shapes. Eye, Brow and
 * Mouth draw faces, and Puff, SpeedLines and Twinkle draw effects. Limb2 and LegTube place a knee
 * with the law of cosines, while Step and Bob turn a cycle phase into foot offsets and body rise.
 * BuildCreatureSheet turns each creature's draw functions into a row of ten frames, and FitGroups
 * sizes each row as one group.
 */
#include "tools/datagen/art_kit.h"

#include <algorithm>

namespace art {

// The floors keep every channel at least 0.05 (blue 0.07), so the fill never reaches pure black.
// Blue is nudged up by 0.03, capped at 1.
Col FillOf(Col line) {
    // Darker, slightly cooler, never black.
    Col d = Dim(line, 0.36f);
    d.b = std::min(1.f, d.b + 0.03f);
    d.r = std::max(d.r, 0.05f);
    d.g = std::max(d.g, 0.05f);
    d.b = std::max(d.b, 0.07f);
    return d;
}

// Pulls the colour 40% toward a dark blue-grey so far-side limbs read as behind the body.
Col Far(Col line) { return Mix(line, Rgb(60, 60, 90), 0.4f); }

void Body(Ctx& c, const Path& p, Col line, float width) { c.Shape(p, FillOf(line), line, width); }

void BodyF(Ctx& c, const Path& p, Col fill, Col line, float width) { c.Shape(p, fill, line, width); }

// lid runs from 0 (open) to 1. At 0.95 or above the pupil is skipped; above 0.05 a lid band is
// drawn. lx and ly shift the pupil toward the rim by 0.8 × (r − pr); for r 5, pr is 2.75 and lx 1
// moves it 1.8 px.
void Eye(Ctx& c, float x, float y, float r, float lx, float ly, float lid) {
    c.Disc(x, y, r, pal::White);
    if (lid < 0.95f) {
        float pr = r * 0.55f;
        float px = x + lx * (r - pr) * 0.8f, py = y + ly * (r - pr) * 0.8f;
        c.Disc(px, py, pr, pal::Ink);
        c.Disc(px + pr * 0.35f, py - pr * 0.4f, std::max(0.6f, pr * 0.32f), pal::White);
    }
    if (lid > 0.05f) {
        // Upper lid comes down as a band of skin-dark colour.
        Path lidP;
        // The lid's lower edge moves from the top of the eye (y − r) at lid 0 to the bottom (y +
        // r) at lid 1; lid 0.5 puts it at the centre.
        float cut = y - r + 2 * r * lid;
        lidP.Arc(x, y, r + 0.3f, 180, 360).Line(x + r + 0.3f, cut).Line(x - r - 0.3f, cut).Close();
        c.Fill(lidP, Rgb(40, 30, 50));
        c.Line(x - r, cut, x + r, cut, 1.2f, pal::White);
    }
}

// The brow is centred 1.25 r above the eye and is 1.8 r long, turned by tilt degrees; its width
// never goes below 1.4.
void Brow(Ctx& c, float x, float y, float r, Col col, float tilt) {
    V2 a = V2{x, y - r * 1.25f} + Polar(180 + tilt, r * 0.9f);
    V2 b = V2{x, y - r * 1.25f} + Polar(tilt, r * 0.9f);
    c.Line(a.x, a.y, b.x, b.y, std::max(1.4f, r * 0.4f), col);
}

// A wide stroke in the line colour is followed by a narrower fill-coloured stroke, leaving an
// edge-wide outline on each side. Width 5 with edge 1.4 leaves a 2.2 core. Tubes at or below
// 2·edge + 0.3 stay solid.
void Tube(Ctx& c, const Path& p, float width, Col line, float edge) {
    c.Stroke(p, width, line);
    if (width > edge * 2 + 0.3f) c.Stroke(p, width - edge * 2, FillOf(line));
}

void Tube(Ctx& c, V2 a, V2 b, float width, Col line, float edge) {
    Tube(c, Path::Poly({a, b}, false), width, line, edge);
}

void Limb(Ctx& c, V2 a, V2 b, float width, Col col) { c.Line(a.x, a.y, b.x, b.y, width, col); }

// The distance is capped just under full reach so acos stays defined, and side's sign picks the
// bend direction. With len1 = len2 = 10 and dist 10, cosA is 0.5, so the knee sits 60° off the
// hip-to-foot line.
void Limb2(Ctx& c, V2 a, V2 b, float len1, float len2, float side, float width, Col col) {
    V2 d = b - a;
    float dist = std::hypot(d.x, d.y);
    dist = std::min(dist, len1 + len2 - 0.01f);
    float ang = std::atan2(d.y, d.x);
    float cosA = (len1 * len1 + dist * dist - len2 * len2) / (2 * len1 * std::max(dist, 0.01f));
    cosA = std::clamp(cosA, -1.f, 1.f);
    float k = ang + side * std::acos(cosA);
    V2 knee{a.x + len1 * std::cos(k), a.y + len1 * std::sin(k)};
    c.Stroke(Path::Poly({a, knee, b}, false), width, col);
}

// The sole sits 0.8 above groundY, with rounded toe and heel arcs and a white sole line. Tilt
// rotates the shoe about its ground point.
void Shoe(Ctx& c, float x, float groundY, float len, float h, Col col, float tiltDeg) {
    c.Push();
    c.RotateAbout(tiltDeg, x, groundY);
    Path p;
    p.Move(x - len * 0.45f, groundY - 0.8f);
    p.Line(x + len * 0.55f - h * 0.5f, groundY - 0.8f);
    p.Arc(x + len * 0.55f - h * 0.5f, groundY - 0.8f - h * 0.5f, h * 0.5f, 90, -90);
    p.Line(x - len * 0.1f, groundY - 0.8f - h);
    p.Arc(x - len * 0.45f + h * 0.45f, groundY - 0.8f - h * 0.55f, h * 0.45f, 270, 180);
    p.Close();
    Body(c, p, col, 1.5f);
    c.Line(x - len * 0.45f, groundY - 1.0f, x + len * 0.5f, groundY - 1.0f, 1.4f, pal::White);
    c.Pop();
}

// The control point is offset by curve, so the middle of the line sags by curve / 2, downward for
// positive curve.
void Mouth(Ctx& c, float x0, float y0, float x1, float y1, float curve, Col col, float w) {
    Path p;
    p.Move(x0, y0);
    p.Quad((x0 + x1) / 2, (y0 + y1) / 2 + curve, x1, y1);
    c.Stroke(p, w, col);
}

void Puff(Ctx& c, float x, float y, float r, Col col) {
    c.Disc(x, y, r, Alpha(col, 0.18f));
    c.Ring(x, y, r, 1.0f, Alpha(col, 0.45f));
}

void SpeedLines(Ctx& c, float x, float y, float len, int n, float gap, Col col) {
    for (int i = 0; i < n; ++i) {
        float l = len * (1 - 0.25f * (i % 2));
        c.Line(x - l, y + i * gap, x, y + i * gap, 1.2f, Alpha(col, 0.45f));
    }
}

void Twinkle(Ctx& c, float x, float y, float r, Col col, float width) {
    Path p;
    p.Move(x - r, y).Quad(x, y, x, y - r).Quad(x, y, x + r, y).Quad(x, y, x, y + r).Quad(x, y, x - r, y);
    p.Close();
    c.Fill(p, col);
    c.Stroke(p, width * 0.5f, col);
}

// The outline is the union of discs grown by half the width; the fill is the same discs shrunk,
// with a minimum radius of 0.5. A translucent fill erases the inner area first.
void CloudBody(Ctx& c, const std::vector<Puffball>& discs, Col fill, Col line, float width) {
    Path all;
    for (const Puffball& d : discs) all.Add(Path::Circle(d.x, d.y, d.r + width * 0.5f));
    c.Fill(all, line);
    Path inner;
    for (const Puffball& d : discs) inner.Add(Path::Circle(d.x, d.y, std::max(0.5f, d.r - width * 0.5f)));
    if (fill.a < 1) c.Erase(inner);
    c.Fill(inner, fill);
}

// 48 samples with t over 0..1 close the loop, so Sin and Cos here take fractions of a turn. A
// second ripple with lobes + 2 keeps the outline irregular.
Path Blob(float cx, float cy, float rx, float ry, float wobble, float phase, int lobes) {
    std::vector<V2> pts;
    const int n = 48;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / n;
        float k = 1 + wobble * Sin(t * lobes + phase) + wobble * 0.4f * Sin(t * (lobes + 2) - phase * 1.7f);
        pts.push_back({cx + rx * k * Cos(t), cy + ry * k * Sin(t)});
    }
    return Path::Poly(pts, true);
}

}  // namespace art

#include "tools/datagen/art.h"
#include "tools/datagen/sheet.h"

namespace art {

// t is wrapped into 0..1. The foot stays grounded for the first half and lifts in the second,
// reaching −lift at t = 0.75.
V2 Step(float t, float stride, float lift) {
    t -= std::floor(t);
    float x = stride * Cos(t);
    float y = t < 0.5f ? 0.f : -lift * std::sin((t - 0.5f) * 2 * kPi);
    return {x, y};
}

// Zero at t = 0, lowest at −amount when t is 0.25, twice per cycle.
float Bob(float t, float amount) { return -amount * 0.5f * (1 - Cos(2 * t)); }

// Solves the knee the same way as Limb2, but draws the limb as a Tube whose edge is 0.3 × width,
// at most 1.5.
void LegTube(Ctx& c, V2 hip, V2 foot, float len1, float len2, float side, float width, Col col) {
    V2 d = foot - hip;
    float dist = std::min(std::hypot(d.x, d.y), len1 + len2 - 0.01f);
    float ang = std::atan2(d.y, d.x);
    float cosA = std::clamp((len1 * len1 + dist * dist - len2 * len2) / (2 * len1 * std::max(dist, 0.01f)),
                            -1.f, 1.f);
    float k = ang + side * std::acos(cosA);
    V2 knee{hip.x + len1 * std::cos(k), hip.y + len1 * std::sin(k)};
    Tube(c, Path::Poly({hip, knee, foot}, false), width, col, std::min(1.5f, width * 0.3f));
}

void Hoof(Ctx& c, V2 foot, float w, float h, Col col) {
    BodyF(c, Path::RoundRect(foot.x - w / 2, foot.y - h, w, h, std::min(w, h) * 0.4f), FillOf(col), col, 1.3f);
}

// Any value outside 1..4 gives sheet 5.
SheetArt CreatureSheet(int n) {
    switch (n) {
        case 1: return CreatureSheet1();
        case 2: return CreatureSheet2();
        case 3: return CreatureSheet3();
        case 4: return CreatureSheet4();
        default: return CreatureSheet5();
    }
}

// Row k uses frames k·10..k·10+8. Offsets 0..6 animate at t = off/7, so t never reaches 1. Offset
// 7 uses shot, or else the last pose; offset 8 uses squash, or else t = 0. Rows without draw stay
// empty.
SheetArt BuildCreatureSheet(const CreatureArt (&row)[10]) {
    SheetArt s;
    for (int k = 0; k < 10; ++k) {
        const CreatureArt a = row[k];
        if (!a.draw) continue;
        for (int off = 0; off <= 8; ++off) {
            FrameArt& f = s.frames[k * 10 + off];
            f.glow = Glow::Mask;
            if (off <= 6) {
                float t = off / 7.f;
                f.draw = [a, t](Ctx& c) { a.draw(c, t); };
            } else if (off == 7) {
                f.draw = a.shot ? DrawFn([a](Ctx& c) { a.shot(c); }) : DrawFn([a](Ctx& c) { a.draw(c, 6 / 7.f); });
            } else {
                f.draw = a.squash ? DrawFn([a](Ctx& c) { a.squash(c); }) : DrawFn([a](Ctx& c) { a.draw(c, 0); });
            }
        }
    }
    // Each creature's frames together: one size for its whole animation.
    std::vector<int> group(100, -1);
    // Frame 9 of each row stays at −1. The other frames of a row share group k, so every pose of
    // one creature is fitted at one size.
    for (int f = 0; f < 100; ++f)
        if (f % 10 <= 8) group[static_cast<size_t>(f)] = f / 10;
    FitGroups(s, group, 2);
    return s;
}

}  // namespace art
