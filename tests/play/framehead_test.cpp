// The head of a game frame: the hat fade and the washes, the camera, the boss flags with
// the level tune's restart, and the parallax back layer.
#include <cmath>
#include <limits>

#include "frame/display.h"
#include "core/draw.h"
#include "core/ink.h"
#include "level/getlevel.h"
#include "level/world.h"
#include "music/music.h"
#include "play/backlayer.h"
#include "play/camera.h"
#include "play/framehead.h"
#include "play/game.h"
#include "play/player.h"
#include "tests/play/play_fixture.h"

namespace {
using namespace qvtest;
using Call = pf::DrawCall;

std::vector<Call> OfKind(const std::vector<Call>& calls, Call::Kind k) {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.kind == k) out.push_back(c);
    return out;
}

class FrameHead : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        StartOn(2026, 12, 14);
    }
};

TEST_F(FrameHead, FadeFollowsTheHatsLastFrames) {
    const struct {
        int time;
        float fade;
    } cases[] = {{0, 1.0f},           {1, 119.0f / 120.0f}, {60, 0.5f},
                 {110, 10.0f / 120.0f}, {111, 0.08f},       {1199, 0.08f}};
    for (const auto& c : cases) {
        pPowerTime = c.time;
        FrameStart();
        EXPECT_EQ(FrameFade, c.fade) << c.time;
    }
}

TEST_F(FrameHead, HatVeilAndHatWash) {
    // The squiggly hat: no clear, a black veil of alpha FrameFade over the whole screen.
    pPower = 24;
    pPowerTime = 60;
    std::vector<Call> calls = Record(FrameStart);
    EXPECT_TRUE(OfKind(calls, Call::ClsCall).empty());
    std::vector<Call> rects = OfKind(calls, Call::RectCall);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x, 0);
    EXPECT_EQ(rects[0].y, 0);
    EXPECT_EQ(rects[0].w, JScrw);
    EXPECT_EQ(rects[0].h, JScrh);
    EXPECT_EQ(rects[0].r + rects[0].g + rects[0].b, 0);
    EXPECT_FLOAT_EQ(rects[0].alpha, 0.5f);

    // The present hat: a clear, then a dark-yellow wash while more than 100 counts are left.
    pPower = 33;
    for (int time : {101, 100}) {
        pPowerTime = time;
        calls = Record(FrameStart);
        EXPECT_EQ(OfKind(calls, Call::ClsCall).size(), 1u);
        rects = OfKind(calls, Call::RectCall);
        ASSERT_EQ(rects.size(), time > 100 ? 1u : 0u);
        if (rects.empty()) continue;
        EXPECT_EQ(rects[0].r, 180);
        EXPECT_EQ(rects[0].g, 180);
        EXPECT_EQ(rects[0].b, 0);
        EXPECT_FLOAT_EQ(rects[0].alpha, 0.2f);
        EXPECT_EQ(rects[0].w, JScrw);
    }
    // Any other hat: the clear alone.
    pPower = 5;
    calls = Record(FrameStart);
    EXPECT_EQ(OfKind(calls, Call::ClsCall).size(), 1u);
    EXPECT_TRUE(OfKind(calls, Call::RectCall).empty());
}

class Camera : public FrameHead {};

TEST_F(Camera, TargetStep) {
    struct Case {
        const char* what;
        float px, aimx;
        int width, outro, hat;
        int far;  // AimXFar after the step
        float aim;
    };
    const Case cases[] = {
        {"start of a level", 96, 0, 1280, 0, 0, -288, 0},
        {"at 512 no creep", 512, 0, 1280, 0, 0, 127, 10.583333015441895f},
        {"truncation below the plain difference", 500, 100, 1280, 0, 0, 115, 101.25f},
        {"creep, then nothing to ease", 1000, 616, 1280, 0, 0, 615, 617},
        {"creep and easing end on the bound", 63500, 62690, 1280, 0, 0, 63115, 62692},
        {"wide screen", 1000, 0, 1600, 0, 0, 519, 44.16666793823242f},
        {"no creep in the outro", 1000, 600, 1280, 1, 0, 615, 601.25f},
        {"sheep hat", 1000, 0, 1280, 0, 22, 615, 616},
        {"sheep hat, 2^-16 below", 500, 0, 1280, 0, 22, 115, 115.99998474121094f},
        {"sheep hat, unbounded", 96, 0, 1280, 0, 22, -288, -288},
        {"hat gone, player still", 700, 316, 1280, 0, 0, 315, 317},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JScrw = c.width;
        px = c.px;
        aimx = c.aimx;
        outro = c.outro;
        pPower = c.hat;
        bossnow = bosswas = 0;
        CameraTarget();
        EXPECT_EQ(AimXFar, c.far);
        EXPECT_EQ(aimx, c.aim);
    }
    // A boss was in view: the step stands aside, hat 22 included.
    AimXFar = 5;
    aimx = 3000;
    px = 100;
    bossnow = 1;
    pPower = 22;
    CameraTarget();
    EXPECT_EQ(AimXFar, 5);
    EXPECT_EQ(aimx, 3000);
}

