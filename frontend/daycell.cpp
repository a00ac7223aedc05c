// The four steps of one shown day cell: state, tint and frame with the mouse choice, glow
// and number colour, number and marks.
#include <string>

#include "state/assets.h"
#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/mouse.h"
#include "core/sound.h"
#include "frontend/calendar.h"
#include "state/title.h"
#include "platform/gfx.h"
#include "platform/input.h"

namespace {
struct Tint {
    int r, g, b;
};
// Sunday's cells take Saturday's tint.
constexpr Tint kCellTints[7] = {{180, 255, 255}, {220, 255, 220}, {255, 255, 180}, {255, 220, 180},
                                {255, 180, 180}, {255, 255, 220}, {255, 255, 220}};

void Wrap(int& m, int& y) {
    if (m < 1) {
        m += 12;
        --y;
    }
    if (m > 12) {
        m -= 12;
        ++y;
    }
}

void DayNumberAndMarks(int day, int x, int y) {
    UseFont(1, 3);
    Text(x + 8, y + 10, std::to_string(day), 0, 0);
    ResetDraw();
    const int level = CalPoint[static_cast<size_t>(day)];
    const int tokens = CalPoint[static_cast<size_t>(day + 50)];
    if (level > 0 && level < 4) {
        for (int i = 1; i <= level; ++i) {
            SetSize(0.4f, 0.4f);
            SetCol(255, 255, 255, 1);
            put(1, static_cast<float>(x + 28 * i + 2), static_cast<float>(y + 60), 0, 1.2f);
        }
    }
    if (level > 4) {
        SetSize(0.8f, 0.8f);
        SetCol(255, 255, 255, 1);
        put(1, static_cast<float>(x + 40), static_cast<float>(y + 40), 2, 1.2f);
    }
    SetCol(255, 255, 100);
    SetSize(1);
    if (tokens > 0) Text(x + 80, y + 10, std::to_string(tokens), 1, 0);
    ResetDraw();
}
}  // namespace

bool DayAfterToday(int d, int m, int y) {
    int tm = ToM, ty = ToY;
    Wrap(m, y);
    Wrap(tm, ty);
    if (y != ty) return y > ty;
    if (m != tm) return m > tm;
    return d > ToD;
}

void DayCell(int c, int r, int day, int drop) {
    const int x = calLeft + 120 * c;
    const int y = JScrh / 2 - 100 + 80 * r + drop;

    // State: the chosen day is written for the game, the heading and the score graph.
    const bool chosen = day == MyD;
    if (chosen) {
        PlayDay = c;
        PlayDate = day;
        PlayMonth = MyM;
        PlayYear = MyY;
    }
    const bool locked = DayAfterToday(day, MyM, MyY);
    int frame = chosen ? 4 : 0;
    if (locked) frame = chosen ? 5 : 1;
    if (chosen && locked) dayLocked = 1;

    // Tint, frame and the mouse choice.
    const Tint& t = kCellTints[c];
    SetCol(static_cast<float>(t.r), static_cast<float>(t.g), static_cast<float>(t.b), 0.15f);
    if (locked) pf::SetAlpha(0.05f);
    Blend(1);
    drawimg(gridIm, x, y, frame, DrawMain);
    if (Mousein(x, y, 118, 78) == 1 && tablatch == 0 && pf::MouseDown(1) && callatch == 0) {
        MyD = day;
        PlaySFX(SfxCursor, 1, 1, 0);
        HoldMe = -99;
        callatch = 1;
        tablatch = 1;
    }

    // Glow, and the number colour, which already sees a click on this cell.
    Blend(3);
    pf::SetAlpha(locked ? 0.15f : 0.3f);
    drawimg(gridIm, x, y, frame + 8, DrawMain);
    Blend(1);
    SetCol(200, 200, 250, 1);
    if (day == MyD) SetCol(250, 250, 250, 1);
    if (locked) SetCol(200, 150, 150, 1);
    if (locked && day == MyD) {
        SetCol(255, 130, 130, 1);
        dayLocked = 1;
    }

    DayNumberAndMarks(day, x, y);
}
