// Spawner cells: platform rows, re-arming, enemies.
#include <gtest/gtest.h>

#include <vector>

#include "cell_fixture.h"
#include "frame/display.h"
#include "core/random.h"
#include "play/cells.h"
#include "play/spawners.h"

namespace {

class SpawnerTest : public CellFixture {};

// Code 5003 makes three horizontal platforms and marks the cell spent as 5023, keeping its ink.
// The platforms sit 64 apart and share one speed of -2.25. Each low bound is x - 236 and each high
// bound is x + 276, and the travel alternates 192, 320, 192.
TEST_F(SpawnerTest, HorizontalRowSharesOneOffset) {
    Cell(30, 10, 5003, 7);
    scrx = 1000;
    CellSteps(30, 10);
    EXPECT_EQ(Code(30, 10), 5023);
    EXPECT_EQ(InkOf(30, 10), 7);
    EXPECT_EQ(LiveRows(), 3);
    const float xs[] = {1892, 1956, 2020}, los[] = {1656, 1720, 1784},
                his[] = {2168, 2232, 2296}, travel[] = {192, 320, 192};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Field(r, okind), KindPlatH);
        EXPECT_EQ(Field(r, ox), xs[r]);
        EXPECT_EQ(Field(r, oy), 700.0f);
        EXPECT_EQ(Field(r, oxs), -2.25f);
        EXPECT_EQ(Field(r, oys), 0.0f);
        EXPECT_EQ(Field(r, omove), MovePlatH);
        EXPECT_EQ(Field(r, ostate), StatePlatform);
        EXPECT_EQ(Field(r, oalpha), 1.0f);
        EXPECT_EQ(Field(r, olo), los[r]);
        EXPECT_EQ(Field(r, ohi), his[r]);
        EXPECT_EQ(Field(r, otravel), travel[r]);
        EXPECT_EQ(Field(r, ohp), 1.0f);
        EXPECT_EQ(Field(r, ocol), 7.0f);
    }
    // Four draws are one shared draw plus one per platform. The state check pins the generator
    // after those draws.
    EXPECT_EQ(RandDraws(), 4u);
    EXPECT_EQ(RandState(), 1544231762);

    // Left of the screen's edge the row runs leftwards from the cell.
    SetUp();
    Cell(30, 10, 5002);
    scrx = 1920.5f;
    CellSteps(30, 10);
    EXPECT_EQ(Field(0, olo), 1912.0f - 256.0f);
    EXPECT_EQ(Field(1, olo), 1848.0f - 256.0f);
}

// The screen x is 1920 - scrx. Both window edges, -180 and JScrw + 180, spawn nothing, so the
// window is strict. The last digit caps the count, but only free rows are filled, so 5005 with two
// free rows makes two. A last digit of 0 makes nothing, leaves the code as it is and draws
// nothing.
TEST_F(SpawnerTest, PlatformWindowBoundsAndFullPool) {
    struct Case {
        int code;
        float scrx;
        int free;
        int made, draws, after;
    };
    // Column 30 is at world x 1920.
    const std::vector<Case> cases = {
        {5003, 1920.0f - 1460.0f, 1000, 0, 0, 5003},  // sx exactly JScrw + 180
        {5003, 1920.0f + 180.0f, 1000, 0, 0, 5003},   // sx exactly -180
        {5013, 1920.0f - 1460.0f, 1000, 0, 0, 5013},
        {5013, 1920.0f + 180.0f, 1000, 0, 0, 5013},
        {5003, 1920.0f - 1459.75f, 1000, 3, 4, 5023},
        {5013, 1920.0f + 179.75f, 1000, 3, 4, 5033},
        {5005, 1000.0f, 2, 2, 3, 5025},  // k free rows: k platforms, k + 1 draws
        {5015, 1000.0f, 2, 2, 3, 5035},
        {5003, 1000.0f, 0, 0, 1, 5023},  // full pool: the shared draw only
        {5013, 1000.0f, 0, 0, 1, 5033},
        {5000, 1000.0f, 1000, 0, 0, 5000},
        {5010, 1000.0f, 1000, 0, 0, 5010},
        {5020, 1000.0f, 1000, 0, 0, 5020},
    };
    for (const Case& c : cases) {
        SetUp();
        FillPool(c.free);
        Cell(30, 10, c.code);
        scrx = c.scrx;
        CellSteps(30, 10);
        EXPECT_EQ(Code(30, 10), c.after) << c.code << " at " << c.scrx;
        // Subtracting the 1000 - free rows that FillPool filled leaves only the new rows.
        EXPECT_EQ(LiveRows() - (1000 - c.free), c.made) << c.code << " at " << c.scrx;
        EXPECT_EQ(RandDraws(), static_cast<uint64_t>(c.draws)) << c.code << " at " << c.scrx;
    }
}

