// Walking input, release brakes, top speed and the hat speed factor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/play/player_section_fixture.h"

namespace qvtest {
namespace {

using Walk = PlayerSection;

// Intro values 0 and 5 give the same result. With neither direction held, WalkInput zeroes the
// walk phase and sets facing to 1 even during the intro. The shut-gates test below shows that a
// held direction does nothing in the intro.
TEST_F(Walk, NeitherHeldResetsPhaseEvenInTheOpening) {
    for (int in : {0, 5}) {
        intro = in;
        panim = 7.0f;
        pxs = 0.0f;
        WalkInput();
        EXPECT_EQ(panim, 0.0f);
        EXPECT_EQ(pxs, 0.0f);
        EXPECT_EQ(pd, 1);
    }
}

// A start of -0.0 compares equal to 0, so it takes the same standing start as 0: panim becomes 4
// and pxs becomes -0.8. A start of 0.0001 is already moving right, so it keeps panim at 9 and only
// subtracts 0.8.
TEST_F(Walk, LeftBranchTable) {
    struct Case { float from; float pxs; float panim; };
    // panim starts at 9 so a standing start shows. Moving right, the released right
    // control's brake follows in the same step: 2.0 - 0.8 = 1.2 brakes to 0, 3.0 - 0.8 = 2.2
    // brakes to 1.
    const Case cases[] = {
        {0.0f, -0.8f, 4.0f},
        {-0.0f, -0.8f, 4.0f},
        {2.0f, 0.0f, 9.0f},
        {0.0001f, 0.0001f - 0.8f, 9.0f},
        {3.0f, 2.2f - 1.2f, 9.0f},
    };
    Keys({VkLeft});
    for (const Case& c : cases) {
        pxs = c.from;
        panim = 9.0f;
        pd = 1;
        WalkInput();
        EXPECT_EQ(pxs, c.pxs) << c.from;
        EXPECT_EQ(panim, c.panim) << c.from;
        EXPECT_EQ(pd, -1) << c.from;
    }
    // These pin the exact float values of -0.8 and 1.2, so the bit-exact table entries above can
    // be checked by hand.
    EXPECT_EQ(static_cast<double>(-0.8f), -0.800000011920928955078125);
    EXPECT_EQ(static_cast<double>(1.2f), 1.2000000476837158203125);
}

// Each direction is tried once with intro 1 and once with outro 1. In every case speed, phase and
// facing are left as set, so either gate alone stops walking input.
TEST_F(Walk, ShutGatesChangeNothing) {
    for (int vk : {VkLeft, VkRight}) {
        for (auto [in, out] : {std::pair{1, 0}, std::pair{0, 1}}) {
            Keys({vk});
            intro = in;
            outro = out;
            pxs = 0.0f;
            panim = 9.0f;
            pd = vk == VkLeft ? 1 : -1;
            WalkInput();
            EXPECT_EQ(pxs, 0.0f);
            EXPECT_EQ(panim, 9.0f);
            EXPECT_EQ(pd, vk == VkLeft ? 1 : -1);
        }
    }
}

// Runs WalkFrame the given number of times from a start speed, recording pxs after each frame. The
// caller sets the run option and the held keys first.
std::vector<float> Speeds(float from, int frames) {
    std::vector<float> out;
    pxs = from;
    for (int i = 0; i < frames; ++i) {
        WalkFrame();
        out.push_back(pxs);
    }
    return out;
}

// Mode 2 caps the speed at 7.5. Adding 0.8 a frame in float drifts upward (5.6000004 after seven
// frames), and the tenth step from 7.200001 would pass 7.5, so it is clamped to 7.5.
TEST_F(Walk, RightFromRestRampsToTheWalkingLimit) {
    Options[OptRun] = 2;
    Keys({VkRight});
    const std::vector<float> want = {0.8f, 1.6f, 2.4f, 3.2f, 4.0f, 4.8f, 5.6000004f,
                                     6.4000006f, 7.200001f, 7.5f, 7.5f};
    EXPECT_EQ(Speeds(0.0f, 11), want);
    EXPECT_EQ(pd, 1);
}

// With nothing held, the brake takes 1.2 a frame: 7.5, 6.3, and so on down to 0.3000002. That
// value would go negative, so it is set to 0. From 12, the ninth result 1.200001 minus 1.2 leaves
// 2^-20, which is still positive, so one more frame is needed to reach 0.
TEST_F(Walk, ReleaseBrakesToExactlyZero) {
    Options[OptRun] = 2;
    EXPECT_EQ(Speeds(7.5f, 8), (std::vector<float>{6.3f, 5.1000004f, 3.9000003f, 2.7000003f,
                                                1.5000002f, 0.3000002f, 0.0f, 0.0f}));
    Options[OptRun] = 3;  // pmax stays 12
    pmax = 12.0f;
    const std::vector<float> from12 = Speeds(12.0f, 11);
    EXPECT_EQ(from12[0], 10.8f);
    EXPECT_EQ(from12[8], 1.200001f);
    EXPECT_EQ(from12[9], std::ldexp(1.0f, -20));
    EXPECT_EQ(from12[10], 0.0f);
    // Moving left brakes the same way; -1.2 lands on 0 by the sum itself.
    EXPECT_EQ(Speeds(-0.8f, 1)[0], 0.0f);
    EXPECT_EQ(Speeds(-1.2f, 1)[0], 0.0f);
    EXPECT_EQ(pd, 1);
}

// Pressing right against a left speed adds 2.0 a frame: -7.5, -5.5, about -3.5, about -1.5. The
// fourth step would cross zero, so it stops at 0. After that, the results repeat the ramp from
// rest, four frames later.
TEST_F(Walk, TurningRightFromFullLeftSpeed) {
    Options[OptRun] = 2;
    Keys({VkRight});
    panim = 9.0f;
    const std::vector<float> got = Speeds(-7.5f, 14);
    EXPECT_EQ(got[0], -5.5f);
    EXPECT_EQ(got[1], -3.4999998f);
    EXPECT_EQ(got[2], -1.4999998f);
    EXPECT_EQ(got[3], 0.0f);
    EXPECT_EQ(got[4], 0.8f);
    EXPECT_EQ(got[12], 7.200001f);
    EXPECT_EQ(got[13], 7.5f);
    EXPECT_EQ(pd, 1);
}

// With both keys held, facing always ends at 1. Each speed comes back to its start within one
// float rounding, and only starts of 0 and 0.8 reset panim to 4.
TEST_F(Walk, BothHeld) {
    Keys({VkLeft, VkRight});
    struct Case { float from, to; float panim; };
    const Case cases[] = {{-1.6f, -1.6000001f, 9.0f}, {-0.4f, -0.40000004f, 9.0f},
                          {0.1f, 0.100000024f, 9.0f}, {0.8f, 0.8f, 4.0f},
                          {0.0f, 0.0f, 4.0f},       {7.5f, 7.5f, 9.0f}};
    for (const Case& c : cases) {
        pxs = c.from;
        panim = 9.0f;
        pd = -1;
        WalkInput();
        EXPECT_EQ(pxs, c.to) << c.from;
        EXPECT_EQ(panim, c.panim) << c.from;
        EXPECT_EQ(pd, 1) << c.from;
    }
}

// Calls TopSpeed once per frame and records pmax after each call.
std::vector<float> Ramp(int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
        TopSpeed();
        out.push_back(pmax);
    }
    return out;
}

// In mode 1, holding Z raises pmax by 0.4 a frame from 7.5 up to the cap of 12. Releasing it
// lowers pmax by 0.4 a frame down to the floor of 7.5. The float drift in both directions is
// absorbed by the clamps.
TEST_F(Walk, RunRampBothWays) {
    Options[OptRun] = 1;
    pmax = 7.5f;
    Keys({VkZ});
    EXPECT_EQ(Ramp(13), (std::vector<float>{7.9f, 8.3f, 8.7f, 9.099999f, 9.499999f,
                                            9.899999f, 10.299998f, 10.699998f, 11.0999975f,
                                            11.499997f, 11.899997f, 12.0f, 12.0f}));
    Keys({});
    EXPECT_EQ(Ramp(13), (std::vector<float>{11.6f, 11.200001f, 10.800001f, 10.400002f,
                                            10.000002f, 9.600002f, 9.200003f, 8.800003f,
                                            8.400003f, 8.000004f, 7.6000037f, 7.5f, 7.5f}));
    // Five frames down then five up retrace the path.
    pmax = 12.0f;
    Ramp(5);
    Keys({VkZ});
    EXPECT_EQ(Ramp(5).back(), 12.0f);
}

// Mode 0 runs on C and mode 1 runs on Z. Holding the other key means 11 frames of descent from 12,
// stopping at 7.6000037, one step short of 7.5. Mode 2 pins 7.5. Mode 3 and any higher mode leave
// pmax unchanged. SpeedMode follows the option after each TopSpeed call.
TEST_F(Walk, RunModesPickTheirControl) {
    struct Case { int mode; int key; float want; };
    const Case cases[] = {
        {0, VkC, 12.0f}, {0, VkZ, 7.6000037f}, {1, VkZ, 12.0f}, {1, VkC, 7.6000037f},
        {2, VkZ, 7.5f},  {2, VkC, 7.5f},       {3, VkZ, 12.0f}, {3, 0, 12.0f},
        {2147483647, VkC, 12.0f},  // any mode past 2 leaves the top speed alone
    };
    for (const Case& c : cases) {
        Options[OptRun] = c.mode;
        pmax = 12.0f;
        if (c.key) Keys({c.key}); else Keys({});
        Ramp(11);
        EXPECT_EQ(pmax, c.want) << c.mode << " " << c.key;
        EXPECT_EQ(SpeedMode, c.mode);
    }
    // A switch from mode 1 to 2 mid-level sets the walking limit at once.
    Options[OptRun] = 1;
    Keys({VkZ});
    pmax = 12.0f;
    TopSpeed();
    Options[OptRun] = 2;
    TopSpeed();
    EXPECT_EQ(pmax, 7.5f);
}

// Presetting hatspd to 99 proves that every hat code in the table writes the factor. Codes without
// a listed factor, such as 0, 13 and 50, get 1.0.
TEST_F(Walk, HatSpeedFactor) {
    const std::pair<int, float> cases[] = {{29, 1.4f}, {15, 1.6f}, {30, 1.6f}, {40, 2.0f},
                                           {42, 0.4f}, {35, 0.7f}, {41, 1.2f}, {0, 1.0f},
                                           {13, 1.0f}, {50, 1.0f}};
    for (auto [hat, f] : cases) {
        pPower = hat;
        pframe.hatspd = 99.0f;
        TopSpeed();
        EXPECT_EQ(pframe.hatspd, f) << hat;
    }
}

}  // namespace
}  // namespace qvtest
