// Still creatures, the two shooters and the chasers.
#include <cmath>

#include "core/random.h"
#include "core/sound.h"
#include "state/level.h"
#include "state/camera.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"
#include "state/hero.h"

namespace movers {

namespace {

constexpr float kShotKind = 5.0f;
constexpr float kShotAnim = 28.0f;  // past the wrap: a shot's counter is never reset

// The shooters' timer runs 0.75 a frame behind the pass's advance; at 0 they fire.
bool Reload(float* o) {
    HoldAndRewind(o);
    return std::floor(o[oanim]) == 0.0f;
}

// The shot flies straight from the shooter (dir -1 left, 1 right).
void Shoot(const float* from, float dir) {
    const int r = FreeObj();
    if (r < 0) return;
    float* const s = RowOf(r);
    const double speed = RandFloat(6, 9);
    s[okind] = kShotKind;
    s[ox] = from[ox];
    s[oy] = from[oy];
    s[oxs] = static_cast<float>(dir * speed * zspd);
    s[oys] = 0.0f;
    s[oang] = 0.0f;
    s[ospin] = -8.0f * dir;  // flying left it is mirrored: both turn the same way
    s[omove] = static_cast<float>(MoveStraight);
    s[oanim] = kShotAnim;
    s[ostate] = static_cast<float>(StateShot);
    s[oalpha] = 1.0f;
    s[ocombo] = 0.0f;
    s[ocol] = 26.0f;
    s[ocolx] = 0.0f;
    s[ocoly] = 0.0f;
}

}  // namespace

void Still(int fo) {
    float* const o = RowOf(fo);
    o[oxs] = 0.0f;
    o[oys] = 0.0f;
    if (o[ostate] == StateNormal) o[oanim] += 1.0f;
}

void ShootLeft(int fo) {
    float* const o = RowOf(fo);
    if (!Reload(o)) return;
    o[oanim] = 2.0f;
    const double rate = RandFloat(0.8, 1.2);
    PlaySFXS(SfxShot, static_cast<float>(rate));
    Shoot(o, -1.0f);
}

void ShootRight(int fo) {
    float* const o = RowOf(fo);
    if (!Reload(o)) return;
    const double rate = RandFloat(0.8, 1.2);
    PlaySFX(SfxShot, static_cast<float>(rate), 1.0f, 0.0f);
    o[oanim] = 2.0f;
    Shoot(o, 1.0f);
}

void Chase(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 2.0f);
    FallCap(o, 12.0f);
    WallTurn(o, true);
    // A far hero wins over the wall: the chaser turns towards him.
    const double reach = o[okind] == 15.0f ? 256 : 128;
    const double s = static_cast<double>(o[ox]) - scrx;
    if (s > pdx + reach) o[oxs] = -std::fabs(o[oxs]);
    if (s < pdx - reach) o[oxs] = std::fabs(o[oxs]);
    Land(o, 0.0f);
}

}  // namespace movers