// The screen x here is -80, so the two rows run leftwards from 1912. The y is 3 * 64 + cy = 256,
// and the bounds are 128 either side of it.
TEST_F(SpawnerTest, VerticalRowStaysOnScreen) {
    Cell(30, 3, 5012, 5);
    scrx = 2000;
    CellSteps(30, 3);
    EXPECT_EQ(Code(30, 3), 5032);
    ASSERT_EQ(LiveRows(), 2);
    const float xs[] = {1912, 1848}, travel[] = {192, 320};
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(Field(r, okind), KindPlatV);
        EXPECT_EQ(Field(r, ox), xs[r]);
        EXPECT_EQ(Field(r, oy), 256.0f);
        EXPECT_EQ(Field(r, oys), -2.25f);
        EXPECT_EQ(Field(r, oxs), 0.0f);
        EXPECT_EQ(Field(r, omove), MovePlatV);
        EXPECT_EQ(Field(r, ostate), StatePlatform);
        EXPECT_EQ(Field(r, olo), 128.0f);
        EXPECT_EQ(Field(r, ohi), 384.0f);
        EXPECT_EQ(Field(r, otravel), travel[r]);
        EXPECT_EQ(Field(r, ocol), 5.0f);
    }

    // With the seed fixed, the single row at y 64 gets travel 320 and a low bound that is held at
    // 32.
    SetUp();
    SeedRandom(12345);
    Cell(5, 0, 5011);
    CellSteps(5, 0);
    EXPECT_EQ(Field(0, oy), 64.0f);
    EXPECT_EQ(Field(0, olo), 32.0f);  // 64 - 64, held at 32
    EXPECT_EQ(Field(0, ohi), 128.0f);
    EXPECT_EQ(Field(0, otravel), 320.0f);

    // Row 14: the bottom of the travel is held 32 px above the screen's foot.
    for (int height : {960, 900}) {
        SetUp();
        JScrh = height;
        cy = height / 2 - 416;
        Cell(5, 14, 5011);
        CellSteps(5, 14);
        EXPECT_EQ(Field(0, oy), static_cast<float>(14 * 64 + cy));
        EXPECT_EQ(Field(0, ohi), static_cast<float>(height - 32));
    }
}

// A spent code re-arms by subtracting 20, but only when the screen x is below -180 or above JScrw
// + 180. Exactly -180 or 1460 keeps the code. Among the codes tried, 5023 to 5035 re-arm, while
// 5020 and 5040 stay as they are. Re-arming draws nothing and makes no row.
TEST_F(SpawnerTest, SpentSpawnersReArmOnlyWellOffScreen) {
    struct Case {
        int column;
        float scrx;
        int code, after;
    };
    const std::vector<Case> cases = {
        {1, 244.0f, 5023, 5023},  // sx exactly -180
        {1, 244.5f, 5023, 5003},
        {1, 244.5f, 5035, 5015},
        {5, 5 * 64 + 186.0f, 5023, 5003},
        {5, 5 * 64 + 176.0f, 5023, 5023},
        {30, 1920.0f - 1460.0f, 5029, 5029},  // sx exactly JScrw + 180
        {30, 1920.0f - 1461.0f, 5029, 5009},
        {30, 1920.0f - 1461.0f, 5030, 5010},
        {30, 1920.0f - 1461.0f, 5040, 5040},
        {30, 1920.0f - 1461.0f, 5020, 5020},
    };
    for (const Case& c : cases) {
        Cell(c.column, 3, c.code);
        scrx = c.scrx;
        RearmSpawner(c.column, 3);
        EXPECT_EQ(Code(c.column, 3), c.after) << c.code << " at " << c.scrx;
    }
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_EQ(LiveRows(), 0);
}

