#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/testhooks.h"
#include "tests/gfx_fixture.h"
#include "tests/test_files.h"

namespace {

using namespace pf;

class Images : public GfxFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.Make("qv_gfx_"));
        GfxFixture::SetUp();
    }
    void TearDown() override { temp_.Remove(); }
    std::string Path(const char* name) const { return temp_.Path(name); }
    qvtest::TempFolder temp_;
};

// A sheet of 3 x 2 cells of 4x4, cell n filled with colour (10 + n * 40, n, 200), and
// a pure black pixel in each cell's top-left corner.
Pixmap Sheet() {
    Pixmap pm;
    pm.w = 12;
    pm.h = 8;
    pm.px.resize(12 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            const int n = (y / 4) * 3 + x / 4;
            pm.px[y * 12 + x] = (x % 4 == 0 && y % 4 == 0) ? RGBA(0, 0, 0, 255)
                                                           : RGBA(10 + n * 40, n, 200, 255);
        }
    return pm;
}

TEST_F(Images, CellsAreCutLeftToRightThenDown) {
    ASSERT_TRUE(SavePNG(Sheet(), Path("sheet.png")));
    const Image img = LoadImage(Path("sheet.png"), 4, 4, 1, 5, ImgMasked);
    ASSERT_NE(img, 0);
    EXPECT_EQ(ImageWidth(img), 4);
    EXPECT_EQ(ImageHeight(img), 4);
    EXPECT_EQ(ImageFrames(img), 5);
    for (int f = 0; f < 5; ++f) {
        DrawImage(img, 10.0f + f * 10, 10, f);
        const int n = f + 1;  // the load started at cell 1
        EXPECT_EQ(At(12 + f * 10, 12), RGBA(10 + n * 40, n, 200, 255)) << f;
    }
    DrawImage(img, 100, 10, 5);  // no such frame: nothing drawn
    EXPECT_EQ(At(102, 12), RGBA(0, 0, 0, 255));
    FreeImage(img);
}

TEST_F(Images, FailedLoadsGiveEmptyHandle) {
    ASSERT_TRUE(SavePNG(Sheet(), Path("sheet.png")));
    EXPECT_EQ(LoadImage(Path("missing.png")), 0);
    EXPECT_EQ(LoadImage(Path("sheet.png"), 4, 4, 0, 7), 0);  // holds only 6 cells
    EXPECT_EQ(LoadImage(Path("sheet.png"), 4, 4, 2, 5), 0);  // cells 2..6
    EXPECT_EQ(LoadImage(Path("sheet.png"), 5, 5, 0, 3), 0);  // two whole 5x5 cells only
    const Image two = LoadImage(Path("sheet.png"), 5, 5, 0, 2);
    EXPECT_NE(two, 0);
    FreeImage(two);
    {
        FILE* f = std::fopen(Path("junk.png").c_str(), "wb");
        std::fputs("not a png at all", f);
        std::fclose(f);
    }
    EXPECT_EQ(LoadImage(Path("junk.png")), 0);
    // An empty handle is safe everywhere.
    DrawImage(0, 10, 10);
    EXPECT_EQ(ImageWidth(0), 0);
    EXPECT_EQ(ImageHeight(0), 0);
    EXPECT_EQ(ImageFrames(0), 0);
    MidHandleImage(0);
    FreeImage(0);
    EXPECT_EQ(At(10, 10), RGBA(0, 0, 0, 255));
}

