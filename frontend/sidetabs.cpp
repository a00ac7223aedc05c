#include "frontend/sidetabs.h"

#include <string>

#include "core/controls.h"
#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/ink.h"
#include "core/mouse.h"
#include "core/num.h"
#include "core/sound.h"
#include "state/day.h"
#include "frontend/credits.h"
#include "frontend/graph.h"
#include "state/title.h"
#include "frontend/titleart.h"
#include "platform/gfx.h"
#include "platform/input.h"

namespace {
struct Tab {
    const char* label;
    float labelAt;  // label centre, as a share of the panel width
    float areaAt;   // left edge of the header's click area, the same
    int key, fkey;
};
constexpr Tab kTabs[3] = {
    {"1.Hiscore", 0.2f, 0.0f, 49, 112},
    {"2.Awards", 0.5f, 0.33f, 50, 113},
    {"3.About", 0.8f, 0.66f, 51, 114},
};

// Key, then F-key, then the button over the header; the button only counts inside.
bool TabWanted(const Tab& t) {
    if (key(t.key) || key(t.fkey)) return true;
    const int x0 = TruncInt(panelx + t.areaAt * panelw);
    const int w = TruncInt(0.3f * panelw);
    return Mousein(x0, 5, w, 50) == 1 && pf::MouseDown(1);
}

bool AllTabInputsUp() {
    if (pf::MouseDown(1)) return false;
    for (const Tab& t : kTabs)
        if (key(t.key) || key(t.fkey)) return false;
    return true;
}

// One change per press: every change takes the latch. Opening the Awards or About tab
// starts its list or text from the top.
void Choose(int tab) {
    if (!TabWanted(kTabs[tab]) || tablatch != 0 || sidetab == tab) return;
    if (tab == 1) achscroll = 54;
    if (tab == 2) credscroll = static_cast<float>(JScrh * 0.8);
    sidetab = tab;
    PlaySFX(SfxSelect, 2.0f, 1.0f, 0.0f);
    tablatch = 1;
}

constexpr int kAboutLines = 123;
constexpr int kLinePitch = 20;

void AimDeepBlue() {
    AimGradR = 0.1f;
    AimGradG = 0.0f;
    AimGradB = 0.8f;
}
}  // namespace

void SidePanel() {
    SetCol(0, 0, 0, 0.5f);
    panelw = MyScrw < 900 ? 415 : 335;
    panelx = TruncInt(static_cast<float>(JScrw - (panelw + 5)) + SlideOffset());
    pf::DrawRect(static_cast<float>(panelx), 5, static_cast<float>(panelw),
                 static_cast<float>(JScrh - 10));
    SetCol(255, 255, 255, 0.3f);
    pf::DrawRect(static_cast<float>(panelx), 5, static_cast<float>(panelw), 35);
}

void TabHeaders() {
    UseFont(1, 2);
    for (int k = 0; k < 3; ++k) {
        SetCol(0, 0, 0, 1);
        if (sidetab == k) SetCol(255, 255, 255, 1);
        Text(TruncInt(panelx + panelw * kTabs[k].labelAt), 23, kTabs[k].label, 1, 1);
    }
}

void TabSelection() {
    if (AllTabInputsUp()) tablatch = 0;
    for (int tab = 0; tab < 3; ++tab) Choose(tab);
}

void AboutText() {
    const int centre = panelx + panelw / 2;
    for (int n = 1; n <= kAboutLines; ++n) {
        const double y = static_cast<double>(credscroll) + kLinePitch * (n - 1);
        if (y > 50 && y < JScrh) Text(centre, TruncInt(y), Credit[static_cast<size_t>(n)], 1, 0);
    }
    credscroll -= 0.5f;
    // Once the last line is past the top, the text comes up from the bottom edge again.
    if (credscroll + kLinePitch * (kAboutLines - 1) < -32) credscroll = static_cast<float>(JScrh);
}

void TabContents() {
    Graph(panelx, panelw, GameMode, GameLevel, GameFlags, sidetab == 0 ? 1 : 0, PlayDay);
    SetCol(255, 255, 255, 1);
    if (sidetab == 0) AimDeepBlue();
    if (sidetab == 2) {
        UseFont(1, 2);
        AimDeepBlue();
        AboutText();
    }
}
