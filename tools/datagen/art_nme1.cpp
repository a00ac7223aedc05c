// Creature sheet 1 (NME01): kinds 1-10. One function per kind; t runs 0..1 over offsets 0-6.
#include "tools/datagen/art.h"
#include "tools/datagen/art_kit.h"

namespace art {
namespace {

// ---- 1 Bat: small round purple bat, wings flapping, hopping and fluttering ----------------

void BatWing(Ctx& c, V2 s, V2 b, float tipDeg, float span, float down, Col col) {
    // The tip lies at tipDeg. The two finger tips fan away from it by 38 and 80 degrees, and down
    // (+1 or -1) sets which way they fan so the two wings mirror each other. They are also
    // shorter, at 82% and 62% of the span.
    V2 t = s + Polar(tipDeg, span);
    V2 f1 = s + Polar(tipDeg + 38 * down, span * 0.82f);
    V2 f2 = s + Polar(tipDeg + 80 * down, span * 0.62f);
    auto scallop = [&](V2 a, V2 z) {
        V2 m = Lerp(a, z, 0.5f);
        // Pulls each edge midpoint 28% of the way toward the shoulder, so the membrane curves
        // inward between the fingers.
        return Lerp(m, s, 0.28f);
    };
    Path p;
    V2 k1 = scallop(t, f1), k2 = scallop(f1, f2), k3 = scallop(f2, b);
    p.Move(s.x, s.y).Line(t.x, t.y).Quad(k1.x, k1.y, f1.x, f1.y).Quad(k2.x, k2.y, f2.x, f2.y)
        .Quad(k3.x, k3.y, b.x, b.y).Close();
    Body(c, p, col, 1.8f);
    // Finger bones from the shoulder to each finger tip.
    c.Line(s.x, s.y, f1.x, f1.y, 1.2f, col);
    c.Line(s.x, s.y, f2.x, f2.y, 1.2f, col);
}

void Bat(Ctx& c, float t) {
    const Col fur = Rgb(185, 115, 255), wing = Rgb(150, 95, 235);
    // e runs from 64 at t = 0, through 22 at t = 0.25, to -20 at t = 0.5. The far wing uses 180 +
    // e and the near wing -e.
    const float e = 22 + 42 * Cos(t);  // wing elevation: up at t = 0, level mid-stroke
    // 48 - 3 * cos(t): the body is highest (45) at t = 0, when the wings are up, and lowest (51)
    // at t = 0.5.
    const float cx = 32, cy = 48 - 3 * Sin(t + 0.25f);
    // Far (left) wing behind the body, near (right) wing in front.
    BatWing(c, {cx - 6, cy - 3}, {cx - 7, cy + 5}, 180 + e, 21, -1, Far(wing));
    // Ears.
    Body(c, Path::Poly({{cx - 9, cy - 5}, {cx - 8, cy - 19}, {cx - 1, cy - 9}}), fur, 1.8f);
    Body(c, Path::Poly({{cx + 1, cy - 9}, {cx + 8, cy - 20}, {cx + 10, cy - 4}}), fur, 1.8f);
    // Feet dangling.
    c.Line(cx - 3, cy + 9, cx - 4, cy + 14, 2, fur);
    c.Line(cx + 3, cy + 9, cx + 4, cy + 14, 2, fur);
    Body(c, Path::Ellipse(cx, cy, 10.5f, 10), fur, 2);
    BodyF(c, Path::Ellipse(cx + 2, cy + 3, 6, 5.5f), Rgb(120, 80, 170), Rgb(220, 180, 255), 1.2f);
    Eye(c, cx + 1, cy - 3, 3.6f, 0.7f, 0.2f);
    Eye(c, cx + 7, cy - 3.5f, 3.0f, 0.7f, 0.2f);
    // Smile with fangs.
    Mouth(c, cx + 2, cy + 3, cx + 8, cy + 3, 2, pal::White, 1.3f);
    c.Fill(Path::Poly({{cx + 3.2f, cy + 3.6f}, {cx + 4.4f, cy + 3.8f}, {cx + 3.8f, cy + 6}}), pal::White);
    c.Fill(Path::Poly({{cx + 6.2f, cy + 3.8f}, {cx + 7.4f, cy + 3.6f}, {cx + 6.8f, cy + 6}}), pal::White);
    // The near wing is drawn last so that it overlaps the body and face.
    BatWing(c, {cx + 6, cy - 2}, {cx + 7, cy + 6}, -e, 22, 1, wing);
}

// ---- 2 Jack: a jack-in-the-box head on a coil spring, bouncing slowly ----------------------

void Jack(Ctx& c, float t) {
    const Col box = Rgb(100, 150, 255), face = Rgb(255, 235, 215), hatA = Rgb(255, 80, 90),
              hatB = Rgb(255, 220, 80);
    // The spring is 9 long at t = 0 and 21 at t = 0.5. The head sits 9 above the spring's top.
    const float len = 15 - 6 * Cos(t);  // spring length
    const float topY = 49;
    const float hx = 32 + 2 * Sin(t), hy = topY - len - 9;
    // Lid hanging open on the left.
    Body(c, Path::Poly({{19, topY}, {10, topY - 9}, {12, topY - 11}, {21, topY - 2}}), Dim(box, 0.85f), 1.5f);
    // Box with a star.
    Body(c, Path::RoundRect(19, topY, 26, kGround - topY, 2), box, 2);
    {
        std::vector<V2> star;
        for (int i = 0; i < 10; ++i) star.push_back(V2{32, 56.5f} + Polar(-90 + i * 36, i % 2 ? 2.6f : 6));
        c.Shape(Path::Poly(star), Rgb(120, 100, 30), pal::Yellow, 1.3f);
    }
    // Coil: a helix whose front turns are bright and back turns dim.
    const int turns = 5;
    // Pass 0 draws the back half of each turn and pass 1 the front half, so the front always
    // overlaps the back. Five turns at 16 segments each give 80 segments. Each segment is judged
    // front or back at its midpoint.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < turns * 16; ++i) {
            float a0 = i / 16.f, a1 = (i + 1) / 16.f;
            bool front = std::sin((a0 + 1 / 32.f) * 2 * kPi) > 0;
            if (front != (pass == 1)) continue;
            // Along the helix, x drifts linearly from 32 toward the head's x and swings by a
            // radius of 6. y climbs from topY to topY - len.
            V2 p0{32 + (hx - 32) * a0 / turns + 6 * Cos(a0), topY - len * a0 / turns};
            V2 p1{32 + (hx - 32) * a1 / turns + 6 * Cos(a1), topY - len * a1 / turns};
            c.Line(p0.x, p0.y, p1.x, p1.y, 2.0f, front ? pal::Grey : Rgb(110, 110, 140));
        }
    }
    c.Push();
    // Tilts the whole head, hat and ruff together by up to 6 degrees about the head centre. Pop
    // undoes this at the end.
    c.RotateAbout(6 * Sin(t), hx, hy);
    // Jester hat: two floppy points with bells.
    Path hat;
    hat.Move(hx - 9, hy - 3).Quad(hx - 14, hy - 12, hx - 17, hy - 6).Quad(hx - 10, hy - 14, hx, hy - 10)
        .Quad(hx + 10, hy - 14, hx + 17, hy - 6).Quad(hx + 14, hy - 12, hx + 9, hy - 3).Close();
    Body(c, hat, hatA, 1.6f);
    c.Line(hx, hy - 10, hx, hy - 4, 1.4f, hatB);
    Body(c, Path::Circle(hx - 17, hy - 5, 2.4f), hatB, 1.2f);
    Body(c, Path::Circle(hx + 17, hy - 5, 2.4f), hatB, 1.2f);
    BodyF(c, Path::Circle(hx, hy, 9), Rgb(150, 120, 110), face, 2);
    Eye(c, hx - 1, hy - 2, 2.8f, 0.6f, 0);
    Eye(c, hx + 5, hy - 2, 2.5f, 0.6f, 0);
    c.Disc(hx + 7.5f, hy + 2, 2.4f, pal::Red);
    Mouth(c, hx - 2, hy + 4, hx + 6, hy + 5, 3, pal::Red, 1.6f);
    // Ruff collar.
    for (int i = 0; i < 5; ++i) c.Disc(hx - 6 + i * 3, hy + 9.5f, 2.4f, i % 2 ? hatB : hatA);
    c.Pop();
}