TEST_F(Images, MaskingMakesPureBlackTransparent) {
    Pixmap pm;
    pm.w = 2;
    pm.h = 1;
    pm.px = {RGBA(0, 0, 0, 255), RGBA(1, 0, 0, 255)};  // pure black and nearly black
    ASSERT_TRUE(SavePNG(pm, Path("mask.png")));
    const Image masked = LoadImage(Path("mask.png"), 0, 0, 0, 1, ImgMasked);
    const Image plain = LoadImage(Path("mask.png"), 0, 0, 0, 1, 0);
    ASSERT_NE(masked, 0);
    ASSERT_NE(plain, 0);
    SetClearColor(50, 60, 70);
    Cls();
    DrawImage(masked, 10, 10);
    DrawImage(plain, 20, 10);
    EXPECT_EQ(At(10, 10), RGBA(50, 60, 70, 255));
    EXPECT_EQ(At(11, 10), RGBA(1, 0, 0, 255));
    EXPECT_EQ(At(20, 10), RGBA(0, 0, 0, 255));
    // The mask also counts for collisions.
    EXPECT_FALSE(ImagesCollide(masked, 0, {0, 0}, plain, 0, {0, 0, 0, 1, 1}) &&
                 !ImagesCollide(masked, 0, {-1, 0}, plain, 0, {0, 0}));
    EXPECT_TRUE(ImagesCollide(masked, 0, {0, 0}, plain, 0, {1, 0}));
    EXPECT_FALSE(ImagesCollide(masked, 0, {1, 0}, plain, 0, {0, 0}) &&
                 ImagesCollide(masked, 0, {2, 0}, plain, 0, {0, 0}));
    FreeImage(masked);
    FreeImage(plain);
}

TEST_F(Images, PngSaveAndReloadGiveSamePixels) {
    Pixmap pm;
    pm.w = 7;
    pm.h = 5;
    for (int i = 0; i < 35; ++i) pm.px.push_back(RGBA(i * 7, 255 - i, i * 3, i * 7 + 10));
    ASSERT_TRUE(SavePNG(pm, Path("a.png")));
    Pixmap back;
    ASSERT_TRUE(LoadPNG(Path("a.png"), back));
    EXPECT_EQ(back.w, 7);
    EXPECT_EQ(back.h, 5);
    EXPECT_EQ(back.px, pm.px);
    EXPECT_FALSE(SavePNG(pm, Path("no/such/folder/a.png")));
    EXPECT_FALSE(LoadPNG(Path("nothing.png"), back));

    // The back buffer through a file and back.
    SetColor(30, 140, 220);
    DrawRect(0, 0, 20, 10);
    SetColor(250, 5, 5);
    DrawRect(3, 2, 4, 4);
    const Pixmap grab = GrabPixmap(0, 0, 20, 10);
    ASSERT_TRUE(SavePNG(grab, Path("grab.png")));
    ASSERT_TRUE(LoadPNG(Path("grab.png"), back));
    EXPECT_EQ(back.px, grab.px);
    EXPECT_EQ(grab.at(4, 3), RGBA(250, 5, 5, 255));
    EXPECT_EQ(grab.at(10, 3), RGBA(30, 140, 220, 255));
}

