/*
 * Once no lives remain, marks the hero's place and the game's end on the first such frame, then
 * bursts debris there each frame, fading as endtick rises.
 */
#include "level/spawn.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/overlay.h"
#include "state/hero.h"

void GameOverFade() {
    if (lives >= 1) return;
    // An endtick of 30 gives 60, so alpha 170.
    float fade = static_cast<float>(90 - endtick);
    if (fade < 0.0f) fade = 0.0f;
    if (fade > 90.0f) fade = 90.0f;
    // The first frame without lives marks the place; (0, 0) counts as unmarked.
    if (deadx == 0 && deady == 0) {
        endhow = 2;
        ending = 1;
        deadx = pdx;
        deady = pdy;
    }
    Smash2(static_cast<float>(static_cast<double>(deadx) + scrx), static_cast<float>(deady), 6,
           2.0f, 2, static_cast<int>(fade / 90.0f * 255.0f));
}
