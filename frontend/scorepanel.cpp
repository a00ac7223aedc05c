// The score panel of the Hiscore tab, and the parts it shares with the alternative panel.
#include <string>

#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "state/assets.h"
#include "core/mouse.h"
#include "core/flags.h"
#include "core/timeutil.h"
#include "frontend/graph.h"
#include "frontend/panelparts.h"
#include "state/title.h"
#include "frontend/titlestart.h"
#include "level/roster.h"
#include "level/titles.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "records/awards.h"

// Slot 0 is never used: each panel fills slots 1 to its own count, so the 15-slot panel leaves
// 16..25 holding whatever the 25-slot one last put there.
std::array<std::shared_ptr<Scores>, 50> HighTable;
std::shared_ptr<Scores> drawscore;

namespace {
// A record belongs to a panel call only when level, mode and flags all equal the call's values;
// the history, the table and the pruning all use this one test.
bool Matches(const Scores& r, const PanelCall& call) {
    return r.Level == call.level && r.GameMode == call.mode && r.GameFlags == call.flags;
}

// The test compares pointers, not scores, so a record with the same score as a table entry can
// still be pruned.
bool InTable(const Scores* r, int slots) {
    for (int s = 1; s <= slots; ++s)
        if (HighTable[static_cast<size_t>(s)].get() == r) return true;
    return false;
}

// Height of a score above the baseline, 0..150. The scale is the largest matching score, but
// a damaged file can hold anything, so the product is kept in 128 bits and clamped.
int PointHeight(int64_t score, int64_t scale) {
    __extension__ using Wide = __int128;
    // Division truncates toward zero, so a negative score gives 0 or less and is clamped to 0.
    // With score 500 and scale 1000 the point stands 75 above the baseline.
    const Wide h = static_cast<Wide>(score) * 150 / scale;
    if (h < 0) return 0;
    if (h > 150) return 150;
    return static_cast<int>(h);
}

// The score is left-padded with zeros and cut to its last 12 characters: 1234 gives 000000001234,
// and a longer score loses its leading digits.
std::string TwelveDigits(int64_t score) {
    const std::string s = "000000000000" + std::to_string(score);
    return s.substr(s.size() - 12);
}

// The Hiscore panel: Highscores, 15 table slots, history points 24 apart, the score rules on, 10
// rows 20 apart starting 354 above the baseline, with row boxes and highlights 20 high.
constexpr PanelKind kScorePanel{&Highscores, 15, 24, true, 10, 20, 354, 20, 20};
}  // namespace

PanelCall StartPanel(const PanelKind& kind, int x, int w, int mode, int level, int flags, int draw) {
    PanelCall call;
    call.x = x, call.w = w, call.mode = mode, call.level = level, call.flags = flags;
    call.draw = draw != 0;
    // The first history point sits 24 from the right edge; fscroll pushes it further right, past
    // the edge, so that points further along the list come into view on the left.
    call.histX = JScrw - 24 + fscroll;
    call.baseline = JScrh - 10;
    int64_t scale = 0;
    // The table is rebuilt from scratch on every call, so a record pruned from the list on an
    // earlier call simply does not come back.
    for (int s = 1; s <= kind.slots; ++s) HighTable[static_cast<size_t>(s)].reset();
    int filled = 0;
    for (const std::shared_ptr<Scores>& r : *kind.list) {
        if (!Matches(*r, call)) continue;
        // Scale starts at 0 and only a higher score raises it, so with no positive matching score
        // it stays 0 and is turned into 1 below, keeping PointHeight from dividing by zero.
        if (r->Score > scale) scale = r->Score;
        // Filled slots stay sorted, highest first: the first lower or empty slot is the one.
        int target = 1;
        while (target <= filled && HighTable[static_cast<size_t>(target)]->Score >= r->Score) ++target;
        // An equal score goes after the ones already there, so among equal scores the one earlier
        // in the list ranks higher. A score below every slot of a full table is dropped.
        if (target > kind.slots) continue;
        // The shift grows the table by one until it is full; after that it pushes the lowest entry
        // out. With slots 900, 700, 500 full, a new 700 takes slot 3 and 500 is lost.
        const int last = filled < kind.slots ? filled + 1 : kind.slots;
        for (int s = last; s > target; --s) HighTable[static_cast<size_t>(s)] = HighTable[static_cast<size_t>(s - 1)];
        HighTable[static_cast<size_t>(target)] = r;
        filled = last;
    }
    call.scale = scale == 0 ? 1 : scale;
    return call;
}

