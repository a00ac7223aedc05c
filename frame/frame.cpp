#include "frame/frame.h"

#include <malloc.h>

#include <climits>
#include <string>

#include "state/program.h"
#include "state/assets.h"
#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/mouse.h"
#include "core/num.h"
#include "core/screenshot.h"
#include "core/settings.h"
#include "frame/shutdown.h"
#include "state/options.h"
#include "core/timeutil.h"
#include "music/music.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "state/game.h"
#include "core/messages.h"

uint32_t LastFrame = 0;
int Frametook = 0;
int frameavg = 0;
int FramesPerSec = 0;
int DebugMode = 0;
int CollectionFigure = 0;

namespace {
constexpr int VkTab = 9, VkEscape = 27, VkF4 = 115, VkF11 = 122, VkF12 = 123;
constexpr int VkLAlt = 164, VkRAlt = 165;

// Milliseconds since a reading, as a difference: a wrapping clock never stalls a wait, and
// a clock that jumps back reads as a long frame.
uint32_t Since(uint32_t then) { return MMillisecs() - then; }

long long UsedMemory() {
#if defined(__GLIBC__)
    return static_cast<long long>(mallinfo2().uordblks);
#else
    return 0;
#endif
}

void DebugOverlay() {
    // At the frame's scale of 1.5; the second font's line is set so its rows stay apart.
    pf::SetFont(Font[1]);
    SetCol(255, 255, 255, 1);
    Text(2, 2, std::to_string(FramesPerSec));
    pf::SetFont(Font[2]);
    Text(2, 40, "Collection : " + std::to_string(CollectionFigure));
    Text(2, 60, "Used Memory : " + std::to_string(UsedMemory()));
    Text(2, 80, "Drawn Images : " + std::to_string(DrawCount[DrawMain]) + "/" +
                    std::to_string(DrawMax[DrawMain]));
    Text(2, 100, "Drawn Glow : " + std::to_string(DrawCount[DrawGlow]) + "/" +
                     std::to_string(DrawMax[DrawGlow]));
    Text(2, 120, "Drawn Particles : " + std::to_string(DrawCount[DrawParticle]) + "/" +
                     std::to_string(DrawMax[DrawParticle]));
    Text(2, 140, "Moving Objects : " + std::to_string(MovingObjects) + "/999");
    Text(2, 170, "Hit F12 to remove this");
}
}  // namespace

int CLS3d(int clear) {
    if (clear == 1) {
        pf::SetClearColor(0, 0, 0);
        pf::Cls();
    }
    for (int i = 1; i <= 10; ++i) DrawCount[static_cast<size_t>(i)] = 0;
    return 0;
}

int fps(int rate, int ignored, int showCursor) {
    (void)rate;
    (void)ignored;
    // 1.
    Glowy = static_cast<float>(Options[OptGlow]) / 100.0f;
    // 2.
    int result = 0;
    // 3.
    DrawScores();
    // 4.
    if (pf::KeyHit(VkTab) > 0) {
        OptionScreen = 1 - OptionScreen;
        SaveIni();
    }
    // 5. No collector to run: the figure stays 0.
    if (SkipDraw == 1) CollectionFigure = 0;
    // 6.
    if (FrameDrawn()) {
        if (pf::KeyHit(VkF11) > 0) SaveScreenshot();
        // No pause while a display-mode change is under way.
        if (pf::KeyDown(VkEscape) && InGame == 1 && !ChangingRes) {
            InGame = 2;
            result = PauseScreen();
            InGame = 1;
        }
    }
    // 7.
    OptionPanel();
    // 8.
    ResetDraw();
    pf::SetScale(1.5f, 1.5f);
    pf::SetFont(Font[1]);
    // 9.
    if (pf::KeyHit(VkF12) > 0) DebugMode = 1 - DebugMode;
    // 10.
    if (DebugMode == 1) DebugOverlay();
    // 11.
    const float mouseX = static_cast<float>(pf::MouseX());
    const float mouseY = static_cast<float>(pf::MouseY());
    if (showCursor == 1 || OptionScreen == 1) {
        SetCol(255, 255, 255, 1);
        pf::DrawImage(CommonIconsF, mouseX + 12, mouseY + 12, 63);
    }
    // 12.
    wx = mx;
    wy = my;
    mx = TruncInt(mouseX);
    my = TruncInt(mouseY);
    mh1 = pf::MouseHit(1);
    mh2 = pf::MouseHit(2);
    // The drawing threads fill in the frame drawn so far while this one sleeps; the
    // comments below land on top of it.
    pf::SubmitDraws(FrameDrawn());
    // 13. At least one step of 1 ms, then until 15 ms have passed since the last frame.
    pf::Delay(1);
    while (static_cast<double>(Since(LastFrame)) < 1000.0 / 60.0 - 2) pf::Delay(1);
    // 14.
    QVRM_Play();
    // 15.
    DrawComments();
    // 16.
    if (FrameDrawn()) pf::Flip(false);
    // 17.
    const uint32_t took = Since(LastFrame);
    Frametook = took > INT_MAX ? INT_MAX : static_cast<int>(took);
    frameavg = (1000 / (Frametook > 0 ? Frametook : 1) + 2 * frameavg) / 3;
    FramesPerSec = frameavg;
    LastFrame = MMillisecs();
    // 18.
    SkipDraw = 1 - SkipDraw;
    // 19.
    const bool altF4 = pf::KeyDown(VkF4) && (pf::KeyDown(VkLAlt) || pf::KeyDown(VkRAlt));
    if (altF4 || pf::CloseRequested()) Finish();
    // 20.
    return result;
}
