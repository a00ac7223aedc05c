// The head of the object pass: row order and row ends, census and awards, the boss's
// arrival, the row's values, the Varu push, platform riding and the contact window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "frame/display.h"
#include "core/draw.h"
#include "core/ink.h"
#include "core/random.h"
#include "core/settings.h"
#include "level/getlevel.h"
#include "level/world.h"
#include "music/music.h"
#include "platform/gfx.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/objects.h"
#include "play/player.h"
#include "records/awards.h"
#include "tests/play/play_fixture.h"

namespace {
using namespace qvtest;

// Row r's field k sits at Obj[r * ObjFields + k]. The reference writes straight into the pool that
// the pass reads, so a hook can change a row that the pass has not reached yet.
float& F(int row, int field) { return Obj[row * ObjFields + field]; }

// A creature that stands still in view, far from the player.
void Put(int row, float kind, float x = 600, float y = 300, float state = StateNormal) {
    // Every field is zeroed first, so speeds, hit points or counters left by an earlier case
    // cannot reach the new row.
    for (int k = 0; k < ObjFields; ++k) F(row, k) = 0;
    F(row, okind) = kind;
    F(row, ox) = x;
    F(row, oy) = y;
    F(row, ostate) = state;
    F(row, omove) = MoveStill;
    F(row, oalpha) = 1;
}

// A game on a fixed day with an empty pool, the camera at 0 and the player out of the way.
class ObjectHead : public PlayFixture {
protected:
    // Besides the fixed day and the empty pool, the player's point is put at (-2000, -2000), so no
    // row touches or carries the player by accident. LevelLong 200 sets the exit margin used below
    // to (200 + 20) * 64 + 300 = 14380.
    void SetUp() override {
        PlayFixture::SetUp();
        StartOn(2024, 2, 5);
        Obj.fill(0);
        JScrw = 1280;
        scrx = 0;
        aimx = 0;
        px = 96;
        py = 600;
        pdx = -2000;
        pdy = -2000;
        psz = 1;
        pfall = 0;
        pPower = 0;
        pushbads = 0;
        bossnow = bosswas = 0;
        Achieve.fill(0);
        LevelLong = 200;
    }
    void TearDown() override {
        // The hook can capture locals of a finished test, so it is cleared before any later pass
        // can call it.
        ObjectRowHook = nullptr;
        PlayFixture::TearDown();
    }
    // Rows the pass visited, in order.
    std::vector<int> Pass() {
        std::vector<int> seen;
        // Any hook a test already installed is kept as the next stage, so a test's own hook and
        // this recorder both run for each row.
        auto stage = ObjectRowHook;
        ObjectRowHook = [&](int fo) {
            seen.push_back(fo);
            if (stage) stage(fo);
        };
        ObjectPass();
        // The old hook is put back before return, because the recorder captures seen by reference
        // and seen dies with this call.
        ObjectRowHook = stage;
        return seen;
    }
    static bool Has(const std::vector<int>& v, int row) {
        for (int r : v)
            if (r == row) return true;
        return false;
    }
};

// ---- the pass --------------------------------------------------------------------------

TEST_F(ObjectHead, EmptyPoolLeavesTheHeadValues) {
    // Junk values in the head fields show that a pass over an empty pool still resets them: no
    // rows, no platform height (5000), no sideways carry and no count.
    MovingObjects = 77;
    rideY = 12;
    rideXs = 3;
    fezcount = 5;
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(MovingObjects, 0);
    EXPECT_EQ(rideY, 5000);
    EXPECT_EQ(rideXs, 0.0f);
    EXPECT_EQ(fezcount, 0);
}

// ObjectRowEnd is called directly, once for each combination of alpha and blend a row might leave
// behind.
TEST_F(ObjectHead, RowEndSetsAlpha255ThatNoDrawOfTheNextRowSees) {
    // Whatever the row left: the alpha reads back 255, draws as full opacity, and the
    // blend is alpha blending.
    const struct {
        float alpha;
        int blend;
    } left[] = {{0.25f, 3}, {0.0f, 0}, {1.0f, 2}};
    for (const auto& c : left) {
        pf::SetAlpha(c.alpha);
        Blend(c.blend);
        ObjectRowEnd();
        EXPECT_EQ(pf::GetAlpha(), 255.0f) << c.alpha;
        EXPECT_EQ(pf::GetBlend(), pf::BlendMode::Alpha) << c.alpha;
        // The alpha reads back as 255, yet a rectangle drawn afterwards records alpha 1.0, so 255
        // stands for full opacity.
        EXPECT_EQ(Record([] { pf::DrawRect(0, 0, 1, 1); }).at(0).alpha, 1.0f) << c.alpha;
    }

    // In a pass every row sets its own alpha before it draws: at half glow strength no
    // glow layer and no spark is drawn at full opacity. Row 9 is of a kind that draws
    // nothing, so the blend it finds is the one the row end before it set.
    const float glowy = Glowy;
    // The glow strength is restored before the checks, so a failing expectation cannot leave it
    // changed for other tests.
    Glowy = 0.5f;
    Put(1, 1);
    Put(3, 501);
    F(3, omove) = MoveDebris;
    F(3, oalpha) = 0.5f;
    Put(5, 101);
    Put(7, 2, 600, 300, -30);  // still appearing: the ghost first
    Put(9, 100);
    pf::BlendMode blendAt9 = pf::BlendMode::Solid;
    // Row 7 switches to blend 3 mid-pass. Row 9 draws nothing, so the blend it samples can only
    // come from the row end after row 7.
    ObjectRowHook = [&](int fo) {
        if (fo == 7) Blend(3);
        if (fo == 9) blendAt9 = pf::GetBlend();
    };
    const std::vector<pf::DrawCall> calls = Record([&] { Pass(); });
    Glowy = glowy;
    EXPECT_EQ(blendAt9, pf::BlendMode::Alpha);
    int added = 0;
    // Only additive images (blend 3) are checked, and each must stay at or below the 0.5 glow
    // strength. At least four of them show that the rows with glow really drew.
    for (const pf::DrawCall& c : Of(calls, pf::DrawCall::ImageCall)) {
        if (c.blend != 3) continue;
        ++added;
        EXPECT_LE(c.alpha, 0.5f) << "image " << c.image;
    }
    EXPECT_GE(added, 4);
}

TEST_F(ObjectHead, RowsCreatedAndRemovedDuringThePass) {
    struct Case {
        const char* what;
        // For example, in the first case rows 4 and 20 are free. Row 10 creates an object, FreeObj
        // hands back row 4, and the pass has already gone past it.
        std::vector<int> freeRows;  // among 0..29, the rest live
        int removeAt10;             // row that row 10 frees, or -1
        bool createAt12;            // row 12 creates an object
        bool createAt10;            // row 10 creates an object
        int newRow;                 // where the new object lands
        bool seenThisPass;
    };
    const Case cases[] = {
        {"lowest free row below", {4, 20}, -1, false, true, 4, false},
        {"only free row above", {20}, -1, false, true, 20, true},
        {"removed then refilled", {}, 15, true, false, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Obj.fill(0);
        // Rows 0..29 are live. The small x offset keeps them distinct without taking any of them
        // out of view.
        for (int r = 0; r < 30; ++r) Put(r, 1, 600 + r);
        for (int r : c.freeRows) F(r, okind) = 0;
        // Filling rows 30 and up leaves row 20 as the only free row, so FreeObj must return a row
        // above the creator.
        if (c.freeRows.size() == 1) {  // the only free row in the pool
            for (int r = 30; r < ObjRows; ++r) Put(r, 1, 600);
        }
        int made = -1;
        ObjectRowHook = [&](int fo) {
            // In the third case row 10 frees row 15 and row 12 then refills it. Row 15 lies ahead
            // of the pass, so the new object is visited in the same pass.
            if (fo == 10 && c.removeAt10 >= 0) F(c.removeAt10, okind) = 0;
            if ((fo == 10 && c.createAt10) || (fo == 12 && c.createAt12)) {
                made = FreeObj();
                F(made, okind) = 2;
                F(made, ox) = 700;
                F(made, oy) = 300;
                F(made, omove) = MoveStill;
            }
        };
        std::vector<int> first = Pass();
        ObjectRowHook = nullptr;
        EXPECT_EQ(made, c.newRow);
        EXPECT_EQ(Has(first, c.newRow), c.seenThisPass);
        // Whatever the first pass did, the next pass must visit the new row.
        EXPECT_TRUE(Has(Pass(), c.newRow));
    }
    // Removed and not refilled: skipped for the rest of the pass.
    Obj.fill(0);
    // Row 15 is freed by row 10 and not refilled. It is skipped, and MovingObjects counts only the
    // 29 rows actually visited.
    for (int r = 0; r < 30; ++r) Put(r, 1, 600 + r);
    ObjectRowHook = [&](int fo) {
        if (fo == 10) F(15, okind) = 0;
    };
    std::vector<int> seen = Pass();
    EXPECT_FALSE(Has(seen, 15));
    EXPECT_EQ(MovingObjects, 29);
}

TEST_F(ObjectHead, AFreeRowHasOnlyItsSpareFieldCleared) {
    Put(2, 1);
    // Field 0 stays zero from SetUp, so row 5 counts as free while every other field carries a
    // marker value 10 + k.
    for (int k = 1; k < ObjFields; ++k) F(5, k) = 10.0f + k;  // a freed row
    Pass();
    // Of all the marker fields, the pass resets only ospare on a free row.
    for (int k = 1; k < ObjFields; ++k) EXPECT_EQ(F(5, k), k == ospare ? 0.0f : 10.0f + k) << k;
}

TEST_F(ObjectHead, NegativeKindIsSkipped) {
    Put(3, 1);
    F(3, okind) = -1;
    // Row 999 is visited and row 3 (negative kind) is neither visited nor counted.
    Put(999, 1);
    std::vector<int> seen = Pass();
    EXPECT_EQ(seen, std::vector<int>({999}));
    EXPECT_EQ(MovingObjects, 1);
}

TEST_F(ObjectHead, LastPlatformUnderThePlayerWins) {
    // The player's point over both platforms, py 600: platforms at oy 652..661.
    scrx = 100;
    // With scrx 100, a platform at ox 600 sits at screen x 500, straight under pdx. The carried
    // height works out as oy - 54 truncated: 655.5 gives 601.
    pdx = 500;
    auto platform = [](int row, int kind, float xs, float y) {
        Put(row, kind, 600, y, StatePlatform);
        F(row, oxs) = xs;
        F(row, olo) = 600 - 256;
        F(row, ohi) = 600 + 256;
        F(row, omove) = kind == KindPlatH ? MovePlatH : MovePlatV;
    };
    platform(30, KindPlatH, 2, 652);
    // Both platforms qualify, so row 31, later in the pass, overwrites row 30's height and carry.
    platform(31, KindPlatH, -3, 655.5f);
    Pass();
    EXPECT_EQ(rideY, 601);
    EXPECT_EQ(rideXs, -3.0f);

    Obj.fill(0);
    platform(30, KindPlatH, 2, 652);
    // A vertical platform sets only the height, 658 - 54 = 604. The sideways carry 2 stays from
    // row 30.
    platform(31, KindPlatV, 0, 658);
    Pass();
    EXPECT_EQ(rideY, 604);
    EXPECT_EQ(rideXs, 2.0f);
}

// ---- census and awards -------------------------------------------------------------------

TEST_F(ObjectHead, BananaAndCatPastTheExitMargin) {
    // A banana or cat strictly past this margin grants its award, and one exactly at it does not.
    // scrx puts the row 600 px into the view.
    const float margin = (200 + 20) * 64 + 300;  // 14380
    scrx = aimx = margin - 600;
    struct Case {
        float kind, x;
        int award;
        bool granted;
    } cases[] = {
        {KindBanana, margin, 252, false},
        {KindWimbletoe, margin, 255, false},
        {KindBanana, margin + 0.5f, 252, true},
        {KindWimbletoe, margin + 0.5f, 255, true},
        {KindFlower, margin + 100, 252, false},
    };
    for (const auto& c : cases) {
        Achieve.fill(0);
        Obj.fill(0);
        Put(5, c.kind, c.x);
        ObjectPass();
        EXPECT_EQ(GetAchieve(c.award), c.granted ? 1 : 0) << c.kind << " at " << c.x;
    }
}

TEST_F(ObjectHead, TwoCatsGrantTheirAwardAtTheNextPassHead) {
    Put(5, KindWimbletoe);
    Put(8, KindWimbletoe);
    ObjectRowHook = [](int fo) {
        // Row 5 removes itself during its own stage. Census has already counted it, so catcount
        // reads 2.
        if (fo == 5) F(5, okind) = 0;  // the first cat goes before the second is reached
    };
    ObjectPass();
    EXPECT_EQ(catcount, 2);
    // Award 256 is not given in the pass that counted two cats. It comes at the head of the next
    // pass, which then counts only the surviving cat.
    EXPECT_EQ(GetAchieve(256), 0);
    ObjectRowHook = nullptr;
    ObjectPass();
    EXPECT_EQ(GetAchieve(256), 1);
    EXPECT_EQ(catcount, 1);

    Achieve.fill(0);
    // With one cat left, two further passes grant nothing.
    ObjectPass();  // one cat: nothing
    ObjectPass();
    EXPECT_EQ(GetAchieve(256), 0);
}

TEST_F(ObjectHead, DezCountsWhenRemovedLaterInThePass) {
    Put(7, 31);
    Put(9, 31);
    Put(12, 31);
    ObjectRowHook = [](int fo) {
        // A kind 31 row freed before the pass reaches it is not counted. One freed after its visit
        // stays in fezcount, so the total is 2.
        if (fo == 7) F(9, okind) = 0;   // before it is reached: not counted
        if (fo == 12) F(7, okind) = 0;  // after: counted
    };
    ObjectPass();
    EXPECT_EQ(fezcount, 2);
    EXPECT_EQ(MovingObjects, 2);
}

// ---- boss arrival ---------------------------------------------------------------------------

TEST_F(ObjectHead, BossWindowsByScreenWidth) {
    bosswas = 1;  // no song start here
    // d is the boss's x relative to scrx. The table fixes the window at 190 < d < JScrw/2 + 64 for
    // kind 10, and at 190 < d < 0.75 * JScrw + 64 for kind 17. At 1440 that gives 784 and 1144.
    struct Case {
        int width;
        float kind, d;
        bool seen;
    } cases[] = {
        {1280, 10, 190, false},  {1280, 10, 190.5f, true}, {1280, 10, 703.5f, true},
        {1280, 10, 704, false},  {1280, 17, 1023.5f, true}, {1280, 17, 1024, false},
        {1440, 10, 783.5f, true}, {1440, 10, 784, false},   {1440, 17, 1143.5f, true},
        {1440, 17, 1144, false}, {1600, 10, 863.5f, true}, {1600, 10, 864, false},
        {1600, 17, 1263.5f, true}, {1600, 17, 1264, false}, {1280, 17, 190, false},
    };
    for (const auto& c : cases) {
        JScrw = c.width;
        scrx = 1000;
        Obj.fill(0);
        Put(40, c.kind, 1000 + c.d, 400, StateBoss);
        bossnow = 0;
        BossArrival(40);
        EXPECT_EQ(bossnow, c.seen ? 1 : 0) << c.width << " kind " << c.kind << " d " << c.d;
    }
    // Inside the window but not a boss: nothing.
    JScrw = 1280;
    // The x is 400 px in, inside kind 10's window, but the state is not StateBoss.
    Put(40, 10, 1400, 400, StateBig4);
    bossnow = 0;
    BossArrival(40);
    EXPECT_EQ(bossnow, 0);
}

TEST_F(ObjectHead, BurrowerIsSeenFurtherRightAndAimedAtThreeQuarters) {
    bosswas = 1;
    scrx = 1000;
    // Kind 17 at d 900 is inside its wider window. The aim becomes 1900 - 0.75 * 1280 = 940. hp
    // 4.9 and y 420.7 are truncated to 4 and 420.
    Put(40, 17, 1900, 420.7f, StateBoss);
    F(40, ohp) = 4.9f;
    BossArrival(40);
    EXPECT_EQ(bossnow, 1);
    EXPECT_EQ(bosshad, 1);
    EXPECT_EQ(aimx, 940.0f);
    EXPECT_EQ(bossHP, 4);
    EXPECT_EQ(bossis, 17);
    EXPECT_EQ(BossX, 1900);
    EXPECT_EQ(BossY, 420);
    EXPECT_EQ(BossTick, 180);

    bossnow = 0;
    aimx = 5;
    // For kind 10 at width 1280 the window ends at 704, so d 900 leaves bossnow and aimx as they
    // were.
    F(40, okind) = 10;  // any other kind at d 900 is out of its window
    BossArrival(40);
    EXPECT_EQ(bossnow, 0);
    EXPECT_EQ(aimx, 5.0f);
}

TEST_F(ObjectHead, TwoBossRowsLeaveTheLaterRowsValues) {
    bosswas = 0;
    scrx = 0;
    PickedTune = 1234;
    // Both rows arrive in one pass. The later row 21's values win, and its aim is 500 - 640 for a
    // non-burrowing kind.
    Put(20, 10, 300, 400, StateBoss);
    F(20, ohp) = 3;
    Put(21, 18, 500, 410, StateBoss);
    F(21, ohp) = -1;  // a last hit from 0: still recognised, the bar shows -1
    ObjectPass();
    EXPECT_EQ(bossnow, 1);
    EXPECT_EQ(bossis, 18);
    EXPECT_EQ(bossHP, -1);
    EXPECT_EQ(BossX, 500);
    EXPECT_EQ(aimx, 500.0f - 640.0f);
}

// ---- the row's values ------------------------------------------------------------------------

TEST(ObjectRowValues, SizeAndLiftByState) {
    // Sizes 4, 3 and 2 belong to the boss and big states. Every other state, including fractional
    // ones, is size 1. The lift is (size - 1) * 32.
    struct Case {
        float state;
        int size, lift;
    } cases[] = {{StateBoss, 4, 96}, {StateBig4, 4, 96}, {StateBig3, 3, 64},
                 {StateBig2, 2, 32}, {StateTough, 1, 0}, {-59.5f, 1, 0},
                 {StateNormal, 1, 0}, {StatePlatform, 1, 0}, {10.5f, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SizeFactor(c.state), c.size) << c.state;
        EXPECT_EQ(SizeOffset(SizeFactor(c.state)), c.lift) << c.state;
    }
}

TEST(ObjectRowValues, FacingBySpeedAndShooter) {
    // Zero and negative zero both face right. Any negative speed faces left.
    EXPECT_EQ(Facing(0.0f, MoveWalk), 1);
    EXPECT_EQ(Facing(-0.0f, MoveWalk), 1);
    EXPECT_EQ(Facing(-0.01f, MoveWalk), -1);
    // A left shooter faces left even at positive speed. A right shooter still follows its speed.
    EXPECT_EQ(Facing(3.0f, MoveShootLeft), -1);
    EXPECT_EQ(Facing(-2.0f, MoveShootRight), -1);
    EXPECT_EQ(Facing(0.0f, MoveShootRight), 1);
}

TEST(ObjectRowValues, SheetAndFrame) {
    // The largest float below 4 must still truncate into the first frame step.
    const float below4 = std::nextafter(4.0f, 0.0f);
    struct Case {
        float kind, anim;
        int sheet, frame;
    } cases[] = {
        {1, 0, 15, 0},    {1, 3.9f, 15, 0},  {1, 4, 15, 1},     {1, 27, 15, 6},
        {10, 27, 15, 96}, {11, 0, 16, 0},    {21, 0, 17, 0},    {31, 0, 18, 0},
        {41, 0, 19, 0},   {50, 27, 19, 96},  {8, 34, 15, 78},   {10, below4, 15, 90},
        {1, 40, 15, 10},  {10, 40, 15, 0},   {101, 0, 2, 0},    {153, 9, 2, 52},
        {154, 0, 2, 53},  {160, 0, 2, 59},   {199, 0, 2, 98},   {100, 27, 2, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpriteSheet(c.kind), c.sheet) << c.kind << " " << c.anim;
        EXPECT_EQ(SpriteFrame(c.kind, c.anim), c.frame) << c.kind << " " << c.anim;
    }
}

TEST_F(ObjectHead, EveryRowStartsWithNoPlatformFloor) {
    Put(4, 1);
    // A stale platTop is left from a previous row. RowValuesOf must reset it to 5000 (no floor).
    objrow.platTop = 333;
    RowValuesOf(4);
    EXPECT_EQ(objrow.platTop, 5000);
    // Kind 12 at StateBig3 with xs -1 and anim 8 gives size 3, lift 64, facing left, sheet 16 and
    // frame 1 * 10 + 8 / 4 = 12.
    Put(5, 12, 600, 300, StateBig3);
    F(5, oxs) = -1;
    F(5, oanim) = 8;
    RowValuesOf(5);
    EXPECT_EQ(objrow.sizefactor, 3);
    EXPECT_EQ(objrow.sizeoffset, 64);
    EXPECT_EQ(objrow.facing, -1);
    EXPECT_EQ(objrow.spritesheet, 16);
    EXPECT_EQ(objrow.spriteframe, 12);
}

// The head stages of a pass over creatures without a boss draw nothing random.
TEST_F(ObjectHead, HeadStagesDrawNothingRandom) {
    // There are 200 rows cycling through kinds 1..50, spaced 5 px apart. With the player's point
    // at 300, some rows pass ContactBox, so DizudiPreTest is exercised too.
    for (int r = 0; r < 200; ++r) Put(r, 1 + r % 50, 100 + 5 * r, 300 + r % 7);
    pdx = 300;
    pdy = 300;
    ResetRandDraws();
    CensusHead();
    for (int r = 0; r < 200; ++r) {
        Census(r);
        BossArrival(r);
        RowValuesOf(r);
        RidePlatform(r);
        if (ContactBox(r)) DizudiPreTest(r);
    }
    EXPECT_EQ(RandDraws(), 0u);
}

// ---- Varu push ------------------------------------------------------------------------------

TEST_F(ObjectHead, VaruWavePushesAStillCreatureOutOfRange) {
    // With pPower 19 the push per frame works out as pushbads² / 2.6: 19 * 19 / 2.6 = 138.8, then
    // 18 * 18 / 2.6 = 124.6 more. After the fifth frame the creature is 559.6 px away, at least
    // 500 from px, so the sixth frame adds nothing.
    pPower = 19;
    px = 5000;
    Put(10, 3, 5000, 300);
    const double after[] = {138.8, 263.5, 374.6, 473.1, 559.6, 559.6};
    for (int k = 0; k < 6; ++k) {
        pushbads = static_cast<float>(19 - k);
        VaruPush(10);
        EXPECT_NEAR(F(10, ox) - 5000, after[k], 0.05) << "frame " << k;
    }
    // Within range for the whole wave: 950 px in all.
    Put(11, 3, 5000, 300);
    // Keeping the player 0.25 px behind keeps the creature in range and on the right for all 19
    // frames. The sum of s² / 2.6 for s from 1 to 19 is 2470 / 2.6 = 950.
    double total = 0;
    for (int s = 19; s >= 1; --s) {
        px = F(11, ox) - 0.25f;  // the player follows just behind
        pushbads = static_cast<float>(s);
        const float before = F(11, ox);
        VaruPush(11);
        total += F(11, ox) - before;
    }
    EXPECT_NEAR(total, 950.0, 0.05);
}

TEST_F(ObjectHead, VaruPushWhoAndHowFar) {
    pPower = 19;
    pushbads = 10;
    px = 5000;
    // The expected push is computed with the same float divisor: 10 * 10 / 2.6 is about 38.46.
    const float d = static_cast<float>(10 * (10 / static_cast<double>(2.6f)));
    struct Case {
        const char* what;
        float kind, x, xs, state;
        // The direction comes from the creature's side of px, with equal counting as right. The
        // speed's sign is turned to match while its size is kept, so 0 stays 0. The range is
        // strictly under 500. A frozen creature is pushed too, and a boss is not.
        float wantX, wantXs;
    } cases[] = {
        {"at the player's x goes right", 3, 5000, -2, StateNormal, 5000 + d, 2},
        {"left of the player goes left", 3, 4700, 2, StateNormal, 4700 - d, -2},
        {"500 away: no", 3, 5500, 1, StateNormal, 5500, 1},
        {"499.9 away: pushed", 3, 4500.1f, 1, StateNormal, 4500.1f - d, -1},
        {"a boss never", 3, 5100, 1, StateBoss, 5100, 1},
        {"frozen slides", 3, 5100, -1, StateFrozen, 5100 + d, 1},
        {"still stays still", 3, 5100, 0, StateNormal, 5100 + d, 0},
    };
    for (const auto& c : cases) {
        Put(10, c.kind, c.x, 300, c.state);
        F(10, oxs) = c.xs;
        VaruPush(10);
        EXPECT_NEAR(F(10, ox), c.wantX, 1e-3) << c.what;
        EXPECT_EQ(F(10, oxs), c.wantXs) << c.what;
    }
    // Only creatures reach the push: items, sparks and platforms stay put in a pass.
    const float kinds[] = {KindFlower, KindBanana, 520, 1005, KindPlatH};
    for (float k : kinds) {
        Obj.fill(0);
        Put(10, k, 5100, 300);
        F(10, oxs) = -1;
        RowValuesOf(10);
        EXPECT_EQ(F(10, ox), 5100.0f) << k;
        EXPECT_EQ(F(10, oxs), -1.0f) << k;
    }
    // Another hat: no push.
    pPower = 18;
    // With pPower 18 a creature in range keeps its x.
    Put(10, 3, 5100, 300);
    VaruPush(10);
    EXPECT_EQ(F(10, ox), 5100.0f);
}

// ---- platform riding ----------------------------------------------------------------------

TEST(PlatformRiding, EdgeFactor) {
    // The table pins the factor steps near both ends of the range 700..1212 and outside it, and
    // one case on a narrow 0..40 range.
    struct Case {
        float x, lo, hi, factor;
    } cases[] = {
        {1000, 700, 1212, 1.0f}, {732, 700, 1212, 0.9f}, {731.5f, 700, 1212, 0.7f},
        {716, 700, 1212, 0.7f},  {715, 700, 1212, 0.5f}, {707, 700, 1212, 0.3f},
        {1204, 700, 1212, 0.5f}, {1180, 700, 1212, 0.9f}, {1181, 700, 1212, 0.7f},
        {600, 700, 1212, 0.3f},  {1300, 700, 1212, 0.3f}, {4, 0, 40, 0.9f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlatEdgeFactor(c.x, c.lo, c.hi), c.factor) << c.x << " in " << c.lo << ".." << c.hi;
}

TEST_F(ObjectHead, RidingOnePlatform) {
    scrx = 0;
    pdx = 600;
    py = 600;
    struct Case {
        const char* what;
        float kind, x, y, xs;
        int wantY;
        float wantXs;
    } cases[] = {
        {"horizontal in the middle", KindPlatH, 600, 652, 2.25f, 598, 2.25f},
        {"truncated toward zero", KindPlatV, 600, 40.5f, 0, -13, 0},
        {"dx exactly 36", KindPlatH, 636, 652, 2, 5000, 0},
        {"dx 35.5", KindPlatH, 635.5f, 652, 2, 598, 2},
        {"dy exactly 10", KindPlatH, 600, 662, 2, 5000, 0},
        {"vertical alone", KindPlatV, 600, 655, -3, 601, 0},
        {"kind 5000", 5000, 600, 652, 2, 5000, 0},
    };
    for (const auto& c : cases) {
        // For the low platform py is moved so the height gap stays 0. 40.5 - 54 = -13.5 is then
        // truncated toward zero, to -13.
        if (c.y == 40.5f) py = 40.5f - 52;
        else py = 600;
        Obj.fill(0);
        Put(30, c.kind, c.x, c.y, StatePlatform);
        F(30, oxs) = c.xs;
        F(30, olo) = c.x - 256;
        F(30, ohi) = c.x + 256;
        rideY = 5000;
        rideXs = 0;
        RidePlatform(30);
        EXPECT_EQ(rideY, c.wantY) << c.what;
        EXPECT_EQ(rideXs, c.wantXs) << c.what;
    }
}

// ---- contact window ------------------------------------------------------------------------

TEST_F(ObjectHead, ContactWindowHalfSides) {
    // The half-side of the contact box is 50 * size * psz, and the box is centred lift = (size -
    // 1) * 32 below the row's y. Each case probes just inside and just outside on each axis.
    scrx = 0;
    pdx = 1000;
    pdy = 500;
    const float states[] = {StateNormal, StateBig2, StateBig3, StateBig4};
    // At 0.4 the half-side is 50 s times the float 0.4, a hair above 20 s.
    const struct {
        float psz;
        int half[4];
    } sizes[] = {{1.0f, {50, 100, 150, 200}}, {0.4f, {20, 40, 60, 80}}, {3.0f, {150, 300, 450, 600}}};
    for (const auto& sz : sizes) {
        psz = sz.psz;
        for (int s = 0; s < 4; ++s) {
            const int half = sz.half[s];
            const int lift = s * 32;
            auto inside = [&](float dx, float dy) {
                Put(10, 3, 1000 + dx, 500 + lift + dy, states[s]);
                RowValuesOf(10);
                return ContactBox(10);
            };
            SCOPED_TRACE(testing::Message() << "psz " << sz.psz << " size " << s + 1);
            EXPECT_TRUE(inside(half - 0.5f, 0));
            EXPECT_TRUE(inside(0, -(half - 0.5f)));
            EXPECT_FALSE(inside(half + 0.5f, 0));
            EXPECT_FALSE(inside(0, half + 0.5f));
            // At psz 1 and 3 the exact half-side is outside, so the test is strict. At 0.4 the
            // float product exceeds the integer half, which lets the exact edge in.
            if (sz.psz != 0.4f) {
                EXPECT_FALSE(inside(half, 0));
                EXPECT_FALSE(inside(0, -half));
            } else {
                EXPECT_TRUE(inside(half, 0));
            }
        }
    }
    // Sparks, blocks and platforms on the player's point never touch.
    psz = 1;
    // These kinds sit exactly on the player's point and still report no contact.
    const float kinds[] = {520, 1005, KindPlatH, KindPlatV};
    for (float k : kinds) {
        Put(10, k, 1000, 500);
        RowValuesOf(10);
        EXPECT_FALSE(ContactBox(10)) << k;
    }
}

TEST_F(ObjectHead, AppearingPlatformCarriesFromMinusHalf) {
    scrx = 0;
    pdx = 600;
    pdy = 600;
    py = 600;
    // Riding shows whether the guard let the row by.
    for (float state : {-1.0f, -0.5f}) {
        Obj.fill(0);
        Put(30, KindPlatV, 600, 652, state);
        ObjectPass();
        EXPECT_EQ(rideY, state == -1.0f ? 5000 : 598) << state;
    }
}

TEST_F(ObjectHead, DizudiPreTest) {
    struct Case {
        float kind, state, fall;
        bool stomp;
    } cases[] = {
        {8, StateNormal, 0, false}, {8, StateNormal, 2, true},  {8, StateNormal, 1, false},
        {8, StateFrozen, 2, false}, {8, StateSquashed, 2, false}, {8, StateBig2, 16, true},
        {9, StateNormal, 2, false},
    };
    for (const auto& c : cases) {
        Put(10, c.kind, 600, 300, c.state);
        pfall = c.fall;
        EXPECT_EQ(DizudiPreTest(10), c.stomp) << c.kind << " " << c.state << " " << c.fall;
    }
}

}  // namespace
