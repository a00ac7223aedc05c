// The phases after the terrain pass, on small hand-made grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "frontend/calendar.h"
#include "level/contents.h"
#include "level/getlevel.h"
#include "level/roster.h"
#include "level/trace.h"
#include "level/world.h"
#include "play/game.h"
#include "records/awards.h"

namespace {

// Fixture for the build phases, which read and write shared globals (the cell grid, its ink array,
// the level plan, the date and the random stream). Each test therefore starts from the same reset
// state, so draw counts and the cells a phase writes can be asserted exactly.
class Contents : public ::testing::Test {
protected:
    // Every global a phase reads is reset here, so no test depends on the one before it.
    // RegisterBaddies runs first and is called again before each test.
    void SetUp() override {
        RegisterBaddies();
        grid.fill(CellEmpty);
        gridi.fill(0);
        Plan = LevelPlan{};
        // Equal bounds give a middle stretch with no columns. The bounds are exclusive: MidFrom
        // 100 and MidTo 103 cover only columns 101 and 102, as MiddleStretchDraws shows. So with
        // 1000 and 1000, no zone or middle-stretch rule fires unless a test sets its own bounds.
        Plan.MidFrom = 1000;
        Plan.MidTo = 1000;
        LevelLong = 200;
        world = 1;
        hasWater = 0;
        Level = 1;
        // Weekday 0 gives no size-variant draws (s is 0 in SizeVariantsFollowTheDayLimit), so
        // enemy codes stay at their base.
        PlayDay = 0;
        // The 2nd of March keeps ItemCell out of its 11 August flowers-only mode.
        PlayDate = 2;
        PlayMonth = 3;
        Bosses.fill(0);
        BadSel = {0, 1, 2, 3, 7, 8, 14};
        // A fixed seed and a zeroed draw counter make every RandDraws() assertion count only the
        // draws of the phase under test.
        SeedRandom(12345);
        ResetRandDraws();
    }
    // Tests install trace callbacks that capture local vectors by reference. Clearing the callback
    // here stops a later test from calling into a lambda whose captures no longer exist.
    void TearDown() override { SetBuildTrace(nullptr); }

    // Returns a reference through GridAt, so tests can both lay cells and read back what a phase
    // wrote.
    static int& At(int x, int y) { return grid[GridAt(x, y)]; }
    // Same cell position, but in the parallel ink array gridi.
    static int& InkAt(int x, int y) { return gridi[GridAt(x, y)]; }
    // Counts every non-empty cell of the whole grid. Tests use it to prove that a phase wrote
    // nothing beyond the cells they check.
    static int NonEmpty() {
        return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](int c) { return c != CellEmpty; }));
    }
    // These thirteen values are the same ones the light[14] table in SpringRuleDrawsInOrder holds
    // at indexes 1..13. An ink picked by RandInt(1, 13) from that table therefore passes this
    // check.
    static bool LightInk(int ink) {
        static const std::set<int> light = {5, 6, 7, 8, 11, 14, 16, 15, 18, 20, 23, 24, 26};
        return light.count(ink) == 1;
    }
};

// ---- overhang clean-up ------------------------------------------------------------------

TEST_F(Contents, CleanUpEmptiesTheOverhangAndItsFloor) {
    // Codes under the left cell, and whether the pair goes.
    const struct {
        // The code laid at (19,9), under the slab's column and two rows below it.
        int below;
        bool emptied;
    } cases[] = {
        {CellFloor, true},   {CellLadder, true},      {CellWall, true},     {CellCrumble, true},
        {CellTempFloor, true}, {CellWater, false},    {CellPlatH + 2, false}, {CellEmpty, false},
    };
    // Each case lays the pattern of a slab at (19,7), a code two rows under it, and a wall
    // diagonally at (20,8). Only the lower cell and the wall are ever emptied; the slab always
    // stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below);
        // The grid is refilled for each case because OverhangCleanUp empties cells in place.
        grid.fill(CellEmpty);
        At(19, 7) = CellSlab;
        At(19, 9) = c.below;
        At(20, 8) = CellWall;
        OverhangCleanUp();
        EXPECT_EQ(At(19, 7), CellSlab);
        EXPECT_EQ(At(19, 9), c.emptied ? CellEmpty : c.below);
        EXPECT_EQ(At(20, 8), c.emptied ? CellEmpty : CellWall);
    }
    // A floor or ladder beside the wall is not solid: the pattern holds and stays itself.
    for (int left : {CellFloor, CellLadder}) {
        grid.fill(CellEmpty);
        At(19, 7) = CellSlab;
        At(19, 8) = left;
        At(19, 9) = CellFloor;
        At(20, 8) = CellWall;
        OverhangCleanUp();
        EXPECT_EQ(At(19, 8), left);
        EXPECT_EQ(At(19, 9), CellEmpty);
        EXPECT_EQ(At(20, 8), CellEmpty);
    }
    // The cleanup makes no random draws, so running it does not shift the stream the later phases
    // consume.
    EXPECT_EQ(RandDraws(), 0u);
}

