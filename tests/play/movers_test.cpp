// The end of the tile probe, the steps between the probe and the movement type, the
// movement types of the simple movers, shooters, platforms, bombers and bombs, and the end
// of the object pass, on staged pool rows with the sound recorder and the draw counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/settings.h"
#include "core/sound.h"
#include "level/getlevel.h"
#include "level/spawn.h"
#include "level/world.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/movers/dispatch.h"
#include "play/movers/rules.h"
#include "play/objects.h"
#include "play/objstep.h"
#include "play/objupdate.h"
#include "play/player.h"
#include "play/probe.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/core/game_fixture.h"
#include "tests/play/movers_fixture.h"
#include "tests/play/pool_rows.h"
#include "tests/records/fixture.h"

namespace {
using qvtest::Cued;
using qvtest::F;
using qvtest::Live;
using qvtest::Row;

// ---- the probe's tail -----------------------------------------------------------------

TEST_F(MoversTest, RoofTestThreeAndTheRoofPopCountHits) {
    // A roof in the own cell (10, 5); a kind-153 sphere rising with 20 hit points. Each
    // roof hit costs one point, so ohp tells which m values hit.
    grid[GridAt(10, 5)] = CellSlab;
    struct Case { float m; bool hit; float y, ys; };
    const Case cases[] = {
        {30, false, 414, -3},    {31, true, 460, 2},   {32, false, 416, -3},
        {40, false, 424, -3},    {47, false, 431, -3}, {47.5f, true, 431.5f, -3},
        {48, true, 460, 2},      {50, true, 460, 2},   {63.5f, true, 460, 2},
    };
    for (const Case& c : cases) {
        Row(0, KindSphere, 640, 64 + 320 + c.m);
        F(0, oys) = -3;
        F(0, ohp) = 20;
        const RowValues pr = Probe(0, 10, 5);
        EXPECT_EQ(F(0, ohp), c.hit ? 19 : 20) << c.m;
        EXPECT_EQ(F(0, oy), c.y) << c.m;
        EXPECT_EQ(F(0, oys), c.ys) << c.m;
        EXPECT_EQ(pr.contact, 0) << c.m;  // the movement type never sees a roof
    }
    // Not rising, or in rows 0 and 1: no roof test at all.
    for (float ys : {0.0f, 1.0f}) {
        Row(0, KindSphere, 640, 64 + 320 + 50);
        F(0, oys) = ys;
        Probe(0, 10, 5);
        EXPECT_EQ(F(0, ohp), 0) << ys;
        EXPECT_EQ(F(0, okind), KindSphere);
    }
    grid[GridAt(10, 1)] = CellSlab;
    Row(0, KindSphere, 640, 64 + 64 + 50);
    F(0, oys) = -3;
    F(0, ohp) = 20;
    Probe(0, 10, 1);
    EXPECT_EQ(F(0, ohp), 20);
}

TEST_F(MoversTest, RoofPopWearsOutItemsAndBursts) {
    grid[GridAt(10, 5)] = CellSlab;
    gridi[GridAt(10, 5)] = 7;
    auto pass = [&] {
        F(0, oy) = 434;
        F(0, oys) = -3;
        return Probe(0, 10, 5);
    };
    Row(0, KindSphere, 640, 434);
    F(0, ohp) = 20;
    for (int n = 1; n <= 20; ++n) pass();
    EXPECT_EQ(F(0, okind), KindSphere);
    EXPECT_EQ(F(0, ohp), 0);
    // The 21st pops it: the row goes free, so the burst's first spark takes it.
    SeedRandom(4660);
    ResetRandDraws();
    pass();
    const std::vector<float> popped(Obj.begin(), Obj.begin() + 6 * ObjFields);
    EXPECT_EQ(Live(), 6);
    EXPECT_EQ(RandDraws(), 38u + 2u);  // the burst, then the award's sound
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments.front()->txt, "Pop! - You burst a bubble!");
    // The burst is Smash(640, 460, the roof cell's ink, 3, 2) from the same state.
    Obj.fill(0);
    SeedRandom(4660);
    Smash(640, 460, 7, 3.0f, 2);
    EXPECT_EQ(RandState(), 1797780470);
    EXPECT_EQ(std::vector<float>(Obj.begin(), Obj.begin() + 6 * ObjFields), popped);

    // A second pop grants nothing new.
    Obj.fill(0);
    Row(0, KindIce, 640, 434);
    F(0, ohp) = 0;
    pass();
    EXPECT_EQ(F(0, ohp), 0);
    EXPECT_EQ(comments.size(), 1u);

    // One point left: 0, and it stays.
    Obj.fill(0);
    Row(0, KindSphere, 640, 434);
    F(0, ohp) = 1;
    pass();
    EXPECT_EQ(F(0, okind), KindSphere);
    EXPECT_EQ(F(0, ohp), 0);

    // Creatures and sparks only lose the hit.
    for (float kind : {5.0f, 520.0f, 150.0f, 200.0f}) {
        Obj.fill(0);
        Row(0, kind, 640, 434);
        F(0, ohp) = 3;
        const RowValues pr = pass();
        EXPECT_EQ(F(0, okind), kind);
        EXPECT_EQ(F(0, ohp), 3) << kind;
        EXPECT_EQ(pr.contact, 0);
    }
    // A wall and a roof in one pass: the movement type sees neither.
    grid[GridAt(9, 5)] = CellWall;
    Obj.fill(0);
    Row(0, 5, 620, 434);
    const RowValues pr = pass();
    EXPECT_EQ(F(0, ox), 640);
    EXPECT_EQ(pr.contact, 0);
}

