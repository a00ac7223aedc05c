// Creature sheet 3 (NME03): kinds 21-30. One function per kind; t runs 0..1 over offsets 0-6.
#include "tools/datagen/art.h"
#include "tools/datagen/art_kit.h"

namespace art {
namespace {

// ---- 21 Sticky: a gooey glue blob with bits stuck to it, stretching as it walks ------------

void Sticky(Ctx& c, float t) {
    const Col goo = Rgb(225, 245, 120);
    const float s = Sin(t);  // > 0 reaching forward, < 0 pulling the tail in
    // With s = 1 the blob centres at x 33 and is 21 wide by 17 high; with s = -1 it centres at 29
    // and is 15 by 23. It narrows and grows taller as it gathers, then spreads flat as it reaches.
    const float cx = 31 + 2 * s, w = 18 + 3 * s, h = 20 - 3 * s;
    std::vector<V2> pts;
    const int n = 20;
    for (int i = 0; i < n; ++i) {
        float a = 360.f * i / n;
        // The radius factor stays within 0.12 of 1. The 3-lobe and 5-lobe ripples move with t at
        // different rates and in opposite directions, so the outline never repeats the same bulge
        // pattern within the cycle.
        float r = 1 + 0.07f * SinD(a * 3 + t * 360) + 0.05f * SinD(a * 5 - t * 720);
        float x = CosD(a) * w * r, y = SinD(a) * h * r;
        if (y > 0) y *= 0.55f;  // flat underside
        // Only points in the forward sector get the bump: cosine above 0.5, and not much above the
        // centre line. They are pushed out by 4 * s, and only while s is positive, so the
        // pseudopod shows only while reaching.
        if (CosD(a) > 0.5f && SinD(a) > -0.2f) x += 4 * std::max(0.f, s);  // front pseudopod
        // The centre sits 12 above kGround and bobs by 1.5 * s. Because the underside is squashed
        // to 55%, the bottom edge stays near the ground line while the top moves.
        pts.push_back({cx + x, kGround - 12 + 1.5f * s + y});
    }
    // Twenty control points are smoothed into one closed outline. Every later decoration is placed
    // relative to cx, so it rides along with the stretch.
    Path body = Path::Smooth(pts, true, 6);
    // Drips hanging under the front and back.
    for (int i = 0; i < 2; ++i) {
        // The back drip (i = 0) hangs 12 behind the centre and the front drip (i = 1) hangs 10
        // ahead. The two phases differ by 0.4, so they do not swell together.
        float x = cx + (i ? 10.f : -12.f) + 1.5f * s;
        float l = 3 + 2 * std::fabs(Sin(t + i * 0.4f));
        // l runs from 3 to 5, but the height is capped at 3.5. The drips therefore only lengthen
        // between 3 and 3.5 and spend most of the cycle at the cap.
        Body(c, Path::RoundRect(x - 2, kGround - 4, 4, std::min(l, 3.5f), 2), goo, 1.3f);
    }
    // The drips are drawn before the body, so the body covers their tops and they appear to hang
    // from its underside.
    BodyF(c, body, Rgb(80, 95, 40), goo, 2.2f);
    // Stuck-on bits: a button, a leaf, a paper clip.
    c.Shape(Path::Circle(cx - 9, kGround - 18, 3.2f), Rgb(120, 60, 90), Rgb(255, 140, 190), 1.2f);
    c.Disc(cx - 10, kGround - 18, 0.7f, Rgb(255, 140, 190));
    c.Disc(cx - 8, kGround - 18, 0.7f, Rgb(255, 140, 190));
    // The leaf is rotated -30 degrees about its own centre. Pop restores the transform so the
    // paper clip and face are drawn unrotated.
    c.Push();
    c.RotateAbout(-30, cx - 13, kGround - 8);
    Body(c, Path::Ellipse(cx - 13, kGround - 8, 4, 2), pal::Green, 1.1f);
    c.Pop();
    Path clip;
    // The clip is drawn as one open stroke: up 5, a half circle from 180 to 360 degrees of radius
    // 1.5 across the top, then down the other leg.
    clip.Move(cx + 5, kGround - 4).Line(cx + 5, kGround - 9).Arc(cx + 6.5f, kGround - 9, 1.5f, 180, 360)
        .Line(cx + 8, kGround - 5);
    c.Stroke(clip, 1, pal::Grey);
    // Face.
    Eye(c, cx + 4, kGround - 23, 3.6f, 0.7f, 0);
    Eye(c, cx + 11, kGround - 22, 3.1f, 0.7f, 0);
    Mouth(c, cx + 5, kGround - 15, cx + 12, kGround - 15, 2.5f, goo, 1.5f);
    // The tongue disc sits between the mouth ends and is drawn after the mouth, so it lies on top
    // of it.
    c.Disc(cx + 10, kGround - 13, 1.2f, Rgb(255, 120, 150));  // tongue tip
    // Shine.
    Path sh;
    sh.Move(cx - 10, kGround - 26).Quad(cx - 6, kGround - 31, cx, kGround - 31);
    c.Stroke(sh, 1.6f, Alpha(pal::White, 0.9f));
}

// ---- 22 Sheepy: a fluffy sheep leaping ------------------------------------------------------

void Sheepy(Ctx& c, float t) {
    const Col wool = Rgb(245, 245, 250), face = Rgb(165, 150, 195), leg = Rgb(170, 160, 200);
    // Clamping at zero keeps the sheep grounded (air = 0) for the whole part of the cycle where
    // Sin(t) is negative. It leaps only in the positive part.
    const float air = std::max(0.f, Sin(t));
    const float cx = 29, cy = 38 - 9 * air;
    // The tilt uses a phase 0.12 ahead of the leap, so the body pitches slightly before it rises.
    const float tilt = -10 * Sin(t + 0.12f);
    c.Push();
    c.RotateAbout(tilt, cx, cy);
    // The lambda is called twice. First it draws the far pair, darkened with Far and shifted 3
    // back, before the wool. Then it draws the near pair after the wool, so the near legs overlap
    // the body.
    auto legs = [&](bool farSide) {
        Col col = farSide ? Far(leg) : leg;
        float d = farSide ? 3.f : 0.f;
        for (int i = 0; i < 2; ++i) {
            V2 hip{cx - 8 + i * 15 - d, cy + 7};
            // Above air 0.35 the legs splay to fixed angles of 120 (back) and 60 (front) at length
            // 10. Below it, the feet sit 3 outside each hip. The switch between the two poses is
            // abrupt rather than blended.
            V2 foot = air > 0.35f ? hip + Polar(i ? 60.f : 120.f, 10) : V2{hip.x + (i ? 3.f : -3.f), kGround - 1 + 9 * air};
            Tube(c, hip, foot, 3.4f, col, 1.1f);
            Hoof(c, foot + V2{0, 1}, 4.5f, 2.5f, col);
        }
    };
    legs(true);
    // Wool body.
    std::vector<Puffball> fluff;
    for (int i = 0; i < 9; ++i) {
        // The nine puffs sit at angles 10, 50, …, 330 on a 13 by 8 ellipse. Their radii alternate
        // between 5.5 and 6.5, which gives the wool a lumpy rim.
        float a = i * 40.f + 10;
        fluff.push_back({cx + 13 * CosD(a), cy + 8 * SinD(a), 5.5f + (i % 2)});
    }
    // The large central puff fills the ring so that no gap shows between the rim puffs.
    fluff.push_back({cx, cy, 11});
    CloudBody(c, fluff, Rgb(120, 120, 140), wool, 2);
    for (int i = 0; i < 4; ++i) {
        Path curl;
        // Each curl is a 240-degree arc, from 180 to 420. The arcs alternate between two heights
        // (cy - 1 and cy + 4).
        curl.Arc(cx - 8 + i * 5, cy - 1 + (i % 2) * 5, 2, 180, 420);
        c.Stroke(curl, 1, Alpha(wool, 0.7f));
    }
    legs(false);
    // Head.
    const float hx = cx + 15, hy = cy - 7;
    Body(c, Path::Ellipse(hx - 2, hy - 3, 5, 2.4f, -30), face, 1.4f);  // ear
    Path head;
    head.Move(hx - 4, hy - 6).Quad(hx + 4, hy - 8, hx + 8, hy + 1).Quad(hx + 8, hy + 6, hx + 3, hy + 6)
        .Quad(hx - 5, hy + 5, hx - 4, hy - 6).Close();
    Body(c, head, face, 1.8f);
    std::vector<Puffball> topknot = {{hx - 3, hy - 7, 3}, {hx + 1, hy - 8, 3.2f}, {hx + 4, hy - 6, 2.6f}};
    CloudBody(c, topknot, Rgb(120, 120, 140), wool, 1.5f);
    Eye(c, hx + 2.5f, hy - 1, 2.3f, 0.8f, 0);
    c.Disc(hx + 7, hy + 3, 0.9f, pal::White);
    Mouth(c, hx + 3, hy + 4, hx + 6, hy + 4, 1, pal::White, 1);
    // Pop ends the tilt before the tail. The tail therefore stays at a fixed offset from the
    // unrotated centre while the body pitches.
    c.Pop();
    // Little tail.
    CloudBody(c, {{cx - 15, cy - 4, 3}}, Rgb(120, 120, 140), wool, 1.5f);
}

// ---- 23 Wooly: a woolly mammoth-like fluffball, slow plod -----------------------------------

void Wooly(Ctx& c, float t) {
    const Col fur = Rgb(215, 150, 95), tusk = Rgb(255, 245, 220), dark = Rgb(150, 95, 60);
    // The body, legs and head are all placed from cy, so the bob from Bob moves the whole mammoth
    // up and down together.
    const float bob = Bob(t, 1.2f);
    const float cx = 28, cy = 38 + bob;
    auto legs = [&](bool farSide) {
        Col col = farSide ? Far(fur) : fur;
        for (int i = 0; i < 2; ++i) {
            // The phases are: near back t, near front t + 0.5, far back t + 0.5, far front t + 1.
            // The two legs on one side are always half a cycle apart.
            V2 s = Step(t + (farSide ? 0.5f : 0.f) + i * 0.5f, 4, 3);
            float x = cx - 9 + i * 17 + (farSide ? -3.f : 0.f);
            // Each leg runs from cy + 6 down to kGround + s.y, so its length changes with the step
            // lift instead of the leg moving as a rigid block.
            Body(c, Path::RoundRect(x - 4 + s.x, cy + 6, 8, kGround - cy - 6 + s.y, 3), col, 1.6f);
            c.Line(x - 3 + s.x, kGround - 2 + s.y, x + 3 + s.x, kGround - 2 + s.y, 1, tusk);
        }
    };
    legs(true);
    // Shaggy body: a ring of tufts around a round core.
    std::vector<Puffball> fluff;
    for (int i = 0; i < 12; ++i) {
        float a = i * 30.f;
        // Only puffs below the centre (positive sine) are pulled in to 80% of the vertical radius.
        // This flattens the belly, and the radii cycle through 5, 5.7 and 6.4.
        fluff.push_back({cx + 16 * CosD(a), cy + 13 * SinD(a) * (SinD(a) > 0 ? 0.8f : 1.f), 5 + (i % 3) * 0.7f});
    }
    fluff.push_back({cx, cy, 15});
    CloudBody(c, fluff, Rgb(95, 60, 40), fur, 2);
    // Hanging strands.
    for (int i = 0; i < 6; ++i) {
        float x = cx - 14 + i * 5.5f;
        // Each strand is offset in phase by 0.15 from its neighbour, which makes the sway ripple
        // along the fringe.
        float sw = 1.5f * Sin(t + i * 0.15f);
        c.Stroke(Path().Move(x, cy + 2).Quad(x + sw, cy + 8, x + sw * 1.5f, cy + 13), 1.2f, dark);
    }
    legs(false);
    // Head, trunk and tusk at the front.
    const float hx = cx + 15, hy = cy - 6;
    CloudBody(c, {{hx, hy, 8}, {hx - 3, hy - 6, 5}, {hx + 3, hy - 7, 4}}, Rgb(95, 60, 40), fur, 1.8f);
    Path trunk;
    float curl = 3 * Sin(t + 0.2f);
    // The trunk tip moves by the full curl while the mid control point moves only 0.3 of it, so
    // the curling concentrates at the end.
    trunk.Move(hx + 5, hy + 2).Quad(hx + 12, hy + 8, hx + 11, hy + 16 + curl * 0.3f).Quad(hx + 10, hy + 20, hx + 14, hy + 19 + curl);
    Tube(c, trunk, 5, fur, 1.4f);
    Path tk;
    tk.Move(hx + 2, hy + 5).Quad(hx + 6, hy + 13, hx + 14, hy + 10);
    // The tusk is drawn after the trunk so it crosses in front of it.
    Tube(c, tk, 3, tusk, 1);
    Eye(c, hx + 3, hy - 2, 2.4f, 0.8f, 0.1f, 0.3f);
}

// ---- 24 Squiggly: a wriggly squiggle worm with a wobbling outline ---------------------------

void Squiggly(Ctx& c, float t) {
    const Col a = Rgb(255, 110, 200), b = Rgb(255, 200, 90);
    std::vector<V2> spine;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        float u = static_cast<float>(i) / n;
        float x = 6 + u * 44;
        // The amplitude grows from 2.4 at the tail (u = 0) to 6 just before the head. Past u =
        // 0.85 it is cut to 60%, for example 3.6 at u = 1, which steadies the head.
        float amp = 6 * (0.4f + 0.6f * u) * (u > 0.85f ? 0.6f : 1.f);
        // Subtracting t makes the wave travel along the body. The - u * 10 term raises the head
        // end by 10 so the worm slopes upward toward the front.
        spine.push_back({x, kGround - 12 - amp * Sin(u * 1.6f - t) - u * 10});
    }
    Path sp = Path::Smooth(spine, false, 4);
    // Thick striped body: outline, fill, then stripes across it.
    c.Stroke(sp, 12, a);
    c.Stroke(sp, 8.5f, FillOf(a));
    // The stripes sample the smoothed path's own points rather than the 17 spine points, so they
    // follow the drawn curve.
    const auto& pts = sp.contours[0].pts;
    // The stripes start at point 6 and take every 7th point. The i + 3 < size test keeps pts[i +
    // 2] in range.
    for (size_t i = 6; i + 3 < pts.size(); i += 7) {
        V2 p = pts[i], q = pts[i + 2];
        V2 d = q - p;
        float l = std::hypot(d.x, d.y);
        if (l < 0.01f) continue;
        // The unit normal is scaled to 4.2, just inside the 4.25 half-width of the fill stroke, so
        // the stripes stay within the outline.
        V2 nrm{-d.y / l * 4.2f, d.x / l * 4.2f};
        c.Line(p.x + nrm.x, p.y + nrm.y, p.x - nrm.x, p.y - nrm.y, 1.6f, b);
    }
    // Tail tip and the head.
    V2 head = spine.back();
    Body(c, Path::Circle(head.x + 3, head.y - 1, 8), a, 2);
    Eye(c, head.x + 2, head.y - 4, 3, 0.7f, 0);
    Eye(c, head.x + 8, head.y - 4, 2.6f, 0.7f, 0);
    // The mouth curve follows Sin(t), so it passes through a flat line and changes sign during the
    // cycle.
    Mouth(c, head.x + 3, head.y + 3, head.x + 9, head.y + 2, 2.5f * Sin(t), b, 1.4f);
    // Little antennae wobbling.
    c.Stroke(Path().Move(head.x + 1, head.y - 8).Quad(head.x, head.y - 13, head.x - 3 + 2 * Sin(t), head.y - 15), 1.3f, b);
    // The bulb is placed at the same point as the antenna's end control point, so the two stay
    // joined while the tip wobbles.
    c.Disc(head.x - 3 + 2 * Sin(t), head.y - 15, 1.6f, b);
}

// ---- 25 Key: a living key with eyes, bouncing on its bit ------------------------------------

void Key(Ctx& c, float t) {
    const Col gold = Rgb(255, 210, 80);
    const float squash = 1 - 0.12f * std::max(0.f, Cos(t));  // squashed on landing at t = 0
    // rise is zero while Sin(t) is negative, so the key rests on its bit for that part of the
    // cycle and the bounce is at most 4.
    const float rise = 4 * std::max(0.f, Sin(t * 1.0f));
    const float tilt = 8 * Sin(t);
    c.Push();
    // The origin moves to the key's ground contact. Every shape below is drawn at negative y, so
    // the bit is at the bottom and the bow is on top.
    c.Translate(32, kGround - rise);
    c.Rotate(tilt);
    // The width scale is divided by sqrt(squash) so the key widens as it flattens. At the full
    // squash of 0.88 the x scale becomes about 0.94 and the y scale about 0.77.
    c.Scale(0.88f / std::sqrt(squash), 0.88f * squash);
    // Bit (teeth) at the bottom, the shaft, then the bow with a face.
    Path bit = Path::Poly({{0, -2}, {9, -2}, {9, -6}, {6, -6}, {6, -9}, {9, -9}, {9, -13}, {0, -13}});
    Body(c, bit, gold, 1.6f);
    Body(c, Path::RoundRect(-3, -38, 6, 37, 2), gold, 1.8f);
    c.Line(-3, -30, 3, -30, 1.2f, gold);
    Path bow = Path::Circle(0, -46, 13);
    // The small ellipse is added as a second contour of the bow path, so the Fill and Stroke that
    // follow treat both shapes together.
    bow.Add(Path::Ellipse(0, -53, 3, 2.2f));
    c.Fill(bow, FillOf(gold), true);
    c.Stroke(bow, 2, gold);
    Eye(c, -4, -45, 3.6f, 0.5f, 0.1f);
    Eye(c, 4.5f, -45, 3.6f, 0.5f, 0.1f);
    Mouth(c, -3, -39, 4, -39, 2.5f, gold, 1.4f);
    c.Pop();
    // The dust marks are drawn outside the transform, in screen space, and only while rise is
    // below 1, that is near landing.
    if (rise < 1) {
        c.Line(20, kGround - 2, 16, kGround - 5, 1.2f, Alpha(pal::White, 0.45f));
        c.Line(44, kGround - 2, 48, kGround - 5, 1.2f, Alpha(pal::White, 0.45f));
    }
}

// ---- 26 Bo: a stocky strongman carrying a staff ---------------------------------------------

void Bo(Ctx& c, float t) {
    const Col skin = Rgb(255, 190, 140), robe = Rgb(255, 150, 60), staff = Rgb(225, 175, 115),
              hair = Rgb(120, 90, 200), belt = Rgb(255, 235, 120);
    const float bob = Bob(t, 1.8f);
    // Both legs share the same hip at x 30. Only the step phase and the far-side colouring tell
    // them apart.
    auto leg = [&](float ph, bool farSide) {
        V2 f = Step(ph, 7, 4);
        V2 hip{30, 46 + bob}, foot{30 + f.x, kGround - 2 + f.y};
        Col col = farSide ? Far(robe) : robe;
        Tube(c, hip, foot, 7, col, 1.6f);
        Shoe(c, foot.x + 2, foot.y + 2, 10, 4.5f, farSide ? Far(skin) : skin);
    };
    // The far leg runs half a cycle ahead and is drawn before everything else, so the staff and
    // torso overlap it.
    leg(t + 0.5f, true);
    // Staff carried across the body, tip forward.
    c.Push();
    // The staff rocks by up to 4 degrees about a point on the body. Pop ends the rock before the
    // torso, so only the staff tilts.
    c.RotateAbout(-4 * Sin(t), 32, 34 + bob);
    // The same segment is stroked twice, thick and then thin in a lighter colour, which gives it a
    // rim and a core.
    c.Line(10, 44 + bob, 56, 18 + bob, 3.4f, staff);
    c.Line(10, 44 + bob, 56, 18 + bob, 1.2f, FillOf(staff));
    c.Disc(56, 18 + bob, 2.6f, belt);
    c.Disc(10, 44 + bob, 2.2f, belt);
    c.Pop();
    // Broad torso.
    Path torso;
    torso.Move(17, 24 + bob).Quad(30, 19 + bob, 43, 24 + bob).Quad(42, 36 + bob, 38, 47 + bob).Line(22, 47 + bob)
        .Quad(18, 36 + bob, 17, 24 + bob).Close();
    Body(c, torso, robe, 2.2f);
    c.Line(22, 41 + bob, 38, 41 + bob, 2.6f, belt);
    // Muscle lines.
    c.Stroke(Path().Move(25, 27 + bob).Quad(30, 31 + bob, 35, 27 + bob), 1.2f, Alpha(skin, 0.8f));
    // Head with a topknot and headband.
    const float hx = 31, hy = 14 + bob;
    BodyF(c, Path::Circle(hx, hy, 7.5f), Rgb(150, 105, 80), skin, 1.8f);
    Body(c, Path::Circle(hx - 2, hy - 10, 3.2f), hair, 1.4f);
    c.Line(hx - 7, hy - 3, hx + 7, hy - 3.5f, 2.4f, pal::Red);
    Eye(c, hx + 3.5f, hy - 0.5f, 2.2f, 0.8f, 0, 0.3f);
    Brow(c, hx + 3.5f, hy, 2.2f, hair, 12);
    Mouth(c, hx + 2, hy + 4, hx + 6, hy + 4, -1, pal::Ink, 1.3f);
    // Arms gripping the staff.
    V2 grip1{22, 39 + bob}, grip2{42, 27.5f + bob};
    Tube(c, V2{20, 26 + bob}, grip1, 6, skin, 1.5f);
    Tube(c, V2{40, 26 + bob}, grip2, 6, skin, 1.5f);
    c.Disc(grip1.x, grip1.y, 3.2f, skin);
    c.Disc(grip2.x, grip2.y, 3.2f, skin);
    // The near leg is drawn last, over the torso and staff ends.
    leg(t, false);
}

// ---- 27 Ard: an armoured armadillo, hopping --------------------------------------------------

void Ard(Ctx& c, float t) {
    const Col shell = Rgb(230, 190, 130), skin = Rgb(255, 170, 160);
    const float air = std::max(0.f, Sin(t));
    const float cx = 30, cy = 45 - 10 * air;
    const float curl = air;  // curls up a little in the air
    c.Push();
    // In the air the armadillo turns 20 * air degrees, for example 20 at the top of the hop. On
    // the ground the rocking term scaled by (1 - air) takes over, at double frequency.
    c.RotateAbout(20 * curl - 6 * (1 - air) * Sin(t * 2), cx, cy);
    // Legs.
    for (int s = 0; s < 2; ++s) {
        // s = 0 draws the darkened far legs first, offset 2 back. s = 1 draws the near legs over
        // them.
        Col col = s ? skin : Far(skin);
        for (int i = 0; i < 2; ++i) {
            V2 hip{cx - 8 + i * 15 - (s ? 0.f : 2.f), cy + 6};
            // The legs shorten from 9 on the ground to 2.7 at full air, which tucks them under the
            // shell.
            V2 foot = hip + V2{0, 9 * (1 - curl * 0.7f)};
            Tube(c, hip, foot, 3.6f, col, 1.1f);
            c.Disc(foot.x + 1, foot.y, 2, col);
        }
    }
    // Tail.
    c.Stroke(Path().Move(cx - 15, cy + 3).Quad(cx - 22, cy + 6, cx - 24, cy + 10 - 6 * curl), 2.6f, skin);
    // Banded shell dome.
    Path dome;
    dome.Move(cx - 18, cy + 6).Quad(cx - 18, cy - 15, cx, cy - 15).Quad(cx + 17, cy - 15, cx + 17, cy + 6).Close();
    Body(c, dome, shell, 2.2f);
    for (int i = -2; i <= 2; ++i) {
        float x = cx + i * 6;
        // The band tops drop by 1.5 per step from the middle band, following the curve of the
        // dome.
        c.Stroke(Path().Move(x, cy - 14 + std::abs(i) * 1.5f).Quad(x + 1, cy - 4, x, cy + 6), 1.4f, shell);
        for (int k = 0; k < 2; ++k) c.Disc(x + 3, cy - 8 + k * 7, 0.9f, Alpha(shell, 0.8f));
    }
    // Head with a long snout and big ears.
    const float hx = cx + 17, hy = cy + 1;
    Body(c, Path::Ellipse(hx - 1, hy - 8, 2.5f, 5, 15), skin, 1.4f);
    Path head;
    head.Move(hx - 4, hy - 5).Quad(hx + 4, hy - 6, hx + 13, hy + 1).Quad(hx + 13, hy + 4, hx + 9, hy + 4)
        .Line(hx - 3, hy + 5).Close();
    Body(c, head, skin, 1.7f);
    c.Disc(hx + 12.5f, hy + 2, 1.2f, pal::Ink);
    Eye(c, hx + 1.5f, hy - 1.5f, 2.2f, 0.8f, 0);
    c.Pop();
}

// ---- 28 Ze Rudo: a big chomping mouth on legs, jaws snapping rapidly ------------------------

void ZeRudo(Ctx& c, float t) {
    const Col skin = Rgb(60, 230, 200), gum = Rgb(255, 110, 150), tooth = Rgb(250, 250, 255);
    const float open = 0.5f + 0.5f * Cos(t);  // open at t = 0, shut mid-cycle
    // gape runs from 4 degrees when shut to 20 when fully open.
    const float gape = 4 + 16 * open;
    const float cx = 32, jawY = 38;  // hinge line
    auto leg = [&](float ph, bool farSide) {
        V2 f = Step(ph, 7, 5);
        V2 hip{cx - 2 + (farSide ? -3.f : 3.f), 48}, foot{hip.x + f.x, kGround - 2 + f.y};
        Col col = farSide ? Far(skin) : skin;
        Tube(c, hip, foot, 4.5f, col, 1.3f);
        Shoe(c, foot.x + 2, foot.y + 2, 10, 4.5f, farSide ? Far(gum) : gum);
    };
    // The legs run at double speed (t * 2), so they take two steps per jaw cycle. The far leg is
    // offset by 0.5.
    leg(t * 2 + 0.5f, true);
    // Lower jaw.
    c.Push();
    // The lower jaw turns +12 * open about the hinge at cx - 18. The upper jaw later turns -gape
    // about the same point. The two open in opposite directions, up to 12 and -20 degrees.
    c.RotateAbout(12 * open, cx - 18, jawY);
    Path lower;
    lower.Move(cx - 20, jawY).Line(cx + 19, jawY).Quad(cx + 20, jawY + 13, cx, jawY + 12).Quad(cx - 20, jawY + 12, cx - 20, jawY).Close();
    Body(c, lower, skin, 2.2f);
    c.Fill(Path::RoundRect(cx - 15, jawY - 1, 30, 4, 2), gum);
    Path teethLo;
    for (int i = 0; i < 6; ++i) {
        float x = cx - 16 + i * 6;
        teethLo.Add(Path::Poly({{x, jawY + 1}, {x + 2.5f, jawY - 4}, {x + 5, jawY + 1}}));
    }
    // All six teeth are added to one path, so a single Shape call fills and outlines them
    // together.
    c.Shape(teethLo, tooth, tooth, 0.8f);
    c.Pop();
    // Upper jaw: a dome that lifts open.
    c.Push();
    c.RotateAbout(-gape, cx - 18, jawY);
    Path upper;
    upper.Move(cx - 20, jawY).Quad(cx - 20, jawY - 24, cx, jawY - 24).Quad(cx + 20, jawY - 24, cx + 21, jawY)
        .Close();
    Body(c, upper, skin, 2.2f);
    c.Fill(Path::RoundRect(cx - 16, jawY - 3, 33, 4, 2), gum);
    Path teethUp;
    for (int i = 0; i < 6; ++i) {
        float x = cx - 15 + i * 6;
        teethUp.Add(Path::Poly({{x, jawY - 1}, {x + 2.5f, jawY + 4}, {x + 5, jawY - 1}}));
    }
    c.Shape(teethUp, tooth, tooth, 0.8f);
    // One big eye on top.
    Eye(c, cx + 4, jawY - 15, 5.5f, 0.6f, 0.2f);
    Brow(c, cx + 4, jawY - 15, 5.5f, pal::White, 18);
    c.Pop();
    // Tongue visible when open.
    if (open > 0.35f) c.Fill(Path::Ellipse(cx - 3, jawY + 2 + gape * 0.1f, 8, 2.5f), Rgb(255, 140, 170));
    leg(t * 2, false);
}

// ---- 29 Gee: a giraffe; offset 0 is also the mount drawn over a riding hero -----------------

void Gee(Ctx& c, float t) {
    const Col coat = Rgb(255, 205, 95), spot = Rgb(215, 125, 60), saddle = Rgb(255, 90, 110),
              hoof = Rgb(150, 110, 80);
    const float flex = 0.5f - 0.5f * Cos(t);  // 0 at offset 0: standing tall for the rider
    const float by = 44 + 3 * flex;           // top line of the back
    const float cx = 26;
    // Legs.
    auto legs = [&](bool farSide) {
        Col col = farSide ? Far(coat) : coat;
        for (int i = 0; i < 2; ++i) {
            float x = cx - 11 + i * 20 + (farSide ? 3.f : 0.f);
            V2 hip{x, by + 8}, foot{x + (i ? 1.f : -1.f), kGround - 1};
            LegTube(c, hip, foot, 6 + 0.5f, 6, i ? 1.f : -1.f, 3.6f, col);
            Hoof(c, foot + V2{0, 1}, 4.5f, 2.5f, farSide ? Far(hoof) : hoof);
        }
    };
    legs(true);
    // Tail.
    c.Stroke(Path().Move(cx - 16, by + 2).Quad(cx - 21, by + 6, cx - 20 + Sin(t), by + 12), 1.5f, coat);
    c.Disc(cx - 20 + Sin(t), by + 13, 1.8f, spot);
    // Neck rising at the front, the head on top.
    const float nx = cx + 14, hx = nx + 10, hy = 10 + 3 * flex;
    Path neck;
    neck.Move(nx - 4, by + 4).Line(hx - 5, hy + 4).Line(hx + 1, hy + 5).Line(nx + 8, by + 6).Close();
    Body(c, neck, coat, 1.8f);
    for (int i = 0; i < 4; ++i) {
        V2 p = Lerp(V2{nx + 2, by + 1}, V2{hx - 2, hy + 8}, 0.15f + i * 0.22f);
        c.Fill(Path::Ellipse(p.x, p.y, 2.2f, 1.6f, -60), spot);
    }
    // Mane along the back of the neck.
    for (int i = 0; i < 6; ++i) {
        V2 p = Lerp(V2{nx - 4, by + 2}, V2{hx - 5, hy + 4}, i / 6.f);
        c.Line(p.x, p.y, p.x - 2.5f, p.y + 1, 1.6f, spot);
    }
    // Body with spots and the saddle.
    Path body;
    body.Move(cx - 17, by + 4).Quad(cx - 17, by - 1, cx - 10, by).Line(cx + 12, by).Quad(cx + 20, by, cx + 19, by + 6)
        .Quad(cx + 18, by + 12, cx + 10, by + 12).Line(cx - 10, by + 12).Quad(cx - 17, by + 12, cx - 17, by + 4).Close();
    Body(c, body, coat, 2);
    for (V2 p : {V2{cx - 12, by + 7}, V2{cx + 12, by + 6}, V2{cx + 5, by + 9}})
        c.Fill(Path::Ellipse(p.x, p.y, 2.6f, 2), spot);
    Path sad;
    sad.Move(cx - 9, by + 1).Quad(cx - 2, by + 3, cx + 6, by + 1).Line(cx + 5, by + 9).Line(cx - 8, by + 9).Close();
    Body(c, sad, saddle, 1.6f);
    c.Line(cx - 8, by + 1, cx - 10, by - 2, 1.6f, saddle);
    // Head.
    Path head;
    head.Move(hx - 6, hy + 3).Quad(hx - 5, hy - 4, hx + 2, hy - 3).Line(hx + 9, hy + 1).Quad(hx + 11, hy + 5, hx + 7, hy + 6)
        .Line(hx - 3, hy + 6).Close();
    Body(c, head, coat, 1.8f);
    // Ossicones and ear.
    c.Line(hx - 3, hy - 3, hx - 4, hy - 8, 1.6f, coat);
    c.Line(hx, hy - 3, hx + 0.5f, hy - 8, 1.6f, coat);
    c.Disc(hx - 4, hy - 8.5f, 1.5f, spot);
    c.Disc(hx + 0.5f, hy - 8.5f, 1.5f, spot);
    Body(c, Path::Ellipse(hx - 6, hy - 1, 3, 1.4f, -20), coat, 1.2f);
    Eye(c, hx + 0.5f, hy, 2.2f, 0.8f, 0);
    c.Disc(hx + 8.5f, hy + 3.5f, 0.8f, pal::Ink);
    legs(false);
}

// ---- 30 Skippy: a bouncy ball creature skipping, with a bubble sheen ------------------------

void Skippy(Ctx& c, float t) {
    const Col ball = Rgb(150, 170, 255);
    const float ground = std::max(0.f, Cos(t));           // in contact near t = 0
    const float rise = 14 * std::max(0.f, Sin(t * 0.5f + 0.0f)) * (1 - ground * 0.8f);
    const float sq = 1 - 0.18f * ground * ground;          // squash on contact
    const float r = 15;
    const float cx = 32, cy = kGround - 4 - r * sq - rise;
    // Little feet.
    for (int s = -1; s <= 1; s += 2) {
        float fx = cx + s * 6 + 2;
        float fy = std::min(kGround - 1.f, cy + r * sq + 3);
        c.Line(fx, cy + r * sq - 2, fx + 1, fy - 1, 2.4f, s < 0 ? Far(ball) : ball);
        BodyF(c, Path::Ellipse(fx + 2.5f, fy, 3.5f, 1.8f), FillOf(pal::Pink), pal::Pink, 1.2f);
    }
    c.Push();
    c.Translate(cx, cy);
    c.Scale(1 / sq, sq);
    Body(c, Path::Circle(0, 0, r), ball, 2.2f);
    // Bubble sheen: a bright arc and a rainbow rim.
    Path sheen;
    sheen.Arc(0, 0, r - 4, 200, 250);
    c.Stroke(sheen, 2.2f, pal::White);
    for (int i = 0; i < 3; ++i) {
        Path rim;
        rim.Arc(0, 0, r - 1.6f - i * 1.1f, 20, 80);
        c.Stroke(rim, 0.9f, Alpha(i == 0 ? pal::Pink : (i == 1 ? pal::Yellow : pal::Teal), 0.8f));
    }
    c.Disc(-7, -9, 1.6f, pal::White);
    Eye(c, 3, -3, 3.6f, 0.6f, 0);
    Eye(c, 10, -3.5f, 3, 0.6f, 0);
    Mouth(c, 3, 4, 10, 4, 3, pal::White, 1.4f);
    c.Pop();
}

// Entry i is the draw function for kind 21 + i, so the order of this table sets which creature
// each kind shows.
const CreatureArt kSheet3[10] = {
    {Sticky}, {Sheepy}, {Wooly}, {Squiggly}, {Key}, {Bo}, {Ard}, {ZeRudo}, {Gee}, {Skippy},
};

}  // namespace

// The table is passed whole to BuildCreatureSheet, which produces this sheet's art.
SheetArt CreatureSheet3() { return BuildCreatureSheet(kSheet3); }

}  // namespace art
