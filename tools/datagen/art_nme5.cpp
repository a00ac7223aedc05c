// Creature sheet 5 (NME05): kinds 41-50. One function per kind; t runs 0..1 over offsets 0-6.
#include "tools/datagen/art.h"
#include "tools/datagen/art_kit.h"

namespace art {

// Declared here so the drawing functions inside the anonymous namespace can call them. TopHat is
// defined at the end of this file, outside that namespace, so it has external linkage.
void Present(Ctx& c, V2 at, float size, float ang, Col box, Col ribbon);  // art_nme4.cpp
void TopHat(Ctx& c, float cx, float brimY, float w, float h, Col col, Col band, float dotted);

namespace {

// ---- 41 Plumby: a plump purple plum, hopping (also the hero on 10 March) --------------------

void Plumby(Ctx& c, float t) {
    const Col plum = Rgb(205, 110, 255), leaf = Rgb(120, 240, 110), stem = Rgb(200, 150, 90),
              shoe = Rgb(255, 200, 90);
    // Negative halves of Sin(t) clamp to 0, so the plum stands on the ground for half the cycle
    // and hops for the other half.
    const float air = std::max(0.f, Sin(t));
    // The factor (1 - air) allows squash only while grounded. For example, with Cos(t) = 1 and air
    // = 0, sq = 0.9: the body is drawn 10% shorter and, through Scale(1 / sq, sq) below, about 11%
    // wider.
    const float sq = 1 - 0.1f * std::max(0.f, Cos(t)) * (1 - air);
    // At full air (1) the base rises 9 units, from kGround - 5 to kGround - 14.
    const float cx = 32, base = kGround - 5 - 9 * air;
    const float r = 16;
    // Feet.
    for (int s = -1; s <= 1; s += 2) {
        // The min keeps the feet from dropping below kGround. Grounded: base + 4 = kGround - 1. At
        // air = 1: kGround - 14 + 6 = kGround - 8, so the legs shorten in the air.
        float fx = cx + s * 6 + 2, fy = std::min(kGround, base + 4 + 2 * air);
        // Feet are drawn before the body so it covers their tops. The s < 0 foot takes the Far
        // colour.
        c.Line(fx, base - 2, fx, fy - 3, 3, s < 0 ? Far(plum) : plum);
        // The shoe tilt switches to -10 once air passes 0.3, so it holds only near the top of the
        // hop.
        Shoe(c, fx + 2, fy, 10, 5, s < 0 ? Far(shoe) : shoe, air > 0.3f ? -10.f : 0.f);
    }
    c.Push();
    // The body path is built around (0, 0) with radius r. Local y = r scaled by sq lands exactly
    // at base - r * sq + r * sq = base, so the squash keeps the bottom on the feet.
    c.Translate(cx, base - r * sq);
    c.Scale(1 / sq, sq);
    // Plum body with a seam.
    Path body;
    // Four quads pass through top (0, -r), right (r, 2), bottom (0, r) and left (-r, 2). The side
    // points sit 2 below centre, giving the plump, bottom-heavy outline.
    body.Move(0, -r).Quad(r + 2, -r, r, 2).Quad(r - 2, r, 0, r).Quad(-r + 2, r, -r, 2).Quad(-r - 2, -r, 0, -r).Close();
    Body(c, body, plum, 2.2f);
    c.Stroke(Path().Move(-2, -r + 1).Quad(-7, 0, -4, r - 2), 1.3f, Alpha(plum, 0.7f));
    Path sheen;
    // A short arc just inside the outline, stroked in translucent white as a highlight.
    sheen.Arc(0, 0, r - 4, 200, 245);
    c.Stroke(sheen, 2, Alpha(pal::White, 0.85f));
    // Stem and leaf.
    c.Stroke(Path().Move(0, -r).Quad(1, -r - 5, 3, -r - 7), 2, stem);
    Path lf;
    // Two quads leave the stem tip at (2, -r - 5), meet at (14, -r - 7) and return, forming a
    // pointed leaf.
    lf.Move(2, -r - 5).Quad(8, -r - 12, 14, -r - 7).Quad(8, -r - 3, 2, -r - 5).Close();
    Body(c, lf, leaf, 1.4f);
    // Friendly face.
    Eye(c, 4, -3, 4.2f, 0.6f, 0);
    Eye(c, 12, -3.5f, 3.6f, 0.6f, 0);
    Mouth(c, 5, 5, 12, 5, 3.5f, pal::White, 1.6f);
    // A translucent pink disc for a cheek.
    c.Disc(1, 3, 2.2f, Rgb(255, 150, 180, 0.7f));
    // Restores the transform pushed above, so nothing after the body inherits the squash.
    c.Pop();
}

// ---- 42 Zombie: a shambling green zombie, arms out -------------------------------------------

void Zombie(Ctx& c, float t) {
    const Col skin = Rgb(150, 235, 120), shirt = Rgb(140, 160, 220), trousers = Rgb(150, 120, 90);
    // Shamble: one stiff leg swings, the other drags.
    const float lurch = Sin(t);
    // Taking the absolute value raises the body (negative y) at both ends of the swing, by at most
    // 1.5 units per unit of lurch.
    const float bob = -1.5f * std::fabs(lurch);
    // The far leg drags, its foot on the ground moving 3 per unit of lurch. The near leg swings 6
    // per unit and lifts by up to 3 when Sin(t + 0.25) is positive.
    auto leg = [&](bool farSide) {
        V2 hip{29 + (farSide ? -2.f : 2.f), 42 + bob};
        V2 foot = farSide ? V2{hip.x - 6 + 3 * lurch, kGround - 2} : V2{hip.x + 4 + 6 * lurch, kGround - 2 - std::max(0.f, 3 * Sin(t + 0.25f))};
        Tube(c, hip, foot, 5.5f, farSide ? Far(trousers) : trousers, 1.5f);
        Shoe(c, foot.x + 2, foot.y + 2, 10, 4.5f, farSide ? Far(Rgb(170, 170, 190)) : Rgb(170, 170, 190), farSide ? 10.f : 0.f);
    };
    // Draw order: far leg, then the rotated upper body, then the near leg after Pop. The near leg
    // therefore sits on top and is not tilted.
    leg(true);
    c.Push();
    // The upper body leans about the hip point (29, 42) by 6 degrees plus 3 per unit of lurch, so
    // the lean rocks around a constant forward tilt.
    c.RotateAbout(6 + 3 * lurch, 29, 42);
    // Far arm stretched forward.
    Tube(c, V2{32, 25 + bob}, V2{51, 25 + bob + 2 * Sin(t + 0.3f)}, 4.6f, Far(skin), 1.3f);
    // Torn shirt.
    Path torso;
    // The hem zigzags between y = 41 and 45 for the torn look.
    torso.Move(22, 22 + bob).Line(36, 22 + bob).Line(37, 44 + bob).Line(34, 41 + bob).Line(31, 45 + bob).Line(27, 41 + bob)
        .Line(22, 44 + bob).Close();
    Body(c, torso, shirt, 2);
    c.Line(26, 30 + bob, 31, 33 + bob, 1.2f, skin);
    // Head: lopsided, stitches, one big eye, one small.
    const float hx = 32, hy = 13 + bob;
    Body(c, Path::RoundRect(hx - 8, hy - 8, 16, 16, 5), skin, 2);
    c.Line(hx - 6, hy - 8, hx - 2, hy - 4, 1.2f, Rgb(60, 90, 50));
    // Three short ticks, each stepped 1.6 right and 1.5 down, cross the scar drawn just above.
    for (int i = 0; i < 3; ++i) c.Line(hx - 5.5f + i * 1.6f, hy - 7 + i * 1.5f - 1.2f, hx - 4 + i * 1.6f, hy - 7 + i * 1.5f + 1.2f, 0.8f, pal::White);
    Eye(c, hx + 2, hy - 1, 3.2f, 0.8f, 0.3f, 0.3f);
    Eye(c, hx + 7, hy - 1, 2, 0.5f, -0.2f);
    Mouth(c, hx + 1, hy + 5, hx + 7, hy + 4, -1, pal::White, 1.4f);
    // A small white rectangle under the mouth as a tooth.
    c.Fill(Path::Rect(hx + 3, hy + 4, 1.6f, 1.8f), pal::White);
    // Tuft of hair.
    c.Stroke(Path().Move(hx - 4, hy - 8).Line(hx - 2, hy - 12).Line(hx, hy - 8).Line(hx + 3, hy - 12).Line(hx + 4, hy - 8), 1.4f,
             Rgb(120, 100, 80));
    // Near arm stretched forward, ragged sleeve.
    Tube(c, V2{27, 26 + bob}, V2{48, 28 + bob + 2 * Sin(t)}, 5.2f, skin, 1.4f);
    // The sleeve is drawn after the near arm so it covers the shoulder end of the tube.
    Body(c, Path::Poly({{24, 23 + bob}, {34, 24 + bob}, {33, 30 + bob}, {30, 28 + bob}, {27, 31 + bob}, {24, 29 + bob}}), shirt, 1.4f);
    // Three fingers fan out from the hand end. Their tips step 2 units apart vertically and follow
    // the same 2 * Sin(t) wave as the hand.
    for (int k = 0; k < 3; ++k) c.Line(48, 28 + bob + 2 * Sin(t), 52, 26 + bob + k * 2 + 2 * Sin(t), 1.6f, skin);
    c.Pop();
    leg(false);
}

// ---- 43 Carmel: a caramel-coloured camel galloping -------------------------------------------

void Carmel(Ctx& c, float t) {
    const Col coat = Rgb(240, 170, 90), dark = Rgb(190, 120, 60), hoof = Rgb(255, 225, 170);
    // Sin(t * 2) bounces the body twice per cycle, once for each stride pair.
    const float bob = 2.5f * Sin(t * 2);
    const float cx = 26, cy = 37 + bob;
    auto legs = [&](bool farSide) {
        Col col = farSide ? Far(coat) : coat;
        for (int i = 0; i < 2; ++i) {
            // Rear (i = 0) and front (i = 1) legs are offset by 0.5 in phase. The far pair lags a
            // further 0.15.
            float ph = t + (farSide ? 0.15f : 0.f) + i * 0.5f;
            V2 hip{cx - 9 + i * 17 + (farSide ? -2.f : 0.f), cy + 5};
            // The foot swings 8 forward and back with Cos. It lifts only while Sin(ph) is
            // positive, up to 6 above the ground line.
            V2 foot{hip.x + 8 * Cos(ph), kGround - 1 - std::max(0.f, 6 * Sin(ph))};
            // The rear and front legs pass opposite signs (-1 and 1) for LegTube's bend argument.
            LegTube(c, hip, foot, 10, 11, i ? 1.f : -1.f, 3.6f, col);
            Hoof(c, foot + V2{0, 1}, 5, 2.5f, farSide ? Far(hoof) : hoof);
        }
    };
    legs(true);
    // The tail hangs from the rump, and its tip sways with Sin(t).
    c.Stroke(Path().Move(cx - 15, cy - 2).Quad(cx - 19, cy + 2, cx - 19, cy + 8 + Sin(t)), 1.6f, coat);
    // Body with two humps.
    Path body;
    // The control points at cy - 17 and cy - 18 pull the back line, which otherwise sits at cy -
    // 7, up into the two humps.
    body.Move(cx - 15, cy + 2).Quad(cx - 16, cy - 6, cx - 11, cy - 6).Quad(cx - 7, cy - 17, cx - 3, cy - 7)
        .Quad(cx + 2, cy - 18, cx + 7, cy - 7).Quad(cx + 13, cy - 7, cx + 15, cy - 2).Quad(cx + 14, cy + 7, cx, cy + 7)
        .Quad(cx - 14, cy + 7, cx - 15, cy + 2).Close();
    Body(c, body, coat, 2.1f);
    // Blanket on the back.
    c.Stroke(Path().Move(cx - 7, cy - 6).Quad(cx - 5, cy + 1, cx + 2, cy - 6), 1.5f, pal::Red);
    // Long curved neck and head, stretched forward at the gallop.
    Path neck;
    // A closed band runs from the shoulder up to the head base at cy - 14, the 5-unit gap between
    // x + 22 and x + 27 forming its top.
    neck.Move(cx + 10, cy - 4).Quad(cx + 20, cy - 2, cx + 22, cy - 14).Line(cx + 27, cy - 14).Quad(cx + 25, cy + 2, cx + 13, cy + 3).Close();
    Body(c, neck, coat, 1.8f);
    // The head sits 2 above the neck top so the two shapes overlap.
    const float hx = cx + 27, hy = cy - 16;
    Path head;
    head.Move(hx - 6, hy - 2).Quad(hx - 3, hy - 6, hx + 3, hy - 4).Line(hx + 9, hy - 1).Quad(hx + 10, hy + 3, hx + 6, hy + 3)
        .Line(hx - 4, hy + 3).Close();
    Body(c, head, coat, 1.7f);
    // A small tilted ellipse behind the eye as an ear.
    Body(c, Path::Ellipse(hx - 4, hy - 5, 1.5f, 2.5f, -20), coat, 1.1f);
    Eye(c, hx, hy - 2, 2.1f, 0.8f, 0, 0.35f);
    // An ink dot near the snout tip as a nostril.
    c.Disc(hx + 8, hy, 0.8f, pal::Ink);
    Mouth(c, hx + 4, hy + 2, hx + 8.5f, hy + 2, 0.8f, dark, 1);
    legs(false);
    // The dust puff's size pulses with Sin(t).
    Puff(c, 6, 58, 3 + Sin(t), pal::Cream);
}

// ---- 44 Vevarevad Avidu (boss): a huge masked mystery bird-beast with wide wings ------------

void Avidu(Ctx& c, float t) {
    // Rounds t * 7 to the nearest offset index. For example, t = 4/7 gives 4.5, which truncates to
    // 4.
    const int off = static_cast<int>(t * 7 + 0.5f);
    const Col feather = Rgb(110, 150, 255), tip = Rgb(180, 120, 255), mask = Rgb(255, 225, 120),
              talon = Rgb(255, 190, 110), chest = Rgb(200, 220, 255);
    // Leaps at offsets 4-5: wings up, talons tucked.
    const bool leap = off == 4 || off == 5;
    // The leap raises the whole bird 4 units at offset 4 and 8 units at offset 5. Every other
    // offset stays at 0.
    const float rise = off == 4 ? 4.f : (off == 5 ? 8.f : 0.f);
    const float flap = leap ? 1.f : Sin(t);  // 1 = wings raised
    const float cx = 32, cy = 36 - rise;
    auto wing = [&](float side, bool farSide) {
        Col col = farSide ? Far(feather) : feather;
        Col tc = farSide ? Far(tip) : tip;
        V2 sh{cx + side * 7, cy - 6};
        // Wing angle lift in degrees. It is -25 at flap = 1, turning the feathers upward.
        float lift = -25 * flap;
        std::vector<V2> pts{sh};
        for (int i = 0; i < 5; ++i) {
            // The side sign mirrors the fan. For flap = 1 and i = 0, the right wing gets -10 - 25
            // = -35 and the left gets 190 + 25 = 215, its mirror about the vertical. Feathers step
            // 18 degrees apart, with lengths falling from 28 to 14.
            float a = (side > 0 ? -10.f : 190.f) + side * (lift + i * 18);
            pts.push_back(sh + Polar(a, 28 - i * 3.5f));
        }
        // The last point returns to the body below the shoulder, so Close finishes the wing along
        // the flank.
        pts.push_back({cx + side * 6, cy + 6});
        Path w;
        w.Move(pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i) {
            V2 m = Lerp(pts[i - 1], pts[i], 0.5f);
            // The first segment uses its own midpoint as control, so it is straight. Later
            // controls are pulled 15% toward the shoulder, scalloping the edge between feather
            // tips.
            w.Quad(i == 1 ? m.x : Lerp(m, sh, 0.15f).x, i == 1 ? m.y : Lerp(m, sh, 0.15f).y, pts[i].x, pts[i].y);
        }
        w.Close();
        Body(c, w, col, 1.8f);
        // Quills run from the shoulder to the first four feather tips (pts[1] to pts[4]).
        for (int i = 1; i < 5; ++i) c.Line(sh.x, sh.y, pts[i].x, pts[i].y, 1.1f, tc);
    };
    // The far wing goes first, behind everything. The near wing is drawn last, over the mask.
    wing(-1, true);
    // Tail fan.
    for (int i = -2; i <= 2; ++i) {
        // Five tail feathers fan at 54 to 126 degrees around straight down, each 15 long.
        V2 e = V2{cx, cy + 12} + Polar(90 + i * 18, 15);
        // For negative i, i % 2 is -1 and still true, so colours alternate symmetrically about the
        // centre feather.
        Body(c, Path::Poly({{cx - 2, cy + 10}, e + Polar(i * 18, 2.5f), e + Polar(i * 18 + 180, 2.5f), {cx + 2, cy + 10}}),
             i % 2 ? tip : feather, 1.2f);
    }
    // Legs with talons.
    for (int s = -1; s <= 1; s += 2) {
        V2 hip{cx + s * 5, cy + 10};
        // While leaping, the feet tuck 7 below the hips. Otherwise they stand 7 either side of
        // centre near the ground.
        V2 foot = leap ? hip + V2{s * 2.f, 7} : V2{cx + s * 7, kGround - 3};
        Tube(c, hip, foot, 3.5f, talon, 1.1f);
        for (int k = -1; k <= 1; ++k) {
            // Three talons spread at 30, 70 and 110 degrees from each foot.
            V2 e = foot + Polar(90 + k * 40 - 20, 4.5f);
            c.Line(foot.x, foot.y, e.x, e.y, 1.6f, talon);
        }
    }
    // Body.
    Body(c, Path::Ellipse(cx, cy + 2, 11, 13), feather, 2.2f);
    // A 3 by 3 grid of small arcs forms the chest scallops.
    for (int i = 0; i < 3; ++i)
        for (int k = -1; k <= 1; ++k)
            c.Stroke(Path().Arc(cx + k * 4, cy + 2 + i * 4, 2.2f, 20, 160), 1, chest);
    // Crest feathers.
    for (int i = -1; i <= 1; ++i) {
        // Three crest feathers at -115, -90 and -65 degrees, each tipped with a mask-coloured
        // bead.
        V2 e = V2{cx, cy - 19} + Polar(-90 + i * 25, 9);
        c.Line(cx, cy - 16, e.x, e.y, 2, tip);
        c.Disc(e.x, e.y, 1.6f, mask);
    }
    // The mask: a broad ornate face plate with glowing eye holes and a hooked beak.
    Path m;
    m.Move(cx - 10, cy - 14).Quad(cx, cy - 20, cx + 10, cy - 14).Quad(cx + 12, cy - 5, cx + 5, cy - 1)
        .Line(cx, cy + 3).Line(cx - 5, cy - 1).Quad(cx - 12, cy - 5, cx - 10, cy - 14).Close();
    Body(c, m, mask, 1.8f);
    // Dark eye holes are mirrored about cx, with a red disc in each as the glow.
    c.Fill(Path::Poly({{cx - 8, cy - 11}, {cx - 2, cy - 9}, {cx - 3, cy - 6}, {cx - 8, cy - 8}}), Rgb(30, 20, 40));
    c.Fill(Path::Poly({{cx + 8, cy - 11}, {cx + 2, cy - 9}, {cx + 3, cy - 6}, {cx + 8, cy - 8}}), Rgb(30, 20, 40));
    c.Disc(cx - 5, cy - 8.5f, 1.3f, Rgb(255, 80, 90));
    c.Disc(cx + 5, cy - 8.5f, 1.3f, Rgb(255, 80, 90));
    // A thin arc along the mask's top edge as trim.
    c.Stroke(Path().Move(cx - 9, cy - 15).Quad(cx, cy - 18, cx + 9, cy - 15), 1, Rgb(255, 120, 90));
    Path beak;
    beak.Move(cx - 2.5f, cy - 4).Line(cx + 2.5f, cy - 4).Quad(cx + 2, cy + 2, cx, cy + 5).Quad(cx - 2, cy + 2, cx - 2.5f, cy - 4).Close();
    Body(c, beak, talon, 1.2f);
    wing(1, false);
}

// ---- 45 Dozozadov (boss): a hovering mother-saucer with tentacles; frames stand alone -------

void Dozozadov(Ctx& c, float t) {
    const int off = static_cast<int>(t * 7 + 0.5f);
    const Col hull = Rgb(255, 120, 220), dome = Rgb(140, 240, 255), tent = Rgb(255, 170, 235),
              light = Rgb(255, 240, 140);
    const float cx = 32, cy = 26;
    // Tentacles: each frame its own tangle, all hanging from the hull.
    const float phase[7] = {0, 0.4f, 0.8f, 0.15f, 0.55f, 0.95f, 0.3f};
    for (int i = 0; i < 6; ++i) {
        // Six tentacles spaced 5.2 apart, spanning cx - 13 to cx + 13.
        float bx = cx - 13 + i * 5.2f;
        std::vector<V2> pts;
        for (int k = 0; k <= 5; ++k) {
            float u = k / 5.f;
            // Sway grows with u, so the roots stay fixed at the hull. Even tentacles end at
            // kGround - 4 (with cy = 26, 32 + (kGround - 36)); odd ones end 5 units higher.
            pts.push_back({bx + 5 * u * Sin(phase[off] + u * 0.9f + i * 0.23f), cy + 6 + u * (kGround - 4 - cy - 6 - (i % 2) * 5)});
        }
        Path p = Path::Smooth(pts, false, 4);
        // Odd tentacles are 0.6 thinner and use the tentacle colour; their end disc swaps to the
        // hull colour.
        Tube(c, p, 3.8f - (i % 2) * 0.6f, i % 2 ? tent : hull, 1.1f);
        V2 e = pts.back();
        c.Disc(e.x, e.y, 1.8f, i % 2 ? hull : tent);
    }
    // Glass dome with a single big eye inside.
    Path d;
    d.Arc(cx, cy - 2, 11, 10, 180, 360).Close();
    c.Shape(d, Rgb(30, 70, 90), dome, 1.8f);
    // One gaze value per offset, so the eye darts rather than tracking. Only offset 3 passes 0.5
    // as the last Eye argument.
    const float look[7] = {0.6f, 0.2f, -0.4f, 0.7f, 0, -0.6f, 0.4f};
    Eye(c, cx + 1, cy - 6, 5, look[off], 0.2f, off == 3 ? 0.5f : 0.f);
    c.Stroke(Path().Arc(cx, cy - 2, 8, 7, 200, 240), 1.5f, Alpha(pal::White, 0.9f));
    // Saucer hull with running lights that chase around.
    Path h;
    h.Move(cx - 24, cy + 1).Quad(cx - 20, cy - 4, cx, cy - 4).Quad(cx + 20, cy - 4, cx + 24, cy + 1)
        .Quad(cx + 18, cy + 9, cx, cy + 9).Quad(cx - 18, cy + 9, cx - 24, cy + 1).Close();
    Body(c, h, hull, 2.2f);
    for (int i = 0; i < 7; ++i) {
        float x = cx - 18 + i * 6;
        // The lit lights are those where (i + off) % 3 == 0. Offset 0 lights 0, 3 and 6; offset 1
        // lights 2 and 5. Each frame shifts the pattern one place.
        bool lit = (i + off) % 3 == 0;
        // Lights drop 0.05 per unit from centre to follow the hull's curve. The end lights sit 0.9
        // lower.
        c.Disc(x, cy + 3 + std::fabs(x - cx) * 0.05f, lit ? 2.f : 1.3f, lit ? light : Dim(light, 0.5f));
    }
}

// ---- 46 Duzuvidud: a small tentacled blob ---------------------------------------------------

void Duzuvidud(Ctx& c, float t) {
    const Col blob = Rgb(255, 150, 230), tent = Rgb(140, 240, 255);
    const float cx = 32, cy = 42 + Bob(t, 1.5f);
    for (int i = 0; i < 5; ++i) {
        float ph = t + i * 0.2f;
        float bx = cx - 10 + i * 5;
        // The foot circles with Cos, lifting up to 3 only while Sin(ph) is positive. Each tentacle
        // runs 0.2 behind its left neighbour.
        V2 foot{bx + 4 * Cos(ph), kGround - 1 - std::max(0.f, 3 * Sin(ph))};
        Path p;
        // The control point at mid-height sways with a quarter-phase lead, bending the tentacle as
        // it steps.
        p.Move(bx, cy + 4).Quad(bx + 3 * Sin(ph + 0.25f), (cy + foot.y) / 2, foot.x, foot.y);
        // Odd tentacles take the Far colour, so alternate ones read as behind.
        Tube(c, p, 3.6f, i % 2 ? Far(tent) : tent, 1.1f);
    }
    Body(c, Blob(cx, cy, 14, 11, 0.05f, t, 5), blob, 2.2f);
    Eye(c, cx + 3, cy - 2, 5.2f, 0.6f, 0);
    Mouth(c, cx + 1, cy + 6, cx + 7, cy + 6, 2, pal::White, 1.3f);
    c.Disc(cx - 8, cy - 5, 1.4f, Alpha(pal::White, 0.9f));
    c.Disc(cx - 6, cy + 3, 1.1f, Alpha(tent, 0.9f));
}

// ---- 47 Dazavadar: an armoured dash-beetle with rocket wings --------------------------------

void Dazavadar(Ctx& c, float t) {
    const Col shell = Rgb(90, 230, 170), metal = Rgb(210, 220, 240), flame = Rgb(255, 160, 60);
    const float cx = 30, cy = 44 + Bob(t, 1);
    // The absolute Sin at double rate pulses the flame twice per cycle, never below 0.6.
    const float burst = 0.6f + 0.4f * std::fabs(Sin(t * 2));
    // Rocket exhaust (soft).
    for (int k = 0; k < 2; ++k) {
        // The second, inner flame is 0.65 of the outer length. At burst = 1 the lengths are 16 and
        // 10.4.
        float l = (10 + 6 * burst) * (k ? 0.65f : 1.f);
        Path f;
        f.Move(cx - 14, cy - 11 + k * 2).Quad(cx - 14 - l * 0.6f, cy - 14 + k * 2, cx - 14 - l, cy - 9 + k).Quad(cx - 14 - l * 0.6f, cy - 6, cx - 14, cy - 7 + k)
            .Close();
        // Both flames are half transparent and drawn first, so the pod and shell cover their
        // roots.
        c.Fill(f, Alpha(k ? pal::Yellow : flame, 0.5f));
    }
    // Legs.
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 3; ++i) {
            // Legs step at double rate, 0.33 apart along each side, with the two sides half a
            // cycle apart.
            float ph = t * 2 + i * 0.33f + s * 0.5f;
            V2 hip{cx - 8 + i * 8 + (s ? 0.f : -2.f), cy + 5};
            V2 foot{hip.x + 3 * Cos(ph) + 2, kGround - 1 - std::max(0.f, 2 * Sin(ph))};
            // A two-segment polyline: the knee sits 3 right and 2 below the hip. Side 0 uses the
            // Far colour and is shifted 2 left.
            c.Stroke(Path::Poly({hip, V2{hip.x + 3, hip.y + 2}, foot}, false), 2.2f, s ? metal : Far(metal));
        }
    // Rocket pod on the back.
    Body(c, Path::RoundRect(cx - 15, cy - 14, 15, 8, 3.5f), metal, 1.6f);
    // A triangular fin on top of the pod.
    c.Fill(Path::Poly({{cx - 8, cy - 14}, {cx - 3, cy - 19}, {cx - 1, cy - 14}}), metal);
    // Shell with a seam and rivets.
    Path shellP;
    shellP.Move(cx - 16, cy + 5).Quad(cx - 16, cy - 11, cx + 2, cy - 11).Quad(cx + 16, cy - 10, cx + 17, cy + 5).Close();
    Body(c, shellP, shell, 2.2f);
    // A darker seam splits the shell.
    c.Line(cx - 2, cy - 10, cx - 4, cy + 5, 1.3f, Dim(shell, 0.75f));
    // Three metal rivets.
    for (V2 p : {V2{cx - 10, cy - 3}, V2{cx + 6, cy - 4}, V2{cx + 10, cy + 1}}) c.Disc(p.x, p.y, 1, metal);
    c.Stroke(Path().Arc(cx, cy - 2, 11, 8, 205, 245), 1.8f, Alpha(pal::White, 0.9f));
    // Head with a horn and goggles.
    const float hx = cx + 19, hy = cy;
    Body(c, Path::Circle(hx, hy, 6), shell, 1.8f);
    // The horn is a triangle rising up and forward from the head.
    Body(c, Path::Poly({{hx + 2, hy - 5}, {hx + 11, hy - 12}, {hx + 6, hy - 3}}), metal, 1.4f);
    Eye(c, hx + 2, hy, 2.8f, 0.9f, 0);
    // A metal ring around the eye as the goggle.
    c.Ring(hx + 2, hy, 3.4f, 1.1f, metal);
    SpeedLines(c, 12, cy + 8, 8, 2, 4, pal::White);
}

// ---- 48 Rododuzir: a lanky roadrunner-like bird in a dash crouch -----------------------------

void Rododuzir(Ctx& c, float t) {
    const Col feather = Rgb(130, 150, 255), crest = Rgb(90, 220, 255), beak = Rgb(255, 200, 80),
              leg = Rgb(255, 170, 90);
    const float bob = Bob(t, 2);
    const float cx = 26, cy = 34 + bob;
    // Legs whirling: long strides, a blur wheel.
    for (int s = 0; s < 2; ++s) {
        // The two legs step half a cycle apart.
        V2 f = Step(t + s * 0.5f, 12, 7);
        V2 hip{cx + 2, cy + 6}, foot{cx + 4 + f.x, kGround - 1 + f.y};
        // Only the s = 0 leg uses the Far colour. Both pass -1 as the LegTube bend argument.
        LegTube(c, hip, foot, 12, 13, -1, 2.4f, s ? leg : Far(leg));
        // Two toe lines, 4 forward and 2.5 back, give each foot its splayed shape.
        c.Line(foot.x, foot.y, foot.x + 4, foot.y, 1.6f, s ? leg : Far(leg));
        c.Line(foot.x, foot.y, foot.x - 2.5f, foot.y, 1.6f, s ? leg : Far(leg));
    }
    // The faint ellipse around the feet is the blur wheel of the whirling legs.
    c.Stroke(Path::Ellipse(cx + 4, kGround - 9, 10, 8), 1.1f, Alpha(pal::White, 0.28f));
    // Long tail held up behind.
    Path tail;
    // The tail is a quadrilateral rising up and back to about cx - 26, cy - 14.
    tail.Move(cx - 9, cy - 1).Line(cx - 26, cy - 14).Line(cx - 24, cy - 9).Line(cx - 7, cy + 4).Close();
    Body(c, tail, feather, 1.6f);
    c.Line(cx - 24, cy - 12, cx - 12, cy - 2, 1, crest);
    // Body in a forward crouch.
    Body(c, Path::Ellipse(cx, cy, 12, 7.5f, -15), feather, 2);
    c.Stroke(Path().Move(cx - 6, cy + 1).Quad(cx, cy + 4, cx + 7, cy - 1), 1.1f, crest);
    // Neck thrust forward, head with a spiky crest and long beak.
    const float hx = cx + 18, hy = cy - 10;
    Tube(c, V2{cx + 8, cy - 4}, V2{hx - 3, hy + 2}, 5, feather, 1.4f);
    Body(c, Path::Circle(hx, hy, 5.5f), feather, 1.8f);
    for (int i = 0; i < 3; ++i) {
        // Three crest spikes fan back at 20-degree steps. Their lengths are 8, 7 and 6, and they
        // wave together by up to 4 degrees with Sin(t).
        V2 e = V2{hx - 3, hy - 4} + Polar(-150 + i * 20 + 4 * Sin(t), 8 - i);
        c.Line(hx - 2, hy - 4, e.x, e.y, 1.8f, crest);
    }
    // A long thin triangle reaching 16 past the head centre as the beak.
    Path bk = Path::Poly({{hx + 4, hy - 1.5f}, {hx + 16, hy + 1}, {hx + 4, hy + 2}});
    Body(c, bk, beak, 1.2f);
    Eye(c, hx + 1, hy - 1, 2.4f, 0.9f, 0);
    SpeedLines(c, 8, cy + 6, 8, 3, 5, pal::White);
}

// ---- 49 Bad Santa (boss): a scowling Santa in a sooty suit, tossing presents ----------------

void BadSanta(Ctx& c, float t) {
    const int off = static_cast<int>(t * 7 + 0.5f);
    const Col suit = Rgb(230, 75, 85), fur = Rgb(240, 240, 245), soot = Rgb(120, 110, 120),
              skin = Rgb(255, 190, 160), belt = Rgb(90, 80, 90), buckle = Rgb(255, 210, 80),
              sack = Rgb(200, 160, 110);
    // Only the last offset, 6, is the toss frame.
    const bool toss = off == 6;
    // While tossing, sway holds at 3 instead of following Sin(t), fixing the hat tip.
    const float sway = toss ? 3.f : 1.5f * Sin(t);
    const float cx = 30;
    // Sack over the far shoulder, presents peeking out.
    Body(c, Blob(cx - 15, 30, 10, 12, 0.05f, 0.7f, 5), sack, 1.8f);
    // The small present sits on top of the sack.
    Present(c, {cx - 17, 19}, 0.55f, -15, pal::Green, pal::Yellow);
    // Boots and legs.
    for (int s = 0; s < 2; ++s) {
        // During the toss the feet plant, because V2{} gives zero step offset.
        V2 f = toss ? V2{} : Step(t + s * 0.5f, 4, 2);
        float x = cx - 5 + s * 10;
        Tube(c, V2{x, 48}, V2{x + f.x, kGround - 4 + f.y}, 6, s ? suit : Far(suit), 1.5f);
        Shoe(c, x + f.x + 2, kGround + f.y, 11, 5, s ? belt : Far(belt));
    }
    // Round belly suit with fur trim and soot smudges.
    Body(c, Path::Ellipse(cx, 38, 14, 13), suit, 2.2f);
    // A thick fur stripe down the front of the suit.
    c.Line(cx, 26, cx, 50, 3, fur);
    Body(c, Path::RoundRect(cx - 14, 40, 28, 5, 1.5f), belt, 1.4f);
    Body(c, Path::Rect(cx - 3, 39.5f, 6, 6), buckle, 1.2f);
    // Three translucent smudges scattered over the suit.
    for (V2 p : {V2{cx - 8, 33}, V2{cx + 7, 48}, V2{cx + 9, 31}}) c.Fill(Path::Ellipse(p.x, p.y, 3, 2), Alpha(soot, 0.85f));
    // Head: scowl, bushy brows, big beard, floppy hat with a pompom.
    const float hx = cx + 3, hy = 17;
    Body(c, Path::Circle(hx, hy, 7.5f), skin, 1.6f);
    // Four overlapping puffballs around the chin make the beard.
    std::vector<Puffball> beard = {{hx - 3, hy + 6, 5}, {hx + 3, hy + 7, 5.5f}, {hx + 7, hy + 4, 4}, {hx, hy + 11, 4}};
    CloudBody(c, beard, Rgb(110, 110, 120), fur, 1.8f);
    c.Fill(Path::Ellipse(hx + 3, hy + 7, 3, 1.3f), Rgb(255, 130, 140));  // scowling mouth
    Path tash;
    tash.Move(hx - 2, hy + 4).Quad(hx + 3, hy + 1, hx + 9, hy + 4).Quad(hx + 3, hy + 6, hx - 2, hy + 4).Close();
    Body(c, tash, fur, 1.2f);
    c.Disc(hx + 6, hy + 1, 2.2f, Rgb(255, 130, 130));
    Eye(c, hx + 3, hy - 2, 2.2f, 0.8f, 0.1f, 0.3f);
    Brow(c, hx + 3, hy - 2, 2.4f, fur, 30);
    Path hat;
    // The hat's tip is at hx - 15 - sway, so it flops with sway. The pompom below is placed at the
    // same x to stay on it.
    hat.Move(hx - 8, hy - 5).Quad(hx - 2, hy - 16, hx + 8, hy - 6).Quad(hx - 6, hy - 13, hx - 15 - sway, hy - 6).Close();
    Body(c, hat, suit, 1.6f);
    Body(c, Path::RoundRect(hx - 9, hy - 7, 18, 4, 2), fur, 1.4f);
    CloudBody(c, {{hx - 15 - sway, hy - 5, 2.8f}}, Rgb(110, 110, 120), fur, 1.3f);
    // Throwing arm: a present hoisted for the toss.
    {
        V2 sh{cx + 8, 30};
        // The hand hangs at the side and swings with sway. At offset 5 it rises to y = 20, and at
        // the toss it reaches y = 8 overhead.
        V2 hand = toss ? V2{cx + 16, 8} : (off == 5 ? V2{cx + 18, 20} : V2{cx + 18, 40 + sway});
        Tube(c, sh, hand, 6, suit, 1.5f);
        // The present appears only in the two raised frames, 5 and 6.
        if (toss || off == 5) Present(c, hand + V2{3, -5}, 0.85f, 15, pal::Cyan, pal::Red);
        CloudBody(c, {{hand.x, hand.y, 3.2f}}, Rgb(110, 110, 120), fur, 1.3f);
    }
}

// ---- 50 Hat: a walking top hat with little legs ----------------------------------------------

void HatWalker(Ctx& c, float t) {
    const Col hat = Rgb(200, 200, 235), band = Rgb(255, 90, 110), leg = Rgb(255, 220, 150);
    const float bob = Bob(t, 1.5f);
    // Each leg hip sits 5 from centre, and Step moves the foot.
    auto legf = [&](float ph, bool farSide) {
        V2 f = Step(ph, 6, 4);
        V2 hip{32 + (farSide ? -5.f : 5.f), 46 + bob}, foot{hip.x + f.x, kGround - 2 + f.y};
        Col col = farSide ? Far(leg) : leg;
        Tube(c, hip, foot, 3, col, 1);
        Shoe(c, foot.x + 2, foot.y + 2, 9, 4, farSide ? Far(pal::Cyan) : pal::Cyan);
    };
    // The far leg runs half a cycle ahead and is drawn before the hat. The near leg follows at
    // 426, drawn over it.
    legf(t + 0.5f, true);
    c.Push();
    // The hat rocks about the fixed point (32, 46), while the hat and eyes themselves move with
    // bob.
    c.RotateAbout(4 * Sin(t), 32, 46);
    // Passing 0 for dotted draws the solid hat.
    TopHat(c, 32, 46 + bob, 40, 32, hat, band, 0);
    Eye(c, 28, 28 + bob, 3.6f, 0.7f, 0);
    Eye(c, 37, 28 + bob, 3.6f, 0.7f, 0);
    c.Pop();
    legf(t, false);
}

// Ten entries, in the same order as the functions above.
const CreatureArt kSheet5[10] = {
    {Plumby}, {Zombie}, {Carmel}, {Avidu}, {Dozozadov}, {Duzuvidud}, {Dazavadar}, {Rododuzir}, {BadSanta}, {HatWalker},
};

}  // namespace

