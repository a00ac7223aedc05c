// Thrown objects against the pool: the platform probe, the hit pass (filter, box, pixel
// test), strikes, freezes and the boomerang hat's hand, on staged rows with the sound
// recorder and the random-draw counter.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/draw.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/sound.h"
#include "level/roster.h"
#include "level/world.h"
#include "platform/gfx.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/thrown.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/core/game_fixture.h"
#include "tests/play/pool_rows.h"
#include "tests/records/fixture.h"

namespace {
using qvtest::Cued;
using qvtest::F;
using qvtest::Row;

// Sheet slot read for a thrown object's hit frames: the pose test expects thrownImage to be
// sprt[27], with frame KindFlower - 101.
constexpr int kPickupGlow = 27;
// First of five creature glow slots. The pose test expects sheet 15 + 25 = 40 for kind 1, and
// SetUp loads slots 40 to 44 so every creature sheet up to 19 has solid pixels.
constexpr int kFirstCreatureGlow = 40;

// Sound ids cued, each with the rate it was set to play at.
std::vector<std::pair<int, float>> CuedRates() {
    // Pairs are built in log order, so each entry's rate is whatever Rate event followed its cue;
    // 0.0 means none did.
    std::vector<std::pair<int, float>> out;
    for (const auto& e : qvtest::SoundLog()) {
        // Subtracting 9000 turns a logged sound into the Sfx id the tests compare with. A Rate
        // event that comes before any cue has no entry to attach to and is dropped.
        if (e.kind == qvtest::SoundEvent::Cue) out.push_back({e.sound - 9000, 0.0f});
        if (e.kind == qvtest::SoundEvent::Rate && !out.empty()) out.back().second = e.value;
    }
    return out;
}

// Fixture for the hit pass. Every test starts with an empty pool, no hat, zero score, a fixed
// random seed, a cleared sound log and draw count, and solid glow frames, so any box overlap also
// passes the pixel test.
class Thrown : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        DefineAwards();
        Obj.fill(0.0f);
        scrx = 0;
        aimx = 0;
        BHeld = HeldNone;
        pPower = 0;
        score = 0;
        scorer = 100, scoreg = 255, scoreb = 255;
        // Recording starts before the awards below are given, so any cues they make are caught by
        // the recorder and can then be cleared.
        qvtest::RecordSounds();
        // Solid frames: wherever the boxes let a pair through, the pixels touch.
        const pf::Image solid = Sheet([](int, int) { return true; });
        // All other slots stay 0, which the pixel test treats as a sheet that is not loaded and
        // that touches nothing.
        sprt.fill(0);
        sprt[kPickupGlow] = solid;
        for (int s = kFirstCreatureGlow; s < kFirstCreatureGlow + 5; ++s) sprt[s] = solid;
        // The defeat awards already earned, so only the outcome's own draws count.
        for (int k = 1; k <= 50; ++k) GiveAchieve(KilledAward(k));
        // Cleared after the awards, so Cued() and CuedRates() see only what the test itself
        // triggers.
        qvtest::SoundLog().clear();
        // A fixed seed keeps outcomes and draw counts repeatable. The counter is reset after
        // seeding so that setup draws never count.
        SeedRandom(4660);
        ResetRandDraws();
    }
    void TearDown() override {
        // Frees every sheet Sheet() made, then puts back the sound backend that RecordSounds
        // replaced, so the recorder does not carry into other suites.
        for (pf::Image img : made_) pf::FreeImage(img);
        sfx.fill(0);
        sprt.fill(0);
        SoundAudio = PlatformSound();
        Obj.fill(0.0f);
        RecordsTest::TearDown();
    }

    // A sheet of 100 64 x 64 frames, every frame the same: white where solid(x, y), clear
    // elsewhere; handled at the frame's centre.
    pf::Image Sheet(const std::function<bool(int x, int y)>& solid) {
        // Frames are stacked down one strip: frame f owns rows f*64 to f*64+63, so pixel (x, y) of
        // frame f lies at index (f*64 + y)*64 + x.
        std::vector<uint32_t> px(static_cast<size_t>(100) * 64 * 64);
        for (int f = 0; f < 100; ++f)
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    px[static_cast<size_t>((f * 64 + y) * 64 + x)] =
                        pf::RGBA(255, 255, 255, solid(x, y) ? 255 : 0);
        const pf::Image img = pf::CreateImage(64, 64, px.data(), 100, 0);
        pf::MidHandleImage(img);
        // Kept so that TearDown can free it; the image must outlive every step that reads sprt.
        made_.push_back(img);
        return img;
    }

    // A thrown object in row o, its row values worked out as the pass's head does.
    static void Throw(int o, float kind, float x, float y, float state = StateShot) {
        // An oxs of 13.5 is positive, so the object faces right unless a test overrides it.
        // RowValuesOf must run again after any such change, as the pixel test does.
        Row(o, kind, x, y, state, MoveStraight);
        F(o, oxs) = 13.5f;
        RowValuesOf(o);
    }
    static void ClearAward(int id) {
        // Clears one earned award bit. Ids pack 40 to a word, so 245 lands in Achieve[6] at bit
        // 245 % 40 - 1 = 4.
        Achieve[static_cast<size_t>(id / 40)] &= ~(1 << (id % 40 - 1));
    }
    // Every row but `except` taken by a falling block, which nothing hits.
    static void FillPool(int except) {
        // Only empty rows are taken, so rows a test staged keep their objects. The fillers sit at
        // -5000, -5000, outside every box, and an except of -1 leaves no row free.
        for (int r = 0; r < ObjRows; ++r)
            if (r != except && F(r, okind) == 0) Row(r, 1002, -5000, -5000);
    }

    // Sheets built by Sheet(), freed in TearDown.
    std::vector<pf::Image> made_;
};

