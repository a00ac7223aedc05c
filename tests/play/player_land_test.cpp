// The platform carry, the standing counter and the two landing lines (stomp and paint), the
// hop hat, the push wave's decay and the ground jump.
#include "tests/play/land_fixture.h"

namespace {
using namespace qvtest;

TEST_F(Land, APlatformGivesItsLineAndCarries) {
    struct Case {
        const char* what;
        int rideY;
        float rideXs;
        int line;  // floorBelow after the carry
        float x;   // px after the carry
    } cases[] = {
        {"no platform", 5000, 0.0f, 400, 640.0f},
        {"horizontal, over a higher ground line", 500, 2.7f, 500, 642.7f},
        {"vertical", 600, 0.0f, 600, 640.0f},
    };
    for (const Case& c : cases) {
        pframe.floorBelow = 400;
        px = 640.0f;
        rideY = c.rideY;
        rideXs = c.rideXs;
        PlatformCarry();
        EXPECT_EQ(pframe.floorBelow, c.line) << c.what;
        EXPECT_EQ(px, c.x) << c.what;
    }
    // A rising hero passing the window is carried but does not land.
    px = 640.0f;
    py = 505.0f;
    pjump = 3.0f;
    pfloor = 0;
    rideY = 500;
    rideXs = -3.0f;
    PlatformCarry();
    Landing();
    EXPECT_EQ(px, 637.0f);
    EXPECT_EQ(py, 505.0f);
    EXPECT_EQ(pfloor, -1);
}

TEST_F(Land, TheLandingWindowIsOpenAtBothEnds) {
    struct Case {
        float dy;  // py - line
        float jump;
        bool lands;
    } cases[] = {
        {0.0f, 0, true},      {-8.0f, 0, false},      {24.0f, 0, false},    {-7.5f, 0, true},
        {23.5f, 0, true},     {0.0f, 0.001f, false},  {-7.5f, 1, false},
    };
    for (const Case& c : cases) {
        pframe.floorBelow = Row9;
        py = Row9 + c.dy;
        pjump = c.jump;
        pfloor = 5;
        pfall = 3.0f;
        Landing();
        EXPECT_EQ(pfloor, c.lands ? 5 : 4) << c.dy << " " << c.jump;
        EXPECT_EQ(py, c.lands ? Row9 : Row9 + c.dy) << c.dy;
        EXPECT_EQ(pfall, c.lands ? 0.0f : 3.0f) << c.dy;
    }
    // Standing still is silent; the default line lands nobody anywhere he can be.
    EXPECT_TRUE(Sounds().empty());
    pframe.floorBelow = pframe.floorHere = NoFloor;
    for (float y = -200; y < 960; y += 0.5f) {
        py = y;
        pfloor = 5;
        Landing();
        ASSERT_EQ(pfloor, 4) << y;
    }
}

TEST_F(Land, FourFramesWithoutFootingMakeALanding) {
    for (int without : {3, 4}) {
        pfloor = 5;
        screenfall = 2;
        for (int k = 0; k < without; ++k) {
            pframe.floorBelow = NoFloor;
            Landing();
        }
        EXPECT_EQ(screenfall, 0);  // cleared while the counter still held
        pframe.floorBelow = Row9;
        py = Row9 + 10.0f;
        Sounds();
        Landing();
        EXPECT_EQ(Ids(Sounds()), without == 3 ? std::vector<int>{} : std::vector<int>{SfxLand}) << without;
        EXPECT_EQ(pfloor, 5);
    }
    // In the air the count of falls is kept.
    pfloor = 0;
    screenfall = 3;
    pframe.floorBelow = NoFloor;
    Landing();
    EXPECT_EQ(screenfall, 3);
    EXPECT_EQ(pfloor, -1);
}

TEST_F(Land, TheVaruHatStompsOnLanding) {
    pPower = 19;
    pPowerTime = 1000;
    pfloor = 0;
    py = Row9 - 4.0f;
    pframe.floorBelow = Row9;
    Landing();
    HopPushRequest();
    EXPECT_EQ(py, 584.0f);
    EXPECT_EQ(pushbads, 19.0f);
    EXPECT_EQ(pPowerTime, 600);
    const std::vector<Played> s = Sounds();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].id, SfxLand);
    EXPECT_NEAR(s[0].rate, 1.0f, 0.001f);
    EXPECT_LE(std::abs(s[0].pan), 0.4f);
    const Played rest[] = {{SfxLand, 1.0f, -0.5f, 0.5f}, {SfxLand, 1.0f, 0.5f, 0.55f},
                           {SfxStomp, 0.5f, -0.1f, 1.0f}, {SfxStomp, 0.3f, 0.1f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s[i + 1].id, rest[i].id) << i;
        EXPECT_FLOAT_EQ(s[i + 1].vol, rest[i].vol) << i;
        EXPECT_FLOAT_EQ(s[i + 1].pan, rest[i].pan) << i;
        EXPECT_FLOAT_EQ(s[i + 1].rate, rest[i].rate) << i;
    }
    // 48 sparks, the first ring one step out from (640, 496): no cy in the y.
    EXPECT_EQ(Live(), 48);
    for (int r = 0; r < 8; ++r) {
        EXPECT_FLOAT_EQ(F(r, ox) - F(r, oxs), 640.0f) << r;
        EXPECT_FLOAT_EQ(F(r, oy) - F(r, oys), 496.0f) << r;
    }
    // On the own row's line (block B): the same stomp without sparks.
    Obj.fill(0.0f);
    pushbads = 0.0f;
    pfloor = 0;
    pframe.floorBelow = NoFloor;
    pframe.floorHere = 8 * 64 + 64 - 56;
    py = static_cast<float>(pframe.floorHere);
    Landing();
    EXPECT_EQ(Ids(Sounds()), (std::vector<int>{SfxLand, SfxLand, SfxLand, SfxStomp, SfxStomp}));
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(pushbads, 20.0f);
    EXPECT_EQ(pPowerTime, 200);
    // A short step off a ledge is no landing: no stomp.
    pfloor = 2;
    Landing();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(pPowerTime, 200);
}

