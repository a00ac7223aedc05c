// Walking: the left and right controls, the release brakes, and the top speed.
// pxs and pmax are floats and every step stores its result, so speeds follow float
// rounding exactly (a hero let go at 12 stops in the eleventh frame, not the tenth).
#include "core/controls.h"
#include "core/settings.h"
#include "state/level.h"
#include "level/world.h"
#include "state/game.h"
#include "state/hero.h"
#include "play/player_step.h"

namespace {

constexpr float kAccel = 0.8f;
constexpr float kBrake = 1.2f;
constexpr float kRamp = 0.4f;

bool Held(int control) { return PlayKey(control, 1) != 0; }

// One branch per direction; every control test reads the input afresh.
void Push(int control, float dir) {
    if (!Held(control) || !(intro < 1) || outro != 0) return;
    if (pxs == 0.0f) panim = 4.0f;  // standing start (-0 counts as rest)
    pxs = pxs + dir * kAccel;
    pd = dir > 0 ? 1 : -1;
}

// The run ramp: pmax climbs 0.4 a frame to 16 zspd while the run control is held and falls
// 0.4 a frame to 10 zspd while it is up; a step past a ceiling is put back on it.
void RunRamp(int control) {
    if (Held(control) && pmax < 16.0f * zspd) pmax = pmax + kRamp;
    if (!Held(control) && pmax > 10.0f * zspd) pmax = pmax - kRamp;
    if (!(pmax <= 16.0f * zspd)) pmax = 16.0f * zspd;
    if (!(pmax >= 10.0f * zspd)) pmax = 10.0f * zspd;
}

}  // namespace

void WalkInput() {
    if (!Held(CtlLeft) && !Held(CtlRight)) panim = 0.0f;
    Push(CtlLeft, -1.0f);
    Push(CtlRight, 1.0f);
    // Brakes of a released control; never past 0 in one frame.
    if (!Held(CtlLeft) && pxs < 0.0f) {
        pxs = pxs + kBrake;
        if (pxs > 0.0f) pxs = 0.0f;
    }
    if (!Held(CtlRight) && pxs > 0.0f) {
        pxs = pxs - kBrake;
        if (pxs < 0.0f) pxs = 0.0f;
    }
}

void TopSpeed() {
    SpeedMode = Options[OptRun];
    float f = 1.0f;
    if (pPower == 29) f = 1.4f;
    if (pPower == 15 || pPower == 30) f = 1.6f;
    if (pPower == 40) f = 2.0f;
    if (pPower == 42) f = 0.4f;
    if (pPower == 35) f = 0.7f;
    if (pPower == 41) f = 1.2f;
    pframe.hatspd = f;
    // Any other run mode leaves pmax alone.
    if (SpeedMode == 2) pmax = 10.0f * zspd;
    if (SpeedMode == 1) RunRamp(CtlButton1);
    if (SpeedMode == 0) RunRamp(CtlButton3);
}
