// "Build - 6": the enemy spawners on three-cell floors, the boss near the exit and the
// arena carved around it.
#include <cstdlib>
#include <string>

#include "core/random.h"
#include "state/day.h"
#include "level/build_cells.h"
#include "level/contents.h"
#include "state/level.h"
#include "level/roster.h"
#include "level/trace.h"
#include "level/world.h"

namespace {

constexpr int BossPlacement = 20;
constexpr int ZazodPlacement = 21;
constexpr int KindZazod = 14;

}  // namespace

Spot EnemySpot(int m) {
    for (int tries = 1;; ++tries) {
        int x = RandInt(30, LevelLong);
        if (m == BossPlacement) {
            // The boss keeps to the last columns; the first column draw is spent all the same.
            const int offset = RandInt(-48, 8);
            x = LevelLong + offset;
        }
        const int y = RandInt(1, 13);
        const bool ok = Cell(x, y - 1) == CellEmpty && Floor(Cell(x, y)) && Floor(Cell(x - 1, y)) &&
                        Floor(Cell(x + 1, y));
        if (m != BossPlacement && tries > 250) return Spot{x, 16};
        // Every level gets its boss: a fixed place when the search finds none.
        if (m == BossPlacement && tries > 2500) return Spot{LevelLong - 32, 8};
        if (ok) return Spot{x, y};
    }
}

void EnemySpawner(int m, const Spot& s, int level) {
    if (s.y >= 14) return;
    int& code = Cell(s.x, s.y - 1);
    int e = s.x;
    // Now and then the kind is chosen as if from anywhere in the level.
    if (RandInt(0, 10) < 2) e = RandInt(0, 999);
    int k = ABaddy(e);
    if (k == 5) k += RandInt(0, 1);  // the Duckie shoots left or right
    code = CellBad + k;
    // Size variants on Tuesday to Friday; each tried variant draws, the last hit wins.
    const int s5 = PlayDay <= 4 ? PlayDay : 0;
    const int lim = 100 - 5 * (PlayDay + level);
    if (s5 > 0 && RandInt(0, lim) == 1) code = CellBig2 + k;
    if (s5 > 1 && RandInt(0, static_cast<int>(lim * 1.5)) == 1) code = CellBig3 + k;
    if (s5 > 2 && RandInt(0, 2 * lim) == 1) code = CellBig4 + k;
    if (s5 > 3 && RandInt(0, 4 * lim) == 1) code = CellTough + k;
    if (m == BossPlacement) {
        evilat = s.x;
        code = CellBoss + ABoss();
    }
    if (m == ZazodPlacement) code = CellBad + KindZazod;
    CellInk(s.x, s.y - 1) = 0;
}

void PlaceEnemies(int level) {
    BuildTrace("Build - 6");
    if (Plan.BaddieCount < 30) Plan.BaddieCount = 30;
    const int count = Plan.BaddieCount;
    for (int m = 1; m <= count; ++m) {
        const Spot s = EnemySpot(m);
        EnemySpawner(m, s, level);
    }
}

void BossArena() {
    int ladderCol = 0;
    do {
        ladderCol = RandInt(evilat - 7, evilat + 7);
    } while (std::abs(ladderCol - evilat) <= 4);

    for (int r = 0; r <= 19; ++r) {
        // Two random holes a row; the boss's own column is spared.
        for (int n = 0; n < 2; ++n) {
            int c = RandInt(evilat - 8, evilat + 8);
            if (c == evilat) c = evilat + 1;
            Cell(c, r) = CellEmpty;
        }
        if (RandInt(0, 2) <= 1) {
            Cell(ladderCol, r) = CellLadder;
            CellInk(ladderCol, r) = 24;
        }
        // No water under the arena: a fall there costs no life.
        if (r > 13)
            for (int x = evilat - 8; x <= evilat + 8; ++x) Cell(x, r) = CellEmpty;
    }
    BuildTrace(std::to_string(evilat));

    for (int x = evilat - 20; x <= evilat + 20; ++x)
        for (int r = 0; r <= 13; ++r)
            if (isSolid(Cell(x, r), 0)) Cell(x, r) = CellEmpty;

    // Two floors across the boss's beat.
    for (int x = evilat - 4; x <= evilat + 4; ++x) {
        for (int r : {5, 10}) {
            if (Cell(x, r) == CellEmpty) {
                Cell(x, r) = CellFloor;
                CellInk(x, r) = 26;
            }
        }
    }
}
