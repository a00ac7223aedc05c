// The bosses and the special movers on staged pool rows: the probe's results set by hand,
// the sound recorder, and the generator's draws traced so their order can be checked.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "frame/display.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/getlevel.h"
#include "level/world.h"
#include "play/game.h"
#include "play/movers/dispatch.h"
#include "play/objects.h"
#include "play/objupdate.h"
#include "play/player.h"
#include "tests/play/movers_fixture.h"
#include "tests/play/pool_rows.h"

namespace {
using qvtest::Cued;
using qvtest::F;
using qvtest::Live;
using qvtest::Row;

// The integer and float values a raw draw u gives, as the generator forms them.
int IntOf(double u, int a, int b) { return static_cast<int>(u * (b - a + 1)) + a; }
// FloatOf and IntOf both assume u lies in [0, 1). For example, IntOf(0.5, 10, 180) = int(0.5 *
// 171) + 10 = 85 + 10 = 95, and FloatOf(0.5, 4, 12) = 8.
double FloatOf(double u, double a, double b) { return u * (b - a) + a; }

// Each raw generator draw is recorded in order, so a test can check which draws a movement step
// made and rebuild the values drawn from them.
class BossesTest : public MoversTest {
protected:
    void SetUp() override {
        MoversTest::SetUp();
        // These globals are shared between boss steps, so they are reset before every test and
        // again after it, to stop one case leaking into the next.
        ocofall = 0;
        leaplevel = 0;
        evilat = 20;
        BHeld = HeldNone;
        // The hook records every draw made from here on, and Step clears the list before each
        // step.
        TraceRandom([this](double u) { drawn.push_back(u); });
    }
    void TearDown() override {
        // The hook is removed before the fixture dies, since the lambda holds this.
        TraceRandom(nullptr);
        ocofall = 0;
        leaplevel = 0;
        BHeld = HeldNone;
        MoversTest::TearDown();
    }

    // A boss of `kind` in row 0, with its size factor in the row's values.
    static void Boss(int kind, int move, float x, float y, float anim) {
        Row(0, static_cast<float>(kind), x, y, StateBoss, static_cast<float>(move));
        F(0, oanim) = anim;
        // sizefactor lives on the shared objrow, not in row 0, so every Boss call resets it to 4.
        objrow.sizefactor = 4;
    }
    // One movement step of row 0, the draws it made in `drawn`.
    void Step() {
        // drawn is cleared first so it holds only the draws of this one step.
        drawn.clear();
        MovementStep(0);
    }
    // Seeds the generator with the first seed whose next n raw draws please `want`.
    static void SeedWhere(int n, const std::function<bool(const std::vector<double>&)>& want) {
        // Tries seeds 1..1999999 in turn. On a match it reseeds with that seed, so the step under
        // test makes those same n draws first.
        std::vector<double> u(n);
        for (int64_t s = 1; s < 2000000; ++s) {
            SeedRandom(s);
            for (double& x : u) x = RandUnit();
            if (want(u)) {
                SeedRandom(s);
                return;
            }
        }
        // FAIL only leaves this helper. The test goes on running but is marked failed.
        FAIL() << "no seed";
    }

