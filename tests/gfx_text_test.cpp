#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/gfx.h"
#include "tests/gfx_fixture.h"

namespace {

using namespace pf;

const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class Text : public GfxFixture {
protected:
    // The box of lit pixels (any channel above 64) of the whole screen.
    struct Box {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        bool empty() const { return x1 < 0; }
    };
    static Box Ink() {
        const Pixmap pm = GrabPixmap(0, 0, 320, 240);
        Box b;
        for (int y = 0; y < pm.h; ++y)
            for (int x = 0; x < pm.w; ++x) {
                const uint32_t p = pm.at(x, y);
                if (R(p) > 64 || G(p) > 64 || B(p) > 64) {
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x);
                    b.y1 = std::max(b.y1, y);
                }
            }
        return b;
    }
};

TEST_F(Text, TrueTypeMeasuresSanely) {
    if (!IsFile(kSans)) GTEST_SKIP() << "no DejaVu font installed";
    const Font f = LoadFont(kSans, 32);
    ASSERT_NE(f, 0);
    SetFont(f);
    EXPECT_EQ(GetFont(), f);
    const int h = TextHeight("Hg");
    EXPECT_GE(h, 32);
    EXPECT_LE(h, 48);
    EXPECT_EQ(TextHeight(""), h);
    EXPECT_EQ(TextWidth(""), 0);
    const int hello = TextWidth("Hello");
    EXPECT_GT(hello, 60);
    EXPECT_LT(hello, 120);
    EXPECT_LT(TextWidth("iiii"), TextWidth("WWWW"));
    EXPECT_EQ(TextWidth("HelloHello"), 2 * hello);  // no kerning between o and H
    // A font twice the size is about twice as wide.
    const Font big = LoadFont(kSans, 64);
    SetFont(big);
    EXPECT_NEAR(TextWidth("Hello"), 2 * hello, 4);
    EXPECT_EQ(LoadFont(kSans, 32), f);  // the same file and size is shared
    FreeFont(f);
    FreeFont(f);
    FreeFont(big);
}

TEST_F(Text, DrawnInkMatchesMeasurement) {
    if (!IsFile(kSans)) GTEST_SKIP() << "no DejaVu font installed";
    const Font f = LoadFont(kSans, 24);
    SetFont(f);
    SetColor(255, 40, 0);
    DrawText("Hello", 50, 60);
    const Box b = Ink();
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.x0, 50);
    EXPECT_LE(b.x0, 54);
    EXPECT_GE(b.y0, 60);  // top of the line, above the capitals
    EXPECT_LE(b.y1, 60 + TextHeight("Hello"));
    EXPECT_NEAR(b.x1 + 1 - 50, TextWidth("Hello"), 4);
    // The tint colours the ink.
    const Pixmap pm = GrabPixmap(b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1);
    int maxR = 0, maxB = 0;
    for (uint32_t p : pm.px) {
        maxR = std::max<int>(maxR, R(p));
        maxB = std::max<int>(maxB, B(p));
    }
    EXPECT_GT(maxR, 200);
    EXPECT_EQ(maxB, 0);
    FreeFont(f);
}

TEST_F(Text, RotatesAndScalesAboutTopLeftCorner) {
    if (!IsFile(kSans)) GTEST_SKIP() << "no DejaVu font installed";
    const Font f = LoadFont(kSans, 20);
    SetFont(f);
    const int w = TextWidth("Rotate"), h = TextHeight("Rotate");
    SetRotation(90);  // clockwise: the line runs down, its body left of x
    DrawText("Rotate", 200, 40);
    Box b = Ink();
    ASSERT_FALSE(b.empty());
    EXPECT_LE(b.x1, 200);
    EXPECT_GE(b.x0, 200 - h);
    EXPECT_GE(b.y0, 40);
    EXPECT_NEAR(b.y1 + 1 - 40, w, 4);
    Cls();
    SetRotation(0);
    SetScale(2, 2);
    DrawText("Rotate", 10, 10);
    b = Ink();
    EXPECT_NEAR(b.x1 + 1 - 10, 2 * w, 8);
    Cls();
    SetScale(-1, 1);  // mirrored: runs left of x
    DrawText("Rotate", 150, 10);
    b = Ink();
    EXPECT_LE(b.x1, 150);
    EXPECT_NEAR(150 - b.x0, w, 4);
    FreeFont(f);
}

