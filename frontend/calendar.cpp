/*
 * Draws the title screen's month calendar and moves its day cursor. Calendar runs the heading with
 * its two clickable neighbour-month boxes, then sets calLeft, monthDays and firstWeekday for the
 * shown month, then draws the weekday columns and the day grid. CursorKeys runs afterwards: it
 * reads monthDays from that grid to move MyD with the direction keys and to roll day, month and
 * year over. The two steps share MyD, MyM and MyY with callatch and tablatch, and they set
 * GetMonth to 1 whenever the shown month changes.
 */
#include "frontend/calendar.h"

#include <string>

#include "core/controls.h"
#include "state/display.h"
#include "state/globals.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/mouse.h"
#include "core/num.h"
#include "frame/options.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timeutil.h"
#include "state/title.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "records/recount.h"

int calLeft = 0;
int monthDays = 0;
int firstWeekday = 0;
int dayLocked = 0;
int callatch = 0;

namespace {
constexpr int KeyF5 = 116;
constexpr int KeyF9 = 120;

// Brings the shown month into 1..12, the year following.
void NormaliseMonth() {
    while (MyM < 1) {
        MyM += 12;
        --MyY;
    }
    while (MyM > 12) {
        MyM -= 12;
        ++MyY;
    }
}

// One month step: a box works once per press, and the marks of the new month are recounted.
void MonthStep(int by) {
    tablatch = 1;
    callatch = 1;
    MyM += by;
    // Kept in 1..12 at once, so the day key and the recount never see month 0 or 13.
    NormaliseMonth();
    PlaySFX(SfxCursor, 1, 1, 0);
    HoldMe = -99;
    GetMonth = 1;
}

// A box reacts only while tablatch is 0, and MonthStep sets it to 1, so a held button does not
// step a month on every frame.
bool BoxClicked(int left, int top) {
    return Mousein(left, top, 200, 40) == 1 && tablatch == 0 && pf::MouseDown(1);
}

struct Column {
    int r, g, b;
    const char* caption;
};
constexpr Column kColumns[7] = {
    {0, 255, 255, "Easy"},    {100, 255, 100, nullptr}, {255, 255, 0, "Normal"},
    {255, 100, 0, nullptr},   {255, 0, 0, "Hard"},      {255, 255, 100, "Long"},
    {100, 255, 255, "Short"},
};

// Only ever sets held to true, so the caller starts it false; any player's direction counts.
void AnyDirectionHeld(bool& held) {
    for (int player = 1; player <= 4; ++player)
        for (int c : {CtlUp, CtlDown, CtlLeft, CtlRight})
            if (PlayKey(c, player)) {
                held = true;
                break;
            }
}
}  // namespace

// Right keeps the last characters of the padded number, e.g. m 3 and y 987 give "01-03-0987".
std::string FirstOfMonth(int m, int y) {
    return "01-" + Right("00" + std::to_string(m), 2) + "-" + Right("0000" + std::to_string(y), 4);
}

// Slide 0 puts the grid 800 px down; at slide 32 it is 800 - 25 * 32 = 0, in place.
int BaseDrop(float slide) { return static_cast<int>(800.0f - 25.0f * slide); }

// Adds a lag of 6 px per step that shrinks with c + r, so the cells towards the bottom right land
// first. At slide 20, cell (0, 0) lags (32 - 20 - 0) * 6 = 72 px, while cell (6, 5) gives a
// negative lag, clamped to 0.
int CellDrop(float slide, int c, int r) {
    int lag = static_cast<int>(((32.0f - slide) - 2.0f * static_cast<float>(c + r)) * 6.0f);
    if (lag < 0) lag = 0;
    return BaseDrop(slide) + lag;
}

