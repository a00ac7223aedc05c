// The tile pass: its window and drip clock, the terrain tiles, the hat effects inside the
// pass, the drip cells and the item cells.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "core/draw.h"
#include "core/ink.h"
#include "core/random.h"
#include "level/getlevel.h"
#include "level/world.h"
#include "platform/gfx.h"
#include "play/camera.h"
#include "play/friend.h"
#include "play/game.h"
#include "play/player.h"
#include "play/tiles.h"
#include "tests/play/play_fixture.h"

namespace {
using namespace qvtest;
using Call = pf::DrawCall;

// Fixture for the tile pass: a fresh level, an empty grid with every ink 3, and the view at scrx 0
// and cy 64. A cell in row y therefore draws at y*64 + 64 before any lift.
class Tiles : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        StartOn(2026, 12, 14);
        grid.fill(0);
        gridi.fill(3);
        scrx = 0;
        cy = 64;
    }
    static void Put(int x, int y, int code, int ink = 3) {
        grid[static_cast<size_t>(GridAt(x, y))] = code;
        gridi[static_cast<size_t>(GridAt(x, y))] = ink;
    }
    // The draws of one cell's terrain and item steps.
    static std::vector<Call> CellDraws(int x, int y) {
        // Runs the terrain step, then the item step, so tests can filter one record by sheet.
        return Record([&] {
            TerrainTile(x, y);
            ItemCell(x, y);
        });
    }
    static std::vector<int> Rgb(const Call& c) { return {c.r, c.g, c.b}; }
    // CPal keeps three entries per ink, so ink n's colour is entries 3n to 3n + 2.
    static std::vector<int> Palette(int n) {
        return {CPal[static_cast<size_t>(3 * n)], CPal[static_cast<size_t>(3 * n + 1)],
                CPal[static_cast<size_t>(3 * n + 2)]};
    }
};

TEST_F(Tiles, WindowAndDripClock) {
    const struct {
        float scrx;
        int first, last;
    } cases[] = {{0, 0, 28},       {-36, 0, 28},  {1, 0, 29},     {64, 0, 29},
                 {100, 0, 30},     {191.9f, 0, 30}, {192, 1, 31}, {640, 8, 38},
                 {62080, 968, 998}, {62144, 969, 999}, {62692, 977, 999}};
    // The window starts two columns left of the first on screen, never below 0, and its right end
    // is held at 999. 640 / 64 = 10 gives 8, 191.9 still gives 0, and 62692 gives 977.
    for (const auto& c : cases) {
        scrx = c.scrx;
        TilePassHead();
        EXPECT_EQ(tilefirst, c.first) << c.scrx;
        EXPECT_EQ(tilelast, c.last) << c.scrx;
    }
    // The drip clock counts up to 320 inclusive and wraps to 0 on the next head.
    tweewop = 319;
    TilePassHead();
    EXPECT_EQ(tweewop, 320);
    TilePassHead();
    EXPECT_EQ(tweewop, 0);
}

TEST_F(Tiles, ThePassVisitsRowsZeroToFourteenAndResetsTheSway) {
    // Rows 0 to 19 all hold floor, yet only 15 tiles draw, the last at 14*64 + cy lifted 8.
    for (int y = 0; y < 20; ++y) Put(3, y, CellFloor);
    // Hat 24 rotates the tiles. After the pass, scale and rotation must be back at 1, 1 and 0 so
    // that later drawing is unaffected.
    pPower = 24;
    FrameFade = 0.08f;
    wavewimbletoe = 100;
    const std::vector<Call> tiles = OfSheet(Record(TilePass), world + 2);
    ASSERT_EQ(tiles.size(), 15u);
    EXPECT_EQ(tiles.back().y, 14 * 64 + cy - 8);
    EXPECT_NE(tiles.back().rot, 0.0f);
    EXPECT_EQ(JSizeX, 1.0f);
    EXPECT_EQ(JSizeY, 1.0f);
    EXPECT_EQ(pf::GetRotation(), 0.0f);
}