// ---- 3 J-Walker: a little pedestrian in a flat cap and scarf, strolling --------------------

void JWalker(Ctx& c, float t) {
    const Col coat = Rgb(90, 210, 150), skin = Rgb(255, 200, 160), cap = Rgb(210, 180, 130),
              scarf = Rgb(255, 90, 100), trousers = Rgb(130, 150, 220);
    const float bob = Bob(t, 1.5f);
    const float hipY = 42 + bob;
    auto leg = [&](float ph, bool farSide) {
        // Step gives the foot's offset from a base point 3 above the ground. The shoe tilts 10
        // degrees toe-up whenever the foot is lifted by more than 0.5.
        V2 f = Step(ph, 7, 4);
        V2 hip{32, hipY}, foot{32 + f.x, kGround - 3 + f.y};
        Col tr = farSide ? Far(trousers) : trousers;
        LegTube(c, hip, foot, 10, 10, -1, 5, tr);
        Shoe(c, foot.x + 2, foot.y + 3, 9, 4.5f, farSide ? Far(Rgb(230, 160, 90)) : Rgb(230, 160, 90),
             f.y < -0.5f ? -10.f : 0.f);
    };
    auto arm = [&](float ph, bool farSide) {
        V2 sh{33, 26 + bob};
        // The arm swings 28 degrees either side of straight down.
        V2 hand = sh + Polar(90 - 28 * Cos(ph), 13);
        Tube(c, Path::Poly({sh, Lerp(sh, hand, 0.5f) + V2{-1, 0}, hand}, false), 4.4f,
             farSide ? Far(coat) : coat, 1.3f);
        c.Disc(hand.x, hand.y, 2.2f, farSide ? Far(skin) : skin);
    };
    // The far leg runs half a cycle ahead of the near leg, and each arm swings opposite its own
    // leg. The far limbs are drawn first so the body covers them.
    leg(t + 0.5f, true);
    arm(t, true);
    // Scarf tail fluttering behind.
    Path tail;
    // Sin(t * 2) makes the scarf flutter twice per cycle, matching the two steps.
    float fl = 3 * Sin(t * 2);
    tail.Move(30, 24 + bob).Quad(22, 26 + bob + fl, 15, 24 + bob - fl).Line(16, 28 + bob - fl)
        .Quad(23, 30 + bob + fl, 30, 28 + bob).Close();
    Body(c, tail, scarf, 1.4f);
    // Coat.
    Path body;
    body.Move(26, 24 + bob).Line(39, 24 + bob).Quad(42, 34 + bob, 40, 44 + bob).Line(25, 44 + bob)
        .Quad(23, 34 + bob, 26, 24 + bob).Close();
    Body(c, body, coat, 2);
    c.Line(33, 27 + bob, 34, 43 + bob, 1.2f, Dim(coat, 0.8f));
    c.Disc(36, 31 + bob, 1, pal::White);
    c.Disc(36, 37 + bob, 1, pal::White);
    // Head.
    BodyF(c, Path::Circle(33, 15 + bob, 7.5f), Rgb(150, 110, 90), skin, 1.8f);
    c.Disc(40.5f, 16 + bob, 1.8f, skin);  // nose
    Eye(c, 36, 13.5f + bob, 2.2f, 0.8f, 0);
    Mouth(c, 35, 19 + bob, 38.5f, 18.5f + bob, 1.2f, pal::Ink, 1.2f);
    // Flat cap with a peak to the front.
    Path capP;
    capP.Move(25, 13 + bob).Quad(26, 5 + bob, 34, 6 + bob).Quad(41, 7 + bob, 41, 11 + bob)
        .Line(45, 12 + bob).Quad(42, 14 + bob, 38, 13 + bob).Line(25, 13 + bob).Close();
    Body(c, capP, cap, 1.6f);
    // Scarf wrap.
    Body(c, Path::RoundRect(26, 21.5f + bob, 14, 5, 2.5f), scarf, 1.4f);
    c.Line(30, 22 + bob, 30, 26 + bob, 1, pal::White);
    c.Line(35, 22 + bob, 35, 26 + bob, 1, pal::White);
    leg(t, false);
    arm(t + 0.5f, false);
}

