/*
 * Creates objects in the shared Obj pool, each a row of ObjFields floats taken with FreeObj.
 * AddBad puts one enemy at a grid cell, gets its start speed and movement from SpawnMotion's
 * per-kind table, and adds a drawn jitter. Smash and Smash2 both run Burst, which makes rings of
 * sparks and finishes each with FinishSpark; they differ only in how speeds are drawn. Give plays
 * a sound, may add a creature and drops a pickup into a nearby empty cell. All of them draw from
 * the one shared generator, so how many draws are made depends on the kinds spawned and on whether
 * the pool has room.
 */
#include "level/spawn.h"

#include <cassert>
#include <cmath>

#include "core/random.h"
#include "core/sound.h"
#include "state/level.h"
#include "level/world.h"
#include "state/game.h"

namespace {
// Start speeds and movement type of a creature kind. A kind that draws its speed
// (28..33) does so here; the table's fixed speeds scale with zspd unless noted.
void SpawnMotion(int kind, float& xs, float& ys, int& move) {
    // Unknown kinds fall to the default slow walk. A negative xs moves left. Kinds 19, 38, 40, 41
    // and 42 have fixed speeds that zspd does not scale. Example: kind 3 at zspd 0.75 gets -0.9.
    xs = 0.0f;
    ys = 0.0f;
    move = MoveWalk;
    switch (kind) {
        case 1: xs = -4.0f * zspd; ys = -2.0f; move = MoveHop; break;
        case 2: xs = -0.75f * zspd; move = MoveBounce; break;
        case 3: xs = -1.2f * zspd; move = MoveWalk; break;
        case 4: move = MoveStill; break;
        case 5: move = MoveShootLeft; break;
        case 6: move = MoveShootRight; break;
        case 7: xs = -5.0f * zspd; move = MoveChase; break;
        case 8: xs = -2.0f * zspd; move = MovePace; break;
        case 9: xs = -7.0f * zspd; move = MoveSurge; break;
        case 10: move = MoveGiftLeap; break;
        case 11: xs = -2.4f * zspd; move = MoveWalk; break;
        case 12: xs = -3.0f * zspd; move = MoveStep; break;
        case 13: xs = -4.0f * zspd; move = MoveWalk; break;
        case 14: xs = -0.5f * zspd; move = MoveStraight; break;
        case 15: xs = -8.5f * zspd; move = MoveChase; break;
        case 16: xs = -3.0f * zspd; ys = -2.0f; move = MoveHop; break;
        case 17: move = MoveBurrow; break;
        case 18: move = MoveBossLob; break;
        case 19: xs = -12.0f; move = MoveSurge; break;
        case 20: move = MoveLob; break;
        case 21: xs = -4.0f * zspd; move = MoveWalk; break;
        case 22: xs = -3.0f * zspd; move = MoveLeap; break;
        case 23: xs = -1.2f * zspd; move = MoveWalk; break;
        case 24: xs = -1.0f * zspd; move = MoveWalk; break;
        case 25: xs = -6.0f * zspd; move = MoveBounce; break;
        case 26: xs = -6.0f * zspd; move = MoveWalk; break;
        case 27: xs = -6.0f * zspd; move = MoveHop; break;
        // Kinds 28..33 are the only cases that draw here, so spawning one uses one extra draw from
        // the shared stream.
        case 28: xs = -static_cast<float>(RandFloat(4, 6)) * zspd; move = MoveChase; break;
        case 29: xs = -static_cast<float>(RandFloat(2, 4)) * zspd; move = MoveBounce; break;
        case 30: xs = -static_cast<float>(RandFloat(1, 2)) * zspd; move = MoveHop; break;
        case 31: xs = -static_cast<float>(RandFloat(2, 3)) * zspd; move = MoveHome; break;
        case 32: xs = -static_cast<float>(RandFloat(1, 2)) * zspd; move = MoveBomber; break;
        case 33: xs = -static_cast<float>(RandFloat(4, 8)) * zspd; move = MoveChaseHop; break;
        case 34: move = MoveBossShoot; break;
        case 35: xs = -2.0f * zspd; ys = -2.0f; move = MoveHop; break;
        case 36: xs = -1.8f * zspd; move = MoveWalk; break;
        case 37: move = MoveBossToss; break;
        case 38: xs = -3.0f; move = MoveHopWalk; break;
        case 39: move = MoveStill; break;
        case 40: xs = -12.0f; move = MoveSurge; break;
        case 41: xs = -2.0f; move = MoveChaseHop; break;
        case 42: xs = -0.75f; move = MoveWalk; break;
        case 43: xs = -7.0f * zspd; move = MoveWalk; break;
        case 44: move = MoveBossDrop; break;
        case 45: move = MoveHover; break;
        case 46: xs = -1.2f * zspd; move = MoveWalk; break;
        case 47: xs = -18.0f * zspd; move = MoveDash; break;
        case 48: xs = -18.0f * zspd; move = MoveDash; break;
        case 49: move = MoveBossToss; break;
        default: xs = -1.2f * zspd; move = MoveWalk; break;
    }
}

// One burst spark's fixed fields, after its speeds.
void FinishSpark(int o, float x, float y, float r, int colour, float alpha) {
    // A spark starts offset along its speed by its ring number: on ring 2, an xs of 3 starts it 6
    // px right of x.
    Obj[o + ox] = x + Obj[o + oxs] * r;
    Obj[o + oy] = y + Obj[o + oys] * r;
    Obj[o + oang] = static_cast<float>(RandInt(360, 1));
    Obj[o + ospin] = static_cast<float>(RandInt(-2, 2));
    Obj[o + omove] = MoveDebris;
    // Only a draw below 2 picks the falling debris movement.
    if (RandInt(0, 3) < 2) Obj[o + omove] = MoveDebrisFall;
    Obj[o + oanim] = 0.0f;
    Obj[o + ostate] = StateNormal;
    Obj[o + oalpha] = alpha;
    // A spark never meets the hit-point removal, whatever the row's last occupant left;
    // its combo, range and spare fields stay as they were.
    Obj[o + ohp] = 0.0f;
    Obj[o + ocol] = static_cast<float>(colour);
    Obj[o + ocolx] = 0.0f;
    Obj[o + ocoly] = 0.0f;
}

// Both bursts: `rings` rings of n sparks 16 px above (x, y). Each ring draws a start
// angle; each spark takes a pool row, draws its kind, then its speeds (by `speeds`, given
// the row's field base, the ring number, the start angle and the spark's index), then its
// fixed fields.
template <class Speeds>
void Burst(float x, float y, int colour, float n, int rings, float alpha, Speeds speeds) {
    y -= 16.0f;
    for (float r = 1.0f; r <= static_cast<float>(rings); r += 1.0f) {
        // The ring's start angle is drawn even when no row is free for its sparks.
        const int a = RandInt(0, 360);
        const float last = n - 1.0f;
        for (float i = 0.0f; i <= last; i += 1.0f) {
            const int row = FreeObj();
            // With the pool full, the spark is skipped along with its kind and speed draws, so a
            // full pool shifts every later draw.
            if (row < 0) continue;
            const int o = row * ObjFields;
            // Spark kinds run 501..552, above every creature kind.
            Obj[o + okind] = static_cast<float>(500 + RandInt(1, 52));
            speeds(o, r, a, i);
            FinishSpark(o, x, y, r, colour, alpha);
        }
    }
}

constexpr double DegToRad = 3.14159265358979323846 / 180.0;
}  // namespace