// A top hat standing on its brim at brimY: the walking Hat, the held hat and the thrown one.
// dotted > 0 draws only a faint dotted outline (the hat away in flight).
void TopHat(Ctx& c, float cx, float brimY, float w, float h, Col col, Col band, float dotted) {
    // The crown is 62% of the brim width and flares out 3% of w at the top. For example, with w =
    // 40, cw = 24.8 and the crown top edges sit 13.6 from cx.
    const float cw = w * 0.62f;
    Path crown;
    crown.Move(cx - cw / 2, brimY - 2).Line(cx - cw / 2 - w * 0.03f, brimY - h).Quad(cx, brimY - h - 3, cx + cw / 2 + w * 0.03f, brimY - h)
        .Line(cx + cw / 2, brimY - 2).Close();
    Path brim;
    brim.Move(cx - w / 2, brimY - 3).Quad(cx, brimY + 3, cx + w / 2, brimY - 3).Quad(cx + w / 2 + 1, brimY + 1, cx + w / 2 - 2, brimY + 1)
        .Quad(cx, brimY + 5, cx - w / 2 + 2, brimY + 1).Quad(cx - w / 2 - 1, brimY + 1, cx - w / 2, brimY - 3).Close();
    // In dotted mode, every third point of each contour of both shapes is drawn as a disc of
    // radius dotted. The early return then skips the filled drawing entirely.
    if (dotted > 0) {
        for (const Path* p : {&crown, &brim})
            for (const Contour& k : p->contours)
                for (size_t i = 0; i < k.pts.size(); i += 3) c.Disc(k.pts[i].x, k.pts[i].y, dotted, Alpha(col, 0.7f));
        return;
    }
    Body(c, crown, col, 2);
    // The band spans 0.32h to 0.12h above the brim. With h = 32 that is from brimY - 10.24 down to
    // brimY - 3.84. It is widened by 0.2 each side to cover the crown's outline.
    Body(c, Path::Rect(cx - cw / 2 - 0.2f, brimY - h * 0.32f, cw + 0.4f, h * 0.2f), band, 1.4f);
    // The brim is drawn after the crown and band so it covers their lower edges.
    Body(c, brim, col, 2);
    // A white highlight stroke down the crown's left side.
    c.Stroke(Path().Move(cx - cw / 2 + 3, brimY - h + 3).Line(cx - cw / 2 + 4, brimY - h * 0.4f), 1.6f, Alpha(pal::White, 0.8f));
}

// Builds the sheet from the ten-entry table.
SheetArt CreatureSheet5() { return BuildCreatureSheet(kSheet5); }

}  // namespace art
