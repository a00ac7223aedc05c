// The hovering boss, the dasher and the returning boomerang hat.
#include <cmath>

#include "state/display.h"
#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/game.h"
#include "play/movers/boss.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"
#include "state/hero.h"

namespace movers {

void Hover(int fo) {
    float* const o = RowOf(fo);
    o[oxs] = 0.0f;
    // It floats between y 200 and JScrh - 200, turned back at each edge at a drawn speed.
    if (o[oy] < 200.0f) {
        o[oy] = 200.0f;
        o[oys] = static_cast<float>(RandFloat(0.5, 2));
    }
    const float low = static_cast<float>(JScrh - 200);
    if (o[oy] > low) {
        o[oy] = low;
        o[oys] = static_cast<float>(-RandFloat(0.5, 2));
    }
    if (RandInt(0, 120) == 2) o[oys] = static_cast<float>(RandFloat(-2, 2));
    PerchHold(o);
    if (RandInt(0, 2) == 1) o[oanim] = static_cast<float>(RandInt(0, 25));
    if (RandInt(0, 320) != 1) return;
    // The gift brings a creature in near it, up to 360 px to either side.
    const int y = RandInt(128, 600);
    const int dx = RandInt(-360, 360);
    const int x = TruncInt(static_cast<double>(o[ox]) + dx);
    Give(x, y, 2, GiftHover);
    ocofall = RandInt(120, 180);
    leaplevel = RandInt(0, 2);
}

void Dash(int fo) {
    float* const o = RowOf(fo);
    // Its only sideways move: one step when the counter passes 20.
    if (std::fabs(o[oanim] - 20.0f) < 1.0f) {
        o[ox] += o[oxs];
        o[oanim] += 1.0f;
    }
    Gravity(o, 2.5f);
    FallCap(o, 12.0f);
    WallTurn(o, true);
    Land(o, 0.0f);
}

void Return(int fo) {
    float* const o = RowOf(fo);
    o[ohp] -= 3.0f;
    if (o[ohp] >= 10.0f) return;
    // Spent: it steers back to the hero, each speed step taken while inside +-24.
    o[ohp] = 10.0f;
    if (o[ox] > px && o[oxs] > -24.0f) o[oxs] -= 2.0f;
    if (o[ox] < px && o[oxs] < 24.0f) o[oxs] += 2.0f;
    if (o[oy] > py && o[oys] > -24.0f) o[oys] -= 1.0f;
    if (o[oy] < py && o[oys] < 24.0f) o[oys] += 1.0f;
    if (!(std::fabs(o[oy] - py) < 32.0f && std::fabs(o[ox] - px) < 32.0f)) return;
    o[okind] = 0.0f;
    // Caught after hat 50 is gone, it just vanishes: the player step frees the hand.
    if (BHeld == HeldHatOut && pPower == 50) {
        BHeld = HeldHat;
        PlaySFX(SfxLand, 1.0f, 1.0f, 0.0f);
    }
}

}  // namespace movers