TEST_F(Land, TheKeyHatPaintsTheCellBelowOnce) {
    pPower = 25;
    const size_t below = 9 * 1000 + 10;
    gridi[below] = 5;
    scrx = 40.75f;
    pframe.floorBelow = Row9;
    for (int frame = 0; frame < 3; ++frame) Landing();
    EXPECT_EQ(gridi[below], 27);
    EXPECT_EQ(Ids(Sounds()), std::vector<int>{SfxCrumble});
    EXPECT_EQ(score, 15);
    ASSERT_EQ(scoreget.size(), 1u);
    EXPECT_EQ(scoreget.back()->x, 340.0f);  // trunc(300 + 40.75)
    // Below row 17 nothing is painted, though the hero lands.
    pmy = 18;
    gridi[19 * 1000 + 10] = 5;
    Landing();
    EXPECT_EQ(gridi[19 * 1000 + 10], 5);
    EXPECT_EQ(pfloor, 5);
}

TEST_F(Land, TheHopHatHopsOnItsOwnAndThePushWaveDecays) {
    pPower = 38;
    Keys({VkX});
    HopPushRequest();
    GroundJump();
    EXPECT_EQ(pjump, 1.0f);
    EXPECT_EQ(pjkey, 0);  // the hop is no ground jump
    EXPECT_TRUE(Sounds().empty());
    // After a crumble the counter passes 5 in mid-air: the hop starts there.
    Keys({});
    pjump = 0.0f;
    pfloor = 16;
    int hopAt = 0;
    for (int k = 0; k < 16 && hopAt == 0; ++k) {
        Landing();
        const int at = pfloor;
        HopPushRequest();
        if (pjump > 0) hopAt = at;
    }
    EXPECT_EQ(hopAt, 5);
    for (float w : {20.0f, 1.0f, 0.0f}) {
        pushbads = w;
        HopPushRequest();
        EXPECT_EQ(pushbads, w > 0 ? w - 1 : 0.0f);
    }
}

TEST_F(Land, AHeldJumpControlJumpsOnce) {
    Keys({VkX, VkUp});
    pxs = 8.3f;
    pmax = 7.5f;
    for (int frame = 0; frame < 3; ++frame) {
        pframe.floorBelow = Row9;
        LandToMove();
        pjump = 0.0f;  // back on the floor at once
    }
    EXPECT_EQ(Ids(Sounds()), std::vector<int>{SfxJump});
    EXPECT_EQ(pjs, 8.3f);  // the speed before the limit
    EXPECT_EQ(pxs, 7.5f);
    // Let go for a frame, press again: the next jump.
    Keys({});
    AirJumpAndLimits();
    EXPECT_EQ(pjkey, 0);
    Keys({VkUp});
    HopPushRequest();
    GroundJump();
    EXPECT_EQ(Ids(Sounds()), std::vector<int>{SfxJump});
    // Unbound controls never jump.
    KeyV[CtlButton2] = 0;
    KeyV[CtlUp] = 0;
    Keys({VkX, VkUp});
    pjump = 0.0f;
    pjkey = 0;
    HopPushRequest();
    GroundJump();
    AirJumpAndLimits();
    EXPECT_EQ(pjump, 0.0f);
}

TEST_F(Land, TheGroundJumpNeedsARecentFloor) {
    struct Case {
        int floor;  // pfloor at the checks
        int hat;
        int intro, outro;
        int sound;  // 0: no jump
    } cases[] = {
        {5, 0, 0, 0, SfxJump},     {4, 0, 0, 0, SfxJump},  {1, 0, 0, 0, SfxJump},
        {0, 0, 0, 0, 0},           {-1, 0, 0, 0, 0},       {15, 0, 0, 0, SfxJump},
        {5, 12, 0, 0, SfxAirJump}, {5, 2, 0, 0, SfxJump},  {5, 0, 1, 0, 0},
        {5, 0, 0, 1, 0},
    };
    Keys({VkX});
    for (const Case& c : cases) {
        pPower = c.hat;
        intro = c.intro;
        outro = c.outro;
        pfloor = c.floor;
        pjump = 0.0f;
        pjkey = 0;
        HopPushRequest();
        GroundJump();
        AirJumpAndLimits();  // hat 2's air jump must not follow a ground jump
        const std::vector<int> want = c.sound ? std::vector<int>{c.sound} : std::vector<int>{};
        EXPECT_EQ(Ids(Sounds()), want) << c.floor << " hat " << c.hat;
        EXPECT_EQ(pjump, c.sound ? 1.0f : 0.0f) << c.floor << " hat " << c.hat;
    }
}

}  // namespace
