/*
 * The shared boss steps work through two globals every boss reads: the cool-down ocofall and the
 * perch index leaplevel. BossLeap sets both; PerchHold reads leaplevel to pin the cool-down, while
 * BossLandings and BossThrow wait for it to run out. HeavyFall and the end of the object pass run
 * it down, and the callers clamp it at 0 before landing.
 */
#include "play/movers/boss.h"

#include <cmath>

#include "state/display.h"
#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "state/level.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/game.h"
#include "play/movers/rules.h"

namespace movers {

void PerchHold(const float* o) {
    // With leaplevel 2 the line is y 540, so a boss at y 500 has its cool-down reset to 8 every
    // frame, and it cannot land or throw until it drops below the line.
    if (o[oy] < static_cast<float>(leaplevel * 270)) ocofall = 8;
}

void HeavyFall(float* o) {
    // GravityAllowed keeps hat 9's hold on falling in force for this extra pull too.
    if (!(o[oanim] > 16.0f && ocofall < 40 && GravityAllowed(o))) return;
    o[oys] += 2.0f;
    const double d = RandFloat(0, 2);
    ocofall = TruncInt(ocofall - d);
}

void BossLeap(float* o, float speed, int coolLo, int coolHi) {
    o[oys] = speed;
    ocofall = RandInt(coolLo, coolHi);
    Give(TruncInt(o[ox]), TruncInt(o[oy]), 2, GiftLeap);
    leaplevel = RandInt(0, 2);
}

void BossLandings(float* o, const LeapRule& rule) {
    const auto inWindow = [&] { return o[oanim] > rule.after && o[oanim] < rule.before; };
    // A leap on the first line sets oys to a negative speed, so NearLine fails on the second line
    // and a frame gives at most one leap.
    for (const int line : {objrow.landY1, objrow.landY0}) {
        if (!(NearLine(o, line) && ocofall == 0)) continue;
        o[oy] = static_cast<float>(line);
        if (inWindow()) BossLeap(o, rule.speed, rule.coolLo, rule.coolHi);
    }
    // The bottom line holds a boss whatever the cool-down, so none falls out of the level.
    const float bottom = static_cast<float>(JScrh - 32);
    // Unlike NearLine, this tests within 16 px of the line itself, and a boss rising at 1 px a
    // frame or more passes through.
    if (std::fabs(o[oy] - bottom) < 16.0f && o[oys] > -1.0f) {
        o[oy] = bottom;
        // The bottom line uses bottomHi, so HighLeapRule draws a cool-down of 40..100 here instead
        // of 40..160.
        if (inWindow()) BossLeap(o, rule.speed, rule.coolLo, rule.bottomHi);
    }
}

float* Missile(int r, int kind, const float* from, float dy) {
    float* const m = RowOf(r);
    m[okind] = static_cast<float>(kind);
    m[ox] = from[ox];
    m[oy] = from[oy] + dy;
    m[oang] = 0.0f;
    m[oanim] = 0.0f;
    m[ostate] = StateNormal;
    m[oalpha] = 1.0f;
    m[ohp] = 20.0f;
    m[ocombo] = 0.0f;
    m[ocol] = 26.0f;
    m[ocolx] = 0.0f;
    m[ocoly] = 0.0f;
    return m;
}

void BossThrow(const float* o, int kind, int sound, float dy) {
    if (RandInt(0, 50) != 1 || ocofall >= 1) return;
    const int r = FreeObj();
    if (r < 0) return;
    PlaySFXS(sound, 1.0f);
    const int side = RandInt(1, 2);
    const int lob = RandInt(0, 1);
    float* const b = Missile(r, kind, o, dy);
    // The second draw of a pair replaces the first: both are taken.
    b[oxs] = static_cast<float>(-RandFloat(4, 12));
    if (side == 2) b[oxs] = static_cast<float>(RandFloat(4, 12));
    b[oys] = static_cast<float>(RandFloat(-6, 6));
    if (lob == 1) b[oys] = static_cast<float>(RandFloat(-22, -12));
    b[ospin] = 8.0f;
    b[omove] = static_cast<float>(lob);  // MoveStraight or MoveBounce
}

void BossWander(float* o) {
    if (RandInt(0, 180) == 1) o[oxs] = static_cast<float>(RandFloat(-2, 2));
    // Column to pixels: evilat 10 gives home 640, so the speed is pushed back when ox is below 390
    // or above 890.
    const int home = evilat * 64;
    if (o[ox] < static_cast<float>(home - 250)) o[oxs] = static_cast<float>(RandFloat(0.5, 2));
    if (o[ox] > static_cast<float>(home + 250)) o[oxs] = static_cast<float>(-RandFloat(0.5, 2));
}

}  // namespace movers