// ---- 4 Spinner: a cold swirly spinning top with turning blades -----------------------------

void Spinner(Ctx& c, float t) {
    const Col ice = Rgb(130, 230, 255), blade = Rgb(225, 245, 255);
    const float cx = 32, rimY = 34;
    // The three fins are 120 degrees apart, so turning by 120 over the cycle returns to the same
    // picture.
    const float spin = 120 * t;  // three-fold, so a third of a turn loops the cycle
    auto fins = [&](bool front) {
        for (int k = 0; k < 3; ++k) {
            float a = spin + k * 120;
            // A fin counts as front when its angle lies on the lower half of the rim ellipse (sine
            // > 0). Back fins are drawn before the cone and front fins after everything else.
            if ((SinD(a) > 0) != front) continue;
            V2 root{cx + 17 * CosD(a), rimY + 4 * SinD(a)};
            V2 root2{cx + 17 * CosD(a - 28), rimY + 4 * SinD(a - 28)};
            V2 tip{cx + 27 * CosD(a - 30), rimY - 3 + 6 * SinD(a - 30)};
            Path p;
            p.Move(root.x, root.y).Quad(cx + 25 * CosD(a + 5), rimY + 5 * SinD(a + 5), tip.x, tip.y)
                .Quad(cx + 20 * CosD(a - 20), rimY + 4 * SinD(a - 20), root2.x, root2.y).Close();
            Body(c, p, front ? blade : Far(blade), 1.4f);
        }
    };
    // Frost swirl at the foot (soft, not solid).
    for (int i = 0; i < 3; ++i) {
        Path sw;
        // The three frost arcs make a full turn per cycle. Each is a flatter, smaller ellipse than
        // the one before.
        float a0 = t * 360 + i * 120;
        sw.Arc(cx, 59, 17 - i * 4, 4.5f - i, a0, a0 + 150);
        c.Stroke(sw, 1.3f, Alpha(ice, 0.45f));
    }
    fins(false);
    // Lower cone to the point.
    Path cone;
    cone.Move(cx - 18, rimY).Quad(cx - 12, rimY + 18, cx - 1.2f, kGround - 1).Line(cx + 1.2f, kGround - 1)
        .Quad(cx + 12, rimY + 18, cx + 18, rimY).Close();
    Body(c, cone, ice, 2);
    // Upper dome and the knob.
    Body(c, Path::RoundRect(cx - 3, 12, 6, 10, 2.5f), blade, 1.5f);
    Path dome;
    dome.Move(cx - 18, rimY).Quad(cx - 16, 19, cx, 19).Quad(cx + 16, 19, cx + 18, rimY).Close();
    Body(c, dome, ice, 2);
    // Meridian stripes sliding round as it spins.
    for (int k = 0; k < 6; ++k) {
        // Stripes turn 180 degrees per cycle. Because they are 60 degrees apart, this still loops.
        // Stripes on the far side (cosine under 0.05) are skipped, and the rest fade toward the
        // edges.
        float a = spin * 1.5f + k * 60;
        if (CosD(a) < 0.05f) continue;
        float x = cx + 15 * SinD(a);
        Path m;
        m.Move(cx + (x - cx) * 0.35f, 21).Quad(x, 26, x * 1.0f, rimY - 1);
        c.Stroke(m, 1.2f, Alpha(blade, 0.35f + 0.6f * CosD(a)));
    }
    // Rim band.
    c.Stroke(Path::Ellipse(cx, rimY, 18, 3.5f), 1.8f, blade);
    Eye(c, cx + 2, rimY + 7, 3.4f, 0.6f, -0.2f);
    Eye(c, cx + 9, rimY + 6.5f, 2.9f, 0.6f, -0.2f);
    Mouth(c, cx + 3, rimY + 13, cx + 9, rimY + 12.5f, 1.6f, blade, 1.3f);
    fins(true);
}

