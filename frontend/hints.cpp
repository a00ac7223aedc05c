#include <cstdint>
#include <string>

#include "core/controls.h"
#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/settings.h"
#include "core/timeutil.h"
#include "state/day.h"
#include "state/title.h"
#include "frontend/titlestart.h"

namespace {
const char* const kHints[3] = {"Redefine Controls", "High-Definition", "Music Volume!"};
}

void TitleHints() {
    ResetDraw();
    SetCol(255, 255, 255, 1);
    const bool small = MyScrw < 900;
    UseFont(2, small ? 4 : 3);
    // The clock is read as signed 32 bits. Once it has wrapped past 2^31 the remainders go
    // negative: the settings hint stays yellow, and only every third window shows a hint.
    const int32_t t = static_cast<int32_t>(MMillisecs());
    if (Options[OptWidth] == 800 && t % 800 < 400) SetCol(255, 255, 0, 1);
    Text(4, 4, "Hit [Tab] for settings", 0, 0);
    SetCol(180, 255, 180, 1);
    UseFont(2, small ? 3 : 2);
    const int hint = t / 1200 % 3;
    if (hint >= 0) Text(4, 35, kHints[hint], 0, 0);
}

void HintsAndStart() {
    TitleHints();
    StartStep();
}