// Each slab at (x,8) is solid and would block the pattern at column x. The step at x-1 has already
// emptied it, so working in place lets the whole chain go from its left end. Column 25 has nothing
// at (26,8), so its floor at row 9 stays.
TEST_F(Contents, CleanUpWorksInPlace) {
    // A chain along a row goes from its left end.
    for (int x = 19; x <= 25; ++x) {
        At(x, 7) = CellSlab;
        At(x, 9) = CellFloor;
        if (x >= 20) At(x, 8) = CellSlab;
    }
    OverhangCleanUp();
    for (int x = 19; x <= 25; ++x) {
        EXPECT_EQ(At(x, 7), CellSlab) << x;
        EXPECT_EQ(At(x, 8), CellEmpty) << x;
        EXPECT_EQ(At(x, 9), x == 25 ? CellFloor : CellEmpty) << x;
    }

    // Through a block room: its middle row and the row below it, all but the last cell.
    grid.fill(CellEmpty);
    for (int x = 30; x <= 36; ++x) {
        // Gives 1 at x=30 and 4 at x=36; the columns between alternate 3, 2, 3, 2, 3 (x%2 is 1 at
        // 31). Rows 5 to 8 get the 20s, 30s, 30s and 40s codes of a four-row room.
        const int inner = x == 30 ? 1 : x == 36 ? 4 : 2 + x % 2;
        At(x, 5) = 20 + inner;
        At(x, 6) = 30 + inner;
        At(x, 7) = 30 + inner;
        At(x, 8) = 40 + inner;
    }
    // The slab at (29,5) starts the same pattern two rows higher: top at row 5, lower cell at row
    // 7 and side at (x+1,6). The room's top row then carries it on from column to column.
    At(29, 5) = CellSlab;
    for (int x = 20; x <= 29; ++x) At(x, 7) = CellFloor;
    const auto before = grid;
    OverhangCleanUp();
    int changed = 0;
    for (int i = 0; i < GridCols * GridRows; ++i) changed += grid[i] != before[i];
    // That makes 14 changes: row 6 at columns 30..36 (7 cells) plus row 7 at columns 29..35 (7
    // cells). The floors at 20..28 have no slab above them and stay, and so do rows 5 and 8.
    EXPECT_EQ(changed, 14);
    for (int x = 30; x <= 36; ++x) {
        EXPECT_EQ(At(x, 6), CellEmpty);
        EXPECT_NE(At(x, 5), CellEmpty);
        EXPECT_NE(At(x, 8), CellEmpty);
        EXPECT_EQ(At(x - 1, 7), CellEmpty);
    }
    // The last room column has no column to its right, so its middle-row cell at row 7 keeps code
    // 30+4.
    EXPECT_EQ(At(36, 7), 34);

    // Within a column: an emptied lower-left cell blocks the test below it.
    grid.fill(CellEmpty);
    // The first pattern (slab at row 7, wall at (19,9), wall at (20,8)) empties (19,9). The second
    // pattern, one pair lower, would need (19,9) as its top, so (20,10) and (19,11) survive.
    At(19, 7) = CellSlab;
    At(19, 9) = CellWall;
    At(19, 11) = CellFloor;
    At(20, 8) = CellWall;
    At(20, 10) = CellSlab;
    OverhangCleanUp();
    EXPECT_EQ(At(19, 9), CellEmpty);
    EXPECT_EQ(At(20, 8), CellEmpty);
    EXPECT_EQ(At(20, 10), CellSlab);
    EXPECT_EQ(At(19, 11), CellFloor);
}

// The state after BuildReseed(700000, 3, 4) does not depend on the 1234 earlier draws. It equals
// seeding with 700000*67 + 3*3 + 4 = 46900013 and then making 50 draws. RandInt(1,1) still counts
// as a draw that advances the state.
TEST_F(Contents, ReseedForgetsEarlierDraws) {
    BuildReseed(700000, 3, 4);
    const int32_t state = RandState();
    SeedRandom(99);
    for (int i = 0; i < 1234; ++i) RandInt(0, 9);
    BuildReseed(700000, 3, 4);
    EXPECT_EQ(RandState(), state);
    SeedRandom(700000 * 67 + 3 * 3 + 4);
    for (int i = 0; i < 50; ++i) RandInt(1, 1);
    EXPECT_EQ(RandState(), state);
}

// ---- tokens and letters -------------------------------------------------------------------

TEST_F(Contents, FloorPlaceGivesUpPastItsLimit) {
    // No floor anywhere: 25001 tries of two draws.
    Spot s = FloorPlace(25000);
    // On failure FloorPlace returns (0,16) as its give-up spot.
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 16);
    // A limit of 25000 allows 25001 tries at two draws each: 25001 * 2 = 50002.
    EXPECT_EQ(RandDraws(), 50002u);
    // The try past the limit gives up whatever it found.
    for (int x = 0; x < GridCols; ++x) {
        At(x, 13) = CellFloor;
        At(x, 7) = CellTempFloor;
    }
    ResetRandDraws();
    // With a limit of 0, the first try is already past the limit. Its result is dropped for the
    // give-up spot even though the grid is full of floor, and it still costs its two draws.
    s = FloorPlace(0);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 16);
    EXPECT_EQ(RandDraws(), 2u);
    // A found spot is the floor row itself (13 or 7), which shows both CellFloor and CellTempFloor
    // count as places. Its x lies in 5..LevelLong.
    for (int i = 0; i < 50; ++i) {
        s = FloorPlace(250);
        ASSERT_TRUE(s.y == 13 || s.y == 7) << s.y;
        EXPECT_GE(s.x, 5);
        EXPECT_LE(s.x, LevelLong);
    }
}

// Floors with exactly n places on them, in columns 5..LevelLong.
void LayPlaces(int n) {
    for (int y : {13, 6, 9, 3}) {
        for (int x = 5; x <= LevelLong && n > 0; ++x, --n) grid[GridAt(x, y)] = CellFloor;
    }
}

// Each case leaves two places beyond the tokens. All tokens land, and exactly two letters do.
// Which pair lands follows the token count, as the table lists; sorting both strings ignores the
// order in which the two were placed.
TEST_F(Contents, LettersFollowThePlacementNumber) {
    // Two places more than tokens: only the first two letters find a place.
    const struct {
        int tokens;
        char first, second;
    } cases[] = {{125, 'C', 'R'}, {150, 'R', 'E'}, {175, 'E', 'D'}, {200, 'D', 'I'},
                 {62, 'D', 'I'},  {75, 'I', 'T'},  {87, 'I', 'T'},  {100, 'T', 'C'}, {5, 'C', 'R'}};
    // 116 places per row lets every case up to 202 fit in the four rows of LayPlaces.
    LevelLong = 120;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens);
        grid.fill(CellEmpty);
        LayPlaces(c.tokens + 2);
        Plan.TokenCount = c.tokens;
        PlaceTokens();
        std::string letters;
        int tokens = 0;
        for (int i = 0; i < GridCols * GridRows; ++i) {
            if (grid[i] == CellToken) {
                ++tokens;
                // Every token gets an ink from the light set.
                EXPECT_TRUE(LightInk(gridi[i]));
            }
            // Letter codes are CellCredit+1..CellCredit+6, mapped onto "CREDIT" by
            // code-CellCredit-1. Each one carries ink 26.
            if (grid[i] > CellCredit && grid[i] < CellCredit + 7) {
                letters += "CREDIT"[grid[i] - CellCredit - 1];
                EXPECT_EQ(gridi[i], 26);
            }
        }
        EXPECT_EQ(tokens, c.tokens);
        std::sort(letters.begin(), letters.end());
        std::string want = {c.first, c.second};
        std::sort(want.begin(), want.end());
        EXPECT_EQ(letters, want);
    }
}

