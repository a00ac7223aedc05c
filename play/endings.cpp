#include "play/endings.h"

#include "core/controls.h"
#include "state/display.h"
#include "core/draw.h"
#include "core/write.h"
#include "state/day.h"
#include "level/getlevel.h"
#include "state/game.h"
#include "state/hero.h"
#include "records/awards.h"

namespace {
// Captions hang off the middle of the virtual screen, in whole pixels.
float MidX() { return static_cast<float>(JScrw / 2); }
float MidY(int offset) { return static_cast<float>(JScrh / 2 + offset); }

// Any day but a Friday (whose Level Complete card stays up for the credits): the card and
// the intro are held at their first stage while the banner is up.
void DayCompleteBanner() {
    if (endhow != 1 || PlayDay == 4) return;
    outro = 1;
    intro = 0;
    SetSize(1.25f);
    Write(1, MidX(), MidY(-128), "Congratulations!", 1, 1, ClockCycle(37));
    SetSize(0.8f);
    Write(1, MidX(), MidY(64), "Day Complete", 1, 1, ClockCycle(37));
}

// CtlRight on the continue screen: the level is built again and the same game goes on.
void Retry() {
    if (PlayKey(CtlRight, 1) == 0) return;
    GetLevel(ThisDay, Level);
    lives = 5;
    Add(StatContinues, 1);
    CreditCollect = 0;
    GiveAchieve(210);
    endtick = 0;
    ending = 0;
    forks += 1;
}

void ChoiceCaptions() {
    SetSize(1.0f);
    Write(1, MidX(), MidY(120), "<- Menu", 1, 1, ClockCycle(37));
    Write(1, MidX(), MidY(240), "Retry ->", 1, 1, ClockCycle(38));
    // Keep the hero short of the exit while the choice is up.
    const int limit = (LevelLong + 15) * 64;
    if (px > static_cast<float>(limit)) px = static_cast<float>(limit);
}

// A lost game; with all six letterboards it offers a continue, taken once 121 frames
// have passed (held controls count, so the wait guards against a key still down).
void GameOverScreen() {
    if (endhow != 2) return;
    SetSize(2.0f);
    if (CreditCollect != 63) {
        Write(1, MidX(), MidY(0), "Game Over", 1, 1, 27);
        return;
    }
    Write(1, MidX(), MidY(-128), "Game Over", 1, 1, 27);
    if (endtick > 120) {
        endtick = 130;
        if (PlayKey(CtlLeft, 1) != 0) endtick = 170;
        Retry();  // wins over CtlLeft held in the same frame
        if (forks == 2) GiveAchieve(211);
    }
    ChoiceCaptions();
}

void QuitCaptions() {
    if (endhow != 3) return;
    SetSize(2.0f);
    Write(1, MidX(), MidY(-128), "Game Over", 1, 1, 27);
    SetSize(1.0f);
    Write(1, MidX(), MidY(64), ":(", 1, 1, 27);
}
}  // namespace

void Endings() {
    if (ending == 0) return;
    ResetDraw();
    SetCol(255, 255, 0, 1);
    DayCompleteBanner();
    GameOverScreen();
    QuitCaptions();
    endtick += 1;
}
