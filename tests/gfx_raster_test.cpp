// The rasteriser's fast paths (whole-pixel blits, upright scaling) against its general
// path (any turn), and the shapes, clipping and queueing around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "tests/gfx_fixture.h"

namespace {

using namespace pf;

// Far below a visible turn, but enough to send a draw down the general path.
constexpr float kTiny = 0.001f;

class Raster : public GfxFixture {
protected:
    static int Changed(const Pixmap& pm, uint32_t background) {
        return static_cast<int>(std::count_if(pm.px.begin(), pm.px.end(),
                                              [&](uint32_t p) { return p != background; }));
    }
};

// 24 x 20 texels: colour ramps, a half-transparent band, a clear corner, and an opaque
// black texel (which masking makes clear).
std::vector<uint32_t> Ramp() {
    std::vector<uint32_t> px(24 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x) {
            int a = 255;
            if (y >= 14) a = 128;
            if (x < 4 && y < 4) a = 0;
            px[y * 24 + x] = RGBA(x * 10 + 5, y * 12 + 3, 250 - x * 9, a);
        }
    px[10 * 24 + 12] = RGBA(0, 0, 0, 255);
    return px;
}

// Every blend, tinted and faded, through each fast path and through the general path
// with the same placement: the pixels agree to a few levels (the filters round weights
// differently), and the draw touches the pixels it should.
TEST_F(Raster, FastPathsMatchTheGeneralPath) {
    const std::vector<uint32_t> art = Ramp();
    struct Place {
        float sx, sy;
    };
    const Place places[] = {{1, 1},       {-1, 1},     {1, -1},          {-1, -1},
                            {1.5f, 1.5f}, {-2, 0.75f}, {0.625f, 0.625f}, {1.25f, -1.75f}};
    const BlendMode modes[] = {BlendMode::Solid, BlendMode::Alpha, BlendMode::Shade,
                               BlendMode::Light};
    for (int flags : {0, int(ImgFiltered), int(ImgFiltered | ImgMasked)}) {
        const Image img = CreateImage(24, 20, art.data(), 1, flags);
        ASSERT_NE(img, 0);
        SetImageHandle(img, 7, 5);
        for (const Place& pl : places)
            for (BlendMode m : modes) {
                SCOPED_TRACE(testing::Message() << "flags " << flags << " scale " << pl.sx << ","
                                                << pl.sy << " mode " << int(m));
                Pixmap grab[2];
                for (int general = 0; general < 2; ++general) {
                    ResetDrawing();
                    SetClearColor(90, 120, 150);
                    Cls();
                    SetBlend(m);
                    SetColor(230, 160, 255);
                    SetAlpha(0.7f);
                    SetScale(pl.sx, pl.sy);
                    SetRotation(general ? kTiny : 0);
                    // Whole pixels for the blits; scaled ones a little off, so that no
                    // nearest sample falls on a texel's edge.
                    const float off = std::fabs(pl.sx) == 1 ? 0.0f : 0.1f;
                    DrawImage(img, 100 + off, 40 + off);
                    grab[general] = GrabPixmap(40, 0, 120, 90);
                }
                EXPECT_LE(MaxDiff(grab[0], grab[1]), 4);
                const int want = static_cast<int>(24 * 20 * std::fabs(pl.sx * pl.sy));
                EXPECT_GT(Changed(grab[0], RGBA(90, 120, 150, 255)), want / 2);
                EXPECT_LE(Changed(grab[0], RGBA(90, 120, 150, 255)), want + 2 * 24 * 4);
            }
        FreeImage(img);
    }
}

// Draws skip the clear texels round a frame's ink, but not the filtered fringe around it:
// a block of ink in a wide clear frame draws as in a frame the ink nearly fills (whose
// faint corners keep every texel in play).
TEST_F(Raster, ClearMarginsAroundTheInkDrawTheSame) {
    std::vector<uint32_t> wide(20 * 20, RGBA(0, 0, 0, 0)), tight(6 * 6, RGBA(0, 0, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            wide[(8 + y) * 20 + 8 + x] = RGBA(250, 200, 150, 255);
            tight[(1 + y) * 6 + 1 + x] = RGBA(250, 200, 150, 255);
        }
    for (int corner : {0, 5, 30, 35}) tight[corner] = RGBA(1, 1, 1, 1);
    const Image a = CreateImage(20, 20, wide.data(), 1, ImgFiltered);
    const Image b = CreateImage(6, 6, tight.data(), 1, ImgFiltered);
    SetImageHandle(a, 8, 8);  // the block's corner in both
    SetImageHandle(b, 1, 1);
    for (float rot : {0.0f, 30.0f})
        for (BlendMode m : {BlendMode::Alpha, BlendMode::Light}) {
            Pixmap grab[2];
            for (int k = 0; k < 2; ++k) {
                Cls();
                SetBlend(m);
                SetScale(3, 3);
                SetRotation(rot);
                DrawImage(k ? b : a, 100.3f, 60.6f);
                grab[k] = GrabPixmap(60, 20, 80, 80);
            }
            EXPECT_LE(MaxDiff(grab[0], grab[1]), 1) << rot << " " << int(m);
            EXPECT_GT(Changed(grab[0], RGBA(0, 0, 0, 255)), 150);
        }
    FreeImage(a);
    FreeImage(b);
}

// A half turn is the same as mirroring both ways, to the pixel.
TEST_F(Raster, HalfTurnIsMirroringBothWays) {
    const std::vector<uint32_t> art = Ramp();
    const Image img = CreateImage(24, 20, art.data(), 1, ImgFiltered);
    MidHandleImage(img);
    SetRotation(180);
    DrawImage(img, 60, 60);
    const Pixmap turned = GrabPixmap(30, 30, 60, 60);
    Cls();
    SetRotation(0);
    SetScale(-1, -1);
    DrawImage(img, 60, 60);
    EXPECT_EQ(GrabPixmap(30, 30, 60, 60).px, turned.px);
    FreeImage(img);
}

// Partly clear texels: each blend weighs the texel by its alpha, as documented.
TEST_F(Raster, PartlyClearTexelsInEveryBlend) {
    const std::vector<uint32_t> px(16, RGBA(200, 100, 50, 128));
    const Image img = CreateImage(4, 4, px.data(), 1, 0);
    struct Case {
        BlendMode mode;
        int r, g, b;
    };
    const Case cases[] = {
        {BlendMode::Solid, 200, 100, 50},  // the colour itself, made opaque
        {BlendMode::Alpha, 150, 100, 75},  // half way to it
        {BlendMode::Light, 200, 150, 125},  // half of it added
        {BlendMode::Shade, 89, 70, 60},    // half way to the product
    };
    for (const Case& c : cases) {
        SetClearColor(100, 100, 100);
        Cls();
        SetBlend(c.mode);
        DrawImage(img, 10, 10);
        const uint32_t p = At(11, 11);
        EXPECT_NEAR(R(p), c.r, 2) << int(c.mode);
        EXPECT_NEAR(G(p), c.g, 2) << int(c.mode);
        EXPECT_NEAR(B(p), c.b, 2) << int(c.mode);
        EXPECT_EQ(A(p), 255);
    }
    FreeImage(img);
}

// Text through the whole-pixel path and through the general one, unscaled and scaled.
TEST_F(Raster, TextFastPathsMatchTheGeneralPath) {
    const Font f = BuiltinFont(20);
    SetFont(f);
    for (float scale : {1.0f, 2.0f, 0.7f})
        for (BlendMode m : {BlendMode::Alpha, BlendMode::Light}) {
            Pixmap grab[2];
            for (int general = 0; general < 2; ++general) {
                SetClearColor(40, 40, 40);
                Cls();
                SetBlend(m);
                SetColor(250, 200, 100);
                SetScale(scale, scale);
                SetRotation(general ? kTiny : 0);
                DrawText("Wg8@", 20, 20);
                grab[general] = GrabPixmap(0, 0, 200, 100);
            }
            EXPECT_LE(MaxDiff(grab[0], grab[1]), 4) << scale << " " << int(m);
            EXPECT_GT(Changed(grab[0], RGBA(40, 40, 40, 255)), 50 * scale * scale);
        }
    FreeFont(f);
}

// Every path keeps to the buffer when a frame hangs over any edge, and draws the part
// that shows.
TEST_F(Raster, EveryPathClipsAtEveryEdge) {
    std::vector<uint32_t> px(40 * 30, RGBA(255, 255, 255, 255));
    const Image img = CreateImage(40, 30, px.data(), 1, ImgFiltered);
    MidHandleImage(img);
    struct Case {
        float x, y;
        int px, py;  // a pixel that must be lit
    };
    const Case cases[] = {{-10, 100, 0, 100}, {330, 100, 319, 100}, {150, -8, 150, 0},
                          {150, 248, 150, 239}, {-12, -8, 0, 0},    {335, 250, 319, 239}};
    const float scales[][2] = {{1, 1}, {-1, -1}, {1.5f, 1.5f}, {-1.3f, 0.8f}};
    for (const auto& s : scales)
        for (float rot : {0.0f, 30.0f})
            for (const Case& c : cases) {
                Cls();
                SetScale(s[0], s[1]);
                SetRotation(rot);
                DrawImage(img, c.x, c.y);
                EXPECT_EQ(At(c.px, c.py), RGBA(255, 255, 255, 255))
                    << c.x << "," << c.y << " scale " << s[0] << " rot " << rot;
            }
    FreeImage(img);
}

// An image freed after it was drawn still shows: queued draws keep its pixels.
TEST_F(Raster, FreedImageStillDrawsWhatWasQueued) {
    std::vector<uint32_t> px(64, RGBA(10, 220, 30, 255));
    const Image img = CreateImage(8, 8, px.data(), 1, 0);
    DrawImage(img, 50, 50);
    FreeImage(img);
    std::vector<uint32_t> other(64, RGBA(200, 0, 0, 255));
    const Image reuse = CreateImage(8, 8, other.data(), 1, 0);  // may take the freed slot
    EXPECT_EQ(At(53, 53), RGBA(10, 220, 30, 255));
    FreeImage(reuse);
}

TEST_F(Raster, ClsDropsWhatWasDrawnBeforeIt) {
    SetColor(255, 0, 0);
    DrawRect(0, 0, 100, 100);
    SetClearColor(1, 2, 3);
    Cls();
    SetColor(0, 0, 255);
    DrawRect(50, 50, 10, 10);
    EXPECT_EQ(At(10, 10), RGBA(1, 2, 3, 255));
    EXPECT_EQ(At(55, 55), RGBA(0, 0, 255, 255));
}

// After a clear, draws placed right to left, half see-through, and across the screen find
// the clear colour under them and nothing of the frame before; the same draws over a solid
// rectangle of that colour give the same picture. The images have runs of clear, partly
// clear and opaque texels, tinted or not, each the first draw on some of its rows.
TEST_F(Raster, ClsLeavesNothingOfTheFrameBefore) {
    std::vector<uint32_t> px(40 * 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const int a = x < 9 ? 0 : x < 17 ? 255 : x < 30 ? 40 + 6 * y : (x + y) % 3 ? 255 : 0;
            px[static_cast<size_t>(y * 40 + x)] = RGBA(7 * x, 200 - 5 * y, 90 + x, a);
        }
    const Image img = CreateImage(40, 30, px.data(), 1, 0);
    auto frame = [&](bool cls) {
        SetColor(255, 0, 0);
        DrawRect(0, 0, 320, 240);
        At(0, 0);  // in the buffer, not merely queued
        SetClearColor(1, 2, 3);
        if (cls) {
            Cls();
        } else {
            SetBlend(BlendMode::Solid);
            SetColor(1, 2, 3);
            DrawRect(0, 0, 320, 240);
            SetBlend(BlendMode::Alpha);
        }
        SetColor(0, 0, 255);
        DrawRect(200, 10, 20, 20);
        SetColor(0, 255, 0);
        SetAlpha(0.5f);
        DrawRect(10, 15, 20, 40);
        SetAlpha(1);
        SetColor(250, 250, 0);
        DrawLine(0, 100, 319, 100);
        SetColor(255, 255, 255);
        DrawImage(img, 150, 130);
        DrawImage(img, 3, 140);
        SetColor(120, 250, 60);
        DrawImage(img, 100, 150);
        DrawImage(img, 45, 200);
        DrawImage(img, 60, 205);
        SetColor(255, 255, 255);
        return GrabPixmap(0, 0, 320, 240);
    };
    const Pixmap cleared = frame(true), painted = frame(false);
    EXPECT_EQ(cleared.px, painted.px);
    EXPECT_EQ(std::count(cleared.px.begin(), cleared.px.end(), RGBA(255, 0, 0, 255)), 0);
    EXPECT_EQ(cleared.at(100, 50), RGBA(1, 2, 3, 255));
    EXPECT_EQ(cleared.at(319, 239), RGBA(1, 2, 3, 255));
    EXPECT_EQ(cleared.at(210, 20), RGBA(0, 0, 255, 255));
    EXPECT_NE(cleared.at(20, 30), RGBA(0, 255, 0, 255));
    EXPECT_EQ(cleared.at(20, 30), cleared.at(29, 54));
    FreeImage(img);
}

// Lines draw both ends once (an added line shows no doubled pixels), far-off ends cost
// nothing, and shapes with no area or no finite place draw nothing.
TEST_F(Raster, LinesAndDegenerateShapes) {
    SetBlend(BlendMode::Light);
    SetColor(100, 100, 100);
    DrawLine(10.5f, 10.5f, 40.5f, 25.5f);
    const Pixmap pm = GrabPixmap(0, 0, 60, 40);
    int lit = 0;
    for (uint32_t p : pm.px) {
        if (p == RGBA(0, 0, 0, 255)) continue;
        EXPECT_EQ(p, RGBA(100, 100, 100, 255));
        ++lit;
    }
    EXPECT_EQ(lit, 31);
    EXPECT_EQ(pm.at(10, 10), RGBA(100, 100, 100, 255));
    EXPECT_EQ(pm.at(40, 25), RGBA(100, 100, 100, 255));

    Cls();
    const auto t0 = std::chrono::steady_clock::now();
    DrawLine(-1e9f, 100.5f, 1e9f, 100.5f);  // across the whole screen
    DrawLine(-1e9f, -1e9f, 1e9f, 1e9f);     // corner to corner
    DrawLine(-1e9f, 5, -1e8f, 5);           // wholly off it
    EXPECT_EQ(At(0, 100), RGBA(100, 100, 100, 255));
    EXPECT_EQ(At(319, 100), RGBA(100, 100, 100, 255));
    EXPECT_EQ(Changed(GrabPixmap(0, 0, 320, 5), RGBA(0, 0, 0, 255)), 5);  // the diagonal only
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));