// ---- platform probe ---------------------------------------------------------------------

TEST_F(Thrown, PlatformRestReachIsStrict) {
    // The platform sits 52 below the creature's oy plus dyFromRest. A rest needs |dx| below 36 and
    // |dy| below 10, both strict, so 35.5 and 9.5 rest while 36 and 10 do not.
    struct Case { float dx, dyFromRest; bool rests; };
    const Case cases[] = {{35.5f, 0, true},  {-35.5f, 0, true}, {36, 0, false}, {-36, 0, false},
                          {0, 9.5f, true},   {0, -9.5f, true},  {0, 10, false}, {0, -10, false}};
    for (const Case& c : cases) {
        Row(0, 1, 500, 300);
        Row(1, KindPlatH, 500 + c.dx, 300 + 52 + c.dyFromRest);
        // 5000 is a sentinel: platTop changes only when the probe finds a rest, which the second
        // check compares.
        objrow.platTop = 5000;
        EXPECT_EQ(PlatformRest(0, 1), c.rests) << c.dx << " " << c.dyFromRest;
        EXPECT_EQ(objrow.platTop != 5000, c.rests);
    }
}

TEST_F(Thrown, PlatformTopTruncatesTowardZero) {
    // The top is the platform's y less 52, truncated. 300.75 gives 248.75 and so 248; -55.5 gives
    // -107.5 and so -107, where flooring would give -108; 51.5 gives -0.5 and so 0.
    const std::pair<float, int> cases[] = {{300.75f, 248}, {51.5f, 0}, {-55.5f, -107}, {399.9f, 347}};
    for (const auto& [platY, top] : cases) {
        Row(0, 1, 500, platY - 52);
        Row(1, KindPlatV, 500, platY);
        objrow.platTop = 5000;
        CreaturePlatformProbe(0);
        EXPECT_EQ(objrow.platTop, top) << platY;
    }
}

// Rows are probed in order and a later rest overwrites platTop. So row 9's 343 - 52 = 291 wins
// over row 2's 300, though row 2 is straight below.
TEST_F(Thrown, HigherRowWinsEvenFartherAndHigher) {
    Row(5, 1, 500, 300);
    Row(2, KindPlatH, 500, 352);          // right under it
    Row(9, KindPlatV, 530, 352 - 9.0f);   // farther across, higher
    objrow.platTop = 5000;
    CreaturePlatformProbe(5);
    EXPECT_EQ(objrow.platTop, 291);
}

