// The item sheet (PickupRaw / PickupGlow): pick-ups, held and thrown objects, HUD marks,
// water, the cat trail, tokens and the CREDIT letter boards. Frames the game tints are light
// greyscale; the others are drawn in their own colours.
#include "tools/datagen/art.h"
#include "tools/datagen/art_kit.h"

namespace art {

void TopHat(Ctx& c, float cx, float brimY, float w, float h, Col col, Col band, float dotted);  // art_nme5.cpp
void Present(Ctx& c, V2 at, float size, float ang, Col box, Col ribbon);                     // art_nme4.cpp

namespace {

// Shared greys for the tinted frames, from brightest to darkest: outlines, soft strokes such as
// the stem, and the default body fill.
const Col kLine = Grey(250);
const Col kSoft = Grey(200);
const Col kFill = Grey(140);

// A light greyscale body for frames the game tints.
void Tinted(Ctx& c, const Path& p, float width = 2, Col fill = kFill, Col line = kLine) {
    // A single Shape call fills and outlines the path. The defaults give the standard tinted body,
    // and callers change the width, fill or line per part; for example, the flower centre uses
    // Grey(235) inside a Grey(255) rim.
    c.Shape(p, fill, line, width);
}

// ---- tinted pick-ups ------------------------------------------------------------------------

void FlowerHead(Ctx& c, float cx, float cy, float r, float spin) {
    // Five petals at 72-degree steps (5 x 72 = 360), plus the spin offset. Each petal is the same
    // ellipse rotated about the centre, and Push/Pop restores the transform so the turns don't add
    // up. For r = 16 a petal's centre sits 9.9 px above the head's centre, with radii 5.8 by 8.8.
    for (int i = 0; i < 5; ++i) {
        c.Push();
        c.RotateAbout(spin + i * 72, cx, cy);
        Tinted(c, Path::Ellipse(cx, cy - r * 0.62f, r * 0.36f, r * 0.55f), 1.8f, Grey(175));
        c.Pop();
    }
    // The centre is drawn after the petals so it covers their inner ends. A small highlight then
    // goes up and to the left of it.
    Tinted(c, Path::Circle(cx, cy, r * 0.34f), 1.6f, Grey(235), Grey(255));
    c.Disc(cx - r * 0.1f, cy - r * 0.1f, r * 0.1f, Grey(255));
}

// Drawn back to front: the stem, then the two leaves, then the head at (32, 24) with r = 16. The
// petal tips reach about 18.7 px above the head's centre, near y = 5.
void Flower(Ctx& c) {
    Path stem;
    stem.Move(32, 58).Quad(30, 44, 32, 30);
    c.Stroke(stem, 3, kSoft);
    Path leaf;
    leaf.Move(31, 50).Quad(22, 42, 16, 46).Quad(23, 53, 31, 50).Close();
    Tinted(c, leaf, 1.5f, Grey(150), kSoft);
    Path leaf2;
    leaf2.Move(32, 46).Quad(41, 38, 47, 41).Quad(41, 49, 32, 46).Close();
    Tinted(c, leaf2, 1.5f, Grey(150), kSoft);
    FlowerHead(c, 32, 24, 16, 0);
}

void IceGrass(Ctx& c) {
    // A frozen tuft: crystal blades fanning up from a little mound of frost.
    const float angles[] = {-120, -105, -92, -80, -64};
    // Lengths pair by index with the angles. The angles run from 30 degrees below -90 to 26 above
    // it, and the near-vertical middle blade is the longest at 38.
    const float lens[] = {22, 32, 38, 30, 20};
    for (int i = 0; i < 5; ++i) {
        // Bases step 3 px apart, x = 26 to 38, all on y = 52, inside the frost mound that is drawn
        // afterwards.
        V2 b{32.f + (i - 2) * 3, 52};
        V2 tip = b + Polar(angles[i], lens[i]);
        V2 side = b + Polar(angles[i] + 90, 3.2f), side2 = b + Polar(angles[i] - 90, 3.2f);
        V2 mid = Lerp(b, tip, 0.7f);
        // A five-point blade: 3.2 px either side at the base, narrowing to 2.4 px at 70 % of the
        // way up, then the tip.
        Path blade = Path::Poly({side, mid + Polar(angles[i] + 90, 2.4f), tip, mid + Polar(angles[i] - 90, 2.4f), side2});
        Tinted(c, blade, 1.5f, Grey(160));
        // A thin highlight runs from the base to 80 % of the blade's length.
        c.Line(b.x, b.y, Lerp(b, tip, 0.8f).x, Lerp(b, tip, 0.8f).y, 0.9f, Alpha(Grey(255), 0.8f));
    }
    // The mound is drawn after the blades so it hides their bases.
    Tinted(c, Path::Ellipse(32, 54, 14, 4.5f), 1.6f, Grey(170));
    Twinkle(c, 45, 18, 3.5f, Grey(255));
    Twinkle(c, 19, 26, 2.5f, Grey(255));
}

// The solid form is used by thrown frames 52 and 54 and gets a mid grey body. The pick-up keeps
// only a 22 % tint, so its inside stays faint.
void SphereGlass(Ctx& c, float cx, float cy, float r, bool solid) {
    // A glassy capture ball: bright rim, a highlight, a faint (or, thrown, a fuller) inside.
    c.Disc(cx, cy, r, solid ? Grey(120) : Alpha(Grey(170), 0.22f));
    // Outer rim, then a fainter inner ring 3 px inside it.
    c.Ring(cx, cy, r, 2.6f, kLine);
    c.Ring(cx, cy, r - 3, 1, Alpha(Grey(220), 0.45f));
    Path hl;
    // A 50-degree highlight arc, from 200 to 250 degrees, 5 px inside the rim.
    hl.Arc(cx, cy, r - 5, 200, 250);
    c.Stroke(hl, 3, Grey(255));
    c.Disc(cx + r * 0.35f, cy + r * 0.4f, r * 0.09f, Alpha(Grey(255), 0.8f));
    // A band round the middle, like a seam.
    Path band;
    // Giving Arc two radii makes half a flattened ellipse; for r = 20 that is 18.5 by 5, swept
    // from 0 to 180 degrees. Its alpha rises from 0.5 to 0.9 when solid.
    band.Arc(cx, cy, r - 1.5f, r * 0.25f, 0, 180);
    c.Stroke(band, 1.2f, Alpha(Grey(230), solid ? 0.9f : 0.5f));
}

void Sphere(Ctx& c) { SphereGlass(c, 32, 32, 22, false); }

void WoolFriend(Ctx& c) {
    // A small flying woolly puff with fluttering wings.
    Path w1, w2;
    // The wings are drawn first so the woolly body covers their roots.
    w1.Move(24, 26).Quad(12, 12, 8, 20).Quad(14, 26, 24, 30).Close();
    w2.Move(40, 26).Quad(52, 12, 56, 20).Quad(50, 26, 40, 30).Close();
    Tinted(c, w1, 1.4f, Grey(150));
    Tinted(c, w2, 1.4f, Grey(150));
    std::vector<Puffball> fluff;
    // Eight puffs of radius 5, every 45 degrees on an 11 by 10 ellipse around (32, 34). A central
    // puff of radius 10 fills the middle, and all nine go to CloudBody as one body.
    for (int i = 0; i < 8; ++i) fluff.push_back({32 + 11 * CosD(i * 45.f), 34 + 10 * SinD(i * 45.f), 5});
    fluff.push_back({32, 34, 10});
    CloudBody(c, fluff, Grey(150), kLine, 2);
    Eye(c, 29, 33, 3, 0.5f, 0);
    Eye(c, 37, 33, 3, 0.5f, 0);
    Mouth(c, 30, 39, 36, 39, 1.8f, Grey(255), 1.2f);
}

void Token(Ctx& c) {
    // A faceted gem.
    Path gem = Path::Poly({{18, 24}, {25, 15}, {39, 15}, {46, 24}, {32, 48}});
    Tinted(c, gem, 2.2f, Grey(150));
    // Three facets in different greys (205, 185, 165) over the gem body; the facet lines are
    // stroked after them so they stay on top.
    c.Fill(Path::Poly({{25, 15}, {32, 24}, {18, 24}}), Grey(205));
    c.Fill(Path::Poly({{39, 15}, {46, 24}, {32, 24}}), Grey(185));
    c.Fill(Path::Poly({{18, 24}, {32, 24}, {32, 48}}), Grey(165));
    c.Stroke(Path::Poly({{18, 24}, {46, 24}}, false), 1.3f, kLine);
    c.Stroke(Path::Poly({{25, 15}, {32, 24}, {39, 15}}, false), 1.3f, kLine);
    c.Stroke(Path::Poly({{25, 24}, {32, 48}, {39, 24}}, false), 1.1f, Alpha(kLine, 0.8f));
    Twinkle(c, 24, 20, 3, Grey(255));
}

// crest adds a 16 px ripple to the 32 px wave, so crest(0) equals crest(64) and the edge heights
// match. The line swings about 4.7 px either side of y = 14.
void Water(Ctx& c) {
    // Seamless left to right: the wave repeats twice across the 64 pixels.
    auto crest = [](float x) { return 14 + 3.5f * std::sin(x / 64 * 4 * kPi) + 1.2f * std::sin(x / 64 * 8 * kPi + 1); };
    Path body;
    // The body runs from the bottom-left corner up, along the crest sampled every 2 px (33
    // points), and back down the right edge.
    body.Move(0, 64);
    for (int x = 0; x <= 64; x += 2) body.Line(static_cast<float>(x), crest(static_cast<float>(x)));
    body.Line(64, 64).Close();
    // Alpha fades with depth, from 0.55 at y = 14 to 0.25 at y = 64; for example, y = 39 gives
    // 0.55 - 0.3 x 0.5 = 0.40. The clamp holds crest points above y = 14 at 0.55.
    c.Fill(body, [](V2 p) { return Alpha(Grey(200), 0.55f - 0.3f * std::clamp((p.y - 14) / 50, 0.f, 1.f)); });
    Path top;
    // The surface line starts 2 px left of the frame and ends 2 px right of it, so its ends fall
    // outside. Because crest repeats, the overhang matches what the neighbour draws.
    for (int x = -2; x <= 66; x += 2) {
        if (x == -2)
            top.Move(static_cast<float>(x), crest(static_cast<float>(x)));
        else
            top.Line(static_cast<float>(x), crest(static_cast<float>(x)));
    }
    c.Stroke(top, 2.4f, kLine);
    // Ripple dashes below, also repeating every 32 pixels.
    for (int k = 0; k < 2; ++k) {
        // x = 8 and 40, matching the crest's 32 px wave.
        float x = 8 + k * 32;
        c.Line(x, 28, x + 12, 28, 1.4f, Alpha(kLine, 0.6f));
        c.Line(x + 14, 40, x + 22, 40, 1.4f, Alpha(kLine, 0.45f));
        c.Line(x + 2, 52, x + 8, 52, 1.2f, Alpha(kLine, 0.35f));
    }
}

// ---- own-colour objects ---------------------------------------------------------------------

void Bomb(Ctx& c, float spin) {
    // All parts turn together about the body's centre (32, 36). Frame 58 passes a spin of 20 and
    // the pick-up passes 0.
    c.Push();
    c.RotateAbout(spin, 32, 36);
    const Col b = Rgb(140, 150, 200);
    Body(c, Path::Circle(32, 36, 15), b, 2.2f);
    Path sh;
    sh.Arc(32, 36, 11, 200, 250);
    c.Stroke(sh, 2.4f, pal::White);
    Body(c, Path::RoundRect(27, 18, 10, 6, 1.5f), Rgb(200, 205, 225), 1.5f);
    c.Stroke(Path().Move(32, 18).Quad(33, 11, 39, 10), 2, Rgb(230, 190, 140));
    for (int i = 0; i < 6; ++i) {
        // Six sparks 60 degrees apart, starting at 15. Odd ones are 6.5 px long and yellow; even
        // ones are 4 px long and orange.
        V2 e = V2{39, 10} + Polar(i * 60 + 15, 4 + (i % 2) * 2.5f);
        c.Line(39, 10, e.x, e.y, 1.3f, i % 2 ? pal::Yellow : pal::Orange);
    }
    c.Disc(39, 10, 2, Rgb(255, 250, 200));
    c.Pop();
}

void RainbowCat(Ctx& c, float t, bool running) {
    // Wimbletoe: a cat whose coat is rainbow stripes.
    const Col stripes[] = {Rgb(255, 90, 90), Rgb(255, 170, 60), Rgb(255, 235, 90), Rgb(110, 235, 110),
                           Rgb(90, 180, 255), Rgb(180, 120, 255)};
    // bob is minus two times an absolute value, so it is never positive and running only lifts the
    // body. The idle frame keeps cy = 40.
    const float bob = running ? -2 * std::fabs(Sin(t)) : 0;
    const float cx = 28, cy = 40 + bob;
    // Legs.
    for (int i = 0; i < 4; ++i) {
        // i / 2 picks the back (0) or front (1) pair, and i % 2 picks the far leg of each pair.
        // The far leg is shifted 2 px left, phased half a step and drawn in the Far shade. Back
        // legs stand at x = 19 and front legs at 35.
        float ph = t + (i % 2) * 0.5f + (i / 2) * 0.25f;
        float x = cx - 9 + (i / 2) * 16 + (i % 2 ? -2.f : 0.f);
        // When running, the foot swings 5 px either way and is lifted only by the positive part of
        // 3 Sin(ph), so it never goes below y = 55.
        V2 foot = running ? V2{x + 5 * Cos(ph), 55 - std::max(0.f, 3 * Sin(ph))} : V2{x, 55};
        c.Line(x, cy + 4, foot.x, foot.y, 3.2f, i % 2 ? Far(pal::White) : pal::White);
    }
    // Tail up.
    Path tail;
    // The tail is drawn before the body so the body covers its root. A thick violet stroke under a
    // thin yellow one gives it stripes.
    tail.Move(cx - 12, cy - 2).Quad(cx - 22, cy - 6, cx - 20, cy - 16 + 2 * Sin(t));
    c.Stroke(tail, 4, stripes[5]);
    c.Stroke(tail, 1.6f, stripes[2]);
    // Body striped in rainbow bands.
    Path body = Path::Ellipse(cx, cy, 14, 8);
    c.Fill(body, [&](V2 p) {
        // Maps the ellipse's 16 px height (cy - 8 to cy + 8) onto six bands. At p.y = cy the index
        // is 8 / 16 x 6 = 3, which is green. The clamp keeps edge pixels in 0..5.
        int k = std::clamp(static_cast<int>((p.y - (cy - 8)) / 16 * 6), 0, 5);
        return Mix(stripes[k], pal::White, 0.1f);
    });
    c.Stroke(body, 2, pal::White);
    // Head with ears.
    const float hx = cx + 14, hy = cy - 7;
    Body(c, Path::Poly({{hx - 6, hy - 3}, {hx - 5, hy - 12}, {hx - 1, hy - 6}}), stripes[0], 1.4f);
    Body(c, Path::Poly({{hx + 1, hy - 6}, {hx + 5, hy - 12}, {hx + 6, hy - 3}}), stripes[4], 1.4f);
    BodyF(c, Path::Circle(hx, hy, 7.5f), Rgb(110, 100, 130), pal::White, 2);
    Eye(c, hx - 1, hy - 1, 2.3f, 0.6f, 0);
    Eye(c, hx + 4, hy - 1, 2.3f, 0.6f, 0);
    c.Disc(hx + 1.5f, hy + 2.5f, 1, pal::Pink);
    c.Line(hx + 4, hy + 3, hx + 10, hy + 2, 0.7f, pal::White);
    c.Line(hx + 4, hy + 4, hx + 10, hy + 5, 0.7f, pal::White);
    // Sparkles trail only in the running frame, coloured by stripes 0, 2 and 4.
    if (running)
        for (int i = 0; i < 3; ++i) Twinkle(c, 8 + i * 4, 30 + i * 9, 2.2f, Alpha(stripes[i * 2], 0.9f));
}

void Fruit(Ctx& c, float spin) {
    // An orange with a leaf.
    c.Push();
    // Turns about the fruit's centre; frame 77 passes 25 and the pick-up passes 0.
    c.RotateAbout(spin, 32, 34);
    const Col o = Rgb(255, 160, 50);
    Body(c, Path::Circle(32, 34, 14), o, 2.2f);
    for (V2 p : {V2{26, 30}, V2{36, 28}, V2{30, 40}, V2{39, 38}, V2{24, 37}}) c.Disc(p.x, p.y, 0.9f, Alpha(o, 0.8f));
    Path sh;
    sh.Arc(32, 34, 10, 200, 245);
    c.Stroke(sh, 2, Alpha(pal::White, 0.9f));
    c.Line(32, 20, 33, 16, 1.8f, Rgb(200, 150, 90));
    Path lf;
    lf.Move(33, 18).Quad(40, 10, 47, 15).Quad(40, 21, 33, 18).Close();
    Body(c, lf, pal::Green, 1.4f);
    c.Pop();
}

void LetterBoard(Ctx& c, char letter, Col col) {
    // A little signboard on a post with a big glowing letter.
    c.Line(32, 50, 32, 62, 3, Rgb(220, 180, 130));
    Body(c, Path::RoundRect(9, 8, 46, 42, 6), col, 2.4f);
    c.Stroke(Path::RoundRect(13, 12, 38, 34, 4), 1, Alpha(pal::White, 0.5f));
    // Letter strokes in a 20 x 26 box centred on (32, 29).
    const float l = 22, r = 42, tp = 16, bt = 42, mid = 29;
    Path p;
    switch (letter) {
        // An arc of radii 10 by 13 from 40 to 320 degrees leaves an 80-degree gap for the C's
        // mouth.
        case 'C': p.Arc(32, mid, 10, 13, 40, 320); break;
        case 'R':
            // The stem goes up the left side. The bowl is a half ellipse of radii 7.5 by 6.5 that
            // ends at tp + 13 = 29 and returns to the stem. The second Move starts the leg.
            p.Move(l + 1, bt).Line(l + 1, tp).Line(l + 11, tp).Arc(l + 11, tp + 6.5f, 7.5f, 6.5f, -90, 90).Line(l + 1, tp + 13);
            p.Move(l + 10, tp + 13).Line(r - 1, bt);
            break;
        case 'E':
            p.Move(r - 1, tp).Line(l + 1, tp).Line(l + 1, bt).Line(r - 1, bt);
            p.Move(l + 1, mid).Line(r - 4, mid);
            break;
        // The stem, a short foot to x = 30, then a bowl of radii 11 by 13 around (30, 29), closed
        // back to the top of the stem.
        case 'D': p.Move(l + 1, tp).Line(l + 1, bt).Line(l + 8, bt).Arc(l + 8, mid, 11, 13, 90, -90).Close(); break;
        case 'I':
            p.Move(32, tp).Line(32, bt);
            p.Move(26, tp).Line(38, tp);
            p.Move(26, bt).Line(38, bt);
            break;
        default:  // 'T'
            p.Move(l, tp).Line(r, tp);
            p.Move(32, tp).Line(32, bt);
            break;
    }
    // Two passes over the same path: a wide stroke in a lighter board colour, behind a thin white
    // core.
    c.Stroke(p, 5.5f, Mix(col, pal::White, 0.2f));
    c.Stroke(p, 2.4f, pal::White);
}

// Out and In differ only in TopHat's last argument, 1.1 versus 0; FlyingHat reuses the 0 form.
void HeldHatOut(Ctx& c) { TopHat(c, 32, 46, 36, 26, Rgb(200, 200, 235), Rgb(255, 90, 110), 1.1f); }
void HeldHatIn(Ctx& c) { TopHat(c, 32, 46, 36, 26, Rgb(200, 200, 235), Rgb(255, 90, 110), 0); }

void FlyingHat(Ctx& c) {
    // The boomerang hat spinning in flight, with a swoosh.
    Path sw;
    // A swoosh arc of radii 25 by 22 from 120 to 230 degrees, drawn before the hat so the hat lies
    // over it.
    sw.Arc(32, 34, 25, 22, 120, 230);
    c.Stroke(sw, 2, Alpha(pal::White, 0.4f));
    c.Push();
    // Tilts the hat 25 degrees about (32, 34), the centre of the swoosh.
    c.RotateAbout(-25, 32, 34);
    TopHat(c, 32, 46, 36, 26, Rgb(200, 200, 235), Rgb(255, 90, 110), 0);
    c.Pop();
}

void HudHead(Ctx& c) {
    // The hero's head as the progress marker.
    const float cx = 32, cy = 34;
    const Col skin = Rgb(255, 176, 64), quill = Rgb(255, 110, 70);
    // Four quills at base angles -200, -166, -132 and -98. Each runs from two base points 14 px
    // out, at b plus and minus 16, to a tip 28 px out at b - 28, so every tip sweeps the same way.
    // They come before the head circle, which covers their roots.
    for (int i = 0; i < 4; ++i) {
        float b = -200 + i * 34;
        V2 p1 = V2{cx, cy} + Polar(b - 16, 14), p2 = V2{cx, cy} + Polar(b + 16, 14);
        V2 tip = V2{cx, cy} + Polar(b - 28, 28);
        Path q;
        q.Move(p2.x, p2.y).Quad((V2{cx, cy} + Polar(b + 6, 22)).x, (V2{cx, cy} + Polar(b + 6, 22)).y, tip.x, tip.y)
            .Quad((V2{cx, cy} + Polar(b - 12, 20)).x, (V2{cx, cy} + Polar(b - 12, 20)).y, p1.x, p1.y).Close();
        BodyF(c, q, Rgb(130, 52, 40), quill, 1.8f);
    }
    BodyF(c, Path::Circle(cx, cy, 16), Rgb(150, 92, 34), skin, 2.2f);
    Eye(c, cx + 4, cy - 4, 5, 0.6f, 0.1f);
    Eye(c, cx + 11, cy - 4.5f, 4, 0.7f, 0.1f);
    c.Disc(cx + 16, cy + 2, 2.2f, Rgb(255, 120, 140));
    Mouth(c, cx + 6, cy + 7, cx + 13, cy + 6.5f, 2.5f, pal::White, 1.5f);
}

void HudFlag(Ctx& c) {
    c.Line(20, 10, 20, 58, 3, pal::White);
    Path flag;
    flag.Move(21, 11).Quad(32, 7, 46, 12).Line(46, 32).Quad(32, 28, 21, 32).Close();
    c.Fill(flag, [](V2 p) {
        // Checker cells are 6.25 px wide, so the 25 px flag holds exactly 4 columns, and 6 px tall
        // from y = 9. The parity of column plus row picks the shade; for example, (30, 20) falls
        // in cell (1, 1), which is even, so it is dark.
        int cx = static_cast<int>((p.x - 21) / 6.25f), cy = static_cast<int>((p.y - 9) / 6);
        return ((cx + cy) & 1) ? Grey(245) : Grey(70);
    });
    c.Stroke(flag, 1.6f, pal::White);
    c.Disc(20, 9, 2.5f, pal::Yellow);
}

void CatTrail(Ctx& c) {
    // The same six colours as the cat's coat, in the same order.
    const Col stripes[] = {Rgb(255, 90, 90), Rgb(255, 170, 60), Rgb(255, 235, 90), Rgb(110, 235, 110),
                           Rgb(90, 180, 255), Rgb(180, 120, 255)};
    // Six 3 px bands fill y = 8 to 26 across the whole frame width. The white top line overruns
    // both edges by 2 px.
    for (int i = 0; i < 6; ++i) c.Fill(Path::Rect(0, 8 + i * 3.f, 64, 3), stripes[i]);
    c.Line(-2, 8.5f, 66, 8.5f, 1.2f, Alpha(pal::White, 0.9f));
    // Sparkles repeating every 32 pixels keep the band seamless.
    for (int k = 0; k < 2; ++k) {
        Twinkle(c, 10 + k * 32.f, 31, 2.5f, Alpha(pal::White, 0.8f));
        Twinkle(c, 24 + k * 32.f, 35, 1.8f, Alpha(pal::White, 0.6f));
    }
}

void Banana(Ctx& c) {
    c.Push();
    // Tilted 20 degrees about the frame centre; everything up to Pop, stem and end disc included,
    // turns with it.
    c.RotateAbout(-20, 32, 32);
    Path b;
    b.Move(14, 26).Quad(30, 48, 50, 24).Quad(32, 38, 14, 26).Close();
    Body(c, b, Rgb(255, 230, 80), 2);
    c.Stroke(Path().Move(18, 29).Quad(31, 41, 46, 28), 1.1f, Alpha(Rgb(255, 240, 150), 0.9f));
    c.Line(50, 24, 53, 20, 2.4f, Rgb(170, 130, 70));
    c.Disc(14, 26, 1.6f, Rgb(120, 90, 50));
    c.Pop();
}

void Pie(Ctx& c) {
    // A cream pie with a cherry on top.
    Path tin = Path::Poly({{12, 36}, {52, 36}, {47, 48}, {17, 48}});
    Body(c, tin, Rgb(220, 170, 110), 2);
    for (int i = 0; i < 5; ++i) c.Line(20 + i * 6, 38, 19 + i * 6.5f, 47, 1, Rgb(255, 210, 150));
    std::vector<Puffball> cream = {{18, 34, 5}, {26, 31, 6}, {34, 30, 6.5f}, {42, 32, 6}, {48, 35, 4.5f}};
    // The cream puffs go down after the tin so they cover its top edge. The cherry and its stem
    // come last, on top of the cream.
    CloudBody(c, cream, Rgb(120, 110, 120), Rgb(255, 250, 245), 2);
    Body(c, Path::Circle(33, 22, 4.5f), pal::Red, 1.6f);
    c.Stroke(Path().Move(33, 18).Quad(35, 13, 39, 12), 1.4f, pal::Green);
    c.Disc(31.5f, 20.5f, 1.2f, pal::White);
}

void Fireball(Ctx& c) {
    // Greyscale flame ball: a bright core with licking tongues trailing up and back.
    Path flame;
    flame.Move(32, 50).Quad(16, 50, 16, 36).Quad(16, 26, 22, 20).Quad(22, 28, 27, 28).Quad(24, 18, 32, 10)
        .Quad(34, 20, 38, 22).Quad(40, 16, 44, 14).Quad(48, 26, 48, 36).Quad(48, 50, 32, 50).Close();
    // Layered back to front: the outer flame at Grey(170), then a lighter core, then a white disc
    // in the middle.
    Tinted(c, flame, 2.2f, Grey(170));
    Path inner;
    inner.Move(32, 46).Quad(22, 46, 23, 37).Quad(25, 31, 30, 27).Quad(31, 33, 34, 33).Quad(36, 29, 39, 27)
        .Quad(42, 34, 41, 39).Quad(40, 46, 32, 46).Close();
    c.Shape(inner, Grey(225), Grey(255), 1.2f);
    c.Disc(32, 40, 4, Grey(255));
}

void Drip(Ctx& c) {
    Path d;
    d.Move(32, 14).Quad(34, 24, 40, 32).Quad(44, 42, 32, 46).Quad(20, 42, 24, 32).Quad(30, 24, 32, 14).Close();
    Body(c, d, Rgb(150, 240, 255), 2);
    c.Stroke(Path().Move(27, 34).Quad(27, 40, 31, 42), 1.6f, pal::White);
}

void IcePiece(Ctx& c) {
    Path shard = Path::Poly({{32, 12}, {44, 24}, {42, 44}, {30, 52}, {20, 40}, {22, 22}});
    Tinted(c, shard, 2.2f, Grey(160));
    // The facet lines meet at (31, 32), inside the shard.
    c.Stroke(Path::Poly({{32, 12}, {31, 32}, {42, 44}}, false), 1.2f, Alpha(kLine, 0.8f));
    c.Stroke(Path::Poly({{31, 32}, {20, 40}}, false), 1.2f, Alpha(kLine, 0.8f));
    c.Stroke(Path::Poly({{31, 32}, {44, 24}}, false), 1.2f, Alpha(kLine, 0.6f));
    Twinkle(c, 26, 24, 3, Grey(255));
}

void HatCapsule(Ctx& c) {
    // A glass capsule over the captured creature: bright ring, highlight, see-through middle.
    c.Ring(32, 32, 27, 3, kLine);
    c.Ring(32, 32, 23.5f, 1, Alpha(kLine, 0.5f));
    Path hl;
    hl.Arc(32, 32, 22, 205, 245);
    c.Stroke(hl, 3.2f, Grey(255));
    Path hl2;
    hl2.Arc(32, 32, 22, 20, 35);
    c.Stroke(hl2, 2.2f, Alpha(Grey(255), 0.8f));
}

// Always centred on (32, 32) in white; it serves as the capsule's silhouette.
void FullDisc(Ctx& c, float r) { c.Disc(32, 32, r, Grey(255)); }

}  // namespace

SheetArt PickupSheet() {
    SheetArt s;
    // set writes a frame's draw and glow. Glow defaults to Halo, and the thrown objects pass Mask.
    // Indices that are not listed are left as SheetArt made them.
    auto set = [&](int f, DrawFn d, Glow g = Glow::Halo) {
        s.frames[f].draw = std::move(d);
        s.frames[f].glow = g;
    };
    set(0, Flower);
    set(1, IceGrass);
    set(2, Sphere);
    set(3, WoolFriend);
    set(8, [](Ctx& c) { Bomb(c, 0); });
    set(9, [](Ctx& c) { RainbowCat(c, 0, false); });
    // Only the first six characters are read; the loop never reaches the terminator.
    const char letters[] = "CREDIT";
    const Col boardCols[] = {Rgb(255, 90, 110), Rgb(255, 170, 60), Rgb(240, 220, 70), Rgb(90, 220, 120),
                             Rgb(90, 170, 255), Rgb(190, 120, 255)};
    // The lambda captures letters and boardCols by copy, arrays included, so each stored draw
    // keeps its own letter and colour after this function returns. Frames 21 to 26 spell C, R, E,
    // D, I, T.
    for (int i = 0; i < 6; ++i) set(21 + i, [=](Ctx& c) { LetterBoard(c, letters[i], boardCols[i]); });
    set(27, [](Ctx& c) { Fruit(c, 0); });
    set(28, HeldHatIn);
    set(29, HeldHatOut);
    set(45, HudHead);
    set(46, HudFlag);
    set(47, Water);
    set(48, CatTrail);
    set(49, Token);
    // Thrown objects: their glow frames are hit masks.
    set(50, [](Ctx& c) { FlowerHead(c, 32, 32, 20, 18); }, Glow::Mask);
    set(51, IcePiece, Glow::Mask);
    set(52, [](Ctx& c) { SphereGlass(c, 32, 32, 20, true); }, Glow::Mask);
    set(53, HatCapsule, Glow::Mask);
    // Assigned after set(53), and set never touches silhouette. The capsule therefore keeps this
    // solid disc of radius 28 while its drawn frame stays open.
    s.frames[53].silhouette = [](Ctx& c) { FullDisc(c, 28); };
    set(54, [](Ctx& c) { SphereGlass(c, 32, 32, 20, true); }, Glow::Mask);
    set(55, Fireball, Glow::Mask);
    set(56, Banana, Glow::Mask);
    set(57, Pie, Glow::Mask);
    set(58, [](Ctx& c) { Bomb(c, 20); }, Glow::Mask);
    set(59, [](Ctx& c) { RainbowCat(c, 0.3f, true); }, Glow::Mask);
    set(60, [](Ctx& c) { Present(c, {32, 36}, 1.8f, 0, Rgb(90, 200, 255), Rgb(255, 90, 140)); }, Glow::Mask);
    set(61, Drip, Glow::Mask);
    set(77, [](Ctx& c) { Fruit(c, 25); }, Glow::Mask);
    set(78, FlyingHat, Glow::Mask);
    // Water and the cat's trail run on into the next cell.
    s.frames[47].joins = true;
    s.frames[48].joins = true;
    return s;
}

}  // namespace art