TEST_F(Contents, LetterCountByLength) {
    // A level length of 239 gives one of each letter (6), and 240 gives two of each (12).
    for (const auto& [len, letters] : std::vector<std::pair<int, int>>{{239, 6}, {240, 12}}) {
        grid.fill(CellEmpty);
        LevelLong = len;
        for (int x = 0; x < GridCols; ++x) At(x, 13) = CellFloor;
        for (int x = 0; x < GridCols; ++x) At(x, 7) = CellFloor;
        Plan.TokenCount = 10;
        PlaceTokens();
        std::vector<int> counts(6, 0);
        int tokens = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < GridCols; ++x) {
                const int code = At(x, y);
                if (code == CellToken || (code > CellCredit && code < CellCredit + 7)) {
                    // Floors on rows 13 and 7 put tokens and letters one row up, on 12 or 6, and
                    // only in columns 5..len.
                    EXPECT_TRUE(y == 12 || y == 6);
                    EXPECT_GE(x, 5);
                    EXPECT_LE(x, len);
                }
                tokens += code == CellToken;
                if (code > CellCredit && code < CellCredit + 7) ++counts[code - CellCredit - 1];
            }
        }
        EXPECT_EQ(tokens, 10);
        for (int n : counts) EXPECT_EQ(n, letters / 6);
    }
}

// The lone place is on the slab at (70,9), so the token lands at (70,8).
TEST_F(Contents, WorldTenTokensDrawNoInk) {
    // One place: the token takes it after some pairs of draws, the six letters give up
    // (50002 draws each); only an ink draw makes the count odd.
    for (int w : {1, 10}) {
        grid.fill(CellEmpty);
        world = w;
        LevelLong = 120;
        At(70, 9) = CellSlab;
        Plan.TokenCount = 1;
        ResetRandDraws();
        PlaceTokens();
        EXPECT_EQ(At(70, 8), CellToken);
        // The token's tries and each letter's 50002 draws are all even in number, so an odd total
        // can only come from one extra ink draw. World 1 makes it; world 10 does not and uses ink
        // 26 instead.
        EXPECT_EQ(RandDraws() % 2, w == 10 ? 0u : 1u);
        // The slab plus the token: the six letters that gave up wrote nothing.
        EXPECT_EQ(NonEmpty(), 2);
        if (w == 10) {
            EXPECT_EQ(InkAt(70, 8), 26);
        }
    }
}

// ---- items, springs and spawners ------------------------------------------------------------

TEST_F(Contents, SpotClearLooksSixCellsUp) {
    const struct {
        // spotRow is the floor the item would stand on. solidRow and code are the one cell laid
        // above it, and clear is the expected result.
        int spotRow, solidRow, code, clear;
    } cases[] = {
        {9, 2, CellWall, 0},  {9, 1, CellWall, 1},  {9, 7, CellSlab, 0},   {9, 5, 32, 0},
        {9, 4, CellFloor, 1}, {9, 4, CellTempFloor, 1}, {9, 3, CellLadder, 1}, {1, 0, CellEmpty, 1},
        {3, 0, CellWall, 0},
    };
    for (const auto& c : cases) {
        grid.fill(CellEmpty);
        At(50, c.spotRow) = CellFloor;
        // The cell right above the floor is where the item goes, not part of the check. A case
        // that names it lays nothing, so (9,?) cases with solidRow = spotRow-1 test an empty sky.
        if (c.solidRow != c.spotRow - 1) At(50, c.solidRow) = c.code;
        EXPECT_EQ(SpotClear(Spot{50, c.spotRow}), c.clear) << c.spotRow << " " << c.solidRow;
    }
    // SpotClear makes no draws.
    EXPECT_EQ(RandDraws(), 0u);
}

// Three item codes appear, each with its own ink rule: 202 takes 18 or 19, 203 takes 11, and 201
// takes a light ink. 300 tries are enough for all three to show up.
TEST_F(Contents, ItemInks) {
    std::set<int> codes;
    for (int i = 0; i < 300; ++i) {
        ItemCell(Spot{50, 9});
        const int code = At(50, 8), ink = InkAt(50, 8);
        codes.insert(code);
        if (code == 202) {
            EXPECT_TRUE(ink == 18 || ink == 19);
        } else if (code == 203) {
            EXPECT_EQ(ink, 11);
        } else {
            EXPECT_EQ(code, 201);
            EXPECT_TRUE(LightInk(ink));
        }
    }
    EXPECT_EQ(codes.size(), 3u);
    // 11 August: flowers only, the code and ink draws made all the same.
    PlayDate = 11;
    PlayMonth = 8;
    ResetRandDraws();
    for (int i = 0; i < 100; ++i) {
        ItemCell(Spot{50, 9});
        EXPECT_EQ(At(50, 8), 201);
        EXPECT_TRUE(LightInk(InkAt(50, 8)));
    }
    // 100 calls at two draws each. The date changes the outcome, not the number of draws.
    EXPECT_EQ(RandDraws(), 200u);
}