TEST_F(Thrown, WhichKindsAreProbed) {
    struct Case { float kind, state; bool probed; };
    const Case cases[] = {
        {0, 0, false},           {1, StateFrozen, true},   {1, StateAppear, true},
        {10, StateBoss, true},   {99, 0, true},            {100, 0, false},
        {KindFlower, 0, true},   {KindIce, 0, true},       {153, 0, true},
        {154, 0, false},         {156, 0, false},          {159, 0, false},
        {KindWimbletoe, 0, true}, {KindFruit, 0, true},    {KindHatThrown, 0, true},
        {500, 0, false},         {551, 0, false},          {1002, 0, false},
    };
    for (const Case& c : cases) {
        Obj.fill(0);
        Row(0, c.kind, 500, 300, c.state);
        Row(1, KindPlatH, 500, 352);
        objrow.platTop = 5000;
        CreaturePlatformProbe(0);
        // Either call may set platTop, so a kind counts as probed if one of them does; 300 is the
        // platform's 352 less 52. Kinds up to 153, the wimbletoe, fruit and thrown hat are probed,
        // while 0, 100, 154 to 159 and 500 upward are not.
        ThrownPass(0);
        EXPECT_EQ(objrow.platTop, c.probed ? 300 : 5000) << c.kind << " state " << c.state;
    }
}

// ---- target filter and box --------------------------------------------------------------

TEST_F(Thrown, OnlyNormalGrownAndBossCreaturesAreTargets) {
    // Each target sits at 300 plus its size lift, which cancels the offset so the box always
    // passes and only the state decides. -0.5, which is not one of the named states, is refused
    // too.
    const std::pair<float, bool> states[] = {
        {StateNormal, true}, {StateBig2, true},      {StateBig3, true},  {StateBig4, true},
        {StateBoss, true},   {StateFrozen, false},   {StateShot, false}, {StateFalling, false},
        {StateSquashed, false}, {StateTough, false}, {-0.5f, false},     {StateAppear, false}};
    for (const auto& [state, hit] : states) {
        Throw(0, KindFlower, 500, 300);
        Row(1, 1, 500, 300 + SizeOffset(SizeFactor(state)), state);
        EXPECT_EQ(ThrownTarget(0, 1), hit) << state;
    }
    Throw(0, KindFlower, 500, 300);
    // The same spot with kinds 0, 100, 153, 501 and 5019 is never a target, even in the normal
    // state.
    for (float kind : {0.0f, 100.0f, 153.0f, 501.0f, 5019.0f}) {
        Row(1, kind, 500, 300);
        EXPECT_FALSE(ThrownTarget(0, 1)) << kind;
    }
}

TEST_F(Thrown, BoxGrowsWithBothSizes) {
    struct Case { float thrownState, targetState, dx, dy; bool inside; };
    // dy is the thrown object's oy less the target's; the target's lift is subtracted.
    const Case cases[] = {
        {StateShot, StateNormal, 49.5f, 49.5f, true},
        {StateShot, StateNormal, 50, 0, false},
        {StateShot, StateNormal, 0, 50, false},
        {StateShot, StateBig2, 99.5f, -32, true},
        {StateShot, StateBig2, 100, -32, false},
        {StateShot, StateBig3, 149.5f, -64, true},
        {StateShot, StateBig3, 150, -64, false},
        {StateShot, StateBig4, 199.5f, -96, true},
        {StateShot, StateBoss, 200, -96, false},
        // A boss at the same x: 103 below passes, 104 not; 295 above passes, 296 not.
        {StateShot, StateBoss, 0, 103, true},
        {StateShot, StateBoss, 0, 104, false},
        {StateShot, StateBoss, 0, -295, true},
        {StateShot, StateBoss, 0, -296, false},
        // A grown flower against StateBig3: half-size 600, only the creature's 64 comes off.
        {StateBig4, StateBig3, 599.5f, -64 + 599.5f, true},
        {StateBig4, StateBig3, 0, -64 - 600, false},
        {StateBig4, StateBig3, 0, -64 + 599, true},
    };
    // The half-size is 50 times the thrown factor times the target factor, and the test is strict.
    // Shot against normal accepts 49.5 but not 50; against StateBig4 it accepts 199.5 but not 200.
    // The lift of 32, 64 or 96 is added back to dy, so a boss passes while dy + 96 lies strictly
    // between -200 and 200.
    for (const Case& c : cases) {
        Throw(0, KindFlower, 1000 + c.dx, 500 + c.dy, c.thrownState);
        Row(1, 1, 1000, 500, c.targetState);
        EXPECT_EQ(ThrownTarget(0, 1), c.inside)
            << c.thrownState << "/" << c.targetState << " " << c.dx << "," << c.dy;
        // ThrownTarget leaves objrow.sizefactor at the thrown object's factor, not the target's.
        EXPECT_EQ(objrow.sizefactor, SizeFactor(c.thrownState));
    }
}

