// Time to build one level with GetLevel, median over the days of a year, levels 1-4 of each
// day built in order as a game builds them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/roster.h"
#include "play/game.h"
#include "tools/shared/cli.h"

const char* const kHelp =
    "usage: bench_levelbuild\n"
    "Time to build one level with GetLevel, median over the days of a year, levels 1 to 4 of\n"
    "each day built in order as a game builds them.\n"
    "\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  ./bench_levelbuild\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_levelbuild", kHelp);
    cli.NoMore("takes no arguments");
    // The roster is registered once, before any level is built; StartUpTables does the same in the
    // game.
    RegisterBaddies();
    std::vector<double> ms;
    for (int m = 1; m <= 12; ++m) {
        // 2026 is not a leap year, so the loops visit 365 days and time 1,460 builds.
        for (int d = 1; d <= DaysInMonth(2026, m); ++d) {
            ChooseDay(2026, m, d);
            for (int level = 1; level <= 4; ++level) {
                // The global Level is set to the level about to be built, so it matches the
                // GetLevel argument, with levels 1 to 4 in order within each day.
                Level = level;
                const auto t0 = std::chrono::steady_clock::now();
                GetLevel(GameMode, level);
                const auto t1 = std::chrono::steady_clock::now();
                ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("levels built: %zu\n", ms.size());
    // ms is sorted, so index size/2 is the median and size*9/10 the 90th percentile. With 1,460
    // times those are indices 730 and 1,314, and back() is the slowest.
    std::printf("median %.3f ms, 90th %.3f ms, max %.3f ms\n", ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
    return 0;
}
