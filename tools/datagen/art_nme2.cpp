// Creature sheet 2 (NME02): kinds 11-20. One function per kind; t runs 0..1 over offsets 0-6.
#include "tools/datagen/art.h"
#include "tools/datagen/art_kit.h"

namespace art {
namespace {

// ---- 11 Crab: a red crab scuttling sideways, claws snapping -------------------------------

void Claw(Ctx& c, V2 base, V2 at, float open, float dir, Col col) {
    // The arm is a tube through three points: the base, the midpoint pushed 3 units toward dir and
    // 2 down, and the claw point. This gives a slight outward elbow that follows the facing.
    Tube(c, Path::Poly({base, Lerp(base, at, 0.5f) + V2{dir * 3, 2}, at}, false), 4.5f, col, 1.3f);
    // Pincer halves about the claw point.
    float up = -70 - open * 28, lo = -10 + open * 18;
    // For a left claw (dir < 0) each angle a becomes -180 - a, so -70 turns into -110. This
    // mirrors both pincer halves to the other side of the vertical through the claw point.
    if (dir < 0) up = -180 - up, lo = -180 - lo;
    // Both halves are closed outlines that start and end at the claw point, so they always meet at
    // the hinge.
    Path u, l;
    // The upper half's control points sit 20 units to either side of the up angle, at radii 6 and
    // 9. Multiplying the spread by dir keeps the curve bulging the same way after mirroring.
    V2 u1 = at + Polar(up - 20 * dir, 6), u2 = at + Polar(up + 20 * dir, 9);
    u.Move(at.x, at.y).Quad(u1.x, u1.y - 2, u2.x, u2.y).Quad(at.x + dir * 3, at.y - 3, at.x + dir * 2, at.y).Close();
    V2 l1 = at + Polar(lo, 8);
    // The lower half is a single lobe at radius 8 along the lo angle. As open grows from 0 to 1,
    // lo moves from -10 toward 8 while up moves from -70 toward -98, so the jaws part.
    l.Move(at.x, at.y).Quad(at.x + dir * 4, at.y + 3, l1.x, l1.y).Quad(at.x + dir * 2, at.y + 1, at.x, at.y + 1).Close();
    // The round claw base is drawn before the pincers so both halves sit on top of it.
    Body(c, Path::Circle(at.x, at.y, 4.2f), col, 1.5f);
    Body(c, u, col, 1.4f);
    Body(c, l, col, 1.4f);
}

void Crab(Ctx& c, float t) {
    const Col shell = Rgb(255, 95, 80);
    // Only the body bobs; feet are placed from kGround further down, so they stay on the ground
    // while the body moves.
    const float cx = 32, cy = 45 + Bob(t * 2, 1);
    // Legs: three a side, alternating.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            // The right side (side > 0) gets an extra half-cycle of phase, and each leg lags the
            // previous by 0.33. This keeps the six feet out of step.
            float ph = t * 2 + i * 0.33f + (side > 0 ? 0.5f : 0);
            V2 hip{cx + side * (8 + i * 2.5f), cy + 4};
            // Lift is clamped with max(0, ...), so a foot rises only while that sine is positive
            // and otherwise rests at kGround - 0.5.
            V2 foot{cx + side * (17 + i * 3.5f) + 2 * Sin(ph), kGround - 0.5f - std::max(0.f, 3 * Sin(ph + 0.25f))};
            V2 knee{cx + side * (15 + i * 3.f), cy - 1 + i};
            // The knee sits higher than the line from hip to foot, so each leg arches. Legs use
            // the Far colour and are drawn before the shell, which covers their hips.
            c.Stroke(Path::Poly({hip, knee, foot}, false), 2.6f, Far(shell));
        }
    // Claws raised to both sides, snapping in turn.
    const float snapA = std::max(0.f, Sin(t)), snapB = std::max(0.f, Sin(t + 0.5f));
    // The two snap amounts are half a cycle apart and clamped at zero, so the claws open in turn
    // and each stays shut for part of the cycle.
    Claw(c, {cx - 12, cy - 3}, {cx - 22, cy - 19}, snapA, -1, shell);
    Claw(c, {cx + 12, cy - 3}, {cx + 22, cy - 19}, snapB, 1, shell);
    // Eye stalks.
    c.Line(cx - 4, cy - 8, cx - 5, cy - 16, 2, shell);
    c.Line(cx + 5, cy - 8, cx + 6, cy - 16, 2, shell);
    // Eyes are drawn at the stalk tips, one unit above the stalk ends at cy - 16.
    Eye(c, cx - 5, cy - 17, 3.3f, 0.5f, 0);
    Eye(c, cx + 6, cy - 17, 3.3f, 0.5f, 0);
    // Shell.
    Path body;
    // The shell outline is symmetric about cx: it peaks at cy - 11 and has a flatter underside at
    // cy + 9. It is drawn after legs, claws and stalks so it hides their joins.
    body.Move(cx - 17, cy + 2).Quad(cx - 16, cy - 11, cx, cy - 11).Quad(cx + 16, cy - 11, cx + 17, cy + 2)
        .Quad(cx + 10, cy + 9, cx, cy + 9).Quad(cx - 10, cy + 9, cx - 17, cy + 2).Close();
    Body(c, body, shell, 2.2f);
    // The three spots are spaced 7 apart. The outer two (|i| = 1) sit 1.5 lower than the middle
    // one.
    for (int i = -1; i <= 1; ++i) c.Disc(cx + i * 7, cy - 5 + std::abs(i) * 1.5f, 1.3f, Rgb(255, 190, 170));
    Mouth(c, cx - 4, cy + 3, cx + 4, cy + 3, 2.5f, Rgb(255, 210, 200), 1.5f);
}

// ---- 12 Rudud: a springy kangaroo-like stepper with big feet -------------------------------

void Rudud(Ctx& c, float t) {
    const Col fur = Rgb(240, 165, 95), belly = Rgb(255, 230, 190);
    // Hop profile: crouch at t = 0, in the air at mid-cycle, landing near the end.
    const float air = std::max(0.f, Sin(t * 1.0f - 0.05f));
    const float crouch = 1 - air;
    const float rise = 9 * air;
    const float hx = 28, hy = 46 - rise + 3 * crouch;  // hip
    // Thick tail balancing behind.
    Path tail;
    // The tail tip follows only 40% of the rise, so it trails below the hip during the hop. The
    // crouch term sags the tail's middle when landed.
    tail.Move(hx - 4, hy - 2).Quad(hx - 16, hy + 2 + 4 * crouch, hx - 24, kGround - 3 - rise * 0.4f)
        .Line(hx - 22, kGround - 6 - rise * 0.4f).Quad(hx - 14, hy - 1, hx - 3, hy - 7).Close();
    Body(c, tail, fur, 1.8f);
    // Big hind foot and leg.
    V2 foot{hx + 2 + 4 * air, kGround - 1 - rise * 0.6f};
    LegTube(c, {hx, hy}, {foot.x - 2, foot.y - 3}, 8, 9, -1, 6, fur);
    // The shoe tilts by 18 only once air passes 0.3, so the toe-down pose appears in the upper
    // part of the hop.
    Shoe(c, foot.x + 3, foot.y + 0.5f, 15, 5, fur, air > 0.3f ? 18.f : 0.f);
    // Body leaning forward.
    c.Push();
    // Body and belly patch are rotated about the hip by 14 to 22 degrees. The head is drawn after
    // Pop, so its position is computed separately rather than following this rotation.
    c.RotateAbout(14 + 8 * air, hx, hy);
    Path body;
    body.Move(hx - 8, hy + 2).Quad(hx - 10, hy - 18, hx + 2, hy - 24).Quad(hx + 10, hy - 22, hx + 9, hy - 8)
        .Quad(hx + 8, hy + 4, hx - 8, hy + 2).Close();
    Body(c, body, fur, 2);
    BodyF(c, Path::Ellipse(hx + 3, hy - 8, 4.5f, 8), Rgb(120, 95, 70), belly, 1.3f);
    c.Pop();
    // Head with long ears and a snout.
    const float headX = hx + 12 + 2 * air, headY = hy - 24 - crouch * 2;
    // The two ears are ellipses whose angles both drop by 10 as air goes from 0 to 1, so they
    // sweep back in the air.
    Body(c, Path::Ellipse(headX - 6, headY - 12, 2.8f, 8, -18 - 10 * air), fur, 1.6f);
    Body(c, Path::Ellipse(headX - 1, headY - 13, 2.8f, 8.5f, 8 - 10 * air), fur, 1.6f);
    Path head;
    head.Move(headX - 7, headY).Quad(headX - 7, headY - 7, headX, headY - 6).Quad(headX + 9, headY - 4, headX + 11, headY + 1)
        .Quad(headX + 9, headY + 5, headX, headY + 5).Quad(headX - 7, headY + 5, headX - 7, headY).Close();
    Body(c, head, fur, 1.8f);
    // The nose dot sits on the snout tip at headX + 11.
    c.Disc(headX + 10.5f, headY + 0.5f, 1.6f, pal::Ink);
    Eye(c, headX + 1, headY - 1.5f, 2.8f, 0.7f, 0);
    Mouth(c, headX + 4, headY + 3, headX + 9, headY + 3, 1, belly, 1.2f);
    // Short arms.
    V2 sh{hx + 8, hy - 14};
    // The arm swings from 60 to 10 degrees as air goes from 0 to 1, so the arm lifts with the hop.
    V2 hand = sh + Polar(60 - 50 * air, 7);
    Tube(c, sh, hand, 3.6f, fur, 1.1f);
}

// ---- 13 Blockman: a cube-shaped man with stubby arms and legs ------------------------------

void Blockman(Ctx& c, float t) {
    const Col cube = Rgb(150, 205, 255), side = Rgb(110, 160, 235), top = Rgb(200, 235, 255);
    const float bob = Bob(t, 2);
    // x0 and y0 are the front face's top-left corner and s is its side. The top and right faces
    // are offset by (dx, dy) = (7, -6), which gives the cube depth up and to the right.
    const float x0 = 15, y0 = 20 + bob, s = 26, dx = 7, dy = -6;
    // Each leg hangs from just inside the cube's bottom edge. Step(ph, 6, 4) gives the foot's
    // offset from its rest spot at kGround - 2.
    auto leg = [&](float ph, float hipX, bool farSide) {
        V2 f = Step(ph, 6, 4);
        V2 hip{hipX, y0 + s - 1}, foot{hipX + f.x, kGround - 2 + f.y};
        Col col = farSide ? Far(cube) : cube;
        Tube(c, hip, foot, 5.5f, col, 1.4f);
        Hoof(c, {foot.x + 1.5f, foot.y + 2}, 9, 4, col);
    };
    // The far leg runs half a cycle ahead of the near leg drawn later. It is drawn before the cube
    // so the cube covers its top.
    leg(t + 0.5f, x0 + 17, true);
    // Far arm.
    {
        V2 sh{x0 + s + dx * 0.6f, y0 + 10};
        // The far arm swings 35 degrees either side of straight down, opposite to the near arm,
        // whose angle uses -35 * Cos(t).
        V2 hand = sh + Polar(90 + 35 * Cos(t), 8);
        Tube(c, sh, hand, 5, Far(cube), 1.3f);
    }
    // Cube: top, side, front faces.
    Body(c, Path::Poly({{x0, y0}, {x0 + dx, y0 + dy}, {x0 + s + dx, y0 + dy}, {x0 + s, y0}}), top, 1.8f);
    // The top and right faces are drawn before the front square, so the front face's outline
    // overlaps their shared edges.
    Body(c, Path::Poly({{x0 + s, y0}, {x0 + s + dx, y0 + dy}, {x0 + s + dx, y0 + s + dy}, {x0 + s, y0 + s}}), side, 1.8f);
    Body(c, Path::Rect(x0, y0, s, s), cube, 2);
    // Face on the front.
    Eye(c, x0 + 9, y0 + 9, 3.6f, 0.7f, 0);
    Eye(c, x0 + 18, y0 + 9, 3.6f, 0.7f, 0);
    // The mouth is 10 wide, from x0 + 9 to x0 + 19. The two lines at +12.5 and +15.5 split it into
    // three teeth of widths 3.5, 3 and 3.5.
    Path m = Path::RoundRect(x0 + 9, y0 + 16, 10, 4, 1.5f);
    c.Shape(m, Rgb(40, 50, 80), top, 1.2f);
    c.Line(x0 + 12.5f, y0 + 16, x0 + 12.5f, y0 + 20, 0.9f, top);
    c.Line(x0 + 15.5f, y0 + 16, x0 + 15.5f, y0 + 20, 0.9f, top);
    // The near leg and near arm are drawn last so they overlap the cube's front face.
    leg(t, x0 + 9, false);
    {
        V2 sh{x0 + 2, y0 + 11};
        V2 hand = sh + Polar(100 - 35 * Cos(t), 9);
        Tube(c, sh, hand, 5.5f, cube, 1.4f);
        // The hand is a 5 by 5 square centred on the arm's end point.
        Body(c, Path::Rect(hand.x - 2.5f, hand.y - 2, 5, 5), cube, 1.2f);
    }
}

// ---- 14 Zazod: a glittering little star-spirit drifting straight, sparkling ---------------

void Zazod(Ctx& c, float t) {
    const Col gold = Rgb(255, 230, 110);
    // The body bobs 2.5 up and down. The rotation uses a slightly shifted phase, so tilting and
    // bobbing do not peak together.
    const float cx = 32, cy = 40 + 2.5f * Sin(t);
    const float rot = 8 * Sin(t + 0.15f);
    // Sparkle trail behind.
    for (int i = 0; i < 4; ++i) {
        // Each of the four sparkles has a quarter-cycle phase offset. u goes from 0 to 1 as a
        // sparkle moves from cx - 14 back to cx - 30 while shrinking.
        float u = std::fmod(t + i * 0.25f, 1.f);
        float x = cx - 14 - u * 16, y = cy + 3 * Sin(u + i * 0.3f);
        float r = 3.2f * (1 - u);
        // Radius 3.2 * (1 - u) drops below 0.4 once u passes 0.875, so a sparkle fades out before
        // it wraps back to the front. For example, u = 0.9 gives r = 0.32 and is skipped.
        if (r > 0.4f) Twinkle(c, x, y, r, Alpha(pal::White, 0.9f - 0.5f * u));
    }
    c.Push();
    c.RotateAbout(rot, cx, cy);
    std::vector<V2> star;
    // Ten points every 36 degrees start at -90. Even indices sit at radius 20 and odd ones at 9.5,
    // which makes a five-pointed star with the first tip at the -90 position.
    for (int i = 0; i < 10; ++i) star.push_back(V2{cx, cy} + Polar(-90 + i * 36, i % 2 ? 9.5f : 20));
    Path sp = Path::Smooth(star, true, 4);
    Body(c, sp, gold, 2.2f);
    // The inner highlight follows the same ten points pulled 62% of the way from the centre, so it
    // keeps the star's shape at a smaller size.
    c.Stroke(Path::Smooth([&] {
                 std::vector<V2> in;
                 for (V2 p : star) in.push_back(Lerp(V2{cx, cy}, p, 0.62f));
                 return in;
             }(),
                          true, 4),
             1, Alpha(pal::White, 0.6f));
    // The face is drawn inside the Push/RotateAbout block, so it tilts with the star.
    Eye(c, cx - 3, cy - 1, 3, 0.5f, 0);
    Eye(c, cx + 4, cy - 1, 3, 0.5f, 0);
    Mouth(c, cx - 2, cy + 5, cx + 3, cy + 5, 2, pal::White, 1.3f);
    c.Disc(cx - 6, cy + 3, 1.5f, Rgb(255, 150, 150, 0.7f));
    c.Disc(cx + 7, cy + 3, 1.5f, Rgb(255, 150, 150, 0.7f));
    c.Pop();
    // Glints popping on and off around it.
    const V2 spots[] = {{cx + 20, cy - 18}, {cx - 18, cy - 20}, {cx + 23, cy + 6}};
    for (int i = 0; i < 3; ++i) {
        // Each glint has a third-cycle offset at double speed. It is only drawn while g exceeds
        // 0.1, which hides glints too small to read.
        float g = std::max(0.f, Sin(t * 2 + i * 0.33f));
        if (g > 0.1f) Twinkle(c, spots[i].x, spots[i].y, 4.5f * g, pal::White);
    }
}

// ---- 15 Steve: a sporty sprinter with a headband, legs a blur ------------------------------

void Steve(Ctx& c, float t) {
    const Col skin = Rgb(255, 195, 150), vest = Rgb(90, 150, 255), shorts = Rgb(255, 235, 110),
              band = Rgb(255, 80, 90);
    const float bob = Bob(t, 2.5f);
    // hip is the shared height of both leg roots and the body pivot, so the whole figure bobs
    // together.
    const float hip = 40 + bob;
    auto leg = [&](float ph, bool farSide) {
        // Step(ph, 12, 8) gives a larger stride than Blockman's Step(ph, 6, 4).
        V2 f = Step(ph, 12, 8);
        V2 h{30, hip}, foot{30 + f.x, kGround - 2 + f.y};
        Col col = farSide ? Far(skin) : skin;
        LegTube(c, h, foot, 11, 11, -1, 4.6f, col);
        // The shoe tilts -15 only while f.y < -1, that is, while the foot is lifted more than one
        // unit above its rest height.
        Shoe(c, foot.x + 2, foot.y + 2, 10, 4.5f, farSide ? Far(band) : band, f.y < -1 ? -15.f : 0.f);
    };
    // Motion blur arcs under the legs.
    for (int i = 0; i < 3; ++i) {
        Path arc;
        // Three arcs around the hip with radii 19, 16 and 13 narrow their angle span by 5 at each
        // end per step. Their alpha falls from 0.3 to 0.18.
        arc.Arc(30, hip, 19 - i * 3, 60 + i * 5, 125 - i * 5);
        c.Stroke(arc, 1.4f, Alpha(pal::White, 0.3f - i * 0.06f));
    }
    SpeedLines(c, 14, 20 + bob, 9, 3, 6, pal::White);
    // Draw order is far leg, then the leaning upper body with far arm, torso, head and near arm,
    // then the near leg. The lean from RotateAbout therefore skips both legs.
    leg(t + 0.5f, true);
    c.Push();
    c.RotateAbout(14, 30, hip);
    {
        V2 sh{33, 24 + bob};
        // The two arms use +50 and -50 times Cos(t), so they always swing in opposite directions.
        float a = 50 * Cos(t);
        Limb2(c, sh, sh + Polar(90 + a, 12), 7, 7, 1, 3.6f, Far(skin));
    }
    // Torso in a vest with a number.
    Path torso;
    torso.Move(25, 22 + bob).Line(37, 22 + bob).Quad(39, 31 + bob, 36, hip + 1).Line(26, hip + 1)
        .Quad(23, 31 + bob, 25, 22 + bob).Close();
    Body(c, torso, vest, 2);
    c.Shape(Path::Rect(27.5f, 27 + bob, 7, 6), Rgb(230, 230, 240), pal::White, 1);
    // These two strokes draw a digit "1" on the white bib.
    c.Line(30, 28.5f + bob, 31.2f, 28 + bob, 1, vest);
    c.Line(31.2f, 28 + bob, 31.2f, 32 + bob, 1, vest);
    Body(c, Path::RoundRect(25, hip - 4, 12, 7, 2), shorts, 1.6f);
    // Head and headband.
    BodyF(c, Path::Circle(32, 13 + bob, 7), Rgb(150, 110, 90), skin, 1.8f);
    Path hair;
    hair.Move(25, 12 + bob).Quad(26, 4 + bob, 33, 5.5f + bob).Quad(38, 6 + bob, 39, 10 + bob).Line(25, 12 + bob).Close();
    Body(c, hair, Rgb(140, 90, 60), 1.4f);
    c.Line(25.5f, 10.5f + bob, 38.5f, 9.5f + bob, 2.8f, band);
    Path tails;
    // The two headband tails move by +fl and -fl at double speed, so they flap apart and together.
    float fl = 2 * Sin(t * 2);
    tails.Move(25.5f, 10.5f + bob).Line(18, 8 + bob + fl).Move(25.5f, 11 + bob).Line(19, 13 + bob - fl);
    c.Stroke(tails, 2, band);
    Eye(c, 35, 13 + bob, 2.2f, 0.8f, 0);
    Mouth(c, 34, 17 + bob, 38, 16.5f + bob, 1.2f, pal::Ink, 1.2f);
    {
        V2 sh{29, 25 + bob};
        float a = -50 * Cos(t);
        Limb2(c, sh, sh + Polar(90 + a, 12), 7, 7, 1, 4, skin);
    }
    c.Pop();
    leg(t, false);
}

// ---- 16 Unicorn: a white unicorn with a rainbow mane, prancing hops ------------------------

const Col kRainbow[] = {Rgb(255, 90, 90), Rgb(255, 170, 60), Rgb(255, 235, 90), Rgb(110, 235, 110),
                        Rgb(90, 180, 255), Rgb(180, 120, 255)};

// Draws a white unicorn that hops: air rises and falls with t and drives body height, leg tuck,
// head tilt and twinkles.
void Unicorn(Ctx& c, float t) {
    const Col coat = Rgb(240, 240, 255), hoof = Rgb(200, 180, 255), horn = Rgb(255, 220, 110);
    // air is the clamped positive part of the sine; rise lifts the body by up to 6 at the top of
    // the hop.
    const float air = std::max(0.f, Sin(t));
    const float rise = 6 * air;
    const float bx = 27, by = 39 - rise;  // body centre
    const float tilt = -6 * Sin(t + 0.1f);
    c.Push();
    // The whole unicorn, legs included, tilts about the body centre. Only the twinkles after Pop
    // stay level.
    c.RotateAbout(tilt, bx, by);
    // Legs: hind pair push, front pair tuck high at the top of the hop.
    auto legs = [&](bool farSide) {
        float tuck = air;
        // The far pair is shifted 2 left and drawn before the body so it reads as behind.
        float d = farSide ? -2.f : 0.f;
        // Hind leg.
        V2 hh{bx - 10 + d, by + 4};
        // The hind foot's y is min(kGround - 1, by + 25), so it never drops below kGround - 1 when
        // by is low.
        V2 hf{bx - 13 + d - 4 * air, std::min(kGround - 1, by + 25)};
        LegTube(c, hh, hf, 10, 12, 1, 4.2f, farSide ? Far(coat) : coat);
        Hoof(c, {hf.x, hf.y + 1.5f}, 5, 3, farSide ? Far(hoof) : hoof);
        // Front leg.
        V2 fh{bx + 10 + d, by + 4};
        // Above tuck 0.3 the front hoof leaves the ground and moves to a point fixed to the body,
        // (bx + 15, by + 14). The knee bend sign flips so the leg folds forward.
        V2 ff = tuck > 0.3f ? V2{bx + 15 + d, by + 14} : V2{bx + 12 + d + (farSide ? 3.f : 0.f), std::min(kGround - 1, by + 25)};
        LegTube(c, fh, ff, 10, 11, tuck > 0.3f ? -1.f : 1.f, 4.2f, farSide ? Far(coat) : coat);
        Hoof(c, {ff.x, ff.y + 1.5f}, 5, 3, farSide ? Far(hoof) : hoof);
    };
    legs(true);
    // Rainbow tail.
    for (int i = 0; i < 6; ++i) {
        Path tl;
        // Each strand's sway has a small phase offset, so the strands ripple slightly out of step.
        float w = 2 * Sin(t + i * 0.05f);
        tl.Move(bx - 13, by - 4).Quad(bx - 24 - i, by - 6 + i * 2 + w, bx - 22 - i * 0.5f, by + 10 + i * 1.5f + w);
        c.Stroke(tl, 2.2f, kRainbow[i]);
    }
    // The body ellipse is drawn after the far legs and tail so it covers their roots.
    Body(c, Path::Ellipse(bx, by, 15, 8.5f), coat, 2);
    // Neck and head.
    Path neck;
    // The neck is a quadrilateral from the body's top front up to just under the head.
    neck.Move(bx + 7, by - 5).Line(bx + 14, by - 20).Line(bx + 22, by - 19).Line(bx + 14, by + 1).Close();
    Body(c, neck, coat, 1.8f);
    Path head;
    const float hx = bx + 19, hy = by - 21;
    head.Move(hx - 5, hy - 2).Quad(hx, hy - 7, hx + 6, hy - 3).Line(hx + 12, hy + 3).Quad(hx + 13, hy + 7, hx + 9, hy + 7)
        .Line(hx + 2, hy + 5).Quad(hx - 5, hy + 4, hx - 5, hy - 2).Close();
    Body(c, head, coat, 1.8f);
    c.Disc(hx + 10.5f, hy + 4.5f, 0.9f, pal::Ink);
    Eye(c, hx + 2, hy - 1, 2.4f, 0.7f, 0);
    // Ear and horn.
    Body(c, Path::Poly({{hx - 3, hy - 4}, {hx - 2, hy - 10}, {hx + 1, hy - 5}}), coat, 1.3f);
    // The horn is a thin triangle rising from the top of the head. The two short lines across it
    // draw ridges.
    Path hornP = Path::Poly({{hx + 1, hy - 5}, {hx + 9, hy - 17}, {hx + 4, hy - 4}});
    Body(c, hornP, horn, 1.5f);
    c.Line(hx + 3, hy - 8, hx + 5.5f, hy - 8.5f, 1, horn);
    c.Line(hx + 5, hy - 11, hx + 7, hy - 12, 1, horn);
    // Rainbow mane along the neck.
    for (int i = 0; i < 6; ++i) {
        Path m;
        float w = 1.5f * Sin(t + i * 0.08f);
        // Each mane strand starts a little lower on the head and ends a little lower on the body
        // than the one before. This fans the six colours down the neck.
        m.Move(hx - 3 + i * 0.3f, hy - 3 + i * 0.6f).Quad(hx - 9 - i * 0.8f + w, hy + 4 + i, bx + 6 - i * 0.6f, by - 5 + i * 0.8f);
        c.Stroke(m, 1.8f, kRainbow[i]);
    }
    legs(false);
    c.Pop();
    // The twinkles appear under the hooves only in the upper half of the hop (air > 0.5).
    if (air > 0.5f) {
        Twinkle(c, 10, 54, 3, Alpha(pal::White, 0.8f));
        Twinkle(c, 18, 60, 2, Alpha(pal::White, 0.6f));
    }
}

// ---- 17 Idigidragon (boss): a digging dragon with drill claws and snout; spits at offset 3 --

void Drill(Ctx& c, V2 base, float len, float r, float ang, float spin, Col col) {
    // Everything is drawn in a local frame with the drill base at the origin, pointing along +x
    // after rotating by ang.
    c.Push();
    c.Translate(base.x, base.y);
    c.Rotate(ang);
    Path cone = Path::Poly({{0, -r}, {len, 0}, {0, r}});
    Body(c, cone, col, 1.6f);
    // Spiral grooves slide toward the tip as it turns.
    for (int k = 0; k < 4; ++k) {
        // Four grooves are spaced a quarter apart in u. As spin increases, each slides toward the
        // tip, then wraps back to the base.
        float u = std::fmod(spin + k * 0.25f, 1.f);
        float x = u * len * 0.9f;
        // h is the cone's half-height at x, so grooves shrink toward the tip. For example, len 13,
        // r 4.5 and u = 0.5 give x = 5.85 and h = 2.48.
        float h = r * (1 - x / len);
        c.Line(x, -h, x + 2.5f, h, 1.1f, Alpha(pal::White, 0.85f));
    }
    c.Pop();
}

void Idigidragon(Ctx& c, float t) {
    // This rounds t * 7 to the nearest whole offset, so small float errors do not drop a frame.
    // For example, t = 0.428 gives 2.996 + 0.5, which truncates to 3.
    const int off = static_cast<int>(t * 7 + 0.5f);
    const Col scale = Rgb(255, 110, 85), belly = Rgb(255, 215, 120), steel = Rgb(205, 215, 235),
              spike = Rgb(255, 175, 80);
    const bool spit = off == 3;
    const float crawl = Sin(t);
    const float cx = 26, cy = 46 + 1.5f * crawl;
    // Dirt flying back from the claws (soft, not solid).
    for (int i = 0; i < 5; ++i) {
        float u = std::fmod(t * 2 + i * 0.2f, 1.f);
        // The 4u(1 - u) term is a parabola that peaks at u = 0.5. Each clod therefore arcs up to
        // 14 above its start while drifting 22 back. The - i term staggers their heights.
        V2 p{cx - 6 - u * 22, kGround - 6 - 14 * u * (1 - u) * 4 - i};
        // Alpha runs from 0.5 at u = 0 down to 0.05 at u = 1, and odd clods get radius 2.6 instead
        // of 1.6.
        c.Disc(p.x, p.y, 1.6f + (i % 2), Alpha(Rgb(200, 150, 100), 0.45f * (1 - u) + 0.05f));
    }
    // Tail.
    Path tail;
    tail.Move(cx - 12, cy - 4).Quad(cx - 24, cy - 6 - 3 * crawl, cx - 29, cy - 16).Line(cx - 27, cy - 17)
        .Quad(cx - 21, cy + 2, cx - 10, cy + 5).Close();
    Body(c, tail, scale, 1.8f);
    Body(c, Path::Poly({{cx - 29, cy - 16}, {cx - 31, cy - 23}, {cx - 24, cy - 18}}), spike, 1.3f);
    // Far legs.
    Drill(c, {cx - 5, kGround - 4}, 7, 2.5f, 20, t * 3, Far(steel));
    Tube(c, V2{cx - 6, cy + 2}, V2{cx - 5, kGround - 4}, 5, Far(scale), 1.4f);
    // Body: low and long, with back spikes.
    for (int i = 0; i < 4; ++i) {
        float x = cx - 9 + i * 6;
        // (i + 1) / 5 * pi covers 0.2pi to 0.8pi, so the two middle spikes sit about 1.9 higher
        // than the outer ones (about 1.2). This follows the curve of the back.
        float y = cy - 10 - std::sin((i + 1) / 5.f * kPi) * 2;
        Body(c, Path::Poly({{x - 3, y + 2}, {x - 1, y - 6}, {x + 3, y + 2}}), spike, 1.3f);
    }
    Body(c, Path::Ellipse(cx, cy, 15, 9.5f), scale, 2.2f);
    Path bel;
    bel.Move(cx - 10, cy + 5).Quad(cx, cy + 12, cx + 13, cy + 4).Quad(cx, cy + 6, cx - 10, cy + 5).Close();
    BodyF(c, bel, Rgb(120, 95, 50), belly, 1.2f);
    // Head with the drill snout.
    const float hx = cx + 15, hy = cy - 8 - (spit ? 3.f : 0.f);
    c.Push();
    c.RotateAbout(spit ? -10.f : 0.f, hx, hy);
    Path head;
    head.Move(hx - 6, hy + 6).Quad(hx - 7, hy - 7, hx + 3, hy - 7).Quad(hx + 10, hy - 6, hx + 11, hy)
        .Line(hx + 11, hy + 3).Quad(hx + 6, hy + 8, hx - 6, hy + 6).Close();
    if (spit) {
        // Jaw dropped open, a glowing gob about to fly.
        Path jaw;
        // The jaw is drawn before the head outline, so the head covers the jaw's hinge and only
        // the open lower part shows.
        jaw.Move(hx - 2, hy + 4).Line(hx + 12, hy + 10).Quad(hx + 8, hy + 13, hx - 3, hy + 9).Close();
        Body(c, jaw, scale, 1.6f);
        c.Disc(hx + 14, hy + 6, 4, Rgb(255, 240, 150));
        c.Ring(hx + 14, hy + 6, 5.5f, 1.2f, Alpha(Rgb(255, 160, 60), 0.45f));
    }
    Body(c, head, scale, 2);
    // The snout drill spins at the same rate t * 3 as the claw drills.
    Drill(c, {hx + 10, hy - 1}, 13, 4.5f, 0, t * 3, steel);
    Body(c, Path::Poly({{hx - 4, hy - 6}, {hx - 9, hy - 12}, {hx, hy - 7}}), spike, 1.3f);
    Eye(c, hx + 2, hy - 2, 3.4f, 0.7f, 0.1f);
    Brow(c, hx + 2, hy - 2, 3.4f, belly, 18);
    c.Pop();
    // Near legs with drill claws.
    Tube(c, V2{cx + 8, cy + 4}, V2{cx + 11, kGround - 4 + 2 * std::max(0.f, crawl)}, 5.5f, scale, 1.5f);
    Drill(c, {cx + 11, kGround - 4 + 2 * std::max(0.f, crawl)}, 8, 2.8f, 20, t * 3, steel);
    Tube(c, V2{cx - 8, cy + 4}, V2{cx - 10, kGround - 4 + 2 * std::max(0.f, -crawl)}, 5.5f, scale, 1.5f);
    Drill(c, {cx - 10, kGround - 4 + 2 * std::max(0.f, -crawl)}, 8, 2.8f, 20, t * 3 + 0.5f, steel);
}

// ---- 18 Munky (boss): a big monkey winding up a banana throw at offset 6 -------------------

void Banana(Ctx& c, V2 at, float ang, float size) {
    // Scale is applied after Translate and Rotate, so size scales the banana about its own centre
    // without moving it off at.
    c.Push();
    c.Translate(at.x, at.y);
    c.Rotate(ang);
    c.Scale(size);
    Path b;
    // The banana is a crescent between two curves from (-8, -2) to (8, -4), with a short stalk
    // line at the (8, -4) end.
    b.Move(-8, -2).Quad(0, 7, 8, -4).Quad(1, 3, -8, -2).Close();
    Body(c, b, Rgb(255, 230, 80), 1.5f);
    c.Line(8, -4, 9.5f, -6, 1.6f, Rgb(160, 120, 60));
    c.Pop();
}

void Munky(Ctx& c, float t) {
    // The frame offset is rounded the same way as in Idigidragon. Offset 5 is the raised-banana
    // lead-in and offset 6 is the full wind-up.
    const int off = static_cast<int>(t * 7 + 0.5f);
    const Col fur = Rgb(205, 140, 80), face = Rgb(255, 215, 170);
    const bool windUp = off == 6;
    // During the wind-up the body leans a fixed -4. Otherwise it rocks 2 either way at double
    // speed.
    const float sway = windUp ? -4.f : 2 * Sin(t * 2);
    // by is the feet's ground line. The body centre rises 2 only at offset 5.
    const float cx = 30, by = kGround - 2, cy = 40 + (off == 5 ? -2.f : 0.f);
    // Curly tail.
    Path tail;
    tail.Move(cx - 10, cy + 10).Quad(cx - 24, cy + 10, cx - 24, cy - 2).Quad(cx - 24, cy - 10, cx - 17, cy - 9)
        .Quad(cx - 13, cy - 7, cx - 16, cy - 4);
    Tube(c, tail, 3.6f, fur, 1.1f);
    // Legs, squatting.
    for (int s = -1; s <= 1; s += 2) {
        Col col = s < 0 ? Far(fur) : fur;
        V2 hip{cx + s * 5, cy + 10}, foot{cx + s * 9 + 2, by};
        // The two legs bend their knees in opposite directions, so they splay outward in a squat.
        LegTube(c, hip, foot, 8, 9, s < 0 ? 1.f : -1.f, 6, col);
        Hoof(c, {foot.x + 2, by + 0.5f}, 9, 4, col);
    }
    // Far arm: knuckles down, or swung forward for balance when winding up.
    {
        V2 sh{cx + 6, cy - 6};
        // The far arm is drawn before the rotation block, so it does not sway. Outside the wind-up
        // its hand moves with sway along the ground to match the leaning body.
        V2 hand = windUp ? V2{cx + 22, cy + 2} : V2{cx + 16 + sway, by - 2};
        LegTube(c, sh, hand, 11, 12, 1, 5.5f, Far(fur));
        c.Disc(hand.x, hand.y, 3, Far(fur));
    }
    c.Push();
    // Body and head rotate about a ground point under cx, so the sway tilts the whole upper body
    // around the feet.
    c.RotateAbout(sway, cx, by);
    // Body.
    Body(c, Path::Ellipse(cx, cy, 14, 15), fur, 2.2f);
    BodyF(c, Path::Ellipse(cx + 4, cy + 3, 8, 10), Rgb(130, 100, 75), face, 1.4f);
    // Head: big ears, a pale face mask.
    const float hx = cx + 4, hy = cy - 19;
    Body(c, Path::Circle(hx - 11, hy, 5), fur, 1.6f);
    c.Disc(hx - 11, hy, 2.5f, face);
    Body(c, Path::Circle(hx, hy, 11), fur, 2);
    Path mask;
    mask.Move(hx - 6, hy - 2).Quad(hx - 4, hy - 8, hx + 1, hy - 4).Quad(hx + 6, hy - 8, hx + 9, hy - 2)
        .Quad(hx + 13, hy + 6, hx + 3, hy + 8).Quad(hx - 7, hy + 7, hx - 6, hy - 2).Close();
    BodyF(c, mask, Rgb(140, 110, 85), face, 1.4f);
    // During the wind-up both eyes get a -0.3 value and the brows switch from -5 to 20.
    Eye(c, hx - 1, hy - 2, 2.8f, 0.7f, windUp ? -0.3f : 0.f);
    Eye(c, hx + 6, hy - 2, 2.8f, 0.7f, windUp ? -0.3f : 0.f);
    Brow(c, hx - 1, hy - 2, 2.8f, fur, windUp ? 20.f : -5.f);
    Brow(c, hx + 6, hy - 2, 2.8f, fur, windUp ? 20.f : -5.f);
    c.Disc(hx + 4, hy + 2.5f, 0.9f, pal::Ink);
    c.Disc(hx + 6.5f, hy + 2.5f, 0.9f, pal::Ink);
    // Offsets 5 and 6 use the wider mouth shape; the other frames use the default shape.
    if (windUp || off == 5)
        Mouth(c, hx, hy + 5, hx + 8, hy + 5, 2, pal::Ink, 1.5f);
    else
        Mouth(c, hx + 1, hy + 5, hx + 8, hy + 5, 2.5f, pal::Ink, 1.4f);
    c.Pop();
    // Near arm: knuckle walk, or raised behind the head with a banana.
    {
        V2 sh{cx - 4, cy - 5};
        if (windUp || off == 5) {
            // The banana hand moves from (cx - 14, cy - 24) at offset 5 to further back and higher
            // at offset 6. The banana tilts from -30 to -60 with it.
            V2 hand = off == 5 ? V2{cx - 14, cy - 24} : V2{cx - 18, cy - 30};
            LegTube(c, sh, hand, 12, 12, 1, 6, fur);
            Banana(c, hand + V2{-1, -5}, off == 5 ? -30.f : -60.f, 1.0f);
            c.Disc(hand.x, hand.y, 3.4f, fur);
        } else {
            // The near walking hand moves by -sway while the far hand moves by +sway, so the
            // knuckles shuffle in opposition.
            V2 hand{cx + 2 - sway, by - 2};
            LegTube(c, sh, hand, 12, 13, 1, 6, fur);
            c.Disc(hand.x, hand.y, 3.4f, fur);
        }
    }
}

// ---- 19 Varu: a heavy rhino charging, dust puffs --------------------------------------------

void Varu(Ctx& c, float t) {
    const Col hide = Rgb(185, 195, 220), horn = Rgb(255, 240, 210);
    const float bob = Bob(t, 2);
    const float cx = 28, cy = 40 + bob;
    auto legs = [&](bool farSide) {
        float d = farSide ? 0.5f : 0.f;
        Col col = farSide ? Far(hide) : hide;
        for (int i = 0; i < 2; ++i) {
            // Front and back legs on a side are half a cycle apart, and the far side is offset
            // another half. So each diagonal pair moves together.
            float ph = t + d + i * 0.5f;
            V2 s = Step(ph, 6, 5);
            V2 hip{cx - 10 + i * 18 + (farSide ? -3.f : 0.f), cy + 6};
            V2 foot{hip.x + s.x, kGround - 1 + s.y};
            Tube(c, hip, foot, 7, col, 1.6f);
            Hoof(c, {foot.x, foot.y + 1}, 8, 3.5f, col);
        }
    };
    // The larger puff bobs with the stride; the smaller one stays fixed behind it.
    Puff(c, 6, 56 - 2 * Sin(t), 4, pal::Grey);
    Puff(c, 12, 60, 2.5f, pal::Grey);
    legs(true);
    // Tail.
    c.Line(cx - 17, cy - 4, cx - 22, cy + 1 + 2 * Sin(t), 1.8f, hide);
    // Heavy body with plates.
    Path body;
    body.Move(cx - 18, cy + 4).Quad(cx - 19, cy - 12, cx - 2, cy - 13).Quad(cx + 14, cy - 14, cx + 18, cy - 2)
        .Quad(cx + 16, cy + 10, cx, cy + 10).Quad(cx - 16, cy + 10, cx - 18, cy + 4).Close();
    Body(c, body, hide, 2.2f);
    // The two plate seams are curves down the body in a dimmed hide colour, one either side of cx.
    c.Stroke(Path().Move(cx - 6, cy - 12).Quad(cx - 9, cy - 1, cx - 5, cy + 9), 1.3f, Dim(hide, 0.75f));
    c.Stroke(Path().Move(cx + 7, cy - 12).Quad(cx + 4, cy - 1, cx + 8, cy + 9), 1.3f, Dim(hide, 0.75f));
    // Head held low, horn forward.
    const float hx = cx + 22, hy = cy + 1;
    Path head;
    head.Move(hx - 9, hy - 9).Quad(hx, hy - 10, hx + 6, hy - 4).Quad(hx + 10, hy + 2, hx + 8, hy + 6)
        .Quad(hx, hy + 9, hx - 9, hy + 5).Close();
    Body(c, head, hide, 2);
    // The big horn points forward and up from the snout; the small one sits further back on the
    // brow.
    Body(c, Path::Poly({{hx + 4, hy - 4}, {hx + 13, hy - 14}, {hx + 8, hy - 2}}), horn, 1.5f);
    Body(c, Path::Poly({{hx - 1, hy - 8}, {hx + 2, hy - 13}, {hx + 3, hy - 7}}), horn, 1.3f);
    Body(c, Path::Ellipse(hx - 7, hy - 10, 2, 3.5f, -25), hide, 1.3f);
    Eye(c, hx - 1, hy - 3, 2.4f, 0.8f, 0.1f);
    Brow(c, hx - 1, hy - 3, 2.4f, pal::White, 25);
    c.Disc(hx + 7, hy + 3, 1, pal::Ink);
    legs(false);
}

// ---- 20 Mr Dezuzi: a grumpy gentleman in a top hat, throwing arm cycling -------------------

void MrDezuzi(Ctx& c, float t) {
    const Col coat = Rgb(175, 125, 240), skin = Rgb(255, 200, 170), hat = Rgb(200, 205, 225),
              tash = Rgb(240, 240, 250);
    const float cx = 30;
    // The lean uses a quarter-phase shift from t, and the whole upper body rotates about (cx, 50)
    // near the hips.
    const float lean = 4 * Sin(t + 0.25f);
    // Legs planted.
    for (int s = -1; s <= 1; s += 2) {
        Col col = s < 0 ? Far(Rgb(120, 120, 160)) : Rgb(120, 120, 160);
        Tube(c, V2{cx + s * 4.f, 48}, V2{cx + s * 5.f, kGround - 3}, 5, col, 1.4f);
        // The legs and shoes are drawn before the lean, so they stay upright while the body tilts.
        Shoe(c, cx + s * 5.f + 2, kGround, 9, 4, s < 0 ? Far(pal::Grey) : pal::Grey);
    }
    c.Push();
    c.RotateAbout(lean, cx, 50);
    // Throwing arm windmilling overhead (behind when going back, in front when coming over).
    const float armA = -90 + 360 * t;  // shoulder angle
    const V2 sh{cx - 2, 29};
    auto arm = [&] {
        V2 hand = sh + Polar(armA + 180, 15);
        Tube(c, sh, hand, 5, coat, 1.4f);
        c.Disc(hand.x, hand.y, 2.8f, skin);
        // Only in the first half of the cycle is an extra brown disc drawn just above the hand.
        if (t < 0.5f) c.Disc(hand.x + 1, hand.y - 2, 3.4f, Rgb(200, 150, 110));
    };
    // The two calls test the same value with < 0.3 and >= 0.3, so the arm is drawn exactly once
    // per frame. It is drawn either behind the body here or in front of it after Pop.
    if (SinD(armA + 180) < 0.3f) arm();
    // Tailcoat body, portly.
    Path body;
    body.Move(cx - 10, 26).Line(cx + 9, 26).Quad(cx + 15, 38, cx + 10, 50).Line(cx - 10, 50).Line(cx - 16, 52)
        .Quad(cx - 14, 38, cx - 10, 26).Close();
    Body(c, body, coat, 2);
    Path shirt;
    shirt.Move(cx + 2, 26).Line(cx + 8, 26).Quad(cx + 12, 36, cx + 9, 47).Line(cx + 5, 47).Close();
    BodyF(c, shirt, Rgb(110, 110, 130), pal::White, 1.2f);
    c.Fill(Path::Poly({{cx + 3, 27}, {cx + 8, 27}, {cx + 5.5f, 30}}), pal::Red);
    c.Disc(cx + 7, 36, 0.9f, pal::Ink);
    c.Disc(cx + 7.5f, 41, 0.9f, pal::Ink);
    // Head: grumpy, monocle, a big moustache.
    const float hx = cx + 3, hy = 19;
    BodyF(c, Path::Circle(hx, hy, 8.5f), Rgb(150, 110, 95), skin, 1.8f);
    // Only one eye is drawn; it is the one framed by the ring and its hanging cord.
    Eye(c, hx + 4, hy - 2, 2.3f, 0.8f, 0.2f, 0.35f);
    c.Ring(hx + 4, hy - 2, 3.6f, 1.2f, Rgb(255, 220, 110));
    c.Line(hx + 4, hy + 1.6f, hx + 3, hy + 8, 0.8f, Rgb(255, 220, 110));
    Brow(c, hx + 4, hy - 2.5f, 2.6f, tash, 28);
    Path m;
    m.Move(hx + 5, hy + 3).Quad(hx + 1, hy + 2, hx - 2, hy + 6).Quad(hx + 2, hy + 5, hx + 5, hy + 5)
        .Quad(hx + 8, hy + 5, hx + 12, hy + 6).Quad(hx + 9, hy + 2, hx + 5, hy + 3).Close();
    Body(c, m, tash, 1.2f);
    // This skin disc sits over the moustache's right side, at hx + 9.
    c.Disc(hx + 9, hy + 1, 1.8f, skin);
    // Top hat.
    Body(c, Path::RoundRect(hx - 10, hy - 8.5f, 21, 3.5f, 1.5f), hat, 1.6f);
    Body(c, Path::Rect(hx - 6.5f, hy - 17.5f, 14, 9.5f), hat, 1.8f);
    // The hat band is drawn across the crown at hy - 10.5, 1 unit above its bottom edge.
    c.Line(hx - 6.5f, hy - 10.5f, hx + 7.5f, hy - 10.5f, 2.2f, Rgb(255, 110, 110));
    c.Pop();
    // This arm call falls after Pop, so when drawn here the arm does not lean with the body.
    if (SinD(armA + 180) >= 0.3f) arm();
}

// The entries follow the section numbering 11 to 20 above.
const CreatureArt kSheet2[10] = {
    {Crab}, {Rudud}, {Blockman}, {Zazod}, {Steve}, {Unicorn}, {Idigidragon}, {Munky}, {Varu}, {MrDezuzi},
};

}  // namespace

SheetArt CreatureSheet2() { return BuildCreatureSheet(kSheet2); }

}  // namespace art
