#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gfx.h"
#include "platform/testhooks.h"

namespace {

using namespace pf;

// One display for the whole suite (the window lives to the end of the run anyway).
class Draw : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(OpenDisplay(320, 240, 0, 60, false));
        SetVirtualResolution(320, 240);
    }
    void SetUp() override {
        SetColor(255, 255, 255);
        SetAlpha(1);
        SetScale(1, 1);
        SetRotation(0);
        SetBlend(BlendMode::Alpha);
        SetOrigin(0, 0);
        SetClearColor(0, 0, 0);
        Cls();
    }
    static uint32_t At(int x, int y) { return GrabPixmap(x, y, 1, 1).at(0, 0); }
};

// A w x h image of one colour.
Image Solid(int w, int h, uint32_t rgba, int flags = 0) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, rgba);
    return CreateImage(w, h, px.data(), 1, flags);
}

TEST_F(Draw, ImageAtHandleAndReadBack) {
    Image img = Solid(8, 4, RGBA(200, 100, 50, 255));
    ASSERT_NE(img, 0);
    DrawImage(img, 10, 20);
    EXPECT_EQ(At(10, 20), RGBA(200, 100, 50, 255));
    EXPECT_EQ(At(17, 23), RGBA(200, 100, 50, 255));
    EXPECT_EQ(At(18, 23), RGBA(0, 0, 0, 255));
    EXPECT_EQ(At(9, 20), RGBA(0, 0, 0, 255));
    FreeImage(img);
}

// Each blend mode over a grey (100) back buffer, for rectangles and for image frames.
TEST_F(Draw, BlendModesOnReadBack) {
    struct Case {
        BlendMode mode;
        int r, g, b;
        float alpha;
        int wr, wg, wb;
    };
    const Case cases[] = {
        {BlendMode::Solid, 200, 50, 10, 0.5f, 200, 50, 10},    // opaque copy, alpha unused
        {BlendMode::Alpha, 200, 0, 250, 0.5f, 150, 50, 175},   // mix by alpha
        {BlendMode::Alpha, 200, 0, 250, 1.0f, 200, 0, 250},
        {BlendMode::Light, 100, 50, 0, 1.0f, 200, 150, 100},   // added
        {BlendMode::Light, 100, 200, 0, 0.5f, 150, 200, 100},  // added times alpha, clamped
        {BlendMode::Shade, 128, 255, 0, 1.0f, 50, 100, 0},     // multiplied
        {BlendMode::Shade, 128, 255, 0, 0.3f, 50, 100, 0},     // alpha unused
    };
    Image white = Solid(16, 16, RGBA(255, 255, 255, 255));
    for (const Case& c : cases) {
        for (int useImage = 0; useImage < 2; ++useImage) {
            SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " alpha " << c.alpha
                                            << (useImage ? " image" : " rect"));
            SetClearColor(100, 100, 100);
            Cls();
            SetBlend(c.mode);
            SetColor(c.r, c.g, c.b);
            SetAlpha(c.alpha);
            if (useImage)
                DrawImage(white, 40, 40);
            else
                DrawRect(40, 40, 16, 16);
            const uint32_t p = At(48, 48);
            EXPECT_NEAR(R(p), c.wr, 2);
            EXPECT_NEAR(G(p), c.wg, 2);
            EXPECT_NEAR(B(p), c.wb, 2);
            EXPECT_EQ(At(30, 30), RGBA(100, 100, 100, 255));
        }
    }
    FreeImage(white);
}

// Transparent texels leave the back buffer alone in every blend but Solid.
TEST_F(Draw, TransparentTexelsKeepBackground) {
    Image clear = Solid(8, 8, RGBA(255, 0, 0, 0));
    for (BlendMode m : {BlendMode::Alpha, BlendMode::Light, BlendMode::Shade}) {
        SetClearColor(60, 70, 80);
        Cls();
        SetBlend(m);
        DrawImage(clear, 10, 10);
        EXPECT_EQ(At(12, 12), RGBA(60, 70, 80, 255)) << int(m);
    }
    FreeImage(clear);
}

TEST_F(Draw, BackBufferSurvivesFlip) {
    SetColor(10, 200, 30);
    DrawRect(5, 5, 10, 10);
    const int before = FrameNumber();
    int seen = -1;
    OnFlip([&](int f) { seen = f; });
    Flip();
    OnFlip(nullptr);
    EXPECT_EQ(FrameNumber(), before + 1);
    EXPECT_EQ(seen, before + 1);
    EXPECT_EQ(At(8, 8), RGBA(10, 200, 30, 255));
}

}  // namespace
