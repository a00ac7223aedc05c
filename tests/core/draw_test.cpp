/*
 * Tests the drawing helpers against the draw recorder. Each test calls helpers such as SetCol,
 * SetSize, put, putb, star, drawimg, GlowImg and Text. It then reads back the recorded calls
 * (image, frame, position, scale, alpha, blend) and the drawing state left behind. Sprite tests go
 * through UseSheet, so each recorded handle can be matched to the plain or the glow sheet slot.
 * Budget checks compare DrawCount for each class (DrawMain, DrawGlow, DrawParticle) with DrawMax.
 * Some tests show state left by one call, such as put's glow alpha, carrying into the next call.
 */
#include <gtest/gtest.h>

#include "core/draw.h"
#include "draw_fixture.h"

namespace {

using DrawHelpers = DrawFixture;

constexpr pf::Image kPlain = 1001, kGlow = 1026;  // stand-in handles; the recorder keeps them

// Zeroes every other sheet slot so that only slots 1 and 26 hold handles; put(1, ...) draws slot 1
// as its plain layer and slot 26 as its glow layer.
void UseSheet() {
    sprt.fill(0);
    sprt[1] = kPlain;
    sprt[26] = kGlow;
}

TEST_F(DrawHelpers, SetColClampsAndKeepsAlphaWhenNotGiven) {
    SetCol(300, -5, 128.9f, 1.7f);
    int r, g, b;
    pf::GetColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 128);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 1.0f);
    SetCol(0, 0, 0, 0.4f);
    // This alpha argument leaves the 0.4 set just before in place, while the colour still changes.
    SetCol(10, 20, 30, 37171648.0f);
    pf::GetColor(r, g, b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.4f);
    SetCol(1, 1, 1, -3);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.0f);
}

TEST_F(DrawHelpers, SetSizeRotBlendAndReset) {
    float sx, sy;
    // A negative second factor makes the y scale follow the first, so both read 2; JSizeX and
    // JSizeY mirror the platform scale.
    SetSize(2, -37171648.0f);
    pf::GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 2);
    EXPECT_FLOAT_EQ(sy, 2);
    EXPECT_FLOAT_EQ(JSizeX, 2);
    EXPECT_FLOAT_EQ(JSizeY, 2);
    SetSize(2, 37171648.0f);  // the positive value is a factor like any other
    EXPECT_FLOAT_EQ(JSizeY, 37171648.0f);
    SetSize(3);
    EXPECT_FLOAT_EQ(JSizeY, 3);

    Blend(3);
    Blend(7);
    EXPECT_EQ(pf::GetBlend(), pf::BlendMode::Light);
    Blend(2);
    EXPECT_EQ(pf::GetBlend(), pf::BlendMode::Shade);

    SetRot(33);
    SetCol(1, 2, 3, 0.2f);
    // ResetDraw brings back white (the channels sum to 3 x 255 = 765), alpha 1, no rotation, scale
    // 1 in both the platform and JSizeX/JSizeY, and Alpha blending.
    ResetDraw();
    int r, g, b;
    pf::GetColor(r, g, b);
    pf::GetScale(sx, sy);
    EXPECT_EQ(r + g + b, 765);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 1);
    EXPECT_FLOAT_EQ(pf::GetRotation(), 0);
    EXPECT_FLOAT_EQ(sx, 1);
    EXPECT_FLOAT_EQ(sy, 1);
    EXPECT_FLOAT_EQ(JSizeX, 1);
    EXPECT_FLOAT_EQ(JSizeY, 1);
    EXPECT_EQ(pf::GetBlend(), pf::BlendMode::Alpha);
}