// ---- 5 and 6 Duckie: a sitting duck that pops daisies from its beak ------------------------

struct DuckColours {
    Col body, head, wing, beak;
};

void Duck(Ctx& c, float t, const DuckColours& k) {
    // The beak opens only while t is between 0.1 and 0.6, and is widest at t = 0.35.
    const float open = std::max(0.f, Sin(t - 0.1f));  // beak opens mid-cycle
    const float hx = 41, hy = 31 + 1.5f * Sin(t + 0.2f);
    // Tail.
    Body(c, Path::Poly({{16, 48}, {6, 38}, {9, 37}, {20, 44}}), k.body, 1.6f);
    // Body sitting on the ground.
    Path body;
    body.Move(12, 50).Quad(12, 38, 30, 40).Quad(48, 40, 50, 52).Quad(48, kGround - 1, 30, kGround - 1)
        .Quad(12, kGround - 1, 12, 50).Close();
    Body(c, body, k.body, 2);
    // Neck and head.
    Body(c, Path::Poly({{35, 44}, {37, hy + 4}, {45, hy + 4}, {45, 45}}), k.head, 1.2f);
    Body(c, Path::Circle(hx, hy, 9.5f), k.head, 2);
    // Wing.
    Path wing;
    wing.Move(38, 47).Quad(30, 42, 21, 45).Line(14, 43).Quad(20, 52, 30, 54).Quad(38, 53, 38, 47).Close();
    Body(c, wing, k.wing, 1.6f);
    c.Line(22, 48, 32, 49, 1.1f, k.wing);
    c.Line(24, 51, 33, 51.5f, 1.1f, k.wing);
    // Beak: upper and lower halves hinge apart.
    c.Push();
    // The upper beak swings up by up to 14 degrees and the lower beak down by up to 16, each about
    // its hinge at x = 48.
    c.RotateAbout(-14 * open, 48, hy + 2);
    Path up;
    up.Move(48, hy).Quad(55, hy - 1, 59, hy + 2).Quad(55, hy + 3, 48, hy + 3).Close();
    Body(c, up, k.beak, 1.4f);
    c.Pop();
    c.Push();
    c.RotateAbout(16 * open, 48, hy + 3);
    Path lo;
    lo.Move(48, hy + 3).Quad(54, hy + 3, 57, hy + 4).Quad(53, hy + 6.5f, 48, hy + 5.5f).Close();
    Body(c, lo, k.beak, 1.4f);
    c.Pop();
    if (open > 0.6f) {  // a daisy peeking out
        // The daisy grows from radius 0.5 to 3 as open goes from 0.6 to 1. For example, open = 0.8
        // gives r = 1.75.
        float r = 2.5f * (open - 0.6f) / 0.4f + 0.5f;
        for (int i = 0; i < 6; ++i) {
            V2 p = V2{54, hy + 3} + Polar(i * 60, r);
            c.Disc(p.x, p.y, r * 0.6f, pal::White);
        }
        c.Disc(54, hy + 3, r * 0.5f, pal::Yellow);
    }
    Eye(c, hx + 2, hy - 3, 3.4f, 0.7f, -0.1f);
    c.Disc(hx - 3, hy + 3, 2, Rgb(255, 150, 150, 0.6f));
}

void Duckie(Ctx& c, float t) {
    // Both Duckie kinds share one drawing; only the four colours differ.
    Duck(c, t, {Rgb(255, 225, 80), Rgb(255, 230, 90), Rgb(255, 200, 60), Rgb(255, 140, 40)});
}

void DuckieB(Ctx& c, float t) {
    Duck(c, t, {Rgb(220, 225, 240), Rgb(90, 220, 140), Rgb(170, 180, 255), Rgb(255, 180, 50)});
}

