/*
 * Tests of level building that drive each stage in turn (day choice, set-up, parameters,
 * hand-over, terrain and contents) and also the whole GetLevel call, then check the shared globals
 * those stages write: Plan, world, LevelLong, inks, the grid, the caption, the tune and the random
 * state. The stages talk only through globals, so each case sets every input it relies on before
 * the call it tests. Several tests save RandState before a phase to prove that phase makes no
 * draws, or count draws with ResetRandDraws and RandDraws. Others rebuild a day and expect
 * identical results, so a build depends only on its day and level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/display.h"
#include "core/ink.h"
#include "core/random.h"
#include "core/stars.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "level/contents.h"
#include "level/leveldate.h"
#include "level/params.h"
#include "level/roster.h"
#include "level/terrain.h"
#include "level/trace.h"
#include "play/game.h"
#include "play/player.h"

namespace {

// Fixture shared by every test, so each one starts from the same registered baddies, empty Bosses
// and screen size.
class Build : public ::testing::Test {
protected:
    // Runs before each test because the level code keeps its state in globals that earlier tests
    // leave behind.
    void SetUp() override {
        RegisterBaddies();
        Bosses.fill(0);
        // The star bounds checked later, -32 and 1312, lie 32 past each edge of this width.
        JScrw = 1280;
        JScrh = 960;
    }
    // Clears the trace hook so the lambda in TraceLinesInOrder, which holds a reference to a local
    // vector, is not called after that vector is gone.
    void TearDown() override { SetBuildTrace(nullptr); }
    // Builds like a game: the day chosen, Level set, GetLevel called.
    static void BuildDay(int y, int m, int d, int level) {
        // Must come first: ChooseDay sets PlayDay and the other day globals that every later stage
        // reads.
        ChooseDay(y, m, d);
        Level = level;
        GetLevel(GameMode, level);
    }
};

// Whole parameter phase of five days, as the hand-over finds it.
TEST_F(Build, WholeParameterPhaseExamples) {
    // Inputs are y, m, d and level; weekday is the expected PlayDay; base is LevelLong straight
    // after set-up; stepBefore is RowStep before the hand-over and stepAfter is RowStep after it;
    // every other field is a value expected after LevelParameters.
    struct Case {
        int y, m, d, weekday, level;
        int world, base, levelLong, tweedoo;
        int midFrom, midTo, midStyle, tokens, items, baddies;
        int rowA, rowB, rowC, rowBOn, rowCOn, stepBefore, stepAfter;
        int spanMin, spanMax, platform, room, ladder, gap, water, alt, floorInk, backInk;
    };
    const Case cases[] = {
        {2026, 12, 14, 0, 1, 3, 228, 228, -2, 85, 147, 0, 125, 70, 30, 3, 8, 8, 1, 1, 2, 3,
         1, 3, 20, 20, 60, 60, 1, 0, 8, 10},
        {2026, 12, 11, 4, 4, 10, 672, 672, 1, 277, 398, 3, 200, 115, 320, 2, 12, 7, 1, 0, 0, 1,
         4, 10, 20, 20, 30, 80, 1, 0, 26, 20},
        {2027, 4, 1, 3, 3, 2, 600, 250, -3, 246, 393, -3, 5, 45, 24, 13, 13, 13, 1, 1, 1, 3,
         80, 100, 80, 0, 100000, 16000, -2, 1, 11, 3},
        {2026, 12, 25, 4, 2, 4, 512, 512, 1, 200, 336, -3, 150, 100, 136, 2, 10, 4, 1, 0, 4, 5,
         4, 14, 20, 20, 40, 40, 1, 0, 6, 18},
        {2026, 10, 31, 5, 4, 2, 816, 950, -1, 357, 579, 3, 200, 145, 248, 13, 13, 13, 1, 0, 1, 2,
         10, 20, 20, 20, 100000, 16000, -1, 0, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        ChooseDay(c.y, c.m, c.d);
        // ASSERT ends the whole test on a wrong weekday, since every later expectation for the day
        // depends on it.
        ASSERT_EQ(PlayDay, c.weekday);
        Level = c.level;
        LevelSetUp(GameMode, c.level);
        // LevelParameters may change this length: 2027-04-01 goes from 600 to 250 and 2026-10-31
        // from 816 to 950, while the two December Fridays and the Monday keep theirs.
        EXPECT_EQ(LevelLong, c.base);
        LevelParameters(c.level);
        const LevelPlan& p = Plan;
        EXPECT_EQ(world, c.world);
        EXPECT_EQ(LevelLong, c.levelLong);
        EXPECT_EQ(tweedoo, c.tweedoo);
        EXPECT_EQ(p.MidFrom, c.midFrom);
        EXPECT_EQ(p.MidTo, c.midTo);
        EXPECT_EQ(p.MidStyle, c.midStyle);
        EXPECT_EQ(p.TokenCount, c.tokens);
        EXPECT_EQ(p.ItemCount, c.items);
        EXPECT_EQ(p.BaddieCount, c.baddies);
        EXPECT_EQ(p.RowA, c.rowA);
        EXPECT_EQ(p.RowB, c.rowB);
        EXPECT_EQ(p.RowC, c.rowC);
        EXPECT_EQ(p.RowBOn, c.rowBOn);
        EXPECT_EQ(p.RowCOn, c.rowCOn);
        EXPECT_EQ(p.RowStep, c.stepBefore);
        EXPECT_EQ(p.SpanMin, c.spanMin);
        EXPECT_EQ(p.SpanMax, c.spanMax);
        EXPECT_EQ(p.PlatformChance, c.platform);
        EXPECT_EQ(p.RoomChance, c.room);
        EXPECT_EQ(p.LadderChance, c.ladder);
        EXPECT_EQ(p.GapChance, c.gap);
        EXPECT_EQ(p.WaterDraw, c.water);
        // hasWater is expected to mirror Plan.WaterDraw exactly.
        EXPECT_EQ(hasWater, c.water);
        EXPECT_EQ(p.AltLayout, c.alt);
        EXPECT_EQ(p.FloorInk, c.floorInk);
        EXPECT_EQ(p.BackInk, c.backInk);
        // None of the five days leaves any gap set after the parameter phase.
        EXPECT_EQ(p.GapA + p.GapB + p.GapC, 0);
        EXPECT_EQ(zspd, 0.75f);
        // The hand-over is where RowStep moves, for example from 2 to 3 on 2026-12-14, and where
        // the plan's floor and back inks become ColA and ColB.
        LevelHandOver();
        EXPECT_EQ(Plan.RowStep, c.stepAfter);
        EXPECT_EQ(ColA, c.floorInk);
        EXPECT_EQ(ColB, c.backInk);
        // GetLevel as a whole runs the same stages.
        TerrainPass();
        LevelContents(GameMode, c.level);
        // Copies taken after the staged run are the reference for the single GetLevel call that
        // follows.
        const LevelPlan staged = Plan;
        const int32_t state = RandState();
        const auto cells = grid;
        GetLevel(GameMode, c.level);
        // GetLevel starts from the random state the staged run left and must end in that same
        // state, so the build cannot depend on whatever stream it was handed.
        EXPECT_EQ(RandState(), state);
        EXPECT_TRUE(Plan == staged);
        EXPECT_EQ(grid, cells);
        // PlanParams keeps the step from before the hand-over while Plan holds the later one, so
        // it is a copy of the plan taken earlier.
        EXPECT_EQ(PlanParams.RowStep, c.stepBefore);
    }
}

// With seed 1 the rows come out in the order A 2, C 6, B 12, which also fits the ranges
// WorldSetsDrawAndAssign accepts for drawn rows.
TEST_F(Build, RowsAndColoursFromSeedOne) {
    SeedRandom(1);
    ParamRowsAndColours();
    EXPECT_EQ(Plan.RowA, 2);
    EXPECT_EQ(Plan.RowC, 6);
    EXPECT_EQ(Plan.RowB, 12);
    EXPECT_EQ(Plan.RowCOn, 0);
    EXPECT_EQ(Plan.RowBOn, 1);
    EXPECT_EQ(Plan.BackInk, 2);
    EXPECT_EQ(Plan.FloorInk, 24);
}

// Placement counts by length, level and weekday; no draws.
TEST_F(Build, PopulationCounts) {
    // CountBase comes from levelLong alone in these cases: 120 gives 8, 400 gives 14 and 950 gives
    // 25, whatever the weekday or level.
    struct Case { int weekday, date, level, levelLong, base, tokens, items, baddies; };
    const Case cases[] = {
        {0, 8, 1, 180, 9, 125, 65, 30},    {0, 8, 4, 600, 18, 200, 110, 91},
        {1, 8, 2, 400, 14, 150, 90, 53},   {2, 8, 2, 400, 14, 150, 90, 77},
        {3, 8, 3, 650, 19, 175, 115, 204}, {4, 12, 4, 840, 22, 200, 130, 368},
        {4, 13, 4, 840, 22, 200, 130, 736}, {4, 13, 1, 120, 8, 125, 60, 72},
        {5, 8, 4, 924, 24, 200, 140, 40},  {6, 8, 1, 120, 8, 62, 20, 30},
        {6, 8, 4, 616, 18, 100, 36, 30},   {4, 13, 4, 950, 25, 200, 145, 832},
        {5, 13, 1, 950, 25, 125, 145, 30}, {1, 8, 1, 450, 15, 125, 95, 30},
    };
    for (const Case& c : cases) {
        PlayDay = c.weekday;
        PlayDate = c.date;
        // ParamCounts reads PlayDay, PlayDate, PlayMonth, LevelLong and the level, so each is set
        // for every case.
        PlayMonth = 6;
        LevelLong = c.levelLong;
        Plan = LevelPlan{};
        // 1000 for both ends is the value the Sunday test expects on a level that has no stretch.
        Plan.MidFrom = Plan.MidTo = 1000;
        // Seeding first means any draw inside ParamCounts would change RandState and fail the next
        // check.
        SeedRandom(5);
        const int32_t state = RandState();
        ParamCounts(c.level);
        EXPECT_EQ(RandState(), state);
        EXPECT_EQ(Plan.CountBase, c.base) << c.levelLong;
        EXPECT_EQ(Plan.TokenCount, c.tokens) << c.weekday << " " << c.level;
        EXPECT_EQ(Plan.ItemCount, c.items) << c.weekday << " " << c.level;
        EXPECT_EQ(Plan.BaddieCount, c.baddies) << c.weekday << " " << c.level << " " << c.levelLong;
    }
}

// The factors act on single-precision values: multiples of 10 lose one more on Tuesday and
// Wednesday, and level 1 of a Sunday likewise.
TEST_F(Build, SinglePrecisionFactors) {
    // The date and month stay fixed, so only the weekday changes the count here.
    PlayDate = 8;
    PlayMonth = 6;
    // (CountBase + 1) * 2 * level = 60 with CountBase 14 and level 2.
    struct Case { int weekday, want; };
    for (const Case c : {Case{0, 36}, Case{1, 53}, Case{2, 77}, Case{3, 102}}) {
        PlayDay = c.weekday;
        LevelLong = 400;
        ParamCounts(2);
        // 400 columns give CountBase 14, so B = 15 * 4 = 60.
        EXPECT_EQ(Plan.BaddieCount, std::max(c.want, 30)) << c.weekday;
    }
}

// ParamDateWorlds rewrites the world, floor ink and baddie count by date: 31 October at level 4
// turns world 10 into 2 with floor 15 and 44 baddies into 128, while 15 June keeps world 10 and
// sets floor 26.
TEST_F(Build, DateWorldsAndCounts) {
    struct Case { int m, d, level, worldIn, worldOut, floorOut, baddies; };
    const Case cases[] = {
        {10, 31, 3, 5, 2, 15, 96},  {3, 17, 3, 5, 2, 18, 90},  {10, 31, 4, 10, 2, 15, 128},
        {3, 17, 4, 10, 2, 18, 104}, {6, 16, 4, 10, 3, 8, 44},  {8, 11, 2, 10, 1, 8, 44},
        {6, 15, 4, 10, 10, 26, 44}, {6, 15, 4, 4, 4, 8, 44},   {10, 31, 1, 6, 2, 15, 90},
    };
    for (const Case& c : cases) {
        PlayDate = c.d;
        PlayMonth = c.m;
        world = c.worldIn;
        Plan = LevelPlan{};
        // CountBase and the starting values are fixed so that any change in the outputs comes from
        // the date and level alone.
        Plan.CountBase = 10;
        Plan.FloorInk = 8;
        Plan.BaddieCount = 44;
        SeedRandom(5);
        const int32_t state = RandState();
        ParamDateWorlds(c.level);
        EXPECT_EQ(RandState(), state);
        EXPECT_EQ(world, c.worldOut) << c.m << "/" << c.d;
        EXPECT_EQ(Plan.FloorInk, c.floorOut) << c.m << "/" << c.d;
        EXPECT_EQ(Plan.BaddieCount, c.baddies) << c.m << "/" << c.d << " level " << c.level;
    }
}

// Each world makes its own number of draws: worlds 2 and 5 make one and set all three rows to 13,
// and world 10 makes none and leaves the plan as preset.
TEST_F(Build, WorldSetsDrawAndAssign) {
    struct Case { int world; unsigned draws; int step, spanMin, spanMax, ladder, gap; };
    const Case cases[] = {
        {1, 4, 5, 4, 10, 30, 300000}, {2, 1, 1, 10, 20, 100000, 16000}, {3, 4, 2, 1, 3, 60, 60},
        {4, 4, 4, 4, 14, 40, 40},     {5, 1, 3, 10, 20, 80, 14},        {6, 4, 2, 3, 5, 60, 6},
        {7, 4, 3, 1, 14, 20, 15},     {10, 0, 0, 4, 10, 30, 80},
    };
    for (const Case& c : cases) {
        world = c.world;
        Plan = LevelPlan{};
        Plan.SpanMin = 4;
        Plan.SpanMax = 10;
        Plan.LadderChance = 30;
        Plan.GapChance = 80;
        Plan.RowA = Plan.RowB = Plan.RowC = 99;
        // A separate seed per world keeps the drawn rows of each case independent of the others.
        SeedRandom(744000 + c.world);
        ResetRandDraws();
        ParamWorldTerrain();
        EXPECT_EQ(RandDraws(), c.draws) << c.world;
        EXPECT_EQ(Plan.RowStep, c.step);
        EXPECT_EQ(Plan.SpanMin, c.spanMin);
        EXPECT_EQ(Plan.SpanMax, c.spanMax);
        EXPECT_EQ(Plan.LadderChance, c.ladder);
        EXPECT_EQ(Plan.GapChance, c.gap);
        if (c.world == 2 || c.world == 5) {
            EXPECT_EQ(Plan.RowA, 13);
            EXPECT_EQ(Plan.RowB, 13);
            EXPECT_EQ(Plan.RowC, 13);
        } else if (c.world == 10) {
            // 99 is the preset value, so world 10 does not touch the rows.
            EXPECT_EQ(Plan.RowA, 99);
        } else {
            EXPECT_GE(Plan.RowA, 2);
            EXPECT_LE(Plan.RowA, 6);
            EXPECT_GE(Plan.RowC, 4);
            EXPECT_LE(Plan.RowB, 12);
        }
    }
}

// ParamWater makes exactly one draw on every seed, even on days where the result is fixed.
TEST_F(Build, WaterByDayAndDraw) {
    // Wednesday and 19 September always have water; the draw is made all the same.
    struct Case { int weekday, m, d; bool always; };
    for (const Case c : {Case{2, 6, 3, true}, Case{3, 9, 19, true}, Case{3, 6, 4, false}}) {
        PlayDay = c.weekday;
        PlayMonth = c.m;
        PlayDate = c.d;
        int wet = 0;
        for (int seed = 0; seed < 600; ++seed) {
            SeedRandom(744000 + seed * 67);
            ResetRandDraws();
            ParamWater(1);
            ASSERT_EQ(RandDraws(), 1u);
            // WaterDraw stays within -4 to 1, and only 1 counts as wet.
            ASSERT_EQ(hasWater, Plan.WaterDraw);
            ASSERT_GE(Plan.WaterDraw, -4);
            ASSERT_LE(Plan.WaterDraw, 1);
            wet += Plan.WaterDraw == 1;
            if (c.always) {
                ASSERT_EQ(Plan.WaterDraw, 1);
            }
        }
        if (!c.always) {
            // Over 600 seeds one in six gives about 100 wet levels, so 60 to 150 leaves room for
            // chance.
            EXPECT_GT(wet, 60);  // about 1 in 6
            EXPECT_LT(wet, 150);
        }
    }
}

// On 25 December ParamAprilChristmas makes two draws and sets the floor and back inks to 6 and 18
// in either order, and the pastel palette is checked straight away.
TEST_F(Build, ChristmasColoursAndPastel) {
    PlayDate = 25;
    PlayMonth = 12;
    for (int seed = 0; seed < 20; ++seed) {
        // The palette is put back to its starting state on each seed so every check on CPal sees
        // the Christmas change alone.
        InkCPC();
        SweepInk(500);
        Plan = LevelPlan{};
        SeedRandom(744000 + seed * 67);
        ResetRandDraws();
        ParamAprilChristmas();
        EXPECT_EQ(RandDraws(), 2u);
        EXPECT_TRUE((Plan.FloorInk == 6 && Plan.BackInk == 18) || (Plan.FloorInk == 18 && Plan.BackInk == 6));
        EXPECT_EQ(CPal[0], 50);  // pastel colour 0 is a dark grey, made current at once
        EXPECT_EQ(CPal[18], 255);
        EXPECT_EQ(CPal[19], 50);
    }
    // Two days earlier the same call makes no draws and AltLayout stays 0.
    PlayDate = 23;
    ResetRandDraws();
    ParamAprilChristmas();
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_EQ(Plan.AltLayout, 0);
}

TEST_F(Build, SetUpStateCaptionAndSong) {
    // Leftovers of an earlier level.
    pPower = 12;
    pPowerTime = 400;
    BHeld = 2;
    psz = 2.0f;
    pExtraTime = 50.0f;
    endhow = 2;
    deadx = 300;
    flawless = 0;
    bossHP = 1;
    bosshad = 1;
    TrailTo = 3;
    TrailX[5] = 400;
    // Obj is read as 1000 rows of 20 floats; slot 0 is expected cleared and slot 15 kept.
    for (int r = 0; r < 1000; ++r) {
        Obj[r * 20 + 0] = 5.0f;
        Obj[r * 20 + 15] = -2.0f;
    }
    BuildDay(2010, 2, 9, 1);
    // The caption holds the day, month and year, then the level out of 4.
    EXPECT_EQ(pTitle, "9, Feb 2010 : 1/4");
    EXPECT_EQ(pTick, 180.0f);
    EXPECT_EQ(pSlow, 1);
    EXPECT_EQ(pPower, 0);
    EXPECT_EQ(pPowerTime, 0);
    EXPECT_EQ(BHeld, 0);
    EXPECT_EQ(psz, 1.0f);
    EXPECT_EQ(pExtraTime, 0.0f);
    EXPECT_EQ(endhow, 0);
    EXPECT_EQ(deadx, 0);
    EXPECT_EQ(flawless, 1);
    EXPECT_EQ(bossHP, 6);
    EXPECT_EQ(bosshad, 0);
    EXPECT_EQ(TrailTo, 0);
    EXPECT_EQ(TrailX[5], -100);
    EXPECT_EQ(TrailD[99], 1);
    for (int r = 0; r < 1000; ++r) {
        ASSERT_EQ(Obj[r * 20 + 0], 0.0f);
        ASSERT_EQ(Obj[r * 20 + 15], -2.0f);  // freeing touches only the kind
    }
    const std::string two = world < 10 ? "0" + std::to_string(world) : "10";
    // The tune name is World_ followed by the world in two digits.
    EXPECT_EQ(tunename, "World_" + two);
    EXPECT_GE(PickedTune, 0);
    EXPECT_LE(PickedTune, 37171650);
    // The speed is 90 plus a multiple of 5.
    EXPECT_EQ((PickedSpeed - 90) % 5, 0);
    for (int s = 0; s < 50; ++s) {
        // bgstar holds 50 stars of 10 floats each; the checks cover position, two ranges and three
        // slots limited to 60, 80 or 100.
        const float* st = &bgstar[s * 10];
        EXPECT_GE(st[1], -32.0f);
        EXPECT_LE(st[1], 1312.0f);
        EXPECT_GE(st[5], 1.0f);
        EXPECT_LE(st[5], 360.0f);
        EXPECT_GE(st[3], 1.0f);
        EXPECT_LT(st[3], 3.0f);
        for (int k : {7, 8, 9}) EXPECT_TRUE(st[k] == 60 || st[k] == 80 || st[k] == 100);
    }

    // Level 3 of this March day shows the other caption form and an Incidental tune in place of a
    // world tune.
    BuildDay(2010, 3, 10, 3);
    EXPECT_EQ(pTitle, "Mar10, 2010 : 3/4");
    EXPECT_EQ(tunename, "Incidental_01");
}

TEST_F(Build, FridayLevelFourIsWorldTenAndSongsKeepTheDrawnWorld) {
    BuildDay(2026, 12, 11, 4);
    EXPECT_EQ(world, 10);
    EXPECT_EQ(tunename, "World_10");
    // 31 October 2025 is a Friday: level 4 is named after world 10 but built as world 2.
    BuildDay(2025, 10, 31, 4);
    EXPECT_EQ(PlayDay, 4);
    EXPECT_EQ(world, 2);
    EXPECT_EQ(tunename, "World_10");
    // The floor ink and baddie count match the 31 October results in DateWorldsAndCounts.
    EXPECT_EQ(Plan.FloorInk, 15);
    EXPECT_GE(Plan.BaddieCount, 90);
}

TEST_F(Build, SameDayAndLevelRebuildIdentically) {
    struct Snapshot {
        std::string title, sub, tune;
        int world, longLen, picked, speed, tw, colA, colB;
        std::array<int, 400> pal;
        std::array<float, 500> stars;
        std::array<int, 20> sel;
    };
    // The snapshot gathers the caption, tune, world, length, inks, palette, stars and BadSel, so
    // any hidden dependence on earlier state shows as a difference.
    auto take = [] {
        Snapshot s{pTitle, pSub, tunename, world, LevelLong, PickedTune, PickedSpeed, tweedoo, ColA, ColB,
                   CPal, bgstar, BadSel};
        return s;
    };
    BuildDay(2026, 12, 14, 2);
    const Snapshot a = take();
    const LevelPlan pa = Plan;
    // Another day and a stray RandInt in between must not change the second build of the same day
    // and level.
    BuildDay(2013, 2, 14, 4);  // another day in between, and some stray draws
    RandInt(1, 100);
    BuildDay(2026, 12, 14, 2);
    const Snapshot b = take();
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.sub, b.sub);
    EXPECT_EQ(a.tune, b.tune);
    EXPECT_EQ(a.world, b.world);
    EXPECT_EQ(a.longLen, b.longLen);
    EXPECT_EQ(a.picked, b.picked);
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.tw, b.tw);
    EXPECT_EQ(a.colA, b.colA);
    EXPECT_EQ(a.colB, b.colB);
    EXPECT_EQ(a.pal, b.pal);
    EXPECT_EQ(a.stars, b.stars);
    EXPECT_EQ(a.sel, b.sel);
    EXPECT_TRUE(pa == Plan);
}

TEST_F(Build, TraceLinesInOrder) {
    std::vector<std::string> lines;
    // The callback captures lines by reference, which is why TearDown removes it.
    SetBuildTrace([&](const std::string& t) { lines.push_back(t); });
    BuildDay(2026, 12, 13, 1);  // a Sunday
    const std::vector<std::string> sunday = {"Start Tune", "Day : 6", "Build - 1", "Sunday Shorts"};
    ASSERT_GE(lines.size(), 8u);
    for (size_t i = 0; i < sunday.size(); ++i) EXPECT_EQ(lines[i], sunday[i]);
    // The length before its bounds (never changed on a Sunday), then the stretch line.
    EXPECT_EQ(lines[4], std::to_string(LevelLong));
    EXPECT_EQ(lines[5], std::to_string(Plan.MidFrom) + ":" + std::to_string(Plan.MidTo) + ":" +
                            std::to_string(Plan.MidStyle) + ":" + std::to_string(LevelLong));
    EXPECT_EQ(lines[6], "Sunday Shorts");
    const auto b2 = std::find(lines.begin(), lines.end(), "Build - 2");
    ASSERT_NE(b2, lines.end());
    ASSERT_NE(b2 + 1, lines.end());
    // Build - 3 follows Build - 2 directly on a Sunday, with no room lines between them.
    EXPECT_EQ(*(b2 + 1), "Build - 3");

    lines.clear();
    BuildDay(2025, 9, 17, 2);  // a Wednesday
    const std::vector<std::string> wed = {"Start Tune", "Day : 2", "Build - 1"};
    for (size_t i = 0; i < wed.size(); ++i) EXPECT_EQ(lines[i], wed[i]);
    const auto wet = std::find(lines.begin(), lines.end(), "Watery Wednesday");
    const auto b2w = std::find(lines.begin(), lines.end(), "Build - 2");
    // On a Wednesday the water line comes before Build - 2.
    EXPECT_LT(wet, b2w);
    ASSERT_NE(b2w, lines.end());
    EXPECT_EQ(*(b2w + 1), "Build - 3");
    // After that only the block room lines: "free - top:bottom", up to the clean-up.
    const auto b3b = std::find(lines.begin(), lines.end(), "Build - 3b");
    ASSERT_NE(b3b, lines.end());
    for (auto it = b2w + 2; it != b3b; ++it) EXPECT_NE(it->find(" - "), std::string::npos) << *it;
    // Then the later phases; the item phase names the stretch's style, the arena the boss column.
    std::vector<std::string> rest(b3b, lines.end());
    // WTF!? lines are dropped so only the phase headers and the boss column remain to compare.
    rest.erase(std::remove(rest.begin(), rest.end(), "WTF!?"), rest.end());
    const std::vector<std::string> late = {"Build - 3b", "Build - 4", "Build - 5 (" + std::to_string(Plan.MidStyle) + ")",
                                           "Build - 6", std::to_string(evilat), "Build - 7", "Build - End"};
    EXPECT_EQ(rest, late);
}

// Checks the Sunday in the first week of each month from 2020 to 2027, skipping 1 April.
TEST_F(Build, SundayLengthsAndBounds) {
    // Sunday level 1: 90..154 from the base, raised to 120; never shrunk or stretched.
    for (int y = 2020; y <= 2027; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 7; ++d) {
                ChooseDay(y, m, d);
                if (PlayDay != 6 || (m == 4 && d == 1)) continue;
                Level = 1;
                LevelSetUp(GameMode, 1);
                const int base = LevelLong;
                ASSERT_GE(base, 90);
                ASSERT_LE(base, 154);
                LevelParameters(1);
                // A base below 120 is raised to 120 and any larger base is kept, so the length
                // never shrinks.
                EXPECT_EQ(LevelLong, std::max(base, 120));
                if (LevelLong <= 150) {
                    EXPECT_EQ(Plan.MidFrom, 1000);
                    EXPECT_EQ(Plan.MidTo, 1000);
                    EXPECT_EQ(Plan.MidStyle, 0);
                }
                // Every Sunday level 1 gets exactly 30 baddies.
                EXPECT_EQ(Plan.BaddieCount, 30);
            }
        }
    }
}

}  // namespace
