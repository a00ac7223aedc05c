// "Build - 7", the finishing sweep: steps beside tall walls, the temporary floors taken out,
// two ledge fixes and the platforms of the middle stretch; then "Build - End".
#include "core/ink.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/build_cells.h"
#include "level/contents.h"
#include "state/level.h"
#include "level/trace.h"
#include "level/world.h"
#include "state/game.h"
#include "records/awards.h"

namespace {

bool Ground(int code) { return Solid(code) || Floor(code); }
bool IsBoss(int code) { return code > CellBoss && code < CellBig2; }

// One rule of the middle stretch: a platform spawner over an empty cell.
void MidRule(int x, int y, int odds, int style) {
    if (!(RandInt(0, odds) < 2 && Cell(x, y) == CellEmpty && y > 2 && Plan.MidStyle == style)) return;
    const int n = RandInt(2, 3);
    const int ink = LightCol();
    // On 1 April the stretch can reach past the exit, where the boss stands: keep the boss.
    if (IsBoss(Cell(x, y - 1))) return;
    Cell(x, y - 1) = CellPlatH + n;
    CellInk(x, y - 1) = ink;
}

}  // namespace

void WallSteps(int x) {
    for (int y = 0; y <= 8; ++y) {
        bool step = true;
        for (int k = 0; k < 4 && step; ++k) step = Solid(Cell(x, y + k));
        for (int k = 0; k < 4 && step; ++k) {
            const int left = Cell(x - 1, y + k);
            step = !Floor(left) && !Solid(left) && left != CellSpring;
        }
        if (!step) continue;
        switch (RandInt(0, 3)) {
            case 1: Cell(x - 1, y + 2) = CellFloor; break;
            case 2: Cell(x - 1, y + 3) = CellFloor; break;
            case 3: Cell(x - 1, y + 2) = CellSpring; break;
            default: Cell(x - 1, y + 4) = CellSpring; break;
        }
    }
}

void LedgeFixes(int x, int y) {
    if (Cell(x, y) == CellTempFloor) Cell(x, y) = CellEmpty;
    if (!(x > 0 && y > 1 && y < 18 && x < 999)) return;
    // A: under a corner, the ground becomes plain floor, with a second floor lower down.
    if (Solid(Cell(x - 1, y - 1)) && Ground(Cell(x, y + 1)) && !Solid(Cell(x, y))) {
        Cell(x, y + 1) = CellFloor;
        if (y < 12) {
            for (int k = 3; k <= 5; ++k) {
                if (Cell(x, y + k) == CellEmpty) {
                    Cell(x, y + k) = CellFloor;
                    break;
                }
            }
        }
    }
    // B: a one-row gap under a solid cell loses its ground unless the left holds it in.
    if (Solid(Cell(x, y - 1)) && Ground(Cell(x, y + 1)) && !Solid(Cell(x, y)) && !Solid(Cell(x - 1, y + 1)) &&
        !Solid(Cell(x - 1, y)))
        Cell(x, y + 1) = CellEmpty;
}

void MidPlatforms(int x, int y) {
    if (!(x > Plan.MidFrom && x < Plan.MidTo)) return;
    MidRule(x, y, 50, 1);
    MidRule(x, y, 120, 3);
}

void FinishSweep() {
    BuildTrace("Build - 7");
    for (int x = 0; x <= 998; ++x) {
        if (x > 0) WallSteps(x);
        for (int y = 0; y <= 18; ++y) {
            LedgeFixes(x, y);
            MidPlatforms(x, y);
        }
    }
}

void LevelFinish() {
    BuildTrace("Build - End");
    intro = 120;
    outro = 0;
    PlaySFX(SfxLevelStart, 1.0f, 1.0f, 0.0f);
    for (int n = 1; n <= 30; ++n) ThisBest[n] = 0;
}

void LevelContents(int day, int level) {
    OverhangCleanUp();
    BuildReseed(day, level, 4);
    PlaceTokens();
    PlaceItems();
    BuildReseed(day, level, 6);
    PlaceEnemies(level);
    BossArena();
    BuildReseed(day, level, 7);
    FinishSweep();
    LevelFinish();
}
