#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/ink.h"
#include "core/num.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timeutil.h"
#include "core/write.h"
#include "level/roster.h"
#include "state/game.h"
#include "play/headsup.h"
#include "state/hero.h"
#include "platform/gfx.h"
#include "records/awards.h"

int showlives = 0;

void HeadsUpPrelude() { showlives = lives < 0 ? 0 : lives; }

namespace {
// Screen fractions are single-precision constants; the product is formed exactly so a
// width of 1280 puts 0.65 at 831, where a float product would round up to 832.
int FracInt(int v, float f) { return TruncInt(v * static_cast<double>(f)); }
float FracAt(int v, float f) { return static_cast<float>(v * static_cast<double>(f)); }
}  // namespace

void HeadsUp() {
    ScoreReadout();
    LivesAndBoards();
    BossBar();
    CaptionBanner();
    ExtraLifeNotice();
    CloseHeadsUp();
}

std::string ScoreDigits(float shown) {
    // Built in a buffer: the ten characters fit a string without a heap block each frame.
    char all[24];
    std::snprintf(all, sizeof all, "0000000000%d", TruncInt(shown));
    return std::string(all + std::strlen(all) - 10, 10);
}

void ScoreReadout() {
    // Drawn in the size, alpha and colour the token counter left (0.4, 255).
    Write(1, FracAt(JScrw, 0.065f), static_cast<float>(JScrh - 12), ScoreDigits(showscore), 0,
          1, 0);
    SetSize(0.25f);
    Write(0, FracAt(JScrw, 0.1f), static_cast<float>(JScrh - 46), "Score", 0, 1, 0);
    SetCol(255, 255, 255);
    // One life per frame at most, however many fifties are banked.
    if (tokencount >= 50) {
        tokencount -= 50;
        PlaySFX(SfxExtraLife, 1.0f, 0.3f, 0.0f);
        lives += 1;
        Add2(TotLives, 1);
        Add(StatLives, 1);
        pExtraTime = 180.0f;
        pExtrab = "Got 50 Tokens";
    }
}

void LivesAndBoards() {
    pf::SetAlpha(255.0f);  // unclamped: Write multiplies it by the glow strength
    SetSize(0.4f);
    const float x = FracAt(JScrw, 0.9f);
    Write(1, x, static_cast<float>(JScrh - 12), std::to_string(showlives), 2, 1, 0);
    SetSize(0.25f);
    Write(0, x, static_cast<float>(JScrh - 46), "Lives", 2, 1, 0);
    UseFont(1, 3);
    SetSize(1.0f);
    const int xF = FracInt(JScrw, 0.65f), xC = FracInt(JScrw, 0.35f), y = JScrh - 40;
    // Still additive from Write: the boards light what lies beneath them.
    SetCol(200, 80, 80, 0.4f);
    Text(xF, y, "FROZEN", 1, 0);
    Text(xC, y, "CREDIT", 1, 0);
    SetCol(80, 200, 200, 0.75f);
    Text(xF, y, SpaceIt("FROZEN", ThisBest[StatFrozen] % 6), 1, 0);
    Text(xC, y, SpaceFlag("CREDIT", CreditCollect), 1, 0);
    ResetDraw();
}

BarFlash FlashOf(int32_t forGreen, int32_t forRed) {
    return {forRed % 600 < 300 ? 120 : 0, forGreen % 600 >= 300 ? 120 : 0};
}

void BossBar() {
    if (bossnow <= 0) return;
    const float top = static_cast<float>(JScrh - 56);
    SetCol(255, 255, 255, 0.4f);
    pf::DrawRect(398, top - 2, static_cast<float>(JScrw - 796), 48);
    SetCol(0, 0, 0, 0.4f);
    pf::DrawRect(400, top, static_cast<float>(JScrw - 800), 44);
    SetCol(120, static_cast<float>(20 * bossHP), 0, 0.6f);
    if (bossHPWT > 0) {
        bossHPWT -= 1;
        // Two readings, green first: a frame on a boundary can show both or neither.
        const int32_t forGreen = static_cast<int32_t>(MMillisecs());
        const BarFlash f = FlashOf(forGreen, static_cast<int32_t>(MMillisecs()));
        SetCol(static_cast<float>(f.r), static_cast<float>(f.g), 0, 0.6f);
    }
    if (bossHP != bossHPW) {
        bossHPW = bossHP;
        bossHPWT = 90;
    }
    // Not clamped: -1 fills nothing, and a boss hit again as it dies fills to the left of
    // the gauge for that frame.
    const int width = (JScrw - 800) / (Level + 5) * (bossHP + 1);
    pf::DrawRect(400, top, static_cast<float>(width), 44);
    SetCol(255, 255, 255, 0.8f);
    SetSize(0.4f);
    Write(0, FracAt(JScrw, 0.5f), static_cast<float>(JScrh - 22),
          BadName[static_cast<size_t>(bossis)], 1, 1, 0);
}

int SlideStep(float t) {
    const int v = TruncInt(80.0 - std::fabs(static_cast<double>(t) - 90.0));
    return v > 15 ? 15 : v;
}

void CaptionBanner() {
    if (pTick <= 0) return;
    if (pSlow == 0) pTick -= 1.0f;
    if (pSlow == 1) pTick -= 0.5f;
    int step = SlideStep(pTick);
    if (intro > 0) step = 15;
    const int x = JScrw / 2;
    if (pSlow == 0) {
        SetSize(1.0f);
        SetCol(255, 180, 100, 255);
        Write(1, static_cast<float>(x), static_cast<float>(7 * step), pTitle, 1, 1, 0);
        ResetDraw();
        SetSize(0.5f);
        SetCol(100, 180, 255, 255);
        Write(1, static_cast<float>(x), static_cast<float>(13 * step), pSub, 1, 1, 0);
    }
    if (pSlow == 1) {
        // No blend of its own: under a boss's name it draws additively, shadows and all.
        SetSize(1.0f);
        UseFont(2, 8);
        SetCol(0, 0, 0, 0.7f);
        Text(x + 2, 7 * step + 2, pTitle, 1, 1);
        SetCol(255, 255, 128, 1.0f);
        Text(x, 7 * step, pTitle, 1, 1);
        UseFont(2, 6);
        SetCol(0, 0, 0, 0.7f);
        Text(x + 2, 13 * step + 2, pSub, 1, 1);
        SetCol(128, 255, 255, 1.0f);
        Text(x, 13 * step, pSub, 1, 1);
    }
}

void ExtraLifeNotice() {
    if (pExtraTime <= 0) return;
    pExtraTime -= 1.0f;
    int v = SlideStep(pExtraTime);
    if (v < 0) v = 0;
    pf::SetAlpha(static_cast<float>(v * 8));  // unclamped, as the readouts
    SetSize(0.5f);
    const float x = static_cast<float>(JScrw / 2);
    Write(1, x, static_cast<float>(JScrh / 2 + 64), "Extra Life", 1, 1, ClockCycle(37));
    Write(1, x, static_cast<float>(JScrh / 2 + 100), pExtrab, 1, 1, ClockCycle(37));
}

void CloseHeadsUp() {
    SweepInk(3);
    if (ending == 0) endtick = 0;
}