TEST_F(Camera, ScrollEasingAndSnap) {
    const struct {
        float aim, from, to;
    } cases[] = {
        {100, 112, 111}, {100, 88, 89}, {100, 101.6f, 100},  // within 1.5 after the step: snap
        {0, 18.0f / 11.0f, 1.5f},                            // exactly 1.5 does not snap
        {0, 1.5f, 0},                                        // 1.375 does
    };
    for (const auto& c : cases) {
        aimx = c.aim;
        scrx = c.from;
        ScrollEase();
        EXPECT_EQ(scrx, c.to) << c.from;
    }
    // A still target 600 px away is reached in the 69th frame.
    aimx = 600;
    scrx = 0;
    int frames = 0;
    while (scrx != aimx && frames < 200) {
        ScrollEase();
        ++frames;
    }
    EXPECT_EQ(frames, 69);
    // A target moving 2 px a frame is trailed by 11 times that.
    for (int i = 0; i < 300; ++i) {
        aimx += 2;
        ScrollEase();
    }
    EXPECT_NEAR(aimx - scrx, 22.0f, 0.01f);
}

TEST_F(Camera, ScrollBoundsAndRowOrigin) {
    JScrw = 1280;
    const struct {
        float from, to;
    } cases[] = {{-36.25f, -36}, {-36, -36}, {-35.9f, -35.9f}, {62692.5f, 62692}, {62692, 62692},
                 {std::numeric_limits<float>::quiet_NaN(), -36}};
    for (const auto& c : cases) {
        scrx = c.from;
        ScrollBounds();
        EXPECT_EQ(scrx, c.to) << c.from;
    }
    for (const auto& [h, y] : {std::pair{960, 64}, std::pair{900, 34}}) {
        JScrh = h;
        AgeBossFlags();
        EXPECT_EQ(cy, y);
    }
}

TEST_F(Camera, TheLevelTuneRestartsOnceAfterABoss) {
    Frames(1);
    intro = -90;  // the intro's own start is long past
    const int none = -777;
    QVRM_SongSeed = none;
    // Frame N's object pass meets the boss.
    bossnow = 1;
    Frames(1);  // N + 1: read 1/0 at the top, 0/1 after the camera
    EXPECT_EQ(bossnow, 0);
    EXPECT_EQ(bosswas, 1);
    EXPECT_EQ(QVRM_SongSeed, none);
    Frames(1);  // N + 2: 0/1 at the top: the level's song again
    EXPECT_EQ(bosswas, 0);
    EXPECT_EQ(QVRM_SongSeed, PickedTune);
    QVRM_SongSeed = none;
    Frames(5);
    EXPECT_EQ(QVRM_SongSeed, none);
}

class BackLayer : public FrameHead {};

TEST_F(BackLayer, Window) {
    const struct {
        float scrx;
        int width, first, last;
    } cases[] = {
        {0, 1280, 0, 28},           {-36, 1280, 0, 28},          {106.666656f, 1280, 0, 29},
        {106.666664f, 1280, 0, 30}, {320, 1280, 1, 31},          {62692, 1280, 585, 615},
        {62532, 1440, 584, 614},    {62372, 1600, 582, 612},
    };
    for (const auto& c : cases) {
        scrx = c.scrx;
        JScrw = c.width;
        int first = -1, last = -1;
        BackLayerWindow(first, last);
        EXPECT_EQ(first, c.first) << c.scrx;
        EXPECT_EQ(last, c.last) << c.scrx;
    }
}

TEST_F(BackLayer, TilesPlacesAndTints) {
    scrx = 1000;
    gridb.fill(0);
    gridb[GridAt(9, 3)] = 49;
    std::vector<Call> tiles = OfSheet(Record(DrawBackLayer), world + 2);
    ASSERT_EQ(tiles.size(), 31u * 17u);
    // Column 9 is the pass's first (window 7..37 minus the two off-screen ones).
    const Call& c9 = tiles[2 * 17 + 3];
    EXPECT_EQ(c9.x, -24);
    EXPECT_EQ(c9.y, 2 * 64 + cy);  // one row higher than the front tiles
    EXPECT_EQ(c9.frame, 99);
    EXPECT_EQ(tiles[3 * 17].x, 39);
    EXPECT_EQ(tiles[3 * 17].frame, 50);
    EXPECT_EQ(tiles[3 * 17].y, cy - 64);

    // 0.4 of the palette colour; the shimmer everywhere but column 0, row 0.
    scrx = 0;
    gridbi.fill(5);
    CPal[15] = 100;
    CPal[16] = 150;
    CPal[17] = 200;
    tiles = OfSheet(Record(DrawBackLayer), world + 2);
    ASSERT_EQ(tiles.size(), 29u * 17u);
    EXPECT_EQ(tiles[0].x, 0);
    EXPECT_EQ(tiles[0].y, cy - 64);
    EXPECT_EQ(std::vector<int>({tiles[0].r, tiles[0].g, tiles[0].b}), std::vector<int>({40, 60, 80}));
    EXPECT_EQ(std::vector<int>({tiles[17].r, tiles[17].g, tiles[17].b}),
              std::vector<int>({0, 84, 139}));
    EXPECT_EQ(tiles[17].blend, 1);
    EXPECT_EQ(tiles[17].alpha, 1.0f);
}

TEST_F(BackLayer, NothingUnderTheSquigglyHat) {
    pPower = 24;
    DrawCount[DrawMain] = 3;
    EXPECT_TRUE(OfSheet(Record(DrawBackLayer), world + 2).empty());
    EXPECT_EQ(DrawCount[DrawMain], 3);
}

}  // namespace
