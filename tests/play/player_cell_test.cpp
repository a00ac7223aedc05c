// The player's cell, the fall out of the bottom with drowning, the floor lines' set-up,
// the tile-test window and the roof bump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/play/player_vertical_fixture.h"

namespace qvtest {
namespace {

using CellStep = PlayerVertical;

// py is set to dy + 64, so dy is the height below that 64 offset. The cell is mx = (px + 32) / 64
// and my = dy / 64, both cut toward zero. For px -40, (-40 + 32) / 64 = -0.125 gives column 0, not
// -1, and dy -63.5 gives row 0. Reaching row 14 (dy 896) throws the player out: py becomes -100
// and screenfall counts one.
TEST_F(CellStep, CellIsTruncatedTowardZero) {
    struct Case { float px; float dy; int mx; int my; bool out; };
    const Case cases[] = {
        {96.0f, 895.5f, 2, 13, false},
        {96.0f, 896.0f, 2, 14, true},
        {96.0f, -63.5f, 2, 0, false},
        {96.0f, -64.0f, 2, -1, false},
        {31.5f, 0.0f, 0, 0, false},
        {32.0f, 0.0f, 1, 0, false},
        {-40.0f, 0.0f, 0, 0, false},
    };
    for (const Case& c : cases) {
        // screenfall is reset here so each case can expect exactly 0 or 1.
        screenfall = 0;
        px = c.px;
        py = c.dy + 64.0f;
        PlayerCell();
        EXPECT_EQ(pmx, c.mx) << c.px;
        EXPECT_EQ(pmy, c.my) << c.dy;
        EXPECT_EQ(py, c.out ? -100.0f : c.dy + 64.0f) << c.dy;
        EXPECT_EQ(screenfall, c.out ? 1 : 0) << c.dy;
    }
}

TEST_F(CellStep, FallAwardsAtTwoFiveAndFifteen) {
    for (int fall = 1; fall <= 16; ++fall) {
        // Each pass puts py back in row 14 (dy 900), because a fall out leaves it at -100.
        // screenfall is never reset, so it counts from 1 to 16, and each award's comment appears
        // once, at its threshold.
        py = 64.0f + 900.0f;
        PlayerCell();
        EXPECT_EQ(screenfall, fall);
        EXPECT_EQ(GetAchieve(248) != 0, fall >= 2) << fall;
        EXPECT_EQ(GetAchieve(249) != 0, fall >= 5) << fall;
        EXPECT_EQ(GetAchieve(250) != 0, fall >= 15) << fall;
        EXPECT_EQ(comments.size(), fall >= 15 ? 3u : fall >= 5 ? 2u : fall >= 2 ? 1u : 0u);
    }
    EXPECT_EQ(comments.front()->txt, "Tumbled - Fell without stopping.");
    EXPECT_EQ(lives, 5);  // no water: a fall alone costs nothing
}

// A drowning needs all four at once: a fall out of row 14, water in that column, a column inside
// the grid and no shield. Any other case only moves py to -100.
TEST_F(CellStep, DrowningNeedsAllFourTests) {
    struct Case { const char* name; float px; int water; int shield; bool drowns; };
    const Case cases[] = {
        {"over water", 96.0f, CellWater, 0, true},
        {"dry column", 96.0f, CellEmpty, 0, false},
        {"shielded", 96.0f, CellWater, 5, false},
        {"left of column 0", -100.0f, CellWater, 0, false},
        {"column 999", 63932.0f, CellWater, 0, true},
    };
    for (const Case& c : cases) {
        grid.fill(0);
        Obj.fill(0.0f);
        // Water sits at columns 0, 2 and 999 of row 14. px 96 maps to column 2, since (96 + 32) /
        // 64 = 2, and px 63932 maps to column 999, since 63964 / 64 = 999.4.
        for (int col : {0, 2, 999}) Cell(col, 14, c.water);
        lives = 5;
        flawless = 1;
        pLostLife = 0;
        screenfall = 0;  // no fall award's sound among the draws
        pshield = c.shield;
        // px -100 gives (-100 + 32) / 64 = -1.06, cut to column -1. That column is outside the
        // grid, so the case does not drown even over water.
        px = c.px;
        py = 64.0f + 15 * 64.0f;  // row 15: row 14 is still the one tested
        ResetRandDraws();
        PlayerCell();
        EXPECT_EQ(py, -100.0f) << c.name;
        EXPECT_EQ(lives, c.drowns ? 4 : 5) << c.name;
        EXPECT_EQ(flawless, c.drowns ? 0 : 1) << c.name;
        EXPECT_EQ(pLostLife, c.drowns ? 1 : 0) << c.name;
        // A drowning loses one life, clears flawless, sets pLostLife and gives 300 shield frames.
        // The other cases leave all four as they were set.
        EXPECT_EQ(pshield, c.drowns ? 300 : c.shield) << c.name;
        // Two bursts of 4 rings of 8: a draw per ring and six per spark.
        EXPECT_EQ(RandDraws(), c.drowns ? 2u * (4 + 32 * 6) : 0u) << c.name;
    }
    // Only the two drowning cases count, so the lost-life stat reads 2.
    EXPECT_EQ(MyBest[StatLost], 2);
    lives = 1;
    pshield = 0;
    px = 96.0f;
    // Row 14 again (dy 896) over column 2's water, this time with one life left.
    py = 64.0f + 896.0f;
    PlayerCell();
    EXPECT_EQ(lives, 0);  // the game-over test comes later in the frame
}

// With hat 31 on a row of 0 or more and Down not held, floorBelow is the bottom of the next row
// less the foot offset: 64 + (my + 1) * 64 - 56. So row 0 gives 72 and row 5 gives 392. A negative
// row, Down held or another hat leaves floorBelow at 64 + 1160, the same as floorHere.
TEST_F(CellStep, FloorSetUpAndHover) {
    struct Case { int hat; int my; std::vector<int> keys; int below; };
    const Case cases[] = {
        {31, 0, {}, 64 + 8},
        {31, 5, {}, 64 + 6 * 64 - 56},
        {31, -1, {}, 64 + 1160},
        {31, 0, {VkDown}, 64 + 1160},
        {30, 0, {}, 64 + 1160},
        {0, 3, {}, 64 + 1160},
    };
    for (const Case& c : cases) {
        pPower = c.hat;
        pmy = c.my;
        KeysOf(c.keys);
        FloorSetUp();
        EXPECT_EQ(pframe.footOffset, 56);
        EXPECT_EQ(pframe.floorBelow, c.below) << c.hat << " " << c.my;
        EXPECT_EQ(pframe.floorHere, 64 + 1160);
    }
}

// The tile-test window covers columns 0 to 999 and rows 0 to 13. Inside it, edgefloors and bumped
// are cleared; outside, they keep their values. solidBelow and crushed are cleared either way.
TEST_F(CellStep, WindowEdges) {
    struct Case { int mx, my; bool open; };
    const Case cases[] = {{0, 0, true},   {999, 13, true}, {0, -1, false},
                          {5, 14, false}, {-1, 3, false},  {1000, 3, false}};
    for (const Case& c : cases) {
        pmx = c.mx;
        pmy = c.my;
        // px is set to the left edge of the column so it matches mx.
        px = static_cast<float>(c.mx * 64);
        edgefloors = 7;
        pframe.bumped = 1;
        pframe.solidBelow = 1;
        pframe.crushed = 1;
        TileTests();
        EXPECT_EQ(pframe.solidBelow, 0);
        EXPECT_EQ(pframe.crushed, 0);
        EXPECT_EQ(edgefloors, c.open ? 0 : 7) << c.mx << "," << c.my;
        EXPECT_EQ(pframe.bumped, c.open ? 0 : 1) << c.mx << "," << c.my;
    }
}

// One frame's cell and tile tests for a rising player at (px, py - cy = dy).
void RisingAt(float x, float dy) {
    px = x;
    py = 64.0f + dy;
    // A pjump above 0 marks a rise, the only state in which the roof is tested. The three steps
    // run in the frame's order.
    pjump = 5.0f;
    PlayerCell();
    FloorSetUp();
    TileTests();
}

// The player stands in column 1, since px 64 gives (64 + 32) / 64 = 1.5, cut to 1. With a slab in
// the row above, he is bumped only while less than 16 pixels into his own row: at 15.9, py snaps
// to the row's top (64 + 320); at 16, he goes on. A slab in his own row bumps him once he is more
// than 30 pixels into it, pushing py to the next row's top, 64 + 384. A player in row 1 is not
// bumped by a slab in row 0 or in row 1.
TEST_F(CellStep, RoofBumps) {
    struct Case { const char* name; int roofRow; int roofCol; float dy; float py; bool bumped; };
    const Case cases[] = {
        {"above, d 0", 4, 1, 5 * 64.0f, 64 + 320.0f, true},
        {"above, d 15.9", 4, 1, 5 * 64 + 15.9f, 64 + 320.0f, true},
        {"above, d 16", 4, 1, 5 * 64 + 16.0f, 64 + 336.0f, false},
        {"own, r 30", 5, 1, 5 * 64 + 30.0f, 64 + 350.0f, false},
        {"own, r 30.5", 5, 1, 5 * 64 + 30.5f, 64 + 384.0f, true},
        {"row 1 player", 0, 1, 64 + 4.0f, 64 + 68.0f, false},
        {"row 1 own roof", 1, 1, 64 + 40.0f, 64 + 104.0f, false},
        {"neighbour column", 4, 2, 5 * 64.0f, 64 + 320.0f, false},
        {"wall is no roof", 4, 1, 5 * 64.0f, 64 + 320.0f, false},
    };
    for (const Case& c : cases) {
        grid.fill(0);
        // Only the last case uses CellWall, and a wall over the player does not count as a roof.
        Cell(c.roofCol, c.roofRow, std::string(c.name) == "wall is no roof" ? CellWall : CellSlab);
        RisingAt(64.0f, c.dy);
        EXPECT_EQ(py, c.py) << c.name;
        // A bump zeroes pjump; without one, pjump stays at 5.
        EXPECT_EQ(pjump, c.bumped ? 0.0f : 5.0f) << c.name;
        EXPECT_EQ(pframe.bumped, c.bumped ? 1 : 0) << c.name;
    }
    // Falling under a roof: no test.
    grid.fill(0);
    Cell(1, 4, CellSlab);
    px = 64.0f;
    py = 64.0f + 320.0f;
    // pjump 0 means falling, so no roof test runs.
    pjump = 0.0f;
    PlayerCell();
    TileTests();
    EXPECT_EQ(pframe.bumped, 0);
}

TEST_F(CellStep, ABumpSkipsTheWallStopsButNotTheFloors) {
    // The slab at (2, 4) is above a player in column 2 ((100 + 32) / 64 = 2.06) who is 4 pixels
    // into row 5, so he is bumped. The wall on his left does not move px, yet row 6's floor still
    // sets floorBelow to 392.
    Cell(2, 4, CellSlab);
    Cell(1, 5, CellWall);   // a wall on the left that would stop him
    Cell(2, 6, CellFloor);  // a floor below
    RisingAt(100.0f, 5 * 64.0f + 4.0f);
    EXPECT_EQ(pframe.bumped, 1);
    EXPECT_EQ(px, 100.0f);
    EXPECT_EQ(pframe.floorBelow, 6 * 64 + 64 - 56);
}

// The vertical half of the player's frame over an empty level, the landing's count-down
// of pfloor standing in for the landing (nothing to land on).
TEST_F(CellStep, EmptyLevelFallsOutEverySixtySevenFrames) {
    py = 64.0f + 768.0f;  // the level's start height
    // pfloor 1 makes the first frame's move 0, so the first reading stays at 832.
    pfloor = 1;
    std::vector<float> first;
    std::vector<int> outs, awards;
    for (int frame = 1; frame <= 952; ++frame) {
        const int before = screenfall;
        JumpRise();
        BoostCountdown();
        Gravity();
        PlayerCell();
        FloorSetUp();
        TileTests();
        WallCrush();
        // The landing's count-down is stepped by hand here, since there is nothing to land on.
        --pfloor;
        if (frame <= 14) first.push_back(py);
        if (screenfall != before) outs.push_back(frame);
        if (comments.size() > awards.size()) awards.push_back(frame);
    }
    // The moves grow from 2 by 1.5 a frame up to the cap of 16. 951.5 + 16 = 967.5 is dy 903.5,
    // which is row 14, so frame 14 ends out at -100.
    const std::vector<float> want = {832,   834,   837.5f, 842.5f, 849,    857,    866.5f,
                                     877.5f, 890,  904,    919.5f, 935.5f, 951.5f, -100};
    EXPECT_EQ(first, want);
    // After that, each fall out from -100 takes 67 frames: frames 14, 81, 148 and so on.
    ASSERT_GE(outs.size(), 3u);
    EXPECT_EQ(outs[0], 14);
    EXPECT_EQ(outs[1], 81);
    EXPECT_EQ(outs[2], 148);
    // The awards come at the 2nd, 5th and 15th falls out: 14 + 67 = 81, 14 + 4 * 67 = 282 and 14 +
    // 14 * 67 = 952.
    EXPECT_EQ(awards, (std::vector<int>{81, 282, 952}));
    EXPECT_EQ(lives, 5);
}

}  // namespace
}  // namespace qvtest