// The Duckie's shot: a little white daisy seen face-on (it spins in flight).
void DaisyShot(Ctx& c) {
    // Eight petals, each an ellipse above the centre rotated by a further 45 degrees.
    for (int i = 0; i < 8; ++i) {
        c.Push();
        c.RotateAbout(i * 45, 32, 32);
        Body(c, Path::Ellipse(32, 24, 3.6f, 7.5f), pal::White, 1.4f);
        c.Pop();
    }
    Body(c, Path::Circle(32, 32, 5), pal::Yellow, 1.6f);
    c.Disc(33, 31, 1.4f, Rgb(255, 255, 200));
}

// ---- 7 Fred: a stubby round fellow in big shoes, chasing with a frown ----------------------

void Fred(Ctx& c, float t) {
    const Col skin = Rgb(255, 120, 130), shoe = Rgb(255, 160, 60), hair = Rgb(255, 220, 120);
    const float bob = Bob(t, 2.5f);
    const float cx = 31, cy = 36 + bob;
    auto leg = [&](float ph, bool farSide) {
        V2 f = Step(ph, 8, 5);
        // The far hip and foot sit a little to the left and the near ones to the right, so the
        // legs do not overlap exactly.
        V2 hip{cx + (farSide ? -3.f : 3.f), cy + 12};
        V2 foot{cx + f.x + (farSide ? -2.f : 2.f), kGround - 2 + f.y};
        Tube(c, hip, foot, 4.5f, farSide ? Far(skin) : skin, 1.3f);
        // The shoe tips toe-up by 12 degrees while the foot is lifted more than 1.
        Shoe(c, foot.x + 3, foot.y + 2, 14, 7, farSide ? Far(shoe) : shoe, f.y < -1 ? -12.f : 0.f);
    };
    leg(t + 0.5f, true);
    c.Push();
    // The whole upper body leans 8 degrees about a point near the hips. This covers the far arm,
    // hair, body, face and near arm, but not the legs.
    c.RotateAbout(8, cx, cy + 14);
    {
        V2 sh{cx + 4, cy + 2};
        V2 hand = sh + Polar(70 + 40 * Cos(t), 10);
        Tube(c, sh, hand, 4.4f, Far(skin), 1.2f);
        c.Disc(hand.x, hand.y, 2.6f, Far(skin));
    }
    // Hair tuft.
    Path tuft;
    tuft.Move(cx - 4, cy - 14).Quad(cx - 8, cy - 22, cx - 2, cy - 21).Quad(cx + 2, cy - 25, cx + 4, cy - 19)
        .Quad(cx + 9, cy - 20, cx + 5, cy - 13).Close();
    Body(c, tuft, hair, 1.5f);
    Body(c, Path::Ellipse(cx, cy, 14, 15.5f), skin, 2.2f);
    Eye(c, cx + 5, cy - 4, 4.2f, 0.8f, 0.1f);
    Eye(c, cx + 11, cy - 4, 3.4f, 0.8f, 0.1f);
    Brow(c, cx + 5, cy - 4, 4.2f, Rgb(255, 210, 210), 22);
    Brow(c, cx + 11, cy - 4, 3.4f, Rgb(255, 210, 210), 22);
    Mouth(c, cx + 6, cy + 6, cx + 12, cy + 5.5f, -2, Rgb(255, 210, 210), 1.6f);
    c.Disc(cx + 14.5f, cy + 1, 2.3f, Rgb(255, 170, 170));
    {
        V2 sh{cx - 3, cy + 3};
        V2 hand = sh + Polar(110 - 40 * Cos(t), 10);
        Tube(c, sh, hand, 4.8f, skin, 1.3f);
        c.Disc(hand.x, hand.y, 2.8f, skin);
    }
    c.Pop();
    leg(t, false);
    // Dust kicked up behind.
    if (t > 0.3f && t < 0.7f) {
        Puff(c, 10, 59, 3, pal::Grey);
        Puff(c, 5, 56, 2, pal::Grey);
    }
}

// ---- 8 Dizudi: a squishy jelly slug pacing to and fro --------------------------------------

const Col kJelly = Rgb(120, 255, 150);