// Each class stops at its own DrawMax: with a main budget of 1000 the 1001st plain layer is
// refused, while its glow layer, under a budget of 5000, is still drawn and counted.
TEST_F(DrawHelpers, BudgetCutsEachClassOnItsOwn) {
    UseSheet();
    DrawMax[DrawMain] = 1000;
    DrawMax[DrawGlow] = 5000;
    for (int i = 0; i < 1001; ++i) put(1, 10, 10, 3, 1.2f);
    EXPECT_EQ(DrawCount[DrawMain], 1000);
    EXPECT_EQ(DrawCount[DrawGlow], 1001);
    const auto draws = Images();
    int plain = 0, glow = 0;
    // Only the two sheet handles are drawn, so any handle other than kPlain is a glow layer.
    for (const auto& c : draws) (c.image == kPlain ? plain : glow)++;
    EXPECT_EQ(plain, 1000);
    EXPECT_EQ(glow, 1001);  // the glow of the 1001st sprite still shows

    // A full glow class refuses glow layers but not plain ones.
    DrawCount.fill(0);
    // With a glow budget of 0 and the counts cleared, put still draws its plain layer but neither
    // draws nor counts the glow.
    DrawMax[DrawGlow] = 0;
    pf::ClearRecordedDraws();
    put(1, 10, 10, 3, 1.2f);
    ASSERT_EQ(Images().size(), 1u);
    EXPECT_EQ(Images()[0].image, kPlain);
    EXPECT_EQ(DrawCount[DrawGlow], 0);
}

TEST_F(DrawHelpers, SkippedFramesDrawAndCountNothing) {
    UseSheet();
    const pf::Image img = MakeImage(16, 16, 2);
    // star draws from the global stars handle, so here it gets a real image.
    stars = img;
    auto drawAll = [&] {
        put(1, 5, 5, 1, 1.2f);
        putb(1, 5, 5, 1);
        star(5, 5, 0);
        drawimg2(img, 5, 5, 0, DrawMain);
        drawimg(img, 5, 5, 0, DrawMain);
        GlowImg(img, 5, 5, 0, 0, 1.1f, 0.8f);
    };
    Options[OptSlow] = 1;
    SkipDraw = 1;
    drawAll();
    EXPECT_TRUE(Images().empty());
    EXPECT_EQ(DrawCount[DrawMain] + DrawCount[DrawGlow] + DrawCount[DrawParticle], 0);
    SkipDraw = 0;  // the drawn frame of slow mode
    drawAll();
    // Eight images: put and GlowImg give two layers each, and putb, star, drawimg2 and drawimg
    // give one each.
    EXPECT_EQ(Images().size(), 8u);
    Options[OptSlow] = 0;
    SkipDraw = 1;  // without slow mode every frame is drawn
    pf::ClearRecordedDraws();
    drawAll();
    EXPECT_EQ(Images().size(), 8u);
    pf::FreeImage(img);
    stars = 0;
}

TEST_F(DrawHelpers, PutGlowScaleAndAlpha) {
    UseSheet();
    struct Case { float size, glowScale, glowSize; };
    // Below size 4 the glow scale is size times glowScale (1 gives 1.2, and 3.9 x 1.25 gives
    // 4.875). At sizes 4 and 5 it is less than that product (4.4 rather than 4.8, 5.25 rather than
    // 6), and a glowScale of 0 gives 0.
    const Case cases[] = {{4, 1.2f, 4.4f}, {5, 1.2f, 5.25f}, {1, 1.2f, 1.2f}, {1, 0, 0},
                          {3.9f, 1.25f, 3.9f * 1.25f}};
    for (const Case& c : cases) {
        pf::ClearRecordedDraws();
        SetSize(c.size);
        SetCol(255, 255, 255, 0.8f);
        put(1, 10.9f, -3.7f, 7, c.glowScale);
        const auto d = Images();
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].image, kPlain);
        EXPECT_EQ(d[0].frame, 7);
        // Positions are cut toward zero: 10.9 draws at 10 and -3.7 at -3.
        EXPECT_FLOAT_EQ(d[0].x, 10);
        EXPECT_FLOAT_EQ(d[0].y, -3);
        EXPECT_FLOAT_EQ(d[0].sx, c.size);
        EXPECT_FLOAT_EQ(d[0].alpha, 0.8f);
        EXPECT_EQ(d[0].blend, static_cast<int>(pf::BlendMode::Alpha));
        EXPECT_EQ(d[1].image, kGlow);
        EXPECT_FLOAT_EQ(d[1].x, 10);
        EXPECT_NEAR(d[1].sx, c.glowSize, 1e-5);
        EXPECT_NEAR(d[1].sy, c.glowSize, 1e-5);
        // The glow alpha is the set alpha times Glowy: 0.8 x 0.7 = 0.56.
        EXPECT_FLOAT_EQ(d[1].alpha, 0.8f * 0.7f);
        EXPECT_EQ(d[1].blend, static_cast<int>(pf::BlendMode::Light));
        // After put the size is kept, but the state is left at the glow layer's alpha and at Light
        // blending.
        EXPECT_FLOAT_EQ(JSizeX, c.size);
        EXPECT_FLOAT_EQ(JSizeY, c.size);
        EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.8f * 0.7f);
        EXPECT_EQ(pf::GetBlend(), pf::BlendMode::Light);
    }
}

