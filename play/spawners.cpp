// Spawner cells: rows of moving platforms, their re-arming, and enemies entering the level.
// A column's screen x is compared as a real number: the camera's fraction counts.
#include "play/spawners.h"

#include "core/display.h"
#include "core/random.h"
#include "level/getlevel.h"
#include "level/spawn.h"
#include "level/world.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/player.h"

namespace {
// Screen x of the column's drawing point.
double ColumnScreenX(int x) { return x * 64 - static_cast<double>(scrx); }

// Platform spawners fire only while their column lies less than 180 px off either edge.
bool InSpawnWindow(double sx) { return sx < JScrw + 180 && sx > -180; }

constexpr int PlatMargin = 180;
}  // namespace

void PlatHSpawner(int x, int y) {
    const int at = GridAt(x, y);
    const int c = grid[at];
    if (c <= CellPlatH || c >= CellPlatV) return;
    const double sx = ColumnScreenX(x);
    if (!InSpawnWindow(sx)) return;
    const int n = c - CellPlatH;
    const int j = RandInt(-120, 120);  // one offset shared by the whole row
    for (int i = 1; i <= n; ++i) {
        const int row = TakeObj();
        if (row < 0) continue;
        const int o = row * ObjFields;
        const int step = (i - 1) * 64;
        const int b = sx >= 0 ? x * 64 - 8 + step : x * 64 - 8 - step;
        Obj[o + okind] = KindPlatH;
        Obj[o + ox] = static_cast<float>(b + j);
        Obj[o + oy] = static_cast<float>(y * 64 + cy - 4);
        Obj[o + oxs] = -3.0f * zspd;
        Obj[o + oys] = 0.0f;
        Obj[o + oang] = 0.0f;
        Obj[o + ospin] = 0.0f;
        Obj[o + omove] = MovePlatH;
        Obj[o + oanim] = 0.0f;
        Obj[o + ostate] = StatePlatform;
        Obj[o + oalpha] = 1.0f;
        Obj[o + olo] = static_cast<float>(b - 256);
        Obj[o + ohi] = static_cast<float>(b + 256);
        Obj[o + otravel] = static_cast<float>(64 * RandInt(3, 5));
        Obj[o + ohp] = 1.0f;
        Obj[o + ocombo] = 0.0f;
        Obj[o + ocol] = static_cast<float>(gridi[at]);
        Obj[o + ocolx] = 0.0f;
        Obj[o + ocoly] = 0.0f;
    }
    grid[at] = c + 20;
}

void PlatVSpawner(int x, int y) {
    const int at = GridAt(x, y);
    const int c = grid[at];
    if (c <= CellPlatV || c >= CellPlatSpent) return;
    const double sx = ColumnScreenX(x);
    if (!InSpawnWindow(sx)) return;
    const int n = c - CellPlatV;
    const int h = 32 * RandInt(2, 8);  // one half range shared by the whole row
    const int top = y * 64 + cy;
    for (int i = 1; i <= n; ++i) {
        const int row = TakeObj();
        if (row < 0) continue;
        const int o = row * ObjFields;
        const int step = (i - 1) * 64;
        Obj[o + okind] = KindPlatV;
        Obj[o + ox] = static_cast<float>(sx >= 0 ? x * 64 - 8 + step : x * 64 - 8 - step);
        Obj[o + oy] = static_cast<float>(top);
        Obj[o + oys] = -3.0f * zspd;
        Obj[o + oxs] = 0.0f;
        Obj[o + oang] = 0.0f;
        Obj[o + ospin] = 0.0f;
        Obj[o + omove] = MovePlatV;
        Obj[o + oanim] = 0.0f;
        Obj[o + ostate] = StatePlatform;
        Obj[o + oalpha] = 1.0f;
        // The travel stays on screen: 32 px from its top and bottom.
        Obj[o + olo] = static_cast<float>(top - h < 32 ? 32 : top - h);
        Obj[o + ohi] = static_cast<float>(top + h > JScrh - 32 ? JScrh - 32 : top + h);
        Obj[o + otravel] = static_cast<float>(64 * RandInt(3, 5));
        Obj[o + ohp] = 1.0f;
        Obj[o + ocombo] = 0.0f;
        Obj[o + ocol] = static_cast<float>(gridi[at]);
        Obj[o + ocolx] = 0.0f;
        Obj[o + ocoly] = 0.0f;
    }
    grid[at] = c + 20;
}

void RearmSpawner(int x, int y) {
    const int at = GridAt(x, y);
    const int v = grid[at];
    if (v <= CellPlatSpent || v >= CellPlatSpent + 20) return;
    const double sx = ColumnScreenX(x);
    if (sx > JScrw + PlatMargin || sx < -PlatMargin) grid[at] = v - 20;
}

void EnemySpawner(int x, int y) {
    const int at = GridAt(x, y);
    // No left bound: a cell that waited for a free row fires even off screen.
    const bool inReach = ColumnScreenX(x) < JScrw + PlatMargin;
    if (!inReach) return;
    if (grid[at] > CellBad && grid[at] < 200 && pPower == 33) {
        grid[at] = CellToken;
        gridi[at] = 24;
    }
    const int code = grid[at];
    const bool spawns =
        (code > CellBad && code < 200 && pPower != 33) || (code > CellBoss && code < 3600);
    if (!spawns) return;
    int kind = code - CellBad;
    int state = StateNormal;
    constexpr int bases[] = {CellBoss, CellBig2, CellBig3, CellBig4, CellTough};
    constexpr int states[] = {StateBoss, StateBig2, StateBig3, StateBig4, StateTough};
    for (int k = 0; k < 5; ++k) {
        if (code > bases[k]) {
            kind = code - bases[k];
            state = states[k];
        }
    }
    if (kind == 31 && fezcount >= 2) {
        grid[at] = CellEmpty;  // too many Dez about: this one never comes
        return;
    }
    AddBad(x, y, kind, state, 1, 0);
}