void Dizudi(Ctx& c, float t) {
    const float stretch = Sin(t);  // the body stretches forward, then gathers its tail
    // The tail end draws in by up to 3 while the body gathers. The head end reaches 2 forward or
    // back. The height runs from 18 to 22.
    const float x0 = 7 + 3 * std::max(0.f, -stretch), x1 = 54 + 2 * stretch;
    const float h = 20 - 2 * stretch;
    std::vector<V2> top;
    const int n = 16;
    // 17 points along the top edge.
    for (int i = 0; i <= n; ++i) {
        float u = static_cast<float>(i) / n;
        float x = x0 + (x1 - x0) * u;
        // Low tail rising to a rounded head at the front.
        float prof = u < 0.78f ? std::pow(u / 0.78f, 1.4f) : std::sqrt(std::max(0.f, 1 - ((u - 0.78f) / 0.22f) * ((u - 0.78f) / 0.22f)));
        // The ripple is multiplied by sin(u * pi), so it is zero at both ends and the outline
        // stays anchored to the ground there.
        float wave = 1.2f * Sin(u * 2.5f - t) * std::sin(u * kPi);
        // Over the tail part, 3 * (1 - prof) keeps the tail at least 3 px up. At u = 0, y =
        // kGround - 1.5 - 3 = 59. At u = 1 this term is zero, so the nose meets the ground line.
        top.push_back({x, kGround - 1.5f - (h * prof + 3 * (1 - prof) * (u < 0.78f ? 1 : 0)) - wave});
    }
    Path body;
    body.Move(x0, kGround - 1);
    Path upper = Path::Smooth(top, false, 5);
    // The smoothed curve's points are copied one by one between two ground points, closing the
    // outline along the ground.
    for (V2 p : upper.contours[0].pts) body.Line(p.x, p.y);
    body.Line(x1, kGround - 1).Close();
    BodyF(c, body, Rgb(40, 110, 60), kJelly, 2);
    // Foot fringe rippling along the ground.
    for (int i = 0; i < 6; ++i) {
        float x = x0 + 6 + i * (x1 - x0 - 10) / 6 + 2 * Sin(t + i * 0.15f);
        c.Line(x, kGround - 1.5f, x + 3, kGround - 1.5f, 1.4f, Dim(kJelly, 0.8f));
    }
    // Bubbles inside the jelly.
    c.Ring(x0 + 18, kGround - 6, 2, 1, Alpha(pal::White, 0.8f));
    c.Ring(x0 + 26, kGround - 10, 1.4f, 1, Alpha(pal::White, 0.8f));
    c.Ring(x0 + 33, kGround - 5, 1.1f, 0.9f, Alpha(pal::White, 0.7f));
    // Sheen on the head.
    const float hx = x0 + (x1 - x0) * 0.78f;
    Path sheen;
    sheen.Move(hx - 9, kGround - h * 0.75f).Quad(hx - 4, kGround - h - 0.5f, hx + 1, kGround - h - 0.5f);
    c.Stroke(sheen, 1.6f, Alpha(pal::White, 0.9f));
    // Eye stalks on the head.
    const float sway = 2.5f * Sin(t + 0.3f);
    V2 base{hx + 2, kGround - h - 1};
    V2 e1 = base + V2{-3 + sway * 0.6f, -12}, e2 = base + V2{4 + sway, -10};
    c.Line(base.x - 2, base.y + 1, e1.x, e1.y, 2.2f, kJelly);
    c.Line(base.x + 1, base.y + 1, e2.x, e2.y, 2.2f, kJelly);
    Eye(c, e1.x, e1.y, 3.2f, 0.6f, 0);
    Eye(c, e2.x, e2.y, 3.2f, 0.6f, 0);
    Mouth(c, x1 - 7, kGround - 7, x1 - 2, kGround - 8, 1.5f, pal::White, 1.3f);
}

// Squashed flat: a wide splat with dizzy eyes.
void DizudiSquashed(Ctx& c) {
    // A wide, flat blob four lobes from being a pill shape, lying just above the ground.
    Path splat = Blob(32, kGround - 4, 27, 4.5f, 0.08f, 0.2f, 7);
    BodyF(c, splat, Rgb(40, 110, 60), kJelly, 2);
    // Jelly droplets scattered on both sides. Those right of x = 30 sit 2 px higher.
    for (float x : {8.f, 57.f, 20.f, 46.f}) c.Disc(x, kGround - 11 - (x > 30 ? 2 : 0), 1.8f, kJelly);
    // X-shaped dizzy eyes.
    for (float x : {26.f, 37.f}) {
        c.Line(x - 2.5f, kGround - 6.5f, x + 2.5f, kGround - 2.5f, 1.5f, pal::White);
        c.Line(x - 2.5f, kGround - 2.5f, x + 2.5f, kGround - 6.5f, 1.5f, pal::White);
    }
}

// ---- 9 Dazuzor: a floaty jellyfish ghost with trailing tendrils, surging forward ------------

