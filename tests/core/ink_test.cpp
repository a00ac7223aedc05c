/*
 * Checks the ink palette kept in CPal, where ink n keeps its current colour at 3n and its target
 * at 200 + 3n. The builders write targets, SweepInk moves the current colours toward them, and
 * inkRND rotates the target channels. LightCol picks a light ink through the seeded random source.
 * The Ink family sets the drawing colour, with a shimmer that depends on position. The drawing
 * tests use DrawFixture to read back the colour, the alpha and the recorded rectangles of the
 * eased gradient.
 */
#include <gtest/gtest.h>

#include <array>

#include "app.h"
#include "core/ink.h"
#include "core/random.h"
#include "draw_fixture.h"
#include "level/world.h"

namespace {

// A plain triple, so a whole colour compares in one EXPECT_EQ; operator<< makes a failure print it
// as (r,g,b).
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << '(' << c.r << ',' << c.g << ',' << c.b << ')';
}

// Ink 13's target sits at CPal[239..241], while Current(13) reads CPal[39..41].
Rgb Target(int n) { return {CPal[200 + 3 * n], CPal[201 + 3 * n], CPal[202 + 3 * n]}; }
Rgb Current(int n) { return {CPal[3 * n], CPal[3 * n + 1], CPal[3 * n + 2]}; }
Rgb DrawColour() {
    Rgb c{};
    pf::GetColor(c.r, c.g, c.b);
    return c;
}

TEST(Inks, PaletteBuilders) {
    CPal.fill(0);
    InkCPC();
    const std::pair<int, Rgb> cube[] = {{0, {0, 0, 0}},      {2, {0, 0, 255}},
                                        {6, {255, 0, 0}},    {13, {128, 128, 128}},
                                        {18, {0, 255, 0}},   {24, {255, 255, 0}},
                                        {26, {255, 255, 255}}, {27, {255, 100, 100}},
                                        {21, {128, 255, 0}}, {15, {255, 128, 0}}};
    for (const auto& [n, c] : cube) EXPECT_EQ(Target(n), c) << "cube ink " << n;
    EXPECT_EQ(Current(13), (Rgb{0, 0, 0}));  // builders set targets only

    InkPastel();
    EXPECT_EQ(Target(0), (Rgb{50, 50, 50}));
    EXPECT_EQ(Target(13), (Rgb{200, 200, 200}));
    EXPECT_EQ(Target(26), (Rgb{255, 255, 255}));
    EXPECT_EQ(Target(27), (Rgb{255, 100, 100}));

    InkGrey(80, 1, 1);
    EXPECT_EQ(Target(0), (Rgb{130, 51, 51}));
    EXPECT_EQ(Target(2), (Rgb{255, 255, 255}));
    EXPECT_EQ(Target(18), (Rgb{160, 81, 81}));
    EXPECT_EQ(Target(27), (Rgb{255, 100, 100}));
    // Inks 17 and 26 are light in every palette: the bitmap text's colour search needs one.
    for (int n : {17, 26}) {
        // The unary + turns each captureless lambda into a plain function pointer, so the braced
        // list has a single element type.
        for (auto build : {+[] { InkCPC(); }, +[] { InkPastel(); }, +[] { InkGrey(1, 1, 1); }}) {
            build();
            const Rgb c = Target(n);
            EXPECT_GE(c.r + c.g + c.b, 350) << n;
        }
    }
}

