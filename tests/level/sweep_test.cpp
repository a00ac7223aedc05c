// Every day of 2000-2029, levels 1-4, built in a game's order.
#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/roster.h"
#include "level/titles.h"
#include "play/game.h"

namespace {

TEST(LevelSweep, EnemySetsTitlesAndBossesOfThirtyYears) {
    RegisterBaddies();
    uint64_t maxDraws = 0;
    int days = 0;
    for (int y = 2000; y <= 2029; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= DaysInMonth(y, m); ++d) {
                ChooseDay(y, m, d);
                ++days;
                std::set<int> drawnBosses;
                for (int level = 1; level <= 4; ++level) {
                    Level = level;
                    ResetRandDraws();
                    GetLevelBaddies(GameMode, level, PlayDay);
                    maxDraws = std::max(maxDraws, RandDraws());
                    for (int s = 1; s <= 5; ++s) {
                        ASSERT_GE(BadSel[s], 1);
                        ASSERT_LE(BadSel[s], 50);
                    }
                    ASSERT_EQ(BadSel[6], 14);
                    const std::string title = GetLevelTitle(GameMode, level);
                    ASSERT_FALSE(title.empty());
                    ASSERT_LE(title.size(), 51u);
                    // Placements along a level of any length use the five kinds, 14 or 4.
                    LevelLong = 120 + (d * 37 + level * 101) % 831;
                    for (int column = 0; column < 1000; column += 97) {
                        const int k = ABaddy(column);
                        ASSERT_TRUE(k == 14 || k == 4 || (k >= 1 && k <= 50)) << k;
                    }
                    world = (PlayDay == 4 && level == 4) ? 10 : 1 + (d + level) % 7;
                    hasWater = PlayDay == 2 ? 1 : (d % 3) - 1;
                    const int boss = ABoss();
                    ASSERT_TRUE(boss == 10 || boss == 17 || boss == 18 || boss == 34 || boss == 37 ||
                                boss == 44 || boss == 45 || boss == 49);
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
    EXPECT_EQ(days, 10958);
    // The heaviest enemy-set choice of these years.
    EXPECT_EQ(maxDraws, 5109u);
    RecordProperty("max_draws", static_cast<int>(maxDraws));
    std::printf("heaviest enemy-set choice: %llu draws\n", static_cast<unsigned long long>(maxDraws));
}

}  // namespace
