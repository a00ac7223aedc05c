// The object pass's row stages: sphere capture, drawing, the update step, the tile probe
// and the cat trail, on staged pool rows with the draw and sound recorders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/display.h"
#include "core/draw.h"
#include "core/ink.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/sound.h"
#include "level/roster.h"
#include "level/world.h"
#include "platform/gfx.h"
#include "platform/testhooks.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/objdraw.h"
#include "play/objects.h"
#include "play/objupdate.h"
#include "play/player.h"
#include "play/probe.h"
#include "play/thrown.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/core/game_fixture.h"
#include "tests/play/pool_rows.h"
#include "tests/recorded_draws.h"
#include "tests/records/fixture.h"

namespace {
using qvtest::Cued;
using qvtest::F;
using qvtest::Live;
using qvtest::Row;

constexpr pf::Image kSheetBase = 7000;  // fake sheet handles: slot s is 7000 + s
constexpr pf::Image kStars = 7100;

class ObjectsTest : public RecordsTest {
protected:
    // The sheet slots are fake handles, so recorded images can be matched to a sheet by number.
    // The random generator is seeded and its draw counter zeroed, so draw counts and the first
    // counter value repeat exactly.
    void SetUp() override {
        RecordsTest::SetUp();
        DefineAwards();
        qvtest::ClearPlayfield();
        BHeld = HeldNone;
        wavewimbletoe = 0;
        scorer = 100, scoreg = 255, scoreb = 255;
        CPal.fill(0);
        for (int s = 0; s < 50; ++s) sprt[s] = kSheetBase + s;
        stars = kStars;
        CreateDrawBudgets();
        Options[OptSlow] = 0;
        qvtest::RecordSounds();
        pf::ClearRecordedDraws();
        pf::RecordDraws(true);
        SeedRandom(4660);
        ResetRandDraws();
    }
    void TearDown() override {
        pf::RecordDraws(false);
        pf::ClearRecordedDraws();
        // Sounds, sheets, the pool and both grid arrays are cleared, and the platform sound is
        // restored, so no staged state reaches the next test.
        sfx.fill(0);
        sprt.fill(0);
        stars = 0;
        SoundAudio = PlatformSound();
        Obj.fill(0.0f);
        grid.fill(0);
        gridi.fill(0);
        RecordsTest::TearDown();
    }
    // The stages with the row values the pass would hand them.
    static void Draw(int fo, int size, int facing) {
        objrow.sizefactor = size;
        objrow.facing = facing;
        DrawObject(fo);
    }
    // UpdateObject leaves the tile cell in objrow.tcol and objrow.trow, and it is handed back to
    // the caller.
    static void Update(int fo, int facing, int& col, int& row) {
        objrow.facing = facing;
        UpdateObject(fo);
        col = objrow.tcol;
        row = objrow.trow;
    }
    // The caller's RowValues are copied in and back out, so preset fields (contact 9, for example)
    // show whether TileProbe overwrote them.
    static void Probe(int fo, int col, int row, RowValues& out) {
        objrow = out;
        objrow.tcol = col;
        objrow.trow = row;
        TileProbe(fo);
        out = objrow;
    }
    static void Paint(int fo, int col, int row) {
        objrow.tcol = col;
        objrow.trow = row;
        CatPaint(fo);
    }
    static std::vector<pf::DrawCall> Images() {
        return qvtest::RecordedCalls(pf::DrawCall::ImageCall);
    }
    // CPal holds three bytes per colour: colour n's red, green and blue sit at 3n, 3n + 1 and 3n +
    // 2.
    static void Ink3(int n, int r, int g, int b) {
        CPal[3 * n] = r;
        CPal[3 * n + 1] = g;
        CPal[3 * n + 2] = b;
    }
};

// ---- sphere capture -------------------------------------------------------------------

TEST_F(ObjectsTest, CapturePaysByHardnessAndCombo) {
    // Kind 1 has hardness 1; a kind of hardness 0 is worth 10.
    int zeroKind = 0;
    // This picks the last kind from 1 to 50 whose hardness is 0. The assert stops the test if
    // there is none.
    for (int k = 1; k <= 50; ++k)
        if (BadHard[k] == 0) zeroKind = k;
    ASSERT_GT(zeroKind, 0);
    struct Case { int kind; float combo; int points; };
    // Points come to hardness * 10 * (combo + 1), and hardness 0 counts as 10. Kind 30 uses
    // iScore(30) for its hardness.
    const Case cases[] = {{1, 0, BadHard[1] * 10},   {zeroKind, 0, 100},
                          {1, 2, BadHard[1] * 30},   {30, 0, iScore(30) * 10}};
    for (const Case& c : cases) {
        Obj.fill(0);
        score = 0;
        Row(0, KindSphere, 100, 300);
        F(0, ocombo) = c.combo;
        Row(5, static_cast<float>(c.kind), 120.7f, 310.9f);
        CaptureOutcome(0, 5);
        EXPECT_EQ(score, c.points) << c.kind;
        ASSERT_FALSE(scoreget.empty());
        // The score popup sits at the creature's truncated x (120.7 gives 120) and 32 above its
        // truncated y.
        EXPECT_EQ(scoreget.back()->x, 120);
        EXPECT_EQ(scoreget.back()->y, 310 - 32);
        EXPECT_EQ(F(0, ocombo), c.combo + 1);
    }
}

TEST_F(ObjectsTest, CaptureTurnsANormalCreatureIntoAHatItem) {
    Row(0, KindSphere, 100, 300, 0, MoveStraight);
    F(0, oxs) = 9;
    F(0, oys) = 1;
    F(0, oang) = 40;
    F(0, ospin) = 6;
    F(0, ocol) = 11;
    F(0, ocolx) = 3;
    F(0, ocoly) = 2;
    F(0, ohp) = 20;
    F(0, oanim) = 5;
    Row(7, 12, 130, 310);
    // A copy of the sphere row is taken before capture, so the kept fields can be compared one by
    // one.
    std::vector<float> sphere(&Obj[0], &Obj[ObjFields]);
    CaptureOutcome(0, 7);
    EXPECT_EQ(F(0, okind), KindHat);
    // The hat's state is 212 for creature kind 12, and 220 for kind 20 below. It starts rising at
    // ys -8 with no sideways speed.
    EXPECT_EQ(F(0, ostate), 212);
    EXPECT_EQ(F(0, oxs), 0);
    EXPECT_EQ(F(0, oys), -8);
    EXPECT_EQ(F(0, omove), MoveRise);
    for (int k : {ox, oy, oang, ospin, oanim, oalpha, ohp, ocol, ocolx, ocoly})
        EXPECT_EQ(F(0, k), sphere[k]) << "field " << k;
    // The creature's row went first, so the burst's first spark took it.
    EXPECT_GT(F(7, okind), 500);
    EXPECT_EQ(Achieved[KilledAward(12)], 1);
    EXPECT_EQ(MyBest[StatCaptured], 1);
    // A new kill award plays its sound before the capture sound.
    EXPECT_EQ(Cued(), (std::vector<int>{SfxAward, SfxCapture}));
}

TEST_F(ObjectsTest, CaptureDrawsAndSoundsInOrder) {
    struct Case { float state; bool awardFlagSet; unsigned draws; std::vector<int> sounds; };
    const Case cases[] = {
        {StateNormal, true, 52, {SfxCapture}},
        {StateNormal, false, 54, {SfxAward, SfxCapture}},
        {StateBoss, false, 54, {SfxBossHit, SfxCapture}},
        {StateBig3, false, 52, {SfxCapture}},
    };
    for (const Case& c : cases) {
        Obj.fill(0);
        Achieve.fill(0);
        if (c.awardFlagSet) GiveAchieve(KilledAward(12));
        qvtest::SoundLog().clear();
        Row(3, KindSphere, 100, 300);
        Row(9, 12, 130, 310, c.state);
        F(9, ohp) = 5;
        ResetRandDraws();
        CaptureOutcome(3, 9);
        EXPECT_EQ(RandDraws(), c.draws) << c.state;
        EXPECT_EQ(Cued(), c.sounds) << c.state;
    }
}

TEST_F(ObjectsTest, CaptureShrinksOneStepAndHurtsBosses) {
    // A StateBig4 creature takes four spheres; only the fourth leaves a hat.
    Row(9, 20, 500, 300, StateBig4);
    // The creature stays kind 20, loses one size step per sphere and gets no award until the last
    // sphere.
    const float steps[] = {StateBig3, StateBig2, StateNormal};
    for (float want : steps) {
        Row(2, KindSphere, 480, 300, StateBig4);
        CaptureOutcome(2, 9);
        EXPECT_EQ(F(9, ostate), want);
        EXPECT_EQ(F(9, okind), 20);
        // The sphere is used up; the burst's first spark may take its row again.
        EXPECT_NE(F(2, okind), KindHat);
        EXPECT_EQ(Achieved[KilledAward(20)], 0);
        Obj.fill(0);
        Row(9, 20, 500, 300, want);
    }
    Row(2, KindSphere, 480, 300, StateBig4);
    CaptureOutcome(2, 9);
    EXPECT_EQ(F(2, okind), KindHat);
    // The last capture leaves a hat from kind 20, and StatCaptured counts all four spheres.
    EXPECT_EQ(F(2, ostate), 220);  // no size state left on the hat
    EXPECT_EQ(Achieved[KilledAward(20)], 1);
    EXPECT_EQ(MyBest[StatCaptured], 4);

    // A boss loses a hit point and leaves no hat.
    Obj.fill(0);
    Row(4, KindSphere, 480, 300);
    Row(9, 10, 500, 300, StateBoss);
    // A boss hit takes one hit point and leaves the creature's kind and award untouched.
    F(9, ohp) = 3;
    CaptureOutcome(4, 9);
    EXPECT_EQ(F(9, ohp), 2);
    EXPECT_EQ(F(9, okind), 10);
    EXPECT_EQ(Achieved[KilledAward(10)], 0);
}

TEST_F(ObjectsTest, SpinnerLetsTheSpherePass) {
    Row(0, KindSphere, 100, 300);
    Row(1, 4, 100, 300);
    Row(2, 6, 100, 300);
    ResetRandDraws();
    // Kind 4 lets the sphere through: no draws, no combo, no sound, and the sphere keeps its kind.
    // Kind 6 is captured as usual.
    CaptureOutcome(0, 1);
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_EQ(F(0, okind), KindSphere);
    EXPECT_EQ(F(0, ocombo), 0);
    EXPECT_TRUE(Cued().empty());
    CaptureOutcome(0, 2);
    EXPECT_EQ(F(0, okind), KindHat);
    EXPECT_EQ(F(1, okind), 4);
}

TEST_F(ObjectsTest, FullPoolStillMakesTheHat) {
    // Every row holds kind 600, so the only row that comes free during the capture is the
    // creature's own.
    for (int r = 0; r < ObjRows; ++r) Row(r, 600, 0, 0);
    Row(0, KindSphere, 100, 300);
    Row(999, 3, 100, 300, StateNormal);
    ResetRandDraws();
    CaptureOutcome(0, 999);
    EXPECT_EQ(F(0, okind), KindHat);
    // The creature's own row was the only free one: one spark.
    EXPECT_GT(F(999, okind), 500);
    EXPECT_EQ(MyBest[StatCaptured], 1);
}

// ---- drawing --------------------------------------------------------------------------

TEST_F(ObjectsTest, AppearGrowsUnderASpinningGhost) {
    Row(0, 46, 300, 400, StateAppear);
    // The appear starts at -60 and moves 0.5 per draw, so it ends at 0 after 120 draws. Until then
    // the ghost turns at -16 per draw at half alpha. The creature turns at 4 per draw and scales
    // as n / 120.
    for (int n = 1; n <= 121; ++n) {
        pf::ClearRecordedDraws();
        Draw(0, 1, 1);
        const auto d = Images();
        if (n <= 120) {
            EXPECT_FLOAT_EQ(F(0, ostate), -60 + 0.5f * n) << n;
            ASSERT_EQ(d.size(), 4u) << n;  // ghost plain + glow, creature plain + glow
            // The layer keeps turns modulo 360: the same picture.
            EXPECT_FLOAT_EQ(d[0].rot, std::fmod(1920.0f - 16 * n, 360.0f)) << n;
            EXPECT_FLOAT_EQ(d[0].alpha, 0.5f) << n;
            EXPECT_FLOAT_EQ(d[0].sx, 1.0f);
            EXPECT_FLOAT_EQ(d[2].rot, std::fmod(4.0f * n - 480, 360.0f)) << n;
            EXPECT_NEAR(d[2].sx, n / 120.0f, 1e-6) << n;
            EXPECT_FLOAT_EQ(d[2].alpha, 1.0f);
        } else {
            EXPECT_EQ(F(0, ostate), 0);
            EXPECT_EQ(d.size(), 2u);
        }
    }
    // A frame that is not drawn still moves the appear on.
    Row(0, 46, 300, 400, StateAppear);
    // With slow mode on and SkipDraw set, nothing is drawn but the state still moves from -60 to
    // -59.5.
    Options[OptSlow] = 1;
    SkipDraw = 1;
    pf::ClearRecordedDraws();
    Draw(0, 1, -1);
    EXPECT_EQ(F(0, ostate), -59.5f);
    EXPECT_TRUE(Images().empty());
    Options[OptSlow] = 0;
    SkipDraw = 0;
}

TEST_F(ObjectsTest, TintShimmersByTruncatedPhases) {
    struct Case { int rgb[3]; int col; float p, q; int want[3]; };
    // The shimmer phases are truncated, so 0.9 and -0.9 act like 0 and leave the colour as it is.
    // Colour 26 does not shimmer. A colour above 27 reads its RGB from colour 13.
    const Case cases[] = {
        {{255, 100, 100}, 27, 3, 2, {214, 134, 151}},
        {{128, 128, 128}, 5, 3, 2, {87, 162, 179}},
        {{128, 128, 128}, 5, 1, 0, {66, 193, 195}},
        {{128, 128, 128}, 5, 0.9f, -0.9f, {128, 128, 128}},
        {{128, 128, 128}, 26, 3, 2, {128, 128, 128}},
        {{128, 128, 128}, 40, 3, 2, {87, 162, 179}},  // unknown colour reads colour 13
    };
    for (const Case& c : cases) {
        CPal.fill(0);
        // The inked slot follows the colour lookup: 13 for an unknown colour, otherwise the colour
        // itself.
        Ink3(c.col > 27 ? 13 : c.col, c.rgb[0], c.rgb[1], c.rgb[2]);
        Row(0, 101, 0, 0);
        F(0, ocol) = static_cast<float>(c.col);
        F(0, ocolx) = c.p;
        F(0, ocoly) = c.q;
        pf::ClearRecordedDraws();
        Draw(0, 1, 1);
        const auto d = Images();
        ASSERT_FALSE(d.empty());
        EXPECT_EQ(d[0].r, c.want[0]) << c.col << " " << c.p;
        EXPECT_EQ(d[0].g, c.want[1]) << c.col << " " << c.p;
        EXPECT_EQ(d[0].b, c.want[2]) << c.col << " " << c.p;
    }
    // Frozen: plain colour 20.
    Ink3(20, 10, 20, 30);
    // A frozen creature draws colour 20 unchanged, whatever its shimmer phase.
    Row(0, 5, 0, 0, StateFrozen);
    F(0, ocolx) = 3;
    pf::ClearRecordedDraws();
    Draw(0, 1, 1);
    EXPECT_EQ(Images()[0].r * 65536 + Images()[0].g * 256 + Images()[0].b,
              10 * 65536 + 20 * 256 + 30);
}

TEST_F(ObjectsTest, HatItemShowsItsCreatureThenThePickupFrame) {
    struct Case { int hat; int sheet, frame; };
    // The hat draws the creature at frame (hat - 1) % 10 * 10 from its sheet, then pickup frame 53
    // of sheet 2. With colour 13 at 128 grey the tint is 137, 128, 159.
    const Case cases[] = {{1, 15, 0}, {10, 15, 90}, {11, 16, 0}, {50, 19, 90}};
    Ink3(13, 128, 128, 128);
    for (const Case& c : cases) {
        Row(0, KindHat, 200, 300, StateHatItem + c.hat);
        pf::ClearRecordedDraws();
        Draw(0, 1, 1);
        const auto d = Images();
        ASSERT_EQ(d.size(), 4u);
        EXPECT_EQ(d[0].image, kSheetBase + c.sheet) << c.hat;
        EXPECT_EQ(d[0].frame, c.frame) << c.hat;
        EXPECT_EQ(d[0].y, 300);
        EXPECT_EQ(d[0].r * 65536 + d[0].g * 256 + d[0].b, 137 * 65536 + 128 * 256 + 159);
        EXPECT_EQ(d[2].image, kSheetBase + 2);
        EXPECT_EQ(d[2].frame, 53);
    }
    // The tinted channels are capped at 255: from 250, 10, 230 the hat draws 255, 10, 255.
    Ink3(13, 250, 10, 230);
    pf::ClearRecordedDraws();
    Draw(0, 1, 1);
    const auto d = Images();
    EXPECT_EQ(d[0].r * 65536 + d[0].g * 256 + d[0].b, 255 * 65536 + 10 * 256 + 255);
}

TEST_F(ObjectsTest, SheetsFramesSizesAndGlow) {
    // With scrx 100, each image lands at screen x 300 - 100 = 200.
    scrx = 100;
    struct Case { float kind, anim, state; int size, facing; int image, frame; float y, glow; };
    const Case cases[] = {
        {37, 27.5f, 0, 1, 1, kSheetBase + 18, 66, 400, 1.2f},
        {11, 20, 0, 1, 1, kSheetBase + 16, 5, 400, 1.2f},
        {8, 34, StateSquashed, 1, 1, kSheetBase + 15, 78, 400, 1.2f},
        {20, 0, StateBig3, 3, -1, kSheetBase + 16, 90, 336, 1.2f},
        {45, 0, StateBoss, 4, 1, kSheetBase + 19, 40, 304, 1.1f},
        {45, 0, StateBoss, 4, -1, kSheetBase + 19, 40, 304, 1.2f},
        {153, 0, 0, 1, 1, kSheetBase + 2, 52, 400, 1.2f},
        {KindPlatH, 0, StatePlatform, 1, -1, kSheetBase + 5, 18, 400, 1.2f},
        {1002, 0, StateFalling, 1, 1, kSheetBase + 5, 1, 400, 1.2f},
    };
    for (const Case& c : cases) {
        Row(0, c.kind, 300, 400, c.state);
        F(0, oanim) = c.anim;
        F(0, oang) = 30;
        pf::ClearRecordedDraws();
        Draw(0, c.size, c.facing);
        const auto d = Images();
        ASSERT_EQ(d.size(), 2u) << c.kind;
        EXPECT_EQ(d[0].image, c.image) << c.kind;
        EXPECT_EQ(d[0].frame, c.frame) << c.kind;
        EXPECT_EQ(d[0].x, 200) << c.kind;
        EXPECT_EQ(d[0].y, c.y) << c.kind;
        EXPECT_FLOAT_EQ(d[0].sx, static_cast<float>(c.facing * c.size)) << c.kind;
        EXPECT_FLOAT_EQ(d[0].rot, 30);
        EXPECT_EQ(d[1].image, c.image + 25);
        EXPECT_FLOAT_EQ(d[1].sx, c.facing * c.size * c.glow) << c.kind;
    }
    // Kinds outside every range draw nothing.
    for (float k : {100.0f, 500.0f, 600.0f, 1000.0f, 1100.0f, 5000.0f, 5100.0f, 60.0f, 0.0f}) {
        // None of these kinds produces an image.
        Row(0, k, 300, 400);
        pf::ClearRecordedDraws();
        Draw(0, 1, 1);
        EXPECT_TRUE(Images().empty()) << k;
    }
}

TEST_F(ObjectsTest, SparksCatAndDebrisAlpha) {
    // Debris kind 512 draws from the star image at frame 11 with x scale 1.25. With oalpha 0.5 it
    // draws at alpha 0.4.
    Row(0, 512, 300, 400, 0, MoveDebris);
    F(0, oalpha) = 0.5f;
    pf::ClearRecordedDraws();
    Draw(0, 1, -1);
    auto d = Images();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].image, kStars);
    EXPECT_EQ(d[0].frame, 11);
    EXPECT_FLOAT_EQ(d[0].sx, 1.25f);
    EXPECT_FLOAT_EQ(d[0].alpha, 0.4f);

    struct Case { int wave; float y; };
    // wavewimbletoe bobs a shot cat's y: 6 px down at 90, 6 px up at 270, unchanged at 0.
    for (const Case& c : {Case{90, 406}, Case{270, 394}, Case{0, 400}}) {
        wavewimbletoe = c.wave;
        Row(0, KindWimbletoe, 300, 400, StateShot);
        pf::ClearRecordedDraws();
        Draw(0, 1, 1);
        d = Images();
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].frame, 59);
        EXPECT_EQ(d[0].y, c.y) << c.wave;
    }
}

