// Rising hat items, debris sparks, and the end of the object pass.
#include "core/draw.h"
#include "core/num.h"
#include "core/random.h"
#include "state/game.h"
#include "play/movers/dispatch.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"
#include "state/hero.h"

namespace movers {

namespace {

// Falls at a drawn rate and fades; gone once nearly transparent.
void FallAndFade(float* o) {
    if (GravityAllowed(o)) {
        const double g = RandFloat(0.05, 0.2);
        o[oys] = static_cast<float>(o[oys] + g);
    }
    const double fade = RandFloat(0, 0.02);
    o[oalpha] = static_cast<float>(o[oalpha] - fade);
    if (o[oalpha] < 0.01f) o[okind] = 0.0f;
}

}  // namespace

void Rise(int fo) {
    float* const o = RowOf(fo);
    // Rises, slows to a stop and floats there, never above y 120; its spin dies away.
    Gravity(o, 0.3f);
    if (o[oys] > 0.0f) o[oys] = 0.0f;
    if (o[oy] < 120.0f) o[oy] += 2.0f;
    if (o[ospin] > 0.0f) o[ospin] -= 0.1f;
    if (o[ospin] < 0.0f) o[ospin] += 0.1f;
    if (o[ospin] > -0.2f && o[ospin] < 0.2f) o[ospin] = 0.0f;
}

void Debris(int fo) {
    float* const o = RowOf(fo);
    FallAndFade(o);
    Land(o, -3.0f);  // bounces on floor lines
}

void DebrisFall(int fo) { FallAndFade(RowOf(fo)); }

}  // namespace movers

void ObjectPassEnd() {
    if (ocofall > 0) --ocofall;
    ResetDraw();
    // The followers walk the hero's path: entry n is where he was n frames ago.
    for (int n = 99; n >= 1; --n) {
        TrailX[n] = TrailX[n - 1];
        TrailY[n] = TrailY[n - 1];
        TrailD[n] = TrailD[n - 1];
    }
    TrailX[0] = TruncInt(px);
    TrailY[0] = TruncInt(py);
    TrailD[0] = pd;
}