    Cls();
    SetBlend(BlendMode::Alpha);
    DrawRect(10, 10, 0, 50);
    DrawOval(10, 10, 40, 0);
    SetScale(0, 1);
    DrawOval(10, 10, 40, 40);
    SetScale(1, 1);
    DrawRect(NAN, 10, 5, 5);
    DrawOval(10, INFINITY, 5, 5);
    Plot(NAN, 3);
    DrawLine(0, 0, NAN, 5);
    EXPECT_EQ(Changed(GrabPixmap(0, 0, 320, 240), RGBA(0, 0, 0, 255)), 0);
}

// Turned ovals and rectangles cover what they should: a circle of radius 20 about the
// same centre whatever the turn, and a rectangle turned a quarter about its corner.
TEST_F(Raster, TurnedOvalsAndRects) {
    for (float rot : {0.0f, 33.0f, 90.0f}) {
        Cls();
        SetRotation(rot);
        // The box's centre moves with the turn (it turns about the corner): find it.
        const float c = std::cos(rot * static_cast<float>(M_PI) / 180), s = std::sin(rot * static_cast<float>(M_PI) / 180);
        const float cx = 100 + 20 * c - 20 * s, cy = 100 + 20 * s + 20 * c;
        DrawOval(100, 100, 40, 40);
        const Pixmap pm = GrabPixmap(0, 0, 320, 240);
        int lit = 0, wrong = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool on = pm.at(x, y) != RGBA(0, 0, 0, 255);
                lit += on;
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                if ((d < 19 && !on) || (d > 21 && on)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << rot;
        EXPECT_NEAR(lit, M_PI * 400, 40) << rot;
    }
    Cls();
    SetRotation(-90);
    SetScale(2, 1);
    DrawRect(50, 100, 10, 5);  // 20 x 5 turned a quarter back: up from the corner
    const Pixmap pm = GrabPixmap(0, 0, 320, 240);
    EXPECT_EQ(Changed(pm, RGBA(0, 0, 0, 255)), 100);
    EXPECT_NE(pm.at(52, 85), RGBA(0, 0, 0, 255));
    EXPECT_EQ(pm.at(52, 101), RGBA(0, 0, 0, 255));
    EXPECT_EQ(pm.at(48, 85), RGBA(0, 0, 0, 255));
}

// Runs of opaque texels are stored without reading what is under them, and long rows go
// eight or four texels a step; single texels go through the full mix. All give the same
// bytes, tinted or not, over any background, and a run with one partly clear texel in it
// still mixes that one (one such texel in the first eight, one in the next four). Mirrored,
// the row runs the same steps from its other end; added, it goes eight or four a step too.
TEST_F(Raster, OpaqueRunsBlendAsSingleTexels) {
    std::vector<uint32_t> px(20);
    for (int x = 0; x < 20; ++x) px[x] = RGBA(12 * x + 7, 250 - 11 * x, 90 + 8 * x, 255);
    px[5] = RGBA(120, 30, 60, 140);
    px[9] = RGBA(40, 200, 160, 77);
    const Image row = CreateImage(20, 1, px.data(), 1, 0);
    std::vector<Image> single;
    for (int x = 0; x < 20; ++x) single.push_back(CreateImage(1, 1, &px[x], 1, 0));
    struct Case {
        int bg, r, g, b;
        float alpha;
    };
    const Case cases[] = {
        {0, 255, 255, 255, 1.0f}, {180, 255, 255, 255, 1.0f}, {90, 200, 120, 40, 1.0f},
        {255, 10, 250, 128, 1.0f}, {60, 255, 255, 255, 0.6f}, {200, 90, 180, 255, 0.3f},
    };
    for (const BlendMode mode : {BlendMode::Alpha, BlendMode::Light}) {
        for (const Case& c : cases) {
            SetClearColor(c.bg, 255 - c.bg, c.bg / 2);
            Cls();
            SetBlend(mode);
            SetColor(c.r, c.g, c.b);
            SetAlpha(c.alpha);
            DrawImage(row, 3, 5);
            for (int x = 0; x < 20; ++x) DrawImage(single[static_cast<size_t>(x)], static_cast<float>(3 + x), 7);
            SetScale(-1, 1);
            DrawImage(row, 23, 9);  // texel x lands on column 22 - x
            SetScale(1, 1);
            for (int x = 0; x < 20; ++x) {
                EXPECT_EQ(At(3 + x, 5), At(3 + x, 7)) << "texel " << x << ", background " << c.bg
                                                      << ", tint " << c.r << "," << c.g << "," << c.b
                                                      << ", alpha " << c.alpha << ", blend " << int(mode);
                EXPECT_EQ(At(22 - x, 9), At(3 + x, 7)) << "mirrored texel " << x << ", background "
                                                       << c.bg << ", tint " << c.r << "," << c.g
                                                       << "," << c.b << ", alpha " << c.alpha
                                                       << ", blend " << int(mode);
            }
        }
    }
    for (Image img : single) FreeImage(img);
    FreeImage(row);
}

// Many draws in one frame (more than the queue holds at once) all land, in order.
TEST_F(Raster, LongFramesKeepTheirOrder) {
    for (int i = 0; i < 300000; ++i) {
        SetColor(i & 255, (i >> 8) & 255, 7);
        Plot(static_cast<float>(i % 50), static_cast<float>((i / 50) % 40));
    }
    // The last plot on each pixel wins.
    for (int y = 0; y < 40; y += 13)
        for (int x = 0; x < 50; x += 7) {
            int last = 0;
            for (int i = y * 50 + x; i < 300000; i += 2000) last = i;
            EXPECT_EQ(At(x, y), RGBA(last & 255, (last >> 8) & 255, 7, 255)) << x << "," << y;
        }
}

}  // namespace
