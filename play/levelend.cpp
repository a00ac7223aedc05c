/*
 * Runs the level-complete sequence on outro, which LevelEndAdvance raises by one per call.
 * LevelEndEffects sparks and turns rescued followers into lives, LevelCard slides the title and
 * the level's statistics into place, and LevelEndAdvance loads the next level or ends the day.
 * Every frame the hero keeps a shield and loses any hat.
 */
#include <algorithm>
#include <string>

#include "core/controls.h"
#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/ink.h"
#include "core/sound.h"
#include "core/timeutil.h"
#include "core/write.h"
#include "state/day.h"
#include "level/getlevel.h"
#include "level/spawn.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/overlay.h"
#include "state/hero.h"
#include "platform/gfx.h"
#include "records/awards.h"
#include "records/popups.h"

void LevelEndEffects() {
    // Sparks come only in the outro's first 59 frames.
    if (outro < 60) {
        // The clock, not the frame count, picks the spark frames.
        const int32_t t = static_cast<int32_t>(MMillisecs());
        if (t % 5 == 2) {
            const int colour = LightCol();
            Smash(static_cast<float>(static_cast<double>(pdx) + scrx), static_cast<float>(pdy),
                  colour, 16.0f, 2);
        }
    }
    pshield = 10;
    pPower = 0;
    pPowerTime = 0;
    // One rescued follower every ten frames becomes a life.
    if (outro % 10 == 5 && outro < 90 && TrailTo > 0) {
        TrailTo -= 1;
        lives += 1;
        Add2(TotLives, 1);
        Add(StatLives, 1);
        pExtraTime = 120.0f;
        pExtrab = "Saved The Enemy";
        GiveAchieve(180);
        Gimme(250, static_cast<int>(0.4 * JScrw + scrx), JScrh / 2, scorer, scoreg, scoreb);
        PlaySFX(SfxToken, 1.0f, 1.0f, 0.0f);
    }
}

void LevelCard() {
    // s falls from 80 to 0 over the first 80 frames, and g with it from 1318 to 38, sliding the
    // card down into place.
    const int s = std::max(0, 80 - outro);
    int g = 16 * s + 38;
    const float titleX = static_cast<float>(0.3 * JScrw);
    // Straight onto the layer: 255 keeps the title at full strength for any glow.
    pf::SetAlpha(255.0f);
    SetSize(1);
    SetCol(255, 255, 140);
    Write(1, titleX, static_cast<float>(JScrh * 0.5 - g - 32), "Level " + std::to_string(Level),
          1, 1, 0);
    SetCol(255, 200, 140);
    Write(1, titleX, static_cast<float>(JScrh * 0.5 - g + 32), "Complete", 1, 1, 0);
    ResetDraw();
    const int cx = static_cast<int>(JScrw * 0.625);
    struct Row {
        const char* label;
        int slot;
    };
    static constexpr Row rows[] = {{"Tokens Collected", StatTokens},
                                   {"Hats Collected", StatHats},
                                   {"Objects Thrown", StatThrown},
                                   {"Level Score", StatLevelScore}};
    int y = 120 + g;
    for (int i = 0; i < 4; ++i) {
        Ink(20, 0, 0, 1);
        UseFont(1, 3);
        // Once s is 0, labels stand at 158, 224, 290 and 356, with each value 28 px below its
        // label; before that, g grows on every row and spreads them further apart.
        g += s;
        Text(cx, y, rows[i].label, 1, 1);
        y = static_cast<int>(y + 0.75 * g);
        Ink(19, 0, 0, 1);
        UseFont(1, 4);
        if (i < 3) g += s;
        Text(cx, y, std::to_string(ThisBest[static_cast<size_t>(rows[i].slot)]), 1, 1);
        if (i < 3) y += g;
    }
    // The prompt shows from 211, though a press counts from 180.
    if (outro > 210) {
        pf::SetAlpha(255.0f);
        SetSize(0.8f);
        SetCol(255, 255, 255);
        Write(1, static_cast<float>(JScrw / 2), static_cast<float>(JScrh - 64),
              "Push to Continue", 1, 1, 0);
    }
}

void LevelEndAdvance() {
    outro += 1;
    const bool go = ((outro >= 180 && PlayKey(CtlButton1, 1) == 1) || outro > 460);
    // Only while endhow is 0: after the last level or a game over, outro just keeps climbing.
    if (go && endhow == 0) {
        outro = 0;
        if (flawless == 1) GiveAchieve(213);
        if (Level == 4) {
            MyBest[StatDayDone] = 1;
            ending = 1;
            MyBest[StatLevel] = 5;
            GiveAchieve(5);
            GiveAchieve(82 + 2 * PlayDay);
            endhow = 1;
            // At 460 the next call passes the limit, but with endhow now 1 the advance is skipped.
            outro = 460;
        } else {
            Level += 1;
            GetLevel(ThisDay, Level);
            if (Level == 2) GiveAchieve(3);
            if (Level == 3) {
                GiveAchieve(4);
                if (PlayDay == 5) GiveAchieve(13);
                if (PlayDay == 6) GiveAchieve(15);
            }
        }
    }
    ResetDraw();
}