TEST_F(Thrown, KindsWithoutOutcomeVisitEveryRowAndHitNothing) {
    // These kinds have no outcome: the creature in row 3, the object itself and the score stay as
    // they were, and nothing is cued. The platform in row 999 is still reached, so the pass walks
    // every row. 154 and 159 skip the probe, as WhichKindsAreProbed also shows.
    for (float kind : {161.0f, 162.0f, 178.0f, 154.0f, 159.0f}) {
        Obj.fill(0);
        Throw(0, kind, 500, 300, StateNormal);
        Row(3, 1, 500, 300);
        Row(999, KindPlatH, 500, 352);
        objrow.platTop = 5000;
        ThrownPass(0);
        EXPECT_EQ(F(3, okind), 1) << kind;
        EXPECT_EQ(F(0, okind), kind);
        EXPECT_EQ(score, 0);
        const bool passes = kind != 154 && kind != 159;
        EXPECT_EQ(objrow.platTop, passes ? 300 : 5000) << kind;
    }
    EXPECT_TRUE(Cued().empty());
}

// ---- pose and pixel test ----------------------------------------------------------------

TEST_F(Thrown, TargetPoseFollowsTheDrawingRules) {
    // Expected sheets run 15 to 19 by kind, and the glow sheet is 25 slots on. Facing follows the
    // sign of oxs, except that both shooting moves face left whichever way they move.
    struct Case { float kind, anim, xs, move; int sheet, frame, facing; };
    const Case cases[] = {
        {1, 0, 0, MoveWalk, 15, 0, 1},        {1, 0, -0.5f, MoveWalk, 15, 0, -1},
        {1, 0, 3, MoveShootLeft, 15, 0, -1},  {1, 0, -3, MoveShootRight, 15, 0, -1},
        {10, 0, 0, MoveWalk, 15, 90, 1},      {11, 0, 0, MoveWalk, 16, 0, 1},
        {50, 27, 0, MoveWalk, 19, 96, 1},     {23, 9.5f, 0, MoveWalk, 17, 22, 1},
    };
    for (const Case& c : cases) {
        sprt.fill(0);
        // Fake handles 7000 + slot show which slot each frame was taken from.
        for (int s = 0; s < 50; ++s) sprt[s] = 7000 + s;
        Throw(0, KindFlower, 500, 300);
        Row(1, c.kind, 520, 310, StateBig2, c.move);
        F(1, oanim) = c.anim;
        F(1, oxs) = c.xs;
        const HitFrames h = HitFramesOf(0, 1);
        EXPECT_EQ(h.targetImage, 7000 + c.sheet + 25) << c.kind;
        EXPECT_EQ(h.targetFrame, c.frame) << c.kind;
        // StateBig2 doubles the scale, so sx is 2 times the facing and y is lifted 32.
        EXPECT_EQ(h.target.sx, 2.0f * c.facing) << c.kind;
        EXPECT_EQ(h.target.sy, 2.0f);
        EXPECT_EQ(h.target.y, 310 - 32);
        EXPECT_EQ(h.thrownImage, 7000 + kPickupGlow);
        EXPECT_EQ(h.thrownFrame, KindFlower - 101);
    }
    // Screen positions truncate toward zero.
    const std::pair<float, float> xs[] = {{-0.7f, 0}, {-1.2f, -1}, {3.9f, 3}};
    for (const auto& [at, x] : xs) {
        // With scrx 100 the screen x is just `at` truncated, so -0.7 gives 0 and -1.2 gives -1;
        // the target's 300.9 becomes 300.
        scrx = 100;
        Throw(0, KindFlower, 100 + at, 300);
        Row(1, 1, 100 + at, 300.9f);
        const HitFrames h = HitFramesOf(0, 1);
        EXPECT_EQ(h.thrown.x, x) << at;
        EXPECT_EQ(h.target.x, x) << at;
        EXPECT_EQ(h.target.y, 300);
    }
}

