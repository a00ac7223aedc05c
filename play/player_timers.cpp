// The shield and the hat's time run down, each shown as an arc around the hero, with the
// worn hat over his head and a sound when the hat's time is over. Drawn before the hero, so
// his sprite lies over them; the tint and alpha left here are the ones he is drawn with.
#include "state/assets.h"
#include "core/draw.h"
#include "core/num.h"
#include "core/sound.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/hero.h"
#include "state/hero.h"

namespace {

// Frame of the arc sheet for a timer: higher as it runs down, 99 at most.
int ArcFrame(int left, int per) {
    int f = 100 - left / per;
    if (f > 99) f = 99;
    if (f < 0) f = 0;
    return f;
}

void Arc(float size, float g, float b, int frame) {
    SetSize(size);
    SetCol(255, g, b);
    Blend(3);
    drawimg2(arcI, TruncInt(px - scrx), TruncInt(py), frame, DrawMain);
    Blend(1);
}

}  // namespace

void PlayerTimers() {
    if (pshield > 0 && outro == 0) {
        --pshield;
        Arc(0.75f, 100, 100, ArcFrame(pshield, 3));
    }
    if (pPowerTime == 0 && pplayer == 1 && outro == 0) {
        pplayer = 0;
        PlaySFXS(SfxHatOff, 1.0f);
    }
    if (pPowerTime > 0 && pPowerTime < 1600 && outro == 0) {
        pplayer = 1;
        --pPowerTime;
        Arc(0.6f, 180, 100, ArcFrame(pPowerTime, 12));
        ResetDraw();
        SetSize(static_cast<float>(pd) * 0.75f, 0.75f);
        // The hat is its creature's first frame, without glow.
        if (pPower > 0) put(15 + (pPower - 1) / 10, px - scrx, py - 44, ((pPower - 1) * 10) % 100, 0);
    }
}
