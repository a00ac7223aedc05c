// The lobber, which flings from where it stands, and the shooting boss, which wanders
// about its column firing fireballs the way it faces.
#include <cmath>

#include "core/ink.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/world.h"
#include "state/game.h"
#include "play/movers/boss.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"

namespace movers {

namespace {

// The lobber's fling: the shot sound even when no row is free, then always a bounce
// upwards to a drawn side.
void Fling(const float* o) {
    const double rate = RandFloat(0.8, 1.2);
    PlaySFXS(SfxShot, static_cast<float>(rate));
    const int r = FreeObj();
    if (r < 0) return;
    PlaySFXS(SfxSpit, 1.0f);
    const int dir = RandInt(1, 2);
    const int style = RandInt(1, 1);
    float* const f =
        Missile(r, KindFling, o, -10.0f * static_cast<float>(objrow.sizefactor));
    f[ospin] = static_cast<float>(RandFloat(-12, 12));
    f[oxs] = static_cast<float>(-RandFloat(3, 6));
    if (dir == 2) f[oxs] = static_cast<float>(RandFloat(3, 6));
    f[oys] = static_cast<float>(RandFloat(-6, 6));
    if (style == 1) f[oys] = static_cast<float>(RandFloat(-22, -12));
    f[omove] = static_cast<float>(style);
}

// A fireball from above the boss's head, the way its speed points (right when 0).
void Fire(const float* o) {
    const int r = FreeObj();
    if (r < 0) return;
    PlaySFXS(SfxBossThrow, 1.0f);
    (void)RandInt(1, 1);  // its value is not used; the draw keeps its place
    const int style = RandInt(0, 0);
    float* const f =
        Missile(r, KindFireball, o, -40.0f * static_cast<float>(objrow.sizefactor));
    f[ospin] = static_cast<float>(RandFloat(-20, 20));
    f[ocol] = static_cast<float>(LightCol());
    f[oxs] = static_cast<float>(-RandFloat(4, 12));
    if (o[oxs] >= 0.0f) f[oxs] = static_cast<float>(RandFloat(4, 12));
    f[oys] = static_cast<float>(RandFloat(-1, 1));
    f[ospin] = 8.0f;
    f[omove] = static_cast<float>(style);
}

}  // namespace

void Lob(int fo) {
    float* const o = RowOf(fo);
    HoldAndRewind(o);
    // A frozen lobber keeps its counter, so it may fling on every frame of its freeze.
    if (std::fabs(o[oanim] - 24.0f) < 0.2f && RandInt(0, 1) == 1) Fling(o);
}

void BossShoot(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 0.5f);
    HeavyFall(o);
    FallCap(o, 14.0f);
    BossWander(o);
    // Now and then it winds its counter back into the firing window.
    if (std::fabs(o[oanim] - 23.0f) < 2.0f && RandInt(0, 10) < 2) o[oanim] = 18.0f;
    WallTurn(o, false);
    if (RandInt(0, 14) < 4 && ocofall < 1 && std::fabs(o[oanim] - 20.0f) < 3.0f) Fire(o);
    PerchHold(o);
    if (ocofall < 0) ocofall = 0;
    BossLandings(o, HighLeapRule);
}

}  // namespace movers
