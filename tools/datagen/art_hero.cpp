// The hero, Quillop: a round amber fellow with a crest of soft quills, big friendly eyes and
// teal sneakers. Frames 0-7 are the run cycle; 0 doubles as the standing pose and 2 as the
// airborne pose. Glow frame 0 is the hero's hit mask for every pose.
#include "tools/datagen/art.h"
#include "tools/datagen/art_kit.h"

namespace art {
namespace {

const Col kSkin = Rgb(255, 176, 64);
const Col kQuill = Rgb(255, 110, 70);
const Col kBelly = Rgb(255, 232, 180);
const Col kShoe = Rgb(60, 235, 220);

struct HeroPose {
    V2 nearFoot, farFoot;  // offsets from the hips' rest spot; y < 0 lifts
    float bob;             // body rise (negative = up)
    float lean;            // degrees forward
    float arm;             // arm swing in degrees
};

// The run cycle, keyed by hand so frame 0 stands and frame 2 is mid-air.
const HeroPose kRun[8] = {
    {{2, 0}, {-3, 0}, 0, 0, 10},        // 0 stand / passing
    {{7, -2}, {-6, 0}, -1, 5, 40},      // 1 push
    {{10, -3}, {-10, -4}, -3, 7, 60},   // 2 flight
    {{6, 0}, {-8, -5}, -1, 5, 25},      // 3 land
    {{0, 0}, {0, -6}, 0, 4, -10},       // 4 passing
    {{-5, 0}, {7, -2}, -1, 5, -40},     // 5 push
    {{-10, -4}, {10, -3}, -3, 7, -60},  // 6 flight
    {{-8, -5}, {6, 0}, -1, 5, -25},     // 7 land
};

void Leg(Ctx& c, V2 hip, V2 foot, Col col, bool farSide) {
    Col skin = farSide ? Far(kSkin) : kSkin;
    Col shoe = farSide ? Far(kShoe) : col;
    Tube(c, hip, {foot.x, foot.y - 3}, 5.0f, skin, 1.4f);
    float tilt = foot.y < 63 ? -12.f : 0.f;
    Shoe(c, foot.x + 1.5f, foot.y, 12, 6.2f, shoe, tilt);
}

void DrawHero(Ctx& c, const HeroPose& p) {
    const float bodyX = 32, bodyY = 37 + p.bob;
    const float ground = 63.6f;
    V2 hipNear{bodyX + 3, bodyY + 13}, hipFar{bodyX - 3, bodyY + 13};
    V2 footNear{bodyX + 3 + p.nearFoot.x, ground + p.nearFoot.y};
    V2 footFar{bodyX - 3 + p.farFoot.x, ground + p.farFoot.y};

    // Far leg and far arm behind the body.
    Leg(c, hipFar, footFar, kShoe, true);
    c.Push();
    c.RotateAbout(p.lean, bodyX, bodyY + 14);
    {
        V2 sh{bodyX + 9, bodyY + 3};
        V2 hand = sh + Polar(70 - p.arm * 0.8f, 10);
        Tube(c, sh, hand, 5, Far(kSkin), 1.3f);
        BodyF(c, Path::Circle(hand.x, hand.y, 3.2f), FillOf(Far(kSkin)), Far(kSkin), 1.3f);
    }

    // Quill crest: soft curved quills sweeping back over the head, drawn back to front.
    {
        const float cx = bodyX - 1, cy = bodyY;
        const float base[] = {-200, -168, -136, -104, -74};
        const float len[] = {12, 14, 14, 18, 14};  // the back ones short enough to stay in the cell
        for (int i = 0; i < 5; ++i) {
            float b = base[i];
            V2 p1 = V2{cx, cy} + Polar(b - 17, 13), p2 = V2{cx, cy} + Polar(b + 17, 13);
            V2 tip = V2{cx, cy} + Polar(b - 30, 14 + len[i]);
            V2 k1 = V2{cx, cy} + Polar(b - 10, 19 + len[i] * 0.3f);
            V2 k2 = V2{cx, cy} + Polar(b + 8, 16 + len[i] * 0.75f);
            Path q;
            q.Move(p2.x, p2.y).Quad(k2.x, k2.y, tip.x, tip.y).Quad(k1.x, k1.y, p1.x, p1.y).Close();
            Col col = Mix(kQuill, Rgb(255, 90, 120), i * 0.12f);
            BodyF(c, q, Rgb(130, 52, 40), col, 1.8f);
        }
    }
    // Body ball.
    BodyF(c, Path::Ellipse(bodyX, bodyY, 16.5f, 16), Rgb(150, 92, 34), kSkin, 2.2f);
    // Belly and muzzle patch on the front.
    BodyF(c, Path::Ellipse(bodyX + 8, bodyY + 3, 8, 9.5f, -10), Rgb(150, 112, 72), kBelly, 1.5f);
    // Eyes: the near one larger (three-quarter view).
    Eye(c, bodyX + 5, bodyY - 6, 5.4f, 0.6f, 0.1f);
    Eye(c, bodyX + 12.5f, bodyY - 6.5f, 4.4f, 0.7f, 0.1f);
    // Nose and smile.
    c.Disc(bodyX + 17.5f, bodyY - 0.5f, 2.4f, Rgb(255, 120, 140));
    Mouth(c, bodyX + 8, bodyY + 3.5f, bodyX + 15, bodyY + 3.2f, 3, pal::Ink, 1.6f);
    // Cheek blush.
    c.Disc(bodyX + 4, bodyY + 1.5f, 2.2f, Rgb(255, 120, 120, 0.55f));
    c.Pop();

    // Near leg and arm in front.
    Leg(c, hipNear, footNear, kShoe, false);
    c.Push();
    c.RotateAbout(p.lean, bodyX, bodyY + 14);
    {
        V2 sh{bodyX + 3, bodyY + 6};
        V2 hand = sh + Polar(80 + p.arm * 0.8f, 11);
        Tube(c, sh, hand, 5.6f, kSkin, 1.4f);
        V2 wrist = Lerp(sh, hand, 0.72f);
        c.Disc(wrist.x, wrist.y, 2.6f, kShoe);
        BodyF(c, Path::Circle(hand.x, hand.y, 3.6f), Rgb(150, 92, 34), kSkin, 1.5f);
    }
    c.Pop();
}

}  // namespace

SheetArt HeroSheet() {
    SheetArt s;
    for (int i = 0; i < 8; ++i) {
        s.frames[i].draw = [i](Ctx& c) { DrawHero(c, kRun[i]); };
        s.frames[i].glow = Glow::Halo;
    }
    s.frames[0].glow = Glow::Mask;
    // He stands on the bottom edge; everything else keeps off the border.
    std::vector<int> group(100, -1);
    for (int f = 0; f < 8; ++f) group[static_cast<size_t>(f)] = 0;
    FitGroups(s, group, 2, "b");
    return s;
}

}  // namespace art