// A PNG of a few dozen bytes whose header claims w x h pixels (valid signature, header
// and checksums; one tiny data chunk).
std::string ClaimingPng(uint32_t w, uint32_t h) {
    auto be = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    auto chunk = [&](const std::string& type, const std::string& body) {
        const std::string tb = type + body;
        uint32_t crc = 0xFFFFFFFFu;
        for (const char ch : tb) {
            crc ^= static_cast<unsigned char>(ch);
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        crc ^= 0xFFFFFFFFu;
        return be(static_cast<uint32_t>(body.size())) + tb + be(crc);
    };
    const std::string ihdr = be(w) + be(h) + std::string{8, 6, 0, 0, 0};
    const std::string idat("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) +
           chunk("IEND", "");
}

TEST_F(Images, HostilePngHeadersAreRefusedBeforeAnyLargeAllocation) {
    const struct {
        uint32_t w, h;
    } claims[] = {{16384, 16384}, {8193, 1}, {4000, 4000}, {1, 100000}};
    for (const auto& c : claims) {
        qvtest::WriteFile(Path("claim.png"), ClaimingPng(c.w, c.h));
        Pixmap pm;
        EXPECT_FALSE(LoadPNG(Path("claim.png"), pm)) << c.w << "x" << c.h;
        EXPECT_FALSE(LoadProblem().empty());
        EXPECT_EQ(LoadImage(Path("claim.png")), 0);
    }
    // A large picture that packs very small still loads.
    Pixmap big;
    big.w = 2000;
    big.h = 1500;
    big.px.assign(static_cast<size_t>(big.w) * big.h, RGBA(0, 0, 0, 255));
    ASSERT_TRUE(SavePNG(big, Path("big.png")));
    Pixmap back;
    EXPECT_TRUE(LoadPNG(Path("big.png"), back));
    EXPECT_EQ(back.w, 2000);
}

TEST_F(Images, GrabOutsideTheScreenIsZero) {
    SetColor(9, 8, 7);
    DrawRect(0, 0, 320, 240);
    const Pixmap pm = GrabPixmap(-2, -1, 4, 3);
    ASSERT_EQ(pm.w, 4);
    EXPECT_EQ(pm.at(0, 0), 0u);
    EXPECT_EQ(pm.at(1, 2), 0u);
    EXPECT_EQ(pm.at(2, 0), 0u);
    EXPECT_EQ(pm.at(2, 1), RGBA(9, 8, 7, 255));
    EXPECT_EQ(pm.at(3, 2), RGBA(9, 8, 7, 255));
    EXPECT_TRUE(GrabPixmap(0, 0, 0, 5).px.empty());
}

TEST_F(Images, GrabImageCopiesTheBackBuffer) {
    SetColor(200, 20, 40);
    DrawRect(10, 10, 6, 6);
    const Image img = GrabImage(10, 10, 6, 6);
    ASSERT_NE(img, 0);
    Cls();
    SetColor(255, 255, 255);  // the tint would multiply in
    DrawImage(img, 100, 100);
    EXPECT_EQ(At(103, 103), RGBA(200, 20, 40, 255));
    EXPECT_EQ(At(12, 12), RGBA(0, 0, 0, 255));
    FreeImage(img);
}

// Left half red, right half green: 8x4, handle at the top-left corner.
Image RedGreen() {
    std::vector<uint32_t> px(32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) px[y * 8 + x] = x < 4 ? RGBA(255, 0, 0, 255) : RGBA(0, 255, 0, 255);
    return CreateImage(8, 4, px.data(), 1, 0);
}

TEST_F(Images, RotationScaleAndMirrorAboutTheHandle) {
    const Image img = RedGreen();
    const uint32_t red = RGBA(255, 0, 0, 255), green = RGBA(0, 255, 0, 255),
                   black = RGBA(0, 0, 0, 255);
    struct Case {
        const char* name;
        float rot, sx, sy;
        int x, y;
        uint32_t want;
    };
    const Case cases[] = {
        {"plain red", 0, 1, 1, 51, 51, red},
        {"plain green", 0, 1, 1, 56, 51, green},
        {"plain outside", 0, 1, 1, 59, 51, black},
        {"turned 90: red below", 90, 1, 1, 48, 51, red},
        {"turned 90: green further down", 90, 1, 1, 48, 56, green},
        {"turned 90: nothing to the right", 90, 1, 1, 52, 52, black},
        {"mirrored: red left of handle", 0, -1, 1, 48, 51, red},
        {"mirrored: green further left", 0, -1, 1, 44, 51, green},
        {"mirrored: nothing right of handle", 0, -1, 1, 52, 51, black},
        {"flipped: above the handle", 0, 1, -1, 51, 48, red},
        {"scale 2: red to x 58", 0, 2, 2, 57, 56, red},
        {"scale 2: green from x 58", 0, 2, 2, 59, 56, green},
        {"mirrored and turned 90", 90, -1, 1, 48, 46, red},
    };
    for (const Case& c : cases) {
        Cls();
        SetRotation(c.rot);
        SetScale(c.sx, c.sy);
        DrawImage(img, 50, 50);
        EXPECT_EQ(At(c.x, c.y), c.want) << c.name;
    }
    // A centred handle: the frame straddles the point.
    SetRotation(0);
    SetScale(1, 1);
    MidHandleImage(img);
    Cls();
    DrawImage(img, 50, 50);
    EXPECT_EQ(At(47, 48), red);
    EXPECT_EQ(At(52, 51), green);
    EXPECT_EQ(At(50, 52), black);
    FreeImage(img);
}

// Frames hanging over any edge still draw their visible part, turned or not.
TEST_F(Images, FramesOverTheEdgesDrawTheirVisiblePart) {
    std::vector<uint32_t> px(64 * 8, RGBA(255, 255, 255, 255));
    const Image bar = CreateImage(64, 8, px.data(), 1, 0);
    MidHandleImage(bar);
    struct Case {
        float x, y, rot;
        int px, py;
    };
    const Case cases[] = {{-30, 50, 0, 0, 50},    {350, 50, 0, 319, 50},  {100, -3, 0, 100, 0},
                          {100, 243, 0, 100, 239}, {50, -30, 90, 50, 0},  {-31, 100, 180, 0, 100},
                          {340, 230, 45, 319, 211}};
    for (const Case& c : cases) {
        Cls();
        SetRotation(c.rot);
        DrawImage(bar, c.x, c.y);
        EXPECT_EQ(At(c.px, c.py), RGBA(255, 255, 255, 255)) << c.x << "," << c.y << " " << c.rot;
    }
    FreeImage(bar);
}

TEST_F(Images, AutoMidHandleAppliesToLaterImages) {
    const Image before = RedGreen();
    AutoMidHandle(true);
    const Image after = RedGreen();
    AutoMidHandle(false);
    DrawImage(before, 50, 50);
    DrawImage(after, 150, 50);
    EXPECT_EQ(At(51, 51), RGBA(255, 0, 0, 255));
    EXPECT_EQ(At(147, 48), RGBA(255, 0, 0, 255));
    EXPECT_EQ(At(152, 51), RGBA(0, 255, 0, 255));
    FreeImage(before);
    FreeImage(after);
}

TEST_F(Images, RectsOvalsLinesAndOrigin) {
    SetRotation(90);
    DrawRect(100, 100, 40, 10);  // turns about its top-left corner
    EXPECT_EQ(At(95, 120), RGBA(255, 255, 255, 255));
    EXPECT_EQ(At(105, 120), RGBA(0, 0, 0, 255));
    EXPECT_EQ(At(95, 97), RGBA(0, 0, 0, 255));
    SetRotation(0);
    SetScale(-1, 1);
    DrawRect(60, 10, 10, 10);  // mirrored: to the left of x
    EXPECT_EQ(At(55, 15), RGBA(255, 255, 255, 255));
    EXPECT_EQ(At(65, 15), RGBA(0, 0, 0, 255));
    SetScale(1, 1);
    DrawOval(200, 10, 40, 20);
    EXPECT_EQ(At(220, 20), RGBA(255, 255, 255, 255));
    EXPECT_EQ(At(201, 11), RGBA(0, 0, 0, 255));
    DrawLine(10, 200, 50, 200);
    EXPECT_EQ(At(30, 200), RGBA(255, 255, 255, 255));
    SetOrigin(5, -3);
    Plot(100, 203);
    SetOrigin(0, 0);
    EXPECT_EQ(At(105, 200), RGBA(255, 255, 255, 255));
}

TEST_F(Images, VirtualResolutionSurvivesAndStretches) {
    // Draw at a virtual size unlike the window's; read-back is in virtual pixels.
    SetVirtualResolution(640, 120);
    EXPECT_EQ(VirtualWidth(), 640);
    SetColor(1, 2, 3);
    DrawRect(600, 100, 10, 10);
    Flip();
    EXPECT_EQ(At(605, 105), RGBA(1, 2, 3, 255));
    SetVirtualResolution(320, 240);
}

// The presented picture is the whole back buffer at the display's size.
TEST_F(Images, GrabScreenIsTheStretchedBackBuffer) {
    SetVirtualResolution(640, 480);  // twice the window
    SetColor(0, 0, 0);
    DrawRect(0, 0, 640, 480);
    SetColor(250, 200, 10);
    DrawRect(400, 300, 200, 100);
    const Pixmap pm = GrabScreen();
    ASSERT_EQ(pm.w, 320);
    ASSERT_EQ(pm.h, 240);
    EXPECT_EQ(pm.at(250, 175), RGBA(250, 200, 10, 255));
    EXPECT_EQ(pm.at(190, 140), RGBA(0, 0, 0, 255));
    EXPECT_EQ(pm.at(310, 210), RGBA(0, 0, 0, 255));
    SetVirtualResolution(320, 240);
    EXPECT_EQ(GrabScreen().px, GrabPixmap(0, 0, 320, 240).px);
}

TEST_F(Images, RecorderKeepsCallsWithTheirState) {
    ClearRecordedDraws();
    RecordDraws(true);
    SetColor(10, 20, 30);
    SetAlpha(0.5f);
    SetBlend(BlendMode::Light);
    SetScale(-2, 3);
    SetRotation(45);
    DrawImage(77, 1, 2, 3);
    DrawRect(4, 5, 6, 7);
    DrawText("hi", 8, 9);
    Cls();
    RecordDraws(false);
    DrawRect(0, 0, 1, 1);
    const auto& d = RecordedDraws();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].kind, DrawCall::ImageCall);
    EXPECT_EQ(d[0].image, 77);
    EXPECT_EQ(d[0].frame, 3);
    EXPECT_EQ(d[0].x, 1);
    EXPECT_EQ(d[0].y, 2);
    EXPECT_EQ(d[0].g, 20);
    EXPECT_FLOAT_EQ(d[0].alpha, 0.5f);
    EXPECT_EQ(d[0].blend, 3);
    EXPECT_FLOAT_EQ(d[0].sx, -2);
    EXPECT_FLOAT_EQ(d[0].sy, 3);
    EXPECT_FLOAT_EQ(d[0].rot, 45);
    EXPECT_EQ(d[1].kind, DrawCall::RectCall);
    EXPECT_EQ(d[1].w, 6);
    EXPECT_EQ(d[2].kind, DrawCall::TextCall);
    EXPECT_EQ(d[2].text, "hi");
    EXPECT_EQ(d[3].kind, DrawCall::ClsCall);
    ClearRecordedDraws();
    EXPECT_TRUE(RecordedDraws().empty());
}

