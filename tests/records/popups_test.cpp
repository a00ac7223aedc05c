// Points with their pop-ups, comments queued, and badges.
#include <gtest/gtest.h>

#include <climits>

#include "play/game.h"
#include "play/player.h"
#include "records/awards.h"
#include "records/badges.h"
#include "records/popups.h"
#include "records/scores.h"
#include "tests/records/fixture.h"

namespace {
using PopupsTest = RecordsTest;

// Each hat value maps to the points shown for a base of 10: hats 0 and 3 show 10, hat 7 shows 20
// and hat 11 shows 50.
TEST_F(PopupsTest, PointsByHat) {
    const struct {
        int hat, shown;
    } cases[] = {{0, 10}, {7, 20}, {11, 50}, {3, 10}};
    for (const auto& c : cases) {
        // Score, level best, total and pop-up list are reset each pass so one case's result cannot
        // leak into the next.
        score = 5;
        ThisBest[StatLevelScore] = 0;
        Achieved[TotScore] = 100;
        scoreget.clear();
        pPower = c.hat;
        Gimme(10, 300, 500, 255, 128, 0);
        EXPECT_EQ(score, 5 + c.shown) << c.hat;
        EXPECT_EQ(ThisBest[StatLevelScore], c.shown);
        // Only this game's best is raised; the all-time best is left at 0.
        EXPECT_EQ(MyBest[StatLevelScore], 0);
        EXPECT_EQ(Achieved[TotScore], 100 + c.shown);
        ASSERT_EQ(scoreget.size(), 1u);
        const ore& o = *scoreget.back();
        EXPECT_EQ(o.n, c.shown);
        EXPECT_EQ(o.t, 120);
        EXPECT_EQ(o.x, 300.0f);
        // The pop-up appears 32 above the given y of 500, at the given x.
        EXPECT_EQ(o.y, 468.0f);
        // Packing r, g and b into one number checks all three colour parts (255, 128, 0) in a
        // single comparison.
        EXPECT_EQ(o.r * 65536 + o.g * 256 + o.b, 255 * 65536 + 128 * 256);
    }
}

TEST_F(PopupsTest, LifetimePointsWrapPastTheTop) {
    Achieved[TotScore] = INT_MAX - 5;
    Gimme(10, 0, 0, 1, 1, 1);
    // INT_MAX - 5 plus 10 passes the top of int, so the total turns negative.
    EXPECT_LT(Achieved[TotScore], 0);  // read back as "Tons"
}

TEST_F(PopupsTest, CommentsQueueInOrder) {
    AddComment("first", 1);
    AddComment("second", 1);
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments.front()->txt, "first");
    // `com` points at the newest comment, which starts with a tick of 0.
    EXPECT_EQ(com->txt, "second");
    EXPECT_EQ(com->tick, 0);
}

TEST_F(PopupsTest, Badges) {
    GiveBadge(3);
    // Badge n sets bit n-1: badge 3 gives 4, and badge 16 gives 32768.
    EXPECT_EQ(Mybadges, 4);
    GiveBadge(1);
    GiveBadge(16);
    EXPECT_EQ(Mybadges, 32768 + 4 + 1);
    // Granted again: the word stays, the comment comes again.
    GiveBadge(16);
    EXPECT_EQ(Mybadges, 32768 + 4 + 1);
    // Four comments, one for each grant, including the repeated badge 16.
    EXPECT_EQ(comments.size(), 4u);
    BadgeT[2] = "Shiny";
    GiveBadge(2);
    EXPECT_EQ(com->txt, "Shiny : 2");
    // Numbers past the badges do nothing.
    for (const int n : {0, -1, 17, 31, 33, INT_MAX}) GiveBadge(n);
    EXPECT_EQ(comments.size(), 5u);
    EXPECT_EQ(Mybadges, 32768 + 4 + 2 + 1);
}
}  // namespace
