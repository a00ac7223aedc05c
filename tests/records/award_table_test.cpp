// The award table as start-up defines it, compared entry by entry with the full list of
// rows: numbers, titles and descriptions, blanks and punctuation included.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "level/roster.h"
#include "records/awards.h"
#include "tests/records/fixture.h"

namespace {
// One expected award entry: its number, title and description. A description of "Header" marks a
// heading row, which is how CountsOfRows tells headings from awards.
struct Row {
    int n;
    const char* name;
    const char* info;
};

// Numbers follow pages of 40 (page 19 starts at 721), and a hat row is always its defeat row plus
// 120 (722 to 842, 786 to 906). On the hat pages an untitled "Header" row stands where a kind gets
// no hat award with the roster SetUp registers; 855, kind 14, changes once that kind is given
// hardness in the last test. 727 and 761 are untitled headings on the defeat pages.
const Row kRows[] = {
    {1, "A Day's Work", "Header"},
    {2, "Had a Go", "You found the Start button! :D"},
    {3, "Completed a Level", "Your first level done and dusted."},
    {4, "Halfway There", "You reached level 3."},
    {5, "Completed a Day", "Managed to beat all four of the levels in a day.  Well done!"},
    {6, "The Adventure", "Header"},
    {7, "Tackled an Adventure", "You've attempted all 5 parts of a week's adventure."},
    {8, "Half an Adventure", "Reached at least level 3 on all 5 parts of a week's adventure."},
    {9, "The Whole Adventure", "Complete every part of an adventure."},
    {10, "Adventurous", "Complete multiple adventures."},
    {11, "Weekends", "Header"},
    {12, "Long Walk", "Went for a nice long walk on a Saturday."},
    {13, "Wandering On", "Halfway through a Saturday stroll."},
    {14, "Quicker to Find", "Tackled a short Sunday."},
    {15, "Harder to Kill", "Halfway through the challenge of kings."},
    {16, "Weekender", "Complete adjoined Saturday and Sunday games."},
    {17, "Happy at Weekends", "Complete multiple Saturday and Sunday games."},
    {18, "Questing", "Header"},
    {19, "Kettlerun", "Played every day for a whole week."},
    {20, "Kettlerun (Success!)", "Complete an entire week's games."},
    {21, "A Bad Month", "Tackled every day of an entire month."},
    {22, "A Job Well Done", "Managed to complete an entire month's worth of games!"},
    {81, "Daily Challenges", "Header"},
    {82, "Novice", "Complete a simple Monday Adventure"},
    {83, "Novice (x5)", "Complete Multiple Mondays"},
    {84, "Learning", "Complete a Tuesday Adventure"},
    {85, "Learning (x5)", "Complete Multiple Tuesdays"},
    {86, "Water Wings", "Complete a Watery Wednesday Adventure"},
    {87, "Water Wings (x5)", "Complete Multiple Wednesdays"},
    {88, "Risky", "Complete a hard Thursday Adventure"},
    {89, "Risky (x5)", "Complete Multiple Thursdays"},
    {90, "Reckless", "Complete a difficult Friday Adventure"},
    {91, "Reckless (x5)", "Complete Multiple Fridays"},
    {92, "Wanderer", "Complete a lengthy Saturday Adventure"},
    {93, "Wanderer (x5)", "Complete Multiple Saturdays"},
    {94, "Impatient", "Complete a quick Sunday Adventure"},
    {95, "Impatient (x5)", "Complete Multiple Sundays"},
    {161, "Scoring", "Header"},
    {162, "1,000", "Scored more than 1,000 points in a single game."},
    {163, "10,000", "Scored more than 10,000 points in a single game."},
    {164, "100,000", "Scored more than 100,000 points in total."},
    {165, "Millionaire", "Scored more than a million points in total."},
    {166, "Tokens", "Header"},
    {167, "50", "Got an extra life by grabbing 50 tokens in a game."},
    {168, "250", "Collected more than 250 tokens in a single game."},
    {169, "5,000", "Collected more than 5,000 tokens on your quest."},
    {170, "15,000", "Collected more than 15,000 tokens on your quest."},
    {171, "50,000", "Collected more than 50,000 tokens on your quest."},
    {172, "Mr Money Bags", "Collected far too many tokens!"},
    {173, "Extra Lives", "Header"},
    {174, "1", "You got a life!"},
    {175, "5", "5 extra lives in the same game."},
    {176, "10", "You've earned 10 extra lives in a game."},
    {177, "25", "Wow!  Twenty Five extra lives in a single game!?"},
    {178, "1,000", "You've earned over 1,000 extra lives, so far."},
    {179, "Zazod", "Captured and collected a Zazod."},
    {180, "Friendly", "Rescued the enemy!"},
    {181, "Frozen", "Froze and collected 6 enemies."},
    {201, "Weapons", "Header"},
    {202, "Flower", "Threw a Flower"},
    {203, "Flower Power", "Threw over 500 flowers"},
    {204, "Ice Grass", "Threw one of those Ice things."},
    {205, "Hyper Ice Grass", "Threw over 500 odd looking splodges."},
    {206, "Sphere", "Threw a Sphere."},
    {207, "Sphere Chucker", "Threw over 500 spheres."},
    {208, "Continue?", "Header"},
    {209, "CREDIT", "Collected all 6 letterboards to earn a continue."},
    {210, "Continued", "Continued your game."},
    {211, "Try, try again", "Continued twice."},
    {212, "Winning", "Header"},
    {213, "Flawless Victory", "A whole level without losing a life."},
    {214, "Taking home a Prize", "Took home a Flower"},
    {241, "Oddball Bonuses!", "Header"},
    {242, "Eeeuw, Squishy", "Hopped on a Dizudi"},
    {243, "Take a Ride", "Crossed the line!"},
    {244, "Cold Swirly Thing", "Froze a spinner!  Not many other ways to kill that!"},
    {245, "Combo 3", "Hit 3 baddies with the same Flower"},
    {246, "Combo 5", "Hit 5 baddies with the same Flower"},
    {247, "Combo 10", "Hit 10 baddies with the same Flower"},
    {248, "Tumbled", "Fell without stopping."},
    {249, "Wheeeee", "Fell past the screen 5 times!"},
    {250, "You can stop, now", "This isn't Portal, you know..."},
    {251, "D'oh!", "Don't eat the bananas"},
    {252, "Happy Bananas", "The bananas went home!"},
    {253, "Bouncy Bouncy", "Really likes springs"},
    {254, "Pop!", "You burst a bubble!"},
    {255, "Rainbow Brite", "Sent a Wimbletoe Home."},
    {256, "Double Rainbow!", "What does this mean?"},
    {721, "Kills", "Header"},
    {722, "Bat", "Defeated"},
    {723, "Jack", "Defeated"},
    {724, "J-Walker", "Defeated"},
    {725, "Spinner", "Defeated"},
    {726, "Duckie", "Defeated"},
    {727, "", "Header"},
    {728, "Fred", "Defeated"},
    {729, "Dizudi", "Defeated"},
    {730, "Dazuzor", "Defeated"},
    {731, "Didar", "Defeated"},
    {732, "Crab", "Defeated"},
    {733, "Rudud", "Defeated"},
    {734, "Blockman", "Defeated"},
    {735, "Zazod", "Defeated"},
    {736, "Steve", "Defeated"},
    {737, "Unicorn", "Defeated"},
    {738, "Idigidragon", "Defeated"},
    {739, "Munky", "Defeated"},
    {740, "Varu", "Defeated"},
    {741, "Mr Dezuzi", "Defeated"},
    {742, "Sticky", "Defeated"},
    {743, "Sheepy", "Defeated"},
    {744, "Wooly", "Defeated"},
    {745, "Squiggly", "Defeated"},
    {746, "Key", "Defeated"},
    {761, "", "Header"},
    {762, "Bo", "Defeated"},
    {763, "Ard", "Defeated"},
    {764, "Ze Rudo", "Defeated"},
    {765, "Gee", "Defeated"},
    {766, "Skippy", "Defeated"},
    {767, "Dez", "Defeated"},
    {768, "Derove", "Defeated"},
    {769, "Terry", "Defeated"},
    {770, "Vuzuv", "Defeated"},
    {771, "Elf", "Defeated"},
    {772, "FruitFace", "Defeated"},
    {773, "Hobrin", "Defeated"},
    {774, "Hoppit", "Defeated"},
    {775, "Cloaky", "Defeated"},
    {776, "Vallic", "Defeated"},
    {777, "Plumby", "Defeated"},
    {778, "Zombie", "Defeated"},
    {779, "Carmel", "Defeated"},
    {780, "Vevarevad Avidu", "Defeated"},
    {781, "Dozozadov", "Defeated"},
    {782, "Duzuvidud", "Defeated"},
    {783, "Dazavadar", "Defeated"},
    {784, "Rododuzir", "Defeated"},
    {785, "Bad Santa", "Defeated"},
    {786, "Hat", "Defeated"},
    {841, "Hats", "Header"},
    {842, "Bat", "Collected"},
    {843, "Jack", "Collected"},
    {844, "J-Walker", "Collected"},
    {845, "", "Header"},
    {846, "Duckie", "Collected"},
    {847, "", "Header"},
    {848, "Fred", "Collected"},
    {849, "Dizudi", "Collected"},
    {850, "Dazuzor", "Collected"},
    {851, "", "Header"},
    {852, "Crab", "Collected"},
    {853, "Rudud", "Collected"},
    {854, "Blockman", "Collected"},
    {855, "", "Header"},
    {856, "Steve", "Collected"},
    {857, "Unicorn", "Collected"},
    {858, "", "Header"},
    {859, "", "Header"},
    {860, "Varu", "Collected"},
    {861, "Mr Dezuzi", "Collected"},
    {862, "Sticky", "Collected"},
    {863, "Sheepy", "Collected"},
    {864, "Wooly", "Collected"},
    {865, "Squiggly", "Collected"},
    {866, "Key", "Collected"},
    {881, "", "Header"},
    {882, "Bo", "Collected"},
    {883, "Ard", "Collected"},
    {884, "Ze Rudo", "Collected"},
    {885, "Gee", "Collected"},
    {886, "Skippy", "Collected"},
    {887, "Dez", "Collected"},
    {888, "Derove", "Collected"},
    {889, "Terry", "Collected"},
    {890, "", "Header"},
    {891, "Elf", "Collected"},
    {892, "FruitFace", "Collected"},
    {893, "", "Header"},
    {894, "Hoppit", "Collected"},
    {895, "Cloaky", "Collected"},
    {896, "Vallic", "Collected"},
    {897, "Plumby", "Collected"},
    {898, "Zombie", "Collected"},
    {899, "Carmel", "Collected"},
    {900, "", "Header"},
    {901, "", "Header"},
    {902, "", "Header"},
    {903, "Dazavadar", "Collected"},
    {904, "Rododuzir", "Collected"},
    {905, "", "Header"},
    {906, "Hat", "Collected"},
};

using AwardTableTest = RecordsTest;

// Every number from 0 up to AwardCount is checked, not just the listed ones, so a title or
// description written into a gap such as 23..80 fails here as well.
TEST_F(AwardTableTest, EveryEntryMatchesTheFullList) {
    DefineAwards();
    AddHatPages();
    std::map<int, std::pair<std::string, std::string>> want;
    for (const Row& r : kRows) want[r.n] = {r.name, r.info};
    // A repeated number in kRows would overwrite its map entry and shrink this count, so the check
    // keeps the list free of duplicates.
    ASSERT_EQ(want.size(), 192u);
    for (int n = 0; n < AwardCount; ++n) {
        const auto it = want.find(n);
        // A number absent from kRows must be empty in both arrays.
        const std::string name = it == want.end() ? "" : it->second.first;
        const std::string info = it == want.end() ? "" : it->second.second;
        EXPECT_EQ(AchName[n], name) << "number " << n;
        EXPECT_EQ(AchInfo[n], info) << "number " << n;
    }
    // AchTo holds the last number defined, here the final hat row.
    EXPECT_EQ(AchTo, 906);
}

// Only DefineAwards runs here, so the hat pages from 841 up are still empty.
TEST_F(AwardTableTest, CountsOfRows) {
    DefineAwards();
    int awards = 0, headings = 0, untitled = 0;
    for (int n = 0; n < AwardCount; ++n) {
        // A row whose name and description are both empty, such as an unused gap number, counts as
        // neither a heading nor an award.
        if (AchInfo[n] == "Header") {
            ++headings;
            if (AchName[n].empty()) ++untitled;
        } else if (!AchName[n].empty()) {
            ++awards;
        }
    }
    // Before the hat pages: 125 awards and 15 headings, two of them untitled (727, 761).
    EXPECT_EQ(awards, 125);
    // The 15 headings are 1, 6, 11, 18, 81, 161, 166, 173, 201, 208, 212, 241, 721, 727 and 761.
    EXPECT_EQ(headings, 15);
    EXPECT_EQ(untitled, 2);
    // Without the hat pages the highest defined number is the last defeat row.
    EXPECT_EQ(AchTo, 786);
}

// The titles are read from BadName and BadHard when DefineAwards and AddHatPages run, so changes
// made before those calls show up in the table.
TEST_F(AwardTableTest, TitlesComeFromTheRosterAsItStands) {
    BadName[1] = "Flappy";
    BadHard[14] = 3;  // a kind that can be met gets its hat award
    DefineAwards();
    AddHatPages();
    // Kind 1 renamed reaches both its defeat row (721 + 1) and its hat row (841 + 1).
    EXPECT_EQ(AchName[722], "Flappy");
    EXPECT_EQ(AchName[842], "Flappy");
    EXPECT_EQ(AchName[855], "Zazod");
    EXPECT_EQ(AchInfo[855], "Collected");
    // Kinds 4 and 6 stay spacers on the hat page whatever their hardness.
    BadHard[4] = 5;
    // Both arrays are emptied so the checks below see only what the second definition writes, not
    // titles left from the first.
    AchName.fill("");
    AchInfo.fill("");
    DefineAwards();
    AddHatPages();
    // 845 is the hat row of kind 4 (841 + 4).
    EXPECT_EQ(AchName[845], "");
    EXPECT_EQ(AchInfo[845], "Header");
}
}  // namespace
