/*
 * Tests the cell classifiers isFloor, isSolid and isRoof against an expected table, and the object
 * pool search FreeObj. Expected gives the class of each cell code for a mover other than the
 * player. It is compared over a wide range of codes, at each group boundary, for the player with
 * and without a hat and for mover 2. pPower is a shared global, so each test sets it first and
 * most put it back to 0. The Pool fixture zeroes Obj before and after each test, so every row
 * starts free.
 */
#include <gtest/gtest.h>

#include "level/world.h"
#include "play/player.h"

namespace {

// The classification of every cell code for a mover other than the player, from the cell
// table: floor class, solid, roof.
struct Class {
    // floor holds one of the Floor constants; solid and roof are 0 or 1.
    int floor, solid, roof;
};
// Checks run in order and the first match wins: 5 falls in the solid group, giving {FloorCentre,
// 1, 0}, while 9, 10, 19, 20 and any negative code reach the end and give {FloorNone, 0, 0}.
Class Expected(int code) {
    if (code == 1 || code == 2 || code == 11 || code == 12 || code == CellTempFloor)
        return {FloorEdge, 0, 0};
    if (code == 3 || code == 4 || code == 13 || code == 14 || code == CellCatTrail)
        return {FloorCentre, 0, 0};
    if (code == 5 || code == 6 || code == 15 || code == 16) return {FloorCentre, 1, 0};
    if (code == 7 || code == 8 || code == 17 || code == 18) return {FloorCentre, 1, 1};
    if (code >= 21 && code <= 40) return {FloorEdge, 1, 0};
    if (code >= 41 && code <= 50) return {FloorEdge, 1, 1};
    return {FloorNone, 0, 0};
}

TEST(CellGrid, EveryCodeClassifiedForObjects) {
    pPower = 0;
    for (int code = -100; code <= 13000; ++code) {
        const Class c = Expected(code);
        // A second argument of 0 asks for a mover other than the player.
        ASSERT_EQ(isFloor(code, 0), c.floor) << code;
        ASSERT_EQ(isSolid(code, 0), c.solid) << code;
        ASSERT_EQ(isRoof(code), c.roof) << code;
    }
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    EXPECT_EQ(isFloor(-2147483647 - 1, 0), FloorNone);
    EXPECT_EQ(isSolid(2147483647, 0), 0);
}

TEST(CellGrid, RangeBounds) {
    pPower = 0;
    struct Case { int code, floor, solid, roof; };
    // The cases sit on both sides of each group edge: 20 is nothing and 21 is a solid edge, 40 has
    // no roof and 41 has, and 51 falls back to nothing.
    const Case cases[] = {
        {0, FloorNone, 0, 0},   {9, FloorNone, 0, 0},    {10, FloorNone, 0, 0},
        {20, FloorNone, 0, 0},  {21, FloorEdge, 1, 0},   {50, FloorEdge, 1, 1},
        {51, FloorNone, 0, 0},  {4, FloorCentre, 0, 0},  {5, FloorCentre, 1, 0},
        {8, FloorCentre, 1, 1}, {14, FloorCentre, 0, 0}, {15, FloorCentre, 1, 0},
        {18, FloorCentre, 1, 1}, {19, FloorNone, 0, 0},  {40, FloorEdge, 1, 0},
        {41, FloorEdge, 1, 1},  {249, FloorCentre, 0, 0}, {12345, FloorEdge, 0, 0},
        {248, FloorNone, 0, 0}, {3101, FloorNone, 0, 0}, {5002, FloorNone, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isFloor(c.code, 0), c.floor) << c.code;
        EXPECT_EQ(isSolid(c.code, 0), c.solid) << c.code;
        EXPECT_EQ(isRoof(c.code), c.roof) << c.code;
    }
}

// The player with no hat and the down control up (no control is held in these tests)
// is classified like every other mover.
TEST(CellGrid, PlayerWithoutHatMatchesObjects) {
    pPower = 0;
    for (int code = -5; code <= 260; ++code) {
        // An argument of 1 selects the player.
        EXPECT_EQ(isFloor(code, 1), isFloor(code, 0)) << code;
        EXPECT_EQ(isSolid(code, 1), isSolid(code, 0)) << code;
    }
    EXPECT_EQ(isFloor(CellLadder, 1), FloorCentre);
    EXPECT_EQ(isFloor(CellCatTrail, 1), FloorCentre);
}

TEST(CellGrid, HatsAffectOnlyThePlayer) {
    pPower = 30;  // ignores every floor and wall, not roofs
    for (int code : {1, 3, 5, 7, 21, 41, 249, 12345}) {
        EXPECT_EQ(isFloor(code, 1), FloorNone) << code;
        EXPECT_EQ(isSolid(code, 1), 0) << code;
        // With the same pPower, mover 0 keeps its normal classes.
        EXPECT_EQ(isFloor(code, 0), Expected(code).floor) << code;
        EXPECT_EQ(isSolid(code, 0), Expected(code).solid) << code;
    }
    EXPECT_EQ(isRoof(7), 1);
    pPower = 3;  // with the down control up, hat 3 changes nothing
    for (int code : {1, 3, 5, 12345}) EXPECT_EQ(isFloor(code, 1), Expected(code).floor);
    EXPECT_EQ(isSolid(5, 1), 1);
    // Put back because pPower outlives the test.
    pPower = 0;
}

TEST(CellGrid, UnknownWhoLosesLaddersAndIgnoresHats) {
    pPower = 30;
    // For mover 2 the ladder gives no floor, while the plain floor and wall keep their classes
    // even with pPower at 30.
    EXPECT_EQ(isFloor(CellLadder, 2), FloorNone);
    EXPECT_EQ(isFloor(CellFloor, 2), FloorEdge);
    EXPECT_EQ(isSolid(CellWall, 2), 1);
    pPower = 0;
}

class Pool : public ::testing::Test {
protected:
    void SetUp() override { Obj.fill(0.0f); }
    void TearDown() override { Obj.fill(0.0f); }
};

TEST_F(Pool, FreeObjFindsLowestFreeRowWithoutClaimingIt) {
    // Asking twice gives the same row because FreeObj only looks and marks nothing.
    EXPECT_EQ(FreeObj(), 0);
    EXPECT_EQ(FreeObj(), 0);
    // A row counts as taken when its kind field is non-zero, so with every row set no row is
    // returned and the result is -1.
    for (int r = 0; r < ObjRows; ++r) Obj[r * ObjFields + okind] = 1.0f;
    EXPECT_EQ(FreeObj(), -1);
    Obj[999 * ObjFields + okind] = 0.0f;
    EXPECT_EQ(FreeObj(), 999);
    // With rows 500 and 999 both free, the lower one wins.
    Obj[500 * ObjFields + okind] = 0.0f;
    EXPECT_EQ(FreeObj(), 500);
    // Rows past the pool's 1000 are never searched.
    Obj[999 * ObjFields + okind] = 5.0f;
    Obj[500 * ObjFields + okind] = 5.0f;
    EXPECT_EQ(FreeObj(), -1);
}

TEST_F(Pool, AFreedRowIsHandedOutWithItsOldFields) {
    // Each field of row 7 gets its own value, -3 minus its index, so the later check can tell the
    // fields apart.
    for (int k = 0; k < ObjFields; ++k) Obj[7 * ObjFields + k] = -3.0f - k;
    for (int r = 0; r < 7; ++r) Obj[r * ObjFields + okind] = 1.0f;
    Obj[7 * ObjFields + okind] = 0.0f;  // freeing touches only the kind
    EXPECT_EQ(FreeObj(), 7);
    EXPECT_EQ(FreeObj(), 7) << "asking claims nothing";
    for (int k = 1; k < ObjFields; ++k) EXPECT_EQ(Obj[7 * ObjFields + k], -3.0f - k) << k;
    // Any non-zero kind, 2 as well as 1, marks a row as taken.
    for (int r = 0; r < ObjRows; ++r) Obj[r * ObjFields + okind] = 2.0f;
    EXPECT_EQ(FreeObj(), -1);
}

}  // namespace
