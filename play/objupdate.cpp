#include "play/objupdate.h"

#include "state/display.h"
#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/rowvalues.h"
#include "state/hero.h"
#include "records/awards.h"

namespace {
constexpr float kReach = 196.0f;          // margin beyond the target view
constexpr float kPlatformReach = 512.0f;  // platforms wait longer before they go
constexpr int kLastRow = 13;

// Advances the animation counter; false when the object stands still this pass.
bool AdvanceCounter(float* o) {
    if (o[ostate] == StateSquashed) o[oanim] = 34.0f;
    if (o[ostate] == StateFrozen || o[ostate] == StateSquashed) return false;
    if (o[ostate] != StateShot && o[ostate] != StateBoss) {
        const double d = RandFloat(static_cast<double>(0.9f), static_cast<double>(1.1f));
        o[oanim] = static_cast<float>(static_cast<double>(o[oanim]) + d);
        if (o[okind] == 28.0f) o[oanim] += 2.0f;
    }
    if (o[ostate] == StateBoss) {
        o[oanim] += 0.1f;
        if (o[okind] == 34.0f) o[oanim] += 0.6f;
        if (o[okind] == 44.0f) o[oanim] += 1.5f;
    }
    if (o[oanim] > 27.0f && o[ostate] != StateShot) o[oanim] = 0.0f;
    return true;
}

void Move(float* o, int facing) {
    const float m = o[omove];
    // These make their own horizontal move in their movement step.
    if (m != MovePlatH && m != MoveSurge && m != MoveStep && m != MoveHopWalk && m != MoveDash)
        o[ox] += o[oxs];
    o[oy] += o[oys];
    o[oang] += o[ospin] * static_cast<float>(facing);
}

// Frees a row that lies beyond the margin on either side of the camera's target view.
// Bosses stay; a boomerang hat that leaves goes back to the hand.
void LeaveReach(float* o) {
    const float width = static_cast<float>(JScrw);
    if (o[ostate] != StatePlatform && o[okind] != KindHatThrown && o[ostate] != StateBoss) {
        if (o[ox] < aimx - kReach) o[okind] = 0.0f;
        if (o[ox] > aimx + width + kReach) o[okind] = 0.0f;
    }
    if (o[ostate] != StatePlatform && o[okind] == KindHatThrown && o[ostate] != StateBoss) {
        if (o[ox] < aimx - kReach) {
            o[okind] = 0.0f;
            BHeld = HeldHat;
        }
        if (o[ox] > aimx + width + kReach) {
            o[okind] = 0.0f;
            BHeld = HeldHat;
        }
    }
    if (o[ostate] == StatePlatform) {
        if (o[ox] < aimx - kPlatformReach) o[okind] = 0.0f;
        if (o[ox] > aimx + width + kPlatformReach) o[okind] = 0.0f;
    }
}
}  // namespace

void UpdateObject(int fo) {
    const int facing = objrow.facing;
    int& tcol = objrow.tcol;
    int& trow = objrow.trow;
    float* const o = &Obj[fo * ObjFields];
    if (AdvanceCounter(o)) Move(o, facing);
    LeaveReach(o);

    if (o[ohp] < 0.0f) {
        // Its kind is read before it is cleared; every kind counts where its number falls.
        Killed(TruncInt(o[okind]));
        o[okind] = 0.0f;
        o[ohp] = 0.0f;
        Smash(o[ox], o[oy], 24, 12.0f, 4);
        PlaySFXS(SfxHpOut, 1.0f);
    }

    // The row may now hold a spark of the burst above: its cell is the spark's.
    tcol = TruncInt((static_cast<double>(o[ox]) + 32.0) / 64.0);
    trow = TruncInt((static_cast<double>(o[oy]) - cy) / 64.0);
    if (trow > kLastRow && o[okind] != KindHatThrown) o[okind] = 0.0f;
    if (trow > kLastRow && o[okind] == KindHatThrown) {
        o[okind] = 0.0f;
        BHeld = HeldHat;
    }
}
