#include "state/display.h"
#include "core/draw.h"
#include "core/ink.h"
#include "state/level.h"
#include "state/game.h"
#include "play/overlay.h"
#include "platform/gfx.h"

namespace {
constexpr int Bands = 18;

// Left edge of band y's left half at curtain value n; bands below lag one step, odd
// bands sit 64 px further in, and a band never closes past -64.
int BandLeft(int n, int y) {
    int x = static_cast<int>((n - 30 - y) * 16 - JScrw * 0.75);
    if (x > -64) x = -64;
    return (y % 2 == 1) ? x + 64 : x;
}

// Every left half first, so the right halves lie over them where they overlap.
void Bands2(int n, bool opening) {
    ResetDraw();
    const int w = static_cast<int>(JScrw * 0.75);
    const int h = JScrh / 16;
    if (opening)
        Inkc(ColA, 0, 0, 1);
    else
        SetCol(0, 60, 120, 0.5f);
    for (int y = 0; y < Bands; ++y)
        pf::DrawRect(static_cast<float>(BandLeft(n, y)), static_cast<float>(h * y),
                     static_cast<float>(w), static_cast<float>(h));
    if (opening) Inkc(ColB, 0, 0, 1);
    for (int y = 0; y < Bands; ++y)
        pf::DrawRect(static_cast<float>(JScrw * 0.5 - BandLeft(n, y)),
                     static_cast<float>(h * y), static_cast<float>(w),
                     static_cast<float>(h));
    // The closing curtain's blue stays for the card.
    if (opening) ResetDraw();
}
}  // namespace

void OpeningCurtain() {
    if (intro > 0) Bands2(intro, true);
}

void ClosingCurtain() {
    if (outro > 0) Bands2(outro < 120 ? outro : 120, false);
}