TEST_F(Images, StateIsClamped) {
    SetColor(300, -5, 128);
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 128);
    // The alpha reads back as set (255 for full-strength text); drawing clamps it.
    SetAlpha(1.7f);
    EXPECT_EQ(GetAlpha(), 1.7f);
    SetAlpha(std::nanf(""));
    EXPECT_EQ(GetAlpha(), 0.0f);
    SetAlpha(255);
    RecordDraws(true);
    DrawRect(0, 0, 1, 1);
    RecordDraws(false);
    EXPECT_EQ(RecordedDraws().back().alpha, 1.0f);
    ClearRecordedDraws();
    SetBlend(BlendMode::Shade);
    SetBlend(static_cast<BlendMode>(7));
    EXPECT_EQ(GetBlend(), BlendMode::Shade);
}

// ---- larger sources -----------------------------------------------------------------

// A sheet of two 8x8 cells, cell 0 holding a red square at (2..5, 2..5) and cell 1 a single
// pixel; its "@2x" copy holds the square at twice the size in green and blue columns one
// pixel wide (detail the base cannot show magnified) and fills all of cell 1; its "@4x"
// copy holds the square in yellow.
class LargerSources : public Images {
protected:
    void SetUp() override {
        Images::SetUp();
        UseVirtualClock(true, 0);  // draws wait for their source: the same picture every run
        ASSERT_TRUE(SavePNG(Make(1), Path("s.png")));
        ASSERT_TRUE(SavePNG(Make(2), Path("s@2x.png")));
        ASSERT_TRUE(SavePNG(Make(4), Path("s@4x.png")));
    }
    void TearDown() override {
        UseVirtualClock(false);
        Images::TearDown();
    }
    static Pixmap Make(int k) {
        Pixmap pm;
        pm.w = 16 * k;
        pm.h = 8 * k;
        pm.px.assign(static_cast<size_t>(pm.w) * pm.h, 0);
        for (int y = 2 * k; y < 6 * k; ++y)
            for (int x = 2 * k; x < 6 * k; ++x)
                pm.px[static_cast<size_t>(y) * pm.w + x] = k == 1 ? kRed : k == 2 ? (x % 2 ? kBlue : kGreen) : kYellow;
        if (k == 1) {
            pm.px[4 * pm.w + 12] = kRed;
        } else {
            for (int y = 0; y < 8 * k; ++y)
                for (int x = 8 * k; x < 16 * k; ++x) pm.px[static_cast<size_t>(y) * pm.w + x] = kRed;
        }
        return pm;
    }
    // The box of lit pixels in the back buffer's top-left 160 x 120, as x0 y0 x1 y1.
    static std::vector<int> LitBox() {
        const Pixmap pm = GrabPixmap(0, 0, 160, 120);
        std::vector<int> b = {999, 999, -1, -1};
        for (int y = 0; y < pm.h; ++y)
            for (int x = 0; x < pm.w; ++x)
                if (pm.at(x, y) & 0xFFFFFF) b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x + 1), std::max(b[3], y + 1)};
        return b;
    }
    static constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0xFF00FF00, kBlue = 0xFFFF0000, kYellow = 0xFF00FFFF;
};

