// Every day of 2000-2029, levels 1-4, built in a game's order.
#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "level/trace.h"
#include "level/leveldate.h"
#include "level/roster.h"
#include "level/titles.h"
#include "play/game.h"

namespace {

// Each of the 10958 days is chosen once and its four levels built in turn, keeping the largest
// number of draws any single GetLevelBaddies call took.
TEST(LevelSweep, EnemySetsTitlesAndBossesOfThirtyYears) {
    RegisterBaddies();
    uint64_t maxDraws = 0;
    int days = 0;
    for (int y = 2000; y <= 2029; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= DaysInMonth(y, m); ++d) {
                // ChooseDay runs before the level loop, so all four levels of a day share the day
                // it picks.
                ChooseDay(y, m, d);
                ++days;
                // Kept per day: across levels 1-4, no boss other than 37 and 49 may appear twice
                // on the same day.
                std::set<int> drawnBosses;
                for (int level = 1; level <= 4; ++level) {
                    Level = level;
                    // Resetting first makes RandDraws count only this call's draws.
                    ResetRandDraws();
                    GetLevelBaddies(GameMode, level, PlayDay);
                    maxDraws = std::max(maxDraws, RandDraws());
                    for (int s = 1; s <= 5; ++s) {
                        ASSERT_GE(BadSel[s], 1);
                        ASSERT_LE(BadSel[s], 50);
                    }
                    // Slot 6 always holds kind 14, while slots 1-5 hold kinds 1-50.
                    ASSERT_EQ(BadSel[6], 14);
                    const std::string title = GetLevelTitle(GameMode, level);
                    ASSERT_FALSE(title.empty());
                    ASSERT_LE(title.size(), 51u);
                    // Placements along a level of any length use the five kinds, 14 or 4.
                    LevelLong = 120 + (d * 37 + level * 101) % 831;
                    // Eleven columns, 0 to 970 in steps of 97, so some lie past the level's end.
                    for (int column = 0; column < 1000; column += 97) {
                        const int k = ABaddy(column);
                        ASSERT_TRUE(k == 14 || k == 4 || (k >= 1 && k <= 50)) << k;
                    }
                    // World 10 only on PlayDay 4 at level 4, otherwise 1-7; for example d = 5,
                    // level = 3 gives 1 + 8 % 7 = 2.
                    world = (PlayDay == 4 && level == 4) ? 10 : 1 + (d + level) % 7;
                    // hasWater is forced to 1 on PlayDay 2, otherwise it is -1, 0 or 1.
                    hasWater = PlayDay == 2 ? 1 : (d % 3) - 1;
                    const int boss = ABoss();
                    ASSERT_TRUE(boss == 10 || boss == 17 || boss == 18 || boss == 34 || boss == 37 ||
                                boss == 44 || boss == 45 || boss == 49);
                    // Bosses 17 and 34 appear only from level 3 on.
                    if (level <= 2) {
                        ASSERT_TRUE(boss != 17 && boss != 34);
                    }
                    if (boss != 37 && boss != 49) {
                        ASSERT_TRUE(drawnBosses.insert(boss).second);
                    }
                }
            }
        }
    }
    // 30 years of 365 days plus the 8 leap days of 2000-2028 give 10958.
    EXPECT_EQ(days, 10958);
    // The heaviest enemy-set choice of these years.
    EXPECT_EQ(maxDraws, 5109u);
    // The count also goes into the test report and to standard output.
    RecordProperty("max_draws", static_cast<int>(maxDraws));
    std::printf("heaviest enemy-set choice: %llu draws\n", static_cast<unsigned long long>(maxDraws));
}