// The rule order in SpringRuleDrawsInOrder gives these odds: spring 1 in 7, then horizontal 1 in
// 9, then vertical 1 in 9, with later writes winning. So vertical is 1/9, horizontal 1/9*8/9 =
// 8/81, spring 1/7*(8/9)^2 = 64/567, and kept 6/7*(8/9)^2 = 128/189. The four sum to 567/567.
TEST_F(Contents, SpringAndSpawnerOdds) {
    // A row 9 spot with a clear sky: spring 64/567, horizontal 8/81, vertical 1/9.
    const int n = 60000;
    int spring = 0, flat = 0, upright = 0, kept = 0;
    for (int i = 0; i < n; ++i) {
        At(50, 8) = 201;
        SpringRules(Spot{50, 9}, 1);
        const int c = At(50, 8);
        spring += c == CellSpring;
        // Horizontal spawners are 5000 + RandInt(3,5) and vertical ones 5010 + RandInt(1,3).
        flat += c >= 5003 && c <= 5005;
        upright += c >= 5011 && c <= 5013;
        kept += c == 201;
        ASSERT_TRUE(c == 201 || c == CellSpring || (c >= 5003 && c <= 5005) || (c >= 5011 && c <= 5013)) << c;
    }
    EXPECT_NEAR(spring / double(n), 64.0 / 567, 0.008);
    EXPECT_NEAR(flat / double(n), 8.0 / 81, 0.008);
    EXPECT_NEAR(upright / double(n), 1.0 / 9, 0.008);
    EXPECT_NEAR(kept / double(n), 128.0 / 189, 0.01);

    // Row 1 draws nothing; rows 12 and 13 never get a vertical spawner; no spring without a clear sky.
    ResetRandDraws();
    At(50, 0) = 202;
    // A spot on row 1 makes no draws and leaves the item above it alone.
    SpringRules(Spot{50, 1}, 1);
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_EQ(At(50, 0), 202);
    // With the last argument 0 at row 12, only the item or a horizontal spawner can appear.
    for (int i = 0; i < 3000; ++i) {
        At(50, 11) = 201;
        SpringRules(Spot{50, 12}, 0);
        EXPECT_TRUE(At(50, 11) == 201 || (At(50, 11) >= 5003 && At(50, 11) <= 5005));
    }
}

// Replays the draw sequence by hand to find a seed where every rule fires: 1 in 7 spring with an
// ink, 1 in 9 horizontal with code and ink, and 1 in 9 vertical with count and ink. SpringRules
// from the same seed must give the last write, the matching ink and the same end state. That pins
// both the order and the number of draws.
TEST_F(Contents, SpringRuleDrawsInOrder) {
    // Find a start where all three rules fire at row 9, from the draws as laid down.
    for (int seed = 1; seed < 200000; ++seed) {
        SeedRandom(seed);
        if (RandInt(0, 6) != 1) continue;
        RandInt(1, 13);
        if (RandInt(0, 8) != 0) continue;
        RandInt(3, 5);
        RandInt(1, 13);
        if (RandInt(0, 8) != 0) continue;
        const int n = RandInt(1, 3);
        const int ink = RandInt(1, 13);
        const int32_t end = RandState();
        // The search already consumed draws, so the seed is set again before SpringRules replays
        // them.
        SeedRandom(seed);
        At(50, 8) = 203;
        SpringRules(Spot{50, 9}, 1);
        EXPECT_EQ(At(50, 8), 5010 + n);
        // Index 0 is never picked because the ink draw is RandInt(1, 13).
        static const int light[14] = {0, 5, 6, 7, 8, 11, 14, 16, 15, 18, 20, 23, 24, 26};
        EXPECT_EQ(InkAt(50, 8), light[ink]);
        EXPECT_EQ(RandState(), end);
        // World 10 makes no ink draws.
        world = 10;
        SeedRandom(seed);
        SpringRules(Spot{50, 9}, 1);
        EXPECT_EQ(InkAt(50, 8), 26);
        // One matching seed is enough; the FAIL below only runs if the search finds none.
        return;
    }
    FAIL() << "no start found";
}

TEST_F(Contents, ZoneRulesOnlyInsideAStyleOneStretch) {
    // With bounds 40 and 60, only columns 41..59 are inside the stretch.
    Plan.MidFrom = 40;
    Plan.MidTo = 60;
    const struct {
        int style, x, y;
        uint64_t draws;  // with no write
    } quiet[] = {{1, 40, 9, 0}, {1, 60, 9, 0}, {2, 50, 9, 0}, {0, 50, 9, 0}, {-3, 50, 9, 0},
                 {1, 50, 3, 2},  {1, 50, 4, 2}};
    for (const auto& c : quiet) {
        Plan.MidStyle = c.style;
        // An item is laid above the spot so that an unwanted write would show as a changed cell.
        At(c.x, c.y - 1) = 201;
        ResetRandDraws();
        ZoneRules(Spot{c.x, c.y});
        EXPECT_EQ(RandDraws(), c.draws) << c.style << " " << c.x << " " << c.y;
        EXPECT_EQ(At(c.x, c.y - 1), 201);
    }
    // Inside a style-1 stretch at row 9, over many tries: both codes appear, and the
    // vertical one wins when both rules write.
    Plan.MidStyle = 1;
    std::vector<std::string> trace;
    SetBuildTrace([&](const std::string& t) { trace.push_back(t); });
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        At(50, 8) = 201;
        ZoneRules(Spot{50, 9});
        seen.insert(At(50, 8));
    }
    // Zone vertical codes run 5013..5015, unlike the 5011..5013 of SpringRules. Horizontal codes
    // are 5003..5005 in both.
    for (int c : seen) EXPECT_TRUE(c == 201 || (c >= 5003 && c <= 5005) || (c >= 5013 && c <= 5015)) << c;
    EXPECT_TRUE(seen.count(5013) && seen.count(5015) && seen.count(5004));
    // Every trace line ZoneRules emits is this exact string, and 400 calls produce more than 100
    // of them.
    for (const auto& t : trace) EXPECT_EQ(t, "WTF!?");
    EXPECT_GT(trace.size(), 100u);
}

