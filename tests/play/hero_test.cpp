// The hero's stage as far as it is built: the hat coming off, the intro countdown with the
// level tune, the hero's sprite and the position it records.
#include <algorithm>
#include <string>

#include "core/draw.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "music/music.h"
#include "play/camera.h"
#include "play/friend.h"
#include "play/game.h"
#include "play/hero.h"
#include "play/player.h"
#include "tests/play/play_fixture.h"

namespace {
using namespace qvtest;
using Call = pf::DrawCall;

class Hero : public PlayFixture {};

TEST_F(Hero, IntroCountsDownAndTheTuneStartsOnce) {
    StartOn(2026, 12, 14);
    const int none = -777;
    std::vector<int> starts;
    for (int k = 1; k <= 600; ++k) {
        QVRM_SongSeed = none;
        Frames(1);
        ASSERT_EQ(intro, std::max(120 - k, -90)) << k;
        if (QVRM_SongSeed != none) starts.push_back(k);
    }
    EXPECT_EQ(starts, std::vector<int>{160});
}

TEST_F(Hero, AHatRunOutComesOff) {
    StartOn(2026, 12, 14);
    for (int time : {-30, 0}) {
        pPower = 23;
        pPowerTime = time;
        FriendAimX = 64;
        FriendAimY = 128;
        HatExpiry();
        EXPECT_EQ(pPowerTime, 0);
        EXPECT_EQ(pPower, 0);
        EXPECT_EQ(FriendAimX, -100);
        EXPECT_EQ(FriendAimY, -100);
    }
    // Time left: nothing changes; the hero's scale is set from facing and size.
    pPower = 23;
    pPowerTime = 1;
    FriendAimX = 64;
    pd = -1;
    psz = 1.5f;
    HatExpiry();
    EXPECT_EQ(pPower, 23);
    EXPECT_EQ(FriendAimX, 64);
    EXPECT_EQ(JSizeX, -1.5f);
    EXPECT_EQ(JSizeY, 1.5f);
}

TEST_F(Hero, SpriteAndDrawnPosition) {
    struct Case {
        int month, day, hat;
        float panim;
        int sheet, frame;
        float x, y;  // offsets from (px - scrx, py)
        int dy;      // pdy - py
    };
    const Case cases[] = {
        {12, 14, 0, 0, 1, 0, 0, 0, 0},
        {12, 14, 0, 14.5f, 1, 7, 0, 0, 0},
        {12, 14, 0, -0.5f, 1, 0, 0, 0, 0},
        {3, 10, 0, 14.5f, 19, 0, 0, 0, 0},   // 10 March: kind 41's seven frames
        {3, 10, 0, 6, 19, 3, 0, 0, 0},
        {3, 10, 29, 6, 19, 0, -4, -12, 0},  // the rider, 4 px back
        {12, 14, 41, 4, 1, 2, 0, -32, -32},
        {12, 14, 35, 4, 1, 2, 0, 16, 16},
        {12, 14, 39, 4, 0, 0, 0, 0, 0},      // no sprite here
    };
    StartOn(2026, 12, 14);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + " hat " +
                     std::to_string(c.hat));
        ResetDraw();
        PlayDate = c.day;
        PlayMonth = c.month;
        pPower = c.hat;
        panim = c.panim;
        pd = 1;
        px = 500;
        py = 600;
        scrx = 100;
        std::vector<Call> hero;
        for (int s : {1, 19}) {
            const std::vector<Call> d = OfSheet(Record(HeroSprite), s);
            hero.insert(hero.end(), d.begin(), d.end());
        }
        EXPECT_EQ(pdx, 400);
        EXPECT_EQ(pdy, 600 + c.dy);
        if (c.sheet == 0) {
            EXPECT_TRUE(hero.empty());
            continue;
        }
        ASSERT_EQ(hero.size(), 1u);
        EXPECT_EQ(hero[0].image, SheetHandle(c.sheet));
        EXPECT_EQ(hero[0].frame, c.frame);
        EXPECT_EQ(hero[0].x, 400 + c.x);
        EXPECT_EQ(hero[0].y, 600 + c.y);
        EXPECT_FLOAT_EQ(OfSheet(Record(HeroSprite), c.sheet + 25).at(0).sx, 1.2f);
    }
    // Half a pixel left of the screen edge is column 0, truncated toward zero.
    pPower = 0;
    px = 99.5f;
    scrx = 100;
    HeroSprite();
    EXPECT_EQ(pdx, 0);
}

TEST_F(Hero, DrawnPositionIsWhereTheSpriteIs) {
    // Sums that round up in single precision: the recorded position follows the sprite.
    struct Case {
        int hat;
        float px, py, scrx;
        int x, y;  // where the sprite is drawn, and pdx, pdy
    };
    const Case cases[] = {
        {0, 600.0f + 1365.0f / 16384.0f, 300.0f, 1.0f / 12.0f, 600, 300},
        {39, 600.0f + 1365.0f / 16384.0f, 300.0f, 1.0f / 12.0f, 600, 300},
        {35, 500.0f, 512.0f - 1.0f / 32768.0f, 100.0f, 400, 528},
    };
    StartOn(2026, 12, 14);
    for (const Case& c : cases) {
        SCOPED_TRACE("hat " + std::to_string(c.hat));
        ResetDraw();
        pPower = c.hat;
        panim = 0;
        pd = 1;
        px = c.px;
        py = c.py;
        scrx = c.scrx;
        const std::vector<Call> hero = OfSheet(Record(HeroSprite), 1);
        EXPECT_EQ(pdx, c.x);
        EXPECT_EQ(pdy, c.y);
        if (c.hat == 39) continue;
        ASSERT_EQ(hero.size(), 1u);
        EXPECT_EQ(static_cast<int>(hero[0].x), c.x);
        EXPECT_EQ(static_cast<int>(hero[0].y), c.y);
    }
}

}  // namespace