TEST_F(Thrown, PixelTestUsesTheFramesAsDrawn) {
    // One solid 8 x 8 block right of each frame's centre (texels 40..47, 28..35), so a
    // frame facing right is solid from x + 8 to x + 16, one facing left from x - 16 to x - 8.
    const pf::Image block = Sheet([](int x, int y) { return x >= 40 && x < 48 && y >= 28 && y < 36; });
    sprt[kPickupGlow] = block;
    sprt[kFirstCreatureGlow] = block;
    struct Case { const char* name; float thrownState, thrownXs, tdx, tdy, targetXs; bool touch; };
    // At tdx 7, a right-facing thrown block covers 408 to 415 and the target's covers 415 to 422,
    // sharing column 415; at tdx 8 they only meet edge to edge. A mirrored target at tdx 24 spans
    // 408 to 416. With both mirrored at tdx 7, the spans are 384 to 392 and 391 to 399.
    const Case cases[] = {
        {"overlapping by a pixel", StateShot, 1, 7, 0, 0, true},
        {"side by side", StateShot, 1, 8, 0, 0, false},
        {"a row apart", StateShot, 1, 0, 8, 0, false},
        {"target mirrored onto it", StateShot, 1, 24, 0, -1, true},
        {"target mirrored away", StateShot, 1, -24, 0, -1, false},
        {"both mirrored", StateShot, -1, 7, 0, -1, true},
        // At size 4 the block spans x + 32 .. x + 64 and sits 96 px above oy.
        {"grown, lifted", StateBig4, 1, 40, -96, 0, true},
        {"grown, at oy", StateBig4, 1, 40, 0, 0, false},
        {"grown, past its block", StateBig4, 1, 56, -96, 0, false},
    };
    // Grown, the thrown block spans 432 to 464 around oy - 96. A target at tdx 40 covers 448 to
    // 456 and touches only when also lifted by 96; one at tdx 56 starts at 464, just past the
    // block.
    for (const Case& c : cases) {
        Throw(0, KindFlower, 400, 300, c.thrownState);
        F(0, oxs) = c.thrownXs;
        // oxs is set after Throw, so the row values are worked out again to pick up the new
        // facing.
        RowValuesOf(0);
        Row(1, 1, 400 + c.tdx, 300 + c.tdy);
        F(1, oxs) = c.targetXs;
        EXPECT_EQ(ThrownHits(0, 1), c.touch) << c.name;
    }
    // A glow sheet that is not loaded touches nothing.
    sprt[kFirstCreatureGlow] = 0;
    Throw(0, KindFlower, 400, 300);
    // At 407 the target overlaps by a pixel, as in the first case, so only the missing sheet
    // refuses it.
    Row(1, 1, 407, 300);
    EXPECT_FALSE(ThrownHits(0, 1));
}

// ---- strike -----------------------------------------------------------------------------

TEST_F(Thrown, OneFlowerThroughThreeCreaturesInOnePass) {
    // Each hat pairs with the multiplier applied to the pass's score: hat 0 gives 1, hat 7 gives 2
    // and hat 11 gives 5.
    const std::pair<int, int> hats[] = {{0, 1}, {7, 2}, {11, 5}};
    for (const auto& [hat, times] : hats) {
        Obj.fill(0);
        score = 0;
        MyBest.fill(0);
        pPower = hat;
        ClearAward(245);
        // The flower strikes rows 1 to 3 in order within one pass: 10 + 160 + 300 = 470 points
        // times the multiplier, e.g. 940 with hat 7. The boss uses the flower up, so row 4 behind
        // it is never struck.
        Throw(0, KindFlower, 500, 300);
        Row(1, 1, 500, 300);                     // hardness 1
        Row(2, 42, 500, 300);                    // hardness 8
        Row(3, 10, 500, 396, StateBoss);         // unit 10, lifted 96
        F(3, ohp) = 3;
        Row(4, 2, 500, 300);                     // after the flower is gone
        ThrownPass(0);
        EXPECT_EQ(score, (10 + 160 + 300) * times) << hat;
        // Award 245 comes on the third strike of one throw, as ComboAwardsComeOnceEach shows; it
        // was cleared above.
        EXPECT_EQ(GetAchieve(245), 1);
        EXPECT_NE(F(0, okind), KindFlower);      // used up on the boss
        EXPECT_EQ(F(3, ohp), 2);
        EXPECT_EQ(F(3, okind), 10);
        EXPECT_EQ(F(4, okind), 2) << "struck after it was used up";
        EXPECT_EQ(MyBest[StatStruck], 3);
    }
}