// Floors on rows 13 and 4 put items on rows 12 and 3. Row 3 never gets a spring or horizontal
// spawner, and row 12 never gets a vertical one.
TEST_F(Contents, ItemPhaseOnAFloor) {
    for (int x = 0; x < GridCols; ++x) At(x, 13) = CellFloor;
    for (int x = 0; x < GridCols; ++x) At(x, 4) = CellFloor;
    Plan.ItemCount = 60;
    std::vector<std::string> trace;
    SetBuildTrace([&](const std::string& t) { trace.push_back(t); });
    Plan.MidStyle = -2;
    PlaceItems();
    ASSERT_FALSE(trace.empty());
    // The phase's first trace line carries the middle-stretch style in parentheses.
    EXPECT_EQ(trace[0], "Build - 5 (-2)");
    int placed = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < GridCols; ++x) {
            const int c = At(x, y);
            if (c == CellEmpty || c == CellFloor) continue;
            ++placed;
            EXPECT_TRUE(y == 12 || y == 3) << y;
            if (y == 3) {
                EXPECT_TRUE((c >= 201 && c <= 203) || (c >= 5011 && c <= 5013)) << c;
            } else {
                EXPECT_TRUE((c >= 201 && c <= 203) || c == CellSpring || (c >= 5003 && c <= 5005)) << c;
            }
        }
    }
    // Each of the 60 items lands on its own cell.
    EXPECT_EQ(placed, 60);
}

// ---- enemies -----------------------------------------------------------------------------

TEST_F(Contents, EnemySearchLimits) {
    // On an empty grid EnemySpot(7) gives up with y 16 after 502 draws. EnemySpot(20) instead
    // returns (LevelLong-32, 8) after 7503 draws.
    Spot s = EnemySpot(7);
    EXPECT_EQ(s.y, 16);
    EXPECT_EQ(RandDraws(), 502u);
    ResetRandDraws();
    s = EnemySpot(20);
    EXPECT_EQ(s.x, LevelLong - 32);
    EXPECT_EQ(s.y, 8);
    EXPECT_EQ(RandDraws(), 7503u);
    // A spot needs floor on both sides and an empty cell above.
    At(100, 9) = CellFloor;
    At(101, 9) = CellFloor;
    At(102, 9) = CellLadder;
    At(120, 9) = CellFloor;
    At(121, 9) = CellFloor;
    At(122, 9) = CellFloor;
    At(121, 8) = CellToken;
    int found = 0;
    for (int i = 0; i < 60; ++i) {
        s = EnemySpot(3);
        if (s.y == 16) continue;
        ++found;
        EXPECT_EQ(s.x, 101);
        EXPECT_EQ(s.y, 9);
    }
    EXPECT_GT(found, 0);
}

// Floors on rows 13 and 8 put spawners on rows 12 and 7. Every spawner has ink 0, and ordinary
// ones lie in columns 30..LevelLong. The single boss sits at evilat, within
// LevelLong-48..LevelLong+8. Its kind is BossKind[Bosses[Level]] with Level 1.
TEST_F(Contents, EnemyPlacementsOnAMonday) {
    for (int x = 0; x < GridCols; ++x) At(x, 13) = CellFloor;
    for (int x = 0; x < GridCols; ++x) At(x, 8) = CellTempFloor;
    Plan.BaddieCount = 24;  // raised to 30
    BadSel = {0, 5, 5, 5, 5, 5, 14};
    evilat = -1;
    PlaceEnemies(1);
    EXPECT_EQ(Plan.BaddieCount, 30);
    int spawners = 0, bosses = 0, zazods = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < GridCols; ++x) {
            const int c = At(x, y);
            if (c == CellEmpty || c == CellFloor || c == CellTempFloor) continue;
            ++spawners;
            EXPECT_EQ(InkAt(x, y), 0);
            EXPECT_TRUE(y == 12 || y == 7);
            if (c > CellBoss && c < CellBig2) {
                ++bosses;
                EXPECT_EQ(x, evilat);
                EXPECT_GE(x, LevelLong - 48);
                EXPECT_LE(x, LevelLong + 8);
                EXPECT_EQ(c - CellBoss, BossKind[Bosses[1]]);
                continue;
            }
            EXPECT_GE(x, 30);
            EXPECT_LE(x, LevelLong);
            zazods += c == 114;
            // Duckies face either way; no size variants on a Monday.
            EXPECT_TRUE(c == 105 || c == 106 || c == 114 || c == 104) << c;
        }
    }
    EXPECT_EQ(spawners, 30);
    EXPECT_EQ(bosses, 1);
    EXPECT_GE(zazods, 1);
}

// Replays one placement's draws. With a 2 in 11 chance, e is redrawn in 0..999. Kind 5 gets one
// more draw for 5 or 6. Then weekday s (1..4; 0, 5 and 6 count as 0) makes s variant draws, each
// with rising limits, and a later hit overwrites an earlier one. On day 1 with lim 90, CellBig2
// comes with RandInt(0,90)==1, i.e. 1 in 91.
TEST_F(Contents, SizeVariantsFollowTheDayLimit) {
    // The variant draws of one placement, as laid down, from the day's limit.
    for (int x = 0; x < GridCols; ++x) At(x, 13) = CellFloor;
    const struct {
        int weekday, level, lim;
    } days[] = {{1, 1, 90}, {2, 1, 85}, {3, 2, 75}, {4, 4, 60}, {0, 3, 0}, {5, 1, 0}, {6, 4, 0}};
    for (const auto& d : days) {
        PlayDay = d.weekday;
        std::set<int> bases;
        for (int seed = 1; seed <= 6000; ++seed) {
            SeedRandom(seed);
            int e = 150;
            if (RandInt(0, 10) < 2) e = RandInt(0, 999);
            int k = ABaddy(e);
            if (k == 5) k += RandInt(0, 1);
            int code = CellBad + k;
            const int s = PlayDay <= 4 ? PlayDay : 0;
            if (s > 0 && RandInt(0, d.lim) == 1) code = CellBig2 + k;
            if (s > 1 && RandInt(0, d.lim * 3 / 2) == 1) code = CellBig3 + k;
            if (s > 2 && RandInt(0, 2 * d.lim) == 1) code = CellBig4 + k;
            if (s > 3 && RandInt(0, 4 * d.lim) == 1) code = CellTough + k;
            const int32_t end = RandState();
            SeedRandom(seed);
            EnemySpawner(5, Spot{150, 13}, d.level);
            // The code and the end state must both match, so EnemySpawner makes these exact draws
            // in this order.
            ASSERT_EQ(At(150, 12), code) << d.weekday << " " << seed;
            ASSERT_EQ(RandState(), end);
            bases.insert(code / 100);
        }
        // Every variant the day allows turns up.
        EXPECT_EQ(static_cast<int>(bases.size()), d.lim ? 1 + d.weekday : 1) << d.weekday;
    }
}

