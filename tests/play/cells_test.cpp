// The hero's touch on item cells: held items, tokens and letters.
#include <gtest/gtest.h>

#include <vector>

#include "cell_fixture.h"
#include "core/random.h"
#include "play/cells.h"
#include "records/popups.h"

namespace {

class CellTouchTest : public CellFixture {};

TEST_F(CellTouchTest, ReachIsASquareOfFortyPixelsWithTheCameraFraction) {
    struct Case {
        int x, y;
        float scrx;
        int pdx, pdy;
        bool touched;
    };
    const std::vector<Case> cases = {
        {1, 2, 0.0f, 24, 192, false},   // dx exactly 40
        {1, 2, 0.5f, 24, 192, true},    // 39.5
        {1, 2, 0.0f, 104, 192, false},  // dx -40
        {1, 2, 0.0f, 103, 192, true},
        {1, 2, 0.0f, 64, 153, true},  // dy 39
        {1, 2, 0.0f, 64, 231, true},  // dy -39
        {1, 2, 0.0f, 64, 152, false},
        {1, 2, 0.0f, 64, 232, false},
        {1, 2, 0.0f, 24, 153, false},  // in reach vertically only
    };
    for (const Case& c : cases) {
        scrx = c.scrx;
        pdx = c.pdx;
        pdy = c.pdy;
        EXPECT_EQ(CellTouched(c.x, c.y), c.touched)
            << "scrx " << c.scrx << " pdx " << c.pdx << " pdy " << c.pdy;
    }
}

TEST_F(CellTouchTest, FlowerGoesIntoAnEmptyHand) {
    struct Case {
        int hat, points;
    };
    for (const Case c : {Case{0, 5}, Case{7, 10}, Case{11, 25}}) {
        // SetUp runs again for each case, so score, hand, pool and draw count start from zero
        // every time.
        SetUp();
        pPower = c.hat;
        Cell(2, 4, 201, 9);
        scrx = 0.75f;
        pdx = 100;  // the pop-up's world x is 100.75, cut to 100
        pdy = 4 * 64 + cy + 10;
        CellSteps(2, 4);
        EXPECT_EQ(score, c.points);
        EXPECT_EQ(BHeld, HeldFlower);
        EXPECT_EQ(bHeldCol, 9);
        EXPECT_EQ(bHeldX, 6);
        EXPECT_EQ(bheldY, 8);
        EXPECT_EQ(Code(2, 4), 0);
        EXPECT_EQ(InkOf(2, 4), 0);
        ASSERT_EQ(scoreget.size(), 1u);
        EXPECT_EQ(scoreget.back()->x, 100.0f);
        // The pop-up stands 32 pixels above the hero's contact point, whatever the cell's own row.
        EXPECT_EQ(scoreget.back()->y, static_cast<float>(pdy - 32));
        EXPECT_EQ(scoreget.back()->n, c.points);
        EXPECT_EQ(LiveRows(), 8);  // one ring of 8 sparks in the cell's ink
        EXPECT_EQ(Field(0, ocol), 9.0f);
        // One ring is one angle draw plus 8 sparks of 6 draws each, so 49. The sound takes 2 more.
        EXPECT_EQ(RandDraws(), 49u + 2u);
    }
}

TEST_F(CellTouchTest, FullHandLeavesHeldItemsAndTheEarlierCellWins) {
    BHeld = HeldIce;
    Cell(3, 5, 203, 4);
    // The hand already holds something, so the touched item is neither taken nor scored, and no
    // spark or sound draw is made.
    TouchCell(3, 5);
    CellSteps(3, 5);
    EXPECT_EQ(Code(3, 5), 203);
    EXPECT_EQ(BHeld, HeldIce);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(LiveRows(), 0);
    EXPECT_EQ(RandDraws(), 0u);

    // Two cells in reach: the pass visits the left one first (in one column the upper).
    for (bool sameColumn : {false, true}) {
        SetUp();
        Cell(3, 5, 202);
        const int bx = sameColumn ? 3 : 4, by = sameColumn ? 6 : 5;
        Cell(bx, by, 203);
        // The hero sits 32 pixels from each cell: between columns 3 and 4 in a row, or between
        // rows 5 and 6 in a column. So both cells are in reach, and only call order picks which
        // one is taken.
        pdx = sameColumn ? 192 : 224;
        pdy = sameColumn ? 5 * 64 + cy + 32 : 5 * 64 + cy;
        CellSteps(3, 5);
        CellSteps(bx, by);
        EXPECT_EQ(BHeld, HeldIce);
        EXPECT_EQ(Code(3, 5), 0);
        EXPECT_EQ(Code(bx, by), 203);
    }
}

TEST_F(CellTouchTest, UntouchedAndNonItemCodesDoNothing) {
    for (int code : {248, 249, 251, 299, 221}) {
        Cell(3, 5, code, 2);
        TouchCell(3, 5);
        // CellTouch alone sees codes that are not items and leaves each of them in the grid.
        CellTouch(3, 5);
        EXPECT_EQ(Code(3, 5), code);
    }
    Cell(3, 5, 201, 2);
    TouchCell(3, 5);
    // Shifting by exactly 40 puts the cell at the edge of reach, which counts as out.
    pdx += 40;
    CellSteps(3, 5);
    EXPECT_EQ(Code(3, 5), 201);
    EXPECT_EQ(BHeld, HeldNone);
    EXPECT_EQ(RandDraws(), 0u);
}

TEST_F(CellTouchTest, TokenSwaysOnItsPath) {
    struct Case {
        int x, y, wave;
        float scrx;
        int cy;
        float sx, sy;
    };
    // The expected points include the sway from wavewimbletoe, so they differ from the plain cell
    // point. For example, cell (10, 5) at wave 100 lands at x 637, not 640.
    const std::vector<Case> cases = {
        {0, 0, 0, 20.0f, 64, -20, 70},
        {10, 5, 100, 0.0f, 64, 637, 382},
        {7, 3, 3596, 100.5f, 34, 347, 220},
    };
    for (const Case& c : cases) {
        pf::ClearRecordedDraws();
        wavewimbletoe = c.wave;
        scrx = c.scrx;
        cy = c.cy;
        DrawToken(c.x, c.y);
        const auto d = Images();
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].image, kPickups);
        EXPECT_EQ(d[1].image, kPickupGlow);
        EXPECT_EQ(d[0].frame, 49);
        EXPECT_EQ(d[0].x, c.sx) << c.x << "," << c.y;
        EXPECT_EQ(d[0].y, c.sy) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(d[1].sx, 1.25f);
    }
}