// ---- update step ----------------------------------------------------------------------

TEST_F(ObjectsTest, CounterAdvancesWrapsAndDrawsByState) {
    // First advance from the unseeded generator.
    Row(0, 1, 500, 300);
    // The first advance comes from the seeded generator, so its exact float is reproducible.
    int col, row;
    Update(0, 1, col, row);
    EXPECT_FLOAT_EQ(F(0, oanim), 0.98379773f);

    struct Case { float kind, state; int lo, hi; };
    const Case cases[] = {
        {1, StateNormal, 25, 31}, {28, StateNormal, 9, 10}, {10, StateBoss, 270, 270},
        {34, StateBoss, 39, 39},  {44, StateBoss, 17, 17},  {34, StateNormal, 25, 31},
    };
    for (const Case& c : cases) {
        Row(0, c.kind, 500, 300, c.state);
        int pass = 0;
        float last = 0;
        do {
            last = F(0, oanim);
            Update(0, 1, col, row);
            ++pass;
        } while (F(0, oanim) >= last && pass < 400);
        EXPECT_GE(pass, c.lo) << c.kind << " " << c.state;
        EXPECT_LE(pass, c.hi) << c.kind << " " << c.state;
        EXPECT_EQ(F(0, oanim), 0);
    }

    // Exactly 27 stays; shots keep theirs; squashed pins to 34; frozen keeps its counter.
    Row(0, 1, 500, 300, StateBoss);
    // The assert makes sure the float sum lands exactly on 27. The counter then stays at 27
    // without wrapping.
    F(0, oanim) = 27.0f - 0.1f;
    ASSERT_EQ(F(0, oanim) + 0.1f, 27.0f);
    Update(0, 1, col, row);
    EXPECT_FLOAT_EQ(F(0, oanim), 27.0f);
    struct Still { float state, anim, want; unsigned draws; };
    // Shot, squashed and frozen rows draw nothing random. Squashed pins the counter to 34. Hat
    // items and appearing rows take one draw each.
    for (const Still& s : {Still{StateShot, 40, 40, 0}, Still{StateSquashed, 3, 34, 0},
                           Still{StateFrozen, 12, 12, 0}, Still{StateHatItem + 3, 1, 1, 1},
                           Still{StateAppear, 1, 1, 1}}) {
        Row(0, 2, 500, 300, s.state);
        F(0, oanim) = s.anim;
        ResetRandDraws();
        Update(0, 1, col, row);
        EXPECT_EQ(RandDraws(), s.draws) << s.state;
        if (s.draws == 0) {
            EXPECT_EQ(F(0, oanim), s.want) << s.state;
        }
    }
    // A row freed earlier in the pass still takes its draw.
    Row(0, 0, 500, 300);
    // A row with kind 0 still costs one random draw.
    ResetRandDraws();
    Update(0, 1, col, row);
    EXPECT_EQ(RandDraws(), 1u);
}