TEST_F(MoversTest, FloorAheadReadsTheColumnFaced) {
    struct Case { int code; int row; int ahead; };
    const Case cases[] = {
        {CellFloor, 6, 1},    {CellFloor, 5, 1},   {CellLadder, 6, 1},  {CellCatTrail, 6, 1},
        {CellWall, 5, 1},     {CellSlab, 6, 1},    {CellRoomBase, 6, 1}, {CellSpring, 6, 0},
        {CellWater, 6, 0},    {201, 6, 0},         {222, 5, 0},         {CellToken, 6, 0},
        {105, 6, 0},          {3110, 6, 0},        {5001, 6, 0},        {5011, 5, 0},
        {CellFloor, 4, 0},
    };
    for (const Case& c : cases) {
        for (int facing : {1, -1}) {
            grid.fill(0);
            grid[GridAt(10 + facing, c.row)] = c.code;
            Row(0, 5, 640, 64 + 5 * 64 + 8, 0, MoveWalk);
            EXPECT_EQ(Probe(0, 10, 5, facing).floorahead, c.ahead) << c.code << " " << facing;
            // The column behind is never read.
            EXPECT_EQ(Probe(0, 10, 5, -facing).floorahead, 0) << c.code << " " << facing;
        }
    }
    // The world's edges read nothing (the cells a wrapped index would reach hold floors).
    grid.fill(0);
    grid[GridAt(999, 4)] = CellFloor;
    grid[GridAt(999, 5)] = CellFloor;
    Row(0, 5, 0, 64 + 5 * 64 + 8, 0, MoveWalk);
    EXPECT_EQ(Probe(0, 0, 5, -1).floorahead, 0);
    grid.fill(0);
    grid[GridAt(0, 6)] = CellFloor;
    grid[GridAt(0, 7)] = CellFloor;
    Row(0, 5, 999 * 64, 64 + 5 * 64 + 8, 0, MoveWalk);
    EXPECT_EQ(Probe(0, 999, 5, 1).floorahead, 0);
}

TEST_F(MoversTest, NeighbourColumnsLendTheirEdgeFloors) {
    // cy 64, row 3: a set line below is 264, in the own row 200; the default 1224.
    struct Case { float x; int col; int leftCode, rightCode; int y1; };
    const Case cases[] = {
        {100, 2, CellFloor, 0, 264},      {150, 2, 0, CellFloor, 264},
        {138, 2, CellFloor, CellFloor, kNone}, {106, 2, CellFloor, CellFloor, kNone},
        {148, 2, CellFloor, CellFloor, kNone}, {105.5f, 2, CellFloor, 0, 264},
        {148.5f, 2, 0, CellFloor, 264},   {100, 2, CellLadder, 0, kNone},
        {100, 2, CellWall, 0, kNone},     {100, 2, CellRoomWall, 0, 264},
        {100, 2, CellCrumble, 0, 264},    {100, 2, CellWater, 0, kNone},
        {-40, 0, CellFloor, CellFloor, kNone},  // ox + 32 below 0: the remainder is negative
    };
    for (const Case& c : cases) {
        grid.fill(0);
        grid[GridAt(c.col - 1 < 0 ? 999 : c.col - 1, c.col - 1 < 0 ? 3 : 4)] = c.leftCode;
        grid[GridAt(c.col + 1, 4)] = c.rightCode;
        Row(0, 5, c.x, 64 + 3 * 64 + 8);
        const RowValues pr = Probe(0, c.col, 3);
        EXPECT_EQ(pr.landY1, c.y1) << c.x << " " << c.leftCode << " " << c.rightCode;
        EXPECT_EQ(pr.landY0, kNone) << c.x;
    }
    // The own row alone.
    grid.fill(0);
    grid[GridAt(1, 3)] = CellFloor;
    Row(0, 5, 100, 64 + 3 * 64 + 8);
    RowValues pr = Probe(0, 2, 3);
    EXPECT_EQ(pr.landY1, kNone);
    EXPECT_EQ(pr.landY0, 200);
    // No column beyond the world's edges (the wrapped cells hold floors).
    grid.fill(0);
    grid[GridAt(999, 3)] = CellFloor;
    grid[GridAt(999, 2)] = CellFloor;
    Row(0, 5, -30, 64 + 3 * 64 + 8);
    pr = Probe(0, 0, 3);
    EXPECT_EQ(pr.landY1, kNone);
    EXPECT_EQ(pr.landY0, kNone);
    grid.fill(0);
    grid[GridAt(0, 4)] = CellFloor;
    grid[GridAt(0, 5)] = CellFloor;
    Row(0, 5, 999 * 64 + 25, 64 + 3 * 64 + 8);
    pr = Probe(0, 999, 3);
    EXPECT_EQ(pr.landY1, kNone);
    EXPECT_EQ(pr.landY0, kNone);
}

// ---- boss trail clearing and the Floaty cap ---------------------------------------------

TEST_F(MoversTest, BossClearsTheTrailAroundIt) {
    // A block of trail cells and other cells around a boss in (5, 5).
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 7; ++y) grid[GridAt(x, y)] = CellCatTrail;
    grid[GridAt(5, 4)] = CellFloor;
    gridi.fill(26);
    Row(0, 10, 320, 64 + 5 * 64 + 8, StateBoss);
    objrow.tcol = 5;
    objrow.trow = 5;
    BossClearTrail(0);
    int cleared = 0;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 7; ++y) {
            const bool inBlock = x >= 3 && x <= 7 && y >= 3 && y <= 5;
            if (x == 5 && y == 4) {
                EXPECT_EQ(grid[GridAt(x, y)], CellFloor);
                continue;
            }
            EXPECT_EQ(grid[GridAt(x, y)], inBlock ? CellEmpty : CellCatTrail) << x << "," << y;
            cleared += inBlock;
        }
    EXPECT_EQ(cleared, 14);
    EXPECT_EQ(RandDraws(), 14u * 58u);  // a light ink, then nine sparks
    EXPECT_EQ(gridi[GridAt(3, 3)], 26);
    // Column by column from the left, the top row first: the first burst is at (3, 3), the
    // second at (3, 4).
    EXPECT_NEAR(F(1, ox) - F(1, oxs), 192, 1e-3);
    EXPECT_NEAR(F(1, oy) - F(1, oys), 3 * 64 - 16, 1e-3);
    EXPECT_NEAR(F(10, oy) - F(10, oys), 4 * 64 - 16, 1e-3);

    // World 10: ink 26 without a draw.
    world = 10;
    Obj.fill(0);
    Row(0, 10, 320, 400, StateBoss);
    grid[GridAt(4, 4)] = CellCatTrail;
    ResetRandDraws();
    BossClearTrail(0);
    EXPECT_EQ(RandDraws(), 57u);
    EXPECT_EQ(F(1, ocol), 26);
}