void Dazuzor(Ctx& c, float t) {
    const Col bell = Rgb(255, 130, 220), tend = Rgb(255, 180, 240);
    // At pulse = 1 the bell is wide and flat (18 x 11). At pulse = -1 it is narrow and tall (13.5
    // x 15).
    const float pulse = Cos(t);                  // 1 = wide, -1 = squeezed
    const float rx = 16 + 2.5f * pulse, ry = 13 - 2 * pulse;
    const float cx = 32 + 2 * Sin(t), cy = 24 + 2 * pulse;
    // Tendrils trail behind (to the left) as it surges.
    for (int i = 0; i < 5; ++i) {
        // The five tendril roots are spread evenly from 0.7 rx left of centre to 0.7 rx right of
        // it.
        float bx = cx - rx * 0.7f + i * rx * 0.35f;
        std::vector<V2> pts;
        for (int k = 0; k <= 6; ++k) {
            float u = k / 6.f;
            // Each tendril slants left by 7 + 3 * pulse at its tip and sways more toward the tip.
            // It ends 3 px above the ground.
            pts.push_back({bx - u * (7 + 3 * pulse) + 3 * Sin(t + u * 0.8f + i * 0.2f) * u,
                           cy + 2 + u * (kGround - 3 - cy)});
        }
        // The tendrils get slightly thinner from left to right and alternate between the two
        // colours.
        c.Stroke(Path::Smooth(pts, false, 4), 2.6f - i * 0.15f, i % 2 ? tend : bell);
    }
    // The bell with a frilled skirt.
    Path p;
    // The upper half of an ellipse. It ends at the right edge, where the frills begin.
    p.Arc(cx, cy, rx, ry, 180, 360);
    const int frills = 6;
    for (int i = 0; i < frills; ++i) {
        // Six scallops run right to left across the bottom, each dipping to cy + 6 between points
        // at cy + 2.
        float xa = cx + rx - 2 * rx * i / frills, xb = cx + rx - 2 * rx * (i + 1) / frills;
        p.Quad((xa + xb) / 2, cy + 6, xb, cy + 2);
    }
    p.Close();
    Body(c, p, bell, 2.2f);
    c.Disc(cx - 6, cy - 6, 2.2f, Alpha(pal::White, 0.8f));
    c.Disc(cx - 9, cy - 2, 1.2f, Alpha(pal::White, 0.7f));
    Eye(c, cx + 3, cy - 2, 3.4f, 0.6f, 0);
    Eye(c, cx + 10, cy - 2.5f, 3.0f, 0.6f, 0);
    c.Ring(cx + 7, cy + 3, 1.5f, 1.2f, pal::White);
}

// ---- 10 Didar (boss): a crowned frog king with a gift sack; crouch 0-3, leap 4-6 -----------