// Codes of the form 1xx give kind xx in the normal state. Codes 31xx to 35xx give kind xx with
// boss, big2, big3, big4 and tough states in turn. A kind of 0, or 3600, makes nothing and keeps
// the cell. A spawned enemy starts at column * 64 - 8, and its cell is emptied while the ink
// stays.
TEST_F(SpawnerTest, EnemySpawnersDecodeKindAndState) {
    struct Case {
        int code, kind, state;
    };
    const std::vector<Case> cases = {
        {114, 14, StateNormal}, {3145, 45, StateBoss},  {3350, 50, StateBig3},
        {3512, 12, StateTough}, {3204, 4, StateBig2},   {3404, 4, StateBig4},
        {100, 0, 0},            {200, 0, 0},            {3100, 0, 0},
        {3600, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Cell(3, 4, c.code, 3);
        CellSteps(3, 4);
        if (c.kind == 0) {
            EXPECT_EQ(LiveRows(), 0) << c.code;
            EXPECT_EQ(Code(3, 4), c.code);
            continue;
        }
        EXPECT_EQ(Field(0, okind), static_cast<float>(c.kind)) << c.code;
        EXPECT_EQ(Field(0, ostate), static_cast<float>(c.state)) << c.code;
        EXPECT_EQ(Field(0, ox), 3.0f * 64 - 8);
        EXPECT_EQ(Code(3, 4), 0);
        EXPECT_EQ(InkOf(3, 4), 3);
    }
}

// Only the right edge limits reach: a screen x below 1460 spawns. Column 22 at 1408 spawns, while
// 23 at 1472 and exactly 1460 wait. No left limit applies.
TEST_F(SpawnerTest, EnemyReachHasOnlyARightBound) {
    Cell(22, 2, 104);
    Cell(23, 2, 104);
    CellSteps(22, 2);
    CellSteps(23, 2);
    EXPECT_EQ(Code(22, 2), 0);    // 1408 < 1460
    EXPECT_EQ(Code(23, 2), 104);  // 1472
    EXPECT_EQ(LiveRows(), 1);

    Cell(23, 2, 104);
    scrx = 12.0f;  // exactly on the bound
    CellSteps(23, 2);
    EXPECT_EQ(Code(23, 2), 104);
    scrx = 12.25f;
    CellSteps(23, 2);
    EXPECT_EQ(Code(23, 2), 0);

    // Far left of the screen, a cell that waited for a row still fires.
    scrx = 5000;
    Cell(2, 2, 104);
    CellSteps(2, 2);
    EXPECT_EQ(Code(2, 2), 0);

    // A full pool keeps the cell for a later visit.
    SetUp();
    FillPool(0);
    Cell(3, 3, 3110);
    CellSteps(3, 3);
    EXPECT_EQ(Code(3, 3), 3110);
    Obj[500 * ObjFields + okind] = 0;
    CellSteps(3, 3);
    EXPECT_EQ(Code(3, 3), 0);
    EXPECT_EQ(Field(500, okind), 10.0f);
}

// With hat 33, an ordinary 1xx cell within reach becomes a token with ink 24 and makes no enemy.
TEST_F(SpawnerTest, HatThirtyThreeTurnsOrdinarySpawnersIntoTokens) {
    pPower = 33;
    fezcount = 5;
    Cell(3, 1, 104, 2);
    Cell(3, 2, 131, 2);
    Cell(3, 3, 3110, 2);
    Cell(3, 4, 3231, 2);
    Cell(30, 5, 104, 2);  // out of reach: left alone
    for (int y = 1; y <= 4; ++y) CellSteps(3, y);
    CellSteps(30, 5);
    EXPECT_EQ(Code(3, 1), CellToken);
    EXPECT_EQ(InkOf(3, 1), 24);
    EXPECT_EQ(Code(3, 2), CellToken);
    EXPECT_EQ(InkOf(3, 2), 24);
    EXPECT_EQ(Code(3, 3), 0);  // a boss still comes
    EXPECT_EQ(Code(3, 4), 0);  // a big Dez obeys the Dez limit: emptied, nothing made
    EXPECT_EQ(Code(30, 5), 104);
    ASSERT_EQ(LiveRows(), 1);
    EXPECT_EQ(Field(0, okind), 10.0f);
    EXPECT_EQ(Field(0, ostate), static_cast<float>(StateBoss));
}

// The limit reads fezcount, and rows spawned in the same pass do not raise it. So a count of 1
// lets both cells spawn, giving 2 + 1 = 3, while a count of 2 empties the cell without a row or a
// draw.
TEST_F(SpawnerTest, DezLimitReadsLastFramesCount) {
    fezcount = 1;
    Cell(3, 1, 131);
    Cell(3, 2, 131);
    CellSteps(3, 1);
    CellSteps(3, 2);
    int dez = 0;
    for (int r = 0; r < ObjRows; ++r) dez += Field(r, okind) == 31.0f;
    EXPECT_EQ(dez + fezcount, 3);

    SetUp();
    fezcount = 2;
    Cell(3, 1, 131, 6);
    CellSteps(3, 1);
    EXPECT_EQ(Code(3, 1), 0);
    EXPECT_EQ(InkOf(3, 1), 6);
    EXPECT_EQ(LiveRows(), 0);
    EXPECT_EQ(RandDraws(), 0u);
}

}  // namespace
