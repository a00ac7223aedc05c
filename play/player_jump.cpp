// The player's vertical steps before his cell is found: the bubble of hat 30, the rise of
// a jump with its release and end, the boost countdown and gravity.
#include <cmath>

#include "core/controls.h"
#include "state/display.h"
#include "state/game.h"
#include "state/hero.h"
#include "play/player_step.h"

namespace {

constexpr int kBubbleHat = 30;
constexpr float kBubbleTop = 64.0f;  // the same screen line on both screen heights

bool Held(int control) { return PlayKey(control, 1) != 0; }

// Either jump control; the second is asked only while the first is up.
bool JumpHeld() { return Held(CtlButton2) || Held(CtlUp); }

// Height of this rise step: the take-off speed's base, then the boost, then the hat, each
// overriding the one before.
float RiseHeight(bool held) {
    float h = 13.15f;
    if (std::fabs(pjs) > 10.0f) h = 17.0f;
    if (jumpboost > 0) h = 32.0f;  // spring
    if (jumpboost < 0) h = 22.0f;  // stomp
    if (pPower == 12) h = 24.0f;
    if (pPower == 29) h = 20.0f;
    if (pPower == 42) h = 6.0f;
    if (pPower == 38) h = held ? 22.0f : 14.0f;
    return h;
}

}  // namespace

void BubbleFlight() {
    if (pPower != kBubbleHat) return;
    if (bossnow > 0) pPowerTime -= 10;  // the boss burns the bubble eleven times as fast
    pshield = 300;
    const int bottom = JScrh - 128;
    if (py < kBubbleTop) py += 8.0f;
    if (py > static_cast<float>(bottom)) py -= 8.0f;
    pfall = 0.0f;
    pjump = 0.0f;
    if (Held(CtlUp) && py > kBubbleTop) py -= 4.0f;
    if (Held(CtlDown) && py < static_cast<float>(bottom)) py += 4.0f;
}

void JumpRise() {
    if (!(pjump > 0.0f) || pPower == kBubbleHat) return;
    panim = 4.0f;
    pfall = 0.0f;
    pfloor = 0;
    pjump += 1.0f;
    // The controls are read once here and serve both hat 38's height and the release.
    const bool held = JumpHeld();
    pframe.jumph = RiseHeight(held);
    pframe.released = held ? 0 : 1;
    // In double, rounded once: the arc's figures depend on it to the last bit.
    const double rad = static_cast<double>(pjump) * 3.5 * 0.017453292519943295;
    py = static_cast<float>(static_cast<double>(py) -
                            std::cos(rad) * static_cast<double>(pframe.jumph));
    // Letting go cuts the arc short, but never a spring's or a stomp's.
    if (pframe.released != 0 && jumpboost == 0) pjump += 2.0f;
    if (pjump * 3.5f > 90.0f) pjump = 0.0f;
}

void BoostCountdown() {
    if (jumpboost > 0) --jumpboost;
    if (jumpboost < 0) ++jumpboost;
}

void Gravity() {
    if (pfloor <= 5) {
        py += pfall;
    } else {
        pfall = 2.0f;  // a crumbled floor holds him where he is
    }
    if (pfall < 2.0f) pfall = 2.0f;
    if (pfloor < 1 && pjump == 0.0f) {
        panim = 4.0f;
        pfloor = 0;
        if (pPower != 9) pfall += 1.5f;  // hat 9 floats down at the lowest speed
        if (pfall > 16.0f) pfall = 16.0f;
    }
}
