#include "app.h"

#include <string>

#include "build_settings.h"
#include "frame/assets.h"
#include "core/controls.h"
#include "frame/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "frame/frame.h"
#include "state/globals.h"
#include "core/ink.h"
#include "core/log.h"
#include "frame/options.h"
#include "core/settings.h"
#include "frame/shutdown.h"
#include "core/sound.h"
#include "core/stars.h"
#include "core/text.h"
#include "core/timeutil.h"
#include "frontend/calendar.h"
#include "frontend/credits.h"
#include "frontend/title.h"
#include "level/roster.h"
#include "level/world.h"
#include "music/music.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "play/game.h"
#include "play/player.h"
#include "records/awards.h"
#include "records/badges.h"
#include "records/scorefile.h"
#include "records/scores.h"
#include "records/scramble.h"

bool StartUpOnly = false;
uint32_t StartDeadline = 0;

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

    // 14. The text lines: the About and end-credits lines.
    Create(Credit);
    FillCredits();

    // 15. The music player's tables.
    QVRM_CreateTables();

    // 16. The framework's own tables (the rest of this step comes with the second half).
    CreateDrawBudgets();

    // 17. Play values that only program start sets.
    PlayStartValues();
}

namespace {
constexpr const char* kRuler = "----------------------------";

void Banner() {
    Debug("Morvane's Orvindale Engine");
    Debug(kRuler);
    Debug("Week #" + std::to_string(build::GameWeek));
    Debug(kRuler);
    Debug(GameName);
    Debug(kRuler);
    Debug("");
    Debug("Loading");
}

// The framework's own state as a fresh start finds it. A second run in one process (tests)
// lets go of what the first one loaded.
void FreshState() {
    for (pf::Font& f : Font) pf::FreeFont(f);
    for (pf::Font& f : Fontb) pf::FreeFont(f);
    Font.fill(0);
    Fontb.fill(0);
    for (pf::Sound& s : sfx) pf::FreeSound(s);
    sfx.fill(0);
    for (pf::Sound* s : {&BadgeGet, &theme, &closure}) {
        pf::FreeSound(*s);
        *s = 0;
    }
    Channel.fill(0);
    LChan = ChanSfx;
    MusicChannel = 0;
    FirstRun = 0;
    ChangingRes = false;
    SkipDraw = 0;
    Frametook = 0;
    frameavg = 0;
    FramesPerSec = 0;
    DebugMode = 0;
    OptionScreen = 0;
    InGame = 0;
    ResetScoreFileState();
}

}  // namespace

void WaitForDeadline() {
    while (static_cast<int32_t>(MMillisecs() - StartDeadline) < 0) {
        pf::PollEvents();
        if (pf::CloseRequested()) {
            Finish();
            return;
        }
        pf::Delay(1);
    }
}

void StartUp() {
    // 1.
    pf::ShowPointer(false);
    LastFrame = MMillisecs();
    // 2.
    CreateDrawBudgets();
    // 3.
    FreshState();
    Options.fill(0);
    ResolutionW.fill(0);
    ResolutionH.fill(0);
    MostResses = 0;
    // 4.
    CreateSticks();
    // 5.
    BadgeT.fill("");
    Highscores.clear();
    comments.clear();
    com.reset();
    scoreget.clear();
    KeyV.fill(0);
    // 6.
    SetDefaultOptions();
    // 7. (Channel and sfx are created fresh above.)
    // 8. The score file's key for this build; held in memory only.
    GetUniqueKey();
    // 9. Nothing is read or written before the data folders are known to be there: without
    // them every later folder change would drift out of the game's folder.
    const std::string missing = MissingDataFolder();
    if (missing != "Files/" && !EnterFolder("Files/")) return;
    // 10.
    if (missing != "Files/") {
        OpenLog();
        Banner();
    }
    if (!missing.empty()) {
        Debug("The data folder " + missing + " is missing.");
        FailAndEnd(("The game's data folder \"" + missing + "\" is missing. Please reinstall the game.").c_str());
        return;
    }
    // Held until the program ends: a second copy on this data folder finds it taken.
    static pf::FolderLock running;
    if (!running.Take(".", 0))
        Debug("Another copy of the game is running on this data folder; score saves take turns.");
    // 11.
    AuxDrivers = pf::AudioDrivers();
    // 12.
    const bool named = ReadSetup();
    // 13.
    ChooseAudioDriver(named);
    // 14.
    Debug("\tRequested Resolution : " + std::to_string(Options[OptWidth]) + "x" +
          std::to_string(Options[OptHeight]));
    Debug("\tSetup Loaded");
    Debug("");
    Debug("Grabbing Previous Scores");
    Debug("");
    // 15.
    if (!EnterFolder(WeekFolder())) return;
    // 16.
    StartDeadline = MMillisecs() + 2500;
    // 17.
    ChangeRes();
    if (Ended) return;
    // 18.
    MouseInput = 0;
    AvailablePlayers = 4;
    GameBadges = 16;
    InGame = 0;
    MyBest.fill(0);
    // 19.
    Debug("Finished Loading");
    // 20.
    InkCPC();
    SweepInk(5000);
    // 21.
    WaitForDeadline();
    if (Ended) return;
    // 22.
    stripx = -32;
    stripwave = 0;
    slidein = 0.0f;
    PlayMusic(theme);
}

int RunGame() {
    StartUpTables();
    if (StartUpOnly) return 0;
    StartUp();
    if (!Ended) TitleLoop();
    return EndStatus;
}
