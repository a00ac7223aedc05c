/*
 * Runs the background-star pass BGStars through a drawing fixture and checks the draws it records.
 * SetUp fills bgstar with fifty stars of ten floats each, all at x 500, y 300 and depth 1, and
 * resets the camera, power, wave counter and date that the pass reads. Each test changes a few
 * stars or globals, calls BGStars, then compares the recorded images, the draw counters, the
 * random draws taken and the positions each pass leaves in bgstar.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/random.h"
#include "core/stars.h"
#include "draw_fixture.h"
#include "frontend/calendar.h"
#include "play/camera.h"
#include "play/player.h"

namespace {

// Image handles that the recorded draws are matched against; the tile image sits in sprt slot 8.
constexpr pf::Image kStars = 3201, kWorld6 = 801;

class StarsTest : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        stars = kStars;
        sprt.fill(0);
        sprt[8] = kWorld6;
        scrx = 0;
        pPower = 0;
        wavewimbletoe = 0;
        PlayDate = 10;
        PlayMonth = 5;
        bgstar.fill(0);
        // All fifty stars are always filled, so a pass records fifty draws unless a budget cuts
        // it.
        for (int k = 0; k < 50; ++k) Star(k, 500, 300, 1, 10, 60, 80, 100);
    }
    void TearDown() override {
        stars = 0;
        DrawFixture::TearDown();
    }
    static void Star(int k, float x, float y, float depth, float angle, float r, float g,
                     float b) {
        // Star k's ten floats start at 10*k; slots 0, 4 and 6 keep the zero from SetUp.
        float* s = &bgstar[static_cast<size_t>(10 * k)];
        s[1] = x;
        s[2] = y;
        s[3] = depth;
        s[5] = angle;
        s[7] = r;
        s[8] = g;
        s[9] = b;
    }
};

// Stored x drops by depth/3 on each pass: 55 at depth 3 becomes 54, and a depth-1 star loses a
// third of a pixel.
TEST_F(StarsTest, MoveWrapAndDraw) {
    Star(0, 55, 40, 3, 359.5f, 60, 80, 100);  // moves to 54: remainder less 64 is -10
    Star(1, 64.5f, 41, 3, 0, 60, 80, 100);    // moves to 63.5: -0.5 truncates to 0
    Star(2, 1000, 42, 3, 0, 100, 60, 80);     // parallax against the camera
    scrx = 100;
    ResetRandDraws();
    BGStars();
    // Plain stars take no random draws.
    EXPECT_EQ(RandDraws(), 0u);
    const auto d = Images();
    ASSERT_EQ(d.size(), 50u);
    EXPECT_EQ(d[0].image, kStars);
    EXPECT_EQ(d[0].frame, 0);
    // Star 0: 54 - 100*3*0.23 = -15, less 64 is -79: wraps to JScrw + 128 - 79.
    EXPECT_FLOAT_EQ(d[0].x, 1280 + 128 - 79);
    EXPECT_FLOAT_EQ(d[0].y, 40);
    EXPECT_FLOAT_EQ(d[0].alpha, 0.75f);
    EXPECT_EQ(d[0].blend, static_cast<int>(pf::BlendMode::Light));
    EXPECT_NEAR(d[0].rot, 0.1f, 1e-4);  // 359.5 + 0.6 turns past 360
    EXPECT_EQ(d[2].r, 100);
    EXPECT_EQ(d[2].g, 60);
    // 999 less the parallax 100*3*0.23 = 69, less 64, is 866, which needs no wrap.
    EXPECT_FLOAT_EQ(d[2].x, 999 - 69 - 64);
    // The parallax and the wrap change only the drawn position, never the stored x.
    EXPECT_FLOAT_EQ(bgstar[1], 54);  // x runs down unwrapped
    EXPECT_EQ(DrawCount[DrawParticle], 50);

    // Without the camera: the wrap cases of the edge.
    scrx = 0;
    Star(0, 55, 40, 3, 0, 60, 80, 100);
    Star(1, 64.5f, 41, 3, 0, 60, 80, 100);
    pf::ClearRecordedDraws();
    BGStars();
    const auto e = Images();
    // Star 0: 54 less 64 is -10, so it wraps to 1280 + 128 - 10. Star 1: 63.5 less 64 is -0.5,
    // which truncates to 0 and does not wrap.
    EXPECT_FLOAT_EQ(e[0].x, 1280 + 118);
    EXPECT_FLOAT_EQ(e[1].x, 0);
    float sx, sy;
    pf::GetScale(sx, sy);
    // The pass must restore rotation and blend mode for the draws that follow.
    EXPECT_FLOAT_EQ(pf::GetRotation(), 0);  // reset afterwards
    EXPECT_EQ(pf::GetBlend(), pf::BlendMode::Alpha);
}

TEST_F(StarsTest, ParticleBudgetLosesStarsOnly) {
    // With ten particles allowed, the other stars are dropped, not moved into the main budget.
    DrawMax[DrawParticle] = 10;
    BGStars();
    EXPECT_EQ(Images().size(), 10u);
    EXPECT_EQ(DrawCount[DrawMain], 0);
}

TEST_F(StarsTest, Hat24ShowsRandomTiles) {
    pPower = 24;
    SeedRandom(77);
    ResetRandDraws();
    BGStars();
    // Power 24 swaps each star for a tile, and each tile takes three draws: 50 * 3 = 150.
    EXPECT_EQ(RandDraws(), 150u);
    const auto d = Images();
    ASSERT_EQ(d.size(), 50u);
    // The draws run frame, y, x for each star.
    SeedRandom(77);
    for (const auto& c : d) {
        const int frame = RandInt(50, 99);
        const int y = RandInt(0, 960);
        const int x = RandInt(0, 1280);
        EXPECT_EQ(c.image, kWorld6);
        EXPECT_EQ(c.frame, frame);
        EXPECT_FLOAT_EQ(c.x, x);
        EXPECT_FLOAT_EQ(c.y, y);
        EXPECT_EQ(c.blend, static_cast<int>(pf::BlendMode::Alpha));
        EXPECT_EQ(c.r, 60);
    }
    EXPECT_EQ(DrawCount[DrawMain], 50);
    EXPECT_FLOAT_EQ(bgstar[1], 500 - 1.0f / 3);  // the stars still move
}

TEST_F(StarsTest, ChristmasSnowfall) {
    PlayDate = 25;
    PlayMonth = 12;
    pPower = 24;  // no tiles at Christmas
    Star(3, 500, 1100, 2, 0, 60, 80, 100);  // far below the bottom: comes back above the top
    SeedRandom(5);
    ResetRandDraws();
    BGStars();
    // The fall takes 51 draws here, and one of them goes to the star that is put back.
    EXPECT_EQ(RandDraws(), 51u);
    const auto d = Images();
    ASSERT_EQ(d.size(), 50u);
    for (size_t k = 0; k < d.size(); ++k) {
        const auto& c = d[k];
        EXPECT_EQ(c.image, kStars);
        EXPECT_EQ(c.frame, 27);
        if (k == 3) continue;  // the star that fell out of sight
        EXPECT_EQ(c.r, 200);
        EXPECT_EQ(c.b, 200);
        EXPECT_GE(c.y, 300);
        EXPECT_LE(c.y, 303);
    }
    // bgstar[32] is star 3's y: it comes back 32 to 48 pixels above the top, on a whole pixel.
    EXPECT_GE(bgstar[32], -48);
    EXPECT_LE(bgstar[32], -32);
    EXPECT_EQ(bgstar[32], static_cast<float>(static_cast<int>(bgstar[32])));  // whole pixels
    // A sway with the wave counter at 0: sin(7k degrees) * depth * 0.4.
    EXPECT_NEAR(bgstar[10 * 5 + 1], 500 + std::sin(35 * 3.14159265 / 180) * 0.4, 1e-3);

    // With 27 December and power 0 the pass is plain again and takes no draws.
    PlayDate = 27;
    pPower = 0;
    ResetRandDraws();
    BGStars();
    EXPECT_EQ(RandDraws(), 0u);
}

}  // namespace