TEST_F(MoversTest, BossTrailClearingClipsAndGates) {
    struct Case { int col, row; float state; int cells; };
    const Case cases[] = {
        {0, 5, StateBoss, 9},  {999, 5, StateBoss, 9}, {5, 0, StateBoss, 5},
        {5, 1, StateBoss, 10}, {5, 12, StateBoss, 15}, {5, 13, StateBoss, 0},
        {-1, 5, StateBoss, 0}, {1000, 5, StateBoss, 0}, {5, -1, StateBoss, 0},
        {5, 5, StateBig4, 0},  {5, 5, StateTough, 0},
    };
    for (const Case& c : cases) {
        grid.fill(CellCatTrail);
        Obj.fill(0);
        Row(0, 10, 0, 0, c.state);
        objrow.tcol = c.col;
        objrow.trow = c.row;
        ResetRandDraws();
        BossClearTrail(0);
        int cleared = 0;
        for (int v : grid) cleared += v == CellEmpty;
        EXPECT_EQ(cleared, c.cells) << c.col << "," << c.row;
        EXPECT_EQ(RandDraws(), static_cast<uint64_t>(c.cells) * 58u) << c.col << "," << c.row;
    }
}

TEST_F(MoversTest, FloatyCapSlowsEveryFallPlatformsIncluded) {
    struct Case { int power; float pyv, kind, state, ys, want; };
    const Case cases[] = {
        {9, 300, 5, 0, 12, 0.5f},      {9, 300, 5, 0, 0.5f, 0.5f},
        {9, 300, 5, 0, 0.6f, 0.5f},    {9, 300, 5, 0, -8, -8},
        {9, -16, 5, 0, 12, 12},        {9, -15.5f, 5, 0, 12, 0.5f},
        {0, 300, 5, 0, 12, 12},        {10, 300, 5, 0, 12, 12},
        {9, 300, 520, 0, 3, 0.5f},     {9, 300, 1002, StateFalling, 3, 0.5f},
        {9, 300, 10, StateBoss, 3, 0.5f}, {9, 300, 5, StateFrozen, 3, 0.5f},
        {9, 300, KindPlatV, StatePlatform, 2.25f, 0.5f},
        {9, 300, KindPlatV, StatePlatform, -2.25f, -2.25f},
        {9, 300, KindPlatH, StatePlatform, 0, 0},
    };
    for (const Case& c : cases) {
        pPower = c.power;
        py = c.pyv;
        Row(0, c.kind, 100, 300, c.state, 30);
        F(0, oys) = c.ys;
        FloatyFallCap(0);
        EXPECT_EQ(F(0, oys), c.want) << c.power << " " << c.pyv << " " << c.kind << " " << c.ys;
    }
}

TEST_F(MoversTest, FloatyHatLeavesAVerticalPlatformCrawlingForGood) {
    // Cut to 0.5 on its way down, it only ever flips the sign: 0.5 up and down after the
    // hat is gone.
    py = 300;
    Row(0, KindPlatV, 100, 300, StatePlatform, MovePlatV);
    F(0, olo) = 290;
    F(0, ohi) = 310;
    F(0, oys) = 2.25f;
    const auto frame = [] {
        F(0, oy) += F(0, oys);  // the common motion
        FloatyFallCap(0);
        MovementStep(0);
    };
    pPower = 9;
    frame();
    EXPECT_EQ(F(0, oys), 0.5f);
    pPower = 0;
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 200; ++i) {
        frame();
        EXPECT_EQ(std::fabs(F(0, oys)), 0.5f) << i;
        low = std::min(low, F(0, oy));
        high = std::max(high, F(0, oy));
    }
    EXPECT_LT(low, 290.0f);
    EXPECT_GT(high, 310.0f);
}

// ---- the movement step: dispatch and the simple movers ------------------------------------

TEST_F(MoversTest, DispatchRunsWholeTypesOnly) {
    for (float m : {30.0f, 2.5f, -1.0f, 98.0f, 1000.0f, 1003.0f, 1001.5f}) {
        Row(0, 5, 100, 300, 0, m);
        F(0, oxs) = 1;
        F(0, oys) = 1;
        MovementStep(0);
        EXPECT_EQ(F(0, oys), 1) << m;
        EXPECT_EQ(F(0, oxs), 1) << m;
    }
    Row(0, 5, 100, 300, 0, MoveWalk);
    MovementStep(0);
    EXPECT_EQ(F(0, oys), 2);
    // A platform under the object replaces the floor line below.
    objrow.platTop = 300;
    Row(0, 5, 100, 305, 0, MoveWalk);
    MovementStep(0);
    EXPECT_EQ(F(0, oy), 300);
    EXPECT_EQ(F(0, oys), 0);
}

TEST_F(MoversTest, FallSpeedsUnderHatNine) {
    pPower = 9;
    struct Case { float move; float fall; };
    for (const Case& c : {Case{MoveWalk, 2.5f}, Case{MoveBounce, 3.7f}, Case{MoveHop, 1.0f},
                          Case{MoveLeap, 1.25f}, Case{MoveChase, 2.5f}, Case{MoveBomb, 1.0f},
                          Case{MoveSink, 0.7f}}) {
        Row(0, 5, 100, 300, 0, c.move);
        F(0, oys) = 12;
        Lines(kNone, kNone);
        Turn(0);
        EXPECT_FLOAT_EQ(F(0, oys), c.fall) << c.move;
    }
    // Rising objects keep their speed through the cap and gain gravity below 3.
    Row(0, 5, 100, 300, 0, MoveHop);
    F(0, oys) = -8;
    Turn(0);
    EXPECT_EQ(F(0, oys), -7.5f);
    // Above the screen the cap is off, but gravity stops at 3: a walker settles at 4.
    py = -16;
    Row(0, 5, 100, 300, 0, MoveWalk);
    for (float want : {2.0f, 4.0f, 4.0f, 4.0f}) {
        Turn(0);
        EXPECT_EQ(F(0, oys), want);
    }
}