TEST_F(ObjectsTest, MotionSkipsOwnMoversAndStillStates) {
    struct Case { float move, state; int facing; float x, y, ang; };
    const Case cases[] = {
        {MoveWalk, 0, 1, 503, 298, 12},     {MovePlatH, 0, 1, 500, 298, 12},
        {MoveSurge, 0, 1, 500, 298, 12},    {MoveStep, 0, 1, 500, 298, 12},
        {MoveHopWalk, 0, 1, 500, 298, 12},  {MoveDash, 0, 1, 500, 298, 12},
        {MoveWalk, 0, -1, 503, 298, 8},     {MoveWalk, StateFrozen, 1, 500, 300, 10},
        {MoveWalk, StateSquashed, 1, 500, 300, 10}, {MoveWalk, StateShot, 1, 503, 298, 12},
    };
    for (const Case& c : cases) {
        Row(0, 5, 500, 300, c.state, c.move);
        F(0, oxs) = 3;
        F(0, oys) = -2;
        F(0, oang) = 10;
        F(0, ospin) = 2;
        int col, row;
        Update(0, c.facing, col, row);
        EXPECT_EQ(F(0, ox), c.x) << c.move << " " << c.state;
        EXPECT_EQ(F(0, oy), c.y) << c.move << " " << c.state;
        EXPECT_EQ(F(0, oang), c.ang) << c.move << " " << c.state;
    }
}

