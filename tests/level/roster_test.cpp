/*
 * Tests the enemy roster and boss choice, which all work through global state. RegisterBaddies
 * fills the names and hardness of the fifty kinds. ChooseDay sets the date globals, the weekday
 * PlayDay and the key GameMode. GetLevelBaddies fills the BadSel slots from key, level and
 * weekday. ABaddy picks a creature for a column, and ABoss picks a boss and records its index in
 * Bosses. Many tests reseed the generator or count draws with ResetRandDraws and RandDraws, so
 * they pin down exactly how many random numbers each path uses.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/roster.h"
#include "play/game.h"

namespace {

class Roster : public ::testing::Test {
protected:
    // Sets the globals that the roster and boss code read to one known state: world 1, no water
    // and no bosses recorded. This keeps the outcome of each test independent of the tests that
    // ran before it.
    void SetUp() override {
        RegisterBaddies();
        world = 1;
        hasWater = 0;
        Bosses.fill(0);
    }
};

TEST_F(Roster, FilledOnceWithTheFiftyKinds) {
    // SetUp has already registered the kinds once; a second registration must not append another
    // fifty.
    EXPECT_EQ(tBad, 50);
    RegisterBaddies();  // start-up again: the same fifty
    EXPECT_EQ(tBad, 50);
    EXPECT_EQ(BadName[37], "Hobrin");
    EXPECT_EQ(BadName[1], "Bat");
    EXPECT_EQ(BadName[44], "Vevarevad Avidu");
    EXPECT_EQ(BadName[50], "Hat");
    // Kinds 5 and 6 share a name but differ in hardness, 2 against 0.
    EXPECT_EQ(BadName[5], BadName[6]);
    EXPECT_EQ(BadHard[5], 2);
    EXPECT_EQ(BadHard[6], 0);
    // Index 0 and index 51 lie outside the roster and hold empty names and zero hardness.
    EXPECT_EQ(BadName[0], "");
    EXPECT_EQ(BadName[51], "");
    EXPECT_EQ(BadHard[0], 0);
    int count[9] = {};
    for (int k = 1; k <= 50; ++k) {
        ASSERT_GE(BadHard[k], 0);
        ASSERT_LE(BadHard[k], 8);
        ++count[BadHard[k]];
    }
    // The counts of hardness 0..8 add up to 50: 12+6+4+5+9+7+4+2+1. Only one kind, 42, has the top
    // hardness 8.
    const int want[9] = {12, 6, 4, 5, 9, 7, 4, 2, 1};
    for (int h = 0; h <= 8; ++h) EXPECT_EQ(count[h], want[h]) << "hardness " << h;
    EXPECT_EQ(BadHard[42], 8);
    for (int k = 51; k < 100; ++k) EXPECT_EQ(BadHard[k], 0);
}

TEST_F(Roster, BasePoints) {
    // Kind 42 is worth 8 points and kind 1 is worth 1. The other kinds checked, including 0 and
    // the out-of-range 51 and 99, are worth 10.
    EXPECT_EQ(iScore(42), 8);
    EXPECT_EQ(iScore(1), 1);
    for (int k : {0, 10, 37, 49, 51, 99}) EXPECT_EQ(iScore(k), 10) << k;
}

// Slots 1..6 for given dates, days and levels.
TEST_F(Roster, EnemySetsOfKnownDays) {
    struct Case {
        int y, m, d, weekday, key, level;
        std::array<int, 6> slots;
    };
    // The weekday runs from 0 for Monday (13 June 2011) to 4 for Friday (17 June 2011). Slot 6 is
    // 14 in every case, and a slot value may repeat within a set, as with 7, 7 and 11, 11.
    const Case cases[] = {
        {2011, 6, 13, 0, 744275, 1, {8, 25, 7, 1, 38, 14}},
        {2011, 6, 13, 0, 744275, 4, {15, 2, 19, 13, 30, 14}},
        {2000, 1, 14, 4, 740046, 1, {7, 7, 28, 20, 23, 14}},
        {2011, 6, 17, 4, 744279, 2, {33, 11, 35, 29, 11, 14}},
        {2011, 6, 18, 5, 744280, 4, {29, 31, 24, 32, 20, 14}},
        {2013, 2, 14, 3, 744888, 1, {14, 11, 11, 26, 47, 14}},
    };
    for (const Case& c : cases) {
        ChooseDay(c.y, c.m, c.d);
        ASSERT_EQ(PlayDay, c.weekday);
        ASSERT_EQ(GameMode, c.key);
        SeedRandom(999);  // the state before the call does not matter
        RandInt(1, 5);
        GetLevelBaddies(c.key, c.level, PlayDay);
        for (int s = 1; s <= 6; ++s)
            EXPECT_EQ(BadSel[s], c.slots[s - 1]) << c.y << "-" << c.m << "-" << c.d << " level "
                                                 << c.level << " slot " << s;
        // Only slots 1..6 of the 20 are ever filled.
        EXPECT_EQ(BadSel[0], 0);
        for (int s = 7; s < 20; ++s) EXPECT_EQ(BadSel[s], 0);
    }
}

TEST_F(Roster, DateRulesReplaceChosenKindsOnEveryLevel) {
    struct Case {
        int m, d;
        std::array<int, 5> slots;  // 0 = the chosen kind stays
    };
    const Case cases[] = {
        {12, 24, {23, 33, 35, 33, 23}}, {12, 25, {23, 33, 35, 33, 23}},
        {12, 26, {23, 33, 35, 33, 23}}, {10, 31, {36, 42, 36, 42, 36}},
        {3, 17, {35, 35, 25, 35, 25}},  {7, 4, {43, 47, 32, 47, 32}},
        {11, 5, {43, 47, 32, 47, 32}},  {5, 1, {33, 5, 20, 31, 32}},
        {2, 14, {14, 11, 0, 0, 0}},     {9, 19, {42, 42, 42, 42, 42}},
        {11, 16, {5, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        for (int level = 1; level <= 4; ++level) {
            ChooseDay(2015, c.m, c.d);
            GetLevelBaddies(GameMode, level, PlayDay);
            // The date-rule result and the generator state are saved before the same key is
            // rebuilt on a plain date.
            const std::array<int, 20> fixed = BadSel;
            const int32_t after = RandState();
            // The same key on a plain date: the same draws, the chosen kinds.
            PlayDate = 2;
            PlayMonth = 6;
            GetLevelBaddies(GameMode, level, PlayDay);
            EXPECT_EQ(RandState(), after);
            for (int s = 1; s <= 5; ++s) {
                // For example, on 14 February slots 1 and 2 are forced to 14 and 11, while slots
                // 3..5 keep the kinds from the plain-date build.
                const int want = c.slots[s - 1] ? c.slots[s - 1] : BadSel[s];
                EXPECT_EQ(fixed[s], want) << c.m << "/" << c.d << " level " << level << " slot " << s;
            }
            // Slot 6 stays 14 even on days with a date rule.
            EXPECT_EQ(fixed[6], 14);
        }
    }
    // The neighbouring days get no fixed set.
    for (int d : {23, 27}) {
        ChooseDay(2015, 12, d);
        GetLevelBaddies(GameMode, 1, PlayDay);
        const std::array<int, 20> got = BadSel;
        PlayMonth = 6;
        GetLevelBaddies(GameMode, 1, PlayDay);
        EXPECT_EQ(got, BadSel) << d;
    }
}

TEST_F(Roster, SetsKeepTheHardnessRules) {
    // Ordinary dates of two years: five different kinds within the bound (Friday's slot 2
    // aside), none of hardness 0; Monday level 1 only kinds of hardness 1 or 2.
    for (int y : {2003, 2024}) {
        for (int m = 1; m <= 12; ++m) {
            ChooseDay(y, m, 8);  // no rule falls on the 8th
            for (int level = 1; level <= 4; ++level) {
                GetLevelBaddies(GameMode, level, PlayDay);
                // Weekdays after Friday use Friday's bound. For example, a Saturday level 2 allows
                // hardness up to 2 + 4 + 1 = 7.
                const int t = PlayDay > 4 ? 4 : PlayDay;
                std::set<int> kinds;
                for (int s = 1; s <= 5; ++s) {
                    // On Fridays slot 2 is always one of 7, 11 or 13 and is left out of the
                    // distinct count, so only four distinct kinds are expected.
                    if (PlayDay == 4 && s == 2) {
                        EXPECT_TRUE(BadSel[2] == 7 || BadSel[2] == 11 || BadSel[2] == 13);
                        continue;
                    }
                    EXPECT_GE(BadHard[BadSel[s]], 1);
                    EXPECT_LE(BadHard[BadSel[s]], level + t + 1);
                    kinds.insert(BadSel[s]);
                }
                EXPECT_EQ(kinds.size(), PlayDay == 4 ? 4u : 5u);
                if (PlayDay == 0 && level == 1) {
                    for (int s = 1; s <= 5; ++s) EXPECT_LE(BadHard[BadSel[s]], 2);
                }
            }
        }
    }
}

// Slots open in proportion to the level's length. With LevelLong 120, columns up to 15 give slot 1
// only, column 16 opens slot 2 and column 40 opens all five. With LevelLong 950 the same steps
// come at 126 and 315. Columns past the end or below zero behave like the last or first column.
// Kinds 14 and 4 are always possible. 4000 draws from a fixed seed must produce exactly the
// allowed set.
TEST_F(Roster, ABaddyOpensSlotsAlongTheLevel) {
    ChooseDay(2011, 6, 13);
    GetLevelBaddies(GameMode, 1, PlayDay);
    struct Case { int levelLong, column, maxSlot; };
    const Case cases[] = {{120, 0, 1}, {120, 15, 1}, {120, 16, 2}, {120, 39, 4},
                          {120, 40, 5}, {950, 125, 1}, {950, 126, 2}, {950, 315, 5},
                          {950, 999, 5}, {120, -50, 1}};
    for (const Case& c : cases) {
        LevelLong = c.levelLong;
        std::set<int> seen;
        SeedRandom(4242);
        for (int i = 0; i < 4000; ++i) seen.insert(ABaddy(c.column));
        std::set<int> allowed = {14, 4};
        for (int s = 1; s <= c.maxSlot; ++s) allowed.insert(BadSel[s]);
        EXPECT_EQ(seen, allowed) << c.levelLong << " column " << c.column;
    }
}

TEST_F(Roster, ABaddyDrawsStopAtTheFirstRareHit) {
    LevelLong = 300;
    // Slots 1..5 hold distinct kinds 21..25, so a pick from any slot is easy to recognise.
    BadSel = {0, 21, 22, 23, 24, 25, 14};
    for (int seed = 1; seed < 3000; ++seed) {
        SeedRandom(seed);
        const int a = RandInt(0, 100);
        const int b = RandInt(0, 75);
        // The outcome is predicted by replaying the seed. A first draw of 1 from 0..100 gives kind
        // 14 after one draw. Otherwise a 1 from 0..75 gives kind 4 after two draws. Otherwise a
        // third draw picks a slot. Column 500 lies past LevelLong 300, so all five slots are open.
        const int want = a == 1 ? 14 : (b == 1 ? 4 : -1);
        const int draws = a == 1 ? 1 : (b == 1 ? 2 : 3);
        SeedRandom(seed);
        ResetRandDraws();
        const int got = ABaddy(500);
        ASSERT_EQ(RandDraws(), static_cast<uint64_t>(draws)) << seed;
        if (want > 0) {
            ASSERT_EQ(got, want) << seed;
        } else {
            ASSERT_TRUE(got >= 21 && got <= 25) << seed;
        }
    }
}

TEST_F(Roster, BossFixedPathsMakeNoDraw) {
    Level = 4;
    Bosses = {0, 1, 3, 5, 0, 0, 0, 0, 0, 0};
    const auto before = Bosses;
    struct Case { int m, d, world, kind; };
    // World 10 gives kind 37, even on 25 December. Outside world 10, 24 to 26 December give kind
    // 49. Neither case may draw a random number or change Bosses.
    const Case cases[] = {{6, 5, 10, 37}, {12, 24, 1, 49}, {12, 25, 3, 49},
                          {12, 26, 7, 49}, {12, 25, 10, 37}};
    for (const Case& c : cases) {
        ChooseDay(2015, c.m, c.d);
        world = c.world;
        SeedRandom(77);
        const int32_t state = RandState();
        EXPECT_EQ(ABoss(), c.kind);
        EXPECT_EQ(RandState(), state);
        EXPECT_EQ(Bosses, before);
    }
    for (int d : {23, 27}) {  // no fixed boss around Christmas
        ChooseDay(2015, 12, d);
        world = 1;
        SeedRandom(77);
        const int32_t state = RandState();
        const int kind = ABoss();
        EXPECT_NE(RandState(), state);
        EXPECT_NE(kind, 49);
    }
    // The 25th of another month does not fix the boss.
    ChooseDay(2015, 6, 25);
    world = 1;
    SeedRandom(77);
    EXPECT_NE(ABoss(), 49);
}

TEST_F(Roster, BossRulesByLevelAndWater) {
    ChooseDay(2015, 6, 4);  // a Thursday
    std::set<int> seen[5];
    for (int seed = 1; seed <= 400; ++seed) {
        for (int level = 1; level <= 4; ++level) {
            Level = level;
            Bosses.fill(0);
            // hasWater takes the values 1, 0 and -3 in turn. Only 1 has to keep kind 17 out; kind
            // 17 still shows up at level 3 with the other two values.
            hasWater = seed % 3 == 0 ? 1 : (seed % 3 == 1 ? 0 : -3);
            SeedRandom(740000 + seed * 67 + level * 3);
            for (int i = 0; i < 50; ++i) RandInt(1, 1);
            const int kind = ABoss();
            seen[level].insert(kind);
            if (level <= 2) {
                EXPECT_NE(kind, 17);
                EXPECT_NE(kind, 34);
            }
            if (hasWater == 1) {
                EXPECT_NE(kind, 17);
            }
            // Bosses[level] holds an index into BossKind, and it must point to the kind that was
            // returned.
            EXPECT_EQ(BossKind[Bosses[level]], kind);
        }
    }
    // Over 400 seeds, level 1 on a Thursday yields exactly these four kinds, and level 3 adds 17
    // and 34.
    EXPECT_EQ(seen[1], (std::set<int>{10, 18, 44, 45}));
    EXPECT_EQ(seen[3], (std::set<int>{10, 17, 18, 34, 44, 45}));
    ChooseDay(2015, 6, 3);  // a Wednesday
    hasWater = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        Level = 4;
        Bosses.fill(0);
        SeedRandom(740000 + seed * 67);
        EXPECT_NE(ABoss(), 17);
    }
}

TEST_F(Roster, FourDistinctBossesInAGame) {
    ChooseDay(2015, 6, 4);
    hasWater = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        // Entries left over from another game must not stop four successive levels from getting
        // four distinct kinds.
        Bosses = {0, 6, 6, 6, 6, 6, 0, 0, 0, 0};  // left over from another game
        std::set<int> kinds;
        int kindOf[5] = {};
        for (int level = 1; level <= 4; ++level) {
            Level = level;
            SeedRandom(744000 + seed * 67 + level * 3);
            kindOf[level] = ABoss();
            kinds.insert(kindOf[level]);
        }
        ASSERT_EQ(kinds.size(), 4u) << seed;
        // A continue rebuilds level 3 with the same boss.
        Level = 3;
        // Rebuilding level 3 with its own seed after level 4 has been recorded must give the same
        // kind again.
        SeedRandom(744000 + seed * 67 + 3 * 3);
        EXPECT_EQ(ABoss(), kindOf[3]);
    }
}

TEST_F(Roster, BossTakesOneDrawWhenTheFirstIsAccepted) {
    ChooseDay(2015, 6, 4);
    Level = 1;
    int checked = 0;
    for (int seed = 1; seed < 200; ++seed) {
        SeedRandom(seed);
        const int first = RandInt(1, 6);
        // Only seeds whose first draw from 1..6 is 1 or 3 are kept. On a Thursday level 1 those
        // two indexes are taken at once, after one draw.
        if (first != 1 && first != 3) continue;
        Bosses.fill(0);
        SeedRandom(seed);
        ResetRandDraws();
        EXPECT_EQ(ABoss(), BossKind[first]);
        EXPECT_EQ(RandDraws(), 1u);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