TEST_F(Thrown, ComboAwardsComeOnceEach) {
    for (int id : {245, 246, 247}) ClearAward(id);
    Throw(0, KindFlower, 500, 300);
    // Row 1 is staged again each round because a struck normal creature dies and its row goes to
    // debris. The flower survives normal creatures, so ocombo climbs from 1 to 11 on one throw.
    std::vector<int> awardsAt;
    for (int n = 1; n <= 11; ++n) {
        Row(1, 1, 500, 300);
        qvtest::SoundLog().clear();
        StrikeOutcome(0, 1);
        for (int id : Cued())
            if (id == SfxAward) awardsAt.push_back(n);
        EXPECT_EQ(F(0, ocombo), n);
        EXPECT_EQ(F(0, okind), KindFlower);
    }
    // Award sounds mark combos 3, 5 and 10, each once, and each of 245 to 247 is earned.
    EXPECT_EQ(awardsAt, (std::vector<int>{3, 5, 10}));
    EXPECT_EQ(GetAchieve(245) + GetAchieve(246) + GetAchieve(247), 3);
}

TEST_F(Thrown, TheSpinnerShrugsOffStrikes) {
    // Against kind 4 the thrown hat changes neither row, draws nothing, cues nothing and adds no
    // strike. A kind 1 creature in row 2 is then struck as usual, for combo 1 and 10 points.
    Throw(0, KindHatThrown, 500, 300);
    Row(1, 4, 500, 300);
    const std::vector<float> before(Obj.begin(), Obj.begin() + 2 * ObjFields);
    StrikeOutcome(0, 1);
    EXPECT_EQ(std::vector<float>(Obj.begin(), Obj.begin() + 2 * ObjFields), before);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_TRUE(Cued().empty());
    EXPECT_EQ(MyBest[StatStruck], 0);
    Row(2, 1, 500, 300);
    StrikeOutcome(0, 2);
    EXPECT_EQ(F(0, ocombo), 1);
    EXPECT_EQ(score, 10);
}

TEST_F(Thrown, StrikeOnEachStateOfCreature) {
    // A killed creature's row is taken by the debris, so only the flower is checked then.
    struct Case { float state; float stateAfter, kindAfter, flowerAfter, hpAfter; int killed; };
    const Case cases[] = {
        {StateNormal, StateNormal, 0, KindFlower, 5, 1},
        {StateBig2, StateNormal, 12, 0, 5, 0},
        {StateBig3, StateBig2, 12, 0, 5, 0},
        {StateBig4, StateBig3, 12, 0, 5, 0},
        {StateBoss, StateBoss, 12, 0, 4, 0},
    };
    for (const Case& c : cases) {
        Obj.fill(0);
        // Only kind 12's defeat award is reset, so Achieved shows whether this strike recorded a
        // kill.
        Achieved[KilledAward(12)] = 0;
        Throw(0, KindFlower, 500, 300);
        Row(1, 12, 500, 300, c.state);
        F(1, ohp) = 5;
        StrikeOutcome(0, 1);
        if (!c.killed) {
            EXPECT_EQ(F(1, ostate), c.stateAfter) << c.state;
            EXPECT_EQ(F(1, ohp), c.hpAfter) << c.state;
        }
        EXPECT_EQ(Achieved[KilledAward(12)], c.killed) << c.state;
        // The debris takes the freed row first.
        const int freed = c.killed ? 1 : 0;
        EXPECT_GT(F(freed, okind), 500) << c.state;
        EXPECT_EQ(F(c.killed ? 0 : 1, okind), c.killed ? c.flowerAfter : c.kindAfter) << c.state;
    }
}

TEST_F(Thrown, BossStrikeSoundsDrawsAndPopUp) {
    Throw(0, KindFlower, 500, 300);
    F(0, ocol) = 7;
    // The fractional position shows the pop-up truncates: it appears at 640 and 368.
    Row(1, 10, 640.9f, 400.6f, StateBoss);
    F(1, ohp) = 0;
    // Read before the strike. A boss at 0 hit points goes to -1 and stays, and this tally must not
    // move.
    const int64_t tally = Achieved[TotKills + 11];
    StrikeOutcome(0, 1);
    EXPECT_EQ(F(1, ohp), -1);
    EXPECT_EQ(F(1, okind), 10);
    EXPECT_EQ(Achieved[TotKills + 11], tally) << "the hit-point check counts the boss";
    // Expected: a boss-hit cue with no rate, then the break cue at 0.6. The whole strike makes 100
    // random draws.
    const auto sounds = CuedRates();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].first, SfxBossHit);
    EXPECT_EQ(sounds[1], (std::pair<int, float>{SfxBreak, 0.6f}));
    EXPECT_EQ(RandDraws(), 100u);
    ASSERT_FALSE(scoreget.empty());
    EXPECT_EQ(scoreget.back()->x, 640);
    EXPECT_EQ(scoreget.back()->y, 400 - 32);
    EXPECT_EQ(scoreget.back()->n, 100);
    EXPECT_EQ(F(0, ocol), 7);  // the first spark took the flower's row, in its colour
    EXPECT_EQ(F(0, okind) > 500, true);
}