TEST_F(ObjectsTest, RemovalOutsideTheReach) {
    // With aimx 1000, an ordinary row is kept for x from 804 to 2476. A frozen row at 700 is
    // dropped. A platform state at 700 survives, and KindPlatH goes only below about 488. A boss
    // is kept at any x.
    aimx = 1000;
    struct Case { float kind, state, x; bool kept; int held; };
    const Case cases[] = {
        {5, 0, 804, true, HeldNone},           {5, 0, 803.9f, false, HeldNone},
        {5, 0, 2476, true, HeldNone},          {5, 0, 2476.1f, false, HeldNone},
        {5, StateFrozen, 700, false, HeldNone}, {5, StatePlatform, 700, true, HeldNone},
        {KindPlatH, StatePlatform, 487.9f, false, HeldNone}, {10, StateBoss, -5000, true, HeldNone},
        {KindHatThrown, 0, 700, false, HeldHat}, {KindHatThrown, 0, 2600, false, HeldHat},
        {KindHatThrown, 0, 1500, true, HeldFlower},
    };
    for (const Case& c : cases) {
        Row(0, c.kind, c.x, 300, c.state, MovePlatH);
        // Thrown-hat cases start holding a flower. Dropping an out-of-range thrown hat sets BHeld
        // to HeldHat, and one kept in range leaves the flower.
        BHeld = HeldFlower;
        if (c.held == HeldNone) BHeld = HeldNone;
        int col, row;
        Update(0, 1, col, row);
        EXPECT_EQ(F(0, okind) != 0, c.kept) << c.kind << " " << c.x;
        EXPECT_EQ(BHeld, c.held) << c.kind << " " << c.x;
    }
}

