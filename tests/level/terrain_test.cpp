/*
 * Unit-tests the column-by-column terrain builder and then whole levels built through the same
 * set-up, parameter, hand-over and terrain order as the game. The fixture resets the shared
 * globals before each test: the four grid layers, Plan, the date, world, LevelLong and the random
 * seed. Many checks pin how many random draws a step takes (ResetRandDraws, then RandDraws),
 * because every later cell depends on the draws before it. Several tests save or set a seed,
 * replay RandInt to predict the draws, then reseed and run the real function. TerrainFault scans a
 * finished grid for every cell rule at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frame/display.h"
#include "core/random.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/params.h"
#include "level/roster.h"
#include "level/terrain.h"
#include "level/trace.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/player.h"

namespace {

// Code reads the cell-code layer and Ink reads the ink layer, both through the GridAt index.
int Code(int x, int y) { return grid[GridAt(x, y)]; }
int Ink(int x, int y) { return gridi[GridAt(x, y)]; }

class Terrain : public ::testing::Test {
protected:
    // Tests share the grid, Plan and date globals, so each one starts from the same cleared state
    // and a fixed seed.
    void SetUp() override {
        RegisterBaddies();
        Bosses.fill(0);
        // With a screen height of 960, hand-over puts the player at row 12 (see LevelStartState).
        JScrw = 1280;
        JScrh = 960;
        grid.fill(0);
        gridi.fill(0);
        gridb.fill(0);
        gridbi.fill(0);
        Plan = LevelPlan{};
        PlayDay = 0;
        PlayDate = 8;
        PlayMonth = 6;
        world = 1;
        LevelLong = 300;
        SeedRandom(744000 * 67 + 3);
    }
    // RoomAtRowTwelveIsNeverWritten installs a trace lambda that captures a local vector, so it is
    // removed here before that vector goes away; JScrh is restored because LevelStartState sets it
    // to 900.
    void TearDown() override {
        SetBuildTrace(nullptr);
        JScrh = 960;
    }
    // GetLevel up to the end of the terrain pass.
    static void BuildDay(int y, int m, int d, int level) {
        ChooseDay(y, m, d);
        Level = level;
        LevelSetUp(GameMode, level);
        LevelParameters(level);
        LevelHandOver();
        TerrainPass();
    }
};

// Every player, screen and score global is set to a value hand-over must overwrite, so each EXPECT
// below shows a reset rather than a leftover.
TEST_F(Terrain, LevelStartState) {
    for (int h : {960, 900}) {
        JScrh = h;
        scrx = 500;
        aimx = 700;
        scry = 3;
        pshield = 40;
        px = 4000;
        pd = -1;
        pxs = 5;
        pjump = 2;
        pfloor = 0;
        pjkey = 1;
        pmax = 7.5f;
        scorer = 255;
        BHeld = 3;
        ChooseDay(2026, 12, 14);
        Level = 1;
        LevelSetUp(GameMode, 1);
        LevelParameters(1);
        const int stepBefore = Plan.RowStep;
        ResetRandDraws();
        LevelHandOver();
        // Hand-over on this day takes exactly 51 draws; any change in its draw order shifts every
        // level built after it.
        EXPECT_EQ(RandDraws(), 51u);
        EXPECT_GE(Plan.RowStep - stepBefore, 0);
        EXPECT_LE(Plan.RowStep - stepBefore, 2);
        EXPECT_EQ(ColA, Plan.FloorInk);
        EXPECT_EQ(ColB, Plan.BackInk);
        // cy is 64 at height 960 and 34 at 900, and py is cy + 768 (12 rows of 64), giving 832 and
        // 802.
        EXPECT_EQ(cy, h == 960 ? 64 : 34);
        EXPECT_EQ(py, h == 960 ? 832.0f : 802.0f);
        EXPECT_EQ(px, 96.0f);
        EXPECT_EQ(pd, 1);
        EXPECT_EQ(pxs, 0.0f);
        EXPECT_EQ(pjump, 0.0f);
        EXPECT_EQ(pfloor, 1);
        EXPECT_EQ(pjkey, 0);
        EXPECT_EQ(pmax, 12.0f);
        EXPECT_EQ(pshield, 0);
        EXPECT_EQ(scrx, 0.0f);
        EXPECT_EQ(scry, 0.0f);
        EXPECT_EQ(aimx, 0.0f);
        EXPECT_EQ(scorer, 100);
        EXPECT_EQ(scoreg, 255);
        EXPECT_EQ(scoreb, 255);
        EXPECT_EQ(BHeld, HeldNone);
        // The player stands in column 2, row 12.
        EXPECT_EQ(static_cast<int>((px + 32) / 64), 2);
        EXPECT_EQ(static_cast<int>((py - cy) / 64), 12);
    }
}

// Plan rows and ladder chance are set by hand, so ColumnHead is tested apart from the parameter
// phase.
TEST_F(Terrain, ColumnHeadDraws) {
    Plan.LadderChance = 30;
    Plan.RowA = 5;
    Plan.RowB = 9;
    ColumnState col;
    // Column 0 always draws its stripe: at least five draws.
    ResetRandDraws();
    ColumnHead(0, col);
    EXPECT_GE(RandDraws(), 5u);
    // Column 0 leaves the ground-gap countdown at -1, one clear column.
    EXPECT_EQ(col.GroundGap, -1);
    // Past the end no ladder or wall; the exit column is a ladder column.
    LevelLong = 120;
    for (int x = 121; x < 200; ++x) {
        // The rows are set back to 5 before each call, so the check shows that ColumnHead leaves
        // RowA at 6 past the end.
        Plan.RowA = Plan.RowB = Plan.RowC = 5;
        ColumnHead(x, col);
        EXPECT_EQ(col.ColumnMark, x == 140 ? 1 : 0) << x;
        EXPECT_EQ(Plan.RowA, 6);
        EXPECT_GE(col.SkylineHeight, -4);
        EXPECT_LE(col.SkylineHeight, 6);
        EXPECT_GE(col.SkylineInk, 1);
        EXPECT_LE(col.SkylineInk, 25);
    }
}

// LevelLong 950 keeps nearly every column inside the level, so gaps and stripes run over a long
// stretch.
TEST_F(Terrain, StripeAndGroundGapCountdowns) {
    Plan.LadderChance = 100000;
    LevelLong = 950;
    ColumnState col;
    int lastGapEnd = -100;
    int gapStart = -1, gapLen = 0;
    int gaps = 0;
    for (int x = 0; x < 1000; ++x) {
        const int before = col.Stripe;
        const int gapBefore = col.GroundGap;
        ColumnHead(x, col);
        ASSERT_GE(col.Stripe, 1);
        ASSERT_LE(col.Stripe, 3);
        // Stripe counts down by one each column and is only redrawn, within 1..3, once it has
        // reached 1.
        if (before > 1) {
            ASSERT_EQ(col.Stripe, before - 1);
        }
        if (col.GroundGap > 0 && gapBefore <= 1) {
            // A gap starts only after five clear columns.
            ASSERT_LE(gapBefore - 1, -5) << x;
            ASSERT_GE(x, 4);
            // The first column of a gap lies at least six columns after the last column of the one
            // before.
            ASSERT_GE(x - lastGapEnd, 6) << x;
            gapStart = x;
            gapLen = col.GroundGap;
            ++gaps;
        }
        // A gap of n columns ends with the countdown at 1; for example a gap of 3 starting at
        // column 10 reads 3, 2, 1 in columns 10 to 12.
        if (gapStart >= 0 && x == gapStart + gapLen - 1) {
            ASSERT_EQ(col.GroundGap, 1);
            lastGapEnd = x;
        }
    }
    EXPECT_GT(gaps, 5);
}

// CellReset writes the back frame and ink per world and empties the cell code with the floor ink.
TEST_F(Terrain, BackLayerByWorld) {
    ColumnState col;
    Plan.BackInk = 9;
    Plan.FloorInk = 20;
    world = 2;
    CellReset(13, 7, col);
    EXPECT_EQ(gridb[GridAt(13, 7)], 23);
    EXPECT_EQ(gridbi[GridAt(13, 7)], 9);
    EXPECT_EQ(Code(13, 7), CellEmpty);
    EXPECT_EQ(Ink(13, 7), 20);
    world = 6;
    CellReset(0, 0, col);
    CellReset(990, 15, col);
    CellReset(9, 4, col);
    EXPECT_EQ(gridb[GridAt(0, 0)], 0);
    EXPECT_EQ(gridb[GridAt(990, 15)], 0);
    EXPECT_EQ(gridb[GridAt(9, 4)], 49);
    // World 7: the skyline at row 14 - height.
    world = 7;
    col.SkylineInk = 17;
    for (int height : {6, -4}) {
        col.SkylineHeight = height;
        // Height 6 puts the skyline at row 8: rows 0-7 get frame 3 in the back ink 9, row 8 frame
        // 11 and rows 9-19 frame 10 in the skyline ink 17; height -4 moves it to row 18.
        const int s = 14 - height;
        for (int y = 0; y < 20; ++y) CellReset(33, y, col);
        for (int y = 0; y < 20; ++y) {
            const int want = y < s ? 3 : (y == s ? 11 : 10);
            EXPECT_EQ(gridb[GridAt(33, y)], want) << height << " " << y;
            EXPECT_EQ(gridbi[GridAt(33, y)], y < s ? 9 : 17);
        }
    }
    // Worlds without draws, and world 10 which keeps the old layer.
    for (int w : {1, 2, 3, 6, 7, 10}) {
        world = w;
        gridb[GridAt(44, 5)] = 77;
        gridbi[GridAt(44, 5)] = 5;
        ResetRandDraws();
        for (int y = 0; y < 20; ++y) CellReset(44, y, col);
        EXPECT_EQ(RandDraws(), 0u) << w;
        if (w == 10) {
            EXPECT_EQ(gridb[GridAt(44, 5)], 77);
            EXPECT_EQ(gridbi[GridAt(44, 5)], 5);
        }
    }
    // World 5 takes one draw per cell, 20 for a column of 20 rows.
    world = 5;
    ResetRandDraws();
    for (int y = 0; y < 20; ++y) CellReset(44, y, col);
    EXPECT_EQ(RandDraws(), 20u);
    // World 4: the ink first, then the frame chance.
    world = 4;
    for (int seed = 0; seed < 50; ++seed) {
        SeedRandom(745000 + seed * 67);
        const int ink = RandInt(0, 26);
        const int chance = RandInt(0, 12);
        // Without the frame draw the frame is the column modulo 10, so column 45 gets 5.
        const int frame = chance == 1 ? RandInt(10, 19) : 45 % 10;
        SeedRandom(745000 + seed * 67);
        ResetRandDraws();
        CellReset(45, 6, col);
        EXPECT_EQ(RandDraws(), chance == 1 ? 3u : 2u);
        EXPECT_EQ(gridbi[GridAt(45, 6)], ink);
        EXPECT_EQ(gridb[GridAt(45, 6)], frame);
    }
}

TEST_F(Terrain, FloorRowRules) {
    ColumnState col;
    Plan.RowA = 4;
    Plan.RowB = 9;
    Plan.RowC = 7;
    Plan.RowBOn = 1;
    Plan.RowCOn = 0;
    Plan.MidFrom = Plan.MidTo = 1000;
    // Each cell is reset before its floor rule runs, the same per-cell order as the terrain pass.
    auto column = [&](int x) {
        for (int y = 0; y < 20; ++y) {
            CellReset(x, y, col);
            FloorRows(x, y, col);
        }
    };
    column(30);
    for (int y = 0; y < 20; ++y) {
        // Floors lie on RowA 4 and RowB 9 (RowC is off) and always on rows 13 and 19.
        const bool floor = y == 4 || y == 9 || y == 13 || y == 19;
        EXPECT_EQ(Code(30, y), floor ? CellFloor : CellEmpty) << y;
    }
    // A gap in a row, and a ground gap with its platform spawners.
    Plan.GapA = 2;
    col.GroundGap = 3;
    int spawners = 0;
    for (int seed = 0; seed < 200; ++seed) {
        SeedRandom(746000 + seed * 67);
        ResetRandDraws();
        column(31);
        EXPECT_EQ(Code(31, 4), CellEmpty);
        EXPECT_EQ(Code(31, 9), CellFloor);
        // A ground gap empties row 13, and each of rows 12 and 13 may hold a 5002 spawner instead.
        EXPECT_EQ(Code(31, 13) == CellEmpty || Code(31, 13) == 5002, true);
        EXPECT_EQ(Code(31, 12) == CellEmpty || Code(31, 12) == 5002, true);
        const unsigned made = (Code(31, 12) == 5002) + (Code(31, 13) == 5002);
        spawners += made;
        // Two draws per column, plus one more for each spawner laid.
        EXPECT_EQ(RandDraws(), 2u + made);
    }
    EXPECT_GT(spawners, 20);
    Plan.GapA = 0;
    col.GroundGap = 0;
    // Friday the 13th: floors from column 15 on crumble at random.
    PlayDay = 4;
    PlayDate = 13;
    ResetRandDraws();
    column(14);
    EXPECT_EQ(RandDraws(), 0u);
    column(15);
    EXPECT_EQ(RandDraws(), 4u);  // rows 4, 9, 13, 19
    for (int y : {4, 9, 13, 19}) EXPECT_TRUE(Code(15, y) == CellFloor || Code(15, y) == CellCrumble);
    // 16 June: recoloured, mostly removed.
    PlayDay = 1;
    PlayDate = 16;
    world = 3;
    ResetRandDraws();
    column(40);
    // Row 40 on 16 June in world 3 takes eight draws.
    EXPECT_EQ(RandDraws(), 8u);
    PlayDate = 8;
    // The middle stretch's three styles.
    Plan.MidFrom = 50;
    Plan.MidTo = 60;
    struct Case { int style, code; };
    for (const Case c : {Case{2, CellCrumble}, Case{1, CellTempFloor}, Case{0, CellFloor}, Case{-2, CellFloor}}) {
        Plan.MidStyle = c.style;
        column(55);
        EXPECT_EQ(Code(55, 9), c.code) << c.style;
        column(50);  // the bounds lie outside the stretch
        EXPECT_EQ(Code(50, 9), CellFloor);
    }
    // Style 3 alternates by (stripe + row) % 4: with stripe 1, row 4 gives 5 % 4 = 1, floor, and
    // row 9 gives 10 % 4 = 2, temporary floor.
    Plan.MidStyle = 3;
    for (int stripe = 1; stripe <= 3; ++stripe) {
        col.Stripe = stripe;
        column(55);
        for (int y : {4, 9, 13, 19})
            EXPECT_EQ(Code(55, y), (stripe + y) % 4 < 2 ? CellFloor : CellTempFloor) << stripe << " " << y;
    }
    // 1 January: every floor row on the ground row.
    Plan.MidStyle = 0;
    PlayDate = 1;
    PlayMonth = 1;
    column(70);
    for (int y = 0; y < 20; ++y) EXPECT_EQ(Code(70, y), y == 13 || y == 19 ? CellFloor : CellEmpty) << y;
    // FloorRows moves Plan.RowA itself, not only the cells.
    EXPECT_EQ(Plan.RowA, 13);
}

// The April layout draws nothing: crumble begins at column 50 on rows 12 and 17, row 13 ends at
// column 24, and row 19 is empty at column 0.
TEST_F(Terrain, AprilLayoutCells) {
    ColumnState col;
    Plan.AltLayout = 1;
    Plan.RowA = Plan.RowB = Plan.RowC = 12;
    Plan.RowBOn = 1;
    Plan.RowCOn = 0;
    col.GroundGap = 5;  // ignored by this layout
    ResetRandDraws();
    for (int x : {0, 24, 25, 49, 50}) {
        for (int y = 0; y < 20; ++y) {
            CellReset(x, y, col);
            FloorRows(x, y, col);
            AprilLayout(x, y);
        }
    }
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_EQ(Code(49, 12), CellFloor);
    EXPECT_EQ(Code(50, 12), CellCrumble);
    EXPECT_EQ(Code(49, 17), CellFloor);
    EXPECT_EQ(Code(50, 17), CellCrumble);
    EXPECT_EQ(Code(24, 13), CellFloor);
    EXPECT_EQ(Code(25, 13), CellEmpty);
    EXPECT_EQ(Code(0, 19), CellEmpty);
    // Switched off, AprilLayout leaves the cell as it was.
    Plan.AltLayout = 0;
    grid[GridAt(60, 17)] = 0;
    AprilLayout(60, 17);
    EXPECT_EQ(Code(60, 17), CellEmpty);
}

TEST_F(Terrain, LaddersExitWaterAndWalls) {
    ColumnState col;
    LevelLong = 200;
    struct Case { int from, to; std::vector<int> rows; };
    // A ladder fills the rows strictly between LadderFrom and LadderTo: 7..13 gives 8-12, -1..2
    // gives 0-1, and 9..4 or 12..13 give none.
    const Case cases[] = {{9, 4, {}}, {-1, 2, {0, 1}}, {12, 13, {}}, {-1, 13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                          {7, 13, {8, 9, 10, 11, 12}}};
    for (const Case& c : cases) {
        col.ColumnMark = 1;
        col.LadderFrom = c.from;
        col.LadderTo = c.to;
        for (int y = 0; y < 20; ++y) {
            grid[GridAt(50, y)] = 0;
            LaddersWaterWalls(50, y, col);
        }
        std::vector<int> rows;
        for (int y = 0; y < 20; ++y)
            if (Code(50, y) == CellLadder) rows.push_back(y);
        EXPECT_EQ(rows, c.rows) << c.from << ".." << c.to;
    }
    // The exit column whatever the span; in world 10 everything is white.
    col.ColumnMark = 1;
    col.LadderFrom = 9;
    col.LadderTo = 4;
    // Column 220 is LevelLong + 20, so it gets the exit ladder on rows 0-12 whatever LadderFrom
    // and LadderTo say.
    world = 10;
    Plan.WaterDraw = 1;
    for (int y = 0; y < 20; ++y) LaddersWaterWalls(220, y, col);
    for (int y = 0; y < 13; ++y) {
        EXPECT_EQ(Code(220, y), CellLadder);
        EXPECT_EQ(Ink(220, y), 26);
    }
    // With WaterDraw 1, rows 14-19 of the column are water and row 13 is left empty.
    for (int y = 14; y < 20; ++y) EXPECT_EQ(Code(220, y), CellWater);
    EXPECT_EQ(Code(220, 13), 0);
    // Walls only over ground.
    world = 1;
    Plan.WaterDraw = 0;
    // ColumnMark -2 asks for a wall, laid on rows 10-12 in ink 6 only when the column has no
    // ground gap.
    col.ColumnMark = -2;
    for (int gap : {0, 1}) {
        col.GroundGap = gap;
        for (int y = 0; y < 20; ++y) {
            grid[GridAt(60, y)] = 0;
            LaddersWaterWalls(60, y, col);
        }
        for (int y = 0; y < 20; ++y) {
            const bool wall = gap == 0 && y >= 10 && y <= 12;
            EXPECT_EQ(Code(60, y), wall ? CellWall : 0) << gap << " " << y;
            if (wall) {
                EXPECT_EQ(Ink(60, y), 6);
            }
        }
    }
}

TEST_F(Terrain, PlatformsChanceWidthAndBounds) {
    RoomState room;
    LevelLong = 200;
    Plan.PlatformChance = 20;
    Plan.SpanMin = 4;
    Plan.SpanMax = 10;
    // None of these columns draws anything with LevelLong 200.
    for (int x : {0, 20, 180, 500}) {
        ResetRandDraws();
        PlatformStep(x, room);
        EXPECT_EQ(RandDraws(), 0u) << x;
    }
    int laid = 0;
    for (int seed = 0; seed < 400; ++seed) {
        grid.fill(0);
        SeedRandom(747000 + seed * 67);
        ResetRandDraws();
        PlatformStep(21, room);
        // At column 21 one draw means no platform; a laid platform takes five draws.
        if (RandDraws() == 1u) continue;
        ++laid;
        ASSERT_EQ(RandDraws(), 5u);
        int cells = 0, row = -1;
        for (int c = 0; c < 1000; ++c)
            for (int y = 0; y < 20; ++y)
                if (Code(c, y)) {
                    ++cells;
                    row = y;
                    ASSERT_TRUE(Code(c, y) == CellSlab || Code(c, y) == CellCrumble);
                    // Platforms run leftwards from the current column, here within columns 16-21.
                    ASSERT_LE(c, 21);
                    ASSERT_GE(c, 21 - 5);
                    ASSERT_GE(Ink(c, y), 16);
                    ASSERT_LE(Ink(c, y), 23);
                }
        ASSERT_GE(row, 2);
        ASSERT_LE(row, 12);
        ASSERT_GE(cells, 3);
        ASSERT_LE(cells, 6);
    }
    EXPECT_GT(laid, 5);
    // 1 April's long platforms are cut at column 0.
    Plan.PlatformChance = 1;
    Plan.SpanMin = 80;
    Plan.SpanMax = 100;
    // In world 10 every platform cell takes ink 26 even when its span reaches past column 0.
    world = 10;
    for (int seed = 0; seed < 60; ++seed) {
        grid.fill(0);
        SeedRandom(748000 + seed * 67);
        PlatformStep(30, room);
        for (int c = 0; c <= 30; ++c)
            for (int y = 0; y < 20; ++y)
                if (Code(c, y)) {
                    ASSERT_EQ(Ink(c, y), 26);
                }
    }
}

// A room of three rows with a solid cell just below is written with its upper two rows; a
// room touching anything solid above is not written at all.
TEST_F(Terrain, RoomTestShrinksAndRefuses) {
    RoomState room;
    Plan.SpanMin = 4;
    Plan.SpanMax = 10;
    LevelLong = 300;
    int checked = 0;
    for (int seed = 0; seed < 300 && checked < 40; ++seed) {
        SeedRandom(749000 + seed * 67);
        // The state is saved so RoomTest can be replayed with the same draws; p is the width, q
        // the top row and t the bottom row, and only rooms three rows deep with a top above row 12
        // are checked.
        const int32_t state = RandState();
        const int p = RandInt(4, 10);
        const int q = RandInt(1, 12);
        const int t = q + RandInt(1, 2);
        if (q == 12 || t != q + 2) continue;
        ++checked;
        const int x = 100;
        for (int where : {0, 1, 2, 3}) {  // below, above, far away, in the column not yet rebuilt
            grid.fill(0);
            if (where == 0) grid[GridAt(x - 1, t + 1)] = CellWall;
            if (where == 1) grid[GridAt(x - 1, q - 1)] = CellSlab;
            if (where == 2) grid[GridAt(x + 3, q)] = CellWall;
            if (where == 3)
                for (int r = 0; r < 19; ++r) grid[GridAt(x + 1, r)] = CellWall;
            // Each placement reruns RoomTest on the same draws, so the room differs only by its
            // surroundings.
            SeedRandom(state);
            RoomTest(x, room);
            RoomWriter(x, room);
            if (where == 1) {
                EXPECT_EQ(room.RoomFree, 0);
                EXPECT_EQ(Code(x, q), 0);
                continue;
            }
            EXPECT_EQ(room.RoomFree, 1);
            const int bottom = where == 0 ? t - 1 : t;
            // Room corners carry fixed codes: 21 top-left, 24 top-right, 41 bottom-left, 44
            // bottom-right, and 31 on the left side between them, over columns x - p to x.
            EXPECT_EQ(Code(x - p, q), 21);
            EXPECT_EQ(Code(x, q), 24);
            EXPECT_EQ(Code(x - p, bottom), 41);
            EXPECT_EQ(Code(x, bottom), 44);
            if (where == 0) {
                EXPECT_EQ(Code(x, t), 0);  // the third row is given up
            } else {
                EXPECT_EQ(Code(x - p, q + 1), 31);
            }
        }
    }
    EXPECT_GT(checked, 10);
}

TEST_F(Terrain, RoomAtRowTwelveIsNeverWritten) {
    RoomState room;
    Plan.SpanMin = 4;
    Plan.SpanMax = 10;
    std::vector<std::string> lines;
    SetBuildTrace([&](const std::string& t) { lines.push_back(t); });
    int found = 0;
    for (int seed = 0; seed < 2000 && !found; ++seed) {
        SeedRandom(750000 + seed * 67);
        const int32_t state = RandState();
        RandInt(4, 10);
        // Only seeds whose top-row draw is 12 are used, and the first such seed ends the search.
        if (RandInt(1, 12) != 12) continue;
        found = 1;
        grid.fill(0);
        lines.clear();
        SeedRandom(state);
        ResetRandDraws();
        RoomTest(100, room);
        RoomWriter(100, room);
        EXPECT_EQ(RandDraws(), 4u);
        EXPECT_EQ(room.RoomFree, 0);
        EXPECT_EQ(lines.size(), 4u);
        // The fourth trace line is pinned exactly.
        EXPECT_EQ(lines[3], "1 - 12:5");
        for (int c = 0; c < 1000; ++c)
            for (int y = 0; y < 20; ++y) ASSERT_EQ(Code(c, y), 0);
    }
    EXPECT_TRUE(found);
}

TEST_F(Terrain, RoomWriterCodesAndDraws) {
    RoomState room;
    room.RoomWidth = 4;
    room.RoomTop = 6;
    room.RoomBottom = 8;
    room.RoomFree = 1;
    room.BlockInk = 19;
    ResetRandDraws();
    RoomWriter(60, room);
    // A room of width 4 at column 60 spans columns 56 to 60 and takes 25 draws to write.
    EXPECT_EQ(RandDraws(), 25u);
    EXPECT_EQ(Code(56, 6), 21);
    EXPECT_EQ(Code(56, 7), 31);
    EXPECT_EQ(Code(56, 8), 41);
    EXPECT_EQ(Code(60, 6), 24);
    EXPECT_EQ(Code(60, 7), 34);
    EXPECT_EQ(Code(60, 8), 44);
    for (int c = 57; c <= 59; ++c) {
        // Edge columns have fixed codes, while each inner cell chooses between two codes of its
        // row's tens.
        EXPECT_TRUE(Code(c, 6) == 22 || Code(c, 6) == 23);
        EXPECT_TRUE(Code(c, 7) == 32 || Code(c, 7) == 33);
        EXPECT_TRUE(Code(c, 8) == 42 || Code(c, 8) == 43);
        EXPECT_EQ(Ink(c, 7), 19);
    }
    // A cancelled room writes and draws nothing.
    grid.fill(0);
    // Top equal to bottom cancels the room: RoomWriter clears RoomFree and touches nothing.
    room.RoomTop = 7;
    room.RoomBottom = 7;
    ResetRandDraws();
    RoomWriter(60, room);
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_EQ(room.RoomFree, 0);
    EXPECT_EQ(Code(60, 7), 0);
}

TEST_F(Terrain, DriftAndGapTimers) {
    LevelLong = 100;
    Plan.SpanMin = 1;
    Plan.RowStep = 7;
    Plan.RowA = 2;
    Plan.RowB = 13;
    Plan.RowC = 4;
    // RowDrift takes 3 to 9 draws per column and keeps RowA in 2-12, RowB in 3-12 and RowC in
    // 5-12.
    for (int x = 0; x < 100; ++x) {
        ResetRandDraws();
        RowDrift(x);
        const uint64_t n = RandDraws();
        ASSERT_GE(n, 3u);
        ASSERT_LE(n, 9u);
        ASSERT_GE(Plan.RowA, 2);
        ASSERT_LE(Plan.RowA, 12);
        ASSERT_GE(Plan.RowB, 3);
        ASSERT_LE(Plan.RowB, 12);
        ASSERT_GE(Plan.RowC, 5);
        ASSERT_LE(Plan.RowC, 12);
    }
    Plan.RowA = 13;
    ResetRandDraws();
    // At column 100, LevelLong itself, RowDrift draws nothing and only pulls RowA from 13 down to
    // 12.
    RowDrift(100);
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_EQ(Plan.RowA, 12);

    // With GapChance 0 GapTimers still makes three draws but never opens a gap.
    Plan.GapChance = 0;
    for (int x = 0; x < 50; ++x) {
        ResetRandDraws();
        GapTimers();
        ASSERT_EQ(RandDraws(), 3u);
        ASSERT_EQ(Plan.GapA + Plan.GapB + Plan.GapC, 0);
    }
    // Holes of 2..4 columns, chained when restarted in their last column.
    Plan.GapChance = 1;
    int holes = 0;
    for (int x = 0; x < 400; ++x) {
        const int before = Plan.GapA;
        GapTimers();
        ASSERT_LE(Plan.GapA, 4);
        if (before == 0 && Plan.GapA > 0) ++holes;
        // A running hole counts down by one per call and never exceeds 4.
        if (before > 1) {
            ASSERT_EQ(Plan.GapA, before - 1);
        }
    }
    EXPECT_GT(holes, 30);
}

// Checks the grid after the terrain pass of the level just built; returns the first fault.
std::string TerrainFault() {
    // Lookup of every cell code a finished level may hold, indexed by code; anything above 12345
    // is rejected before the lookup.
    static const std::vector<bool> valid = [] {
        std::vector<bool> v(12346, false);
        for (int c : {0, 1, 2, 3, 5, 7, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44, 248, 5002, 12345})
            v[c] = true;
        return v;
    }();
    // The exit ladder stands 20 columns past LevelLong.
    const int exitCol = LevelLong + 20;
    auto at = [](const char* what, int x, int y) {
        return std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y) + " code " +
               std::to_string(Code(x, y));
    };
    for (int x = 0; x < 1000; ++x) {
        for (int y = 0; y < 20; ++y) {
            const int c = Code(x, y);
            if (c < 0 || c > 12345 || !valid[c]) return at("unknown code", x, y);
            if (Ink(x, y) < 0 || Ink(x, y) > 27) return at("ink out of range", x, y);
            if (isSolid(c, 0) && (y < 1 || y > 13)) return at("solid outside rows 1..13", x, y);
            if (c == CellWall && (y < 10 || y > 12)) return at("wall outside rows 10..12", x, y);
            if (c == CellSlab && (y < 2 || y > 12 || x >= LevelLong - 20)) return at("platform out of bounds", x, y);
            // Rows 14 and below are all water when hasWater is 1 and none when it is anything
            // else.
            if (y >= 14 && (c == CellWater) != (hasWater == 1)) return at("water row", x, y);
            if (y < 14 && c == CellWater) return at("water above row 14", x, y);
            if (x == exitCol && y <= 12 && c != CellLadder) return at("exit ladder", x, y);
            if (c == 5002 && y != 12 && y != 13) return at("gap spawner", x, y);
            // World 10 keeps the previous level's back layer, so its frames are not checked.
            if (world != 10 && (gridb[GridAt(x, y)] < 0 || gridb[GridAt(x, y)] > 49)) return at("back frame", x, y);
        }
        // Rows 20-24 lie below every level and must stay empty.
        for (int y = 20; y < 25; ++y)
            if (Code(x, y) != 0) return at("below the level", x, y);
    }
    // Rooms never touch: in every patch of connected room cells the edge codes sit on the
    // patch's own edges, which two rooms side by side or corner to corner would break.
    static std::vector<int> seen;
    // seen covers the 20 level rows and is refilled with zeros on each call.
    seen.assign(GridCols * 20, 0);
    auto isRoom = [](int c) { return c >= 21 && c <= 44; };
    std::vector<std::pair<int, int>> cells, todo;
    for (int x = 0; x < 1000; ++x) {
        for (int y = 0; y < 20; ++y) {
            if (!isRoom(Code(x, y)) || seen[GridAt(x, y)]) continue;
            cells.clear();
            todo = {{x, y}};
            seen[GridAt(x, y)] = 1;
            while (!todo.empty()) {
                const auto [cx, cr] = todo.back();
                todo.pop_back();
                cells.push_back({cx, cr});
                // Neighbours include diagonals, so rooms meeting only at a corner join one patch.
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int nx = cx + dx, ny = cr + dy;
                        if (nx < 0 || nx > 999 || ny < 0 || ny > 19) continue;
                        if (!isRoom(Code(nx, ny)) || seen[GridAt(nx, ny)]) continue;
                        seen[GridAt(nx, ny)] = 1;
                        todo.push_back({nx, ny});
                    }
            }
            int minX = 1000, maxX = -1, minY = 100, maxY = -1;
            for (const auto& [cx, cr] : cells) {
                minX = std::min(minX, cx);
                maxX = std::max(maxX, cx);
                minY = std::min(minY, cr);
                maxY = std::max(maxY, cr);
            }
            for (const auto& [cx, cr] : cells) {
                const int c = Code(cx, cr);
                // A code ending in 1 must be on the patch's left edge, one ending in 4 on its
                // right, codes under 30 on its top row and codes over 40 on its bottom row; two
                // rooms side by side fail because the left room's right-edge codes are not at the
                // patch's maxX.
                if ((c % 10 == 1 && cx != minX) || (c % 10 == 4 && cx != maxX) || (c < 30 && cr != minY) ||
                    (c > 40 && cr != maxY))
                    return at("rooms touching", cx, cr);
            }
        }
    }
    return "";
}

TEST_F(Terrain, InvariantsOverManyDays) {
    int levels = 0;
    for (int y = 2020; y <= 2029; ++y) {
        for (int m = 1; m <= 12; ++m) {
            // Stepping by 16 visits only days 1 and 17, so 10 years x 12 months x 2 days x 4
            // levels gives the 960 levels counted below.
            for (int d = 1; d <= DaysInMonth(y, m); d += 16) {
                for (int level = 1; level <= 4; ++level) {
                    BuildDay(y, m, d, level);
                    ASSERT_EQ(TerrainFault(), "") << y << "-" << m << "-" << d << " level " << level;
                    ++levels;
                }
            }
        }
    }
    // The special dates of one year, every level.
    const std::pair<int, int> dates[] = {{1, 1}, {2, 14}, {3, 10}, {3, 17}, {4, 1}, {5, 1}, {6, 16},
                                         {7, 4}, {8, 11}, {9, 19}, {10, 31}, {11, 5}, {11, 16}, {12, 24},
                                         {12, 25}, {12, 26}, {2, 13}, {3, 13}, {11, 13}};
    for (int y : {2026, 2027}) {
        for (auto [m, d] : dates) {
            for (int level = 1; level <= 4; ++level) {
                BuildDay(y, m, d, level);
                ASSERT_EQ(TerrainFault(), "") << y << "-" << m << "-" << d << " level " << level;
            }
        }
    }
    EXPECT_GE(levels, 960);
}

// Every level is built twice, first on cleared layers, then over random junk; matching grids show
// that the terrain pass writes every cell of rows 0-19 and reads nothing left over.
TEST_F(Terrain, SameLevelOnAFreshOrAUsedGrid) {
    const int days[][4] = {{2026, 12, 14, 1}, {2026, 12, 11, 3}, {2027, 4, 1, 2}, {2025, 3, 6, 4},
                           {2024, 7, 19, 2}, {2026, 12, 25, 2}};
    for (auto& d : days) {
        grid.fill(0);
        gridi.fill(0);
        gridb.fill(0);
        gridbi.fill(0);
        BuildDay(d[0], d[1], d[2], d[3]);
        const auto g = grid, gi = gridi, gb = gridb, gbi = gridbi;
        const int w = world;
        // Leave junk everywhere, solid cells above all, and build again.
        SeedRandom(12345 + d[2]);
        for (int i = 0; i < GridCols * GridRows; ++i) {
            grid[i] = RandInt(0, 3) == 0 ? 0 : RandInt(5, 50);
            gridi[i] = RandInt(0, 27);
        }
        BuildDay(d[0], d[1], d[2], d[3]);
        for (int i = 0; i < GridCols * 20; ++i) {
            ASSERT_EQ(grid[i], g[i]) << "cell " << i % 1000 << "," << i / 1000;
            ASSERT_EQ(gridi[i], gi[i]) << "cell " << i % 1000 << "," << i / 1000;
        }
        // World 10 keeps the old back layer, so only other worlds must rebuild it identically.
        if (w != 10) {
            EXPECT_EQ(gridb, gb);
            EXPECT_EQ(gridbi, gbi);
        }
    }
}

// On this day level 4 runs in world 10, keeps level 3's back layer unchanged, and has its exit
// ladder in ink 26.
TEST_F(Terrain, FridayLevelFourKeepsLevelThreesBackLayer) {
    BuildDay(2026, 12, 11, 3);
    const auto gb = gridb, gbi = gridbi;
    BuildDay(2026, 12, 11, 4);
    ASSERT_EQ(world, 10);
    EXPECT_EQ(gridb, gb);
    EXPECT_EQ(gridbi, gbi);
    for (int y = 0; y < 13; ++y) EXPECT_EQ(Ink(LevelLong + 20, y), 26);
}

}  // namespace
