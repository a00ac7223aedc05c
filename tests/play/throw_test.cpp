// The throw: trigger, the common fields, the launch of every held kind, the giant rule
// and the end of the throw, on hand-set state with the throw key held.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "core/sound.h"
#include "level/world.h"
#include "play/objects.h"
#include "play/throw.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/play/player_section_fixture.h"
#include "tests/play/pool_rows.h"

namespace qvtest {
namespace {

class Throw : public PlayerSection {
protected:
    void SetUp() override {
        PlayerSection::SetUp();
        Obj.fill(0.0f);
        cy = 64;
        px = 500.0f;
        py = 600.0f;
        pjump = 0.0f;
        pframe.solidBelow = 0;
        qvtest::RecordSounds();
        comments.clear();
        Keys({VkZ});
    }
    void TearDown() override {
        sfx.fill(0);
        SoundAudio = PlatformSound();
        Obj.fill(0.0f);
        PlayerSection::TearDown();
    }
    // Throws `code` from an empty pool; the new row is row 0.
    void ThrowNow(int code) {
        BHeld = code;
        throwkey = 0;
        ThrowStep();
    }
    static std::vector<std::string> Comments() {
        std::vector<std::string> out;
        for (const auto& m : comments) out.push_back(m->txt);
        return out;
    }
};

TEST_F(Throw, CommonFieldsBehindTheHand) {
    struct Case { int facing; float x; };
    for (const Case& c : {Case{1, 488.0f}, Case{-1, 512.0f}}) {
        Obj.fill(0.0f);
        pd = c.facing;
        bHeldCol = 14, bHeldX = 18, bheldY = 24;
        const int before = MyBest[StatThrown];
        ThrowNow(HeldIce);  // ice keeps the common y
        EXPECT_EQ(F(0, okind), 152);
        EXPECT_EQ(F(0, ox), c.x) << c.facing;
        EXPECT_EQ(F(0, oy), 574.0f);
        EXPECT_EQ(F(0, oang), 0);
        EXPECT_EQ(F(0, oanim), 0);
        EXPECT_EQ(F(0, ostate), StateNormal);
        EXPECT_EQ(F(0, oalpha), 1);
        EXPECT_EQ(F(0, ohp), 20);
        EXPECT_EQ(F(0, ocombo), 0);
        EXPECT_EQ(F(0, ocol), 14);
        EXPECT_EQ(F(0, ocolx), 18);
        EXPECT_EQ(F(0, ocoly), 24);
        EXPECT_EQ(MyBest[StatThrown], before + 1);
    }
    EXPECT_EQ(Cued(), (std::vector<int>{SfxThrow, SfxAward, SfxThrow}));
    // Crushed this frame: the throw starts from up where the hero was put.
    Obj.fill(0.0f);
    py = -100.0f;
    ThrowNow(HeldSphere);
    EXPECT_EQ(F(0, oy), -126.0f);
    // The throw writes neither the range nor the spare fields: the row keeps them. A code
    // with no launch of its own keeps the old speeds too.
    Obj.fill(0.0f);
    for (int k : {olo, ohi, otravel, ospare}) F(0, k) = 70.0f + k;
    F(0, oxs) = 5;
    ThrowNow(4);
    EXPECT_EQ(F(0, okind), 154);
    for (int k : {olo, ohi, otravel, ospare}) EXPECT_EQ(F(0, k), 70.0f + k) << k;
    EXPECT_EQ(F(0, oxs), 5);
    for (int code : {HeldBomb, HeldFruit, HeldWimbletoe, HeldHat, HeldFlower}) {
        Obj.fill(0.0f);
        for (int k : {olo, ohi, otravel, ospare}) F(0, k) = 70.0f + k;
        ThrowNow(code);
        for (int k : {olo, ohi, otravel, ospare}) EXPECT_EQ(F(0, k), 70.0f + k) << code << " " << k;
    }
}

TEST_F(Throw, FlowerIceSphereLaunch) {
    struct Case { int code, facing; float jump, xs, ys, spin, move, state, y; };
    const Case cases[] = {
        {HeldFlower, 1, 0, 13.5f, 0, 6, MoveStraight, StateShot, 594},
        {HeldFlower, -1, 5, -13.5f, 0, 6, MoveStraight, StateShot, 594},
        {HeldIce, 1, 0, 4.5f, -8, 4, MoveHop, StateNormal, 574},
        {HeldIce, -1, 2, -4.5f, -14, 4, MoveHop, StateNormal, 574},
        {HeldSphere, 1, 0, 9, -12, 6, MoveBounce, StateNormal, 574},
        {HeldSphere, -1, 25, -9, -32, 6, MoveBounce, StateNormal, 574},
    };
    for (const Case& c : cases) {
        Obj.fill(0.0f);
        pd = c.facing;
        pjump = c.jump;
        ThrowNow(c.code);
        const std::string at = std::to_string(c.code) + "/" + std::to_string(c.facing);
        EXPECT_EQ(F(0, oxs), c.xs) << at;
        EXPECT_EQ(F(0, oys), c.ys) << at;
        EXPECT_EQ(F(0, ospin), c.spin) << at;
        EXPECT_EQ(F(0, omove), c.move) << at;
        EXPECT_EQ(F(0, ostate), c.state) << at;
        EXPECT_EQ(F(0, oy), c.y) << at;
    }
    // Every throw counts; each award is announced once.
    EXPECT_EQ(Achieved[TotFlowers], 2);
    EXPECT_EQ(Achieved[TotIce], 2);
    EXPECT_EQ(Achieved[TotSpheres], 2);
    EXPECT_EQ(Comments(), (std::vector<std::string>{
                              "Flower - Threw a Flower",
                              "Ice Grass - Threw one of those Ice things.",
                              "Sphere - Threw a Sphere."}));
}

TEST_F(Throw, StickyHatAimsFlowersAtTheNearestCreature) {
    pPower = 21;
    // Flower starts at (488, 594).
    struct Case {
        std::vector<std::vector<float>> bad;  // row, kind, x, y, state
        float xs, ys;
    };
    const Case cases[] = {
        {{{5, 3, 968, 594, 0}}, 10, 0},                         // 480 ahead
        {{{5, 3, 1448, 594, 0}}, 20, 0},                        // 960 ahead
        {{}, 13.5f, 0},                                         // nobody: level flight
        {{{5, 3, 488 - 4473, 594, 0}}, 13.5f, 0},               // 4473^2 > 20,000,000
        {{{5, 3, 488 + 4472, 594, 0}}, 4472.0f / 48, 0},        // just inside
        {{{5, 100, 968, 594, 0}, {6, 151, 968, 594, 0}, {7, 0, 968, 594, 0}}, 13.5f, 0},
        {{{5, 99, 488, 594 + 96, StateFrozen}}, 0, 2},          // below, frozen
        {{{8, 3, 488 + 480, 594, 0}, {9, 4, 488 - 480, 594, 0}}, 10, 0},  // tie: lower row
        {{{8, 3, 488 + 50000, 594, 0}, {9, 4, 488 - 1000, 594, 0}},
         -1000.0f / 48, 0},                                     // far boss never wins
        // 4097^2 + 1 rounds once to 16785410, above the second's 16785408; squaring
        // in single precision first would give 16785408 to both and keep the first.
        {{{8, 3, 488 - 4097, 593, 0}, {9, 4, 488 - 4097, 594, 0}}, -4097.0f / 48, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Obj.fill(0.0f);
        F(0, okind) = 0;
        for (const auto& b : cases[i].bad) {
            const int r = static_cast<int>(b[0]);
            Row(r, b[1], b[2], b[3], b[4]);
        }
        ThrowNow(HeldFlower);
        EXPECT_FLOAT_EQ(F(0, oxs), cases[i].xs) << i;
        EXPECT_FLOAT_EQ(F(0, oys), cases[i].ys) << i;
    }
    // Ice and spheres ignore the hat.
    Obj.fill(0.0f);
    Row(5, 3, 968, 594);
    ThrowNow(HeldIce);
    EXPECT_EQ(F(0, oxs), 4.5f);
    EXPECT_EQ(F(0, oys), -8);
}

TEST_F(Throw, BombAndFruitDrawsFollowTheSound) {
    struct Case { int code; float jump, xs, ys; uint64_t draws; };
    const Case cases[] = {
        {HeldBomb, 0, 7.697112f, -14, 3},
        {HeldBomb, 3, 7.697112f, -22, 3},
        {HeldFruit, 0, 8.415380f, -14, 4},
        {HeldFruit, 3, 8.415380f, -22, 4},
    };
    for (const Case& c : cases) {
        Obj.fill(0.0f);
        pjump = c.jump;
        SeedRandom(12345);
        ResetRandDraws();
        ThrowNow(c.code);
        EXPECT_NEAR(F(0, oxs), c.xs, 1e-5) << c.code;
        EXPECT_EQ(F(0, oys), c.ys) << c.code;
        EXPECT_EQ(F(0, ospin), 12);
        EXPECT_EQ(F(0, omove), MoveBomb);
        EXPECT_EQ(F(0, ostate), StateNormal);
        EXPECT_EQ(RandDraws(), c.draws) << c.code;
    }
    EXPECT_EQ(Achieved[TotFlowers] + Achieved[TotIce] + Achieved[TotSpheres], 0);
    // Ranges facing left; every fruit height occurs.
    pd = -1;
    pjump = 0;
    std::set<int> heights;
    for (int i = 0; i < 200; ++i) {
        Obj.fill(0.0f);
        ThrowNow(HeldBomb);
        EXPECT_TRUE(F(0, oxs) <= -5.25f && F(0, oxs) > -9.0f) << F(0, oxs);
        Obj.fill(0.0f);
        ThrowNow(HeldFruit);
        EXPECT_TRUE(F(0, oxs) <= -4.5f && F(0, oxs) > -10.5f) << F(0, oxs);
        heights.insert(static_cast<int>(F(0, oys)));
    }
    EXPECT_EQ(heights.size(), 9u);
    EXPECT_EQ(*heights.begin(), -18);
    EXPECT_EQ(*heights.rbegin(), -10);
}

TEST_F(Throw, CatRunsRightAlongTheFloorRow) {
    struct Case { int facing; float y; int solid; float oyWant; };
    const Case cases[] = {
        {1, 64 + 5 * 64 + 8, 0, 64 + 6 * 64},   // standing on row 6: runs in row 6
        {-1, 64 + 5 * 64 + 8, 0, 64 + 6 * 64},  // facing left changes nothing
        {1, 64 + 5 * 64 + 8, 1, 64 + 5 * 64},   // above solid: his own row
        {1, -100, 0, 0},                        // (-164/64) truncates to -2: row -1
        {1, 30, 0, 128},                        // less than 64 above row 0: row 1
        {1, 64 + 13 * 64 + 8, 0, 64 + 14 * 64}, // row 13: into row 14, not clamped
    };
    for (const Case& c : cases) {
        Obj.fill(0.0f);
        pd = c.facing;
        py = c.y;
        pframe.solidBelow = c.solid;
        pPower = 26;  // never giant
        bHeldCol = 26, bHeldX = 0, bheldY = 0;
        ThrowNow(HeldWimbletoe);
        EXPECT_EQ(F(0, okind), KindWimbletoe);
        EXPECT_EQ(F(0, ox), 516.0f);
        EXPECT_EQ(F(0, oxs), 7.5f);
        EXPECT_EQ(F(0, oy), c.oyWant) << c.y << " " << c.solid;
        EXPECT_EQ(F(0, oys), 0);
        EXPECT_EQ(F(0, ospin), 0);
        EXPECT_EQ(F(0, omove), MoveStraight);
        EXPECT_EQ(F(0, ostate), StateShot);
        EXPECT_EQ(BHeld, HeldNone);
    }
}

TEST_F(Throw, BoomerangHatGoesOut) {
    for (int facing : {1, -1}) {
        Obj.fill(0.0f);
        pd = facing;
        pPower = 26;
        ThrowNow(HeldHat);
        EXPECT_EQ(F(0, okind), KindHatThrown);
        EXPECT_EQ(F(0, ox), 500.0f - 12 * facing);
        EXPECT_EQ(F(0, oxs), 10.5f * facing);
        EXPECT_EQ(F(0, oy), 594.0f);
        EXPECT_EQ(F(0, oys), 0);
        EXPECT_EQ(F(0, ospin), 0);
        EXPECT_EQ(F(0, omove), MoveReturn);
        EXPECT_EQ(F(0, ostate), StateShot);
        EXPECT_EQ(F(0, ohp), 300);
        EXPECT_EQ(BHeld, HeldHatOut);
        EXPECT_EQ(throwkey, 1);
    }
    // Out: the button does nothing.
    throwkey = 0;
    Obj.fill(0.0f);
    ThrowStep();
    EXPECT_EQ(F(0, okind), 0);
    EXPECT_EQ(BHeld, HeldHatOut);
}

TEST_F(Throw, GiantOnlyUnderHat26BelowCode10) {
    struct Case { int code; float state26; float stateOther; };
    const Case cases[] = {
        {HeldFlower, StateBig4, StateShot}, {HeldIce, StateBig4, StateNormal},
        {HeldSphere, StateBig4, StateNormal}, {HeldBomb, StateBig4, StateNormal},
        {HeldWimbletoe, StateShot, StateShot}, {HeldFruit, StateNormal, StateNormal},
        {HeldHat, StateShot, StateShot},
    };
    for (const Case& c : cases) {
        for (int hat : {26, 25, 0}) {
            Obj.fill(0.0f);
            pPower = hat;
            ThrowNow(c.code);
            EXPECT_EQ(F(0, ostate), hat == 26 ? c.state26 : c.stateOther)
                << c.code << " hat " << hat;
            EXPECT_EQ(BHeld, c.code == HeldHat ? HeldHatOut : HeldNone);
            EXPECT_EQ(throwkey, 1);
        }
    }
}

TEST_F(Throw, TriggerTermsAndFullPool) {
    // Each failing term leaves everything as it was, with no draw.
    struct Case { bool key; int latch, held, in, out; };
    const Case cases[] = {
        {false, 0, HeldFlower, 0, 0}, {true, 1, HeldFlower, 0, 0},
        {true, 0, HeldNone, 0, 0},    {true, 0, -3, 0, 0},
        {true, 0, HeldFlower, 1, 0},  {true, 0, HeldFlower, 0, 5},
        {true, 0, HeldHatOut, 0, 0},
    };
    for (const Case& c : cases) {
        Keys(c.key ? std::initializer_list<int>{VkZ} : std::initializer_list<int>{});
        throwkey = c.latch;
        BHeld = c.held;
        intro = c.in;
        outro = c.out;
        ResetRandDraws();
        ThrowStep();
        EXPECT_EQ(F(0, okind), 0) << c.held;
        EXPECT_EQ(BHeld, c.held);
        EXPECT_EQ(throwkey, c.latch);
        EXPECT_EQ(RandDraws(), 0u);
    }
    EXPECT_EQ(MyBest[StatThrown], 0);
    intro = -40;  // the intro has run out below 1
    outro = 0;
    Keys({VkZ});
    // Every row live: the flower stays in hand until a row frees, the button still held.
    for (int r = 0; r < ObjRows; ++r) F(r, okind) = 600;
    BHeld = HeldFlower;
    throwkey = 0;
    for (int frame = 0; frame < 3; ++frame) {
        ThrowLatch();
        ThrowStep();
    }
    EXPECT_EQ(BHeld, HeldFlower);
    EXPECT_EQ(throwkey, 0);
    EXPECT_EQ(MyBest[StatThrown], 0);
    EXPECT_TRUE(Cued().empty());
    F(700, okind) = 0;
    ThrowLatch();
    ThrowStep();
    EXPECT_EQ(F(700, okind), KindFlower);
    EXPECT_EQ(BHeld, HeldNone);
    EXPECT_EQ(throwkey, 1);
    EXPECT_EQ(MyBest[StatThrown], 1);
}

}  // namespace
}  // namespace qvtest

namespace qvtest {
namespace {

// The launch as the object pass flies it, in an empty level.
class ThrowFlight : public PlayFixture {};

// Frames the row rises and how far, passing the object pass until it turns down.
std::pair<int, float> Rise(int row) {
    const float start = F(row, oy);
    float top = start;
    int frames = 0;
    for (int n = 0; n < 200 && F(row, okind) > 0; ++n) {
        ObjectPass();
        if (F(row, oy) >= top) break;
        top = F(row, oy);
        ++frames;
    }
    return {frames, start - top};
}

TEST_F(ThrowFlight, LobsRiseAsLaunched) {
    StartOn(2024, 2, 5);
    SetDefaultKeys();
    Keys({VkZ});
    intro = 0;
    struct Case { int code; float jump; };
    for (const Case& c : {Case{HeldBomb, 0}, Case{HeldBomb, 4}, Case{HeldFruit, 0},
                          Case{HeldFruit, 4}}) {
        grid.fill(0);
        Obj.fill(0.0f);
        px = 300.0f;
        py = static_cast<float>(cy + 12 * 64 + 8);
        pd = 1;
        pjump = c.jump;
        BHeld = c.code;
        throwkey = 0;
        ThrowStep();
        const int n = static_cast<int>(-F(0, oys));
        const auto [frames, rise] = Rise(0);
        if (c.jump > 0) {
            EXPECT_EQ(frames, 44) << c.code;
            EXPECT_FLOAT_EQ(rise, 495.0f) << c.code;
        } else if (c.code == HeldBomb) {
            EXPECT_EQ(frames, 28);
            EXPECT_FLOAT_EQ(rise, 203.0f);
        } else {
            EXPECT_EQ(frames, 2 * n);
            EXPECT_FLOAT_EQ(rise, n * n + n / 2.0f);
        }
    }
    Keys({});
}

}  // namespace
}  // namespace qvtest
