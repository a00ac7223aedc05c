// The wall stops, the floor probes with the neighbour columns' edges, and the crush at the
// screen's left edge.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/play/player_vertical_fixture.h"

namespace qvtest {
namespace {

// A cell to place in the grid by column, row and cell code.
struct Put { int col, row, code; };

class PlayerTiles : public PlayerVertical {
protected:
    // One frame's cell, floor set-up and tile tests at (x, py - cy = dy).
    void At(float x, float dy, const std::vector<Put>& cells) {
        // The grid is cleared first, so no cell from an earlier case stays in place.
        grid.fill(0);
        for (const Put& p : cells) Cell(p.col, p.row, p.code);
        px = x;
        // With cy at 64 here, dy is the height within the grid. Rows are 64 px, so dy 328 is row 5
        // at offset 8.
        py = 64.0f + dy;
        PlayerCell();
        FloorSetUp();
        TileTests();
    }
};

// The line a probe reports when it finds no floor; the found lines below also carry the 64 of cy.
constexpr int NoFloor = 64 + 1160;

TEST_F(PlayerTiles, WallStops) {
    struct Case {
        const char* name; float px; float dy; float scrx; std::vector<Put> cells; int hat;
        float to; int crushed;
    };
    // Column 2 is centred on px 128 (offset = px - 96); row 5 has dy 320 + row offset.
    // Columns -1 and 1000 would be read as the far ends of the rows around: walls there
    // catch a stop that reads before its bound.
    const Case cases[] = {
        {"centred", 128, 328, 0, {{1, 5, CellWall}, {3, 5, CellWall}}, 0, 128, 0},
        {"left, offset 31.5", 127.5f, 328, 0, {{1, 5, CellWall}}, 0, 128, 0},
        {"right, offset 32.5", 128.5f, 328, 0, {{3, 5, CellWall}}, 0, 128, 0},
        {"left at edge 14", 120, 328, 114, {{1, 5, CellWall}}, 0, 128, 0},
        {"left at edge 13.5", 120, 328, 114.5f, {{1, 5, CellWall}}, 0, 128, 1},
        {"right at edge", 130, 328, 120, {{3, 5, CellWall}}, 0, 128, 0},
        {"hat 28", 120, 328, 114.5f, {{1, 5, CellWall}}, 28, 120, 0},
        {"hat 30", 120, 328, 114.5f, {{1, 5, CellWall}}, 30, 120, 0},
        {"room block", 120, 328, 0, {{1, 5, 32}}, 0, 128, 0},
        {"floor is no wall", 120, 328, 0, {{1, 5, CellFloor}}, 0, 120, 0},
        {"row below at 8", 120, 328, 0, {{1, 6, CellWall}}, 0, 120, 0},
        {"row below at 8.5", 120, 328.5f, 114.5f, {{1, 6, CellWall}}, 0, 128, 1},
        {"row below, negative offset", 40, -10, 0, {{0, 1, CellWall}}, 0, 40, 0},
        {"diagonal right at 8.5", 128.5f, 328.5f, 0, {{3, 6, CellWall}}, 0, 128, 0},
        {"column 0 has no left", -10, 328.5f, -50, {{999, 4, CellWall}, {999, 5, CellWall}}, 0,
         -10, 0},
        {"column 998 right", 63872.5f, 328.5f, 0, {{999, 6, CellWall}}, 0, 63872, 0},
        {"column 999 no right", 63936.5f, 328.5f, 0, {{0, 6, CellWall}, {0, 7, CellWall}}, 0,
         63936.5f, 0},
    };
    // The wall stop sends px to column 2's centre, 128. In 'edge 14', 128 - scrx is 14 and the
    // stop is plain; with scrx 114.5 it is 13.5 and the same left stop flags crushed. Hats 28 and
    // 30 and a floor cell leave px at 120. The row below acts only past offset 8 (328.5, not 328).
    for (const Case& c : cases) {
        scrx = c.scrx;
        pPower = c.hat;
        At(c.px, c.dy, c.cells);
        EXPECT_EQ(px, c.to) << c.name;
        EXPECT_EQ(pframe.crushed, c.crushed) << c.name;
    }
}

TEST_F(PlayerTiles, OnlyOneStopAFrame) {
    // Walls on both sides in both rows: the left own-row stop acts, nothing after it.
    At(120, 330, {{1, 5, CellWall}, {3, 5, CellWall}, {1, 6, CellWall}, {3, 6, CellWall}});
    EXPECT_EQ(px, 128.0f);
    // The own-row right stop wins over a lower left wall that would have crushed him.
    scrx = 120.0f;
    At(130, 330, {{3, 5, CellWall}, {1, 6, CellWall}});
    EXPECT_EQ(px, 128.0f);
    // No crush, though scrx 120 puts the stop 8 px from the edge.
    EXPECT_EQ(pframe.crushed, 0);
}

TEST_F(PlayerTiles, FloorProbesOfTheOwnColumn) {
    struct Case {
        const char* name; float dy; std::vector<Put> cells; int hat; std::vector<int> keys;
        int below, here, solid;
    };
    const Case cases[] = {
        {"row 13 over a floor", 13 * 64 + 8, {{2, 14, CellFloor}}, 0, {}, 64 + 840, NoFloor, 0},
        {"row 13 over water", 13 * 64 + 8, {{2, 14, CellWater}}, 0, {}, NoFloor, NoFloor, 0},
        {"row 0 over a floor", 8, {{2, 1, CellFloor}}, 0, {}, 64 + 8, NoFloor, 0},
        {"own cell floor", 5 * 64 + 40, {{2, 5, CellFloor}}, 0, {}, NoFloor, 328, 0},
        {"wall below", 5 * 64 + 8, {{2, 6, CellWall}}, 0, {}, 64 + 328, NoFloor, 1},
        {"slab below", 5 * 64 + 8, {{2, 6, CellSlab}}, 0, {}, 64 + 328, NoFloor, 1},
        {"room below", 5 * 64 + 8, {{2, 6, 43}}, 0, {}, 64 + 328, NoFloor, 1},
        {"crumble below", 5 * 64 + 8, {{2, 6, CellCrumble}}, 0, {}, 64 + 328, NoFloor, 0},
        {"ladder below", 5 * 64 + 8, {{2, 6, CellLadder}}, 0, {}, 64 + 328, NoFloor, 0},
        {"ladder, Down", 5 * 64 + 8, {{2, 6, CellLadder}}, 0, {VkDown}, NoFloor, NoFloor, 0},
        {"trail, Down", 5 * 64 + 8, {{2, 6, CellCatTrail}}, 0, {VkDown}, NoFloor, NoFloor, 0},
        {"spring below", 5 * 64 + 8, {{2, 6, CellSpring}}, 0, {}, NoFloor, NoFloor, 0},
        {"hat 3 with Down", 5 * 64 + 8, {{2, 6, CellFloor}}, 3, {VkDown}, NoFloor, NoFloor, 0},
        {"hat 30", 5 * 64 + 8, {{2, 6, CellWall}}, 30, {}, NoFloor, NoFloor, 0},
        {"just above row 0", -40, {{2, 0, CellFloor}, {2, 1, CellFloor}}, 0, {}, 64 + 8, 64 - 56,
         0},
    };
    // A floor line is 64 + row * 64 - 56 for the row holding the floor. Row 14 gives 64 + 840 and
    // row 6 gives 64 + 328, and a floor in the own row 5 gives floorHere 64 + 264 = 328.
    for (const Case& c : cases) {
        pPower = c.hat;
        KeysOf(c.keys);
        At(128, c.dy, c.cells);
        EXPECT_EQ(pframe.floorBelow, c.below) << c.name;
        EXPECT_EQ(pframe.floorHere, c.here) << c.name;
        // Here solidBelow is set for the wall, slab and room-block cases only; a crumble or ladder
        // gives a line without it.
        EXPECT_EQ(pframe.solidBelow, c.solid) << c.name;
        EXPECT_EQ(edgefloors, 0) << c.name;
    }
}

TEST_F(PlayerTiles, NeighbourColumnsOverTheirEdges) {
    struct Case { const char* name; float px; std::vector<Put> cells; int below, here, edges; };
    const Case cases[] = {
        {"offset 52: no right", 84, {{2, 6, CellFloor}}, NoFloor, NoFloor, 0},
        {"offset 52.5: column 2", 84.5f, {{2, 6, CellFloor}}, 64 + 328, NoFloor, 1},
        {"offset 10: no left", 42, {{0, 6, CellFloor}}, NoFloor, NoFloor, 0},
        {"offset 9.5: column 0", 41.5f, {{0, 6, CellFloor}}, 64 + 328, NoFloor, 1},
        {"level start: column 1", 96, {{1, 6, CellFloor}}, 64 + 328, NoFloor, 1},
        {"2^-19 past 52", 20.0f + std::ldexp(1.0f, -19), {{1, 6, CellFloor}}, 64 + 328,
         NoFloor, 1},
        {"negative offset", -37, {{1, 6, CellFloor}}, NoFloor, NoFloor, 0},
        {"column 999", 63932, {{998, 6, CellFloor}}, NoFloor, NoFloor, 0},
        {"both left cells", 96, {{1, 6, CellFloor}, {1, 5, CellCrumble}}, 64 + 328, 64 + 264, 2},
        {"5 px past a left floor", 101, {{1, 6, CellFloor}}, 64 + 328, NoFloor, 1},
        {"10 px past a left floor", 106, {{1, 6, CellFloor}}, NoFloor, NoFloor, 0},
        {"11 px short on the right", 149, {{3, 6, CellFloor}}, 64 + 328, NoFloor, 1},
        {"wall beside is no edge", 96, {{1, 6, CellWall}}, NoFloor, NoFloor, 0},
        {"ladder beside is no edge", 96, {{1, 6, CellLadder}}, NoFloor, NoFloor, 0},
        {"room block beside", 96, {{1, 6, 22}}, 64 + 328, NoFloor, 1},
        {"own floor too", 96, {{1, 6, CellFloor}, {2, 6, CellFloor}}, 64 + 328, NoFloor, 1},
    };
    // The offset is px - 96 in column 2, px - 32 in column 1 and px + 32 in column 0. An offset
    // under 10 reads the left column and one over 52 the right: 101 gives 5 and finds column 1's
    // floor, 106 gives 10 and does not, and 149 gives 53 and reaches column 3. Each neighbour cell
    // read as a floor adds one to edgefloors; the own column's floor adds none.
    for (const Case& c : cases) {
        At(c.px, 5 * 64 + 8, c.cells);
        EXPECT_EQ(pframe.floorBelow, c.below) << c.name;
        EXPECT_EQ(pframe.floorHere, c.here) << c.name;
        EXPECT_EQ(edgefloors, c.edges) << c.name;
    }
}

TEST_F(PlayerTiles, EdgeCountKeptWhileOutsideTheGrid) {
    At(96, 5 * 64 + 8, {{1, 6, CellFloor}, {1, 5, CellFloor}});
    ASSERT_EQ(edgefloors, 2);
    // Above row 0 the probes give no floor, yet edgefloors keeps the 2 of the frame before.
    At(96, -70, {{1, 6, CellFloor}});
    EXPECT_EQ(edgefloors, 2);
    EXPECT_EQ(pframe.floorBelow, NoFloor);
}

// ---- crush ----------------------------------------------------------------------------

TEST_F(PlayerTiles, CrushCostsALifeWhateverTheShield) {
    for (bool fullPool : {false, true}) {
        Obj.fill(0.0f);
        // Marking the first of each 20-float row of Obj leaves no spark placed, so the draws drop
        // to one per ring and the sound's two.
        if (fullPool)
            for (int row = 0; row < 1000; ++row) Obj[row * 20] = 9.0f;
        lives = 5;
        flawless = 1;
        pshield = 120;
        // MyBest is cleared so the StatLost count of 1 comes from this crush alone.
        MyBest.fill(0);
        ResetRandDraws();
        pframe.crushed = 1;
        px = 500.0f;
        py = 400.0f;
        WallCrush();
        EXPECT_EQ(lives, 4);
        EXPECT_EQ(flawless, 0);
        EXPECT_EQ(MyBest[StatLost], 1);
        EXPECT_EQ(pLostLife, 1);
        EXPECT_EQ(pshield, 300);
        EXPECT_EQ(py, -100.0f);
        EXPECT_EQ(px, 500.0f);
        // Two bursts of 6 rings of 16 (a draw per ring, six per spark) and the sound's two.
        EXPECT_EQ(RandDraws(), fullPool ? 2u * 6 + 2 : 2u * (6 + 96 * 6) + 2) << fullPool;
    }
    // With one life left the crush reaches 0, and a frame without the crushed flag takes nothing
    // more.
    lives = 1;
    pframe.crushed = 1;
    WallCrush();
    EXPECT_EQ(lives, 0);
    pframe.crushed = 0;
    WallCrush();
    EXPECT_EQ(lives, 0);
}

TEST_F(PlayerTiles, NoCrushOutsideTheGridOrAfterABump) {
    scrx = 114.5f;
    At(120, -70, {{1, 0, CellWall}});  // above the grid: the window fails
    WallCrush();
    EXPECT_EQ(lives, 5);
    // A slab in row 4 over the hero's column and pjump 3 make him bump the roof while rising. With
    // the bump, the left wall at scrx 114.5 does not crush.
    grid.fill(0);
    Cell(2, 4, CellSlab);
    Cell(1, 5, CellWall);
    px = 120.0f;
    // py is at offset 4 in row 5, the same place as the crush below.
    py = 64.0f + 5 * 64 + 4;
    pjump = 3.0f;
    PlayerCell();
    FloorSetUp();
    TileTests();
    WallCrush();
    EXPECT_EQ(pframe.bumped, 1);
    EXPECT_EQ(lives, 5);
    // The same place without the roof is a crush.
    At(120, 5 * 64 + 4, {{1, 5, CellWall}});
    WallCrush();
    EXPECT_EQ(lives, 4);
    EXPECT_EQ(py, -100.0f);
}

}  // namespace
}  // namespace qvtest