TEST_F(LargerSources, ScaleTwoAndMoreDrawsFromTheLargestSourceNotLargerThanTheScale) {
    const struct {
        float sx, sy;
        uint32_t inside;  // at the square's middle
        bool stripes;     // green and blue columns (the 2x source)
    } cases[] = {
        {1, 1, kRed, false},     {1.5f, 1.5f, kRed, false}, {1.99f, 2, kRed, false},
        {2, 2, kGreen, true},    {-2, 2, kBlue, true},      {3, 3, 0, false},
        {4, 4, kYellow, false},  {-4, 4, kYellow, false},   {6, 6, kYellow, false},
        {4, 2, kGreen, true},
    };
    const Image img = LoadImage(Path("s.png"), 8, 8, 0, 2, ImgMasked);
    ASSERT_NE(img, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << " x " << c.sy);
        Cls();
        SetScale(c.sx, c.sy);
        DrawImage(img, 60, 40, 0);
        const float ax = std::fabs(c.sx), ay = std::fabs(c.sy);
        // Place and size are those of the base square scaled about the handle (60, 40).
        const float x0 = c.sx > 0 ? 60 + 2 * ax : 60 - 6 * ax, y0 = 40 + 2 * ay;
        const std::vector<int> box = LitBox();
        EXPECT_NEAR(box[0], x0, 1);
        EXPECT_NEAR(box[1], y0, 1);
        EXPECT_NEAR(box[2] - box[0], 4 * ax, 1);
        EXPECT_NEAR(box[3] - box[1], 4 * ay, 1);
        const int mx = static_cast<int>(x0 + 2 * ax), my = static_cast<int>(y0 + 2 * ay);
        if (c.inside) {
            const uint32_t here = At(mx, my);
            if (c.stripes) {
                EXPECT_TRUE(here == kGreen || here == kBlue) << std::hex << here;
                if (ax == 2) {
                    EXPECT_NE(here, At(mx + 1, my));  // one pixel wide, as drawn
                }
            } else {
                EXPECT_EQ(here, c.inside) << std::hex << here;
            }
        } else {
            // 3x magnifies the 2x source by 1.5: blended green and blue, no red.
            EXPECT_EQ(At(mx, my) & 0xFF, 0u);
            EXPECT_NE(At(mx, my) & 0xFFFF00, 0u);
        }
    }
    SetScale(1, 1);
    FreeImage(img);
}

