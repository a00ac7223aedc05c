// Drawing in the background (SubmitDraws) and presenting: what the window shows must be
// the back buffer, stretched, whatever was drawn before and after the submission.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/gfx.h"
#include "platform/testhooks.h"
#include "tests/gfx_fixture.h"

namespace {

using namespace pf;

class Present : public GfxFixture {
protected:
    void SetUp() override {
        SetVirtualResolution(320, 240);  // the tests here change it
        GfxFixture::SetUp();
    }
};

// Noise in every pixel: any misplaced or stale row shows.
Image Noise(int w, int h, unsigned seed) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (uint32_t& p : px) {
        seed = seed * 1103515245u + 12345u;
        p = (seed >> 4) | 0xFF000000u;
    }
    return CreateImage(w, h, px.data(), 1, 0);
}

// Bilinear by the book, in doubles: pixel centres onto pixel centres, edges held.
Pixmap Reference(const Pixmap& src, int w, int h) {
    Pixmap out;
    out.w = w;
    out.h = h;
    out.px.resize(static_cast<size_t>(w) * h);
    const double kx = static_cast<double>(src.w) / w, ky = static_cast<double>(src.h) / h;
    for (int y = 0; y < h; ++y) {
        const double sy = std::clamp((y + 0.5) * ky - 0.5, 0.0, src.h - 1.0);
        const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, src.h - 1);
        const double fy = sy - y0;
        for (int x = 0; x < w; ++x) {
            const double sx = std::clamp((x + 0.5) * kx - 0.5, 0.0, src.w - 1.0);
            const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, src.w - 1);
            const double fx = sx - x0;
            uint32_t p = 0xFF000000u;
            for (int sh = 0; sh < 24; sh += 8) {
                auto at = [&](int px, int py) { return static_cast<double>((src.at(px, py) >> sh) & 255); };
                const double v = (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
                                 (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
                p |= static_cast<uint32_t>(std::lround(v)) << sh;
            }
            out.px[static_cast<size_t>(y) * w + x] = p;
        }
    }
    return out;
}

TEST_F(Present, StretchMatchesBilinearAtEverySize) {
    // Down, up, each axis on its own, odd sizes, and the same size (an exact copy).
    const int sizes[][2] = {{640, 480}, {160, 120}, {320, 240}, {333, 97}, {91, 517}, {320, 100}};
    for (const auto& vs : sizes) {
        SetVirtualResolution(vs[0], vs[1]);
        const Image img = Noise(vs[0], vs[1], 7u + static_cast<unsigned>(vs[0]));
        SetBlend(BlendMode::Solid);
        DrawImage(img, 0, 0);
        const Pixmap src = GrabPixmap(0, 0, vs[0], vs[1]);
        const Pixmap shown = GrabScreen();
        ASSERT_EQ(shown.w, 320);
        ASSERT_EQ(shown.h, 240);
        if (vs[0] == 320 && vs[1] == 240)
            EXPECT_EQ(shown.px, src.px);
        else
            EXPECT_LE(MaxDiff(shown, Reference(src, 320, 240)), 1) << vs[0] << "x" << vs[1];
        FreeImage(img);
    }
}

TEST_F(Present, DrawsAfterASubmissionLandOnTopInOrder) {
    // The same frame drawn in one go and with a submission in the middle.
    const Image img = Noise(64, 64, 3);
    auto frame = [&](bool submit) {
        Cls();
        for (int i = 0; i < 300; ++i) {
            SetBlend(i % 3 == 0 ? BlendMode::Light : BlendMode::Alpha);
            SetAlpha(0.5f + 0.001f * static_cast<float>(i));
            SetRotation(static_cast<float>(i * 7));
            DrawImage(img, static_cast<float>((i * 37) % 320), static_cast<float>((i * 53) % 240));
            if (submit && i == 150) SubmitDraws();
        }
        SetRotation(0);
        SetBlend(BlendMode::Solid);
        SetColor(10, 200, 30);
        DrawRect(100, 100, 50, 50);  // over both halves
        SetColor(255, 255, 255);
        return GrabPixmap(0, 0, 320, 240);
    };
    const Pixmap once = frame(false);
    const Pixmap split = frame(true);
    EXPECT_EQ(once.px, split.px);
    EXPECT_EQ(split.at(120, 120), RGBA(10, 200, 30, 255));
    FreeImage(img);
}

