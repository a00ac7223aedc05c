// The alternative score panel: the score panel's table, history and rows over AltScores,
// with 25 named rows and a detail box of name, score, date and badges.
#include <string>

#include "state/assets.h"
#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/flags.h"
#include "core/timeutil.h"
#include "frontend/graph.h"
#include "frontend/panelparts.h"
#include "platform/gfx.h"
#include "records/awards.h"

namespace {
constexpr int kRows = 25, kPitch = 17;
constexpr int kRowsTop = kRows * kPitch + 154;  // above the baseline
constexpr PanelKind kAltPanel{&AltScores, 25, 18, false, kRows, kPitch, kRowsTop, 18, 17};
constexpr int kGameBadges = 16;

void Detail(const PanelCall& call, int rowsTop) {
    const Scores& r = *drawscore;
    if (call.mode < 0)
        SetCol(125, 180, 125, 1);
    else
        SetCol(255, 255, 255, 0.6f);
    pf::DrawRect(static_cast<float>(call.x + 3), static_cast<float>(rowsTop - 140), static_cast<float>(call.w), 140);
    pf::SetFont(Font[1]);
    SetCol(80, 80, 0, 1);
    Text(call.x + 9, rowsTop - 136, r.Name, 0, 0);
    SetCol(0, 0, 80, 1);
    Text(call.x + call.w + 1, rowsTop - 115, std::to_string(r.Score), 2, 0);
    pf::SetFont(Font[4]);
    SetCol(0, 80, 0, 1);
    if (r.Best[StatDayDone] == 1) Text(call.x + 9, rowsTop - 90, "Complete!", 0, 1);
    SetCol(0, 0, 0, 1);
    pf::SetFont(Font[3]);
    Text(call.x + 9, rowsTop - 4, StampDate(r.Timestamp) + ", " + StampTime(r.Timestamp), 0, 2);
    SetSize(0.28f);
    SetCol(255, 255, 255, 1);
    // A badge not earned is left out, not drawn faint.
    for (int n = 1; n <= kGameBadges; ++n) {
        if (GetFlag(r.Badges, n) != 1) continue;
        pf::SetAlpha(1);
        drawimg(BadgeIcons, call.x + 11 + 20 * (n - 1), rowsTop - 50, n - 1, DrawMain);
    }
    SetSize(1);
}
}  // namespace

int AltGraph(int x, int w, int mode, int level, int flags, int draw) {
    PanelCall call = StartPanel(kAltPanel, x, w, mode, level, flags, draw);
    if (call.draw) {
        HistoryWalk(kAltPanel, call);
        ScrollZones(call);
    }
    const int best = ScoreRows(kAltPanel, call);
    if (call.draw && drawscore) Detail(call, call.baseline - kRowsTop);
    return best;
}
