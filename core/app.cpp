#include "core/app.h"

#include <string>

#include "build_settings.h"
#include "core/draw.h"
#include "core/globals.h"
#include "core/ink.h"
#include "core/stars.h"
#include "core/text.h"
#include "core/timeutil.h"
#include "frontend/calendar.h"
#include "frontend/credits.h"
#include "level/roster.h"
#include "level/world.h"
#include "platform/gfx.h"
#include "play/player.h"
#include "records/awards.h"
#include "records/scramble.h"

bool StartUpOnly = false;

namespace {
template <typename Table>
void Create(Table& t) {
    t.fill(typename Table::value_type{});
}
}  // namespace

void SetWeekdayCaptions() {
    Title[31] = "Monday - Part One";
    Title[32] = "Tuesday - Part Two";
    Title[33] = "Wednesday - Part Three";
    Title[34] = "Thursday - Part Four";
    Title[35] = "Friday - Part Five";
    Title[36] = "Saturday Strolls";
    Title[37] = "Sunday Shorts";
}

void SetToday() {
    const std::string today = StampDate(Timestamp(""));
    ToD = ToInt(Mid(today, 1, 2));
    ToM = ToInt(Mid(today, 4, 2));
    ToY = ToInt(Mid(today, 7, 4));
    MyD = ToD;
    MyM = ToM;
    MyY = ToY;
}

void SetGameName() {
    GameName = "#" + std::to_string(build::GameWeek) + " : " + GameName1 + " " + GameName2;
    // Set before the display first opens, so every window it opens carries it.
    pf::SetTitle(GameName);
}

void StartGradient() {
    GradR = 0.1f;
    GradG = 0.0f;
    GradB = 0.3f;
    AimGradR = 0.1f;
    AimGradG = 0.0f;
    AimGradB = 0.8f;
}

void StartUpTables() {
    // 1. The platform layer readies itself on first use of each facility.

    // 2. Award tables.
    Create(Achieve);
    Create(Achieved);
    Create(counters);
    Create(AchName);
    Create(AchInfo);

    // 3. Enemy tables.
    Create(Jumpy);
    Create(BadHard);
    Create(BadName);
    Create(Bosses);

    // 4. The baddie roster.
    RegisterBaddies();
    // 5. The award definitions, reading the roster: the pages, then the hat pages.
    DefineAwards();
    AddHatPages();

    // 6.
    Create(TrailB);
    Create(TrailX);
    Create(TrailY);
    Create(TrailD);
    Create(ThisBest);
    Create(BadSel);
    Create(Title);
    Create(CalPoint);
    Create(bgstar);

    // 7.
    SetWeekdayCaptions();

    // 8. Cell tables and the palette.
    Create(grid);
    Create(gridi);
    Create(gridb);
    Create(gridbi);
    Create(CPal);

    // 9.
    SetToday();

    // 10.
    Create(Obj);

    // 11.
    SetGameName();

    // 12.
    Create(sprt);

    // 13.
    StartGradient();

    // 14. The text lines; the About and end-credits lines are stored here (front end).
    Create(Credit);

    // 15. The music player's tables are created here.

    // 16. The framework's own tables (the rest of this step comes with the second half).
    CreateDrawBudgets();

    // 17. The score file's key for this build; held in memory only.
    GetUniqueKey();
}

int RunGame() {
    StartUpTables();
    if (StartUpOnly) return 0;
    // The second half of start-up and the title loop follow here.
    return 0;
}