void HistoryWalk(const PanelKind& kind, PanelCall& call) {
    const float top = static_cast<float>(call.baseline - 150);
    ResetDraw();
    SetCol(0, 0, 0, 0.6f);
    pf::DrawRect(static_cast<float>(call.x + 7), static_cast<float>(call.baseline - 575),
                 static_cast<float>(call.w + 2), 575);
    SetCol(0, 0, 80, 1);
    pf::DrawLine(static_cast<float>(call.x + 7), top, static_cast<float>(JScrw - 8), top);

    // The choice is made afresh on every drawing call: by HoldMe's number, then overridden by any
    // point the pointer is over.
    drawscore.reset();
    call.furthest = 0;
    int number = 0;
    int prevX = 0, prevY = 0;
    RecordList<Scores>& list = *kind.list;
    // Every matching record is counted and may be pruned, even after the panel's left edge has
    // stopped the drawing of points.
    for (auto it = list.begin(); it != list.end();) {
        const std::shared_ptr<Scores>& r = *it;
        if (!Matches(*r, call)) {
            ++it;
            continue;
        }
        if (kind.scoreRules && r->Best[StatLevel] > call.furthest) call.furthest = r->Best[StatLevel];
        ++number;
        // HoldMe -98 asks for the first matching game: it becomes 1 here, so the first record is
        // chosen and later records are not renumbered.
        if (kind.scoreRules && HoldMe == -98) HoldMe = number;
        if (number == HoldMe && !drawscore) drawscore = r;
        // Only matching records beyond the 50th that hold no table slot are erased, so the best
        // scores survive however old they are.
        const bool prune = number > 50 && !InTable(r.get(), kind.slots);

        if (call.histX > call.x + 1) {
            const int x = call.histX;
            const int h = PointHeight(r->Score, call.scale);
            const int y = call.baseline - h;
            SetCol(static_cast<float>(255 - h), 255, 80, 1);
            drawimg(CommonIconsF, x - 8, y - 8, 7, DrawMain);
            SetCol(255, static_cast<float>(80 + h), 80, 1);
            // prevY is 0 only before the first drawn point, so the first point gets no joining
            // line.
            if (prevY != 0)
                pf::DrawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(prevX),
                             static_cast<float>(prevY));
            SetCol(0, 0, 0, 0.3f);
            pf::DrawLine(static_cast<float>(x - 9), top, static_cast<float>(x - 9),
                         static_cast<float>(call.baseline - 1));
            prevX = x, prevY = y;
            // The hover column is 19 wide and 150 high; a click stores the record's number in
            // HoldMe, so it stays chosen after the pointer leaves.
            if (Mousein(x - 9, call.baseline - 150, 19, 150) == 1) {
                drawscore = r;
                if (pf::MouseDown(1)) HoldMe = number;
            }
            if (drawscore == r) {
                SetCol(255, 255, 255, 0.3f);
                pf::DrawRect(static_cast<float>(x - 9), top, 19, 150);
            }
            call.histX -= kind.step;
        }
        // The record being visited goes, never another with the same timestamp.
        it = prune ? list.erase(it) : std::next(it);
    }
}

void ScrollZones(const PanelCall& call) {
    const int top = call.baseline - 150;
    // Both zones move fscroll in steps of 8 on every frame the pointer rests there, keeping it
    // within 0..1000.
    if (Mousein(JScrw - (call.w + 32), top, 64, 150) == 1 && fscroll < 1000) fscroll += 8;
    if (Mousein(JScrw - 32, top, 62, 150) == 1 && fscroll > 0) fscroll -= 8;
}

