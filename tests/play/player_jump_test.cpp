// The bubble of hat 30, the rise of a jump, the boost countdown and gravity.
#include <gtest/gtest.h>

#include <vector>

#include "tests/play/player_vertical_fixture.h"

namespace qvtest {
namespace {

using Jump = PlayerVertical;

// ---- bubble ---------------------------------------------------------------------------

TEST_F(Jump, BubbleBandAndSteering) {
    // Hat 30 floats in a band, which on a 960-high screen runs from 64 to 832. Outside the band,
    // py moves 8 a frame toward it (63 to 71, 840 to 832), and Down adds 4 more (-100 to -88).
    // Inside the band, Up and Down move 4 each and cancel when both are held, but neither passes
    // an edge; at 64, only Down acts.
    struct Case { float from; int screenH; std::vector<int> keys; float to; };
    const Case cases[] = {
        {63.0f, 960, {}, 71.0f},
        {64.0f, 960, {}, 64.0f},
        {832.0f, 960, {}, 832.0f},
        {-100.0f, 960, {}, -92.0f},
        {-100.0f, 960, {VkDown}, -88.0f},
        {840.0f, 960, {}, 832.0f},          // standing on row 13 when the hat goes on
        {810.0f, 900, {}, 802.0f},
        {64.0f, 960, {VkUp, VkDown}, 68.0f},  // only Down acts at the top line
        {500.0f, 960, {VkUp, VkDown}, 500.0f},
        {64.0f, 960, {VkUp}, 64.0f},
        {832.0f, 960, {VkDown}, 832.0f},
    };
    pPower = 30;
    for (const Case& c : cases) {
        JScrh = c.screenH;
        KeysOf(c.keys);
        py = c.from;
        pjump = 7.0f;
        pfall = 9.0f;
        pshield = 0;
        // Every call also zeroes pjump and pfall and sets the shield to 300.
        BubbleFlight();
        EXPECT_EQ(py, c.to) << c.from << " on " << c.screenH;
        EXPECT_EQ(pjump, 0.0f);
        EXPECT_EQ(pfall, 0.0f);
        EXPECT_EQ(pshield, 300);
    }
}

TEST_F(Jump, BubbleSettlesAtTheBandsEdges) {
    pPower = 30;
    JScrh = 900;
    py = 810.0f;
    // From 810 on a 900-high screen, py moves 8 a frame toward smaller values and stops at 770,
    // inside that screen's band.
    for (float want : {802.0f, 794.0f, 786.0f, 778.0f, 770.0f, 770.0f}) {
        BubbleFlight();
        EXPECT_EQ(py, want);
    }
    Keys({VkUp});  // 810 - 64 is no multiple of 4: it swings around the top line
    std::vector<float> seen;
    for (int i = 0; i < 400; ++i) {
        BubbleFlight();
        seen.push_back(py);
    }
    // 770 - 64 = 706 leaves 2 over a multiple of 4, so steps of 4 overshoot the top line and py
    // swings between 62 and 66, which sum to 128.
    EXPECT_EQ(seen[398] + seen[399], 128.0f);
    EXPECT_TRUE(seen[399] == 62.0f || seen[399] == 66.0f) << seen[399];
}

TEST_F(Jump, BubbleBurnsTenMoreAtTheBossAndNothingWithoutTheHat) {
    pPower = 30;
    pPowerTime = 5;
    // At the boss, one call took 10 hat time, from 5 to -5.
    bossnow = 1;
    BubbleFlight();
    EXPECT_EQ(pPowerTime, -5);  // no lower bound
    // With any hat but 30, the call leaves every value untouched.
    pPower = 29;
    pPowerTime = 1200;
    py = 10.0f;
    pjump = 3.0f;
    pshield = 0;
    BubbleFlight();
    EXPECT_EQ(pPowerTime, 1200);
    EXPECT_EQ(py, 10.0f);
    EXPECT_EQ(pjump, 3.0f);
    EXPECT_EQ(pshield, 0);
}

// ---- rise -----------------------------------------------------------------------------

TEST_F(Jump, RiseHeadAndBaseHeight) {
    struct Case { float pjs; float h; };
    // The base height is 13.15 while |pjs| is at most 10, and 17 above that. With no key held,
    // each rise steps pjump from 1 to 2 and adds 2 for the release; it also sets panim to 4, pfall
    // to 0 and pfloor to 0.
    for (const Case& c : {Case{0.0f, 13.15f}, Case{10.0f, 13.15f}, Case{-10.0f, 13.15f},
                          Case{10.5f, 17.0f}, Case{-10.5f, 17.0f}}) {
        pjs = c.pjs;
        pjump = 1.0f;
        panim = 0.0f;
        pfall = 5.0f;
        pfloor = 3;
        JumpRise();
        EXPECT_EQ(pframe.jumph, c.h) << c.pjs;
        EXPECT_EQ(pjump, 4.0f);  // 1 -> 2, then +2 for the release
        EXPECT_EQ(panim, 4.0f);
        EXPECT_EQ(pfall, 0.0f);
        EXPECT_EQ(pfloor, 0);
    }
    // No rise: nothing moves and the height is not written.
    for (int hat : {0, 30}) {
        pPower = hat;
        pjump = hat == 30 ? 5.0f : 0.0f;
        pframe.jumph = -1.0f;
        panim = 1.0f;
        pfloor = 3;
        py = 500.0f;
        JumpRise();
        EXPECT_EQ(pframe.jumph, -1.0f) << hat;
        EXPECT_EQ(panim, 1.0f);
        EXPECT_EQ(pfloor, 3);
        EXPECT_EQ(py, 500.0f);
    }
}

// One run's record; lift is from - py, so it is positive upward.
struct Rise {
    std::vector<double> lift;  // height above the start after each step
    std::vector<float> phase;  // pjump after each step
    double peak = 0;
};

// A jump from py `from`, the controls held for the first `heldSteps` rising frames.
Rise RunRise(float from, int heldSteps) {
    // The run stops after 40 steps or once pjump drops back to 0, which ends the arc.
    Rise r;
    py = from;
    pjump = 1.0f;
    for (int step = 0; step < 40 && pjump > 0.0f; ++step) {
        KeysOf(step < heldSteps ? std::vector<int>{VkX} : std::vector<int>{});
        JumpRise();
        BoostCountdown();
        r.lift.push_back(static_cast<double>(from) - py);
        r.phase.push_back(pjump);
        if (r.lift.back() > r.peak) r.peak = r.lift.back();
    }
    // The keys are cleared so the next run starts with none held.
    Keys({});
    return r;
}

TEST_F(Jump, HeldAndReleasedArcs) {
    // The same results from three start heights show that the arc does not depend on where it
    // starts. Held, pjump counts from 2 to 25 over 24 steps and is 0 on the 25th. The peak of
    // 195.583 comes on step 24, and the last step drops 0.229 below it.
    for (float from : {100.0f, 840.0f, 1000.0f}) {
        Rise held = RunRise(from, 99);
        ASSERT_EQ(held.lift.size(), 25u);
        EXPECT_NEAR(held.lift[0], 13.052, 0.001);
        EXPECT_NEAR(held.lift[23] - held.lift[22], 0.574, 0.001);
        EXPECT_NEAR(held.lift[24] - held.lift[23], -0.229, 0.001);
        EXPECT_NEAR(held.peak, 195.583, 0.001);
        EXPECT_NEAR(held.lift[24], 195.354, 0.001);
        for (int i = 0; i < 24; ++i) EXPECT_EQ(held.phase[i], 2.0f + i);
        EXPECT_EQ(held.phase[24], 0.0f);

        // Released from the start, the release's extra 2 makes pjump step by 3, from 4 to 25, and
        // the arc ends on the 9th step at 69.235.
        Rise released = RunRise(from, 0);
        ASSERT_EQ(released.lift.size(), 9u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(released.phase[i], 4.0f + 3 * i);
        EXPECT_EQ(released.phase[8], 0.0f);
        EXPECT_NEAR(released.peak, 69.465, 0.001);
        EXPECT_NEAR(released.lift[8], 69.235, 0.001);
    }
    // Let go on the 24th frame: the arc ends there, at its top.
    Rise late = RunRise(500.0f, 23);
    ASSERT_EQ(late.lift.size(), 24u);
    EXPECT_NEAR(late.lift.back(), 195.583, 0.001);
}

TEST_F(Jump, HeightRulesGiveTheirArcs) {
    struct Case { const char* name; int hat; int boost; float pjs; int held; double end; };
    // Each rule's end height from py 600. For example, hat 12 with a spring boost, released, ends
    // at hat 12's held height, 356.539, and hat 38 with a boost ends at 207.981 rather than the
    // spring's 475.385.
    const Case cases[] = {
        {"fast", 0, 0, 10.5f, 99, 252.548},
        {"spring", 0, 40, 0.0f, 0, 475.385},
        {"stomp", 0, -40, 0.0f, 0, 326.827},
        {"hat 12", 12, 0, 0.0f, 99, 356.539},
        {"hat 29", 29, 0, 0.0f, 99, 297.116},
        {"hat 42", 42, 0, 0.0f, 99, 89.135},
        {"hat 38 held", 38, 0, 0.0f, 99, 326.827},
        {"hat 38 boosted", 38, 40, 0.0f, 0, 207.981},
        {"hat 12 over a spring", 12, 40, 0.0f, 0, 356.539},
        {"fast released", 0, 0, 10.5f, 0, 89.506},
        {"hat 12 released", 12, 0, 0.0f, 0, 126.361},
        {"hat 29 released", 29, 0, 0.0f, 0, 105.301},
        {"hat 42 released", 42, 0, 0.0f, 0, 31.590},
        {"hat 38 released", 38, 0, 0.0f, 0, 73.710},
    };
    for (const Case& c : cases) {
        pPower = c.hat;
        jumpboost = c.boost;
        pjs = c.pjs;
        Rise r = RunRise(600.0f, c.held);
        EXPECT_NEAR(r.lift.back(), c.end, 0.001) << c.name;
    }
    pPower = 42;
    jumpboost = 0;
    pjs = 0.0f;
    // Hat 42 held 9 steps peaks at 64.508 and held 8 steps at 61.353, so the ninth held step still
    // adds height.
    EXPECT_NEAR(RunRise(600.0f, 9).peak, 64.508, 0.001);
    EXPECT_NEAR(RunRise(600.0f, 8).peak, 61.353, 0.001);
}

TEST_F(Jump, AnyBoostSetsTheHeightAndBlocksTheCut) {
    // A boost of either sign sets jumph (32 for positive, 22 for negative) and marks the rise
    // released, yet pjump only steps from 1 to 2 because the release's extra 2 is not added. With
    // no boost, the extra 2 is added, giving 4.
    struct Case { int boost; float h; };
    for (const Case& c : {Case{1, 32.0f}, Case{-1, 22.0f}, Case{0, 13.15f}}) {
        jumpboost = c.boost;
        pjump = 1.0f;
        JumpRise();
        EXPECT_EQ(pframe.jumph, c.h) << c.boost;
        EXPECT_EQ(pframe.released, 1);
        EXPECT_EQ(pjump, c.boost == 0 ? 4.0f : 2.0f) << c.boost;
    }
}

TEST_F(Jump, BoostCountdownStepsTowardZero) {
    struct Case { int from, to; };
    // The boost moves one step toward zero from either side and stays at 0.
    for (const Case& c : {Case{40, 39}, Case{1, 0}, Case{0, 0}, Case{-1, 0}, Case{-40, -39}}) {
        jumpboost = c.from;
        BoostCountdown();
        EXPECT_EQ(jumpboost, c.to) << c.from;
    }
}

// ---- gravity --------------------------------------------------------------------------

// Moves of `frames` gravity steps, each followed by the landing's count-down of pfloor.
std::vector<float> Falls(int frames) {
    // Records gravity's move each frame, counting pfloor down after each step as the landing
    // would.
    std::vector<float> moves;
    for (int i = 0; i < frames; ++i) {
        const float before = py;
        Gravity();
        moves.push_back(py - before);
        --pfloor;
    }
    return moves;
}

TEST_F(Jump, FallSequences) {
    struct Case { const char* name; int hat; int floor; float fall; std::vector<float> moves; };
    // Walking off gives a move of 0, then 2 a frame until the ledge count runs out, then the move
    // grows by 1.5 a frame to a cap of 16. Hat 9 holds the move at 2. A floor count of 16 gives 11
    // still frames first. A fall already under way (2 or 15.5) goes on from that speed.
    const Case cases[] = {
        {"walk off", 0, 5, 0.0f,
         {0, 2, 2, 2, 2, 2, 3.5f, 5, 6.5f, 8, 9.5f, 11, 12.5f, 14, 15.5f, 16, 16}},
        {"hat 9", 9, 5, 0.0f, {0, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"crumble", 0, 16, 0.0f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 3.5f, 5}},
        {"arc end", 0, 0, 0.0f, {0, 3.5f, 5, 6.5f}},
        {"roof stop", 0, 0, 2.0f, {2, 3.5f, 5}},
        {"cap", 0, 0, 15.5f, {15.5f, 16, 16}},
    };
    for (const Case& c : cases) {
        pPower = c.hat;
        pfloor = c.floor;
        pfall = c.fall;
        pjump = 0.0f;
        py = 100.0f;
        EXPECT_EQ(Falls(static_cast<int>(c.moves.size())), c.moves) << c.name;
    }
}

TEST_F(Jump, GravityDuringARiseAndBelowZero) {
    // During a rise, gravity sets pfall to 2 but leaves pfloor and panim alone. Once pjump is 0,
    // it resets a negative pfloor to 0, sets panim to 4 and raises pfall to 3.5.
    pjump = 5.0f;
    pfloor = -3;
    pfall = 0.0f;
    panim = 1.0f;
    Gravity();
    EXPECT_EQ(pfall, 2.0f);
    EXPECT_EQ(pfloor, -3);
    EXPECT_EQ(panim, 1.0f);
    pjump = 0.0f;
    Gravity();
    EXPECT_EQ(pfloor, 0);
    EXPECT_EQ(panim, 4.0f);
    EXPECT_EQ(pfall, 3.5f);
}

}  // namespace
}  // namespace qvtest
