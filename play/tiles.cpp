#include "play/tiles.h"

#include <cmath>
#include <cstdint>

#include "core/draw.h"
#include "core/ink.h"
#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/stars.h"
#include "core/timeutil.h"
#include "state/level.h"
#include "level/world.h"
#include "state/camera.h"
#include "play/cells.h"
#include "play/friend.h"
#include "state/game.h"
#include "state/hero.h"

int tweewop = 0;
int tilefirst = 0, tilelast = 0;

namespace {
constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr int kRows = 15;  // rows 0..14 are visited; the water below row 14 never is

int Code(int x, int y) { return grid[static_cast<size_t>(GridAt(x, y))]; }
int Colour(int x, int y) { return gridi[static_cast<size_t>(GridAt(x, y))]; }
}  // namespace

int Hat28Ink(int32_t t) { return (t % 900) / 300 + 23; }

void TilePassHead() {
    tilefirst = TruncInt(static_cast<double>(scrx) / 64.0 - 2.0);
    tilelast = tilefirst + 30;
    if (tilefirst < 0) tilefirst = 0;
    if (tilelast < 0) tilelast = 0;
    if (tilefirst > GridCols - 1) tilefirst = GridCols - 1;
    if (tilelast > GridCols - 1) tilelast = GridCols - 1;
    // The drip clock: 0..320, one step a frame, before the first cell.
    ++tweewop;
    if (tweewop > 320) tweewop = 0;
}

void TilePass() {
    BGStars();
    TilePassHead();
    for (int x = tilefirst; x <= tilelast; ++x)
        for (int y = 0; y < kRows; ++y) TileCellBody(x, y);
    // Nothing of the cells' sway reaches what is drawn after the pass.
    ResetDraw();
    SetSize(1);
}

void TileCellBody(int x, int y) {
    HatSway(x, y);
    AimFriend(x, y);
    Drip(x, y);
    TerrainTile(x, y);
    ItemCell(x, y);
    CellSteps(x, y);
}

void HatSway(int x, int y) {
    if (pPower != 24) return;
    // The wobble dies away as the veil thickens in the hat's last frames.
    const double f = 1.0 - static_cast<double>(FrameFade);
    const double w = wavewimbletoe;
    SetRot(static_cast<float>(15.0 * f * std::sin((w * 0.5 + 3 * x + 5 * y) * kDeg)));
    SetSize(static_cast<float>(1.0 + 0.5 * f * std::sin(w * 2.3 * kDeg)),
            static_cast<float>(1.0 - 0.6 * f * std::cos(w * 1.75 * kDeg)));
}

void AimFriend(int x, int y) {
    // Each test only when the ones before hold: the draw is made for nothing else.
    if (Code(x, y) != CellToken) return;
    if (FriendAimX != -100) return;
    if (pPower != 23) return;
    if (RandInt(0, 40) < 5) {
        FriendAimX = x * 64;
        FriendAimY = y * 64;
    }
}

void Drip(int x, int y) {
    if (Code(x, y) != 42) return;
    if ((x * 41 + y * 19) % 270 != tweewop % 270) return;
    if (tweedoo != 1) return;
    const float rate = static_cast<float>(RandFloat(0.8, 1.2));
    PlaySFXS(SfxShot, rate);
    const int row = FreeObj();
    if (row < 0) return;
    float* o = &Obj[static_cast<size_t>(row * ObjFields)];
    // Hit points of its own: a row freed with negative ones would kill the drop on its
    // first turn. The range and spare fields keep what the row held.
    o[ohp] = 0;
    o[okind] = KindDrip;
    o[ox] = static_cast<float>(x * 64);
    o[oy] = static_cast<float>(y * 64 + cy + 32);  // the underside of the cell
    o[oang] = 0;
    o[ospin] = 0;
    o[oanim] = 0;
    o[ostate] = StateShot;
    o[oalpha] = 1;
    o[ocombo] = 0;
    o[ocol] = 26;
    o[ocolx] = 0;
    o[ocoly] = 0;
    o[oxs] = 0;
    o[oys] = 5.4f;
    o[omove] = MoveStraight;
}

void TerrainTile(int x, int y) {
    const int c = Code(x, y);
    if (!(c > 0 && c < 50)) return;
    // Floors and room blocks stand 8 px higher than ladders, walls and springs.
    const int lift = (c == 1 || c == 2 || c == 11 || c == 12 || c > 20) ? 1 : 0;
    int n = Colour(x, y);
    if (pPower == 28 && c > 20) n = Hat28Ink(static_cast<int32_t>(MMillisecs()));
    Ink(n, static_cast<float>(3 * x), static_cast<float>(2 * y), 1.0f);
    put(world + 2, static_cast<float>(x * 64) - scrx, static_cast<float>(y * 64 + cy - 8 * lift),
        c - 1, 1.0f);
}

void ItemCell(int x, int y) {
    const int c = Code(x, y);
    if (!(c > 200)) return;
    if (!(c < 300)) return;
    Ink(Colour(x, y), static_cast<float>(3 * x), static_cast<float>(2 * y), 1.0f);
    const float sx = static_cast<float>(x * 64) - scrx;
    if (c == CellWater) {
        const double bob = 8.0 * std::cos((static_cast<double>(wavewimbletoe) + 7 * x) * kDeg);
        put(2, sx, static_cast<float>((y * 64 + cy - 40) + bob), c - 201, 1.25f);
    } else if (c != CellToken) {
        // The token is drawn by the later cell steps, in the colour set here.
        put(2, sx, static_cast<float>(y * 64 + cy), c - 201, 1.25f);
    }
}