// A glow strength above 100 from the settings file takes the glow layer's alpha past 1:
// it draws as full strength, as bright as any strength that reaches 1, and no brighter.
TEST_F(DrawHelpers, GlowAbove100DrawsAtFullStrength) {
    const std::vector<uint32_t> plain(64 * 64, 0xFF404040u), glow(64 * 64, 0xFF646464u);
    sprt.fill(0);
    sprt[1] = pf::CreateImage(64, 64, plain.data());
    sprt[26] = pf::CreateImage(64, 64, glow.data());
    struct Case {
        float glowy, drawnAlpha;
    };
    // The drawn alpha is 0.8 times Glowy, capped at 1: 0.5 gives 0.4, 1.25 gives exactly 1, and
    // 1.5 would give 1.2 but draws as 1.
    const Case cases[] = {{0.5f, 0.4f}, {1.25f, 1}, {1.5f, 1}, {21474836.47f, 1}};
    std::vector<uint8_t> red;
    for (const Case& c : cases) {
        Glowy = c.glowy;
        pf::SetClearColor(0, 0, 0);
        pf::Cls();
        pf::ClearRecordedDraws();
        SetCol(255, 255, 255, 0.8f);
        put(1, 640, 480, 0, 1);
        const auto d = Images();
        ASSERT_EQ(d.size(), 2u);
        EXPECT_FLOAT_EQ(d[1].alpha, c.drawnAlpha) << c.glowy;
        red.push_back(pf::R(pf::GrabPixmap(656, 496, 1, 1).at(0, 0)));
    }
    EXPECT_GT(red[1], red[0]);
    EXPECT_EQ(red[2], red[1]);
    EXPECT_EQ(red[3], red[1]);
    pf::FreeImage(sprt[1]);
    pf::FreeImage(sprt[26]);
    sprt.fill(0);
}

TEST_F(DrawHelpers, TwoPutsInARowCompoundTheGlow) {
    UseSheet();
    SetCol(255, 255, 255, 1);
    // The first put leaves alpha at 1 x 0.7, so the second put's plain layer draws at 0.7 and its
    // glow at 0.7 x 0.7 = 0.49.
    put(1, 0, 0, 1, 1.2f);
    put(1, 0, 0, 1, 1.2f);
    const auto d = Images();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_FLOAT_EQ(d[2].alpha, 0.7f);
    EXPECT_NEAR(d[3].alpha, 0.49f, 1e-6);
}

TEST_F(DrawHelpers, PutbAndStar) {
    UseSheet();
    stars = 77;
    SetCol(255, 255, 255, 0.5f);
    // putb still draws with Alpha blending after this mode is set.
    Blend(3);
    putb(1, 1.9f, 2.9f, 4);
    // star draws the stars handle with Light blending at scale 1.25, counts against the glow
    // budget, and leaves that scale set.
    star(-5.5f, 8.2f, 9);
    const auto d = Images();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].image, kPlain);
    EXPECT_EQ(d[0].blend, static_cast<int>(pf::BlendMode::Alpha));
    EXPECT_FLOAT_EQ(d[0].x, 1);
    EXPECT_EQ(d[1].image, 77);
    EXPECT_EQ(d[1].frame, 9);
    EXPECT_FLOAT_EQ(d[1].x, -5);
    EXPECT_FLOAT_EQ(d[1].y, 8);
    EXPECT_FLOAT_EQ(d[1].sx, 1.25f);
    EXPECT_EQ(d[1].blend, static_cast<int>(pf::BlendMode::Light));
    EXPECT_EQ(DrawCount[DrawMain], 1);
    EXPECT_EQ(DrawCount[DrawGlow], 1);
    EXPECT_FLOAT_EQ(JSizeX, 1.25f);  // the scale stays set
    stars = 0;
}