TEST_F(Contents, BossArenaClearsAroundTheBoss) {
    for (int x = 0; x < GridCols; ++x) {
        // Rows 0..13 are walls except every third row (0, 3, 6, 9, 12), which holds tokens. Rows
        // 14..19 are water.
        for (int y = 0; y < 14; ++y) At(x, y) = y % 3 ? CellWall : CellToken;
        for (int y = 14; y < 20; ++y) At(x, y) = CellWater;
    }
    evilat = 300;
    At(evilat, 7) = CellBoss + 10;
    const auto before = grid;
    BossArena();
    EXPECT_EQ(At(evilat, 7), CellBoss + 10);
    // The random holes spare the boss's column: its tokens stay.
    for (int y = 0; y < 14; y += 3) EXPECT_EQ(At(evilat, y), CellToken) << y;
    std::set<int> ladderCols;
    for (int x = 0; x < GridCols; ++x) {
        for (int y = 0; y < 20; ++y) {
            const int c = At(x, y);
            const int d = std::abs(x - evilat);
            // Columns more than 20 from the boss are untouched. Within 20, rows 0..13 hold nothing
            // solid, and the water rows are emptied only within 8 of the boss.
            if (d > 20) {
                ASSERT_EQ(c, before[GridAt(x, y)]);
                continue;
            }
            if (y < 14) {
                EXPECT_FALSE(isSolid(c, 0)) << x << "," << y;
            } else if (d <= 8) {
                EXPECT_EQ(c, CellEmpty);
            } else {
                EXPECT_EQ(c, CellWater);
            }
            if (c == CellLadder) {
                ladderCols.insert(x);
                EXPECT_EQ(gridi[GridAt(x, y)], 24);
            }
            if (c == CellFloor) {
                EXPECT_TRUE(y == 5 || y == 10);
                EXPECT_LE(d, 4);
                EXPECT_EQ(gridi[GridAt(x, y)], 26);
            }
        }
    }
    // Exactly one ladder column, 5..7 cells from the boss, with ink 24.
    ASSERT_EQ(ladderCols.size(), 1u);
    const int ladder = *ladderCols.begin();
    EXPECT_GE(std::abs(ladder - evilat), 5);
    EXPECT_LE(std::abs(ladder - evilat), 7);
    // Rows 5 and 10 held walls: emptied by the solid clear, they became floors.
    for (int x = evilat - 4; x <= evilat + 4; ++x) {
        EXPECT_EQ(At(x, 5), CellFloor);
        EXPECT_EQ(At(x, 10), CellFloor);
    }
    EXPECT_GE(RandDraws(), 61u);
}

// ---- finishing sweep ---------------------------------------------------------------------

TEST_F(Contents, WallStepBesideFourSolidCells) {
    // Four walls at (50,3..6) with the cell to their left open. One draw picks one of four steps:
    // a floor at (49,5) or (49,6), or a spring at (49,5) or (49,7). The token at (49,7) marks the
    // last case, and exactly one cell changes.
    std::set<int> outcomes;
    for (int i = 0; i < 200; ++i) {
        grid.fill(CellEmpty);
        for (int y = 3; y <= 6; ++y) At(50, y) = CellWall;
        At(49, 7) = CellToken;  // the r = 0 spring replaces it
        ResetRandDraws();
        WallSteps(50);
        EXPECT_EQ(RandDraws(), 1u);
        if (At(49, 5) == CellFloor) outcomes.insert(1);
        if (At(49, 6) == CellFloor) outcomes.insert(2);
        if (At(49, 5) == CellSpring) outcomes.insert(3);
        if (At(49, 7) == CellSpring) outcomes.insert(0);
        const int changed = (At(49, 5) != 0) + (At(49, 6) != 0) + (At(49, 7) != CellToken);
        EXPECT_EQ(changed, 1);
    }
    EXPECT_EQ(outcomes.size(), 4u);

    // No step: a cell of the wall side that is not solid, or a floor or spring on the open side.
    const struct {
        int x, y, code;
    } blocks[] = {{50, 4, CellTempFloor}, {50, 6, CellSpring}, {49, 3, CellLadder}, {49, 6, CellSpring},
                  {49, 4, CellTempFloor}, {49, 5, 22}};
    // Each blocker breaks the step: a non-solid cell in the wall run, or something already on the
    // open side. The grid is then unchanged and no draw is made.
    for (const auto& b : blocks) {
        grid.fill(CellEmpty);
        for (int y = 3; y <= 6; ++y) At(50, y) = CellWall;
        At(b.x, b.y) = b.code;
        const auto before = grid;
        ResetRandDraws();
        WallSteps(50);
        EXPECT_EQ(RandDraws(), 0u) << b.x << "," << b.y;
        EXPECT_EQ(grid, before);
    }
}

