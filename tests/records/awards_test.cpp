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

TEST_F(AwardsTest, KindsPastTheRosterHaveTheirOwnPage) {
    DefineAwards();
    AddHatPages();
    // Kinds from 51 on fill page 21 (defeats) and page 24 (hats), which hold no names: the
    // grants are silent, and the flag and the counter are set all the same.
    struct Case {
        int kind, killed, worn;
    };
    for (const Case& c : {Case{51, 802, 922}, Case{60, 811, 931}, Case{75, 826, 946}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(KilledAward(c.kind), c.killed);
        EXPECT_EQ(WornAward(c.kind), c.worn);
        Killed(c.kind);
        Worn(c.kind);
        EXPECT_EQ(GetAchieve(c.killed), 1);
        EXPECT_EQ(GetAchieve(c.worn), 1);
        EXPECT_EQ(Achieved[c.killed], 1);
        EXPECT_EQ(Achieved[c.worn], 1);
    }
    EXPECT_TRUE(comments.empty());
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_EQ(Achieve[20], 1 << 1 | 1 << 10 | 1 << 25);  // 802, 811, 826

    // Whatever its kind: an item's row and a kind-0 row count where their numbers fall.
    Killed(101);
    EXPECT_EQ(Achieved[852], 1);
    EXPECT_EQ(GetAchieve(852), 1);
    Killed(0);
    EXPECT_EQ(Achieved[721], 1);
}

TEST_F(AwardsTest, KindNumbersPastTheTablesAreRefused) {
    // The last kinds inside: Killed(248) and Worn(128) reach 999, which counts but has no flag;
    // one kind further the number would lie past the tables.
    EXPECT_EQ(KilledAward(248), 999);
    EXPECT_EQ(WornAward(128), 999);
    Killed(248);
    EXPECT_EQ(Achieved[999], 1);
    for (const int kind : {249, 501, 1001, 5001, INT_MAX, -722, -1000, INT_MIN}) {
        Killed(kind);
        EXPECT_EQ(KilledAward(kind), -1) << kind;
    }
    for (const int hat : {129, 501, INT_MAX, -842, INT_MIN}) {
        Worn(hat);
        EXPECT_EQ(WornAward(hat), -1) << hat;
    }
    int counted = 0;
    for (const int v : Achieved) counted += v;
    EXPECT_EQ(counted, 1);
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
