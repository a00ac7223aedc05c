// What the worn hat does to the hands, the shield and its own time, and the throw latch.
#include "core/controls.h"
#include "core/ink.h"
#include "core/random.h"
#include "level/world.h"
#include "state/game.h"
#include "state/hero.h"
#include "play/player_step.h"

namespace {

// A fresh object into empty hands: colour, then the two shimmer phases (drawn even where
// the colour shows no shimmer, so the shared generator moves the same way), then the cost.
void Refill(int code, bool light, bool oneShot) {
    if (BHeld != HeldNone) return;
    BHeld = code;
    bHeldCol = light ? LightCol() : 26;
    bHeldX = RandInt(360, 1);
    bheldY = RandInt(360, 1);
    if (oneShot) {
        pPowerTime = 1;  // the hat-timer step takes it off this frame
    } else {
        pPowerTime -= 60;
    }
}

}  // namespace

void HatPowers() {
    if (pPower == 1) Refill(HeldSphere, true, false);
    if (pPower == 32) Refill(HeldBomb, false, false);
    if (pPower == 36) Refill(HeldFruit, false, false);
    if (pPower == 50) Refill(HeldHat, false, false);
    if (pPower == 20) Refill(HeldIce, true, false);
    if (pPower == 16) {
        // The cat replaces whatever is held, and the hat ends this frame.
        BHeld = HeldWimbletoe;
        bHeldCol = 26;
        bHeldX = 0;
        bheldY = 0;
        pPowerTime = 0;
    }
    if (pPower == 46) Refill(HeldSphere, true, true);
    if (pPower == 5 || pPower == 6 || pPower == 21) Refill(HeldFlower, true, false);
    if (pPower == 8 || pPower == 27) {
        pshield = 300;
        pPowerTime -= 1;
    }
    if (pPower == 12) pPowerTime -= 1;
    if (pPower == 33) pPowerTime -= 2;
}

void ThrowLatch() {
    // Held with empty hands locks; only a release frees. An object that arrives while the
    // press goes on waits for the next press.
    if (PlayKey(CtlButton1, 1) != 0 && BHeld == HeldNone) throwkey = 1;
    if (PlayKey(CtlButton1, 1) == 0) throwkey = 0;
}
