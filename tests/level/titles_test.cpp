/*
 * Tests GetLevelTitle, with the enemy roster registered by SetUp before each test. For known days
 * and levels it checks the exact title, how many random draws the title costs and that asking
 * again gives the same text. It then checks that character names in a title follow BadSel[1]
 * alone, and that titles over 1500 days keep a tidy shape. The first test relies on ChooseDay
 * setting GameMode and on GetLevelBaddies filling the enemy set before the title is asked for.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "frontend/calendar.h"
#include "level/leveldate.h"
#include "level/roster.h"
#include "level/titles.h"

namespace {

class Titles : public ::testing::Test {
protected:
    void SetUp() override { RegisterBaddies(); }
};

TEST_F(Titles, KnownTitlesOfEveryPattern) {
    struct Case {
        // key is the day number that ChooseDay must leave in GameMode; words sets the expected
        // draw count.
        int y, m, d, key, level;
        const char* title;
        int words;
    };
    const Case cases[] = {
        {2011, 1, 23, 744125, 3, "The Ladder", 1},
        {2011, 1, 2, 744104, 1, "The Confused Sphere", 2},
        {2011, 1, 2, 744104, 2, "The Ladder Goes Forth", 2},
        {2011, 1, 4, 744106, 4, "The Glowing Hat Has Gone", 3},
        {2011, 4, 13, 744211, 3, "Hobrin", 1},
        {2011, 6, 23, 744285, 2, "Twisted Hobrin", 2},
        {2011, 2, 25, 744159, 1, "Hobrin on Holiday", 2},
        {2011, 6, 2, 744264, 2, "Twinkling Hobrin Returns", 3},
        {2011, 1, 3, 744105, 2, "Hobrin Without a Flower", 3},
        {2011, 3, 3, 744169, 4, "Hobrin Watching the Flawed Sphere", 4},
        {2011, 6, 12, 744274, 4, "Hobrin's Magical Ladder", 3},
        {2011, 5, 23, 744253, 1, "Hobrin's Sphere", 2},
        {2011, 3, 19, 744185, 4, "Hovering Hobrin Grabs a Floor", 4},
    };
    for (const Case& c : cases) {
        ChooseDay(c.y, c.m, c.d);
        ASSERT_EQ(GameMode, c.key);
        GetLevelBaddies(c.key, c.level, PlayDay);
        // Draws are counted only from here, so the roster set-up above does not add to the total.
        ResetRandDraws();
        EXPECT_EQ(GetLevelTitle(c.key, c.level), c.title);
        // Each title costs 51 draws plus the case's words value: the "Glowing Hat" case, with
        // words 3, expects 54.
        EXPECT_EQ(RandDraws(), static_cast<uint64_t>(51 + c.words)) << c.title;
        // Asked twice with the same enemy set, the same text (the score panel relies on it).
        RandInt(1, 9);
        EXPECT_EQ(GetLevelTitle(c.key, c.level), c.title);
    }
}

TEST_F(Titles, CharacterFollowsSlotOneOnly) {
    // 13 April 2011 level 3 is a lone character word drawn as Hobrin; any day whose
    // pattern names a roster kind follows BadSel[1].
    ChooseDay(2011, 1, 5);
    int named = 0;
    for (int level = 1; level <= 4; ++level) {
        for (int day = 744100; day < 744160; ++day) {
            // The same day and level is titled with two different values in slot 1; a difference
            // can only come from that slot.
            BadSel[1] = 7;
            const std::string fred = GetLevelTitle(day, level);
            BadSel[1] = 37;
            const std::string hobrin = GetLevelTitle(day, level);
            if (fred != hobrin) {
                ++named;
                EXPECT_NE(fred.find("Fred"), std::string::npos) << fred;
                EXPECT_EQ(hobrin.find("Fred"), std::string::npos) << hobrin;
            }
        }
    }
    // At least 21 of the 240 day and level pairs must name a character.
    EXPECT_GT(named, 20);
}

TEST_F(Titles, WellFormedOverManyDays) {
    for (int day = 740000; day < 740000 + 1500; ++day) {
        const int level = day % 4 + 1;
        // Slot 1 cycles through the values 1 to 50.
        BadSel[1] = day % 50 + 1;
        const std::string t = GetLevelTitle(day, level);
        ASSERT_FALSE(t.empty());
        // No title may be longer than 51 characters.
        ASSERT_LE(t.size(), 51u);
        ASSERT_TRUE(t[0] >= 'A' && t[0] <= 'Z') << t;
        ASSERT_EQ(t.find("  "), std::string::npos) << t;
        ASSERT_NE(t.back(), ' ') << t;
    }
}

}  // namespace