TEST_F(MoversTest, LandingBouncesAndWallTurns) {
    // A bouncer 20 px below the line with oys 0 after its gravity lands.
    const int line = 400;
    Row(0, 2, 100, line + 20, 0, MoveBounce);
    F(0, oys) = -3.2f;
    Lines(line, kNone);
    MovementStep(0);
    EXPECT_EQ(F(0, oy), line);
    EXPECT_FLOAT_EQ(F(0, oys), -15.675955f);
    // Its speed stops the test on the own row's line.
    Row(0, 2, 100, line + 20, 0, MoveBounce);
    F(0, oys) = -3.2f;
    Lines(line, line + 10);
    MovementStep(0);
    EXPECT_EQ(F(0, oy), line);
    // Rising at 1 px a frame it passes; at 24 px below it is out of reach.
    for (float y : {static_cast<float>(line + 5), static_cast<float>(line + 24)}) {
        Row(0, 1, 100, y, 0, MoveHop);
        F(0, oys) = y == line + 5 ? -1.5f : -0.5f;
        Lines(line, kNone);
        MovementStep(0);
        EXPECT_EQ(F(0, oy), y) << y;
    }
    Row(0, 1, 100, line - 7.5f, 0, MoveHop);
    MovementStep(0);
    EXPECT_EQ(F(0, oy), line);
    EXPECT_EQ(F(0, oys), -8);
    Row(0, 22, 100, line + 23.5f, 0, MoveLeap);
    MovementStep(0);
    EXPECT_EQ(F(0, oys), -16);

    // Wall turns: the walker's sound at a drawn rate, the hopper silent.
    SeedRandom(4660);
    Row(0, 3, 100, 300, 0, MoveWalk);
    F(0, oxs) = -0.9f;
    Lines(kNone, kNone, 1);
    MovementStep(0);
    EXPECT_EQ(F(0, oxs), 0.9f);
    ASSERT_EQ(Cued(), std::vector<int>{SfxTurn});
    EXPECT_FLOAT_EQ(Sent(qvtest::SoundEvent::Rate).back(), 1.9513932f);
    Row(0, 1, 100, 300, 0, MoveHop);
    F(0, oxs) = 3;
    Lines(kNone, kNone, -1);
    ResetRandDraws();
    MovementStep(0);
    EXPECT_EQ(F(0, oxs), -3);
    EXPECT_EQ(RandDraws(), 0u);
    // The rate is drawn with the sound off too.
    Options[OptSound] = 0;
    Row(0, 3, 100, 300, 0, MoveWalk);
    Lines(kNone, kNone, 1);
    MovementStep(0);
    EXPECT_EQ(RandDraws(), 1u);
}

TEST_F(MoversTest, WalkersTurnAtLedgesOnlyWhenStanding) {
    // Standing on the line of row 5 in column 2 (ox 64..127 + 32 spans the column).
    const int line = 64 + 5 * 64 - 56;
    struct Case { float x; int facing, ahead; float ys; float want; };
    const Case cases[] = {
        {128 - 32 + 15, -1, 0, -2, 1},  {128 - 32 + 16, -1, 0, -2, -1},
        {128 - 32 + 15, -1, 1, -2, -1}, {128 - 32 + 48.5f, 1, 0, -2, -1},
        {128 - 32 + 48, 1, 0, -2, 1},   {128 - 32 + 15, -1, 0, 5, -1},
    };
    for (const Case& c : cases) {
        Row(0, 3, c.x, line, 0, MoveWalk);
        F(0, oxs) = static_cast<float>(c.facing);
        F(0, oys) = c.ys;
        Lines(c.ys < 0 ? line : kNone, kNone, 0, c.ahead, c.facing);
        MovementStep(0);
        EXPECT_EQ(F(0, oxs), c.want) << c.x << " " << c.facing << " " << c.ahead;
    }
}

TEST_F(MoversTest, StraightFlyersBurstAtWalls) {
    // No wall: flies on with no gravity.
    Row(0, KindFlower, 640, 300, 0, MoveStraight);
    F(0, oys) = 1;
    MovementStep(0);
    EXPECT_EQ(F(0, okind), KindFlower);
    EXPECT_EQ(F(0, oys), 1);
    // At a wall: freed, 64 sparks in its own colour (the first in its row), a sound.
    Row(0, KindFlower, 640, 300, 0, MoveStraight);
    F(0, ocol) = 11.7f;
    grid[GridAt(10, 5)] = CellWall;
    Lines(kNone, kNone, 1);
    MovementStep(0);
    EXPECT_EQ(Live(), 64);
    EXPECT_EQ(F(0, ocol), 11);
    EXPECT_EQ(Cued(), std::vector<int>{SfxBreak});
    EXPECT_EQ(grid[GridAt(10, 5)], CellWall);  // only a fireball clears cells

    // A fireball in column 999 clears columns 998 and 999 of rows Int(oy/64) - 1 .. + 1.
    grid.fill(CellWall);
    Obj.fill(0);
    Row(0, KindFireball, 999 * 64, 64 + 5 * 64 + 10, 0, MoveStraight);
    Lines(kNone, kNone, -1);
    MovementStep(0);
    for (int c = 996; c < 1000; ++c)
        for (int r = 4; r <= 8; ++r)
            EXPECT_EQ(grid[GridAt(c, r)], c >= 998 && r >= 5 && r <= 7 ? 0 : CellWall)
                << c << "," << r;
    EXPECT_EQ(grid[GridAt(0, 6)], CellWall);  // no wrap into the next row
    // At cy 34 in probe row 0 near the top of the row: rows 0 and 1 only.
    cy = 34;
    grid.fill(CellWall);
    Obj.fill(0);
    Row(0, KindFireball, 640, 34 + 10, 0, MoveStraight);
    Lines(kNone, kNone, 1);
    MovementStep(0);
    for (int r = 0; r <= 2; ++r) EXPECT_EQ(grid[GridAt(10, r)], r <= 1 ? 0 : CellWall) << r;
}

// ---- shooters, chasers, platforms ---------------------------------------------------------