TEST_F(Present, FreedImagesAndClearsAfterASubmission) {
    // Pixels of an image freed while its draws run stay alive until they are done (the
    // sanitiser would catch the rest), and a clear queued behind them paints over them.
    Image img = Noise(200, 200, 11);
    SetScale(1.5f, 1.5f);
    for (int i = 0; i < 50; ++i) DrawImage(img, static_cast<float>(i), static_cast<float>(i));
    SubmitDraws();
    FreeImage(img);
    SetClearColor(9, 8, 7);
    Cls();
    EXPECT_EQ(GrabPixmap(150, 150, 1, 1).at(0, 0), RGBA(9, 8, 7, 255));
    img = Noise(50, 50, 12);
    DrawImage(img, 0, 0);
    SubmitDraws();
    FreeImage(img);
    SetVirtualResolution(200, 100);  // a new, black buffer while they run
    EXPECT_EQ(GrabPixmap(10, 10, 1, 1).at(0, 0), RGBA(0, 0, 0, 255));
}

// The window shows what GrabScreen says it shows, whatever was drawn after the
// submission that got the frame ready for presenting.
TEST_F(Present, WindowShowsTheWholeFrame) {
    if (PresentedPicture().px.empty()) GTEST_SKIP() << "not presenting through a window surface";
    const Image img = Noise(128, 128, 5);
    struct Case {
        int vw, vh;
        bool submit, after, grabBetween, resize;
    } cases[] = {
        {640, 480, true, true, false, false},   // stretched down, comments on top
        {640, 480, true, false, false, false},  // nothing after the submission
        {320, 240, true, true, false, false},   // the same size: copies
        {200, 150, true, true, true, false},    // stretched up; a grab in between
        {640, 480, false, true, false, false},  // no submission at all
        {640, 480, true, true, false, true},    // a new buffer after the submission
    };
    for (const Case& c : cases) {
        SetVirtualResolution(c.vw, c.vh);
        for (int frame = 0; frame < 3; ++frame) {
            Cls();
            SetBlend(BlendMode::Solid);
            DrawImage(img, static_cast<float>(frame * 20), 10);
            SetBlend(BlendMode::Alpha);
            SetRotation(30);
            DrawImage(img, static_cast<float>(c.vw / 2), static_cast<float>(c.vh / 2));
            SetRotation(0);
            if (c.submit) SubmitDraws(true);
            if (c.grabBetween) (void)GrabPixmap(0, 0, 4, 4);
            if (c.resize) {
                SetVirtualResolution(c.vw / 2, c.vh / 2);
                DrawImage(img, 0, 0);
            }
            if (c.after) {
                SetColor(250, 240, 20);
                DrawRect(static_cast<float>(c.vw / 3), static_cast<float>(c.vh - 30), 40, 12);
                SetColor(255, 255, 255);
            }
            Flip();
            const Pixmap shown = PresentedPicture();
            ASSERT_EQ(MaxDiff(shown, GrabScreen()), 0)
                << c.vw << "x" << c.vh << " frame " << frame << " submit " << c.submit;
            if (c.resize) SetVirtualResolution(c.vw, c.vh);
        }
    }
    FreeImage(img);
}