    std::vector<double> drawn;
};

// ---- shared boss steps: landings, leaps, perch -----------------------------------------

TEST_F(BossesTest, GiftLeaperLeapsFromLinesInItsWindowWithDrawsInOrder) {
    // Floor line at 600; bottom line at 928.
    struct Case {
        float y, anim;
        int cool, perch;
        float wantY;
        bool leap;
        int coolHi;  // of the leap's cool-down draw
    };
    const Case cases[] = {
        {610, 20, 0, 0, 600, true, 180},    // floor, window open
        {610, 24, 0, 0, 600, false, 0},     // 24 is outside
        {610, 19.5f, 5, 0, 610, false, 0},  // cool-down running: falls through the floor
        {930, 20, 5, 0, 928, true, 60},     // the bottom line holds it whatever the cool-down
        {930, 10, 5, 0, 928, false, 0},
    };
    // Every case stages row 0, the cool-down, the perch and the lines afresh.
    for (const Case& c : cases) {
        Boss(10, MoveGiftLeap, 640, c.y, c.anim);
        // Falling at 2. A boss that does not leap gains 0.2 to reach 2.2 and makes no draw at all.
        F(0, oys) = 2;
        ocofall = c.cool;
        leaplevel = c.perch;
        Lines(600, kNone);
        qvtest::SoundLog().clear();
        Step();
        EXPECT_EQ(F(0, oy), c.wantY) << c.y << " " << c.anim;
        if (!c.leap) {
            EXPECT_TRUE(drawn.empty());
            EXPECT_FLOAT_EQ(F(0, oys), 2.2f);
            EXPECT_EQ(ocofall, c.cool);
            continue;
        }
        // A leap sets the vertical speed to -12. Its first draw is the cool-down, between 10 and
        // coolHi, and its last is the perch, between 0 and 2.
        EXPECT_EQ(F(0, oys), -12);
        ASSERT_GE(drawn.size(), 5u);  // cool-down, Give's pan, rate, creature chance, ...
        EXPECT_EQ(ocofall, IntOf(drawn.front(), 10, c.coolHi));
        EXPECT_EQ(leaplevel, IntOf(drawn.back(), 0, 2));
        EXPECT_EQ(Cued(), std::vector<int>{SfxGift});
    }
}

TEST_F(BossesTest, PerchLineHoldsTheCoolDown) {
    struct Case { int perch; float y; int want; };
    // While it is held, the cool-down is set to 8. Perch 0 holds above y 0, perch 1 below 270, and
    // perch 2 at 500.
    const Case cases[] = {{0, -10, 8}, {0, 10, 0}, {1, 269, 8}, {1, 270, 0}, {2, 500, 8}};
    for (const Case& c : cases) {
        Boss(10, MoveGiftLeap, 640, c.y, 5);
        ocofall = 0;
        leaplevel = c.perch;
        Lines(static_cast<int>(c.y) - 2, kNone);  // a floor right under it
        Step();
        EXPECT_EQ(ocofall, c.want) << c.perch << " " << c.y;
        // Held, it does not land on the floor.
        EXPECT_EQ(F(0, oy), c.want ? c.y : c.y - 2);
    }
}

// UpdateObject advances the counter by 1.6 a frame, so seen[n] is close to 1.6 * (n + 1), and on
// the 17th frame it wraps to 0. Only 19.2, 20.8 and 22.4 fall strictly between 19 and 24.
TEST_F(BossesTest, DroppingBossCounterOpensTheLeapWindowThreeFramesInSeventeen) {
    Boss(44, MoveBossDrop, 640, 500, 0);
    std::vector<float> seen;
    for (int n = 0; n < 17; ++n) {
        UpdateObject(0);
        seen.push_back(F(0, oanim));
    }
    EXPECT_NEAR(seen[0], 1.6f, 1e-4);
    EXPECT_NEAR(seen[15], 25.6f, 1e-3);
    EXPECT_EQ(seen[16], 0.0f);
    int open = 0;
    for (float a : seen) open += a > 19.0f && a < 24.0f;
    EXPECT_EQ(open, 3);
    EXPECT_GT(seen[14], 24.0f);
}

TEST_F(BossesTest, DroppingBossDropsABananaBelowItself) {
    // Draw 0..50 gives 1 (no leap: counter outside the window), then pan, rate, side 2, arc 1.
    SeedWhere(5, [](const std::vector<double>& u) {
        return IntOf(u[0], 0, 50) == 1 && IntOf(u[3], 1, 2) == 2 && IntOf(u[4], 0, 1) == 1;
    });
    Boss(44, MoveBossDrop, 640, 400, 5);
    Step();
    // The step makes nine draws: the drop counter's draw, the throw sound's pan and rate, the
    // side, the arc and four more for the banana's speeds.
    ASSERT_EQ(drawn.size(), 9u);
    EXPECT_EQ(F(1, okind), KindBanana);
    // The banana appears 120 below the boss: 400 + 120 = 520.
    EXPECT_EQ(F(1, oy), 520);
    EXPECT_EQ(F(1, omove), MoveBounce);
    // The horizontal speed comes from draw 6, scaled to [4, 12), and the vertical speed from draw
    // 8, scaled to [-22, -12).
    EXPECT_FLOAT_EQ(F(1, oxs), static_cast<float>(FloatOf(drawn[6], 4, 12)));
    EXPECT_FLOAT_EQ(F(1, oys), static_cast<float>(FloatOf(drawn[8], -22, -12)));
    EXPECT_EQ(Cued(), std::vector<int>{SfxBossThrow});
}

// ---- pacer, surger, stepper -----------------------------------------------------------

TEST_F(BossesTest, SurgerAndStepperSideways) {
    struct Case {
        int move;
        float state, anim, wantDx;
    };
    // The surger moves by half its speed, -10 / 2 = -5, at counter 25 but not at 0. The stepper
    // takes its full -10 at 8 and 24 but not at 15. A frozen boss does not move sideways.
    const Case cases[] = {
        {MoveSurge, StateNormal, 0, 0},        {MoveSurge, StateNormal, 25, -5},
        {MoveSurge, StateFrozen, 25, 0},       {MoveStep, StateNormal, 8, -10},
        {MoveStep, StateNormal, 24, -10},      {MoveStep, StateNormal, 15, 0},
        {MoveStep, StateFrozen, 8, 0},
    };
    for (const Case& c : cases) {
        Row(0, 9, 640, 500, c.state, static_cast<float>(c.move));
        F(0, oxs) = -10;
        F(0, oanim) = c.anim;
        Lines(490, kNone, 0, 1, -1);
        Step();
        EXPECT_FLOAT_EQ(F(0, ox), 640 + c.wantDx) << c.move << " " << c.anim;
        EXPECT_EQ(F(0, oy), 490);  // frozen or not, it falls and lands
    }
}

TEST_F(BossesTest, StepperHopsOnTheWrapAndWalksOffLedges) {
    for (const float anim : {0.0f, 16.0f, 0.5f}) {
        Row(0, 12, 640 - 20, 500, StateNormal, MoveStep);
        F(0, oxs) = -3;
        F(0, oanim) = anim;
        Lines(500, kNone, 0, 0, -1);  // at the left edge of its column, nothing ahead
        Step();
        // Counters 0 and 16 start a hop at -6. At 0.5 it only takes the fall step, ending at 1.
        EXPECT_EQ(F(0, oys), anim == 0.5f ? 1.0f : -6.0f) << anim;
        EXPECT_EQ(F(0, oxs), -3);  // no ledge turn
    }
}

TEST_F(BossesTest, PacerIsTheWalker) {
    Row(0, 8, 640 - 20, 500, StateNormal, MovePace);
    F(0, oxs) = -2;
    Lines(500, kNone, 0, 0, -1);
    Step();
    EXPECT_EQ(F(0, oys), 0);
    // The walker turns at the ledge, -2 becoming 2, without hopping.
    EXPECT_EQ(F(0, oxs), 2);  // turned at the ledge
}

// ---- burrower ------------------------------------------------------------------------

TEST_F(BossesTest, BurrowerCreepsToItsLimitAndTunnelsAWallInOneFrame) {
    // The first draw must not be 1 on Rand(0, 240), the chance draw a burrower makes each step.
    SeedWhere(1, [](const std::vector<double>& u) { return IntOf(u[0], 0, 240) != 1; });
    // c0 = 14 at x 896: a wall three cells tall in column 13, a floor under it.
    for (int r = 3; r <= 5; ++r) grid[GridAt(13, r)] = CellWall;
    grid[GridAt(13, 6)] = CellFloor;
    grid[GridAt(10, 4)] = CellWall;  // outside the band
    Boss(17, MoveBurrow, 800, 500, 5);
    objrow.trow = 6;
    Step();
    // It stops at 896, which is 14 * 64, turns to -1 and clears the three wall cells in that one
    // step. The floor below and the cell outside the band stay as they are.
    EXPECT_EQ(F(0, ox), 896);
    EXPECT_EQ(F(0, oxs), -1);
    for (int r = 3; r <= 5; ++r) EXPECT_EQ(grid[GridAt(13, r)], CellEmpty);
    EXPECT_EQ(grid[GridAt(13, 6)], CellFloor);
    EXPECT_EQ(grid[GridAt(10, 4)], CellWall);
    // Rand(0, 240), then each cell: its colour, then its 16 sparks; top row first.
    EXPECT_EQ(Live(), 1 + 48);
    for (int k = 0; k < 3; ++k) {
        const int first = 1 + 16 * k;
        EXPECT_NEAR(F(first, oy), (3 + k) * 64 + 64 - 16, 6.01f) << k;
        EXPECT_EQ(F(first + 15, ocol), F(first, ocol));
    }
    // drawn[0] is the chance draw. drawn[1] is the first cell's colour, truncated from [1, 26).
    EXPECT_EQ(F(1, ocol), static_cast<int>(FloatOf(drawn[1], 1, 26)));
}

TEST_F(BossesTest, BurrowerLeapsFromTheLastRowWithoutTheChanceDraw) {
    Boss(17, MoveBurrow, 1000, 900, 5);
    objrow.trow = 13;
    Step();
    // From row 13 it leaps at -32 with exactly two draws: a cool-down between 10 and 120, then a
    // perch between 0 and 2.
    EXPECT_EQ(F(0, oys), -32);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(ocofall, IntOf(drawn[0], 10, 120));
    EXPECT_EQ(leaplevel, IntOf(drawn[1], 0, 2));
}

TEST_F(BossesTest, BurrowerSpitsThriceACycleAndNotIntoAFullPool) {
    // None of the 60 draws comes up 1 on Rand(0, 240), so no chance leap upsets the spit cycle.
    SeedWhere(60, [](const std::vector<double>& u) {
        for (double x : u)
            if (IntOf(x, 0, 240) == 1) return false;
        return true;
    });
    int spat = 0;
    for (const float anim : {12.8f, 12.9f, 13.0f, 13.1f, 13.2f}) {
        Boss(17, MoveBurrow, 1000, 500, anim);
        objrow.trow = 6;
        qvtest::SoundLog().clear();
        // Emptying rows 1 onward makes row 1 the first free row, the one a spit must fill.
        for (int r = 1; r < ObjRows; ++r) F(r, okind) = 0;
        Step();
        if (F(1, okind) == 0) continue;
        ++spat;
        EXPECT_EQ(Cued(), std::vector<int>{SfxSpit});
        EXPECT_EQ(F(1, oy), 500 - 136);
        // The kind draw t picks a gift when it is 1 and a fireball when it is 2. The colour is 6t
        // + 7, which gives 13 or 19.
        const int t = IntOf(drawn[3], 1, 2);
        EXPECT_EQ(F(1, okind), t == 1 ? KindSphereGift : KindFireball);
        EXPECT_EQ(F(1, ocol), 6 * t + 7);
        EXPECT_LT(F(1, oxs), -6 + 1e-4);
    }
    EXPECT_EQ(spat, 3);

    // A full pool: nothing at all, not the sound, not the kind's draw.
    for (int r = 1; r < ObjRows; ++r) F(r, okind) = 600;
    Boss(17, MoveBurrow, 1000, 500, 13.0f);
    qvtest::SoundLog().clear();
    Step();
    EXPECT_TRUE(Cued().empty());
    EXPECT_EQ(drawn.size(), 1u);
}

// ---- lobbing boss ---------------------------------------------------------------------

TEST_F(BossesTest, LobbingBossHeavyFallNeverLeavesANegativeCoolDown) {
    // Heavy fall draw above 1: 0 - 1.x truncates to -1.
    SeedWhere(2, [](const std::vector<double>& u) {
        // The heavy fall's draw lies in [0, 2), and the second draw must not be 1 on Rand(0, 50),
        // so no banana is thrown. The fall speed ends at 2.3.
        return FloatOf(u[0], 0, 2) > 1 && IntOf(u[1], 0, 50) != 1;
    });
    Boss(18, MoveBossLob, 640, 300, 20);
    ocofall = 0;
    Step();
    EXPECT_EQ(ocofall, 0);
    EXPECT_FLOAT_EQ(F(0, oys), 2.3f);
}

TEST_F(BossesTest, LobbingBossBananaDrawsBySideAndLob) {
    struct Case { int side, lob; size_t draws; };
    // Side 2 with an arc makes nine draws; side 1 without one makes seven.
    const Case cases[] = {{2, 1, 9}, {1, 0, 7}};
    for (const Case& c : cases) {
        // The predicate captures c by reference, so each case asks for its own side and arc.
        SeedWhere(5, [&](const std::vector<double>& u) {
            return IntOf(u[0], 0, 50) == 1 && IntOf(u[3], 1, 2) == c.side &&
                   IntOf(u[4], 0, 1) == c.lob;
        });
        for (int r = 1; r < ObjRows; ++r) F(r, okind) = 0;
        Boss(18, MoveBossLob, 640, 300, 5);
        Step();
        EXPECT_EQ(drawn.size(), c.draws) << c.side;
        EXPECT_EQ(F(1, okind), KindBanana);
        EXPECT_EQ(F(1, oy), 300 - 160);
        EXPECT_EQ(F(1, omove), c.lob);
        // The banana moves right only when side 2 is drawn, and its move is the arc draw, 0 or 1.
        EXPECT_EQ(F(1, oxs) > 0, c.side == 2);
        EXPECT_EQ(F(1, ospin), 8);
        EXPECT_EQ(F(1, ohp), 20);
    }
}

TEST_F(BossesTest, LobbingBossTurnsAtWallsSilently) {
    for (const int contact : {1, -1}) {
        Boss(18, MoveBossLob, 640, 300, 5);
        F(0, oxs) = -3.0f * contact;
        ocofall = 50;
        Lines(kNone, kNone, contact);
        qvtest::SoundLog().clear();
        Step();
        // Wall contact on either side flips the speed with no sound.
        EXPECT_EQ(F(0, oxs), 3.0f * contact);
        EXPECT_TRUE(Cued().empty());
    }
}

// ---- lobber and shooting boss ---------------------------------------------------------

TEST_F(BossesTest, LobberFlingsUpwardsFromAboveItsHead) {
    struct Case { float state; int size; float lift; };
    // The fling starts 10 per size step above the boss: 40 at size 4 and 10 at size 1.
    const Case cases[] = {{StateBig4, 4, 40}, {StateNormal, 1, 10}};
    for (const Case& c : cases) {
        // One draw coming up 1 on Rand(0, 1) makes the lobber fling.
        SeedWhere(1, [](const std::vector<double>& u) { return IntOf(u[0], 0, 1) == 1; });
        for (int r = 1; r < ObjRows; ++r) F(r, okind) = 0;
        Row(0, 20, 640, 500, c.state, MoveLob);
        F(0, oanim) = 24.8f;  // 24.05 after the rewind
        objrow.sizefactor = c.size;
        qvtest::SoundLog().clear();
        Step();
        EXPECT_EQ(F(1, okind), KindFling);
        EXPECT_EQ(F(1, oy), 500 - c.lift);
        EXPECT_EQ(F(1, omove), MoveBounce);
        EXPECT_GE(F(1, oys), -22);
        EXPECT_LE(F(1, oys), -12);
        // One fling cues two sounds in this order.
        EXPECT_EQ(Cued(), (std::vector<int>{SfxShot, SfxSpit}));
    }
}

TEST_F(BossesTest, FrozenLobberKeepsItsCounterAndFlingsOnEveryLuckyFrame) {
    Row(0, 20, 640, 500, StateFrozen, MoveLob);
    F(0, oanim) = 24.1f;
    int flings = 0, heads = 0;
    for (int n = 0; n < 20; ++n) {
        const int before = Live();
        Step();
        // When frozen, the counter stays at 24.1, and every frame whose first draw comes up 1
        // flings.
        EXPECT_EQ(F(0, oanim), 24.1f);
        heads += IntOf(drawn[0], 0, 1) == 1;
        flings += Live() > before;
    }
    EXPECT_GT(flings, 0);
    EXPECT_EQ(flings, heads);
}

TEST_F(BossesTest, ShootingBossFiresTheWayItFacesAndStaysInItsBand) {
    // The heavy fall's draw, Rand(0, 180) no, Rand(0, 14) < 4, then the fire draws.
    SeedWhere(3, [](const std::vector<double>& u) {
        return IntOf(u[1], 0, 180) != 1 && IntOf(u[2], 0, 14) < 4;
    });
    // x is 1280, the middle of the band, which reaches 250 either side.
    Boss(34, MoveBossShoot, 20 * 64, 300, 20);
    F(0, oxs) = 0;
    Step();
    EXPECT_EQ(F(1, okind), KindFireball);
    EXPECT_GT(F(1, oxs), 0);
    EXPECT_EQ(F(1, oy), 300 - 160);
    EXPECT_EQ(F(1, ospin), 8);
    EXPECT_EQ(F(1, omove), MoveStraight);
    // Firing leaves the boss's own speed at 0.
    EXPECT_EQ(F(0, oxs), 0);

    // On the band's edges it keeps its speed; beyond them it heads back.
    struct Case { float x; bool keeps; float sign; };
    const Case cases[] = {{1280 - 250, true, 0}, {1280 + 250, true, 0},
                          {1280 - 251, false, 1}, {1280 + 251, false, -1}};
    for (const Case& c : cases) {
        SeedWhere(1, [](const std::vector<double>& u) { return IntOf(u[0], 0, 180) != 1; });
        Boss(34, MoveBossShoot, c.x, 300, 5);
        // Outside the band the speed starts pointing away from it, and the step must turn it back.
        F(0, oxs) = 1.25f * (c.sign == 0 ? 1 : -c.sign);
        ocofall = 3;
        Step();
        if (c.keeps)
            EXPECT_EQ(F(0, oxs), 1.25f) << c.x;
        else
            EXPECT_EQ(F(0, oxs) > 0, c.sign > 0) << c.x;
        // A cool-down of 3 never goes below 0 after a step.
        EXPECT_GE(ocofall, 0);
    }
}

// ---- chasing hopper and tossing boss --------------------------------------------------

TEST_F(BossesTest, ChasingHopperSettlesAndTriesTheHopOncePerLine) {
    // None of the eight draws comes up 1 on Rand(0, 50), so no hop is taken.
    SeedWhere(8, [](const std::vector<double>& u) {
        for (double x : u)
            if (IntOf(x, 0, 50) == 1) return false;
        return true;
    });
    Row(0, 33, 400, 500, StateNormal, MoveChaseHop);
    F(0, oxs) = -3;
    Lines(500, kNone);
    std::vector<float> ys;
    for (int n = 0; n < 4; ++n) {
        Step();
        ys.push_back(F(0, oys));
        // With one line in reach the step makes one draw.
        EXPECT_EQ(drawn.size(), 1u);
    }
    // The fall speed gains 0.3 on each of the first three steps and is zeroed on the fourth.
    EXPECT_NEAR(ys[0], 0.3f, 1e-5);
    EXPECT_NEAR(ys[1], 0.6f, 1e-5);
    EXPECT_NEAR(ys[2], 0.9f, 1e-5);
    EXPECT_EQ(ys[3], 0.0f);
    // Both lines in the window: two tries.
    Lines(500, 500);
    Step();
    EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(BossesTest, ChasingHopperHeadsForAFarHero) {
    struct Case { float x, xs, want; };
    // The hero's point at 400.
    const Case cases[] = {{528, 3, 3}, {529, 3, -3}, {272, -3, -3}, {271, -3, 3}};
    for (const Case& c : cases) {
        Row(0, 33, c.x, 300, StateNormal, MoveChaseHop);
        F(0, oxs) = c.xs;
        Step();
        EXPECT_EQ(F(0, oxs), c.want) << c.x;
    }
}

// The first case shows that three draws are made even with the cool-down at 1, but nothing is
// tossed.
TEST_F(BossesTest, TossingBossDrawsEveryFrameAndTossesOnlyWithTheCoolDownOut) {
    SeedWhere(3, [](const std::vector<double>& u) {
        return IntOf(u[0], 0, 180) != 1 && IntOf(u[1], 0, 20) != 1 && IntOf(u[2], 0, 50) == 1;
    });
    Boss(49, MoveBossToss, 1280, 300, 5);
    ocofall = 1;
    Step();
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(Live(), 1);

    SeedWhere(3, [](const std::vector<double>& u) {
        return IntOf(u[0], 0, 180) != 1 && IntOf(u[1], 0, 20) != 1 && IntOf(u[2], 0, 50) == 1;
    });
    Boss(37, MoveBossToss, 1280, 300, 5);
    ocofall = 0;
    Step();
    // With the cool-down at 0 the toss appears 160 above the boss: 300 - 160 = 140.
    EXPECT_EQ(F(1, okind), KindToss);
    EXPECT_EQ(F(1, oy), 300 - 160);
    EXPECT_EQ(Cued().back(), SfxThrow);
}

// ---- hop-walker -----------------------------------------------------------------------

TEST_F(BossesTest, HopWalkerMovesSidewaysOnlyWhileRising) {
    struct Case { float ys, wantDx; };
    // It moves sideways only at -5, while rising fast. At -1, or while falling, it stays put.
    const Case cases[] = {{-5, -3}, {-1, 0}, {4, 0}};
    for (const Case& c : cases) {
        Row(0, 38, 640, 300, StateNormal, MoveHopWalk);
        F(0, oxs) = -3;
        F(0, oys) = c.ys;
        F(0, oanim) = 5;
        Step();
        EXPECT_EQ(F(0, ox), 640 + c.wantDx) << c.ys;
    }
}

TEST_F(BossesTest, HopWalkerTurnsAtWallsWithASoundAndAtLedgesWithout) {
    Row(0, 38, 640, 500, StateNormal, MoveHopWalk);
    F(0, oxs) = -3;
    F(0, oanim) = 5;
    Lines(500, kNone, 1, 1, -1);
    Step();
    // Contact with a wall turns it and cues SfxTurn.
    EXPECT_EQ(F(0, oxs), 3);
    EXPECT_EQ(Cued(), std::vector<int>{SfxTurn});

    struct Case { float x; int facing; float want; };
    // Facing left, it turns at 620 but not at 630. Facing right, it turns at 660.
    const Case cases[] = {{640 - 20, -1, 3}, {640 - 10, -1, -3}, {640 + 20, 1, -3}};
    for (const Case& c : cases) {
        Row(0, 38, c.x, 500, StateNormal, MoveHopWalk);
        F(0, oxs) = 3.0f * static_cast<float>(c.facing);
        F(0, oanim) = 5;
        Lines(500, kNone, 0, 0, c.facing);
        qvtest::SoundLog().clear();
        Step();
        EXPECT_EQ(F(0, oxs), c.want) << c.x;
        EXPECT_TRUE(Cued().empty());
    }
}

TEST_F(BossesTest, HopWalkerHopsAndIsHeldInTheAir) {
    Row(0, 38, 640, 500, StateNormal, MoveHopWalk);
    // On the line, a counter of 18.2 starts a hop at -12.
    F(0, oanim) = 18.2f;
    Lines(500, kNone);
    Step();
    EXPECT_EQ(F(0, oys), -12);
    // In the air near 15: held back to 13.
    Row(0, 38, 640, 300, StateNormal, MoveHopWalk);
    // In the air, a counter of 15.2 is set back to exactly 13.
    F(0, oanim) = 15.2f;
    F(0, oys) = 5;
    Step();
    EXPECT_EQ(F(0, oanim), 13);
}

// ---- hover, dash, boomerang -----------------------------------------------------------

TEST_F(BossesTest, HoverStaysInItsBand) {
    struct Case { float y, ys, wantY; int sign; };
    // The band runs from 200 to 760. A boss at an edge keeps its speed; one past it is put back on
    // the edge and reversed.
    const Case cases[] = {{200, -1, 200, -1}, {760, 1, 760, 1}, {199, -1, 200, 1}, {761, 1, 760, -1}};
    for (const Case& c : cases) {
        SeedWhere(3, [](const std::vector<double>& u) {
            // The first draw must not be 2 on Rand(0, 120), so there is no drift.
            return IntOf(u[0], 0, 120) != 2;
        });
        Boss(45, MoveHover, 1000, c.y, 5);
        F(0, oys) = c.ys;
        Step();
        EXPECT_EQ(F(0, oy), c.wantY) << c.y;
        if (c.wantY == c.y)
            EXPECT_EQ(F(0, oys), c.ys);
        else
            EXPECT_EQ(F(0, oys) > 0, c.sign > 0);
        EXPECT_EQ(F(0, oxs), 0);
    }
}

TEST_F(BossesTest, HoverGiftBringsAnAppearingCreature) {
    // Drift no, frame jump no, gift yes.
    SeedWhere(3, [](const std::vector<double>& u) {
        return IntOf(u[0], 0, 120) != 2 && IntOf(u[1], 0, 2) != 1 && IntOf(u[2], 0, 320) == 1;
    });
    Boss(45, MoveHover, 3000, 400, 5);
    Step();
    // The creature's y comes from draw 3 and its x offset from draw 4. Both are snapped down to
    // the 64 grid, and y is then shifted by cy.
    const int y = IntOf(drawn[3], 128, 600);
    const int x = 3000 + IntOf(drawn[4], -360, 360);
    EXPECT_EQ(F(1, okind), 46);
    EXPECT_EQ(F(1, ostate), StateAppear);
    EXPECT_LE(std::fabs(F(1, ox) + 8 - static_cast<float>(x / 64 * 64)), 64);
    EXPECT_EQ(F(1, oy), y / 64 * 64 + cy);
    EXPECT_GE(ocofall, 120);
    EXPECT_LE(ocofall, 180);
    // The cool-down is the second-last draw, between 120 and 180.
    EXPECT_EQ(ocofall, IntOf(drawn[drawn.size() - 2], 120, 180));
}

TEST_F(BossesTest, DasherDashesOnlyNearTwenty) {
    struct Case { float anim, wantX, wantAnim; };
    // It dashes only at counters 20 and 20.5, moving -18 and adding 1 to the counter; at 19 and 21
    // it stays put. Its fall speed is 2.5 in every case.
    const Case cases[] = {{19, 640, 19}, {21, 640, 21}, {20, 622, 21}, {20.5f, 622, 21.5f}};
    for (const Case& c : cases) {
        Row(0, 47, 640, 300, StateNormal, MoveDash);
        F(0, oxs) = -18;
        F(0, oanim) = c.anim;
        Step();
        EXPECT_EQ(F(0, ox), c.wantX) << c.anim;
        EXPECT_EQ(F(0, oanim), c.wantAnim);
        EXPECT_EQ(F(0, oys), 2.5f);
    }
}

TEST_F(BossesTest, BoomerangFliesOutNinetySixFramesThenTurnsBack) {
    Row(0, KindHatThrown, 400, 300, StateShot, MoveReturn);
    F(0, oxs) = 10.5f;
    F(0, ohp) = 300;
    int frames = 0;
    while (F(0, oxs) == 10.5f && frames < 200) {
        // The loop moves x itself by the speed.
        F(0, ox) += F(0, oxs);
        Step();
        ++frames;
    }
    // The speed stays at 10.5 for 96 steps. On the 97th the hat turns back at 8.5, and its counter
    // becomes 10.
    EXPECT_EQ(frames, 97);
    EXPECT_EQ(F(0, ohp), 10);
    EXPECT_EQ(F(0, oxs), 8.5f);
}

TEST_F(BossesTest, BoomerangCatch) {
    struct Case { int power; int held; int wantHeld; bool sound; };
    // Each hat placed at 410,310 is removed by the step. Only with power 50 and the hat out is it
    // caught back, with a sound.
    const Case cases[] = {
        {50, HeldHatOut, HeldHat, true},
        // Hat 50 ran out or gave way to another: the hat just vanishes.
        {0, HeldHatOut, HeldHatOut, false},
        {21, HeldHatOut, HeldHatOut, false},
        {50, HeldFlower, HeldFlower, false},
    };
    for (const Case& c : cases) {
        Row(0, KindHatThrown, 410, 310, StateShot, MoveReturn);
        F(0, ohp) = 10;
        pPower = c.power;
        BHeld = c.held;
        qvtest::SoundLog().clear();
        Step();
        EXPECT_EQ(F(0, okind), 0);
        EXPECT_EQ(BHeld, c.wantHeld) << c.power << " " << c.held;
        EXPECT_EQ(Cued().empty(), !c.sound);
    }
}

}  // namespace