TEST_F(MoversTest, ShootersFireOnTheirTimer) {
    // A new left shooter fires at once; the draws are rate, pan, jitter, speed.
    Row(0, 5, 640, 300, 0, MoveShootLeft);
    F(0, oxs) = -2;
    MovementStep(0);
    SeedRandom(4660);
    const double rate = RandFloat(0.8, 1.2);
    const double pan = RandFloat(-0.4, 0.4);
    const double jitter = RandFloat(-0.001, 0.001);
    const double speed = RandFloat(6, 9);
    EXPECT_EQ(F(0, oanim), 2);
    EXPECT_EQ(F(0, oxs), 0);
    EXPECT_EQ(Cued(), std::vector<int>{SfxShot});
    EXPECT_EQ(Sent(qvtest::SoundEvent::Rate).back(),
              static_cast<float>(static_cast<float>(rate) + jitter));
    EXPECT_EQ(Sent(qvtest::SoundEvent::Pan).back(), static_cast<float>(pan));
    EXPECT_EQ(F(1, okind), 5);
    EXPECT_EQ(F(1, oxs), static_cast<float>(-speed * 0.75f));
    EXPECT_EQ(F(1, ostate), StateShot);
    EXPECT_EQ(F(1, omove), MoveStraight);
    EXPECT_EQ(F(1, oanim), 28);
    EXPECT_EQ(F(1, ohp), 0);
    EXPECT_EQ(F(1, ox), 640);
    const float leftTurn = F(1, ospin) * static_cast<float>(Facing(F(1, oxs), F(1, omove)));
    // The right one: rate, speed; centred.
    Obj.fill(0);
    Row(0, 6, 640, 300, 0, MoveShootRight);
    SeedRandom(4660);
    MovementStep(0);
    SeedRandom(4660);
    const double rate2 = RandFloat(0.8, 1.2);
    const double speed2 = RandFloat(6, 9);
    EXPECT_EQ(Sent(qvtest::SoundEvent::Rate).back(), static_cast<float>(rate2));
    EXPECT_EQ(F(1, oxs), static_cast<float>(speed2 * 0.75f));
    // Both shots turn the same way.
    EXPECT_EQ(leftTurn, -8);
    EXPECT_EQ(F(1, ospin) * static_cast<float>(Facing(F(1, oxs), F(1, omove))), -8);

    // In play, about once every hundred frames; frozen, the timer holds.
    Obj.fill(0);
    Row(0, 5, 640, 300, 0, MoveShootLeft);
    int shots = 0;
    for (int f = 0; f < 1000; ++f) {
        objrow.facing = -1;
        UpdateObject(0);
        MovementStep(0);
        shots += F(1, okind) == 5;
        F(1, okind) = 0;
    }
    EXPECT_GE(shots, 9);
    EXPECT_LE(shots, 11);
    Row(0, 5, 640, 300, StateFrozen, MoveShootLeft);
    F(0, oanim) = 5;
    MovementStep(0);
    EXPECT_EQ(F(0, oanim), 5);
    EXPECT_EQ(F(1, okind), 0);
}

TEST_F(MoversTest, ChasersTurnTowardsAFarHero) {
    pdx = 400;
    scrx = 1000;
    struct Case { float kind, dx, xs, want; };
    const Case cases[] = {
        {7, 200, 3, -3},   {15, 200, 3, 3},   {15, 257, 3, -3}, {15, 256, 3, 3},
        {7, 128, 3, 3},    {7, 128.5f, 3, -3}, {7, -129, -3, 3}, {28, -128, -3, -3},
    };
    for (const Case& c : cases) {
        Row(0, c.kind, 1400 + c.dx, 300, 0, MoveChase);
        F(0, oxs) = c.xs;
        Lines(kNone, kNone);
        MovementStep(0);
        EXPECT_EQ(F(0, oxs), c.want) << c.kind << " " << c.dx;
        EXPECT_EQ(F(0, oys), 2);
    }
    // The chase wins over the wall; the wall still sounds. No ledge turn.
    Row(0, 7, 1400 + 300, 300, 0, MoveChase);
    F(0, oxs) = -3;
    Lines(kNone, kNone, 1);
    MovementStep(0);
    EXPECT_EQ(F(0, oxs), -3);
    EXPECT_EQ(Cued(), std::vector<int>{SfxTurn});
    const int line = 300;
    Row(0, 7, 1490, line, 0, MoveChase);  // near the hero, 50 px into its column
    F(0, oxs) = 3;
    Lines(line, kNone, 0, 0, 1);
    MovementStep(0);
    EXPECT_EQ(F(0, oxs), 3);
    EXPECT_EQ(F(0, oys), 0);
}

TEST_F(MoversTest, BlocksSinkAndPlatformsTravel) {
    Row(0, 1002, 100, 300, StateFalling, MoveSink);
    float last = 0;
    for (int f = 1; f <= 70; ++f) {
        MovementStep(0);
        EXPECT_NEAR(F(0, oys), std::min(f * 0.2, 12.0), 1e-4) << f;
        last = F(0, oys);
    }
    EXPECT_EQ(last, 12);

    // Horizontal: by distance from the nearer end of a 512-px range.
    struct Case { float x, lo, hi, step; };
    const Case cases[] = {
        {300, 0, 512, 2.25f}, {40, 0, 512, 2.025f}, {20, 0, 512, 1.575f},
        {10, 0, 512, 1.125f}, {4, 0, 512, 0.675f},  {-3, 0, 512, 0.675f},
        {5, 0, 60, 2.025f},   // a narrow range: the high end's test wins
    };
    for (const Case& c : cases) {
        Row(0, KindPlatH, c.x, 300, StatePlatform, MovePlatH);
        F(0, olo) = c.lo;
        F(0, ohi) = c.hi;
        F(0, oxs) = -2.25f;
        MovementStep(0);
        EXPECT_NEAR(c.x - F(0, ox), c.step, 1e-5) << c.x;
    }
    // Exactly at the end: no turn; beyond it: a turn.
    for (float xs : {-16.0f, -17.0f}) {  // factor 0.5 at 8 px from the end
        Row(0, KindPlatH, 108, 300, StatePlatform, MovePlatH);
        F(0, olo) = 100;
        F(0, ohi) = 612;
        F(0, oxs) = xs;
        MovementStep(0);
        EXPECT_EQ(F(0, oxs), xs == -16.0f ? -16 : 17) << xs;
    }
    // Vertical: only the sign changes.
    for (float y : {100.0f, 99.5f, 400.0f, 400.5f}) {
        Row(0, KindPlatV, 100, y, StatePlatform, MovePlatV);
        F(0, olo) = 100;
        F(0, ohi) = 400;
        F(0, oys) = y < 200 ? -2.25f : 2.25f;
        MovementStep(0);
        const bool turned = y == 99.5f || y == 400.5f;
        EXPECT_EQ(F(0, oys), (y < 200) == turned ? 2.25f : -2.25f) << y;
        EXPECT_EQ(F(0, oy), y);
    }
}