TEST(Inks, SweepMovesCurrentTowardTarget) {
    CPal.fill(0);
    AddInk(4, 200, 0, 100);
    CPal[3 * 4 + 1] = 90;
    // AddInk set only the target; the green written straight into the current entry shows that the
    // sweep also moves a channel downward.
    SweepInk(0);
    SweepInk(-5);
    EXPECT_EQ(Current(4), (Rgb{0, 90, 0}));
    // 66 steps of 3 bring red from 0 to 198. Green (90 down to 0 in 30 steps) and blue (0 up to
    // 100 in 34 steps) have already arrived. The 67th step would reach 201 and is clamped to 200.
    for (int i = 0; i < 66; ++i) SweepInk(3);
    EXPECT_EQ(Current(4).r, 198);
    SweepInk(3);
    EXPECT_EQ(Current(4), (Rgb{200, 0, 100}));  // never passes the target
    SweepInk(3);
    EXPECT_EQ(Current(4), (Rgb{200, 0, 100}));
    InkCPC();
    // A step of 5000 is larger than any channel's distance, so one call lands every ink on its
    // target.
    SweepInk(5000);
    for (int n = 0; n < 28; ++n) EXPECT_EQ(Current(n), Target(n)) << n;
    // Entries beyond the 28 inks take part in no sweep.
    CPal[300] = 7;
    SweepInk(5000);
    EXPECT_EQ(CPal[300], 7);
}

TEST(Inks, RotateTwice) {
    CPal.fill(0);
    AddInk(3, 255, 128, 0);
    SweepInk(5000);
    // Rotation works on targets. Ink 27 comes out (255, 100, 100) although CPal was zeroed, so
    // inkRND sets it rather than rotating it.
    inkRND();
    EXPECT_EQ(Target(3), (Rgb{128, 0, 255}));
    SweepInk(5000);
    inkRND();
    EXPECT_EQ(Target(3), (Rgb{0, 255, 128}));
    EXPECT_EQ(Target(27), (Rgb{255, 100, 100}));
}

TEST(Inks, LightColTable) {
    // The ink LightCol returns for each draw of RandInt(1, 13); entry 0 is never chosen, since
    // draws start at 1.
    const int table[14] = {0, 5, 6, 7, 8, 11, 14, 16, 15, 18, 20, 23, 24, 26};
    world = 1;
    for (int seed = 1; seed < 200; ++seed) {
        // Reseeding with the same seed makes LightCol's first draw equal to the one just taken, so
        // the expected ink is table[draw].
        SeedRandom(seed);
        const int draw = RandInt(1, 13);
        SeedRandom(seed);
        EXPECT_EQ(LightCol(), table[draw]) << "seed " << seed;
    }
    // World 10 draws nothing: the next draws are unchanged.
    world = 10;
    SeedRandom(42);
    const int32_t before = RandState();
    // The counter is zeroed, so RandDraws() counts only LightCol's calls.
    ResetRandDraws();
    EXPECT_EQ(LightCol(), 26);
    EXPECT_EQ(RandState(), before);
    EXPECT_EQ(RandDraws(), 0u);
    // world is a global and goes back to 0, so later tests do not inherit world 10.
    world = 0;
}

using InkDraw = DrawFixture;

