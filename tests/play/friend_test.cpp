// The token friend of hat 23: its look, its glide and its pick-up.
#include <gtest/gtest.h>

#include <vector>

#include "cell_fixture.h"
#include "play/friend.h"
#include "records/popups.h"

namespace {

class FriendTest : public CellFixture {
protected:
    void SetUp() override {
        CellFixture::SetUp();
        pPower = 23;
    }
    // Frames of FriendStep until the flight ends, the friend starting d px from its aim on
    // one axis and on it on the other.
    int FramesToArrive(int d, bool vertical) {
        FriendAimX = 640;
        FriendAimY = 320;
        FriendX = FriendAimX + (vertical ? 0 : d);
        FriendY = FriendAimY + (vertical ? d : 0);
        int frames = 0;
        while (FriendAimX != -100 && frames < 1000) {
            FriendStep();
            ++frames;
        }
        return frames;
    }
};

TEST_F(FriendTest, GlideFramesByDistance) {
    struct Case {
        int d, frames;
    };
    const std::vector<Case> cases = {
        {0, 1},     {1, 1},     {33, 1},     {34, 2},     {35, 2},     {64, 13},
        {128, 25},  {256, 36},  {512, 47},   {1024, 58},  {2048, 69},  {4096, 80},
        {40, 5},    {-40, 5},   {-1024, 58},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramesToArrive(c.d, false), c.frames) << "x " << c.d;
        EXPECT_EQ(FriendX, 640);
        EXPECT_EQ(FramesToArrive(c.d, true), c.frames) << "y " << c.d;
        EXPECT_EQ(FriendY, 320);
    }
    EXPECT_EQ(tokencount, 0);
}

TEST_F(FriendTest, DrawnEveryFrameMovingOnlyWithHatAndAim) {
    struct Case {
        int hat, aimx;
        bool moves;
    };
    for (const Case c : {Case{23, 640, true}, Case{0, 640, false}, Case{24, 640, false},
                         Case{23, -100, false}}) {
        pf::ClearRecordedDraws();
        pPower = c.hat;
        FriendX = 1000;
        FriendY = 200;
        FriendAimX = c.aimx;
        FriendAimY = 200;
        scrx = 100.5f;
        cy = 34;
        FriendStep();
        const auto d = Images();
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].image, kPickups);
        EXPECT_EQ(d[0].frame, 3);
        EXPECT_EQ(d[0].x, 899.0f);  // 899.5 cut toward zero
        EXPECT_EQ(d[0].y, 234.0f);
        EXPECT_EQ(d[0].r, 180);
        EXPECT_EQ(d[0].g, 100);
        EXPECT_EQ(d[0].b, 0);
        EXPECT_FLOAT_EQ(d[0].alpha, 0.5f);
        EXPECT_EQ(d[1].image, kPickupGlow);
        EXPECT_FLOAT_EQ(d[1].sx, 1.2f);
        EXPECT_EQ(FriendX, c.moves ? 1000 - 360 / 16 : 1000) << c.hat << " " << c.aimx;
        EXPECT_EQ(FriendAimX, c.aimx);
    }
}

TEST_F(FriendTest, SnapAndArrivalBounds) {
    // y 32 from the aim after the glide does not snap; 31 does. (34 glides to 32.)
    FriendX = FriendAimX = 640;
    FriendAimY = 320;
    FriendY = 320 + 34;
    FriendStep();
    EXPECT_EQ(FriendY, 352);
    EXPECT_EQ(FriendAimX, 640);
    FriendY = 320 + 33;
    FriendStep();
    EXPECT_EQ(FriendY, 320);
    EXPECT_EQ(FriendAimX, -100);

    // Arrival: within 4 px on both axes (the x snap is passed over by calling the second
    // half alone).
    for (int d : {3, 4, -3, -4}) {
        FriendAimX = 640;
        FriendAimY = 320;
        FriendX = 640 + d;
        FriendY = 320;
        FriendPickUp();
        EXPECT_EQ(FriendAimX, std::abs(d) < 4 ? -100 : 640) << d;
        FriendAimX = 640;
        FriendAimY = 320;
        FriendX = 640;
        FriendY = 320 + d;
        FriendPickUp();
        EXPECT_EQ(FriendY, 320);  // the y snap comes first
        EXPECT_EQ(FriendAimX, -100);
    }
}

TEST_F(FriendTest, TakesTheTokenInItsOwnCell) {
    // On the way to (20, 5) the friend passes over a token at (12, 5).
    Cell(20, 5, CellToken, 3);
    Cell(12, 5, CellToken, 8);
    FriendAimX = 20 * 64;
    FriendAimY = 5 * 64;
    FriendX = 12 * 64 + 10;
    FriendY = 5 * 64 + 5;
    cy = 64;
    FriendStep();
    EXPECT_EQ(Code(12, 5), 0);
    EXPECT_EQ(InkOf(12, 5), 0);
    EXPECT_EQ(Code(20, 5), CellToken);
    EXPECT_EQ(FriendAimX, -100);
    EXPECT_EQ(FriendAimY, -100);
    EXPECT_EQ(tokencount, 1);
    EXPECT_EQ(score, 10);
    EXPECT_EQ(MyBest[StatTokens], 1);
    EXPECT_EQ(ThisBest[StatTokens], 1);
    EXPECT_EQ(Achieved[TotTokens], 1);
    ASSERT_EQ(scoreget.size(), 1u);
    EXPECT_EQ(scoreget.back()->x, static_cast<float>(FriendX));
    EXPECT_EQ(scoreget.back()->y, static_cast<float>(FriendY + cy - 32));
    EXPECT_EQ(LiveRows(), 16);
    EXPECT_EQ(Field(0, ocol), 8.0f);
    EXPECT_EQ(RandDraws(), 104u + 2u);
    // The friend stays put until a new aim is set.
    const int fx = FriendX;
    FriendStep();
    EXPECT_EQ(FriendX, fx);
}

TEST_F(FriendTest, AimTakenByThePlayerEndsOnArrival) {
    FriendAimX = 20 * 64;
    FriendAimY = 5 * 64;
    FriendX = 20 * 64 + 20;
    FriendY = 5 * 64 + 20;
    FriendStep();
    EXPECT_EQ(FriendX, 20 * 64);
    EXPECT_EQ(FriendAimX, -100);
    EXPECT_EQ(tokencount, 0);
    EXPECT_EQ(RandDraws(), 0u);
}

TEST_F(FriendTest, JustOutsideTheGridCountsAsColumnAndRowZero) {
    for (int p : {-63, -1}) {
        SetUp();
        Cell(0, 0, CellToken);
        FriendAimX = 500;
        FriendAimY = 500;
        FriendX = p;
        FriendY = p;
        FriendPickUp();
        EXPECT_EQ(Code(0, 0), 0) << p;
        EXPECT_EQ(tokencount, 1);
    }
    // Rows beyond 16 and columns beyond 999 are never read.
    SetUp();
    Cell(5, 17, CellToken);
    FriendAimX = 500;
    FriendAimY = 500;
    FriendX = 5 * 64;
    FriendY = 17 * 64;
    FriendPickUp();
    EXPECT_EQ(Code(5, 17), CellToken);
    EXPECT_EQ(tokencount, 0);
}

}  // namespace