void CalendarHeading() {
    const int centre = (JScrw - panelw) / 2;
    // Uses the same 800 - 25 * slide drop but subtracts it, so the heading comes down from above
    // while the grid rises from below.
    const int headY = static_cast<int>(static_cast<float>(JScrh / 2 - 110) - (800.0f - 25.0f * slidein));
    const std::string year = " " + std::to_string(MyY);
    SetCol(255, 255, 0, 1);
    UseFont(1, 5);
    Text(centre, headY - 60, MonthName(MyM, 1) + year, 1, 1);
    SetCol(255, 255, 0, 0.3f);
    UseFont(1, 3);
    Text(centre + 240, headY - 60, MonthName((MyM + 1) % 12, 1) + year, 1, 1);
    if (BoxClicked(centre + 140, headY - 80)) MonthStep(1);
    // The label after a forward step names the month just left, the new one's predecessor.
    const std::string year2 = " " + std::to_string(MyY);
    Text(centre - 240, headY - 60, MonthName((MyM + 11) % 12, 1) + year2, 1, 1);
    if (BoxClicked(centre - 340, headY - 80)) MonthStep(-1);
    SetCol(255, 128, 0, 1);
    UseFont(1, 4);
    Text(centre, headY - 26, Title[static_cast<size_t>(31 + PlayDay)], 1, 1);
    SetSize(1);
    if (key(KeyF9) && key(KeyF5)) ShowCheat = 1;
}

void WeekdayColumns() {
    const int drop = BaseDrop(slidein);
    const int top = JScrh / 2 - 108 + drop;
    for (int c = 0; c < 7; ++c) {
        const Column& col = kColumns[c];
        const int x = calLeft + 120 * c;
        SetCol(static_cast<float>(col.r), static_cast<float>(col.g), static_cast<float>(col.b), 0.05f);
        pf::DrawRect(static_cast<float>(x), static_cast<float>(top), 120, 536);
        pf::SetAlpha(0.25f);
        pf::DrawLine(static_cast<float>(x), static_cast<float>(top), static_cast<float>(x),
                     static_cast<float>(top + 536));
        pf::DrawLine(static_cast<float>(x + 119), static_cast<float>(top), static_cast<float>(x + 119),
                     static_cast<float>(top + 536));
        pf::SetAlpha(0.75f);
        if (col.caption != nullptr) Text(x + 60, JScrh / 2 + 400 + drop, col.caption, 1, 1);
    }
}

void DayGrid() {
    // The counter is raised before each cell, so cell (0, 0) holds 2 - firstWeekday. With
    // firstWeekday 1 it holds day 1, and with 7 the 1st lands in column 6; cells outside
    // 1..monthDays stay empty.
    int cellDay = 1 - firstWeekday;
    dayLocked = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            const int drop = CellDrop(slidein, c, r);
            ++cellDay;
            if (cellDay > 0 && cellDay < monthDays + 1) DayCell(c, r, cellDay, drop);
        }
}

void Calendar() {
    CalendarHeading();
    // Seven columns of 120 px make 840, so starting 420 left of the centre centres the grid.
    calLeft = (JScrw - panelw) / 2 - 420;
    const std::string first = FirstOfMonth(MyM, MyY);
    monthDays = CalenderDays(first);
    firstWeekday = CalenderDay(first);
    // A 0 becomes 7, so the 1st of a month that starts on a Sunday falls in the last column.
    if (firstWeekday == 0) firstWeekday = 7;
    UseFont(1, 3);
    WeekdayColumns();
    DayGrid();
}

void CursorKeys() {
    SetSize(1);
    GameMode = MyY * 370 + MyM * 32 + MyD;
    bool held = false;
    AnyDirectionHeld(held);
    // Cleared only when no player holds any direction, so each press moves the cursor once.
    if (!held) callatch = 0;
    if (optin < -250 && sidetab != 1) {
        struct Move {
            int control, step;
        };
        // Up and Down move a week, Left and Right a day.
        constexpr Move kMoves[4] = {{CtlUp, -7}, {CtlDown, 7}, {CtlLeft, -1}, {CtlRight, 1}};
        for (int player = 1; player <= 4; ++player)
            for (const Move& m : kMoves)
                if (PlayKey(m.control, player) && callatch == 0) {
                    callatch = 1;
                    MyD += m.step;
                    PlaySFX(SfxCursor, 1, 1, 0);
                    HoldMe = -99;
                }
    }
    // The day overflow and the month wrap run on every frame, so a day the shown month
    // lacks never outlives the frame, whatever the panel or the tab.
    if (MyD > monthDays) {
        ++MyM;
        MyD = 1;
        GetMonth = 1;
    }
    if (MyD < 1) {
        --MyM;
        MyD = CalenderDays(FirstOfMonth(MyM, MyY));
        GetMonth = 1;
    }
    if (MyM < 1) {
        MyM += 12;
        --MyY;
        GetMonth = 1;
    }
    if (MyM > 12) {
        MyM -= 12;
        ++MyY;
        GetMonth = 1;
    }
}
