// Creature sheet 4 (NME04): kinds 31-40. One function per kind; t runs 0..1 over offsets 0-6.
#include "tools/datagen/art.h"
#include "tools/datagen/art_kit.h"

namespace art {

// A wrapped present with a bow (also thrown by the toss bosses).
void Present(Ctx& c, V2 at, float size, float ang, Col box, Col ribbon) {
    // The box is laid out in a 14 by 12 local frame centred on at, then rotated by ang and scaled
    // by size. For example, size 0.8 gives an 11.2 by 9.6 box.
    c.Push();
    c.Translate(at.x, at.y);
    c.Rotate(ang);
    c.Scale(size);
    Body(c, Path::Rect(-7, -6, 14, 12), box, 1.6f);
    c.Line(0, -6, 0, 6, 2.2f, ribbon);
    c.Line(-7, 0, 7, 0, 2.2f, ribbon);
    // The two bow loops mirror each other at ±25 degrees. The knot disc is drawn last to cover
    // where they meet.
    Body(c, Path::Ellipse(-3, -8, 3.2f, 2, -25), ribbon, 1.2f);
    Body(c, Path::Ellipse(3, -8, 3.2f, 2, 25), ribbon, 1.2f);
    c.Disc(0, -7, 1.5f, ribbon);
    c.Pop();
}

namespace {

// ---- 31 Dez: a little helicopter bug, rotor spinning ---------------------------------------

void Dez(Ctx& c, float t) {
    const Col shell = Rgb(150, 255, 120), rotor = Rgb(230, 240, 255), spot = Rgb(60, 120, 60);
    const float cx = 32, cy = 40 + 2 * Sin(t);
    // The tilt is constant, so the forward lean never changes. Only cy bobs, by 2 * Sin(t).
    const float tilt = 8;  // nose down, flying forward
    c.Push();
    c.RotateAbout(tilt, cx, cy);
    // Tail boom with a little spinning tail rotor.
    Tube(c, V2{cx - 10, cy - 2}, V2{cx - 24, cy - 6}, 4, shell, 1.2f);
    // tr reaches 720 degrees at t = 1, so the tail rotor makes two full turns per cycle.
    float tr = 360 * t * 2;
    // The line runs through the hub from one tip to the opposite tip, so a single stroke draws
    // both tail blades.
    c.Line(cx - 24 + 5 * CosD(tr), cy - 6 + 5 * SinD(tr), cx - 24 - 5 * CosD(tr), cy - 6 - 5 * SinD(tr), 1.8f, rotor);
    c.Ring(cx - 24, cy - 6, 5, 0.8f, Alpha(rotor, 0.35f));
    // Skids.
    c.Line(cx - 9, cy + 14, cx + 10, cy + 14, 1.8f, rotor);
    c.Line(cx - 5, cy + 9, cx - 6, cy + 14, 1.6f, rotor);
    c.Line(cx + 5, cy + 9, cx + 6, cy + 14, 1.6f, rotor);
    // Ladybird body.
    Body(c, Path::Ellipse(cx, cy, 13, 11), shell, 2.2f);
    c.Line(cx - 3, cy - 10, cx - 5, cy + 10, 1.2f, Dim(shell, 0.7f));
    for (V2 p : {V2{cx - 8, cy - 3}, V2{cx - 9, cy + 5}, V2{cx + 1, cy + 6}}) c.Disc(p.x, p.y, 2, spot);
    // Head with big eyes and antennae.
    Body(c, Path::Circle(cx + 11, cy + 1, 7), shell, 2);
    Eye(c, cx + 12, cy - 1, 3.5f, 0.7f, 0.2f);
    c.Line(cx + 13, cy - 6, cx + 17, cy - 11, 1.2f, shell);
    c.Disc(cx + 17, cy - 11, 1.4f, shell);
    Mouth(c, cx + 12, cy + 4, cx + 16, cy + 4, 1.5f, pal::White, 1.1f);
    // Rotor mast and blades (two-bladed: half a turn loops the cycle).
    c.Line(cx, cy - 11, cx, cy - 17, 2, rotor);
    // Each blade's spin is drawn on a 24 by 3 ellipse, so the disc looks foreshortened, seen
    // nearly edge-on.
    const float a = 180 * t;
    for (int k = 0; k < 2; ++k) {
        float ang = a + k * 180;
        V2 tip{cx + 24 * CosD(ang), cy - 17 + 3 * SinD(ang)};
        c.Line(cx, cy - 17, tip.x, tip.y, 2.6f, rotor);
    }
    // A faint full ellipse along the blade path suggests motion blur behind the two visible
    // blades.
    c.Stroke(Path::Ellipse(cx, cy - 17, 24, 3), 1, Alpha(rotor, 0.35f));
    c.Disc(cx, cy - 17, 2.2f, pal::Red);
    c.Pop();
}

// ---- 32 Derove: a walking bomb with a sputtering fuse ---------------------------------------

void Derove(Ctx& c, float t) {
    const Col bomb = Rgb(140, 150, 200), cap = Rgb(200, 205, 225), fuse = Rgb(230, 190, 140);
    const float bob = Bob(t, 2);
    const float cx = 31, cy = 41 + bob;
    auto leg = [&](float ph, bool farSide) {
        V2 f = Step(ph, 6, 4);
        // The far hip is 5 behind the centre and the near hip 4 ahead. Feet land at kGround - 2
        // plus the step offset.
        V2 hip{cx + (farSide ? -5.f : 4.f), cy + 12}, foot{hip.x + f.x, kGround - 2 + f.y};
        Col col = farSide ? Far(cap) : cap;
        Tube(c, hip, foot, 3.4f, col, 1);
        Shoe(c, foot.x + 2, foot.y + 2, 9, 4, farSide ? Far(pal::Orange) : pal::Orange);
    };
    // The far leg goes first, half a cycle ahead, and the near leg is drawn at the very end, so
    // the body sits between them.
    leg(t + 0.5f, true);
    Body(c, Path::Circle(cx, cy, 15), bomb, 2.2f);
    Path shine;
    shine.Arc(cx, cy, 11, 200, 250);
    c.Stroke(shine, 2.4f, pal::White);
    Body(c, Path::RoundRect(cx + 2, cy - 19, 9, 6, 1.5f), cap, 1.6f);
    // Fuse with sparks.
    Path fz;
    fz.Move(cx + 7, cy - 19).Quad(cx + 9, cy - 25, cx + 14, cy - 25);
    c.Stroke(fz, 2, fuse);
    const V2 tip{cx + 14, cy - 25};
    for (int i = 0; i < 5; ++i) {
        // The five sparks are spaced 72 degrees apart and turn one full revolution per cycle.
        // Even-indexed sparks are orange and odd ones yellow.
        float a = i * 72 + t * 360;
        // Each spark length pulses between 3 and 6, with each spark's phase 0.2 behind the
        // previous one.
        float l = 3 + 3 * std::fabs(Sin(t * 2 + i * 0.2f));
        V2 e = tip + Polar(a, l);
        c.Line(tip.x, tip.y, e.x, e.y, 1.2f, i % 2 ? pal::Yellow : pal::Orange);
    }
    // The bright disc covers the spark roots at the fuse tip.
    c.Disc(tip.x, tip.y, 2, Rgb(255, 250, 200));
    // Angry face.
    Eye(c, cx + 3, cy - 1, 3.4f, 0.8f, 0.1f);
    Eye(c, cx + 10, cy - 1.5f, 3, 0.8f, 0.1f);
    Brow(c, cx + 3, cy - 1, 3.4f, pal::White, 25);
    Brow(c, cx + 10, cy - 1.5f, 3, pal::White, 25);
    Mouth(c, cx + 4, cy + 7, cx + 11, cy + 6, -1.5f, pal::White, 1.5f);
    leg(t, false);
}

// ---- 33 Terry: a scrappy terrier with a gift-bow collar, chasing in hops --------------------

void Terry(Ctx& c, float t) {
    const Col fur = Rgb(245, 235, 215), patch = Rgb(220, 160, 90), bow = Rgb(255, 90, 160);
    const float air = std::max(0.f, Sin(t));
    const float cx = 28, cy = 42 - 8 * air;
    const float stretch = air;  // legs reach out in the air
    c.Push();
    c.RotateAbout(-8 * Sin(t + 0.1f), cx, cy);
    auto legs = [&](bool farSide) {
        Col col = farSide ? Far(fur) : fur;
        float d = farSide ? -3.f : 0.f;
        V2 bh{cx - 9 + d, cy + 4}, fh{cx + 9 + d, cy + 4};
        // As stretch goes from 0 to 1, the back leg's angle moves from 110 to 150 and the front
        // leg's from 70 to 30, so both reach outward in opposite directions.
        V2 bf = bh + Polar(110 + 40 * stretch, 11), ff = fh + Polar(70 - 40 * stretch, 11);
        // Near the ground (air < 0.2) both feet keep their angled x but are pinned to the same
        // ground y, so the terrier lands flat-footed.
        if (air < 0.2f) bf.y = ff.y = kGround - 1.5f;
        Tube(c, bh, bf, 4.4f, col, 1.2f);
        Tube(c, fh, ff, 4.4f, col, 1.2f);
        c.Disc(bf.x, bf.y, 2.4f, col);
        c.Disc(ff.x + 1, ff.y, 2.4f, col);
    };
    // The far pair is shifted 3 back and drawn before the body. The near pair comes just before
    // Pop, so both pairs share the hop tilt.
    legs(true);
    // Perky tail.
    c.Stroke(Path().Move(cx - 12, cy - 3).Quad(cx - 16, cy - 8, cx - 15, cy - 14 + 2 * Sin(t * 2)), 3, fur);
    // Wiry body.
    Path body;
    body.Move(cx - 14, cy - 4).Line(cx + 10, cy - 6).Line(cx + 12, cy + 5).Line(cx - 12, cy + 6).Close();
    Body(c, body, fur, 2);
    for (int i = 0; i < 4; ++i) c.Line(cx - 10 + i * 5, cy + 5, cx - 9 + i * 5, cy + 8, 1.3f, fur);  // shaggy belly
    c.Fill(Path::Ellipse(cx - 5, cy - 1, 5, 3.5f), Alpha(patch, 0.9f));
    // Head: blocky with a beard and folded ears.
    const float hx = cx + 15, hy = cy - 10;
    Path head;
    head.Move(hx - 6, hy - 5).Line(hx + 5, hy - 6).Line(hx + 11, hy - 1).Line(hx + 11, hy + 4).Line(hx + 4, hy + 8)
        .Line(hx - 5, hy + 6).Close();
    Body(c, head, fur, 2);
    // The folded ear is a triangle over the top-left of the head, filled with the patch colour.
    Body(c, Path::Poly({{hx - 5, hy - 5}, {hx - 3, hy - 12}, {hx + 1, hy - 5}}), patch, 1.4f);
    Path beard;
    beard.Move(hx + 3, hy + 3).Line(hx + 11, hy + 3).Line(hx + 9, hy + 10).Line(hx + 6, hy + 8).Line(hx + 4, hy + 11).Close();
    Body(c, beard, fur, 1.4f);
    c.Disc(hx + 11, hy - 0.5f, 1.6f, pal::Ink);
    Eye(c, hx + 4, hy - 2, 2.4f, 0.8f, 0);
    Brow(c, hx + 4, hy - 2, 2.4f, patch, 20);
    // Gift-bow collar.
    c.Line(hx - 5, hy + 5, hx + 1, hy + 8, 2.2f, bow);
    Body(c, Path::Ellipse(hx - 4, hy + 9, 3, 2, 30), bow, 1.2f);
    Body(c, Path::Ellipse(hx + 1, hy + 11, 3, 2, -40), bow, 1.2f);
    c.Disc(hx - 1, hy + 9.5f, 1.5f, bow);
    legs(false);
    c.Pop();
}

// ---- 34 Vuzuv (boss): a cannon-headed robot wizard; fires at offset 6 ------------------------

void Vuzuv(Ctx& c, float t) {
    // t * 7 is rounded to the nearest whole offset. For example, t = 0.9 gives 6.8, then 7.3 after
    // adding 0.5, which truncates to 6 and selects the firing frame.
    const int off = static_cast<int>(t * 7 + 0.5f);
    const Col robe = Rgb(110, 130, 255), metal = Rgb(200, 210, 230), star = Rgb(255, 230, 110),
              hatC = Rgb(170, 110, 255), glow = Rgb(255, 120, 90);
    const bool fire = off == 6;
    // In the firing frame the whole figure shifts 3 back and the sway is frozen, so the frame
    // reads as a single recoil pose.
    const float recoil = fire ? -3.f : 0.f;
    const float sway = fire ? 0.f : 2 * Sin(t);
    const float cx = 28 + recoil;
    // Mechanical feet under the robe.
    for (int s = 0; s < 2; ++s) {
        V2 f = Step(t + s * 0.5f, 4, 2);
        // The feet step only when not firing. During the shot they stay planted at their base
        // positions.
        float x = cx - 5 + s * 10 + (fire ? 0.f : f.x);
        Body(c, Path::RoundRect(x - 4, kGround - 5 + (fire ? 0.f : f.y), 10, 5, 1.5f), s ? metal : Far(metal), 1.4f);
    }
    // Robe: a wide bell with a rippling hem, covered in stars.
    Path robeP;
    robeP.Move(cx - 8, 22);
    robeP.Line(cx + 9, 22);
    robeP.Quad(cx + 15 + sway, 40, cx + 18 + sway, kGround - 5);
    // Five scallops of 7.2 each walk the hem leftward over 36 in total, from cx + 18 + sway to cx
    // - 18 + sway. Each dip has its own phase.
    for (int i = 0; i < 5; ++i) {
        float x0 = cx + 18 + sway - i * 7.2f, x1 = x0 - 7.2f;
        robeP.Quad((x0 + x1) / 2, kGround - 6 + 2.5f * Sin(t + i * 0.2f), x1, kGround - 5);
    }
    // The left side returns to the start point (cx - 8, 22) to close the bell. Its control point
    // takes only half the sway, so the robe leans rather than slides.
    robeP.Quad(cx - 16 + sway * 0.5f, 40, cx - 8, 22).Close();
    Body(c, robeP, robe, 2.2f);
    for (V2 p : {V2{cx - 6, 36}, V2{cx + 6, 46}, V2{cx - 4, 52}, V2{cx + 10, 33}}) Twinkle(c, p.x, p.y, 3, star);
    // Arm holding a wand.
    {
        V2 sh{cx + 2, 28};
        // When firing, the hand is raised to y 24 and the wand points at -60 instead of -75
        // degrees, with a bigger twinkle.
        V2 hand = fire ? V2{cx + 16, 24} : V2{cx + 14, 36 + sway};
        Tube(c, sh, hand, 5, robe, 1.4f);
        Body(c, Path::Circle(hand.x, hand.y, 3), metal, 1.3f);
        V2 tip = hand + Polar(fire ? -60.f : -75.f, 13);
        c.Line(hand.x, hand.y, tip.x, tip.y, 2, metal);
        Twinkle(c, tip.x, tip.y, fire ? 5.f : 3.5f, star);
    }
    // Cannon head: a barrel on a round breech, eye slit glowing.
    c.Push();
    // The head pitches to -12 degrees while firing. Otherwise it nods between -7 and -1.
    c.RotateAbout(fire ? -12.f : -4 + 3 * Sin(t), cx, 18);
    Body(c, Path::Circle(cx, 16, 9), metal, 2);
    Body(c, Path::RoundRect(cx + 2, 10, 20, 11, 2), metal, 2);
    Body(c, Path::RoundRect(cx + 20, 8, 5, 15, 1.5f), metal, 1.8f);
    c.Line(cx + 7, 10.5f, cx + 7, 20.5f, 1.2f, Dim(metal, 0.7f));
    c.Line(cx + 14, 10.5f, cx + 14, 20.5f, 1.2f, Dim(metal, 0.7f));
    c.Fill(Path::RoundRect(cx - 5, 13, 8, 3, 1.5f), glow);
    c.Disc(cx + 1, 14.5f, 1.1f, pal::White);
    // Wizard hat perched on the breech.
    Body(c, Path::RoundRect(cx - 12, 6, 20, 3.5f, 1.5f), hatC, 1.4f);
    Body(c, Path::Poly({{cx - 8, 7}, {cx + 4, 7}, {cx - 8, 0.5f}}), hatC, 1.4f);
    Twinkle(c, cx - 3, 5, 2, star);
    if (fire) {
        // Muzzle flash and a fireball leaving the barrel.
        std::vector<V2> flash;
        // Twelve points at 30-degree steps alternate between radius 8 (even indices) and 3.5 (odd
        // indices), which gives a six-pointed star at the muzzle.
        for (int i = 0; i < 12; ++i) flash.push_back(V2{cx + 29, 15.5f} + Polar(i * 30, i % 2 ? 3.5f : 8));
        c.Shape(Path::Poly(flash), Rgb(255, 220, 120), Rgb(255, 250, 220), 1.2f);
    } else {
        // When not firing, a dark ellipse marks the muzzle opening at the same x where the flash
        // appears.
        c.Fill(Path::Ellipse(cx + 25, 15.5f, 1.5f, 5), Rgb(40, 30, 50));
    }
    c.Pop();
}

// ---- 35 Elf: a tiny elf in a pointy hat, hopping --------------------------------------------

void Elf(Ctx& c, float t) {
    const Col tunic = Rgb(110, 235, 120), skin = Rgb(255, 205, 170), hatC = Rgb(255, 90, 100),
              shoe = Rgb(170, 120, 255);
    const float air = std::max(0.f, Sin(t));
    // base is the feet line. Every body part is placed relative to it, so the whole elf rises up
    // to 10 during the hop.
    const float base = kGround - 10 * air;
    const float cx = 32;
    auto leg = [&](float side, bool farSide) {
        V2 hip{cx + side * 3, base - 14};
        // Above air 0.3 the legs kick out at 60 and 120 degrees. Below it, the feet drop straight
        // under the hips, 2 outward.
        V2 foot = air > 0.3f ? hip + Polar(side > 0 ? 60.f : 120.f, 8) : V2{hip.x + side * 2, base - 2};
        Col col = farSide ? Far(tunic) : tunic;
        Tube(c, hip, foot, 3.2f, col, 1);
        // Curly-toed shoe.
        Path sh;
        sh.Move(foot.x - 3, foot.y + 1.5f).Line(foot.x + 4, foot.y + 1.5f).Quad(foot.x + 7, foot.y + 1, foot.x + 7, foot.y - 2.5f)
            .Quad(foot.x + 4, foot.y - 1.5f, foot.x + 1, foot.y - 1.5f).Line(foot.x - 3, foot.y - 1.5f).Close();
        Body(c, sh, farSide ? Far(shoe) : shoe, 1.2f);
    };
    leg(-1, true);
    // Tunic with a belt.
    Path body;
    body.Move(cx - 5, base - 28).Line(cx + 5, base - 28).Line(cx + 9, base - 13).Line(cx - 9, base - 13).Close();
    Body(c, body, tunic, 1.8f);
    c.Line(cx - 7, base - 19, cx + 7, base - 19, 2, Rgb(200, 150, 90));
    c.Disc(cx + 2, base - 19, 1.3f, pal::Yellow);
    // Arms up in joy mid-hop.
    for (int s = -1; s <= 1; s += 2) {
        V2 sh{cx + s * 4, base - 26};
        // The two arm angles mirror each other about 90 degrees. On the ground they are 50 and
        // 130; at full air they are -80 and 260, so both arms swing up together.
        V2 hand = sh + Polar(s > 0 ? -40 - 40 * air + 90 * (1 - air) : 220 + 40 * air - 90 * (1 - air), 8);
        Tube(c, sh, hand, 3, s > 0 ? tunic : Far(tunic), 1);
        c.Disc(hand.x, hand.y, 1.8f, skin);
    }
    // Head with pointed ears.
    const float hy = base - 34;
    Body(c, Path::Poly({{cx - 5, hy}, {cx - 13, hy - 5}, {cx - 5, hy + 3}}), skin, 1.3f);
    Body(c, Path::Poly({{cx + 5, hy}, {cx + 13, hy - 5}, {cx + 5, hy + 3}}), skin, 1.3f);
    BodyF(c, Path::Circle(cx, hy, 6.5f), Rgb(150, 115, 95), skin, 1.6f);
    Eye(c, cx + 0.5f, hy, 2, 0.7f, 0);
    Eye(c, cx + 5, hy, 1.8f, 0.7f, 0);
    Mouth(c, cx + 1, hy + 3.5f, cx + 5, hy + 3.5f, 1.5f, pal::Ink, 1.1f);
    // Pointy hat flopping back with a bell.
    const float flop = -6 * air + 3 * Sin(t * 2);
    Path hat;
    hat.Move(cx - 7, hy - 3).Line(cx + 7, hy - 3).Quad(cx + 2, hy - 12, cx - 10 + flop, hy - 17).Quad(cx - 4, hy - 10, cx - 7, hy - 3)
        .Close();
    Body(c, hat, hatC, 1.5f);
    c.Line(cx - 7, hy - 3, cx + 7, hy - 3, 2.2f, pal::White);
    // The bell is placed exactly at the hat tip's end point, so it follows the flop.
    c.Disc(cx - 10 + flop, hy - 17, 2, pal::Yellow);
    leg(1, false);
}

// ---- 36 FruitFace: a walking apple with a face and leaf hair --------------------------------

void FruitFace(Ctx& c, float t) {
    const Col apple = Rgb(255, 85, 110), leaf = Rgb(120, 240, 100), stem = Rgb(200, 150, 90),
              leg = Rgb(255, 220, 170);
    const float bob = Bob(t, 1.5f);
    const float cx = 32, cy = 38 + bob;
    auto legf = [&](float ph, bool farSide) {
        V2 f = Step(ph, 6, 4);
        V2 hip{cx + (farSide ? -4.f : 4.f), cy + 13}, foot{hip.x + f.x, kGround - 2 + f.y};
        Col col = farSide ? Far(leg) : leg;
        Tube(c, hip, foot, 3, col, 1);
        Shoe(c, foot.x + 2, foot.y + 2, 8, 4, farSide ? Far(leaf) : leaf);
    };
    legf(t + 0.5f, true);
    // Apple: two lobes on top, rounder at the bottom.
    Path a;
    // The outline is mirror-symmetric about cx: each right-hand control point has a left-hand twin
    // with the same offset.
    a.Move(cx, cy - 12).Quad(cx + 8, cy - 19, cx + 15, cy - 10).Quad(cx + 20, cy + 2, cx + 11, cy + 13)
        .Quad(cx + 6, cy + 17, cx, cy + 14).Quad(cx - 6, cy + 17, cx - 11, cy + 13).Quad(cx - 20, cy + 2, cx - 15, cy - 10)
        .Quad(cx - 8, cy - 19, cx, cy - 12).Close();
    Body(c, a, apple, 2.2f);
    Path sheen;
    sheen.Arc(cx - 4, cy - 1, 10, 195, 240);
    c.Stroke(sheen, 2, Alpha(pal::White, 0.9f));
    // Stem and leafy hair, swaying.
    const float sw = 4 * Sin(t);
    c.Stroke(Path().Move(cx, cy - 12).Quad(cx + 1, cy - 17, cx + 3, cy - 20), 2, stem);
    c.Push();
    // The leaves turn by up to 4 degrees about the leaf base. The stem stroke is drawn before
    // Push, so it stays still while the leaves sway.
    c.RotateAbout(sw, cx + 2, cy - 17);
    Path lf;
    lf.Move(cx + 2, cy - 17).Quad(cx + 8, cy - 27, cx + 17, cy - 22).Quad(cx + 10, cy - 15, cx + 2, cy - 17).Close();
    Body(c, lf, leaf, 1.5f);
    c.Line(cx + 3, cy - 17.5f, cx + 13, cy - 21.5f, 1, leaf);
    Path lf2;
    lf2.Move(cx, cy - 16).Quad(cx - 7, cy - 25, cx - 13, cy - 20).Quad(cx - 7, cy - 15, cx, cy - 16).Close();
    Body(c, lf2, leaf, 1.5f);
    c.Pop();
    // Face.
    Eye(c, cx + 3, cy - 2, 3.6f, 0.7f, 0);
    Eye(c, cx + 11, cy - 2.5f, 3.2f, 0.7f, 0);
    Mouth(c, cx + 4, cy + 6, cx + 12, cy + 5.5f, 3, pal::White, 1.5f);
    c.Disc(cx - 1, cy + 3, 2.2f, Rgb(255, 170, 170, 0.6f));
    // The near leg is drawn last so it overlaps the bottom of the apple.
    legf(t, false);
}

// ---- 37 Hobrin (boss): a hobgoblin king in a crown and cape, tossing presents ---------------

void Hobrin(Ctx& c, float t) {
    // The offset is rounded the same way as for Vuzuv. Offset 6 is the toss frame and offset 5 is
    // the wind-up.
    const int off = static_cast<int>(t * 7 + 0.5f);
    const Col skin = Rgb(195, 225, 110), cape = Rgb(255, 80, 100), robe = Rgb(170, 110, 255),
              gold = Rgb(255, 210, 70), fur = Rgb(245, 245, 250);
    const bool toss = off == 6;
    const float sway = toss ? 3.f : 1.5f * Sin(t);
    const float cx = 30;
    // Cape flowing behind.
    Path capeP;
    // The cape hem trails further back with sway. It reaches x - 23 - 1.5 * sway at the ground, so
    // during the toss (sway 3) it sits 4.5 further out.
    capeP.Move(cx - 6, 24).Quad(cx - 20 - sway, 38, cx - 23 - sway * 1.5f, kGround - 2).Line(cx - 4, kGround - 2).Close();
    Body(c, capeP, cape, 2);
    // Legs and boots.
    for (int s = 0; s < 2; ++s) {
        // During the toss the step offset is zero, so both feet stand flat at their base
        // positions.
        V2 f = toss ? V2{} : Step(t + s * 0.5f, 4, 2);
        float x = cx - 4 + s * 9;
        Col col = s ? robe : Far(robe);
        Tube(c, V2{x, 48}, V2{x + f.x, kGround - 3 + f.y}, 5.5f, col, 1.4f);
        Shoe(c, x + f.x + 2, kGround + f.y, 10, 4.5f, s ? Rgb(200, 140, 90) : Far(Rgb(200, 140, 90)));
    }
    // Robe body, pot-bellied, with a fur trim.
    Path body;
    body.Move(cx - 9, 24).Line(cx + 9, 24).Quad(cx + 18, 38, cx + 12, 50).Line(cx - 11, 50).Quad(cx - 15, 36, cx - 9, 24).Close();
    Body(c, body, robe, 2.2f);
    c.Line(cx - 11, 49, cx + 12, 49, 3, fur);
    c.Line(cx - 9, 40, cx + 15, 40, 2.2f, gold);
    c.Disc(cx + 6, 40, 2, gold);
    // Head: big ears, long nose, toothy grin, a tall crown.
    const float hx = cx + 3, hy = 17 + (toss ? -1.f : 0.f);
    Body(c, Path::Poly({{hx - 6, hy - 2}, {hx - 17, hy - 7}, {hx - 7, hy + 4}}), skin, 1.6f);
    Body(c, Path::Circle(hx, hy, 8.5f), skin, 2);
    Path nose;
    nose.Move(hx + 5, hy - 2).Quad(hx + 15, hy + 1, hx + 12, hy + 4).Quad(hx + 8, hy + 4, hx + 6, hy + 2).Close();
    Body(c, nose, skin, 1.5f);
    Eye(c, hx + 3, hy - 3, 2.6f, 0.8f, 0.1f);
    Brow(c, hx + 3, hy - 3, 2.6f, gold, 25);
    Mouth(c, hx - 1, hy + 5, hx + 7, hy + 5, 3, pal::White, 1.5f);
    c.Fill(Path::Poly({{hx + 2, hy + 5.6f}, {hx + 4, hy + 5.8f}, {hx + 3, hy + 8}}), pal::White);
    Path crown = Path::Poly({{hx - 8, hy - 6}, {hx - 9, hy - 16}, {hx - 4, hy - 11}, {hx, hy - 18}, {hx + 4, hy - 11},
                             {hx + 9, hy - 16}, {hx + 8, hy - 6}});
    Body(c, crown, gold, 1.6f);
    c.Disc(hx, hy - 9, 1.6f, pal::Cyan);
    // The three jewels sit on the crown's three spike tips: the middle one at hy - 18 and the side
    // ones at hy - 16, matching the polygon.
    for (float d : {-9.f, 0.f, 9.f}) c.Disc(hx + d, hy - (d == 0 ? 18.f : 16.f), 1.3f, pal::White);
    // Arms with a present: held at the side, then hoisted overhead to toss.
    {
        V2 sh{cx + 6, 28};
        // There are three hand poses: overhead for the toss (offset 6), halfway up for the wind-up
        // (offset 5), and down at the side with the sway otherwise.
        V2 hand = toss ? V2{cx + 14, 6} : (off == 5 ? V2{cx + 16, 18} : V2{cx + 17, 36 + sway});
        Tube(c, sh, hand, 5, robe, 1.4f);
        // The present is drawn after the arm and before the hand disc, so the hand appears to grip
        // it. It tilts 20 degrees and sits higher during the toss.
        Present(c, hand + V2{2, toss ? -4.f : -2.f}, 0.8f, toss ? 20.f : 0.f, pal::Cyan, gold);
        c.Disc(hand.x, hand.y, 2.8f, skin);
    }
}

// ---- 38 Hoppit: a long-eared rabbit hopping along -------------------------------------------

void Hoppit(Ctx& c, float t) {
    const Col fur = Rgb(255, 190, 220), inner = Rgb(255, 130, 170), tail = Rgb(250, 245, 255);
    const float air = std::max(0.f, Sin(t));
    const float cx = 28, cy = 45 - 10 * air;
    const float tilt = -14 * Sin(t + 0.1f);
    c.Push();
    c.RotateAbout(tilt, cx, cy);
    // Hind leg: long foot flat when landed, kicked back in the air.
    V2 hip{cx - 6, cy + 3};
    // Above air 0.25 the hind foot kicks back at 150 - 30 * air degrees, for example 120 at full
    // air. Below it, the foot sits just ahead of the hip at ground level.
    V2 foot = air > 0.25f ? hip + Polar(150 - 30 * air, 11) : V2{cx - 4, kGround - 1 + 10 * air};
    Body(c, Path::Ellipse(cx - 6, cy + 1, 8, 7), fur, 1.8f);
    // The hip ellipse is drawn before the foot, so the long foot overlaps the haunch.
    Shoe(c, foot.x + 3, foot.y + 1, 13, 4, fur, air > 0.25f ? 30.f : 0.f);
    // Body.
    Body(c, Path::Ellipse(cx, cy - 2, 12, 9, -15), fur, 2);
    CloudBody(c, {{cx - 12, cy - 5, 3.5f}}, FillOf(tail), tail, 1.5f);
    // Front paw.
    V2 fp = air > 0.25f ? V2{cx + 12, cy + 4} : V2{cx + 9, kGround - 1 + 10 * air};
    Tube(c, V2{cx + 7, cy + 3}, fp, 3.4f, fur, 1.1f);
    // Head with long ears.
    const float hx = cx + 12, hy = cy - 11;
    // The ears sweep back by up to 10 degrees with height. The inner Push nests inside the body
    // tilt, so the ears get both rotations.
    const float earSw = -10 * air;
    c.Push();
    c.RotateAbout(earSw, hx - 3, hy - 5);
    Body(c, Path::Ellipse(hx - 5, hy - 15, 3.2f, 10, -15), fur, 1.6f);
    c.Fill(Path::Ellipse(hx - 5, hy - 15, 1.5f, 7, -15), inner);
    Body(c, Path::Ellipse(hx, hy - 16, 3.2f, 10.5f, 5), fur, 1.6f);
    c.Fill(Path::Ellipse(hx, hy - 16, 1.5f, 7.5f, 5), inner);
    c.Pop();
    Body(c, Path::Ellipse(hx, hy, 8, 7), fur, 1.8f);
    Eye(c, hx + 2, hy - 1.5f, 2.8f, 0.7f, 0);
    c.Disc(hx + 7.5f, hy + 1.5f, 1.3f, inner);
    c.Line(hx + 7, hy + 2, hx + 12, hy + 1, 0.7f, Alpha(pal::White, 0.8f));
    c.Line(hx + 7, hy + 2.5f, hx + 12, hy + 3.5f, 0.7f, Alpha(pal::White, 0.8f));
    // The small white rectangle is the front tooth under the nose, drawn last inside the tilt.
    c.Fill(Path::Rect(hx + 5, hy + 3.5f, 2, 2.2f), pal::White);
    c.Pop();
}

// ---- 39 Cloaky: a hooded cloaked figure, only glinting eyes, cloak rippling -----------------

void Cloaky(Ctx& c, float t) {
    const Col cloak = Rgb(150, 110, 235), lining = Rgb(95, 70, 170), eyes = Rgb(255, 235, 120);
    const float sway = 2 * Sin(t);
    const float cx = 32;
    // Cloak: a tall bell, hem rippling along the ground.
    Path body;
    body.Move(cx - 9, 18);
    body.Quad(cx - 16 + sway * 0.3f, 36, cx - 20 + sway, kGround - 2);
    const int waves = 6;
    for (int i = 0; i < waves; ++i) {
        // The six waves each span 40 / 6 (about 6.67), covering the hem from cx - 20 + sway to cx
        // + 20 + sway.
        float x0 = cx - 20 + sway + i * (40.f / waves), x1 = x0 + 40.f / waves;
        // Each crest rises between 0 and 4 above the hem, with each wave 0.17 further along in
        // phase.
        body.Quad((x0 + x1) / 2, kGround - 2 - 4 * (0.5f + 0.5f * Sin(t + i * 0.17f)), x1, kGround - 2);
    }
    body.Quad(cx + 16 + sway * 0.3f, 36, cx + 9, 18).Close();
    Body(c, body, cloak, 2.2f);
    // Folds.
    for (int i = -1; i <= 1; ++i)
        c.Stroke(Path().Move(cx + i * 5, 26).Quad(cx + i * 7 + sway, 42, cx + i * 9 + sway, kGround - 4), 1.3f,
                 Alpha(cloak, 0.7f));
    // Hood with a dark opening.
    Path hood;
    hood.Move(cx - 13, 26).Quad(cx - 14, 4, cx + 1, 4).Quad(cx + 15, 5, cx + 13, 26).Quad(cx, 30, cx - 13, 26).Close();
    Body(c, hood, cloak, 2.2f);
    Path open;
    // The opening is drawn over the hood with a near-black fill and the lining colour as its rim,
    // so only the eyes show inside it.
    open.Move(cx - 6, 24).Quad(cx - 5, 9, cx + 3, 10).Quad(cx + 11, 12, cx + 10, 24).Quad(cx + 2, 27, cx - 6, 24).Close();
    c.Shape(open, Rgb(14, 10, 26), lining, 1.4f);
    // Glinting eyes (a blink at offset 4).
    const bool blink = static_cast<int>(t * 7 + 0.5f) == 4;
    for (float ex : {cx + 0.5f, cx + 7.f}) {
        if (blink)
            c.Line(ex - 1.8f, 17, ex + 1.8f, 17, 1.2f, eyes);
        else
            c.Fill(Path::Ellipse(ex, 17, 1.8f, 2.4f), eyes);
    }
    // The twinkle's size pulses between 0 and 2.5 with Sin(t).
    Twinkle(c, cx + 9, 14, 2.5f * (0.5f + 0.5f * Sin(t)), Alpha(pal::White, 0.9f));
    // Hands peeking from the sleeves.
    c.Disc(cx + 11 + sway * 0.5f, 40, 2.2f, Rgb(200, 190, 230));
}

// ---- 40 Vallic: a streamlined comet-lizard with speed lines ---------------------------------

void Vallic(Ctx& c, float t) {
    const Col scales = Rgb(110, 225, 255), belly = Rgb(220, 250, 255), flame = Rgb(255, 170, 60),
              crest = Rgb(255, 120, 200);
    const float cx = 30, cy = 50 + 0.8f * Sin(t * 2);
    // The tail streams back into a comet's flame.
    for (int i = 0; i < 3; ++i) {
        float fl = 2.2f * Sin(t * 2 + i * 0.33f);
        Path f;
        f.Move(cx - 18, cy - 4 + i * 1.5f).Quad(cx - 24, cy - 10 + i * 3 + fl, cx - 31 - i * 2, cy - 9 + i * 5 - fl)
            .Quad(cx - 24, cy - 1 + i, cx - 17, cy + i).Close();
        c.Fill(f, Alpha(i == 1 ? pal::Yellow : flame, 0.45f));
        c.Stroke(f, 1, Alpha(i == 1 ? pal::Yellow : flame, 0.5f));
    }
    SpeedLines(c, 12, cy - 16, 9, 3, 4, pal::White);
    // Legs sprawled out with the elbows up, trotting in diagonal pairs.
    auto leg = [&](float hipX, float ph, bool farSide) {
        V2 hip{hipX, cy + 1};
        V2 s = Step(ph, 5, 4);
        V2 foot{hipX + s.x + 2, kGround - 1 + s.y};
        // The knee is placed at cy - 5, above the hip at cy + 1, which gives the sprawled
        // elbows-up stance of a lizard.
        V2 knee{(hip.x + foot.x) / 2 + 3, cy - 5};
        Col col = farSide ? Far(scales) : scales;
        c.Stroke(Path::Poly({hip, knee, foot}, false), 3.2f, col);
        // Three short toe strokes fan out from the foot, 1.2 apart vertically.
        for (int k = -1; k <= 1; ++k) c.Line(foot.x, foot.y, foot.x + 3 + k * 0.6f, foot.y + k * 1.2f, 1.2f, col);
    };
    // The phases are: far back t, far front t + 0.5, near back t + 0.5, near front t. Each near
    // leg matches the opposite far leg, so diagonal pairs move together.
    leg(cx - 9, t, true);
    leg(cx + 9, t + 0.5f, true);
    // Body: low and long, narrowing into the tail.
    Path body;
    body.Move(cx - 20, cy - 3).Quad(cx - 8, cy - 10, cx + 8, cy - 9).Quad(cx + 15, cy - 8, cx + 17, cy - 3)
        .Quad(cx + 12, cy + 5, cx, cy + 4).Quad(cx - 10, cy + 3, cx - 20, cy - 3).Close();
    Body(c, body, scales, 2);
    c.Stroke(Path().Move(cx - 10, cy + 2).Quad(cx, cy + 4.5f, cx + 12, cy + 1), 1.3f, belly);
    // A crest of little fins along the back.
    for (int i = 0; i < 4; ++i) {
        // The first fin is lowered by 1.5 so the crest follows the body's rise toward the
        // shoulders.
        float x = cx - 8 + i * 5.5f, y = cy - 9.2f + (i == 0 ? 1.5f : 0.f);
        Body(c, Path::Poly({{x - 2.5f, y + 1.5f}, {x - 1.5f, y - 4}, {x + 2.5f, y + 1}}), crest, 1.1f);
    }
    // Wedge head with a jaw line and a bright eye.
    Path head;
    head.Move(cx + 13, cy - 8).Quad(cx + 21, cy - 12, cx + 31, cy - 5).Quad(cx + 27, cy + 1, cx + 14, cy + 1).Close();
    Body(c, head, scales, 1.8f);
    c.Line(cx + 19, cy - 2.5f, cx + 29, cy - 4.5f, 1.1f, belly);
    Eye(c, cx + 20, cy - 7, 2.8f, 0.9f, 0);
    c.Disc(cx + 29, cy - 7, 0.8f, pal::Ink);
    // The near legs are drawn after the head and body so they overlap the belly line.
    leg(cx - 7, t + 0.5f, false);
    leg(cx + 11, t, false);
}

// Entry i is the draw function for kind 31 + i, so the order of this table sets which creature
// each kind shows.
const CreatureArt kSheet4[10] = {
    {Dez}, {Derove}, {Terry}, {Vuzuv}, {Elf}, {FruitFace}, {Hobrin}, {Hoppit}, {Cloaky}, {Vallic},
};

}  // namespace

// The table is passed whole to BuildCreatureSheet, the same path sheet 3 uses.
SheetArt CreatureSheet4() { return BuildCreatureSheet(kSheet4); }

}  // namespace art