TEST_F(Thrown, KillDrawsAndAFullPool) {
    struct Case { bool awardNew, full; uint64_t draws; int sparks; };
    // 16 sparks with 98 draws and one spark with 8 draws mean six draws a spark plus two more. A
    // newly earned defeat award adds two draws, making 100.
    const Case cases[] = {{false, false, 98, 16}, {true, false, 100, 16}, {false, true, 8, 1}};
    for (const Case& c : cases) {
        Obj.fill(0);
        if (c.awardNew) ClearAward(KilledAward(3));
        Throw(500, KindFlower, 500, 300);
        Row(600, 3, 500, 300);
        // With every other row filled, only the creature's freed row 600 takes a spark, and the
        // flower that killed it stays.
        if (c.full) FillPool(-1);
        ResetRandDraws();
        StrikeOutcome(500, 600);
        EXPECT_EQ(RandDraws(), c.draws);
        int sparks = 0;
        // Sparks are counted as kinds strictly between 500 and 600; the fillers' 1002 and the
        // flower fall outside that range.
        for (int r = 0; r < ObjRows; ++r) sparks += F(r, okind) > 500 && F(r, okind) < 600;
        EXPECT_EQ(sparks, c.sparks);
        if (c.full) {
            EXPECT_GT(F(600, okind), 500);
        }
        EXPECT_EQ(F(500, okind), KindFlower);
    }
}

// ---- freeze -----------------------------------------------------------------------------

TEST_F(Thrown, FreezePointsAndStates) {
    struct Case { float kind, state; int points; float stateAfter; bool award244; };
    // Points depend on kind: 250 for kind 4 and the boss, 75 for kinds 9 and 12, and 200 for kind
    // 42. Normal creatures freeze, grown ones shrink one size and a boss keeps its state.
    const Case cases[] = {
        {4, StateNormal, 250, StateFrozen, true},  {4, StateBig2, 250, StateNormal, true},
        {9, StateNormal, 75, StateFrozen, false},  {42, StateNormal, 200, StateFrozen, false},
        {12, StateBig4, 75, StateBig3, false},     {10, StateBoss, 250, StateBoss, false},
    };
    for (const Case& c : cases) {
        Obj.fill(0);
        score = 0;
        // Both awards are cleared each round. 244 is earned by icing kind 4 in either state, 725
        // only when kind 4 ends frozen.
        ClearAward(244);
        ClearAward(KilledAward(4));
        Throw(0, KindIce, 500, 300, StateNormal);
        Row(1, c.kind, 500, 300, c.state);
        FreezeOutcome(0, 1);
        EXPECT_EQ(score, c.points) << c.kind;
        EXPECT_EQ(F(1, ostate), c.stateAfter) << c.kind;
        EXPECT_EQ(F(1, okind), c.kind);
        EXPECT_EQ(GetAchieve(244), c.award244 ? 1 : 0) << c.kind;
        EXPECT_EQ(GetAchieve(725), c.kind == 4 && c.stateAfter == StateFrozen ? 1 : 0);
        EXPECT_GT(F(0, okind), 500) << "the ice went; a spark took its row";
    }
}