// A scene through every blit, scaling, turning and stretching loop, drawn with the AVX2 loops
// and with the SSE2 ones alone: the back buffer and the stretched picture must match to the
// byte. Where the processor has no AVX2 both passes run SSE2 and the test holds trivially.
TEST_F(Present, WideAndNarrowLoopsDrawTheSameBytes) {
    struct WideBack {  // whatever fails, later tests get the loops back
        ~WideBack() { UseWidePaths(true); }
    } wideBack;
    // 37 x 23 texels of noise: clear columns at the sides, rows that are clear on their left
    // or right part, a half-clear band and a few scattered clear texels.
    std::vector<uint32_t> px(37 * 23);
    unsigned seed = 11;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            seed = seed * 1103515245u + 12345u;
            int a = 255;
            if (x < 3 || x > 33) a = 0;
            if (y % 5 == 1 && x < 20) a = 0;
            if (y % 5 == 3 && x > 15) a = 0;
            if (y >= 17) a = 30 + 9 * x;
            if ((seed >> 28) == 0) a = 0;
            px[static_cast<size_t>(y * 37 + x)] = ((seed >> 4) & 0xFFFFFFu) | static_cast<uint32_t>(a) << 24;
        }
    const Image sharp = CreateImage(37, 23, px.data(), 1, 0);
    const Image soft = CreateImage(37, 23, px.data(), 1, ImgFiltered);
    const Image noise = Noise(50, 40, 3);
    SetImageHandle(soft, 18, 11);
    const BlendMode blends[] = {BlendMode::Alpha, BlendMode::Light, BlendMode::Shade, BlendMode::Solid};

    auto scene = [&](int w, int h) {
        SetVirtualResolution(w, h);
        ResetDrawing();
        DrawImage(noise, 5, 5);  // the frame before, which the clear must wipe
        At(0, 0);
        SetClearColor(40, 70, 110);
        Cls();
        int y = 2;
        // Whole-pixel blits: every blend, forward and mirrored, untinted and tinted and
        // faded, at columns of every remainder by eight.
        for (BlendMode m : blends)
            for (int mirror = 0; mirror < 2; ++mirror)
                for (int tint = 0; tint < 3; ++tint) {
                    SetBlend(m);
                    SetScale(mirror ? -1.0f : 1.0f, 1);
                    SetColor(255, tint ? 180 : 255, tint ? 90 : 255);
                    SetAlpha(tint == 2 ? 0.55f : 1);
                    for (int k = 0; k < 8; ++k)
                        DrawImage(sharp, static_cast<float>(k * 45 + k + (mirror ? 37 : 0)),
                                  static_cast<float>(y));
                    y += 6;
                }
        // Scaled, filtered and not, mirrored too, and turned, filtered and not.
        const float scales[][2] = {{1.7f, 1.3f}, {-2.3f, 0.8f}, {0.6f, 0.6f}, {3.1f, -1.9f}};
        const float turns[] = {0, 30, 145, 271};
        int x = 30;
        for (const auto& sc : scales)
            for (float turn : turns)
                for (int filtered = 0; filtered < 2; ++filtered) {
                    for (BlendMode m : {BlendMode::Alpha, BlendMode::Light}) {
                        SetBlend(m);
                        SetScale(sc[0], sc[1]);
                        SetRotation(turn);
                        SetColor(255, m == BlendMode::Light ? 120 : 255, 255);
                        SetAlpha(filtered ? 0.8f : 1);
                        DrawImage(filtered ? soft : sharp, static_cast<float>(x) + 0.37f,
                                  static_cast<float>(y + 40) + 0.21f);
                    }
                    x += 37;
                    if (x > w - 40) {
                        x = 30;
                        y += 60;
                    }
                }
        SetScale(1, 1);
        SetRotation(0);
        SetAlpha(1);
        SetBlend(BlendMode::Alpha);
        SetColor(250, 250, 0);
        DrawText("Wide and narrow", 10, static_cast<float>(h - 20));
        DrawOval(static_cast<float>(w - 90), static_cast<float>(h - 70), 60, 40);
        return std::make_pair(GrabPixmap(0, 0, w, h), GrabScreen());
    };
    const int sizes[][2] = {{640, 480}, {457, 301}};
    for (const auto& sz : sizes) {
        UseWidePaths(true);
        const auto wide = scene(sz[0], sz[1]);
        UseWidePaths(false);
        const auto narrow = scene(sz[0], sz[1]);
        UseWidePaths(true);
        ASSERT_EQ(wide.first.w, sz[0]);
        ASSERT_EQ(wide.second.w, 320);  // stretched down to the display
        // Enough drawn that a fault anywhere has something to spoil.
        const auto bg = RGBA(40, 70, 110, 255);
        EXPECT_GT(std::count_if(wide.first.px.begin(), wide.first.px.end(), [&](uint32_t p) { return p != bg; }),
                  sz[0] * sz[1] / 4);
        // The first pixel that differs, or -1 (the whole pictures would swamp the log).
        auto firstDiff = [](const Pixmap& a, const Pixmap& b) {
            const auto at = std::mismatch(a.px.begin(), a.px.end(), b.px.begin(), b.px.end());
            return at.first == a.px.end() && at.second == b.px.end() ? -1L : at.first - a.px.begin();
        };
        EXPECT_EQ(firstDiff(wide.first, narrow.first), -1) << "back buffer, " << sz[0] << "x" << sz[1];
        EXPECT_EQ(firstDiff(wide.second, narrow.second), -1) << "stretched picture, " << sz[0] << "x" << sz[1];
    }
    FreeImage(noise);
    FreeImage(soft);
    FreeImage(sharp);
}

}  // namespace
