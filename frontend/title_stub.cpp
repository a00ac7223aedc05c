// Stand-in until the front end lands: the title is the background gradient, F5 and F8 held
// play the end credits, and Escape ends the program as it will on the real title.
#include "core/enginetest.h"
#include "core/frame.h"
#include "core/ink.h"
#include "core/shutdown.h"
#include "frontend/credits.h"
#include "frontend/title.h"
#include "platform/input.h"
#include "play/player.h"

int TitleScroll = -32;
int TitlePhase = 0;
float TitleSlide = 0;
int HoldMe = 0;
int sidetab = 0;
float credscroll = 0;
int k1down = 0;
int restarttheme = 0;

int StepHeroPhase() {
    panim += 1.8f;
    if (panim < 0 || panim > 27) panim = 0;
    return 0;
}

void TitleLoop() {
    while (!Ended) {
        CLS3d(1);
        AddGradient();
        if (pf::KeyDown(116) && pf::KeyDown(119)) EndCredits();
        if (Ended) break;
        fps(UseFPS, 1, 1);
        if (Ended) break;
        // An Escape that ended the credits is still held: it must not end the program.
        if (!pf::KeyDown(27)) k1down = 0;
        if (k1down == 0 && pf::KeyDown(27)) Finish();
    }
}