TEST_F(InkDraw, ShimmerByPositionAndInk) {
    CPal.fill(0);
    InkCPC();
    SweepInk(5000);
    Ink(5, 0, 0, 1);
    EXPECT_EQ(DrawColour(), Current(5));
    // Worked example: ink 13 (128, 128, 128) at (10, 10).
    Ink(13, 10, 10, 1);
    const Rgb shimmered = DrawColour();
    EXPECT_EQ(shimmered, (Rgb{137, 105, 63}));
    // Inks outside 0..27 (28 and -1 here) leave the previous drawing colour unchanged.
    Ink(28, 10, 10, 1);
    EXPECT_EQ(DrawColour(), shimmered);
    Ink(-1, 10, 10, 1);
    EXPECT_EQ(DrawColour(), shimmered);
    // Inks 26 and 27 do not shimmer in Ink: at (10, 10) they still come out as their plain
    // colours.
    Ink(26, 10, 10, 1);
    EXPECT_EQ(DrawColour(), (Rgb{255, 255, 255}));
    Ink(27, 10, 10, 1);
    EXPECT_EQ(DrawColour(), (Rgb{255, 100, 100}));
    Ink(5, 0, 5, 1);  // only (0, 0) turns the shimmer off
    EXPECT_NE(DrawColour(), Current(5));

    // The dimmed inks: 27 shimmers in Inkc, 26 in Inkb.
    Inkc(27, 0, 0, 1);
    // Roughly 0.3 of ink 27's (255, 100, 100), truncated; Inkb's (102, 102, 102) below is 0.4 of
    // ink 26's white.
    EXPECT_EQ(DrawColour(), (Rgb{76, 30, 30}));
    Inkc(27, 10, 10, 1);
    EXPECT_NE(DrawColour(), (Rgb{76, 30, 30}));
    Inkc(26, 10, 10, 1);
    EXPECT_EQ(DrawColour(), (Rgb{76, 76, 76}));
    Inkb(26, 0, 0, 1);
    EXPECT_EQ(DrawColour(), (Rgb{102, 102, 102}));
    Inkb(26, 10, 10, 1);
    EXPECT_NE(DrawColour(), (Rgb{102, 102, 102}));

    // The alpha passes through SetCol: left out, it stays.
    SetCol(0, 0, 0, 0.3f);
    Ink(5, 3, 4);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.3f);
    // An alpha above 1 is clamped: 2.0 comes back as 1.0.
    Ink(5, 3, 4, 2.0f);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 1.0f);
}

TEST_F(InkDraw, GradientEasesAndDrawsItsBands) {
    StartGradient();
    AddGradient();
    EXPECT_FLOAT_EQ(GradB, 0.33125f);
    const auto bands = Calls(pf::DrawCall::RectCall);
    // The bands are 30 apart from y 0 to 3 × JScrh: 2880 / 30 + 1 = 97.
    ASSERT_EQ(bands.size(), 97u);
    EXPECT_FLOAT_EQ(bands[0].x, -100);
    EXPECT_FLOAT_EQ(bands[0].y, 0);
    EXPECT_FLOAT_EQ(bands[0].w, 1280 + 1800);
    EXPECT_FLOAT_EQ(bands[0].h, 30);
    EXPECT_FLOAT_EQ(bands[0].rot, -45);
    EXPECT_EQ(bands[0].r, 2);  // 25.3 * 0.1
    EXPECT_EQ(bands[0].g, 0);
    EXPECT_EQ(bands[0].b, 8);  // 25.3 * 0.33125
    EXPECT_FLOAT_EQ(bands[96].y, 3 * 960);
    EXPECT_EQ(bands[96].b, 17);  // about 54.1 * 0.33125
    // The state is reset afterwards.
    EXPECT_FLOAT_EQ(pf::GetRotation(), 0);
    int r, g, b;
    pf::GetColor(r, g, b);
    // A sum of 765 can only be (255, 255, 255), so the colour is back to white.
    EXPECT_EQ(r + g + b, 765);

    // Blue reaches its aim at the 72nd call; red and green never move.
    StartGradient();
    for (int call = 1; call <= 72; ++call) {
        AddGradient();
        if (call < 72) {
            // The comparisons are exact: GradB has to equal 0.8f at call 72 and differ from it
            // before.
            ASSERT_NE(GradB, 0.8f) << call;
        }
    }
    EXPECT_EQ(GradB, 0.8f);
    EXPECT_EQ(GradR, 0.1f);
    EXPECT_EQ(GradG, 0.0f);
    pf::ClearRecordedDraws();
    AddGradient();
    const auto aimed = Calls(pf::DrawCall::RectCall);
    EXPECT_EQ(aimed.front().b, 20);
    EXPECT_EQ(aimed.back().b, 43);
    EXPECT_EQ(aimed.back().r, 5);

    // A shorter virtual screen gives fewer bands: 3 × 900 / 30 + 1 = 91.
    JScrh = 900;
    pf::ClearRecordedDraws();
    AddGradient();
    EXPECT_EQ(Calls(pf::DrawCall::RectCall).size(), 91u);
}

}  // namespace
