// Stand-in until the front end lands: the title is the background gradient, and Escape
// ends the program as it will on the real title.
#include "core/enginetest.h"
#include "core/frame.h"
#include "core/ink.h"
#include "core/shutdown.h"
#include "frontend/title.h"
#include "platform/input.h"

int TitleScroll = -32;
int TitlePhase = 0;
float TitleSlide = 0;
int HoldMe = 0;

void TitleLoop() {
    while (!Ended) {
        CLS3d(1);
        AddGradient();
        fps(UseFPS, 1, 1);
        if (Ended) break;
        if (pf::KeyHit(27) > 0) Finish();
    }
}