int AddBad(int tx, int ty, int kind, int state, int clearCell, int appear) {
    // The cell must lie in the grid only when it is to be emptied.
    if (clearCell == 1) assert(InGrid(tx, ty));
    const int row = FreeObj();
    // A full pool creates nothing and leaves the cell as it was; the result is 0 either way.
    if (row < 0) return 0;
    const int o = row * ObjFields;
    Obj[o + okind] = static_cast<float>(kind);
    // Example: cell (10, 5) gives x 632 and y 320 + cy.
    Obj[o + ox] = static_cast<float>(tx * 64 - 8);
    Obj[o + oy] = static_cast<float>(ty * 64 + cy);
    Obj[o + oang] = 0.0f;
    Obj[o + ospin] = 0.0f;
    Obj[o + oanim] = 0.0f;
    Obj[o + ostate] = static_cast<float>(state);
    Obj[o + oalpha] = 1.0f;
    // Hit points grow with the level: level 3 gives 5.
    Obj[o + ohp] = static_cast<float>(Level + 2);
    Obj[o + ocombo] = 0.0f;
    Obj[o + ocol] = 26.0f;
    Obj[o + ocolx] = 0.0f;
    Obj[o + ocoly] = 0.0f;
    float xs = 0.0f, ys = 0.0f;
    int move = MoveWalk;
    SpawnMotion(kind, xs, ys, move);
    Obj[o + oxs] = xs;
    Obj[o + oys] = ys;
    Obj[o + omove] = static_cast<float>(move);
    if (kind == 46) Obj[o + ostate] = StateAppear;
    // Only speeds above 0.5 in size get a drawn d of -0.25..0.5 added away from zero, so a
    // positive d makes the enemy faster. Example: kind 3 at zspd 0.75 has -0.9, and d 0.3 makes it
    // -1.2. Kind 14 at -0.375 gets no jitter and makes no draw.
    if (std::fabs(Obj[o + oxs]) > 0.5f) {
        const float d = static_cast<float>(RandFloat(-0.25, 0.5));
        if (Obj[o + oxs] < 0.0f)
            Obj[o + oxs] -= d;
        else
            Obj[o + oxs] += d;
    }
    if (appear == 1) Obj[o + ostate] = StateAppear;
    if (clearCell == 1) grid[GridAt(tx, ty)] = CellEmpty;
    return 0;
}