TEST_F(Tiles, TerrainFramesAndLift) {
    const struct {
        int code, frame, lift;
    } cases[] = {{1, 0, 8},   {2, 1, 8},   {3, 2, 0},   {10, 9, 0},  {11, 10, 8}, {12, 11, 8},
                 {13, 12, 0}, {20, 19, 0}, {21, 20, 8}, {49, 48, 8}};
    // The frame is the code less 1. Codes 1, 2, 11, 12 and 21 to 49 draw lifted 8, the others at
    // the cell's place, and x is the column's 64 px less scrx, here 246.
    scrx = 10;
    for (const auto& c : cases) {
        Put(4, 2, c.code);
        const std::vector<Call> draws = OfSheet(CellDraws(4, 2), world + 2);
        ASSERT_EQ(draws.size(), 1u) << c.code;
        EXPECT_EQ(draws[0].frame, c.frame) << c.code;
        EXPECT_EQ(draws[0].x, 4 * 64 - 10) << c.code;
        EXPECT_EQ(draws[0].y, 2 * 64 + cy - c.lift) << c.code;
        // The glow layer at the plain layer's size.
        EXPECT_EQ(OfSheet(CellDraws(4, 2), world + 2 + 25).at(0).sx, 1.0f);
    }
    // Codes 0, 50, 200 and 300 draw nothing in either step.
    for (int code : {0, 50, 200, 300}) {
        Put(4, 2, code);
        EXPECT_TRUE(CellDraws(4, 2).empty()) << code;
    }
}

TEST_F(Tiles, TerrainColours) {
    // Cell (0, 0) and inks 26 and 27: the plain palette colour; elsewhere the shimmer.
    for (const auto& [x, y, ink, plain] :
         {std::tuple{0, 0, 3, true}, std::tuple{0, 1, 3, false}, std::tuple{1, 0, 3, false},
          std::tuple{5, 4, 26, true}, std::tuple{5, 4, 27, true}}) {
        Put(x, y, CellFloor, ink);
        const Call tile = OfSheet(CellDraws(x, y), world + 2).at(0);
        EXPECT_EQ(Rgb(tile) == Palette(ink), plain) << x << "," << y << " ink " << ink;
        // Alpha stays full whichever colour is chosen.
        EXPECT_EQ(tile.alpha, 1.0f);
    }
}

TEST_F(Tiles, RoomColoursCycleUnderHat28) {
    const struct {
        int32_t t;
        int ink;
    } cases[] = {{0, 23},   {299, 23}, {300, 24}, {899, 25}, {900, 23},
                 {-1, 23},  {-300, 22}, {-600, 21}};
    // The expected inks fit 23 + (t / 300) % 3 in integer arithmetic, which truncates toward zero.
    // 899 gives 25, 900 wraps to 23, and -300 gives 22 rather than 25.
    for (const auto& c : cases) EXPECT_EQ(Hat28Ink(c.t), c.ink) << c.t;
    // Only room blocks (above 20) take it, whatever their own ink.
    pPower = 28;
    // Giving all three cycle inks red 11 makes the check independent of which ink the clock picks.
    CPal[3 * 23] = CPal[3 * 24] = CPal[3 * 25] = 11;
    Put(0, 0, 21, 26);
    EXPECT_EQ(OfSheet(CellDraws(0, 0), world + 2).at(0).r, 11);
    Put(0, 0, CellFloor, 26);
    EXPECT_EQ(Rgb(OfSheet(CellDraws(0, 0), world + 2).at(0)), Palette(26));
}

