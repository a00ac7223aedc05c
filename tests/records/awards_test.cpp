// Award numbering, flags, grants with their comment and sound, and the tallies.
#include <gtest/gtest.h>

#include <climits>

#include "core/random.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/records/fixture.h"

namespace {
using AwardsTest = RecordsTest;

TEST_F(AwardsTest, DefinitionsFillSlotsOneToThirtyThenTheNextPage) {
    AchShift(1);
    for (int i = 1; i <= 22; ++i) AddAch("a" + std::to_string(i), "d");
    EXPECT_EQ(AchTo, 22);
    EXPECT_EQ(AchName[22], "a22");
    AchShift(3);
    AddAch("x", "y");
    EXPECT_EQ(AchTo, 81);

    AchName.fill("");
    AchShift(1);
    for (int i = 1; i <= 31; ++i) AddAch("b" + std::to_string(i), "d");
    EXPECT_EQ(AchName[30], "b30");
    EXPECT_EQ(AchName[41], "b31");
    for (int n = 31; n <= 40; ++n) EXPECT_EQ(AchName[n], "") << n;
}

TEST_F(AwardsTest, FirstGrantAnnouncesOnceWithCommentAndSound) {
    DefineAwards();
    const uint64_t before = RandDraws();
    GiveAchieve(722);
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments.back()->txt, "Bat - Defeated");
    EXPECT_EQ(comments.back()->c, 1);
    EXPECT_EQ(com, comments.back());
    EXPECT_EQ(RandDraws() - before, 2u);  // the award sound's pan and pitch jitter
    EXPECT_EQ(GetAchieve(722), 1);
    EXPECT_EQ(Achieve[18], 1 << 1);  // page 19, slot 2: word 18, bit 2

    GiveAchieve(722);
    EXPECT_EQ(comments.size(), 1u);
    EXPECT_EQ(RandDraws() - before, 2u);
    EXPECT_EQ(GetAchieve(722), 1);
}

TEST_F(AwardsTest, UntitledEntriesAreSetSilently) {
    DefineAwards();
    for (const int n : {727, 761, 500}) {  // untitled heading, spacer, never defined
        GiveAchieve(n);
        EXPECT_EQ(GetAchieve(n), 1) << n;
    }
    EXPECT_TRUE(comments.empty());
    EXPECT_EQ(RandDraws(), 0u);
}

TEST_F(AwardsTest, NumbersWithoutAFlagBitChangeNothing) {
    DefineAwards();
    // Outside 0..998, and the slots 0 and 31..39 of a page, which carry no flag.
    for (const int n : {-1, 999, 1000, INT_MIN, INT_MAX, 0, 40, 31, 39, 800, 839, 998}) {
        GiveAchieve(n);
        EXPECT_EQ(GetAchieve(n), 0) << n;
    }
    for (const int w : Achieve) EXPECT_EQ(w, 0);
    EXPECT_TRUE(comments.empty());
}

TEST_F(AwardsTest, SettingAFlagKeepsTheOthersAndClearsTheTopBits) {
    Achieve[0] = static_cast<int>(0xC0000000u) | 1 << 4;
    GiveAchieve(2);
    EXPECT_EQ(Achieve[0], (1 << 4) | (1 << 1));
    EXPECT_EQ(GetAchieve(5), 1);
    EXPECT_EQ(GetAchieve(3), 0);
}

TEST_F(AwardsTest, KilledAndWornNumbersByKind) {
    DefineAwards();
    AddHatPages();
    struct Case {
        int kind, killed, worn;
    };
    const Case cases[] = {
        {1, 722, 842}, {6, 727, 847}, {25, 746, 866}, {26, 762, 882}, {50, 786, 906}};
    for (const Case& c : cases) {
        EXPECT_EQ(KilledAward(c.kind), c.killed);
        EXPECT_EQ(WornAward(c.kind), c.worn);
        Killed(c.kind);
        Worn(c.kind);
        EXPECT_EQ(Achieved[c.killed], 1) << c.kind;
        EXPECT_EQ(Achieved[c.worn], 1) << c.kind;
        EXPECT_EQ(GetAchieve(c.killed), 1) << c.kind;
        EXPECT_EQ(GetAchieve(c.worn), 1) << c.kind;
    }
    // Kind 6 has neither a defeat nor a hat award of its own: silent; the others announce.
    EXPECT_EQ(comments.size(), 8u);
}

TEST_F(AwardsTest, KindsOutsideTheRosterCountNothing) {
    DefineAwards();
    // Sparks, items and blocks reach Killed when their hit points run out.
    for (const int kind : {0, -1, 51, 80, 99, 101, 501, 1001, 5001, INT_MAX, INT_MIN}) {
        Killed(kind);
        Worn(kind);
        EXPECT_EQ(KilledAward(kind), 0);
        EXPECT_EQ(WornAward(kind), 0);
    }
    for (const int v : Achieved) EXPECT_EQ(v, 0);
    for (const int w : Achieve) EXPECT_EQ(w, 0);
}

TEST_F(AwardsTest, TenKillsOneAnnouncementTenCounts) {
    DefineAwards();
    for (int i = 0; i < 10; ++i) Killed(14);
    EXPECT_EQ(Achieved[735], 10);
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments.front()->txt, "Zazod - Defeated");
    EXPECT_EQ(RandDraws(), 2u);
}

TEST_F(AwardsTest, TalliesOfGameLevelAndLifetime) {
    Add(StatTokens, 1);
    EXPECT_EQ(MyBest[StatTokens], 1);
    EXPECT_EQ(ThisBest[StatTokens], 1);
    Add2(TotTokens, 1);
    EXPECT_EQ(Achieved[TotTokens], 1);
    EXPECT_EQ(GetAchieve(TotTokens), 0);
    EXPECT_TRUE(comments.empty());

    // Out of the tables: nothing moves.
    Add(31, 1);
    Add(-1, 1);
    Add2(1000, 1);
    Add2(-1, 1);
    EXPECT_EQ(ThisBest[31], 0);

    // A lifetime counter past the 32-bit range wraps (the score file then shows "Tons").
    Achieved[TotSprings] = INT_MAX;
    Add2(TotSprings, 1);
    EXPECT_EQ(Achieved[TotSprings], INT_MIN);
}
}  // namespace