void Smash(float x, float y, int colour, float n, int rings) {
    // A ring: the sparks spread evenly round the circle from the ring's start angle.
    Burst(x, y, colour, n, rings, 1.0f, [n](int o, float r, int a, float i) {
        // Example: n 8 spaces the sparks 45 degrees apart, and speeds grow with the ring, 1.5*r
        // times a draw of 2..4. At angle 0 a spark moves only toward smaller y.
        const double t = (a + i * (360.0 / n)) * DegToRad;
        const double sx = RandFloat(2, 4);
        Obj[o + oxs] = static_cast<float>(1.5 * r * sx * std::sin(t));
        const double sy = RandFloat(2, 4);
        Obj[o + oys] = static_cast<float>(-(1.5 * r * sy * std::cos(t)));
    });
}

void Smash2(float x, float y, int colour, float n, int rings, int alpha) {
    // A fountain: the ring's start angle is drawn but unused; the speeds are drawn freely.
    Burst(x, y, colour, n, rings, static_cast<float>(alpha) / 180.0f, [](int o, float, int, float) {
        // An alpha of 90 gives sparks an alpha of 0.5.
        Obj[o + oxs] = static_cast<float>(RandFloat(-24, 24));
        Obj[o + oys] = static_cast<float>(-RandFloat(4, 24));
    });
}

void Give(int x, int y, int spare, int what) {
    (void)spare;
    PlaySFXS(SfxGift, 1.0f);
    // Pixel position to cell: (650, 330) gives column 10, row 5.
    const int c = x / 64;
    const int r = y / 64;
    if (what == GiftLeap) {
        // A leap gift adds a kind 1..3 on a coin flip. A hover gift always adds kind 46, which
        // appears anyway because AddBad gives that kind the appear state.
        if (RandInt(0, 1) == 1) {
            const int kind = RandInt(1, 3);
            const int column = RandInt(c - 1, c + 1);
            AddBad(column, r, kind, StateNormal, 0, 1);
        }
    }
    if (what == GiftHover) {
        const int column = RandInt(c - 1, c + 1);
        AddBad(column, r, 46, StateNormal, 0, 0);
    }
    bool placed = false;
    // Every try draws its column and row, even out of range or after a pickup was placed. Only a
    // placement draws the extra cell code 201..203, so at most one pickup is dropped, and none if
    // no try finds an empty cell.
    for (int tryNo = 1; tryNo <= 3; ++tryNo) {
        const int tc = RandInt(c - 2, c + 3);
        const int tr = RandInt(r - 1, r + 1);
        if (tc < 0 || tc > 999) continue;
        if (tr < 0 || tr > 18) continue;
        if (grid[GridAt(tc, tr)] != CellEmpty) continue;
        if (placed) continue;
        grid[GridAt(tc, tr)] = RandInt(201, 203);
        gridi[GridAt(tc, tr)] = 24;
        placed = true;
    }
}