TEST_F(ObjectsTest, HitPointsRunOut) {
    aimx = 0;
    Row(0, 10, 500, 300, StateBoss);
    int col, row;
    // At ohp exactly 0 the boss stays. Only a negative value ends it.
    Update(0, 1, col, row);
    EXPECT_EQ(F(0, okind), 10);  // ohp 0 stays

    F(0, ohp) = -0.5f;
    ResetRandDraws();
    Update(0, 1, col, row);
    // The row went free first, so the burst's first spark lands in it; 48 sparks.
    EXPECT_EQ(Live(), 48);
    EXPECT_GT(F(0, okind), 500);
    EXPECT_EQ(F(0, ohp), 0);
    EXPECT_EQ(Achieved[731], 1);
    const auto ids = Cued();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), SfxHpOut);

    // Whatever the kind: a row freed earlier (kind 0) counts at kind 0's number, 721, and
    // a kind past the award tables counts nothing; the rest as usual.
    struct Case {
        int kind, counted;
    };
    // Kind 0 is counted under award 721. Kind 1001 is beyond the award tables and counts nothing,
    // yet still bursts into 48 sparks.
    for (const Case c : {Case{0, 721}, Case{1001, -1}}) {
        Obj.fill(0);
        Achieved.fill(0);
        Row(0, static_cast<float>(c.kind), 500, 300);
        F(0, ohp) = -1;
        Update(0, 1, col, row);
        EXPECT_EQ(Live(), 48) << c.kind;
        EXPECT_EQ(std::count_if(Achieved.begin(), Achieved.end(), [](int v) { return v != 0; }),
                  c.counted < 0 ? 0 : 1) << c.kind;
        if (c.counted >= 0) {
            EXPECT_EQ(Achieved[c.counted], 1) << c.kind;
        }
    }
}

