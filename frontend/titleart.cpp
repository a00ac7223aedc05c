#include "frontend/titleart.h"

#include <cstdint>

#include "state/assets.h"
#include "state/display.h"
#include "core/draw.h"
#include "state/globals.h"
#include "core/ink.h"
#include "core/num.h"
#include "core/timeutil.h"
#include "core/write.h"
#include "state/title.h"
#include "platform/gfx.h"
#include "state/hero.h"

float SlideOffset() { return 800.0f - 25.0f * slidein; }

float TitleLine() {
    const float logoH = static_cast<float>(pf::ImageHeight(gamelogo));
    const float line = static_cast<float>(JScrh / 2) - 0.85f * logoH;
    return line - SlideOffset();
}

void SlideIn() {
    if (slidein < 32) slidein += 0.5f;
}

void DrawStrip() {
    ResetDraw();
    const int last = JScrw / 64 + 2;
    const float y = TitleLine() - 43;
    for (int i = -1; i <= last; ++i) {
        // The tint follows the tile's number, so a tile keeps its colour across a wrap.
        Ink(13, static_cast<float>(i + stripwave), 1, 1);
        put(3, static_cast<float>(i * 64 + stripx), y, 0, 1);
    }
}

namespace {
// The letter colours move on every 180 ms. The clock is read as signed 32 bits: once it
// has wrapped past 2^31 the quotient falls to 0 and below, and the words show white.
int CycleValue(int start) {
    const int32_t t = static_cast<int32_t>(MMillisecs());
    return t / 180 * 37 + start;
}
}  // namespace

void DrawTitleWords() {
    const int centre = (JScrw - panelw) / 2;
    SetSize(0.8f);
    SetCol(255, 255, 255, 1);
    Write(1, static_cast<float>(centre - 80), TitleLine() - 76, GameName1, 1, 1, CycleValue(2));
    SetCol(255, 255, 255, 1);
    Write(1, static_cast<float>(centre + 80), TitleLine(), GameName2, 1, 1, CycleValue(5));
    SetSize(1.0f);
}

int StepHeroPhase() {
    panim += 1.8f;
    if (panim < 0 || panim > 27) panim = 0;
    return 0;
}

void DrawTitleHero() {
    StepHeroPhase();
    SetCol(255, 255, 255, 1);
    const int frame = TruncInt(panim / 4);
    put(1, static_cast<float>((JScrw - panelw) / 2 + 240), TitleLine() - 92, frame, 1.2f);
    ResetDraw();
}
