// Whole levels: every day of 2020-2029, levels 1-4 built in a game's order.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/display.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/roster.h"
#include "level/world.h"
#include "play/game.h"
#include "records/awards.h"

namespace {

bool ValidCode(int code, int x, int y) {
    switch (code) {
        case 0: case 1: case 2: case 3: case 5: case 7: case 9:
        case 248: case 250:
            return true;
        case CellTempFloor:
            return y == 19 || x == 999;  // the sweep ends at row 18 and column 998
        default: break;
    }
    const auto in = [code](int lo, int hi) { return code >= lo && code <= hi; };
    if (in(21, 24) || in(31, 34) || in(41, 44)) return true;
    if (in(201, 203) || in(222, 227)) return true;
    if (in(5002, 5005) || in(5011, 5015)) return true;
    // Spawners: a base and a roster kind 1..50.
    for (int base : {CellBad, CellBoss, CellBig2, CellBig3, CellBig4, CellTough})
        if (in(base + 1, base + 50)) return true;
    return false;
}

// What is wrong with the level just built, or "".
std::string LevelFault() {
    int bosses = 0;
    for (int y = 0; y < GridRows; ++y) {
        for (int x = 0; x < GridCols; ++x) {
            const int code = grid[GridAt(x, y)];
            const auto at = [x, y] { return " at " + std::to_string(x) + "," + std::to_string(y); };
            if (y >= 20) {
                if (code != CellEmpty) return "code " + std::to_string(code) + at();
                continue;
            }
            if (!ValidCode(code, x, y)) return "code " + std::to_string(code) + at();
            if (code > CellBoss && code < CellBig2) {
                ++bosses;
                if (x != evilat) return "boss off its column" + at();
            }
        }
    }
    if (bosses != 1) return std::to_string(bosses) + " bosses";
    if (evilat < LevelLong - 48 || evilat > LevelLong + 8) return "boss column " + std::to_string(evilat);
    // The exit: a ladder from the top down to row 11 at least (row 12 can take a platform
    // spawner of a middle stretch lying past the exit on 1 April).
    const int exitCol = LevelLong + 20;
    if (exitCol < 140 || exitCol > 970) return "exit column " + std::to_string(exitCol);
    for (int y = 0; y <= 11; ++y)
        if (grid[GridAt(exitCol, y)] != CellLadder) return "exit ladder broken in row " + std::to_string(y);
    if (intro != 120 || outro != 0) return "intro/outro";
    return "";
}

uint64_t LevelHash() {
    uint64_t h = 1469598103934665603ULL;
    const auto mix = [&h](int v) {
        h ^= static_cast<uint32_t>(v);
        h *= 1099511628211ULL;
    };
    // Rows 0..19 of the four tables: what a level is made of.
    for (int i = 0; i < GridCols * 20; ++i) {
        mix(grid[i]);
        mix(gridi[i]);
        mix(gridb[i]);
        mix(gridbi[i]);
    }
    for (int v : {LevelLong, world, evilat, hasWater, tweedoo, ColA, ColB, PickedTune}) mix(v);
    return h;
}

class Levels : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        RegisterBaddies();
        JScrw = 1280;
        JScrh = 960;
    }
    // The four levels of a day in order, as a game builds them; a hash of each.
    static std::vector<uint64_t> BuildDay(int y, int m, int d, std::string& fault) {
        std::vector<uint64_t> out;
        ChooseDay(y, m, d);
        std::set<int> bossKinds;
        for (int level = 1; level <= 4; ++level) {
            Level = level;
            GetLevel(GameMode, level);
            out.push_back(LevelHash());
            if (!fault.empty()) continue;
            fault = LevelFault();
            if (!fault.empty()) {
                fault += " (level " + std::to_string(level) + ")";
                continue;
            }
            // No boss twice in a day, but the fixed bosses of world 10 and Christmas.
            int boss = 0;
            for (int x = 0; x < GridCols && !boss; ++x)
                for (int r = 0; r < 20; ++r)
                    if (grid[GridAt(x, r)] > CellBoss && grid[GridAt(x, r)] < CellBig2) boss = grid[GridAt(x, r)] - CellBoss;
            const bool fixed = world == 10 || (PlayMonth == 12 && PlayDate >= 24 && PlayDate <= 26);
            if (fixed) {
                if (boss != (world == 10 ? KindHobrin : KindBadSanta)) fault = "fixed boss " + std::to_string(boss);
            } else {
                if (boss != BossKind[Bosses[level]]) fault = "boss not recorded";
                if (!bossKinds.insert(boss).second) fault = "boss " + std::to_string(boss) + " again";
            }
        }
        return out;
    }
};

TEST_P(Levels, EveryDayOfTheYear) {
    const int year = GetParam();
    std::map<int, std::vector<uint64_t>> built;
    int dayNo = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysInMonth(year, m); ++d, ++dayNo) {
            std::string fault;
            const auto hashes = BuildDay(year, m, d, fault);
            ASSERT_EQ(fault, "") << year << "-" << m << "-" << d;
            if (dayNo % 10 == 0) {
                // Twice in a row.
                std::string again;
                EXPECT_EQ(BuildDay(year, m, d, again), hashes) << year << "-" << m << "-" << d;
            }
            if (dayNo % 25 == 3) built[m * 100 + d] = hashes;
        }
    }
    // And again after the rest of the year was built.
    for (const auto& [md, hashes] : built) {
        std::string fault;
        EXPECT_EQ(BuildDay(year, md / 100, md % 100, fault), hashes) << year << "-" << md;
    }
}

INSTANTIATE_TEST_SUITE_P(Decade, Levels, ::testing::Range(2020, 2030));

TEST(LevelFinish, StatisticsOfALevelStartAtZero) {
    RegisterBaddies();
    ThisBest.fill(9);
    MyBest.fill(4);
    ChooseDay(2026, 12, 18);
    Level = 2;
    GetLevel(GameMode, 2);
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(ThisBest[n], 0);
    EXPECT_EQ(ThisBest[0], 9);
    EXPECT_EQ(ThisBest[31], 9);
    EXPECT_EQ(MyBest[5], 4);
    EXPECT_EQ(intro, 120);
    EXPECT_EQ(outro, 0);
}

}  // namespace