TEST_F(ObjectsTest, TileCellAndRemovalBelowThePlayfield) {
    struct Case { float x, y; int col, row; bool kept; };
    // Column is (x + 32) / 64 truncated toward zero, so -95.9 and 31.9 both land in column 0 and
    // -96 lands in column -1. Row is (y - 64) / 64, the same way. A row with y at 64 + 896 reaches
    // row 14 and is removed.
    const Case cases[] = {
        {-95.9f, 64, 0, 0, true},  {31.9f, 64, 0, 0, true}, {-96, 64, -1, 0, true},
        {32, 64, 1, 0, true},      {64, 64 - 40, 1, 0, true}, {64, 0, 1, -1, true},
        {64, 64 + 895.5f, 1, 13, true}, {64, 64 + 896, 1, 14, false},
    };
    for (const Case& c : cases) {
        Row(0, 5, c.x, c.y, StateFrozen);
        int col = 99, row = 99;
        Update(0, 1, col, row);
        EXPECT_EQ(col, c.col) << c.x << " " << c.y;
        EXPECT_EQ(row, c.row) << c.x << " " << c.y;
        EXPECT_EQ(F(0, okind) != 0, c.kept) << c.x << " " << c.y;
    }
    Row(0, KindHatThrown, 100, 64 + 900, StateFrozen);
    // A thrown hat that falls below the playfield is removed. BHeld becomes HeldHat, replacing the
    // ice.
    BHeld = HeldIce;
    int col, row;
    Update(0, 1, col, row);
    EXPECT_EQ(F(0, okind), 0);
    EXPECT_EQ(BHeld, HeldHat);
}

// ---- tile probe -----------------------------------------------------------------------

