/*
 * Checks what start-up leaves in the global tables and date fields. The fixture runs on a virtual
 * clock from 0 and afterwards undoes the fixed date, the virtual clock and StartUpOnly. With
 * StartUpOnly set, RunGame creates the tables and returns 0, so the tables can be dirtied first
 * and then seen reset. A second test calls SetToday alone at the last second of several month
 * ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "build_settings.h"
#include "app.h"
#include "core/draw.h"
#include "state/globals.h"
#include "core/ink.h"
#include "core/stars.h"
#include "frontend/calendar.h"
#include "frontend/credits.h"
#include "level/roster.h"
#include "level/world.h"
#include "platform/clock.h"
#include "play/player.h"
#include "records/awards.h"

namespace {

// Every table at its fixed size.
static_assert(std::tuple_size_v<decltype(Achieve)> == 30);
static_assert(std::tuple_size_v<decltype(Achieved)> == 1000);
static_assert(std::tuple_size_v<decltype(counters)> == 1000);
static_assert(std::tuple_size_v<decltype(AchName)> == 1000);
static_assert(std::tuple_size_v<decltype(AchInfo)> == 1000);
static_assert(std::tuple_size_v<decltype(Jumpy)> == 51);
static_assert(std::tuple_size_v<decltype(BadHard)> == 100);
static_assert(std::tuple_size_v<decltype(BadName)> == 100);
static_assert(std::tuple_size_v<decltype(Bosses)> == 10);
static_assert(std::tuple_size_v<decltype(TrailB)> == 10);
static_assert(std::tuple_size_v<decltype(TrailX)> == 100);
static_assert(std::tuple_size_v<decltype(TrailY)> == 100);
static_assert(std::tuple_size_v<decltype(TrailD)> == 100);
static_assert(std::tuple_size_v<decltype(ThisBest)> == 32);
static_assert(std::tuple_size_v<decltype(BadSel)> == 20);
static_assert(std::tuple_size_v<decltype(Title)> == 50);
static_assert(std::tuple_size_v<decltype(CalPoint)> == 500);
static_assert(std::tuple_size_v<decltype(bgstar)> == 500);
static_assert(std::tuple_size_v<decltype(grid)> == 25000);
static_assert(std::tuple_size_v<decltype(gridi)> == 25000);
static_assert(std::tuple_size_v<decltype(gridb)> == 25000);
static_assert(std::tuple_size_v<decltype(gridbi)> == 25000);
static_assert(std::tuple_size_v<decltype(CPal)> == 400);
static_assert(std::tuple_size_v<decltype(Obj)> == 24000);
static_assert(std::tuple_size_v<decltype(sprt)> == 50);
static_assert(std::tuple_size_v<decltype(Credit)> == 500);
static_assert(std::tuple_size_v<decltype(DrawMax)> == 20);
static_assert(std::tuple_size_v<decltype(DrawCount)> == 20);

// True when each element equals its type's value-initialised value: zero for numbers, empty for
// strings.
template <typename Table>
bool AllStart(const Table& t) {
    for (const auto& v : t)
        if (v != typename Table::value_type{}) return false;
    return true;
}

class StartUp : public ::testing::Test {
protected:
    // Each test starts at virtual time 0, so no result depends on the real clock.
    void SetUp() override { pf::UseVirtualClock(true, 0); }
    void TearDown() override {
        pf::UnfixNow();
        pf::UseVirtualClock(false);
        // Cleared here so a failed test cannot leave later RunGame calls stopping after start-up.
        StartUpOnly = false;
    }
};

TEST_F(StartUp, RunsHeadlessCreatesItsTablesAndReturns) {
    pf::FixNow(pf::LocalTime{2014, 3, 9, 12, 0, 0, 0});
    // Leftovers from earlier use are gone once the tables are created.
    grid[5] = 7;
    // Each write goes into a table that start-up has to recreate, so a leftover would fail an
    // AllStart check below.
    Obj[19999] = 1;
    Achieve[0] = 3;
    CPal[83] = 9;
    Credit[250] = "x";
    bgstar[499] = 2;
    StartUpOnly = true;
    EXPECT_EQ(RunGame(), 0);

    EXPECT_TRUE(AllStart(Achieve));
    EXPECT_TRUE(AllStart(Achieved));
    EXPECT_TRUE(AllStart(counters));
    EXPECT_TRUE(AllStart(Jumpy));
    EXPECT_TRUE(AllStart(Bosses));
    EXPECT_TRUE(AllStart(TrailB));
    EXPECT_TRUE(AllStart(TrailX));
    EXPECT_TRUE(AllStart(ThisBest));
    EXPECT_TRUE(AllStart(BadSel));
    EXPECT_TRUE(AllStart(CalPoint));
    EXPECT_TRUE(AllStart(bgstar));
    EXPECT_TRUE(AllStart(grid));
    EXPECT_TRUE(AllStart(gridbi));
    EXPECT_TRUE(AllStart(CPal));
    EXPECT_TRUE(AllStart(Obj));
    EXPECT_TRUE(AllStart(sprt));
    // The text lines are stored right after the table is made.
    EXPECT_EQ(Credit[0], "");
    EXPECT_EQ(Credit[1], "Quillop Vizezuzozi");
    // Slot 250 was dirtied above; it must now hold the text start-up writes.
    EXPECT_EQ(Credit[250], "Thanks for Playing");
    EXPECT_EQ(BadHard[0], 0);
    // The roster is filled before the award pages read it.
    EXPECT_EQ(tBad, 50);
    EXPECT_EQ(BadName[37], "Hobrin");
    EXPECT_EQ(AchName[722], "Bat");
    EXPECT_EQ(AchName[773], "Hobrin");

    // Only the weekday captions are filled in Title.
    const char* const captions[] = {"Monday - Part One",  "Tuesday - Part Two",
                                    "Wednesday - Part Three", "Thursday - Part Four",
                                    "Friday - Part Five", "Saturday Strolls", "Sunday Shorts"};
    for (int i = 0; i < 50; ++i) {
        // Indexes 31 to 37 hold the seven captions in week order, and every other index must be
        // empty.
        if (i >= 31 && i <= 37) EXPECT_EQ(Title[static_cast<size_t>(i)], captions[i - 31]);
        else EXPECT_EQ(Title[static_cast<size_t>(i)], "") << i;
    }

    // The fixed date of 9 March 2014 goes into both the To fields and the My fields.
    EXPECT_EQ(ToD, 9);
    EXPECT_EQ(ToM, 3);
    EXPECT_EQ(ToY, 2014);
    EXPECT_EQ(MyD, 9);
    EXPECT_EQ(MyM, 3);
    EXPECT_EQ(MyY, 2014);

    EXPECT_EQ(GameName, "#" + std::to_string(build::GameWeek) + " : Quillop Vizezuzozi");
    EXPECT_EQ(GameName.substr(0, 4), "#51 ");  // no leading zeros

    EXPECT_FLOAT_EQ(GradR, 0.1f);
    EXPECT_FLOAT_EQ(GradG, 0.0f);
    EXPECT_FLOAT_EQ(GradB, 0.3f);
    EXPECT_FLOAT_EQ(AimGradB, 0.8f);

    // A start-up-only run leaves the main and glow budgets at 50000 and particles at 0.
    EXPECT_EQ(DrawMax[DrawMain], 50000);
    EXPECT_EQ(DrawMax[DrawGlow], 50000);
    EXPECT_EQ(DrawMax[DrawParticle], 0);
}

TEST_F(StartUp, TodayOnTheLastDaysOfTheYear) {
    // Month ends, the leap day of 2012 among them, are read at 23:59:59, so a slip to the next day
    // would show.
    const std::pair<int, int> days[] = {{31, 12}, {1, 12}, {31, 1}, {30, 4}, {29, 2}};
    for (const auto& [d, m] : days) {
        pf::FixNow(pf::LocalTime{2012, m, d, 23, 59, 59, 0});
        SetToday();
        // Both day-and-month pairs must match the fixed date; only ToY's year is checked.
        EXPECT_EQ(ToD, d);
        EXPECT_EQ(ToM, m);
        EXPECT_EQ(ToY, 2012);
        EXPECT_EQ(MyD, d);
        EXPECT_EQ(MyM, m);
    }
}

}  // namespace
