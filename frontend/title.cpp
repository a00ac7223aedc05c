/*
 * Runs the title screen one frame at a time. TitleLoop calls each drawing and input step in a
 * fixed order, and stops when CloseFrame reports a quit (then calls Finish) or when Ended is set
 * (it returns at once). State such as sidetab, k1down, stripx and stripwave carries from frame to
 * frame.
 */
#include "frontend/title.h"

#include "core/controls.h"
#include "frame/enginetest.h"
#include "frame/frame.h"
#include "core/ink.h"
#include "frame/shutdown.h"
#include "core/sound.h"
#include "frontend/awardstab.h"
#include "frontend/calendar.h"
#include "frontend/credits.h"
#include "frontend/sidetabs.h"
#include "frontend/titleart.h"
#include "frontend/titlestart.h"
#include "online/scores.h"
#include "records/recount.h"

namespace {
constexpr int KeyEscape = 27;
constexpr int KeyF5 = 116;
constexpr int KeyF8 = 119;
constexpr int KeyF9 = 120;
}  // namespace

void TitleHead() {
    CLS3d(1);
    ResetDraw();
    AddGradient();
}

void StripAdvance() {
    stripx -= 3;
    // Going below -64 moves the strip back one 64-pixel tile, so -66 becomes -2, and stripwave
    // counts the wrap so each tile keeps its tint.
    if (stripx < -64) {
        stripx += 64;
        ++stripwave;
    }
}

void LeaveAwardsTab() {
    if (sidetab != 1 || !key(KeyEscape)) return;
    sidetab = 0;
    // The press that closed the tab must be let go before Escape can end the program.
    k1down = 1;
    PlaySFX(SfxLand, 1.0f, 1.0f, 0.0f);
}

bool CloseFrame() {
    if (key(KeyF5) && key(KeyF9)) ShowCheat = 1;
    if (key(KeyF5) && key(KeyF8)) {
        // The credits can end the program, so Ended is checked before fps runs.
        EndCredits();
        if (Ended) return true;
    }
    fps(UseFPS, 1, 1);
    if (Ended) return true;
    // k1down stays set while Escape is held. LeaveAwardsTab runs earlier in the same frame, so the
    // press that closed the Awards tab cannot also quit.
    if (!key(KeyEscape)) k1down = 0;
    return sidetab != 1 && k1down == 0 && key(KeyEscape);
}

void TitleLoop() {
    bool quit = false;
    while (!quit) {
        TitleHead();
        SanitiseLogin();
        SlideIn();
        DrawStrip();
        DrawTitleWords();
        DrawTitleHero();
        SidePanel();
        TabHeaders();
        TabSelection();
        TabContents();
        HintsAndStart();
        // A game started in HintsAndStart may have ended the program; return without Finish.
        if (Ended) return;
        ThemeRestart();
        Calendar();
        CursorKeys();
        StripAdvance();
        AwardsTab();
        LeaveAwardsTab();
        if (GetMonth == 1) RecountHistory();
        quit = CloseFrame();
        if (Ended) return;
    }
    Finish();
}