TEST_F(ObjectsTest, ProbeRoofTests) {
    RowValues pr;
    // A slab above: roof test 1.
    grid[GridAt(5, 4)] = CellSlab;
    // The row is rising in cell (5, 5) under a slab at (5, 4). At y 394 the roof turns ys -5 into
    // 2, and at 408 it does not. Contact stays 0 either way.
    for (float y : {394.0f, 408.0f}) {
        Row(0, 5, 320, y);
        F(0, oys) = -5;
        Probe(0, 5, 5, pr);
        const bool hit = y == 394.0f;
        EXPECT_EQ(F(0, oys), hit ? 2 : -5) << y;
        EXPECT_EQ(pr.contact, 0) << y;  // the roof pop takes the hit back
        EXPECT_EQ(F(0, oy), y);
    }
    grid.fill(0);
    // In a room base: roof test 2.
    grid[GridAt(5, 5)] = CellRoomBase;
    // In a room base only offsets 50, 31 and 48 hit. A hit puts y at 460 and ys at 2.
    for (float m : {50.0f, 31.0f, 48.0f, 30.0f, 32.0f, 40.0f, 47.5f}) {
        Row(0, 5, 320, 64 + 320 + m);
        F(0, oys) = -5;
        Probe(0, 5, 5, pr);
        const bool hit = m == 50.0f || m == 31.0f || m == 48.0f;
        EXPECT_EQ(F(0, oy), hit ? 460 : 64 + 320 + m) << m;
        EXPECT_EQ(F(0, oys), hit ? 2 : -5) << m;
        EXPECT_EQ(pr.contact, 0) << m;
    }
    // Not rising, or too high up: no roof tests.
    Row(0, 5, 320, 434);
    // Without upward speed there is no roof test. In row 1, even a rising row under a slab is not
    // tested.
    Probe(0, 5, 5, pr);
    EXPECT_EQ(pr.contact, 0);
    grid[GridAt(5, 1)] = CellSlab;
    Row(0, 5, 320, 64 + 64 + 10);
    F(0, oys) = -5;
    Probe(0, 5, 1, pr);
    EXPECT_EQ(pr.contact, 0);
}

TEST_F(ObjectsTest, ProbeWallTests) {
    const int tcol = 5, trow = 4;
    // x = tcol * 64 - 32 + r. A wall in column 4 pushes a row with r under 16 out to 320, with
    // contact 1. A wall in column 6 pulls a row with r above 48 back to 320, with contact -1. At
    // exactly 16 or 48 the row stays where it is.
    const float y = 64 + 4 * 64;  // m 0
    struct Case { int solidCol, solidRow; float r, m; float x; int contact; };
    const Case cases[] = {
        {4, 4, 15.5f, 0, 320, 1},  // 16.5 px to the right
        {4, 4, 16, 0, 304, 0},
        {4, 4, 0, 0, 320, 1},
        {6, 4, 48.5f, 0, 320, -1},
        {6, 4, 48, 0, 336, 0},
        {6, 4, 32, 0, 320, 0},
        {4, 4, 32, 0, 320, 0},
        {6, 5, 48.5f, 32, 336.5f, 0},
        {6, 5, 48.5f, 32.5f, 320, -1},
        {4, 5, 10, 40, 320, 1},
    };
    for (const Case& c : cases) {
        grid.fill(0);
        grid[GridAt(c.solidCol, c.solidRow)] = CellWall;
        Row(0, 5, tcol * 64 - 32 + c.r, y + c.m);
        RowValues pr;
        Probe(0, tcol, trow, pr);
        EXPECT_EQ(F(0, ox), c.x) << c.solidCol << "," << c.solidRow << " r " << c.r;
        EXPECT_EQ(pr.contact, c.contact) << c.solidCol << "," << c.solidRow << " r " << c.r;
    }
    // Columns 0 and 999 make no lower-row test.
    for (int col : {0, 999}) {
        // In columns 0 and 999, a wall in the next row beside them gives no contact.
        grid.fill(0);
        grid[GridAt(col == 0 ? 1 : 998, 5)] = CellWall;
        Row(0, 5, col * 64.0f + (col == 0 ? 20.0f : -20.0f), y + 40);
        RowValues pr;
        Probe(0, col, trow, pr);
        EXPECT_EQ(pr.contact, 0) << col;
    }
    // A spark beside a wall keeps its place but gets its floor lines.
    grid.fill(0);
    grid[GridAt(4, 4)] = CellWall;
    grid[GridAt(5, 5)] = CellFloor;
    Row(0, 520, 300, y, 0, MoveDebris);
    RowValues pr;
    Probe(0, tcol, trow, pr);
    EXPECT_EQ(F(0, ox), 300);
    EXPECT_EQ(pr.contact, 0);
    EXPECT_EQ(pr.landY1, 5 * 64 + 64 - 56);
}