// Columns 998 and 999 hold wall runs, but the sweep stops before column 999: the wall at 998 gets
// steps at 997, while column 999 gets none and its temp floor stays. Row 18 loses its temp floor
// while row 19 keeps its one, so row 19 is not swept.
TEST_F(Contents, SweepStopsAtColumn998) {
    for (int y = 0; y <= 11; ++y) {
        At(999, y) = CellWall;
        At(998, y) = CellWall;
    }
    At(500, 19) = CellTempFloor;
    At(500, 18) = CellTempFloor;
    At(999, 15) = CellTempFloor;
    FinishSweep();
    EXPECT_EQ(At(500, 19), CellTempFloor);
    EXPECT_EQ(At(500, 18), CellEmpty);
    EXPECT_EQ(At(999, 15), CellTempFloor);
    int steps = 0;
    for (int y = 0; y < 20; ++y) steps += At(997, y) != CellEmpty;
    EXPECT_GE(steps, 1);  // the wall of 998 gets steps; the one of 999 none
    for (int y = 0; y <= 11; ++y) EXPECT_EQ(At(998, y), CellWall);
}

// Fix A needs solid up-left at (x-1,y-1) and solid ground at (x,y+1). The ground becomes a floor,
// and a second floor goes in the first empty cell of (x,y+3..y+5).
TEST_F(Contents, LedgeFixExamples) {
    const int x = 60;
    // Fix A at row 5: the ground becomes floor, a second floor three rows lower.
    At(x - 1, 4) = CellWall;
    At(x, 6) = CellWall;
    LedgeFixes(x, 5);
    EXPECT_EQ(At(x, 6), CellFloor);
    EXPECT_EQ(At(x, 8), CellFloor);
    EXPECT_EQ(At(x, 9), CellEmpty);
    EXPECT_EQ(At(x, 10), CellEmpty);
    // A temporary floor in the first candidate is passed over.
    grid.fill(CellEmpty);
    At(x - 1, 4) = CellWall;
    At(x, 6) = CellWall;
    At(x, 8) = CellTempFloor;
    LedgeFixes(x, 5);
    EXPECT_EQ(At(x, 8), CellTempFloor);
    EXPECT_EQ(At(x, 9), CellFloor);
    // No empty candidate (spring, token, item): only the ground changes; likewise below row 11.
    grid.fill(CellEmpty);
    At(x - 1, 4) = CellWall;
    At(x, 6) = CellCrumble;
    At(x, 8) = CellSpring;
    At(x, 9) = CellToken;
    At(x, 10) = 202;
    LedgeFixes(x, 5);
    EXPECT_EQ(At(x, 6), CellFloor);
    // NonEmpty counts five cells: the wall, the ground turned floor, and the spring, token and
    // item that filled all three candidates.
    EXPECT_EQ(NonEmpty(), 5);
    grid.fill(CellEmpty);
    At(x - 1, 12) = CellSlab;
    At(x, 14) = CellLadder;
    // At row 13 the ground at row 14 becomes floor but no second floor is laid, so only 2 cells
    // are non-empty.
    LedgeFixes(x, 13);
    EXPECT_EQ(At(x, 14), CellFloor);
    EXPECT_EQ(NonEmpty(), 2);
    // Not ground below: nothing.
    for (int below : {CellSpring, CellWater, CellToken, 201, 105, CellEmpty}) {
        grid.fill(CellEmpty);
        At(x - 1, 4) = CellWall;
        At(x, 4) = CellWall;
        At(x, 6) = below;
        const auto before = grid;
        LedgeFixes(x, 5);
        EXPECT_EQ(grid, before) << below;
    }
    // Fix A, then fix B at row 4: the ground goes, the lower floor stays.
    grid.fill(CellEmpty);
    At(x - 1, 3) = CellWall;
    At(x, 3) = CellWall;
    At(x, 5) = CellWall;
    // Solid at (x,y-1) also triggers fix B after fix A. It empties the ground just turned to
    // floor, (60,5), but keeps the lower floor at (60,7).
    LedgeFixes(x, 4);
    EXPECT_EQ(At(x, 5), CellEmpty);
    EXPECT_EQ(At(x, 7), CellFloor);
    // Only a solid cell on the left stops fix B.
    for (const auto& [lx, ly, code, kept] : std::vector<std::array<int, 4>>{
             {x - 1, 5, CellFloor, 0}, {x - 1, 5, CellSpring, 0}, {x - 1, 4, CellLadder, 0},
             {x - 1, 5, CellWall, 1},  {x - 1, 4, CellSlab, 1}}) {
        grid.fill(CellEmpty);
        At(x, 3) = CellWall;
        At(x, 5) = CellFloor;
        At(lx, ly) = code;
        LedgeFixes(x, 4);
        EXPECT_EQ(At(x, 5), kept ? CellFloor : CellEmpty) << lx << "," << ly << " " << code;
    }
    // Rows 0, 1 and 18 and column 0 only lose their temporary floor.
    grid.fill(CellEmpty);
    At(0, 5) = CellTempFloor;
    At(x, 18) = CellTempFloor;
    At(x - 1, 17) = CellWall;
    At(x, 19) = CellFloor;
    // Column 0 and rows 0, 1 and 18 only lose a temp floor. The wall up-left and floor below at
    // row 18 do not trigger fix A.
    LedgeFixes(0, 5);
    LedgeFixes(x, 18);
    EXPECT_EQ(At(0, 5), CellEmpty);
    EXPECT_EQ(At(x, 18), CellEmpty);
    EXPECT_EQ(At(x, 19), CellFloor);
}