TEST_F(LargerSources, CollisionsAndOpaqueCopiesKeepTheBaseFrames) {
    const Image img = LoadImage(Path("s.png"), 8, 8, 0, 2, ImgMasked);
    const Image dot = LoadImage(Path("s.png"), 8, 8, 1, 1, ImgMasked);
    ASSERT_NE(img, 0);
    // Frame 1 is one pixel at (4, 4) in the base and a full cell in the larger sources: at
    // scale 2 a dot near its corner does not touch it, a dot on its pixel does.
    Placement big;
    big.sx = big.sy = 2;
    Placement probe;  // the dot's own pixel is at (4, 4) from its corner
    probe.x = -3;
    probe.y = -3;
    EXPECT_FALSE(ImagesCollide(img, 1, big, dot, 0, probe));
    probe.x = 4;
    probe.y = 4;
    EXPECT_TRUE(ImagesCollide(img, 1, big, dot, 0, probe));
    // An opaque copy shows the base texels' own colours.
    SetBlend(BlendMode::Solid);
    SetScale(2, 2);
    DrawImage(img, 60, 40, 0);
    EXPECT_EQ(At(68, 48), kRed);
    SetScale(1, 1);
    FreeImage(dot);
    FreeImage(img);
}

TEST_F(LargerSources, ASourceOfTheWrongSizeIsLeftOut) {
    ASSERT_TRUE(SavePNG(Make(1), Path("t.png")));
    Pixmap wrong = Make(2);
    wrong.h -= 2;  // no longer two whole cells of 16 x 16
    ASSERT_TRUE(SavePNG(wrong, Path("t@2x.png")));
    const Image img = LoadImage(Path("t.png"), 8, 8, 0, 2, ImgMasked);
    ASSERT_NE(img, 0);
    SetScale(2, 2);
    DrawImage(img, 60, 40, 0);
    EXPECT_EQ(At(68, 48), kRed);
    SetScale(1, 1);
    FreeImage(img);
    // Freed with a source loaded and drawn from: later draws are unharmed.
    const Image again = LoadImage(Path("s.png"), 8, 8, 0, 2, ImgMasked);
    SetScale(2, 2);
    DrawImage(again, 60, 40, 0);
    FreeImage(again);
    Cls();
    SetScale(1, 1);
    EXPECT_EQ(At(68, 48), RGBA(0, 0, 0, 255));
}