int ScoreRows(const PanelKind& kind, const PanelCall& call) {
    pf::SetFont(Font[3]);
    int best = 0;
    bool first = true;
    for (int k = 1; k <= kind.rows; ++k) {
        // This runs before the empty-slot check, so HoldMe -99 picks row 1 even when the table is
        // empty.
        if (kind.scoreRules && k == 1 && HoldMe == -99) HoldMe = 1001;
        const std::shared_ptr<Scores>& r = HighTable[static_cast<size_t>(k)];
        if (!r) continue;
        // best takes the first filled slot, which StartPanel's sort makes the highest matching
        // score.
        if (first) best = static_cast<int32_t>(static_cast<uint32_t>(r->Score));
        first = false;
        // Without draw the loop only finds best; HoldMe 1000 + k and the hover choice are read
        // only while drawing.
        if (!call.draw) continue;
        // Row k stands rowTop above the baseline plus rowPitch per earlier row: for the Hiscore
        // panel row 3 starts 314 above the baseline.
        const int top = call.baseline - kind.rowTop + kind.rowPitch * (k - 1);
        if (HoldMe == 1000 + k && !drawscore) drawscore = r;
        if (kind.scoreRules)
            SetCol(180, 220, 255, 1);
        else
            SetCol(255, 255, 255, 1);
        if (Mousein(call.x + 9, top, call.w, kind.boxH) == 1) {
            drawscore = r;
            if (pf::MouseDown(1)) HoldMe = 1000 + k;
        }
        if (kind.scoreRules) {
            Text(call.x + call.w - 7, top + 10, TwelveDigits(r->Score), 2, 1);
            Text(call.x + 17, top + 10, std::to_string(r->Best[StatTokens]), 0, 1);
        } else {
            Text(call.x + 9, top, r->Name.substr(0, 24), 0, 0);
            Text(call.x + call.w + 1, top, TwelveDigits(r->Score), 2, 0);
        }
        if (drawscore == r) {
            SetCol(255, 255, 255, 0.3f);
            pf::DrawRect(static_cast<float>(call.x + 9), static_cast<float>(top), static_cast<float>(call.w),
                         static_cast<float>(kind.highH));
        }
    }
    return best;
}

