// Throwing the held object.
#include "play/throw.h"

#include <cstdint>

#include "core/controls.h"
#include "core/random.h"
#include "core/sound.h"
#include "state/level.h"
#include "level/world.h"
#include "state/game.h"
#include "state/hero.h"
#include "play/player_step.h"
#include "records/awards.h"

namespace {

float& Field(int row, int field) { return Obj[row * ObjFields + field]; }

// Launch speeds are worked out in double and rounded once when stored.
float Speed(double along) { return static_cast<float>(static_cast<double>(pd) * along); }

// Hat 21: the flower heads for the nearest creature, reaching where it is now in 48
// frames. Squared distances of 20,000,000 and up never count.
void AimAtNearest(int row) {
    constexpr int64_t kFar = 20000000;
    int64_t best = kFar;
    const float fx = Field(row, ox);
    const float fy = Field(row, oy);
    for (int r = 0; r < ObjRows; ++r) {
        const float kind = Field(r, okind);
        if (!(kind > 0 && kind < 100)) continue;
        const float dx = fx - Field(r, ox);
        const float dy = fy - Field(r, oy);
        // The sum is rounded to single precision once, not after each square.
        const auto sq = static_cast<float>(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
        // Compare before the conversion: a far creature (a boss is never culled) would
        // overflow the integer and win.
        if (!(sq < static_cast<float>(kFar))) continue;
        const auto d = static_cast<int64_t>(sq);
        if (d < best) {
            best = d;
            Field(row, oxs) = -dx / 48.0f;
            Field(row, oys) = -dy / 48.0f;
        }
    }
}

}  // namespace

void LaunchThrown(int code, int row) {
    const bool rising = pjump > 0;
    if (code == HeldFlower) {
        Field(row, oxs) = Speed(18.0 * zspd);
        Field(row, oy) = py - 6.0f;
        Field(row, oys) = 0;
        Field(row, omove) = MoveStraight;
        Field(row, ostate) = StateShot;
        Add2(TotFlowers, 1);
        GiveAchieve(202);
        if (pPower == 21) AimAtNearest(row);
    } else if (code == HeldIce) {
        Field(row, oxs) = Speed(6.0 * zspd);
        Field(row, oys) = rising ? -14.0f : -8.0f;
        Field(row, ospin) = 4;
        Field(row, omove) = MoveHop;
        Add2(TotIce, 1);
        GiveAchieve(204);
    } else if (code == HeldSphere) {
        Field(row, oxs) = Speed(12.0 * zspd);
        Field(row, oys) = rising ? -32.0f : -12.0f;
        Field(row, omove) = MoveBounce;
        Add2(TotSpheres, 1);
        GiveAchieve(206);
    }
}

void LaunchBomb(int row) {
    const double f = RandFloat(7, 12);
    Field(row, oxs) = Speed(f * zspd);
    Field(row, oys) = pjump > 0 ? -22.0f : -14.0f;
    Field(row, ospin) = 12;
    Field(row, omove) = MoveBomb;
}

void LaunchCat(int row) {
    // Always off to the right, along the floor under the player, or along his own row
    // when he stands on solid ground.
    Field(row, ox) = px + 16.0f;
    Field(row, oxs) = static_cast<float>(10.0 * zspd);
    const int r = static_cast<int>((py - static_cast<float>(cy)) / 64.0f);
    const int line = pframe.solidBelow == 1 ? r * 64 + cy : (r + 1) * 64 + cy;
    Field(row, oy) = static_cast<float>(line);
    Field(row, oys) = 0;
    Field(row, omove) = MoveStraight;
    Field(row, ostate) = StateShot;
    Field(row, ospin) = 0;
}

void LaunchFruit(int row) {
    // Both draws happen in a jump too, so the generator moves the same either way.
    const double f = RandFloat(6, 14);
    const int n = RandInt(10, 18);
    Field(row, oxs) = Speed(f * zspd);
    Field(row, oys) = pjump > 0 ? -22.0f : static_cast<float>(-n);
    Field(row, ospin) = 12;
    Field(row, omove) = MoveBomb;
}

void LaunchHat(int row) {
    Field(row, oxs) = Speed(14.0 * zspd);
    Field(row, oy) = py - 6.0f;
    Field(row, oys) = 0;
    Field(row, ospin) = 0;
    Field(row, omove) = MoveReturn;
    Field(row, ostate) = StateShot;
    Field(row, ohp) = 300;
}

void ThrowFinish(int row) {
    if (pPower == 26 && BHeld < 10) Field(row, ostate) = StateBig4;
    throwkey = 1;
    BHeld = BHeld == HeldHat ? HeldHatOut : HeldNone;
}

void StartFromHand(int row, int kind, int ink) {
    Field(row, okind) = static_cast<float>(kind);
    Field(row, ox) = px - static_cast<float>(pd * 12);  // behind the hand, not in front
    Field(row, oy) = py - 26.0f;
    Field(row, oang) = 0;
    Field(row, ospin) = 6;
    Field(row, oanim) = 0;
    Field(row, ostate) = StateNormal;
    Field(row, oalpha) = 1;
    Field(row, ohp) = 20;
    Field(row, ocombo) = 0;
    Field(row, ocol) = static_cast<float>(ink);
    Field(row, ocolx) = static_cast<float>(bHeldX);
    Field(row, ocoly) = static_cast<float>(bheldY);
}

void ThrowStep() {
    // Each test only once the ones before it held: the button is polled every frame.
    if (PlayKey(CtlButton1, 1) == 0) return;
    if (throwkey != 0) return;
    if (BHeld <= 0) return;
    if (intro >= 1) return;
    if (outro != 0) return;
    if (BHeld == HeldHatOut) return;
    // A full pool keeps the object in hand and the latch clear: the next free row throws.
    const int row = FreeObj();
    if (row < 0) return;
    PlaySFXS(SfxThrow, 1.0f);
    Add(StatThrown, 1);
    StartFromHand(row, 150 + BHeld, bHeldCol);
    switch (BHeld) {
        case HeldFlower:
        case HeldIce:
        case HeldSphere: LaunchThrown(BHeld, row); break;
        case HeldBomb: LaunchBomb(row); break;
        case HeldWimbletoe: LaunchCat(row); break;
        case HeldFruit: LaunchFruit(row); break;
        case HeldHat: LaunchHat(row); break;
        default: break;
    }
    ThrowFinish(row);
}
