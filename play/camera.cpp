#include "play/camera.h"

#include <cmath>

#include "state/display.h"
#include "core/num.h"
#include "state/level.h"
#include "music/music.h"
#include "state/game.h"
#include "state/hero.h"

namespace {
// Keeps the player 0.3 of the screen from its left edge.
constexpr float kLead = 0.3f;
constexpr int kCreepFrom = 512;  // the screen scrolls on by itself once the player is past it
constexpr int kWorldRight = 63972;  // the view's right edge stops here
constexpr float kWorldLeft = -36.0f;

double PlayerAim() { return static_cast<double>(px) - JScrw * static_cast<double>(kLead); }
}  // namespace

void CameraTarget() {
    // While a boss is in view the object pass aims the camera itself.
    if (bossnow != 0) return;
    // The boss has gone: the level's own tune again.
    if (bosswas == 1) QVRM_NewSong(tunename, PickedTune, PickedSpeed);
    AimXFar = TruncInt(PlayerAim());
    if (px > kCreepFrom && outro == 0 && pPower != 22) aimx += 1.0f;
    if (pPower != 22) {
        // Ease toward the player, rightward only.
        if (AimXFar > aimx)
            aimx = static_cast<float>(aimx - (static_cast<double>(aimx) - AimXFar) / 12.0);
        const int right = kWorldRight - JScrw;
        if (aimx > right) aimx = static_cast<float>(right);
    } else {
        // The sheep hat frees the camera: it follows the player both ways, unbounded.
        aimx = static_cast<float>(PlayerAim());
    }
}

void ScrollEase() {
    scrx = static_cast<float>(scrx - (static_cast<double>(scrx) - aimx) / 12.0);
    if (std::fabs(static_cast<double>(aimx) - scrx) < 1.5) scrx = aimx;
}

void ScrollBounds() {
    // Written so that a view that is not a number lands on the left bound.
    if (!(scrx >= kWorldLeft)) scrx = kWorldLeft;
    const float right = static_cast<float>(kWorldRight - JScrw);
    if (scrx > right) scrx = right;
}

void AgeBossFlags() {
    bosswas = bossnow;
    bossnow = 0;
    cy = JScrh / 2 - 416;
}

void MoveCamera() {
    CameraTarget();
    ScrollEase();
    ScrollBounds();
    AgeBossFlags();
}
