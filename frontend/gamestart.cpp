#include <string>

#include "state/program.h"
#include "state/assets.h"
#include "core/controls.h"
#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/num.h"
#include "frame/options.h"
#include "core/quit.h"
#include "core/sound.h"
#include "frontend/calendar.h"
#include "state/title.h"
#include "frontend/titlestart.h"
#include "level/leveldate.h"
#include "play/game.h"
#include "records/recount.h"

int startHeld = 0;
int startLatch = 0;
int fscroll = 0;
int (*TitleGame)() = PlayGame;

namespace {
void StartPrompt() {
    SetCol(255, 255, 255, 1);
    pf::SetFont(Font[7]);
    const std::string text = "Press Start (" + KeyName(KeyV[CtlButton1]) + ") To Begin";
    const int x = (JScrw - panelw) / 2;
    const int y = TruncInt(static_cast<float>(JScrh / 2 - 220) + (800.0f - 25.0f * slidein));
    Text(x, y, text, 1, 1);
}

// A game plays the chosen day the last grid wrote and the key taken after it; in the frame
// right after a day click they still differ, and the start waits one frame for the grid.
bool ChosenDayMatchesKey() { return DayKeyOf(PlayYear, PlayMonth, PlayDate) == GameMode; }

void ScanActionControls() {
    startHeld = 0;
    for (int player = 1; player <= 4; ++player)
        for (int c = CtlButton1; c <= CtlButton4; ++c)
            if (PlayKey(c, player)) {
                startHeld = 1;
                break;
            }
    if (startHeld == 0) startLatch = 0;
}
}  // namespace

void TitleStart() {
    // The music player's second drum and the title music; a finished one keeps its handle.
    StopIfPlaying(Channel[ChanDrumB]);
    StopIfPlaying(MusicChannel);
    InGame = 1;
    sidetab = 0;
    PlaySFX(SfxSelect, 1.0f, 1.0f, 0.0f);
    TitleGame();
    InGame = 0;
    k1down = 1;
    startLatch = 1;
    slidein = 0.0f;
    fscroll = 0;
    HoldMe = -98;
    GetMonth = 1;
    callatch = 1;
    credscroll = static_cast<float>(JScrh * 0.8);
    restarttheme = 1;
}

void StartStep() {
    if (MouseInput != 0 || dayLocked != 0) return;
    StartPrompt();
    // The wait for the grid holds back the start only: the scan still runs.
    if (ChosenDayMatchesKey() && startHeld == 1 && startLatch == 0 && optin < -250) {
        TitleStart();
        if (Ended) return;
    }
    ScanActionControls();
}

void ThemeRestart() {
    if (restarttheme != 1) return;
    PlayMusic(theme);
    restarttheme = 0;
}