void Didar(Ctx& c, float t) {
    // Recovers the frame offset from t = offset / 7 by rounding. This only stays within the seven
    // poses for offsets 0-6.
    const int off = static_cast<int>(t * 7 + 0.5f);
    const Col frog = Rgb(110, 230, 90), belly = Rgb(225, 255, 170), gold = Rgb(255, 210, 70),
              sack = Rgb(215, 155, 95), ribbon = Rgb(255, 90, 150);
    // Per offset: body squash, rise off the ground, tilt, leg stretch, arm lift.
    struct Pose {
        float squash, rise, tilt, stretch, arm;
    };
    // Offsets 0-3 crouch deeper (squash 1 down to 0.84) and lift the arm. Offset 4 is the
    // take-off, 5 the peak of the leap at rise 9, and 6 the landing.
    const Pose poses[7] = {{1.00f, 0, 0, 0, 0},     {0.95f, 0, 0, 0, 0.1f},   {0.90f, 0, 2, 0, 0.2f},
                           {0.84f, 0, 4, 0, 0.3f},  {1.10f, 4, 16, 1, 0.9f}, {1.04f, 9, 10, 0.7f, 1.0f},
                           {0.96f, 2, 6, 0.2f, 0.5f}};
    const Pose p = poses[off];
    const float cx = 30, by = kGround - 4 - p.rise;
    // Width grows as the body squashes. Squash 0.84 gives 26.0 high by 22.9 wide, and 1.10 gives
    // 34.1 high by 20.0 wide.
    const float bh = 31 * p.squash, bw = 21 / std::sqrt(p.squash);
    const float cy = by - bh * 0.5f;

    // Far front arm (behind the body).
    {
        V2 sh{cx + 10, cy + 4};
        V2 hand = sh + Polar(75 - 100 * p.arm, 13);
        Tube(c, sh, hand, 5, Far(frog), 1.4f);
    }
    // Hind leg stretched back when leaping.
    if (p.stretch > 0.1f) {
        V2 hip{cx - 10, by - 5};
        // The foot trails behind and below the body, lifting off the ground less the more the leg
        // stretches.
        V2 foot{cx - 16 - 6 * p.stretch, kGround - 1.5f - p.rise * (1 - p.stretch) * 0.8f};
        LegTube(c, hip, foot, 11, 12, 1, 6.5f, frog);
        Path web = Path::Poly({{foot.x + 2, foot.y}, {foot.x - 8, foot.y + 0.5f}, {foot.x - 6, foot.y - 3}});
        Body(c, web, frog, 1.4f);
    }
    c.Push();
    // The tilt turns everything up to the matching Pop about the bottom centre. The near arm is
    // drawn after the Pop, so it is not tilted.
    c.RotateAbout(p.tilt, cx, by);
    // Gift sack slung over the back.
    {
        c.Push();
        // The sack swings back as the arm lifts.
        c.RotateAbout(-8 * p.arm, cx - 12, cy - 6);
        Path s = Blob(cx - 17, cy - 9, 10, 11.5f, 0.05f, 1.3f, 5);
        Body(c, s, sack, 1.8f);
        c.Line(cx - 23, cy - 6, cx - 12, cy - 10, 1.2f, Dim(sack, 0.75f));
        c.Line(cx - 20, cy - 1, cx - 13, cy - 3, 1.2f, Dim(sack, 0.75f));
        c.Line(cx - 15, cy - 20, cx - 11, cy - 17, 2.2f, ribbon);
        Body(c, Path::Ellipse(cx - 16, cy - 21, 3, 2, -20), ribbon, 1.2f);
        Body(c, Path::Ellipse(cx - 11, cy - 21, 3, 2, 20), ribbon, 1.2f);
        c.Pop();
    }
    // Body: a pear shape, wide at the bottom.
    Path body;
    body.Move(cx - bw, by).Quad(cx - bw - 3, by - bh * 0.55f, cx - bw * 0.5f, by - bh * 0.9f)
        .Quad(cx + 2, by - bh - 5, cx + bw * 0.75f, by - bh * 0.85f)
        .Quad(cx + bw + 4, by - bh * 0.45f, cx + bw + 1, by).Close();
    Body(c, body, frog, 2.4f);
    // Back spots.
    c.Ring(cx - 13, cy - 4, 2.4f, 1.3f, Dim(frog, 0.75f));
    c.Ring(cx - 16, cy + 4, 1.7f, 1.3f, Dim(frog, 0.75f));
    c.Ring(cx - 8, cy - 10, 1.5f, 1.3f, Dim(frog, 0.75f));
    // Pale belly with creases.
    Path bel;
    bel.Move(cx + 2, by).Quad(cx - 2, cy, cx + 10, cy - bh * 0.12f).Quad(cx + bw + 2, cy, cx + bw - 1, by).Close();
    BodyF(c, bel, Rgb(95, 125, 60), belly, 1.6f);
    for (int i = 0; i < 3; ++i) {
        float y = cy + 3 + i * 4.5f;
        c.Line(cx + 5, y, cx + bw - 3, y - 1, 1, Alpha(belly, 0.6f));
    }
    // Folded near thigh and webbed foot (sitting poses).
    if (p.stretch < 0.5f) {
        Body(c, Path::Ellipse(cx - 9, by - 7, 10, 7.5f, -20), frog, 2);
        Path web = Path::Poly({{cx - 8, kGround - 0.5f - p.rise}, {cx + 6, kGround - 0.5f - p.rise},
                               {cx + 9, kGround - 3.5f - p.rise}, {cx + 3, kGround - 4 - p.rise}, {cx - 6, kGround - 4 - p.rise}});
        Body(c, web, frog, 1.5f);
    }
    // Bulging eyes on the head, the crown between them.
    const float ey = by - bh - 1;
    for (float ex : {cx - 5.f, cx + 9.f}) {
        Body(c, Path::Circle(ex, ey, 6.2f), frog, 1.8f);
        // The lids half close only at offset 3, the deepest crouch.
        Eye(c, ex + 0.7f, ey - 0.3f, 4.3f, 0.7f, 0.15f, off == 3 ? 0.45f : 0.f);
    }
    {
        const float kx = cx + 2, ky = ey - 7;
        Path crown = Path::Poly({{kx - 6, ky + 3}, {kx - 7.5f, ky - 6}, {kx - 3, ky - 1.5f}, {kx, ky - 8},
                                 {kx + 3, ky - 1.5f}, {kx + 7.5f, ky - 6}, {kx + 6, ky + 3}});
        Body(c, crown, gold, 1.5f);
        c.Line(kx - 6, ky + 1, kx + 6, ky + 1, 1, gold);
        c.Disc(kx, ky + 0.5f, 1.5f, pal::Red);
        for (float d : {-7.5f, 0.f, 7.5f}) c.Disc(kx + d, ky - (d == 0 ? 8.f : 6.f), 1.3f, pal::White);
    }
    // Wide mouth and nostrils.
    Mouth(c, cx - 1, ey + 9, cx + bw + 2, ey + 7, p.arm > 0.5f ? 5.f : 2.f, belly, 1.9f);
    c.Disc(cx + bw - 1, ey + 3, 0.9f, belly);
    c.Pop();
    // Near front arm: planted on the ground when sitting, raised when leaping.
    {
        V2 sh{cx + 12, cy + 5};
        // At offsets 0-3 (arm < 0.35), the hand is planted on the ground in front. Otherwise it
        // swings up through 60 - 110 * arm degrees.
        V2 hand = p.arm < 0.35f ? V2{cx + 17, kGround - 2 - p.rise} : sh + Polar(60 - 110 * p.arm, 13);
        Tube(c, sh, hand, 5.5f, frog, 1.5f);
        for (int k = -1; k <= 1; ++k) {
            // Three finger discs fanned 40 degrees apart. They point forward when the hand is
            // planted and up-forward when it is raised.
            V2 d = hand + Polar((p.arm < 0.35f ? 0.f : -40.f) + k * 40, 3.2f);
            c.Disc(d.x, d.y, 1.7f, frog);
        }
    }
}

// Rows follow kinds 1-10. Only the first Duckie has a shot picture, and only Dizudi has a squashed
// picture.
const CreatureArt kSheet1[10] = {
    {Bat}, {Jack}, {JWalker}, {Spinner}, {Duckie, DaisyShot}, {DuckieB}, {Fred}, {Dizudi, nullptr, DizudiSquashed},
    {Dazuzor}, {Didar},
};

}  // namespace

SheetArt CreatureSheet1() { return BuildCreatureSheet(kSheet1); }

}  // namespace art