// Glyph boxes never show: in every blend mode only the ink changes the back buffer.
TEST_F(Text, OnlyInkChangesPixelsInEveryBlend) {
    const Font f = BuiltinFont(24);
    SetFont(f);
    const int w = TextWidth("HI"), h = TextHeight("HI");
    for (BlendMode m : {BlendMode::Solid, BlendMode::Alpha, BlendMode::Shade, BlendMode::Light}) {
        SetClearColor(100, 100, 100);
        Cls();
        SetBlend(m);
        SetColor(0, 0, 0);  // black ink: visible as a change in every mode but Light
        if (m == BlendMode::Light) SetColor(100, 100, 100);
        DrawText("HI", 10, 10);
        const Pixmap pm = GrabPixmap(10, 10, w, h);
        int changed = 0;
        for (uint32_t p : pm.px) changed += p != RGBA(100, 100, 100, 255);
        EXPECT_GT(changed, 10) << int(m);
        EXPECT_LT(changed, w * h / 2) << int(m);
    }
    FreeFont(f);
}

TEST_F(Text, MissingFontFallsBackToBuiltIn) {
    EXPECT_EQ(LoadFont("/no/such/font.ttf", 24), 0);
    EXPECT_EQ(LoadFont(kSans, 0), 0);
    SetFont(0);
    EXPECT_EQ(TextHeight("x"), 16);
    const int w = TextWidth("Fallback");
    EXPECT_GT(w, 8 * 6);
    EXPECT_LT(w, 8 * 14);
    DrawText("Fallback", 20, 20);
    Box b = Ink();
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.x0, 20);
    EXPECT_GE(b.y0, 20);
    EXPECT_LE(b.y1, 20 + 16);
    EXPECT_NEAR(b.x1 + 1 - 20, w, 4);
    // A dead handle draws in the fallback too.
    SetFont(12345);
    EXPECT_EQ(TextWidth("Fallback"), w);
    // The built-in font at a chosen size.
    const Font big = BuiltinFont(40);
    SetFont(big);
    EXPECT_EQ(TextHeight("x"), 40);
    EXPECT_NEAR(TextWidth("Fallback"), w * 40 / 16, 8);
    FreeFont(big);
    // Characters it lacks, and non-ASCII text, still measure and draw.
    SetFont(0);
    EXPECT_EQ(TextWidth("\xC3\xA9t\xE9"), TextWidth("???") - TextWidth("?") + TextWidth("t"));
    DrawText("\xC3\xA9\xE2\x82\xAC\xFF", 20, 100);
}

// On a display smaller than the virtual screen, upright unscaled text is set from glyphs
// hinted at the display's own size on whole display pixels: as presented its stems are
// solid pixels, where squeezing full-size glyphs smears them, and it stands where the
// full-size layout puts it.
TEST_F(Text, OnASmallerDisplayTextIsSetInDisplayPixels) {
    if (!IsFile(kSans)) GTEST_SKIP() << "no DejaVu font installed";
    SetVirtualResolution(640, 480);  // the 320 x 240 display shows it at half size
    const Font f = LoadFont(kSans, 20);
    ASSERT_NE(f, 0);
    SetFont(f);
    const std::string text = "Hillbill 1234 |||";
    struct Look {
        double solid;  // share of lit pixels that are nearly full
        int x0, y0, x1, y1;
    };
    auto look = [&](float scale) {
        Cls();
        SetScale(scale, scale);
        DrawText(text, 40.4f, 60.6f);
        SetScale(1, 1);
        const Pixmap pm = GrabScreen();
        Look l{0, 1 << 30, 1 << 30, -1, -1};
        int lit = 0, full = 0;
        for (int y = 0; y < pm.h; ++y)
            for (int x = 0; x < pm.w; ++x) {
                const int v = G(pm.at(x, y));
                if (v <= 24) continue;
                ++lit;
                if (v >= 200) ++full;
                if (v > 64) {
                    l.x0 = std::min(l.x0, x);
                    l.y0 = std::min(l.y0, y);
                    l.x1 = std::max(l.x1, x + 1);
                    l.y1 = std::max(l.y1, y + 1);
                }
            }
        l.solid = lit ? static_cast<double>(full) / lit : 0;
        return l;
    };
    const Look sharp = look(1);
    const Look squeezed = look(1.0001f);  // the full-size glyphs, stretched down
    EXPECT_GT(sharp.solid, squeezed.solid + 0.15) << sharp.solid << " vs " << squeezed.solid;
    int x0, y0, x1, y1;
    ASSERT_TRUE(TextInk(text, x0, y0, x1, y1));
    EXPECT_NEAR(sharp.x0, (40 + x0) / 2.0, 1.5);
    EXPECT_NEAR(sharp.x1, (40 + x1) / 2.0, 1.5);
    EXPECT_NEAR(sharp.y0, (61 + y0) / 2.0, 1.5);
    EXPECT_NEAR(sharp.y1, (61 + y1) / 2.0, 1.5);
    // Turned or scaled text keeps the full-size glyphs.
    const Look turned = [&] {
        SetRotation(0.5f);
        const Look l = look(1);
        SetRotation(0);
        return l;
    }();
    EXPECT_LT(turned.solid, sharp.solid);
    SetFont(0);
    FreeFont(f);
    SetVirtualResolution(320, 240);
}

}  // namespace
