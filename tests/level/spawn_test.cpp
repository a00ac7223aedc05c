/*
 * Tests the spawning code, which writes into the flat float pool Obj: ObjRows rows of ObjFields
 * fields, with a row free while its kind field is not positive. AddBad places a creature from a
 * grid cell and may clear that cell. Smash and Smash2 throw rings of particles into free rows.
 * Give drops an item into an empty grid cell near a point and, for some gift types, a creature as
 * well. The tests rewind the generator or count draws, so each path's exact use of random numbers
 * is pinned down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/random.h"
#include "level/getlevel.h"
#include "level/spawn.h"
#include "level/world.h"
#include "play/game.h"

namespace {

class Spawn : public ::testing::Test {
protected:
    // Level 2 gives every creature Level + 2 = 4 hit points, and cy 64 is added to row × 64 to
    // give a creature's y. The seed is also advanced by 50 draws.
    void SetUp() override {
        Obj.fill(0.0f);
        grid.fill(0);
        gridi.fill(0);
        zspd = 0.75f;
        Level = 2;
        cy = 64;
        SeedRandom(744275 * 67 + 2 * 3);
        for (int i = 0; i < 50; ++i) RandInt(1, 1);
    }
    void TearDown() override {
        Obj.fill(0.0f);
        grid.fill(0);
        gridi.fill(0);
    }
    static float F(int row, int field) { return Obj[row * ObjFields + field]; }
    // Counts the rows whose kind field is positive, that is, the rows in use.
    static int LiveRows() {
        int n = 0;
        for (int r = 0; r < ObjRows; ++r) n += Obj[r * ObjFields + okind] > 0.0f;
        return n;
    }
};

TEST_F(Spawn, AddBadWritesEveryFieldOfACreature) {
    grid[GridAt(3, 5)] = 101;
    gridi[GridAt(3, 5)] = 17;
    // A freed row of some earlier object, with negative hit points.
    for (int k = 0; k < ObjFields; ++k) Obj[k] = -7.0f;
    Obj[okind] = 0.0f;
    // The expected speed offset is drawn once, then the generator is rewound so that AddBad draws
    // the same number.
    const int32_t state = RandState();
    const float d = static_cast<float>(RandFloat(-0.25, 0.5));
    SeedRandom(state);
    ResetRandDraws();
    EXPECT_EQ(AddBad(3, 5, 1, StateNormal, 1, 0), 0);
    EXPECT_EQ(RandDraws(), 1u);
    // The range and spare fields keep the old occupant's values; its hit points do not.
    const float want[ObjFields] = {1, 184, 384, -3.0f - d, -2, 0, 0, MoveHop, 0, StateNormal,
                                   1, -7, -7, -7, -7, 4, 0, 26, 0, 0};
    for (int k = 0; k < ObjFields; ++k) EXPECT_FLOAT_EQ(F(0, k), want[k]) << "field " << k;
    // Clearing the cell touches only grid; gridi keeps its 17.
    EXPECT_EQ(grid[GridAt(3, 5)], CellEmpty);
    EXPECT_EQ(gridi[GridAt(3, 5)], 17);
}

TEST_F(Spawn, AddBadDrawsAndSpeedsByKind) {
    struct Case { int kind; unsigned draws; float lo, hi; int move; };
    // Kind 28 takes two draws. Kinds 4, 10 and 45 take none and stand still, and kind 14 moves at
    // a fixed -0.375. Kinds 0 and 77 fall back to kind 50's walk. Thirty runs on the running
    // generator cover each speed range.
    const Case cases[] = {
        {28, 2, -4.5f - 0.5f, -3.0f + 0.25f, MoveChase},
        {1, 1, -3.5f, -2.75f, MoveHop},
        {4, 0, 0.0f, 0.0f, MoveStill},
        {14, 0, -0.375f, -0.375f, MoveStraight},
        {2, 1, -1.0625f, -0.3125f, MoveBounce},
        {19, 1, -12.5f, -11.75f, MoveSurge},
        {42, 1, -1.25f, -0.5f, MoveWalk},
        {10, 0, 0.0f, 0.0f, MoveGiftLeap},
        {45, 0, 0.0f, 0.0f, MoveHover},
        {50, 1, -1.4f, -0.65f, MoveWalk},
        {0, 1, -1.4f, -0.65f, MoveWalk},
        {77, 1, -1.4f, -0.65f, MoveWalk},
    };
    for (const Case& c : cases) {
        for (int rep = 0; rep < 30; ++rep) {
            Obj.fill(0.0f);
            ResetRandDraws();
            AddBad(10, 3, c.kind, StateNormal, 0, 0);
            ASSERT_EQ(RandDraws(), c.draws) << c.kind;
            ASSERT_GE(F(0, oxs), c.lo) << c.kind;
            ASSERT_LE(F(0, oxs), c.hi) << c.kind;
            ASSERT_EQ(F(0, omove), c.move) << c.kind;
            ASSERT_EQ(F(0, okind), c.kind);
        }
    }
    // Only three kinds start rising.
    for (int kind = 0; kind <= 50; ++kind) {
        Obj.fill(0.0f);
        AddBad(10, 3, kind, StateNormal, 0, 0);
        const bool rises = kind == 1 || kind == 16 || kind == 35;
        EXPECT_EQ(F(0, oys), rises ? -2.0f : 0.0f) << kind;
        // No kind starts with a positive x speed.
        EXPECT_LE(F(0, oxs), 0.0f) << kind;
    }
}

TEST_F(Spawn, AddBadStatesAndFlags) {
    // Kind 46 gets StateAppear whatever state is passed in.
    AddBad(4, 4, 46, StateBig2, 0, 0);  // kind 46 always appears
    EXPECT_EQ(F(0, ostate), StateAppear);
    AddBad(4, 4, 10, StateBoss, 0, 1);  // appear overrides any state
    EXPECT_EQ(F(1, ostate), StateAppear);
    EXPECT_EQ(F(1, ohp), 4.0f);          // a boss has Level + 2 like any creature
    grid[GridAt(4, 4)] = 3110;
    // Without a fifth argument of 1 the cell is left alone, so the 3110 stays.
    AddBad(4, 4, 10, StateBoss, 2, 2);  // 2 acts like 0
    EXPECT_EQ(F(2, ostate), StateBoss);
    EXPECT_EQ(grid[GridAt(4, 4)], 3110);
    // Outside the grid a creature may still be placed when the cell is left alone.
    AddBad(-1, 30, 2, StateNormal, 0, 1);
    // Column -1 gives x = -64 - 8 = -72, and row 30 gives y = 30 × 64 + cy.
    EXPECT_EQ(F(3, ox), -72.0f);
    EXPECT_EQ(F(3, oy), 30.0f * 64 + 64);
}

TEST_F(Spawn, AddBadOnAFullPoolDoesNothing) {
    for (int r = 0; r < ObjRows; ++r) Obj[r * ObjFields + okind] = 5.0f;
    grid[GridAt(8, 2)] = 105;
    const auto before = Obj;
    const int32_t state = RandState();
    // When no row is free, nothing changes: no draw, no field and no grid cell.
    EXPECT_EQ(AddBad(8, 2, 1, StateNormal, 1, 0), 0);
    EXPECT_EQ(Obj, before);
    EXPECT_EQ(RandState(), state);
    EXPECT_EQ(grid[GridAt(8, 2)], 105);
    // Freeing row 600 alone lets the next call take that row and clear the cell.
    Obj[600 * ObjFields + okind] = 0.0f;
    AddBad(8, 2, 1, StateNormal, 1, 0);
    EXPECT_EQ(F(600, okind), 1.0f);
    EXPECT_EQ(grid[GridAt(8, 2)], CellEmpty);
}

TEST_F(Spawn, SmashMakesNothingWithoutRingsOrParticles) {
    ResetRandDraws();
    // The fourth argument is the particle count per ring and the fifth the ring count. Zero or
    // negative rings take no draws. A count of 0.5 still takes one angle draw for each of the two
    // rings, but it places no particle.
    Smash(100, 100, 5, 8, 0);
    Smash(100, 100, 5, 8, -2);
    EXPECT_EQ(RandDraws(), 0u);
    Smash(100, 100, 5, 0.5f, 2);
    EXPECT_EQ(RandDraws(), 2u);
    EXPECT_EQ(LiveRows(), 0);
}

// A ring of eight from a pickup: replays the draws and compares every field.
TEST_F(Spawn, SmashRingFieldByField) {
    // Rows 0..2 are in use so the ring starts at row 3, which is filled with -9 to look like a
    // freed row.
    for (int k = 0; k < ObjFields; ++k) Obj[3 * ObjFields + k] = -9.0f;
    Obj[3 * ObjFields + okind] = 0.0f;
    for (int r = 0; r < 3; ++r) Obj[r * ObjFields + okind] = 1.0f;
    const int32_t state = RandState();
    // The draw order is one start angle, then for each particle its kind, two speed factors,
    // angle, spin and motion.
    const int a = RandInt(0, 360);
    struct Want { int kind; double sx, sy; int ang, spin, mv; };
    Want w[8];
    for (Want& p : w) {
        p.kind = RandInt(1, 52);
        p.sx = RandFloat(2, 4);
        p.sy = RandFloat(2, 4);
        p.ang = RandInt(360, 1);
        p.spin = RandInt(-2, 2);
        p.mv = RandInt(0, 3);
    }
    SeedRandom(state);
    ResetRandDraws();
    Smash(300.0f, 500.0f, 11, 8.0f, 1);
    EXPECT_EQ(RandDraws(), 1u + 8u * 6u);
    for (int i = 0; i < 8; ++i) {
        const int row = 3 + i;
        const double t = (a + i * 45.0) * 3.14159265358979323846 / 180.0;
        const float xs = static_cast<float>(1.5 * w[i].sx * std::sin(t));
        const float ys = static_cast<float>(-(1.5 * w[i].sy * std::cos(t)));
        // The kind is 500 plus a draw from 1..52. Each speed is 1.5 × factor × sin or cos of the
        // angle a + 45i, since eight particles make a full circle. The position starts at (x, y -
        // 16) plus the speed, so y is 484 + ys.
        EXPECT_EQ(F(row, okind), 500.0f + w[i].kind);
        EXPECT_EQ(F(row, oxs), xs);
        EXPECT_EQ(F(row, oys), ys);
        EXPECT_EQ(F(row, ox), 300.0f + xs);
        EXPECT_EQ(F(row, oy), 484.0f + ys);
        EXPECT_EQ(F(row, oang), static_cast<float>(w[i].ang));
        EXPECT_GE(F(row, oang), 1.0f);
        EXPECT_EQ(F(row, ospin), static_cast<float>(w[i].spin));
        EXPECT_EQ(F(row, omove), w[i].mv < 2 ? MoveDebrisFall : MoveDebris);
        EXPECT_EQ(F(row, oanim), 0.0f);
        EXPECT_EQ(F(row, ostate), StateNormal);
        EXPECT_EQ(F(row, oalpha), 1.0f);
        EXPECT_EQ(F(row, ocol), 11.0f);
        EXPECT_EQ(F(row, ocolx), 0.0f);
        EXPECT_EQ(F(row, ocoly), 0.0f);
        // Row 3's range, spare and combo fields stay the old occupant's; its negative hit
        // points never reach a spark. The later rows were never used.
        for (int k : {olo, ohi, otravel, ospare, ocombo}) EXPECT_EQ(F(row, k), row == 3 ? -9.0f : 0.0f);
        EXPECT_EQ(F(row, ohp), 0.0f);
    }
    EXPECT_EQ(F(11, okind), 0.0f);
}

TEST_F(Spawn, SmashFractionalCountAndOuterRings) {
    // n = 2.5: two sparks a ring, 144 degrees apart; ring 2 twice as fast and as far.
    Smash(0.0f, 16.0f, 3, 2.5f, 2);
    ASSERT_EQ(LiveRows(), 4);
    for (int row = 0; row < 4; ++row) {
        const float ringNo = row < 2 ? 1.0f : 2.0f;
        EXPECT_EQ(F(row, ox), F(row, oxs) * ringNo);
        EXPECT_EQ(F(row, oy), F(row, oys) * ringNo);
        const double len = std::hypot(F(row, oxs), F(row, oys));
        // Each speed component is at most 1.5 × 4 = 6, so ring 1 stays within 6√2.
        EXPECT_LE(len, 6.0 * ringNo * std::sqrt(2.0));
    }
}

TEST_F(Spawn, SmashOnANearlyFullPoolFillsTheFreeRowsInOrder) {
    for (int r = 0; r < ObjRows; ++r) Obj[r * ObjFields + okind] = 7.0f;
    for (int r : {40, 512, 998}) Obj[r * ObjFields + okind] = 0.0f;
    ResetRandDraws();
    // Two rings of four would make eight particles, but only three rows are free. Particles that
    // find no row take no draws, giving 2 + 3 × 6 draws.
    Smash(10, 10, 2, 4, 2);  // eight particles, three rows
    EXPECT_EQ(RandDraws(), 2u + 3u * 6u);
    for (int r : {40, 512, 998}) {
        EXPECT_GE(F(r, okind), 501.0f);
        EXPECT_LE(F(r, okind), 552.0f);
    }
    EXPECT_EQ(FreeObj(), -1);
}

TEST_F(Spawn, FountainOpacityAndDirection) {
    struct Case { int alpha; float want; };
    // Opacity is alpha / 180 and is not capped at 1: 0 gives 0, 180 gives 1 and 255 gives about
    // 1.42.
    for (const Case c : {Case{0, 0.0f}, Case{255, 255.0f / 180.0f}, Case{180, 1.0f}}) {
        Obj.fill(0.0f);
        ResetRandDraws();
        Smash2(50, 80, 6, 2, 2, c.alpha);
        EXPECT_EQ(RandDraws(), 2u + 4u * 6u);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(F(row, oalpha), c.want);
            EXPECT_GE(F(row, oxs), -24.0f);
            EXPECT_LT(F(row, oxs), 24.0f);
            EXPECT_LE(F(row, oys), -4.0f);
            EXPECT_GT(F(row, oys), -24.0f);
            const float ringNo = row < 2 ? 1.0f : 2.0f;
            // Smash2 also starts 16 above y, so y 80 gives a base of 64. Its speeds always point
            // up, between -24 and -4.
            EXPECT_EQ(F(row, oy), 64.0f + F(row, oys) * ringNo);
            EXPECT_EQ(F(row, ohp), 0.0f);
        }
    }
}

// Counts the item cells a gift left in an otherwise empty grid.
int ItemCells(int* column = nullptr, int* row = nullptr) {
    // Every non-zero cell must be an item from 201..203 with gridi 24. The position returned is
    // that of the last such cell found.
    int n = 0;
    for (int i = 0; i < GridCols * GridRows; ++i) {
        if (grid[i] == 0) continue;
        ++n;
        EXPECT_GE(grid[i], 201);
        EXPECT_LE(grid[i], 203);
        EXPECT_EQ(gridi[i], 24);
        if (column) *column = i % GridCols;
        if (row) *row = i / GridCols;
    }
    return n;
}

TEST_F(Spawn, LeapingGiftDrawCounts) {
    int withCreature = 0, without = 0;
    for (int seed = 0; seed < 300; ++seed) {
        Obj.fill(0.0f);
        grid.fill(0);
        SeedRandom(744000 + seed * 67);
        ResetRandDraws();
        // 640 / 64 gives column 10 and row 10.
        Give(640, 640, 2, GiftLeap);  // c = 10, r = 10 whatever cy is
        const int items = ItemCells();
        ASSERT_LE(items, 1);
        if (Obj[okind] > 0.0f) {
            ++withCreature;
            EXPECT_GE(F(0, okind), 1.0f);
            EXPECT_LE(F(0, okind), 3.0f);
            EXPECT_EQ(F(0, ostate), StateAppear);
            // Adding 8 and dividing by 64 undoes x = column × 64 - 8.
            const int column = (static_cast<int>(F(0, ox)) + 8) / 64;
            EXPECT_GE(column, 9);
            EXPECT_LE(column, 11);
            EXPECT_EQ(F(0, oy), 10.0f * 64 + cy);
            // With a creature the draws are 2 + 1 + 2 + 1 + 6, plus one for an item placed.
            // Without one they are 9, plus one for an item.
            EXPECT_EQ(RandDraws(), 2u + 1u + 2u + 1u + 6u + static_cast<unsigned>(items));
        } else {
            ++without;
            EXPECT_EQ(RandDraws(), 9u + static_cast<unsigned>(items));
        }
        EXPECT_EQ(LiveRows(), Obj[okind] > 0.0f ? 1 : 0);
    }
    EXPECT_GT(withCreature, 50);
    EXPECT_GT(without, 50);
}

TEST_F(Spawn, HoverGiftAlwaysBringsKind46) {
    for (int seed = 0; seed < 100; ++seed) {
        Obj.fill(0.0f);
        grid.fill(0);
        SeedRandom(744000 + seed * 67);
        ResetRandDraws();
        Give(640, 700, 2, GiftHover);
        // The hover gift always brings kind 46 with a fixed 2 + 1 + 1 + 6 draws, plus one for an
        // item placed.
        EXPECT_EQ(F(0, okind), 46.0f);
        EXPECT_EQ(F(0, ostate), StateAppear);
        EXPECT_EQ(F(0, oy), 10.0f * 64 + cy);
        EXPECT_EQ(RandDraws(), 2u + 1u + 1u + 6u + static_cast<unsigned>(ItemCells()));
    }
}

TEST_F(Spawn, OtherGiftsBringOnlyTheItem) {
    ResetRandDraws();
    Give(640, 640, 2, 5);
    EXPECT_EQ(F(0, okind), 0.0f);
    EXPECT_EQ(ItemCells(), 1);  // an empty grid always takes the item
    EXPECT_EQ(RandDraws(), 2u + 6u + 1u);
}

TEST_F(Spawn, GiftNeedsAnEmptyCell) {
    for (int c = 8; c <= 13; ++c)
        for (int r = 9; r <= 11; ++r) grid[GridAt(c, r)] = CellFloor;
    const auto before = grid;
    ResetRandDraws();
    Give(640, 640, 2, 5);
    EXPECT_EQ(grid, before);
    EXPECT_EQ(RandDraws(), 8u);
}

TEST_F(Spawn, GiftItemStaysInsideTheGridAndAboveRow19) {
    struct Case { int x, y, minCol, maxCol, minRow, maxRow; };
    const Case cases[] = {
        {999 * 64 + 20, 640, 997, 999, 9, 11},
        {-30, 640, 0, 3, 9, 11},
        {-63, 640, 0, 3, 9, 11},
        {640, 1216, 8, 13, 18, 18},
        {640, 1279, 8, 13, 18, 18},
        {640, 0, 8, 13, 0, 1},
    };
    for (const Case& c : cases) {
        int placed = 0;
        for (int seed = 0; seed < 120; ++seed) {
            grid.fill(0);
            gridi.fill(0);
            SeedRandom(745000 + seed * 67);
            Give(c.x, c.y, 2, 5);
            int col = -1, row = -1;
            const int n = ItemCells(&col, &row);
            ASSERT_LE(n, 1);
            if (n == 0) continue;
            ++placed;
            ASSERT_GE(col, c.minCol) << c.x;
            ASSERT_LE(col, c.maxCol) << c.x;
            ASSERT_GE(row, c.minRow) << c.y;
            ASSERT_LE(row, c.maxRow) << c.y;
        }
        // Since placement depends on the seed, at least 20 of 120 seeds must place an item.
        EXPECT_GT(placed, 20) << c.x << "," << c.y;
    }
}

}  // namespace