// Inclusive at both ends.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// GetLevel's set-up, parameter phase and hand-over over the same days (the terrain has a
// sweep of its own): every value in its range.
TEST(LevelSweep, ParametersOfThirtyYears) {
    RegisterBaddies();
    const std::set<int> floorInks = {6, 8, 11, 15, 18, 20, 22, 24, 26};
    for (int y = 2000; y <= 2029; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= DaysInMonth(y, m); ++d) {
                ChooseDay(y, m, d);
                for (int level = 1; level <= 4; ++level) {
                    Level = level;
                    // The same order as a real build, and the checks below read the state after
                    // hand-over.
                    LevelSetUp(GameMode, level);
                    LevelParameters(level);
                    LevelHandOver();
                    const LevelPlan& p = PlanParams;
                    // Adds the date and level to any failure message in this scope.
                    SCOPED_TRACE(std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d) +
                                 " level " + std::to_string(level));
                    ASSERT_TRUE(InRange(world, 1, 7) || world == 10);
                    ASSERT_TRUE(InRange(LevelLong, 120, 950));
                    ASSERT_TRUE(InRange(tweedoo, level - 6, 1));
                    ASSERT_TRUE(InRange(p.CountBase, 8, 25));
                    ASSERT_TRUE(InRange(p.TokenCount, 5, 200));
                    ASSERT_TRUE(InRange(p.ItemCount, 20, 145));
                    ASSERT_TRUE(InRange(p.BaddieCount, 24, 832));
                    // 1000 lies past every level's end, since LevelLong is at most 950.
                    ASSERT_TRUE(p.MidFrom == 1000 || InRange(p.MidFrom, 50, 396)) << p.MidFrom;
                    ASSERT_TRUE(p.MidTo == 1000 || InRange(p.MidTo, 87, 633)) << p.MidTo;
                    ASSERT_TRUE(InRange(p.MidStyle, -3, 3));
                    ASSERT_TRUE(InRange(p.RowA, 2, 13));
                    ASSERT_TRUE(InRange(p.RowB, 6, 13));
                    ASSERT_TRUE(InRange(p.RowC, 4, 13));
                    ASSERT_EQ(p.RowBOn, 1);
                    ASSERT_TRUE(InRange(p.RowCOn, 0, 1));
                    ASSERT_TRUE(InRange(p.RowStep, 0, 5));
                    // Hand-over may raise the row step by 0 to 2 over what the parameter phase
                    // chose.
                    ASSERT_TRUE(InRange(Plan.RowStep - p.RowStep, 0, 2));
                    ASSERT_EQ(p.GapA + p.GapB + p.GapC, 0);
                    ASSERT_TRUE(InRange(p.GapChance, 6, 300000));
                    ASSERT_TRUE(InRange(p.LadderChance, 20, 100000));
                    ASSERT_TRUE(InRange(p.SpanMin, 1, 80));
                    ASSERT_TRUE(InRange(p.SpanMax, 3, 100));
                    ASSERT_TRUE(p.PlatformChance == 20 || p.PlatformChance == 80);
                    ASSERT_TRUE(p.RoomChance == 20 || p.RoomChance == 0);
                    ASSERT_EQ(p.AltLayout, m == 4 && d == 1 ? 1 : 0);
                    ASSERT_TRUE(InRange(p.WaterDraw, -4, 1));
                    // After hand-over hasWater equals the plan's water draw.
                    ASSERT_EQ(hasWater, p.WaterDraw);
                    if (PlayDay == 2) {
                        ASSERT_EQ(hasWater, 1);
                    }
                    ASSERT_TRUE(floorInks.count(p.FloorInk)) << p.FloorInk;
                    ASSERT_TRUE(InRange(p.BackInk, 1, 24));
                    // Hand-over copies the plan's floor and back inks into ColA and ColB.
                    ASSERT_EQ(ColA, p.FloorInk);
                    ASSERT_EQ(ColB, p.BackInk);
                    ASSERT_EQ(zspd, 0.75f);
                    ASSERT_TRUE(InRange(PickedTune, 0, 37171650));
                    ASSERT_TRUE(InRange(PickedSpeed, 90, 110));
                }
            }
        }
    }
}

}  // namespace
