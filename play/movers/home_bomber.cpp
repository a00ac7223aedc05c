// The homing flyer and the exploding walker.
#include <cmath>

#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"
#include "state/hero.h"
#include "play/touch.h"
#include "records/popups.h"

namespace movers {

namespace {

// Nudges a speed by a fresh 0.1..0.2.
void Nudge(float& speed, double sign) {
    const double d = RandFloat(0.1, 0.2);
    speed = static_cast<float>(speed + sign * d);
}

float Limit(float v, float m) { return v < -m ? -m : (v > m ? m : v); }

// The walker blows up where it stands: the cells around go, and the hero loses a life
// unless shielded.
void Explode(float* o) {
    const float x = o[ox];
    const float y = o[oy];
    o[okind] = 0.0f;
    Gimme(150, TruncInt(x), TruncInt(y - 64.0f), scorer, scoreg, scoreb);
    PlaySFXS(SfxBoom, 1.0f);
    BlastArea(x, y, BlastCells::Clear);
    Smash(x, y, 24, 5.0f, 5);
    if (pshield != 0) return;
    LoseLife();
    Smash(static_cast<float>(pdx + static_cast<double>(scrx)), static_cast<float>(pdy), 6, 8.0f,
          4);
    PlaySFX(SfxLifeLost, 1.0f, 1.0f, 0.0f);
}

}  // namespace

void Home(int fo) {
    float* const o = RowOf(fo);
    // Aims 32 px above the hero's contact point; an axis already on target keeps its speed.
    const double tx = pdx + static_cast<double>(scrx);
    const double ty = pdy - 32.0;
    if (o[ox] < tx) Nudge(o[oxs], 1);
    if (o[oy] < ty) Nudge(o[oys], 1);
    if (o[ox] > tx) Nudge(o[oxs], -1);
    if (o[oy] > ty) Nudge(o[oys], -1);
    o[oxs] = Limit(o[oxs], 5.0f);
    o[oys] = Limit(o[oys], 3.0f);
}

void Bomber(int fo) {
    float* const o = RowOf(fo);
    // Its pace swells and falls with its animation.
    if (o[ostate] != StateFrozen) o[ox] += o[oxs] * o[oanim] / 50.0f;
    Gravity(o, 2.0f);
    FallCap(o, 12.0f);
    const double hx = pdx + static_cast<double>(scrx);
    if (std::fabs(o[ox] - hx) < 90 && std::fabs(static_cast<double>(o[oy]) - pdy) < 50 &&
        o[ostate] == StateNormal) {
        Explode(o);
        return;
    }
    WallTurn(o, true);
    Land(o, 0.0f);
    LedgeTurn(o);
}

}  // namespace movers