// ---- homing flyers and bombers ------------------------------------------------------------

TEST_F(MoversTest, FlyersHomeOnTheHero) {
    // Target: (pdx + scrx, pdy - 32) = (400, 268).
    struct Case { float x, y; unsigned draws; int sx, sy; };
    const Case cases[] = {
        {300, 200, 2, 1, 1},  {500, 300, 2, -1, -1}, {400, 200, 1, 0, 1},
        {300, 268, 1, 1, 0},  {400, 268, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Row(0, 31, c.x, c.y, 0, MoveHome);
        F(0, oxs) = 1;
        F(0, oys) = 1;
        ResetRandDraws();
        MovementStep(0);
        EXPECT_EQ(RandDraws(), c.draws) << c.x << "," << c.y;
        const float dx = F(0, oxs) - 1, dy = F(0, oys) - 1;
        EXPECT_EQ(dx == 0 ? 0 : (dx > 0 ? 1 : -1), c.sx) << c.x << "," << c.y;
        EXPECT_EQ(dy == 0 ? 0 : (dy > 0 ? 1 : -1), c.sy) << c.x << "," << c.y;
    }
    Row(0, 31, 300, 200, StateFrozen, MoveHome);
    F(0, oxs) = 4.95f;
    F(0, oys) = 2.95f;
    MovementStep(0);
    EXPECT_EQ(F(0, oxs), 5);
    EXPECT_EQ(F(0, oys), 3);
    Row(0, 31, 500, 300, 0, MoveHome);
    F(0, oxs) = -9;
    F(0, oys) = -9;
    MovementStep(0);
    EXPECT_EQ(F(0, oxs), -5);
    EXPECT_EQ(F(0, oys), -3);
}

TEST_F(MoversTest, BombersPulseWalkAndExplodeNearTheHero) {
    // The trigger box: 90 x 50 round (pdx + scrx, pdy), strict.
    scrx = 100;
    pdx = 300;  // the hero at world x 400
    pdy = 500;
    struct Case { float dx, dy, state; bool boom; };
    const Case cases[] = {
        {90, 0, 0, false},  {-90, 0, 0, false}, {89.5f, 0, 0, true}, {0, 50, 0, false},
        {0, -49.5f, 0, true}, {0, 0, StateFrozen, false}, {0, 0, StateBig2, false},
        {0, 0, StateAppear, false},
    };
    for (const Case& c : cases) {
        Obj.fill(0);
        Row(0, 32, 400 + c.dx, 500 + c.dy, c.state, MoveBomber);
        pshield = 10;
        MovementStep(0);
        EXPECT_EQ(F(0, okind) != 32, c.boom) << c.dx << "," << c.dy << " " << c.state;
    }
    // Pulse: oxs * oanim / 50 on top of the common motion, not while frozen.
    Row(0, 32, 1000, 300, 0, MoveBomber);
    F(0, oxs) = -2;
    F(0, oanim) = 25;
    Lines(kNone, kNone);
    MovementStep(0);
    EXPECT_EQ(F(0, ox), 999);
    EXPECT_EQ(F(0, oys), 2);
    F(0, ostate) = StateFrozen;
    MovementStep(0);
    EXPECT_EQ(F(0, ox), 999);
    // Walks like a walker: wall turn with sound, landing, ledge turn with the old facing.
    const int line = 64 + 5 * 64 - 56;
    Row(0, 32, 128 - 32 + 15, line, 0, MoveBomber);
    F(0, oxs) = -1;
    Lines(line, kNone, 0, 0, -1);
    MovementStep(0);
    EXPECT_EQ(F(0, oy), line);
    EXPECT_EQ(F(0, oxs), 1);
}

TEST_F(MoversTest, BomberBlastCostsALifeUnlessShielded) {
    scrx = 0;
    pdx = 100;
    pdy = 300;
    TrailTo = 2;
    grid.fill(CellFloor);
    gridi.fill(9);
    for (int shield : {0, 7}) {
        Obj.fill(0);
        grid.fill(0);
        for (int c = 0; c <= 5; ++c)
            for (int r = 3; r <= 6; ++r) grid[GridAt(c, r)] = CellFloor;
        grid[GridAt(2, 4)] = 0;  // an empty cell makes no burst
        pshield = shield;
        lives = 5;
        flawless = 1;
        pLostLife = 0;
        ThisBest[StatLost] = 0;
        score = 0;
        qvtest::SoundLog().clear();
        Row(0, 32, 100, 300, 0, MoveBomber);  // blast columns 0..3, rows 3..5
        ResetRandDraws();
        MovementStep(0);
        EXPECT_EQ(F(0, okind) > 500 || F(0, okind) == 0, true);
        EXPECT_EQ(score, 150);
        for (int c = 0; c <= 5; ++c)
            for (int r = 3; r <= 6; ++r)
                EXPECT_EQ(grid[GridAt(c, r)], c <= 3 && r <= 5 ? 0 : CellFloor) << c << "," << r;
        // Cells: 11 non-empty of 12, 57 draws each; the centre's 25 rings-of-5 sparks; the
        // hero's burst only when he is hurt.
        const uint64_t cells = 2 + 11 * 57 + 5 * (1 + 5 * 6);
        if (shield == 0) {
            EXPECT_EQ(RandDraws(), cells + 4 * (1 + 8 * 6));
            EXPECT_EQ(lives, 4);
            EXPECT_EQ(flawless, 0);
            EXPECT_EQ(pshield, 300);
            EXPECT_EQ(pLostLife, 1);
            EXPECT_EQ(ThisBest[StatLost], 1);
            EXPECT_EQ(Cued(), (std::vector<int>{SfxBoom, SfxLifeLost}));
        } else {
            EXPECT_EQ(RandDraws(), cells);
            EXPECT_EQ(lives, 5);
            EXPECT_EQ(flawless, 1);
            EXPECT_EQ(pshield, 7);
            EXPECT_EQ(pLostLife, 0);
            EXPECT_EQ(ThisBest[StatLost], 0);
            EXPECT_EQ(Cued(), std::vector<int>{SfxBoom});
        }
        EXPECT_EQ(TrailTo, 2);
    }
    // Column 999 never goes.
    grid.fill(CellFloor);
    Obj.fill(0);
    pshield = 1;
    pdx = 0;
    scrx = 999 * 64;
    Row(0, 32, 999 * 64, 300, 0, MoveBomber);
    MovementStep(0);
    EXPECT_EQ(grid[GridAt(998, 4)], 0);
    EXPECT_EQ(grid[GridAt(999, 4)], CellFloor);
    EXPECT_EQ(grid[GridAt(0, 5)], CellFloor);
}

// ---- bombs and fruit ----------------------------------------------------------------------

TEST_F(MoversTest, BombsBurstOnWallsAndFloors) {
    // Rising, it passes floor lines; a wall stops it at any time.
    const int line = 400;
    Row(0, KindBomb, 640, line + 5, 0, MoveBomb);
    F(0, oys) = -2;
    Lines(line, kNone);
    MovementStep(0);
    EXPECT_EQ(F(0, okind), KindBomb);
    EXPECT_EQ(F(0, oys), -1.5f);
    Lines(kNone, kNone, -1);
    MovementStep(0);
    EXPECT_EQ(F(0, okind), 0);
    for (int which : {0, 1}) {
        Obj.fill(0);
        Row(0, KindBomb, 640, line - 7, 0, MoveBomb);
        Lines(which == 0 ? line : kNone, which == 1 ? line : kNone);
        MovementStep(0);
        EXPECT_EQ(F(0, okind), 0) << which;
    }
}

TEST_F(MoversTest, BombBlastsCellsAndOrdinaryEnemies) {
    // Rows 13..15 at y 906: water in row 14 goes, row 15 stays.
    grid[GridAt(10, 14)] = CellWater;
    grid[GridAt(10, 15)] = CellFloor;
    grid[GridAt(9, 13)] = 105;  // a spawner not fired yet
    Row(0, KindBomb, 640, 906, 0, MoveBomb);
    struct Enemy { float kind, state; float dx, dy; bool gone; };
    const Enemy enemies[] = {
        {3, StateNormal, 150, -100, true},   {3, StateNormal, 200, 0, false},
        {3, StateNormal, 0, 120, false},     {10, StateBoss, 0, 0, false},
        {3, StateFrozen, 0, 0, false},       {5, StateShot, 0, 0, false},
        {3, StateBig4, 0, 0, false},         {3, StateTough, 0, 0, false},
        {KindSphere, StateNormal, 0, 0, false},
    };
    int r = 1;
    for (const Enemy& e : enemies) Row(r++, e.kind, 640 + e.dx, 906 + e.dy, e.state, 30);
    Lines(kNone, kNone, 1);
    MovementStep(0);
    EXPECT_EQ(grid[GridAt(10, 14)], 0);
    EXPECT_EQ(grid[GridAt(10, 15)], CellFloor);
    EXPECT_EQ(grid[GridAt(9, 13)], 0);
    r = 1;
    for (const Enemy& e : enemies) {
        EXPECT_EQ(F(r, okind) == e.kind, !e.gone) << e.kind << " " << e.state << " " << e.dx;
        ++r;
    }
    EXPECT_EQ(score, 10 + 100);
    EXPECT_EQ(Cued(), std::vector<int>{SfxBoom});
    EXPECT_EQ(F(0, okind) == KindBomb, false);
}

TEST_F(MoversTest, FruitPaintsAndPaysForEveryCell) {
    // All 15 cells inside the grid, no enemy: 10 + 15 x 25.
    grid[GridAt(10, 4)] = CellFloor;
    gridi[GridAt(10, 4)] = 7;
    grid[GridAt(9, 5)] = CellWall;
    Row(0, KindFruit, 640, 320, 0, MoveBomb);
    Lines(kNone, kNone, 1);
    MovementStep(0);
    EXPECT_EQ(score, 385);
    EXPECT_EQ(Cued(), std::vector<int>{SfxSplat});
    for (int c = 8; c <= 12; ++c)
        for (int rr = 4; rr <= 6; ++rr) EXPECT_EQ(gridi[GridAt(c, rr)], 15) << c << "," << rr;
    EXPECT_EQ(gridi[GridAt(7, 5)], 0);
    EXPECT_EQ(grid[GridAt(10, 4)], CellFloor);  // painted, not blasted
    EXPECT_EQ(grid[GridAt(9, 5)], CellWall);
    // The first cell burst (10, 4) in its colour from before the painting.
    bool seven = false;
    for (int k = 0; k < ObjRows; ++k) seven = seven || (F(k, okind) > 500 && F(k, ocol) == 7);
    EXPECT_TRUE(seven);
    // The fruit's sweep reaches far.
    Obj.fill(0);
    score = 0;
    Row(0, KindFruit, 640, 320, 0, MoveBomb);
    Row(1, 3, 640 + 599, 320 - 399);
    Row(2, 3, 640 + 600, 320);
    MovementStep(0);
    EXPECT_EQ(F(1, okind) == 3, false);
    EXPECT_EQ(F(2, okind), 3);
    EXPECT_EQ(score, 385 + 100);
}

TEST_F(MoversTest, ABombRowFreedInItsOwnTurnBurstsAsNeitherKind) {
    // The sound, the cell effect and the sweep belong to the bomb and the fruit: a row freed
    // earlier in its turn (kind 0) keeps only the 10 points, the debris of non-empty cells
    // and the centre burst.
    const auto scene = [this](float kind, bool enemy) {
        Obj.fill(0);
        grid.fill(0);
        gridi.fill(0);
        score = 0;
        grid[GridAt(10, 14)] = CellWater;
        gridi[GridAt(10, 14)] = 7;
        grid[GridAt(9, 13)] = 105;
        Row(0, kind, 640, 906, 0, MoveBomb);
        if (enemy) Row(1, 3, 640, 906);
        Lines(kNone, kNone, 1);
        qvtest::SoundLog().clear();
        ResetRandDraws();
        MovementStep(0);
        return RandDraws();
    };
    const uint64_t bomb = scene(KindBomb, false);
    const uint64_t fruit = scene(KindFruit, false);
    EXPECT_EQ(bomb, fruit) << "the same cells burst either way";
    scene(0.0f, true);
    EXPECT_EQ(score, 10);
    EXPECT_TRUE(Cued().empty());
    EXPECT_EQ(grid[GridAt(10, 14)], CellWater);
    EXPECT_EQ(grid[GridAt(9, 13)], 105);
    for (int c = 8; c <= 12; ++c)
        for (int r = 13; r <= 15; ++r) EXPECT_NE(gridi[GridAt(c, r)], 15) << c << "," << r;
    EXPECT_EQ(F(1, okind), 3) << "no sweep";
    int sparks = 0;
    for (int k = 0; k < ObjRows; ++k) sparks += F(k, okind) > 500;
    // Two cells of 3 x 3 and the centre's 5 x 5; the first spark took row 0, which the end
    // of the burst frees again.
    EXPECT_EQ(sparks, 2 * 9 + 25 - 1);
    EXPECT_EQ(scene(0.0f, false), bomb - 2) << "all but the sound's draws";
}

// ---- rising items, debris, the end of the pass ---------------------------------------------

TEST_F(MoversTest, HatItemsRiseAndSettle) {
    Row(0, KindHat, 100, 100, 203, MoveRise);
    F(0, ospin) = 0.25f;
    MovementStep(0);
    EXPECT_EQ(F(0, ospin), 0);
    EXPECT_EQ(F(0, oy), 102);
    EXPECT_EQ(F(0, oys), 0);
    MovementStep(0);
    EXPECT_EQ(F(0, oy), 104);
    F(0, ospin) = -0.35f;
    MovementStep(0);
    EXPECT_FLOAT_EQ(F(0, ospin), -0.25f);
    Row(0, KindHat, 100, 300, 203, MoveRise);
    F(0, oys) = -8;
    MovementStep(0);
    EXPECT_FLOAT_EQ(F(0, oys), -7.7f);
    EXPECT_EQ(F(0, oy), 300);
}

TEST_F(MoversTest, DebrisFallsFadesAndBounces) {
    // The fade: an alpha that ends exactly at 0.01 stays, one just below goes. A seed whose
    // fade draw lets an alpha end exactly there.
    int seed = 4660;
    float keep = 0;
    for (;; ++seed) {
        SeedRandom(seed);
        RandFloat(0.05, 0.2);
        const double fade = RandFloat(0, 0.02);
        keep = static_cast<float>(0.01f + fade);
        while (static_cast<float>(keep - fade) > 0.01f) keep = std::nextafter(keep, 0.0f);
        while (static_cast<float>(keep - fade) < 0.01f) keep = std::nextafter(keep, 1.0f);
        if (static_cast<float>(keep - fade) == 0.01f) break;
        ASSERT_LT(seed, 4760);
    }
    for (float move : {static_cast<float>(MoveDebris), static_cast<float>(MoveDebrisFall)}) {
        for (bool exact : {true, false}) {
            SeedRandom(seed);
            Row(0, 520, 100, 300, 0, move);
            F(0, oalpha) = exact ? keep : std::nextafter(keep, 0.0f);
            MovementStep(0);
            EXPECT_EQ(F(0, okind) != 0, exact) << move;
        }
    }
    // Bounces on either line above -1; falling sparks pass.
    const int line = 400;
    for (int which : {0, 1}) {
        Row(0, 520, 100, line + 10, 0, MoveDebris);
        Lines(which == 0 ? line : kNone, which == 1 ? line : kNone);
        MovementStep(0);
        EXPECT_EQ(F(0, oy), line);
        EXPECT_EQ(F(0, oys), -3);
    }
    Row(0, 520, 100, line + 10, 0, MoveDebrisFall);
    Lines(line, line);
    MovementStep(0);
    EXPECT_EQ(F(0, oy), line + 10);
    // Hat 9 and a fast spark: only the fade is drawn.
    pPower = 9;
    Row(0, 520, 100, 300, 0, MoveDebrisFall);
    F(0, oys) = 3;
    ResetRandDraws();
    MovementStep(0);
    EXPECT_EQ(RandDraws(), 1u);
    EXPECT_EQ(F(0, oys), 3);
}

TEST_F(MoversTest, PassEndCountsDownAndRecordsThePath) {
    for (int v : {1, 0, -1, 40}) {
        ocofall = v;
        ObjectPassEnd();
        EXPECT_EQ(ocofall, v > 0 ? v - 1 : v) << v;
    }
    ocofall = 0;
    TrailX.fill(-100);
    TrailY.fill(-100);
    TrailD.fill(1);
    for (int f = 0; f < 3; ++f) {
        px = 100.75f + f;
        py = 300.5f;
        pd = f == 2 ? -1 : 1;
        ObjectPassEnd();
    }
    EXPECT_EQ(TrailX[0], 102);
    EXPECT_EQ(TrailX[1], 101);
    EXPECT_EQ(TrailX[2], 100);
    EXPECT_EQ(TrailX[3], -100);
    EXPECT_EQ(TrailY[0], 300);
    EXPECT_EQ(TrailD[0], -1);
    EXPECT_EQ(TrailD[1], 1);
    EXPECT_EQ(TrailD[99], 1);
}

}  // namespace
