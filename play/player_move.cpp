// The end of the player's controls (hat 2's air jump, the jump latch, the speed limit, the
// boomerang's release, the ending's freeze) and the sideways move with its bounds.
#include <cmath>

#include "state/display.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "state/hero.h"
#include "play/player_step.h"
#include "play/touch.h"

void AirJumpAndLimits() {
    if (JumpKeys() != 0 && MayJump() && pPower == 2 && pjkey == 0) TakeOff(SfxAirJump);
    if (JumpKeys() == 0) pjkey = 0;
    if (pxs < -pmax) pxs = -pmax;
    if (pxs > pmax) pxs = pmax;
    // With hat 50 gone the hand may take things again; the hat in flight flies on.
    if (pPower == 0 && BHeld == HeldHatOut) BHeld = HeldNone;
    if (endtick != 0) {
        pxs = 0.0f;
        BHeld = HeldNone;
        pPower = 0;
        pPowerTime = 0;
    }
}

void EdgeCrush() {
    // The cell is the one taken before the move; row 19 is never looked at.
    if (pmx > -1 && pmx < 1000 && pmy > -1 && pmy < 19 &&
        isSolid(grid[static_cast<size_t>(pmy * GridCols + pmx)], 1) != 0) {
        LoseLife();
        Smash(static_cast<float>(pdx) + scrx, static_cast<float>(pdy), 6, 16.0f, 6);
        PlaySFXS(SfxLifeLost, 1.0f);
        py = -100.0f;
    }
}

void MovePlayer() {
    px = static_cast<float>(static_cast<double>(px) + static_cast<double>(pxs) * pframe.hatspd);
    if (px < aimx + 4.0f) {
        px = aimx + 4.0f;
        EdgeCrush();
    }
    const float right = static_cast<float>(static_cast<double>(aimx) + JScrw - 4.0);
    if (px > right) px = right;
    if (px > 63932.0f) px = 63932.0f;
    // The phase follows the speed, not the distance: the hat factor does not enter.
    panim = static_cast<float>(static_cast<double>(panim) + std::fabs(static_cast<double>(pxs)) / 8.0);
    if (panim > 15.0f) panim -= 16.0f;
}
