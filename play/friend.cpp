// The token friend of hat 23: drawn every frame where it stands, it glides to the token
// the tile pass chose and takes whatever token lies in its own cell.
#include "play/friend.h"

#include <cstdlib>

#include "core/draw.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "state/hero.h"
#include "records/awards.h"
#include "records/popups.h"

int FriendX = -100, FriendY = -100;
int FriendAimX = -100, FriendAimY = -100;

bool StepFriend() {
    ResetDraw();
    SetSize(1.0f);
    SetCol(180, 100, 0, 0.5f);
    put(2, static_cast<float>(FriendX) - scrx, static_cast<float>(FriendY + cy), 3, 1.2f);
    if (FriendAimX == -100 || pPower != 23) return false;
    FriendX -= (FriendX - FriendAimX) / 16;
    FriendY -= (FriendY - FriendAimY) / 16;
    if (std::abs(FriendX - FriendAimX) < 32) FriendX = FriendAimX;
    return true;
}

void FriendPickUp() {
    if (std::abs(FriendY - FriendAimY) < 32) FriendY = FriendAimY;
    // Division toward zero: a friend just left of or above the grid counts as in column
    // or row 0.
    const int column = FriendX / 64;
    const int row = FriendY / 64;
    if (column >= 0 && column <= 999 && row >= 0 && row <= 16 &&
        grid[GridAt(column, row)] == CellToken) {
        const int at = GridAt(column, row);
        grid[at] = CellEmpty;
        Gimme(10, FriendX, FriendY + cy, scorer, scoreg, scoreb);
        Smash(static_cast<float>(column * 64), static_cast<float>(row * 64 + cy), gridi[at],
              2.0f, 8);
        PlaySFXS(SfxToken, 1.0f);
        gridi[at] = 0;
        tokencount += 1;
        Add(StatTokens, 1);
        Add2(TotTokens, 1);
        FriendAimX = -100;
        FriendAimY = -100;
    }
    if (std::abs(FriendX - FriendAimX) < 4 && std::abs(FriendY - FriendAimY) < 4) {
        FriendAimX = -100;
        FriendAimY = -100;
    }
}

void FriendStep() {
    if (StepFriend()) FriendPickUp();
}
