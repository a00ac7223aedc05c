#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/testhooks.h"
#include "tests/gfx_fixture.h"

namespace {

using namespace pf;

using Draw = GfxFixture;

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

// An alpha above 1 is kept as set but draws as full opacity, on every path that mixes or
// adds by the alpha.
TEST_F(Draw, AlphaAboveOneDrawsAsFullOpacity) {
    Image white = Solid(16, 16, RGBA(255, 255, 255, 255));
    const struct {
        const char* path;
        std::function<void()> draw;
    } paths[] = {
        {"image", [&] { DrawImage(white, 8, 8); }},
        {"rect", [] { DrawRect(8, 8, 16, 16); }},
        {"line", [] { DrawLine(4, 10, 40, 30); }},
        {"oval", [] { DrawOval(8, 8, 20, 14); }},
        {"plot", [] { Plot(12, 12); }},
        {"text", [] { DrawText("Ag", 6, 6); }},
    };
    auto drawn = [](const std::function<void()>& draw, BlendMode mode, float alpha) {
        Cls();
        SetBlend(mode);
        SetAlpha(alpha);
        EXPECT_EQ(GetAlpha(), alpha);
        draw();
        return GrabPixmap(0, 0, 48, 40);
    };
    SetClearColor(100, 100, 100);
    SetColor(200, 40, 120);
    for (const auto& p : paths) {
        for (BlendMode mode : {BlendMode::Alpha, BlendMode::Light}) {
            SCOPED_TRACE(testing::Message() << p.path << " mode " << int(mode));
            const Pixmap full = drawn(p.draw, mode, 1.0f);
            EXPECT_GT(MaxDiff(full, drawn(p.draw, mode, 0.5f)), 20);  // the path reads the alpha
            EXPECT_EQ(MaxDiff(full, drawn(p.draw, mode, 255.0f)), 0);
            EXPECT_EQ(MaxDiff(full, drawn(p.draw, mode, 1.5f)), 0);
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

// Closing hides the display; images live on and draw again after reopening in a new mode.
TEST(Display, CloseAndReopenKeepImages) {
    ASSERT_TRUE(OpenDisplay(200, 100, 0, 60, false));
    EXPECT_TRUE(DisplayIsOpen());
    EXPECT_EQ(DisplayWidth(), 200);
    EXPECT_FALSE(RendererName().empty());
    Image img = Solid(4, 4, RGBA(1, 2, 3, 255));
    CloseDisplay();
    EXPECT_FALSE(DisplayIsOpen());
    DrawImage(img, 10, 10);  // nothing to draw into: harmless
    Flip();
    EXPECT_EQ(GrabPixmap(10, 10, 1, 1).at(0, 0), 0u);
    ASSERT_TRUE(OpenDisplay(300, 200, 0, 60, false));
    EXPECT_EQ(DisplayHeight(), 200);
    SetVirtualResolution(640, 480);
    EXPECT_EQ(VirtualWidth(), 640);
    EXPECT_EQ(GrabPixmap(600, 400, 1, 1).at(0, 0), RGBA(0, 0, 0, 255));  // new buffer, black
    SetColor(255, 255, 255);
    SetScale(1, 1);
    SetRotation(0);
    SetBlend(BlendMode::Alpha);
    SetAlpha(1);
    DrawImage(img, 600, 400);
    EXPECT_EQ(GrabPixmap(601, 401, 1, 1).at(0, 0), RGBA(1, 2, 3, 255));
    FreeImage(img);
    CloseDisplay();
    // Sizes no back buffer should take are refused before anything is allocated.
    for (const auto& [w, h] : {std::pair{0, 100}, std::pair{100, -5}, std::pair{800, 99999},
                               std::pair{2147483647, 2147483647}})
        EXPECT_FALSE(OpenDisplay(w, h, 0, 60, false)) << w << "x" << h;
}

TEST(Display, ModesAreListedOnce) {
    const std::vector<DisplayMode> modes = ListModes();
    for (size_t i = 0; i < modes.size(); ++i) {
        EXPECT_GT(modes[i].w, 0);
        EXPECT_GT(modes[i].h, 0);
        EXPECT_TRUE(ModeExists(modes[i].w, modes[i].h, modes[i].depth));
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(modes[i].w == modes[j].w && modes[i].h == modes[j].h &&
                         modes[i].depth == modes[j].depth && modes[i].hz == modes[j].hz);
    }
    EXPECT_FALSE(ModeExists(12345, 7, 32));
}

// A paced present waits out the frame on the virtual clock; an unpaced one does not wait.
TEST(Display, PacedFlipWaitsOnTheVirtualClock) {
    ASSERT_TRUE(OpenDisplay(64, 64, 0, 60, false));
    UseVirtualClock(true, 5000);
    Flip(true);
    const uint32_t t0 = Millisecs();
    Flip(true);
    const uint32_t t1 = Millisecs();
    EXPECT_GE(t1 - t0, 15u);
    EXPECT_LE(t1 - t0, 17u);
    Flip(false);
    EXPECT_EQ(Millisecs(), t1);
    UseVirtualClock(false);
}

}  // namespace