TEST_F(Thrown, FrozenCreatureKeepsItsFieldsAndLetsIcePass) {
    Throw(0, KindIce, 500, 300, StateNormal);
    Row(1, 12, 500, 300);
    // Every field except kind, position and state gets a distinct value, 3.25 + k, so any field
    // the freeze touched would show.
    for (int k = 0; k < ObjFields; ++k)
        if (k != okind && k != ox && k != oy && k != ostate) F(1, k) = 3.25f + k;
    const std::vector<float> before(Obj.begin() + ObjFields, Obj.begin() + 2 * ObjFields);
    ThrownPass(0);
    for (int k = 0; k < ObjFields; ++k)
        if (k != ostate) {
            EXPECT_EQ(F(1, k), before[static_cast<size_t>(k)]) << "field " << k;
        }
    EXPECT_EQ(F(1, ostate), StateFrozen);
    Obj.fill(0);
    Row(1, 12, 500, 300, StateFrozen);
    // A second ice against the now-frozen creature passes on unused. MyBest[StatIced], not reset
    // since the first freeze, stays at 1.
    Throw(2, KindIce, 500, 300, StateNormal);
    ThrownPass(2);
    EXPECT_EQ(F(2, okind), KindIce);
    EXPECT_EQ(MyBest[StatIced], 1);
}

TEST_F(Thrown, IceOnABossAndOnAFullPool) {
    Throw(0, KindIce, 500, 300, StateNormal);
    F(0, ocol) = 7;
    Row(1, 10, 500, 300, StateBoss);
    F(1, ohp) = 3;
    FreezeOutcome(0, 1);
    EXPECT_EQ(F(1, ohp), 2);
    EXPECT_EQ(F(1, ostate), StateBoss);
    const auto sounds = CuedRates();
    // Boss hit, then the letter sound, then the freeze at rate 2; 102 draws in all. The spark in
    // the ice's row is in ink 20, not in the ice's own colour 7.
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0].first, SfxBossHit);
    EXPECT_EQ(sounds[1].first, SfxLetter);
    EXPECT_EQ(sounds[2], (std::pair<int, float>{SfxFreeze, 2.0f}));
    EXPECT_EQ(RandDraws(), 102u);
    EXPECT_EQ(F(0, ocol), 20);  // the ice's row holds a spark in ink 20

    Obj.fill(0);
    Throw(0, KindIce, 500, 300, StateNormal);
    Row(1, 3, 500, 300);
    // In a full pool the ice's own freed row takes the single spark, and the creature still
    // freezes.
    FillPool(-1);
    ResetRandDraws();
    FreezeOutcome(0, 1);
    EXPECT_EQ(RandDraws(), 8u + 2);  // one spark, then the letter sound
    EXPECT_GT(F(0, okind), 500);
    EXPECT_EQ(F(1, ostate), StateFrozen);
}

TEST_F(Thrown, FourIcesFreezeABig4Creature) {
    Row(1, 12, 500, 300, StateBig4);
    for (int n = 0; n < 4; ++n) {
        // The ice is aimed at the creature's current lift, so each throw meets it at its present
        // size: Big4, Big3, Big2 and normal, then frozen on the fourth.
        Throw(0, KindIce, 500, 300 - SizeOffset(SizeFactor(F(1, ostate))), StateNormal);
        ResetRandDraws();
        ThrownPass(0);
        EXPECT_EQ(RandDraws(), 100u);
        // The debris from each freeze is cleared, so the next ice and its sparks find the pool as
        // the first one did.
        for (int r = 2; r < ObjRows; ++r) F(r, okind) = 0;  // sweep the debris away
    }
    EXPECT_EQ(F(1, ostate), StateFrozen);
    EXPECT_EQ(MyBest[StatIced], 4);
}

// ---- the boomerang hat's hand ------------------------------------------------------------

TEST_F(Thrown, UsedUpBoomerangHatLeavesTheHandOut) {
    // Used up on a boss or a grown creature, the hat is gone like any thrown object and
    // nothing gives it back: the hand stays "out" until the player step finds no hat worn.
    struct Case { float state; bool usedUp; };
    // On a boss the hat costs 2 + 98 draws, and on a grown or a killed creature 98. In every case
    // BHeld stays HeldHatOut.
    const Case cases[] = {{StateBoss, true}, {StateBig2, true}, {StateNormal, false}};
    for (const Case& c : cases) {
        Obj.fill(0);
        pPower = 50;
        BHeld = HeldHatOut;
        Throw(0, KindHatThrown, 500, 300);
        Row(1, 1, 500, 300, c.state);
        F(1, ohp) = 3;
        ResetRandDraws();
        StrikeOutcome(0, 1);
        EXPECT_EQ(BHeld, HeldHatOut) << c.state;
        EXPECT_EQ(F(0, okind) != KindHatThrown, c.usedUp) << c.state;
        EXPECT_EQ(RandDraws(), c.state == StateBoss ? 2u + 98u : 98u) << c.state;
    }
}

}  // namespace
