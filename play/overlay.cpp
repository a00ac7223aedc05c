/*
 * Draws the heads-up layer after the hero's step, in the fixed order Overlay sets. The level-end
 * block runs only while outro is above 0. Every piece works through shared game globals: the boss
 * values BossArrival leaves, pLostLife as a signed frame counter, and showscore easing toward
 * score.
 */
#include <cmath>
#include <string>

#include "state/display.h"
#include "core/draw.h"
#include "core/ink.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/write.h"
#include "state/level.h"
#include "level/spawn.h"
#include "state/game.h"
#include "play/overlay.h"
#include "state/hero.h"
#include "platform/gfx.h"

void Overlay() {
    ProgressBar();
    OpeningCurtain();
    if (outro > 0) {
        LevelEndEffects();
        ClosingCurtain();
        LevelCard();
        LevelEndAdvance();
    }
    BossBanner();
    LifePopups();
    TokenCounter();
}

void ProgressBar() {
    ResetDraw();
    const float y = static_cast<float>(JScrh - 16);
    put(2, static_cast<float>(JScrw - 32), y, 46, 1.2f);
    // In double so a marker exactly on a column lands on its pixel.
    const double x = (JScrw - 64) * static_cast<double>(px) / (64.0 * (LevelLong + 20)) + 32.0;
    put(2, static_cast<float>(static_cast<int>(x)), y, 45, 1.2f);
}

void BossBanner() {
    // BossTick is decremented only after the sound test, so SfxBossDown plays once, on the
    // banner's second frame.
    if (bosshad != 1 || bossnow != 0 || BossTick <= 0) return;
    ResetDraw();
    SetSize(0.5f);
    if (BossTick == 179) PlaySFXS(SfxBossDown, 1.0f);
    const int colour = LightCol();
    const int dy = RandInt(0, 200);
    const int dx = RandInt(-64, 64);
    Smash2(static_cast<float>(BossX + dx), static_cast<float>(BossY - dy), colour, 2.0f, 1,
           BossTick);
    BossTick -= 1;
    // Full opacity until BossTick drops below 45, then a fade to 0. The title slides down 8 px a
    // frame and stops at half the screen height.
    float alpha = static_cast<float>(BossTick) / 45.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    int t = (180 - BossTick) * 8;
    if (t > JScrh / 2) t = JScrh / 2;
    pf::SetAlpha(alpha);
    Write(1, static_cast<float>(JScrw * 0.5), static_cast<float>(t - 42), "BOSS DEFEATED", 1, 1,
          ClockCycle(37));
    pf::SetAlpha(alpha);
    // The arrow is centred when BossTick is 60 and moves 8 px right each frame.
    Write(1, static_cast<float>(JScrw * 0.5 - (BossTick - 60) * 8.0),
          static_cast<float>(JScrh / 2 + 42), "-------->", 1, 1, ClockCycle(37));
    ResetDraw();
}

namespace {
void Popup(int k, const char* text) {
    // With k from 1 to 62, alpha falls from 244 to 0 while the text rises 4 px a frame.
    pf::SetAlpha(static_cast<float>((62 - k) * 4));  // unclamped: the layer clamps it
    SetSize(0.75f);
    const int cycle = ClockCycle(37);
    Write(0, static_cast<float>(JScrw) * 0.9f, static_cast<float>(JScrh - 16 - 4 * k), text, 2,
          1, cycle);
}
}  // namespace

void LifePopups() {
    // A positive count shows "-1" and a negative one shows "+1". Each is cleared after 62 frames.
    if (pLostLife > 0) {
        Popup(pLostLife, "-1");
        pLostLife += 1;
        if (pLostLife > 62) pLostLife = 0;
    }
    if (pLostLife < 0) {
        Popup(-pLostLife, "+1");
        pLostLife -= 1;
        if (pLostLife < -62) pLostLife = 0;
    }
}

void TokenCounter() {
    pf::SetAlpha(255.0f);
    SetSize(0.4f);
    // Only the last two digits show: 7 becomes "007" then "07", and 123 becomes "23".
    const std::string digits = "00" + std::to_string(tokencount);
    Write(1, static_cast<float>(JScrw * 0.5), static_cast<float>(JScrh - 12),
          digits.substr(digits.size() - 2), 1, 1, 0);
    SetSize(0.25f);
    Write(0, static_cast<float>(JScrw * 0.5), static_cast<float>(JScrh - 46), "Tokens", 1, 1, 0);
    // The score figure that follows is drawn in this alpha and size.
    pf::SetAlpha(255.0f);
    SetSize(0.4f);
    // Closes 1/16 of the gap each frame and snaps once within 3; a score of 160 from 0 reads 10,
    // then 19.375.
    showscore = static_cast<float>(showscore - (static_cast<double>(showscore) - score) / 16.0);
    if (std::fabs(static_cast<double>(showscore) - score) < 3.0)
        showscore = static_cast<float>(score);
}
