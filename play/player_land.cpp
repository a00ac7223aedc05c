// The player meets the floor: the ride on a moving platform, the standing counter and the
// two landing lines, the hop hat, the push wave's decay and the ground jump.
#include <cmath>

#include "core/controls.h"
#include "core/num.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/rowvalues.h"
#include "state/hero.h"
#include "play/player_step.h"
#include "records/popups.h"

namespace {

// The jump controls' poll made after the push wave; the ground jump's first check takes it.
int jumprequest = 0;

// A player this close to a landing line, and not rising, is on it: from 8 px above the
// line to 24 px below it, both ends open.
bool OnLine(int line) {
    const int mid = line + 8;
    return std::fabs(static_cast<double>(py) - mid) < 16.0 && pjump == 0.0f;
}

// What touching the line does: the landing itself after 4 frames without footing (with the
// Varu hat's stomp), the standing state, and the Key hat's painting of the cell below.
void LandOn(int line, bool sparks) {
    if (pfloor < 1) {
        PlaySFXS(SfxLand, 1.0f);
        if (pPower == 19) {
            pushbads = 20.0f;
            // No cy in the y: the fountain starts well above the hero, as it always has.
            if (sparks) Smash2(static_cast<float>(pmx * 64), static_cast<float>(pmy * 64), 22, 8.0f, 6, 255);
            PlaySFX(SfxLand, 0.5f, 1.0f, -0.5f);
            PlaySFX(SfxLand, 0.55f, 1.0f, 0.5f);
            PlaySFX(SfxStomp, 1.0f, 0.5f, -0.1f);
            PlaySFX(SfxStomp, 0.5f, 0.3f, 0.1f);
            pPowerTime -= 400;
        }
    }
    pfloor = 5;
    py = static_cast<float>(line);
    pfall = 0.0f;
    if (pmy > -1 && pmy < 18 && pmx > -1 && pmx < 1000 && pPower == 25) {
        int& ink = gridi[static_cast<size_t>((pmy + 1) * GridCols + pmx)];
        if (ink != 27) {
            ink = 27;
            PlaySFXS(SfxCrumble, 1.0f);
            const float x = static_cast<float>(pdx) + scrx;
            Gimme(15, TruncInt(x), pdy, scorer, scoreg, scoreb);
        }
    }
}

}  // namespace

int JumpKeys() {
    const int b2 = PlayKey(CtlButton2, 1);
    return b2 != 0 ? b2 : PlayKey(CtlUp, 1);
}

void TakeOff(int sound) {
    PlaySFXS(sound, 1.0f);
    pjump = 1.0f;
    pjs = pxs;
    pjkey = 1;
}

bool MayJump() { return intro < 1 && outro == 0 && pjump == 0.0f; }

void PlatformCarry() {
    if (rideY < 5000) {
        pframe.floorBelow = rideY;
        px += rideXs;
    }
}

void Landing() {
    if (pfloor > 0) screenfall = 0;
    --pfloor;
    if (OnLine(pframe.floorBelow)) LandOn(pframe.floorBelow, true);
    if (OnLine(pframe.floorHere)) LandOn(pframe.floorHere, false);
}

void HopPushRequest() {
    if (pfloor == 5 && pjump == 0.0f && pPower == 38) pjump = 1.0f;
    if (pushbads > 0.0f) pushbads -= 1.0f;
    jumprequest = JumpKeys();
}

void GroundJump() {
    if (jumprequest != 0 && MayJump() && pfloor > 0 && pjkey == 0 && pPower != 12) TakeOff(SfxJump);
    if (JumpKeys() != 0 && MayJump() && pfloor > 0 && pjkey == 0 && pPower == 12) TakeOff(SfxAirJump);
}