TEST_F(ObjectsTest, ProbeFloorLinesAndGates) {
    // 64 + 1160 is the default for both lines when no floor is found.
    const int deflt = 64 + 1160;
    struct Case { int below, own; int y1, y0; };
    const Case cases[] = {
        {CellFloor, 0, 5 * 64 + 8, deflt},    {CellLadder, 0, 5 * 64 + 8, deflt},
        {CellCatTrail, CellFloor, 5 * 64 + 8, 4 * 64 + 8},
        {CellSpring, 0, deflt, deflt},        {0, CellSlab, deflt, 4 * 64 + 8},
        {CellWater, 0, deflt, deflt},         {CellToken, 0, deflt, deflt},
    };
    for (const Case& c : cases) {
        grid.fill(0);
        grid[GridAt(5, 5)] = c.below;
        grid[GridAt(5, 4)] = c.own;
        Row(0, 5, 320, 64 + 256 + 8);
        RowValues pr;
        Probe(0, 5, 4, pr);
        EXPECT_EQ(pr.landY1, c.y1) << c.below << " " << c.own;
        EXPECT_EQ(pr.landY0, c.y0) << c.below << " " << c.own;
    }
    // Outside the gates everything keeps its set-up value.
    grid.fill(CellFloor);
    struct Gate { float kind; int col, row; };
    // Out-of-range columns and rows, kind 5000 and horizontal platforms get the default lines,
    // cleared contact and floorahead, and foot 56, even on an all-floor grid.
    for (const Gate& g : {Gate{5, -1, 4}, Gate{5, 1000, 4}, Gate{5000, 5, 4},
                          Gate{KindPlatH, 5, 4}, Gate{5, 5, -1}, Gate{5, 5, 14}}) {
        Row(0, g.kind, 320, 300);
        F(0, oys) = -5;
        RowValues pr;
        pr.contact = 9;
        pr.floorahead = 9;
        Probe(0, g.col, g.row, pr);
        EXPECT_EQ(pr.landY1, deflt);
        EXPECT_EQ(pr.landY0, deflt);
        EXPECT_EQ(pr.contact, 0);
        EXPECT_EQ(pr.floorahead, 0);
        EXPECT_EQ(pr.ofoot, 56);
    }
}

// ---- cat trail ------------------------------------------------------------------------

TEST_F(ObjectsTest, CatPaintsItsRow) {
    struct Case { int code; float r; bool painted; unsigned draws; bool sound; };
    const Case cases[] = {
        {CellEmpty, 0, true, 0, false},   {CellToken, 0, true, 58, true},
        {CellCredit + 1, 10, true, 58, true}, {CellSpring, 0, true, 58, true},
        {CellLadder, 0, true, 58, true},  {CellBad + 5, 0, true, 58, true},
        {CellCatTrail, 0, true, 0, false}, {CellWall, 0, false, 0, false},
        {CellRoomBase, 0, false, 0, false}, {CellEmpty, 32, false, 0, false},
    };
    for (const Case& c : cases) {
        Obj.fill(0);
        grid.fill(0);
        grid[GridAt(5, 4)] = c.code;
        // The old cell value 9 is set so the burst sparks can be checked for taking that colour.
        gridi[GridAt(5, 4)] = 9;
        qvtest::SoundLog().clear();
        Row(0, KindWimbletoe, 320 + c.r, 64 + 256, StateShot);
        ResetRandDraws();
        RowValues pr;
        Probe(0, 5, 4, pr);
        EXPECT_EQ(grid[GridAt(5, 4)] == CellCatTrail, c.painted) << c.code << " " << c.r;
        if (c.painted) {
            EXPECT_EQ(gridi[GridAt(5, 4)], 26);
        }
        EXPECT_EQ(RandDraws(), c.draws) << c.code;
        EXPECT_EQ(Cued() == std::vector<int>{SfxBreak}, c.sound) << c.code;
        if (c.sound) {
            EXPECT_EQ(Live(), 10);  // the cat and nine sparks in the old colour
            EXPECT_EQ(F(1, ocol), 9);
            for (const auto& e : qvtest::SoundLog()) {
                if (e.kind == qvtest::SoundEvent::Volume) {
                    EXPECT_FLOAT_EQ(e.value, 0.3f);
                }
            }
        }
    }
    // Left of column 0's centre line the remainder is negative: it paints.
    grid.fill(0);
    // At x -50 the offset from column 0's centre is negative, under the limit, so the cell is
    // painted.
    Row(0, KindWimbletoe, -50, 64 + 256, StateShot);
    Paint(0, 0, 4);
    EXPECT_EQ(grid[GridAt(0, 4)], CellCatTrail);
    // Above row 0: nothing. Another kind: nothing.
    grid.fill(0);
    // Row -1 is left alone, and so is a non-cat kind.
    Paint(0, 0, -1);
    Row(0, 5, 320, 64 + 256);
    Paint(0, 5, 4);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), CellCatTrail), 0);
    // Two cats in one cell: one burst.
    grid[GridAt(5, 4)] = CellToken;
    Row(0, KindWimbletoe, 330, 64 + 256, StateShot);
    // Both cats stand in one token cell. The first paints and bursts. The second finds cat trail,
    // which paints silently.
    Row(1, KindWimbletoe, 335, 64 + 256, StateShot);
    ResetRandDraws();
    Paint(0, 5, 4);
    Paint(1, 5, 4);
    EXPECT_EQ(RandDraws(), 58u);  // nine sparks and the sound's rate
}

}  // namespace