namespace {
// x -100 marks that no enemy is hovered; Graph draws the enlarged enemy only when x is above it.
struct Hovered {
    int x = -100, y = 0, sheet = 0, frame = 0, kind = 0;
};

void StageRows(const PanelCall& call, int weekday, int top, Hovered& hover) {
    const Scores& r = *drawscore;
    const int left = call.x + 9;
    const int centre = call.x + 9 + call.w / 2;
    int rowTop = top + 2;
    for (int n = 1; n <= 4; ++n) {
        // A level counts as played once the best level reached is at least one below its number,
        // so level 1 is always shown as played.
        const bool played = r.Best[StatLevel] >= n - 1;
        if (played)
            SetCol(0, 100, 200, 0.25f);
        else
            SetCol(200, 100, 0, 0.25f);
        pf::DrawRect(static_cast<float>(call.x + 4), static_cast<float>(rowTop), static_cast<float>(call.w - 2), 62);
        if (played)
            SetCol(0, 50, 80, 0.5f);
        else
            SetCol(0, 0, 0, 0.5f);
        pf::DrawRect(static_cast<float>(call.x + 5), static_cast<float>(rowTop + 1), static_cast<float>(call.w - 4), 18);
        // The six enemy slots below read BadSel right after this call for level n, so the call
        // must stay before them.
        GetLevelBaddies(call.mode, n, weekday);
        const bool titled = call.furthest >= n - 1;
        // Each drawing asks for the title afresh, as the level builder's reseeds expect.
        SetCol(0, 0, 0, 1);
        Text(centre + 1, rowTop + 3, titled ? GetLevelTitle(call.mode, n) : "? ? ?", 1, 0);
        SetCol(255, 255, 255, 1);
        // The title is drawn twice, in black one pixel down and right, then in white, for a
        // shadow.
        Text(centre, rowTop + 2, titled ? GetLevelTitle(call.mode, n) : "? ? ?", 1, 0);

        for (int s = 1; s <= 6; ++s) {
            const int bx = left + 38 * s + 19, by = rowTop + 24;
            ResetDraw();
            SetCol(0, 0, 0, 0.5f);
            pf::DrawRect(static_cast<float>(bx), static_cast<float>(by), 34, 34);
            // An enemy shows only when bit s of the level's entry Best[10 + n] is set, or with
            // ShowCheat 1; its dark box is drawn either way.
            if (GetFlag(r.Best[static_cast<size_t>(10 + n)], s) != 1 && ShowCheat != 1) continue;
            ResetDraw();
            SetSize(0.5f);
            const int k = BadSel[static_cast<size_t>(s)];
            // Ten kinds share a sheet, ten frames each: kind 23 gives sheet 17, frame 20.
            const int sheet = 15 + (k - 1) / 10, frame = ((k - 1) * 10) % 100;
            if (Mousein(bx, by, 34, 34) == 1) hover = Hovered{bx - 64, by, sheet, frame, k};
            put(sheet, static_cast<float>(bx + 17), static_cast<float>(by + 17), frame, 1);
            ResetDraw();
        }
        rowTop += 64;
    }
}

void Statistics(const PanelCall& call, int y0) {
    const Scores& r = *drawscore;
    const int left = call.x + 9, right = call.x + call.w + 1, centre = call.x + 9 + call.w / 2;
    const auto& b = r.Best;
    // Enemy Hit is the sum of struck, iced and captured enemies.
    const int32_t hits = WrapAdd(WrapAdd(b[StatStruck], b[StatIced]), b[StatCaptured]);
    struct Pair {
        const char *leftLabel, *rightLabel;
        std::string leftValue, rightValue;
    };
    const Pair pairs[4] = {
        {"Total Score", "Coins Collected", std::to_string(r.Score), std::to_string(b[StatTokens])},
        {"Objects Thrown", "Hats Collected", std::to_string(b[StatThrown]), std::to_string(b[StatHats])},
        {"Enemy Hit", "'Credit' Collected", std::to_string(hits), std::to_string(b[StatLetters])},
        {"Lives Used", "'Frozen' Collected", std::to_string(b[StatLost]), std::to_string(b[StatFrozen])},
    };
    int y = y0;
    for (int i = 0; i < 4; ++i) {
        // Only the fourth pair, Lives Used, carries the Continued note, and only when the game
        // used a continue; it sits 32 below the pair.
        const bool continued = i == 3 && b[StatContinues] > 0;
        pf::SetFont(Font[3]);
        SetCol(0, 0, 0, 1);
        Text(left, y, pairs[i].leftLabel, 0, 0);
        Text(right, y, pairs[i].rightLabel, 2, 0);
        if (continued) Text(centre, y + 32, "Continued", 1, 0);
        SetCol(80, 80, 0, 1);
        pf::SetFont(Font[1]);
        y += 16;
        Text(left, y, pairs[i].leftValue, 0, 0);
        Text(right, y, pairs[i].rightValue, 2, 0);
        if (continued) Text(centre, y + 32, std::to_string(b[StatContinues]), 1, 0);
        // Each pair takes 48 pixels: 16 for the labels, 32 for the values.
        y += 32;
    }
}

void EnlargedEnemy(const Hovered& h) {
    SetCol(0, 0, 0, 1);
    pf::DrawRect(static_cast<float>(h.x - 66), static_cast<float>(h.y - 66), 136, 164);
    SetSize(2);
    SetCol(255, 255, 255, 1);
    // The enemy plays its seven frames at one per 60 ms from its first frame.
    const int f = static_cast<int>(MMillisecs() / 60 % 7);
    put(h.sheet, static_cast<float>(h.x), static_cast<float>(h.y), h.frame + f, 1);
    SetSize(1);
    UseFont(1, 3);
    Text(h.x, h.y + 78, BadName[static_cast<size_t>(h.kind)], 1, 1);
}
}  // namespace

int Graph(int x, int w, int mode, int level, int flags, int draw, int weekday) {
    PanelCall call = StartPanel(kScorePanel, x, w, mode, level, flags, draw);
    if (call.draw) {
        HistoryWalk(kScorePanel, call);
        ScrollZones(call);
    }
    // ScoreRows runs even without draw so that the HoldMe -99 request is still turned into row 1.
    ScoreRows(kScorePanel, call);
    const int top = JScrh - 848;
    // furthest is only raised inside HistoryWalk, so a call without draw returns 0.
    if (!call.draw || !drawscore) return call.furthest;
    if (mode < 0)
        SetCol(125, 180, 125, 1);
    else
        SetCol(255, 255, 255, 0.6f);
    pf::DrawRect(static_cast<float>(x + 3), static_cast<float>(top), static_cast<float>(w), 480);
    pf::SetFont(Font[3]);
    Hovered hover;
    // The four level rows take 256 pixels from top + 2, which is why the statistics start at top +
    // 258.
    StageRows(call, weekday, top, hover);
    Statistics(call, top + 258);
    ResetDraw();
    // The enlarged enemy is drawn after the statistics so it lies over them.
    if (hover.x > -100) EnlargedEnemy(hover);
    ResetDraw();
    SetSize(1);
    return call.furthest;
}