// The sweep runs the ledge fixes along the run of slabs at row 5 with no draws. The floor under
// the run is emptied, and a floor row appears two rows lower, shifted one column right (a+1..b+1).
// The floors beyond each end stay.
TEST_F(Contents, LedgeFixesAlongASolidRun) {
    const int a = 20, b = 25, r = 5;
    // A run over a one-row gap and a floor.
    for (int x = a; x <= b; ++x) At(x, r) = CellSlab;
    for (int x = a - 1; x <= b + 1; ++x) At(x, r + 2) = CellFloor;
    FinishSweep();
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_EQ(At(a - 1, r + 2), CellFloor);
    EXPECT_EQ(At(b + 1, r + 2), CellFloor);
    for (int x = a; x <= b; ++x) EXPECT_EQ(At(x, r + 2), CellEmpty) << x;
    for (int x = a + 1; x <= b + 1; ++x) EXPECT_EQ(At(x, r + 4), CellFloor) << x;
    // 6 slabs + 2 end floors + 6 lower floors = 14.
    EXPECT_EQ(NonEmpty(), (b - a + 1) + 2 + (b - a + 1));

    // Over a solid run of the same columns.
    grid.fill(CellEmpty);
    for (int x = a; x <= b; ++x) At(x, r) = CellSlab;
    for (int x = a; x <= b; ++x) At(x, r + 2) = CellWall;
    FinishSweep();
    for (int x = a; x <= b; ++x) EXPECT_EQ(At(x, r + 2), CellEmpty) << x;
    for (int x = a + 1; x <= b; ++x) EXPECT_EQ(At(x, r + 4), CellFloor) << x;
    // Under a solid run of the same width, the lower floors cover only a+1..b: 6 slabs + 5 floors
    // = 11.
    EXPECT_EQ(NonEmpty(), (b - a + 1) + (b - a));

    // Over a longer solid run.
    grid.fill(CellEmpty);
    for (int x = a; x <= b; ++x) At(x, r) = CellSlab;
    for (int x = a - 2; x <= b + 2; ++x) At(x, r + 2) = CellWall;
    FinishSweep();
    // A wider solid run keeps its walls at a-2..a and b+2. It turns a+1 and b+1 into floors,
    // empties a+2..b, and adds one more floor at (a+1, r+6).
    for (int x = a - 2; x <= a; ++x) EXPECT_EQ(At(x, r + 2), CellWall) << x;
    EXPECT_EQ(At(a + 1, r + 2), CellFloor);
    EXPECT_EQ(At(b + 1, r + 2), CellFloor);
    for (int x = a + 2; x <= b; ++x) EXPECT_EQ(At(x, r + 2), CellEmpty) << x;
    EXPECT_EQ(At(b + 2, r + 2), CellWall);
    for (int x = a + 1; x <= b + 1; ++x) EXPECT_EQ(At(x, r + 4), CellFloor) << x;
    EXPECT_EQ(At(a + 1, r + 6), CellFloor);
}

// Styles other than 1 and 3 still cost 76 draws per sweep over the two columns, 38 per column, and
// write nothing. Styles 1 and 3 add draws only for the cells they write.
TEST_F(Contents, MiddleStretchDraws) {
    Plan.MidFrom = 100;
    Plan.MidTo = 103;  // columns 101 and 102
    for (int style : {-3, -2, -1, 0, 2}) {
        Plan.MidStyle = style;
        ResetRandDraws();
        FinishSweep();
        EXPECT_EQ(RandDraws(), 76u) << style;
        EXPECT_EQ(NonEmpty(), 0);
    }
    for (int w : {1, 10}) {
        for (int style : {1, 3}) {
            world = w;
            Plan.MidStyle = style;
            int writes = 0;
            uint64_t draws = 0;
            for (int seed = 1; seed <= 30; ++seed) {
                grid.fill(CellEmpty);
                SeedRandom(seed);
                ResetRandDraws();
                FinishSweep();
                draws += RandDraws();
                for (int y = 0; y < 20; ++y) {
                    for (int x = 0; x < GridCols; ++x) {
                        const int c = At(x, y);
                        if (c == CellEmpty) continue;
                        ++writes;
                        EXPECT_TRUE(x == 101 || x == 102);
                        EXPECT_TRUE(y >= 2 && y <= 17) << y;
                        EXPECT_TRUE(c == 5002 || c == 5003) << c;
                        if (w == 10) {
                            EXPECT_EQ(InkAt(x, y), 26);
                        }
                    }
                }
            }
            // Each write goes to a cell of its own and costs the code draw and the ink draw.
            EXPECT_GT(writes, 0);
            // With world 1 and, say, 5 writes over the 30 seeds, the total is 30*76 + 2*5 = 2290.
            // World 10 skips the ink draw.
            EXPECT_EQ(draws, 30u * 76 + (w == 10 ? 1u : 2u) * writes);
        }
    }
}

// Runs MidPlatforms down column 101 twice from the same seed: once with a token at row 5, once
// with a boss code there. The boss survives while the end states match, so it changes only whether
// a write lands, not the draws. hits > 0 shows some seeds did reach row 5.
TEST_F(Contents, MiddleStretchSparesTheBoss) {
    Plan.MidFrom = 100;
    Plan.MidTo = 102;
    Plan.MidStyle = 1;
    int hits = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        // A token there is overwritten when the rule fires from the cell below; the boss is
        // not, and the draws are the same.
        grid.fill(CellEmpty);
        At(101, 5) = CellToken;
        SeedRandom(seed);
        for (int y = 0; y <= 18; ++y) MidPlatforms(101, y);
        const int32_t tokenState = RandState();
        const bool hit = At(101, 5) != CellToken;
        grid.fill(CellEmpty);
        At(101, 5) = CellBoss + 45;
        SeedRandom(seed);
        for (int y = 0; y <= 18; ++y) MidPlatforms(101, y);
        EXPECT_EQ(At(101, 5), CellBoss + 45);
        EXPECT_EQ(RandState(), tokenState);
        hits += hit;
    }
    EXPECT_GT(hits, 0);
}

TEST_F(Contents, LevelFinishState) {
    ThisBest.fill(7);
    intro = 0;
    outro = 33;
    std::vector<std::string> trace;
    SetBuildTrace([&](const std::string& t) { trace.push_back(t); });
    // Sets intro to 120 and outro to 0, and zeroes ThisBest[1..30] while keeping slots 0 and 31.
    // It makes no draws and emits one trace line.
    LevelFinish();
    EXPECT_EQ(intro, 120);
    EXPECT_EQ(outro, 0);
    EXPECT_EQ(ThisBest[0], 7);
    EXPECT_EQ(ThisBest[31], 7);
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(ThisBest[n], 0);
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_EQ(trace, std::vector<std::string>{"Build - End"});
}

}  // namespace
