// What a visited cell does after it has been drawn: the hero's touch on item cells (held
// items, tokens, letters), then the platform and enemy spawners. Each step reads the cell's
// code afresh, so a cell emptied by one step is seen empty by the later ones.
#include "play/cells.h"

#include <cmath>
#include <cstdlib>

#include "state/display.h"
#include "core/draw.h"
#include "core/sound.h"
#include "core/flags.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "state/hero.h"
#include "play/spawners.h"
#include "records/awards.h"
#include "records/popups.h"

namespace {
constexpr double DegToRad = 3.14159265358979323846 / 180.0;

// The hero's contact x back in world pixels, for his pop-ups.
int ContactWorldX() { return static_cast<int>(static_cast<double>(pdx) + scrx); }

// Flowers, ice and spheres (and the unused codes beside them); never letters, water or tokens.
bool IsHeldItem(int code) {
    return code > 200 && code < CellWater && !(code > 220 && code < 228);
}
}  // namespace

void DrawToken(int x, int y) {
    const double w = wavewimbletoe;
    const double sx = x * 64 - static_cast<double>(scrx) -
                      3.0 * std::sin((w + 12 * x - 25 * y) * DegToRad);
    const double sy = y * 64 + cy + 6.0 * std::cos((2 * w + 16 * x + 20 * y) * DegToRad);
    put(2, static_cast<float>(sx), static_cast<float>(sy), CellToken - 201, 1.25f);
}

bool CellTouched(int x, int y) {
    const double dx = x * 64 - static_cast<double>(scrx) - pdx;
    if (!(std::fabs(dx) < 40.0)) return false;
    const int dy = y * 64 + cy - pdy;
    return std::abs(dy) < 40;
}

void PickUpHeld(int x, int y) {
    const int at = GridAt(x, y);
    const int c = grid[at];
    const int i = gridi[at];
    Gimme(5, ContactWorldX(), pdy, scorer, scoreg, scoreb);
    BHeld = c - 200;
    bHeldCol = i;
    bHeldX = x * 3;
    bheldY = y * 2;
    Smash(static_cast<float>(x * 64), static_cast<float>(y * 64 + cy), i, 8.0f, 1);
    PlaySFXS(SfxPickUp, 1.0f);
    grid[at] = CellEmpty;
    gridi[at] = 0;
}

void TakeToken(int x, int y) {
    const int at = GridAt(x, y);
    Gimme(10, ContactWorldX(), pdy, scorer, scoreg, scoreb);
    Smash(static_cast<float>(x * 64), static_cast<float>(y * 64 + cy), gridi[at], 2.0f, 8);
    PlaySFXS(SfxToken, 1.0f);
    grid[at] = CellEmpty;
    gridi[at] = 0;
    int n = 1;
    if (pPower == 7) n = 2;
    if (pPower == 11) n = 5;
    tokencount += n;
    Add(StatTokens, 1);
    Add2(TotTokens, 1);
}

void TakeLetter(int x, int y) {
    const int at = GridAt(x, y);
    const int code = grid[at];
    Gimme(25, ContactWorldX(), pdy, scorer, scoreg, scoreb);
    Smash(static_cast<float>(x * 64), static_cast<float>(y * 64 + cy), gridi[at], 2.0f, 8);
    PlaySFXS(SfxLetter, 1.0f);
    Add(StatLetters, 1);
    CreditCollect = SetFlag(CreditCollect, code - CellCredit, 1);
    grid[at] = CellEmpty;
    gridi[at] = 0;
}

void CellTouch(int x, int y) {
    if (!CellTouched(x, y)) return;
    const int at = GridAt(x, y);
    if (IsHeldItem(grid[at]) && BHeld == HeldNone) PickUpHeld(x, y);
    if (grid[at] == CellToken) TakeToken(x, y);
    if (grid[at] > CellCredit && grid[at] < CellCredit + 7) TakeLetter(x, y);
}

void CellSteps(int x, int y) {
    const int code = grid[GridAt(x, y)];
    if (code > 200 && code < 300) {
        // The item step drew every item but the token, and left its ink set for it.
        if (code == CellToken) DrawToken(x, y);
        CellTouch(x, y);
    }
    PlatHSpawner(x, y);
    PlatVSpawner(x, y);
    RearmSpawner(x, y);
    EnemySpawner(x, y);
}