TEST_F(Tiles, SquigglyHatSway) {
    // Over a whole turn of the wave: the extremes of rotation and scale.
    for (const auto& [fade, rot, across, down] :
         {std::tuple{0.08f, 13.8f, 0.46f, 0.552f}, std::tuple{0.5f, 7.5f, 0.25f, 0.3f}}) {
        pPower = 24;
        FrameFade = fade;
        float maxRot = 0, minX = 9, maxX = 0, minY = 9, maxY = 0;
        // w steps by 4 through 3600 and every row from 0 to 14 is swayed. Rotation is tracked per
        // row, but the scale only after the last row.
        for (int w = 0; w < 3600; w += 4) {
            wavewimbletoe = w;
            for (int y = 0; y < 15; ++y) {
                HatSway(0, y);
                maxRot = std::max(maxRot, std::fabs(pf::GetRotation()));
            }
            minX = std::min(minX, JSizeX);
            maxX = std::max(maxX, JSizeX);
            minY = std::min(minY, JSizeY);
            maxY = std::max(maxY, JSizeY);
        }
        // Both fades give a vertical swing 1.2 times the horizontal one: 0.552 / 0.46 and 0.3 /
        // 0.25.
        EXPECT_NEAR(maxRot, rot, 0.02) << fade;
        EXPECT_NEAR(minX, 1 - across, 0.005) << fade;
        EXPECT_NEAR(maxX, 1 + across, 0.005) << fade;
        EXPECT_NEAR(minY, 1 - down, 0.005) << fade;
        EXPECT_NEAR(maxY, 1 + down, 0.005) << fade;
    }
    // Any other hat leaves the draw state alone.
    ResetDraw();
    pPower = 23;
    HatSway(3, 3);
    EXPECT_EQ(JSizeX, 1.0f);
    EXPECT_EQ(pf::GetRotation(), 0.0f);
}

TEST_F(Tiles, FriendChoosesTheFirstTokenThatWinsItsDraw) {
    pPower = 23;
    Put(2, 3, CellToken);
    Put(2, 7, CellToken);
    Put(6, 1, CellToken);
    // Cells are visited column by column, as the pass does: (2, 3), (2, 7), then (6, 1).
    const auto visit = [] {
        for (int x : {2, 6})
            for (int y = 0; y < 15; ++y) AimFriend(x, y);
    };
    std::vector<double> draws;
    TraceRandom([&](double r) { draws.push_back(r); });
    SeedRandom(12345);
    visit();
    EXPECT_EQ(draws.size(), 1u);  // 4: a win; the tokens after it draw nothing
    EXPECT_EQ(FriendAimX, 2 * 64);
    EXPECT_EQ(FriendAimY, 3 * 64);

    FriendAimX = FriendAimY = -100;
    draws.clear();
    SeedRandom(0);  // the state before any seeding
    visit();
    ASSERT_EQ(draws.size(), 3u);
    // Each draw is scaled by 41 and truncated. 17, 8 and 28 all lose, so the aim stays at -100.
    EXPECT_EQ(static_cast<int>(draws[0] * 41), 17);
    EXPECT_EQ(static_cast<int>(draws[1] * 41), 8);
    EXPECT_EQ(static_cast<int>(draws[2] * 41), 28);
    EXPECT_EQ(FriendAimX, -100);

    // A target held, or another hat: no draw at all.
    draws.clear();
    // An aim of 0 counts as a target already held. Back at -100, hat 24 draws nothing either.
    FriendAimX = 0;
    visit();
    FriendAimX = -100;
    pPower = 24;
    visit();
    EXPECT_TRUE(draws.empty());
    // The tracer is removed so that no later test pushes into the vector that goes out of scope
    // here.
    TraceRandom(nullptr);
}

class Drips : public Tiles {
protected:
    // tweedoo 1 is the level switch that lets cells drip. Every row is emptied so that drops find
    // free rows from row 0.
    void SetUp() override {
        Tiles::SetUp();
        tweedoo = 1;
        for (int r = 0; r < ObjRows; ++r) Obj[static_cast<size_t>(r * ObjFields + okind)] = 0;
    }
    // Pointer to row r's fields, ObjFields floats wide.
    static const float* Row(int r) { return &Obj[static_cast<size_t>(r * ObjFields)]; }
    // Random draws made by the drip steps of the cells given, in that order.
    static uint64_t Drip(std::initializer_list<std::pair<int, int>> cells) {
        ResetRandDraws();
        // Qualified to reach the pass's Drip, which this helper's own name hides.
        for (const auto& [x, y] : cells) ::Drip(x, y);
        return RandDraws();
    }
};

TEST_F(Drips, CellsDripOnTheirPhase) {
    Put(5, 2, 42);  // phase 5*41 + 2*19 = 243
    Put(14, 11, 42);  // the same phase
    Put(5, 6, 42);  // phase 49: also at 49 + 270
    const struct {
        int clock;
        uint64_t draws;
    } cases[] = {{242, 0}, {243, 6}, {49, 3}, {319, 3}, {50, 0}};
    for (const auto& c : cases) {
        tweewop = c.clock;
        EXPECT_EQ(Drip({{5, 2}, {5, 6}, {14, 11}}), c.draws) << c.clock;
    }
    // Code 43 never drips; a level whose switch is not 1 never does.
    Put(5, 2, 43);
    tweewop = 243;
    EXPECT_EQ(Drip({{5, 2}}), 0u);
    Put(5, 2, 42);
    tweedoo = 0;
    EXPECT_EQ(Drip({{5, 2}}), 0u);
}