// drawimg offsets the point by half the scaled size: 64 x 0.5 / 2 = 16 across and 32 x 0.5 / 2 = 8
// down, giving 116, 208. drawimg2 draws at the point as given, and both count against the class
// passed in.
TEST_F(DrawHelpers, DrawimgAnchorsAtTheScaledCorner) {
    const pf::Image img = MakeImage(64, 32, 3);
    ASSERT_NE(img, 0);
    SetSize(0.5f);
    drawimg(img, 100, 200, 2, DrawParticle);
    drawimg2(img, 100, 200, 1, DrawParticle);
    const auto d = Images();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FLOAT_EQ(d[0].x, 116);
    EXPECT_FLOAT_EQ(d[0].y, 208);
    EXPECT_EQ(d[0].frame, 2);
    EXPECT_FLOAT_EQ(d[1].x, 100);
    EXPECT_FLOAT_EQ(d[1].y, 200);
    EXPECT_EQ(DrawCount[DrawParticle], 2);
    pf::FreeImage(img);
}

// At scale 2 a 64-pixel image is offset by 64, so 100, 50 becomes 164, 114. The glow layer takes
// scale 2 x 1.1 = 2.2 and alpha 0.5 x 0.8 = 0.4 with Light blending, and afterwards scale, alpha
// and blend are as they were before the call.
TEST_F(DrawHelpers, GlowImgDrawsTwiceAndRestoresTheState) {
    const pf::Image img = MakeImage(64, 64, 4);
    const pf::Image glow = MakeImage(64, 64, 4);
    ASSERT_NE(img, 0);
    SetSize(2);
    SetCol(255, 255, 255, 0.5f);
    GlowImg(img, 100, 50, 3, 0, 1.1f, 0.8f);
    // Here a separate glow image is passed, and the second layer draws it.
    GlowImage(img, 0, 0, 1, glow, 1.0f, 1.0f);
    const auto d = Images();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].image, img);
    EXPECT_FLOAT_EQ(d[0].x, 164);
    EXPECT_FLOAT_EQ(d[0].y, 114);
    EXPECT_FLOAT_EQ(d[0].sx, 2);
    EXPECT_FLOAT_EQ(d[0].alpha, 0.5f);
    EXPECT_EQ(d[0].blend, static_cast<int>(pf::BlendMode::Alpha));
    EXPECT_EQ(d[1].image, img);  // glow image 0: the image itself
    EXPECT_FLOAT_EQ(d[1].x, 164);
    EXPECT_FLOAT_EQ(d[1].y, 114);
    EXPECT_NEAR(d[1].sx, 2.2f, 1e-5);
    EXPECT_NEAR(d[1].alpha, 0.4f, 1e-6);
    EXPECT_EQ(d[1].blend, static_cast<int>(pf::BlendMode::Light));
    EXPECT_EQ(d[3].image, glow);
    float sx, sy;
    pf::GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 2);
    EXPECT_FLOAT_EQ(sy, 2);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.5f);
    EXPECT_EQ(pf::GetBlend(), pf::BlendMode::Alpha);
    EXPECT_EQ(DrawCount[DrawMain], 2);
    EXPECT_EQ(DrawCount[DrawGlow], 2);
    pf::FreeImage(img);
    pf::FreeImage(glow);
}

// The fourth argument aligns horizontally (1 centres, 2 ends at x, 5 leaves x) and the fifth
// vertically (2 ends at y, 1 centres, 0 leaves y). The halves use integer division of the measured
// width and height.
TEST_F(DrawHelpers, TextAlignment) {
    const std::string s = "Hello there";
    const int w = pf::TextWidth(s), h = pf::TextHeight(s);
    Text(100, 50, s, 1, 2);
    Text(100, 50, s, 2, 1);
    Text(100, 50, s, 5, 0);
    const auto d = Calls(pf::DrawCall::TextCall);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_FLOAT_EQ(d[0].x, 100 - w / 2);
    EXPECT_FLOAT_EQ(d[0].y, 50 - h);
    EXPECT_FLOAT_EQ(d[1].x, 100 - w);
    EXPECT_FLOAT_EQ(d[1].y, 50 - h / 2);
    EXPECT_FLOAT_EQ(d[2].x, 100);
    EXPECT_FLOAT_EQ(d[2].y, 50);
    EXPECT_EQ(d[0].text, s);
    EXPECT_EQ(DrawCount[DrawMain], 0);  // text is not budgeted
}

}  // namespace
