// The Awards tab: every award of the table in two columns over the right of the screen, the
// per-enemy awards on the left, the rest on the right, scrolled by Up and Down.
#include "frontend/awardstab.h"

#include <string>

#include "core/controls.h"
#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/num.h"
#include "core/settings.h"
#include "state/title.h"
#include "platform/gfx.h"
#include "records/awards.h"

int achgot = 0;
int achcount = 0;
int achbottom = 0;

namespace {
constexpr int kTop = 54;
constexpr int kHeadingGap = 16;
constexpr int kHeadingBox = 24;

// Where one column puts its elements; worked out afresh every frame (the right column's
// headings and descriptions follow the side panel while it slides in).
struct Column {
    int first, last;            // award numbers walked
    float boxX, boxW;           // heading box
    int headX;                  // heading title centre
    float lineX0, lineX1;       // separator
    float badgeX;               // badge's left edge
    float iconX;                // icon centre
    int nameX;                  // name line's left edge
    int infoX;                  // description's right end
    bool kills;                 // the enemy column: icons by kind, counters on every row
};

bool InBand(int y) { return y > 60 && y < JScrh - 16; }

// The left column's icon: the second frame of the row's enemy kind.
void KindIcon(int n, int& sheet, int& frame) {
    int k = n % 120 - 1;
    if (k > 25) k -= 15;
    sheet = 15 + (k - 1) / 10;
    frame = ((k - 1) * 10 + 1) % 100;
}

bool LifetimeRow(int n, int& slot) {
    switch (n) {
        case 165: slot = TotScore; return true;
        case 172: slot = TotTokens; return true;
        case 178: slot = TotLives; return true;
        case 253: slot = TotSprings; return true;
        default: return false;
    }
}

// The count after a name: every enemy row shows its counter; on the right only the four
// lifetime rows do, and an overflowed lifetime counter is set to the "Tons" value.
std::string CountText(const Column& col, int n) {
    if (col.kills) {
        const int32_t v = Achieved[static_cast<size_t>(n)];
        return v < 0 ? "(Tons!)" : "(" + std::to_string(v) + ")";
    }
    int slot = 0;
    if (!LifetimeRow(n, slot)) return "";
    int32_t& v = Achieved[static_cast<size_t>(slot)];
    if (v > 0) return "(" + std::to_string(v) + ")";
    if (v < 0) {
        v = TonsMarker;
        return "(Tons!)";
    }
    return "";
}

void Heading(const Column& col, int n, int& y) {
    y += kHeadingGap;
    if (InBand(y)) {
        SetCol(0, 0, 0, 1);
        pf::DrawRect(col.boxX, static_cast<float>(y), col.boxW, kHeadingBox);
        SetCol(0, 255, 255, 1);
        Text(col.headX, y, AchName[static_cast<size_t>(n)], 1, 0);
    }
    y += kHeadingBox;
}

void AwardRow(const Column& col, int n, int& y) {
    SetCol(120, 60, 60);
    if (InBand(y)) pf::DrawLine(col.lineX0, static_cast<float>(y), col.lineX1, static_cast<float>(y));
    y += 2;
    ++achcount;
    const bool earned = GetAchieve(n) == 1;
    if (earned) ++achgot;
    if (InBand(y)) {
        const float fy = static_cast<float>(y);
        SetCol(255, 255, 0);
        pf::DrawRect(col.badgeX, fy, 48, 48);
        SetCol(0, 0, 0);
        pf::DrawRect(col.badgeX + 2, fy + 2, 44, 44);
        SetCol(255, 125, 0);
        if (earned) {
            int sheet = 1, frame = 0;
            if (col.kills) KindIcon(n, sheet, frame);
            SetSize(0.6f);
            SetCol(255, 255, 255);
            put(sheet, col.iconX, fy + 24, frame, 1.2f);
            ResetDraw();
            SetCol(255, 255, 0);
        }
        Text(col.nameX, y, AchName[static_cast<size_t>(n)] + "  " + CountText(col, n), 0, 0);
    }
    y += 26;
    if (InBand(y) && earned) {
        UseFont(2, 2);
        SetCol(180, 225, 255);
        Text(col.infoX, y, AchInfo[static_cast<size_t>(n)], 2, 0);
    }
    y += 24;
}

void Walk(const Column& col, int& y) {
    for (int n = col.first; n <= col.last; ++n) {
        const size_t i = static_cast<size_t>(n);
        if (AchName[i].empty()) continue;
        UseFont(2, 3);
        if (AchInfo[i] == "Header")
            Heading(col, n, y);
        else
            AwardRow(col, n, y);
    }
}
}  // namespace

void AwardsTab() {
    if (sidetab != 1) return;
    ResetDraw();
    if (PlayKey(CtlUp, 1) != 0 && achscroll < kTop) achscroll += 12;

    const float split = Options[OptWide] == 1 ? 0.6f : 0.5f;
    const float splitX = static_cast<float>(JScrw) * split;
    achgot = 0;
    achcount = 0;
    const int achx = TruncInt(splitX - 400.0f);

    SetCol(0, 60, 0, 1);
    pf::DrawRect(static_cast<float>(achx), 60, static_cast<float>(JScrw), static_cast<float>(JScrh));
    SetCol(0, 0, 60, 1);
    pf::DrawRect(splitX, 60, static_cast<float>(JScrw), static_cast<float>(JScrh));

    const float fx = static_cast<float>(achx);
    const Column left{720, 999, fx, splitX - (fx + 8), TruncInt(splitX - 140.0f), fx, splitX - 16,
                      fx + 2, fx + 24, achx + 54, TruncInt(splitX - 26.0f), true};
    const Column right{0, 720, splitX, static_cast<float>(JScrw) * (1.0f - split), panelx + panelw / 2,
                       splitX, static_cast<float>(JScrw), splitX + 2, splitX + 24,
                       TruncInt(splitX + 52.0f), panelx + panelw - 26, false};

    int y = achscroll;
    Walk(left, y);
    y += 72;
    achbottom = y;
    y = achscroll;
    Walk(right, y);

    UseFont(2, 5);
    SetCol(255, 255, 0);
    const int countX = TruncInt(splitX + static_cast<float>(JScrw) * (split / 2));
    Text(countX, achbottom - 32, "Earned " + std::to_string(achgot) + "/" + std::to_string(achcount), 1, 0);

    if (PlayKey(CtlDown, 1) != 0 && achbottom > JScrh - 32) achscroll -= 12;
}