// On the real clock a draw never waits for a source: the base (or a smaller source) stands
// in until the larger one has loaded in the background.
TEST_F(LargerSources, OnTheRealClockTheLargerSourceArrivesWithoutWaiting) {
    UseVirtualClock(false);
    const Image img = LoadImage(Path("s.png"), 8, 8, 0, 2, ImgMasked);
    ASSERT_NE(img, 0);
    SetScale(4, 4);
    uint32_t seen = 0;
    for (int tries = 0; tries < 400 && seen != kYellow; ++tries) {
        Cls();
        DrawImage(img, 60, 40, 0);
        seen = At(60 + 16, 40 + 16);
        EXPECT_TRUE(seen == kRed || seen == kGreen || seen == kBlue || seen == kYellow) << std::hex << seen;
        if (seen != kYellow) Delay(5);
    }
    EXPECT_EQ(seen, kYellow);
    SetScale(1, 1);
    FreeImage(img);
}

// Waiting for the loads asked for so far leaves the largest source ready for the next draw.
TEST_F(LargerSources, WaitingForTheLoadsLeavesEverySourceReady) {
    UseVirtualClock(false);
    WaitForLargerSources();  // nothing asked for yet: returns at once
    const Image img = LoadImage(Path("s.png"), 8, 8, 0, 2, ImgMasked);
    ASSERT_NE(img, 0);
    SetScale(4, 4);
    Cls();
    DrawImage(img, 60, 40, 0);  // asks for the 4x source
    WaitForLargerSources();
    Cls();
    DrawImage(img, 60, 40, 0);
    EXPECT_EQ(At(60 + 16, 40 + 16), kYellow) << std::hex << At(60 + 16, 40 + 16);
    SetScale(1, 1);
    FreeImage(img);
}

}  // namespace