TEST_F(CellTouchTest, TokenIsDrawnBeforeItIsTaken) {
    Cell(6, 2, 250, 12);
    // A token is drawn by the cell step whether or not it is touched.
    CellSteps(6, 2);  // out of reach: drawn, kept
    EXPECT_EQ(Images().size(), 2u);
    EXPECT_EQ(Code(6, 2), 250);
    pf::ClearRecordedDraws();
    TouchCell(6, 2);
    CellSteps(6, 2);  // drawn in the frame it is taken
    EXPECT_EQ(Images().size(), 2u);
    EXPECT_EQ(Code(6, 2), 0);
    pf::ClearRecordedDraws();
    Cell(6, 2, 201);
    CellSteps(6, 2);  // other items are drawn by the item step
    EXPECT_EQ(Images().size(), 0u);
}

TEST_F(CellTouchTest, TokenCountsByHat) {
    struct Case {
        int hat, points, tokens;
    };
    // Hats 7 and 11 double and quintuple both the points and the token count. Hat 23 scores like
    // no hat.
    for (const Case c : {Case{0, 10, 1}, Case{7, 20, 2}, Case{11, 50, 5}, Case{23, 10, 1}}) {
        SetUp();
        pPower = c.hat;
        BHeld = HeldFlower;  // a full hand takes tokens too
        Cell(6, 2, 250, 12);
        TouchCell(6, 2);
        CellSteps(6, 2);
        EXPECT_EQ(score, c.points);
        EXPECT_EQ(tokencount, c.tokens);
        EXPECT_EQ(MyBest[StatTokens], 1);
        EXPECT_EQ(ThisBest[StatTokens], 1);
        EXPECT_EQ(Achieved[TotTokens], 1);
        EXPECT_EQ(Code(6, 2), 0);
        EXPECT_EQ(InkOf(6, 2), 0);
        // Taking a token leaves 16 live pool rows, the first in the cell's ink.
        EXPECT_EQ(LiveRows(), 16);
        EXPECT_EQ(Field(0, ocol), 12.0f);
        EXPECT_EQ(BHeld, HeldFlower);
    }
    SetUp();
    // 49 plus the hat-11 gain of 5 gives 54, so the count is not stopped at 50.
    tokencount = 49;
    pPower = 11;
    Cell(6, 2, 250);
    TouchCell(6, 2);
    CellSteps(6, 2);
    EXPECT_EQ(tokencount, 54);
}

