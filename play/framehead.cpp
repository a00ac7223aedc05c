/*
 * Opens each game frame. FrameFade falls from 1 as pPowerTime grows, and is held at 0.08 or above.
 * The screen is then cleared, or under hat 24 veiled, and hat 33 past 100 adds a yellow wash.
 */
#include "play/framehead.h"

#include "state/display.h"
#include "core/draw.h"
#include "frame/frame.h"
#include "platform/gfx.h"
#include "state/game.h"
#include "state/hero.h"

void FrameStart() {
    FrameFade = static_cast<float>(120 - pPowerTime) / 120.0f;
    if (!(FrameFade >= 0.08f)) FrameFade = 0.08f;
    if (pPower == 24) {
        // No clear: a black veil over the frames before leaves fading trails.
        CLS3d(0);
        SetCol(0, 0, 0, FrameFade);
        pf::DrawRect(0, 0, static_cast<float>(JScrw), static_cast<float>(JScrh));
    } else {
        CLS3d(1);
    }
    if (pPower == 33 && pPowerTime > 100) {
        SetCol(180, 180, 0, 0.2f);
        pf::DrawRect(0, 0, static_cast<float>(JScrw), static_cast<float>(JScrh));
    }
}
