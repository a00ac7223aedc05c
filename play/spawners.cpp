// Spawner cells: rows of moving platforms, their re-arming, and enemies entering the level.
// A column's screen x is compared as a real number: the camera's fraction counts.
#include "play/spawners.h"

#include "state/display.h"
#include "core/random.h"
#include "state/level.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "state/hero.h"

namespace {
// Screen x of the column's drawing point.
double ColumnScreenX(int x) { return x * 64 - static_cast<double>(scrx); }

// Platform spawners fire only while their column lies less than 180 px off either edge.
bool InSpawnWindow(double sx) { return sx < JScrw + 180 && sx > -180; }

constexpr int PlatMargin = 180;

struct PlatformRow {
    float kind, move, x, y, xs, ys, lo, hi, col;
};

// One platform of a spawner's row; its travel is drawn here, one draw per platform.
void PutPlatform(int row, const PlatformRow& p) {
    float* o = &Obj[row * ObjFields];
    o[okind] = p.kind;
    o[ox] = p.x;
    o[oy] = p.y;
    o[oxs] = p.xs;
    o[oys] = p.ys;
    o[oang] = o[ospin] = o[oanim] = 0.0f;
    o[omove] = p.move;
    o[ostate] = StatePlatform;
    o[oalpha] = 1.0f;
    o[olo] = p.lo;
    o[ohi] = p.hi;
    o[otravel] = static_cast<float>(64 * RandInt(3, 5));
    o[ohp] = 1.0f;
    o[ocombo] = 0.0f;
    o[ocol] = p.col;
    o[ocolx] = o[ocoly] = 0.0f;
}

// The platforms of a row stand 64 px apart, growing away from the screen's nearer edge.
int PlatformX(int x, double sx, int i) {
    const int step = (i - 1) * 64;
    return sx >= 0 ? x * 64 - 8 + step : x * 64 - 8 - step;
}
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
        const int row = FreeObj();
        if (row < 0) continue;
        const int b = PlatformX(x, sx, i);
        PutPlatform(row, {KindPlatH, MovePlatH, static_cast<float>(b + j),
                          static_cast<float>(y * 64 + cy - 4), -3.0f * zspd, 0.0f,
                          static_cast<float>(b - 256), static_cast<float>(b + 256),
                          static_cast<float>(gridi[at])});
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
    // The travel stays on screen: 32 px from its top and bottom.
    const int lo = top - h < 32 ? 32 : top - h;
    const int hi = top + h > JScrh - 32 ? JScrh - 32 : top + h;
    for (int i = 1; i <= n; ++i) {
        const int row = FreeObj();
        if (row < 0) continue;
        PutPlatform(row, {KindPlatV, MovePlatV, static_cast<float>(PlatformX(x, sx, i)),
                          static_cast<float>(top), 0.0f, -3.0f * zspd, static_cast<float>(lo),
                          static_cast<float>(hi), static_cast<float>(gridi[at])});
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