TEST_F(CellTouchTest, LettersSetTheirBits) {
    struct Case {
        int hat, points;
    };
    for (const Case c : {Case{0, 25}, Case{7, 50}, Case{11, 125}}) {
        SetUp();
        pPower = c.hat;
        Cell(4, 4, 227, 26);
        TouchCell(4, 4);
        CellSteps(4, 4);
        // Each letter code sets bit 1 << (code - 222): 227 gives 32 and 225 gives 8.
        EXPECT_EQ(CreditCollect, 32);
        EXPECT_EQ(score, c.points);
        EXPECT_EQ(MyBest[StatLetters], 1);
        EXPECT_EQ(ThisBest[StatLetters], 1);
        EXPECT_EQ(Code(4, 4), 0);
        EXPECT_EQ(InkOf(4, 4), 0);
    }
    // A repeated C: points and boards count, the bits stay.
    SetUp();
    // Bit 1, which code 222 sets, is already present. Both touches still score 25 each and count
    // on the boards, and the held sphere stays.
    CreditCollect = 1 | 4;
    BHeld = HeldSphere;
    for (int k = 0; k < 2; ++k) {
        Cell(4, 4, 222, 26);
        TouchCell(4, 4);
        CellSteps(4, 4);
    }
    EXPECT_EQ(CreditCollect, 5);
    EXPECT_EQ(score, 50);
    EXPECT_EQ(MyBest[StatLetters], 2);
    EXPECT_EQ(BHeld, HeldSphere);
    // The last letter missing.
    CreditCollect = 63 - 8;
    Cell(4, 4, 225, 26);
    // pdx and pdy still hold the last TouchCell, so this cell is in reach.
    CellSteps(4, 4);
    EXPECT_EQ(CreditCollect, 63);
}

TEST_F(CellTouchTest, CollectionDrawsFromTheGeneratorInOrder) {
    std::vector<double> draws;
    TraceRandom([&](double r) { draws.push_back(r); });
    Cell(10, 6, 227, 7);
    TouchCell(10, 6);
    CellSteps(10, 6);
    TraceRandom(nullptr);
    // Letters spend 13 draws per ring, 8 times as many as a flower's single ring.
    ASSERT_EQ(draws.size(), 104u + 2u);  // 8 rings of (angle + 2 sparks of 6 draws), sound
    EXPECT_NEAR(draws[104] * 0.8 - 0.4, -0.272471, 1e-6);       // pan
    EXPECT_NEAR(1.0 + draws[105] * 0.002 - 0.001, 1.000989, 1e-6);  // rate
    // The generator's state after these 106 draws is pinned, so any extra or missing draw shows
    // here.
    EXPECT_EQ(RandState(), 2094988230);

    // With the pool full only the ring angles are drawn.
    SetUp();
    // With every pool row taken no spark draws anything, yet the ring angles, the sound and the
    // letter bit still happen.
    FillPool(0);
    Cell(10, 6, 227, 7);
    TouchCell(10, 6);
    CellSteps(10, 6);
    EXPECT_EQ(RandDraws(), 8u + 2u);
    EXPECT_EQ(CreditCollect, 32);
}

}  // namespace
