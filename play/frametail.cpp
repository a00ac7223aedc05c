#include "play/frametail.h"

#include "core/app.h"
#include "core/enginetest.h"
#include "core/frame.h"
#include "play/camera.h"
#include "play/game.h"

void WaveStep() {
    wavewimbletoe += 4;
    if (wavewimbletoe > 3600) wavewimbletoe -= 3600;
}

void FrameTail() {
    // Until the end counter and the award checks land, the pause screen's "Quit" ends the
    // game at once.
    if (fps(UseFPS, 0, MouseInput) == 99) {
        ending = 99;
        endhow = 3;
        endtick = 161;
    }
}