TEST_F(Drips, TheDropRow) {
    Put(5, 2, 42);
    Put(14, 11, 42);
    tweewop = 243;
    // A row freed with hit points below 0 must not hand them on.
    Obj[ohp] = -3;
    Obj[olo] = 9;
    // Drops take rows in cell order: (5, 2) gets row 0 at x 320 = 5*64, and (14, 11) gets row 1 at
    // 14*64.
    Drip({{5, 2}, {14, 11}});
    const float* d = Row(0);
    EXPECT_EQ(d[okind], KindDrip);
    EXPECT_EQ(d[ox], 320);
    EXPECT_EQ(d[oy], 224);
    EXPECT_EQ(d[oys], 5.4f);
    EXPECT_EQ(d[ostate], StateShot);
    EXPECT_EQ(d[ocol], 26);
    EXPECT_EQ(d[omove], MoveStraight);
    EXPECT_EQ(d[oalpha], 1);
    EXPECT_EQ(d[ohp], 0);
    EXPECT_EQ(d[olo], 9) << "the range is not the drop's to clear";
    EXPECT_EQ(Row(1)[okind], KindDrip);
    EXPECT_EQ(Row(1)[ox], 14 * 64);
}

TEST_F(Drips, AFullPoolStillPlaysTheSound) {
    // Every row holds kind 1, so no drop fits. The three draws still come, as with a free pool,
    // and the whole array is unchanged.
    for (int r = 0; r < ObjRows; ++r) Obj[static_cast<size_t>(r * ObjFields + okind)] = 1;
    const auto before = Obj;
    Put(5, 2, 42);
    tweewop = 243;
    EXPECT_EQ(Drip({{5, 2}}), 3u);
    EXPECT_EQ(Obj, before);
}

TEST_F(Tiles, ItemCells) {
    scrx = 100;
    Put(3, 4, 201);
    // Sheet 2 holds the item frames. Code 201 is frame 0 at its cell with no lift and 299 is frame
    // 98, so the frame is the code less 201.
    std::vector<Call> d = OfSheet(CellDraws(3, 4), 2);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].frame, 0);
    EXPECT_EQ(d[0].x, 3 * 64 - 100);
    EXPECT_EQ(d[0].y, 4 * 64 + cy);
    // The same item's glow on sheet 27 draws at 1.25 scale.
    EXPECT_FLOAT_EQ(OfSheet(CellDraws(3, 4), 27).at(0).sx, 1.25f);
    Put(3, 4, 299);
    EXPECT_EQ(OfSheet(CellDraws(3, 4), 2).at(0).frame, 98);
    // The token is drawn by the later cell steps; 200 and 300 are not items.
    for (int code : {200, 300, CellToken}) {
        Put(3, 4, code);
        EXPECT_TRUE(CellDraws(3, 4).empty()) << code;
    }
    // Water bobs 32 to 48 px above the plain place, whole columns together.
    Put(3, 14, CellWater);
    float high = 0, low = 1000;
    // A whole wave at one column gives the extremes, every step using frame 47.
    for (int w = 0; w < 360; ++w) {
        wavewimbletoe = w;
        const float y = OfSheet(CellDraws(3, 14), 2).at(0).y;
        high = std::max(high, 14 * 64 + cy - y);
        low = std::min(low, 14 * 64 + cy - y);
    }
    EXPECT_EQ(low, 32);
    EXPECT_EQ(high, 48);
    EXPECT_EQ(OfSheet(CellDraws(3, 14), 2).at(0).frame, 47);
    // The letter boards' ink 26 draws plain.
    Put(0, 0, 222, 26);
    EXPECT_EQ(Rgb(OfSheet(CellDraws(0, 0), 2).at(0)), Palette(26));
}

}  // namespace
