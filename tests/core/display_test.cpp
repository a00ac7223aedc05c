// Display modes, the virtual screen, the switch between modes and the fonts.
#include <cmath>

#include "frame/assets.h"
#include "core/fonts.h"
#include "play/game.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;

// Each test starts from the game fixture's state and then moves into the week's folder, the folder
// the crash.dat and nuscores.dat checks below look in.
class DisplayModes : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EnterWeekFolder();
    }
    // True when some log line equals the given text exactly, for checks where other lines may come
    // before or after it.
    static bool Has(const std::vector<std::string>& log, const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    // Reads the mode list back as (width, height) pairs from slot 1 up to MostResses; slot 0 is
    // not part of the list.
    static std::vector<std::pair<int, int>> Listed() {
        std::vector<std::pair<int, int>> out;
        for (int i = 1; i <= MostResses; ++i)
            out.emplace_back(ResolutionW[static_cast<size_t>(i)], ResolutionH[static_cast<size_t>(i)]);
        return out;
    }
};

TEST_F(DisplayModes, ListKeepsEachSizeOfTheThreeShapesOnceInReportOrder) {
    std::vector<pf::DisplayMode> reported;
    // Ten sizes, each reported at two depths and two rates, give 40 entries; the list keeps each
    // kept size once and drops 1280x768 and 1280x1024, whose shapes are not among the three.
    const std::pair<int, int> sizes[] = {{640, 480},   {800, 600},   {1024, 768}, {1280, 720},
                                         {1280, 768},  {1280, 800},  {1280, 1024}, {1366, 768},
                                         {1440, 900},  {1920, 1080}};
    for (const auto& [w, h] : sizes)
        for (int depth : {16, 32})
            for (int hz : {60, 75}) reported.push_back({w, h, depth, hz});
    // The wanted size is 1366x768 and OptRes holds a stale 77; the build rewrites OptRes to that
    // size's place in the list, 6, and makes it the mode in use.
    Options[OptWidth] = 1366;
    Options[OptHeight] = 768;
    Options[OptRes] = 77;
    BuildModeList(reported);
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, int>>{{640, 480},  {800, 600},  {1024, 768},
                                                          {1280, 720}, {1280, 800}, {1366, 768},
                                                          {1440, 900}, {1920, 1080}}));
    EXPECT_EQ(Options[OptRes], 6);
    EXPECT_EQ(MyScrw, 1366);
    EXPECT_EQ(MyScrh, 768);

    // A wanted size that is not listed leaves the mode in use and the list index alone.
    Options[OptWidth] = 1280;
    // 1280x1024 was reported but dropped from the list, so here it counts as a size that is not
    // listed.
    Options[OptHeight] = 1024;
    BuildModeList(reported);
    EXPECT_EQ(Options[OptRes], 6);
    EXPECT_EQ(MyScrw, 1366);
}

TEST_F(DisplayModes, ListStopsAtItsLastEntry) {
    std::vector<pf::DisplayMode> many;
    // Widths from 16 upward in steps of 4 with height w*3/4 give 2600 distinct sizes that are all
    // exactly 4:3, so no entry is dropped for its shape.
    for (int w = 16; many.size() < 2600; w += 4) many.push_back({w, w * 3 / 4, 32, 60});
    BuildModeList(many);
    // The list fills slots 1..2499 and ignores the rest, so its last slot holds the 2499th
    // reported mode, many[2498].
    EXPECT_EQ(MostResses, 2499);
    EXPECT_EQ(ResolutionW[2499], many[2498].w);
}

TEST_F(DisplayModes, VirtualScreenFollowsTheShapeOfTheMode) {
    struct Case {
        int w, h, jw, jh, wide;
        const char* line;
    };
    // 1366x768 and 1920x1080 get a 1600x900 virtual screen, the 16:10 modes 1440x900 with the B
    // line, and 4:3 or 5:4 modes 1280x960 with OptWide cleared and nothing logged.
    const Case cases[] = {
        {1366, 768, 1600, 900, 1, "\tWidescreen mode!"},
        {1920, 1080, 1600, 900, 1, "\tWidescreen mode!"},
        {1280, 800, 1440, 900, 1, "\tWidescreen mode B (10:16)!"},
        {1920, 1200, 1440, 900, 1, "\tWidescreen mode B (10:16)!"},
        {1024, 768, 1280, 960, 0, nullptr},
        {800, 600, 1280, 960, 0, nullptr},
        {1280, 1024, 1280, 960, 0, nullptr},
    };
    for (const Case& c : cases) {
        // The log is reopened for each case so that only the lines of that case's SetVirtualScreen
        // call are compared.
        ReopenLog();
        MyScrw = c.w;
        MyScrh = c.h;
        // OptWide starts at 7, a value neither outcome gives, so each case shows SetVirtualScreen
        // writing 1 or 0 itself.
        Options[OptWide] = 7;
        SetVirtualScreen();
        EXPECT_EQ(JScrw, c.jw) << c.w;
        EXPECT_EQ(JScrh, c.jh) << c.w;
        EXPECT_EQ(Options[OptWide], c.wide) << c.w;
        // The platform layer is told the same virtual width that JScrw holds.
        EXPECT_EQ(pf::VirtualWidth(), c.jw);
        const std::vector<std::string> log = Log();
        if (c.line) EXPECT_EQ(log, std::vector<std::string>{c.line}) << c.w;
        else EXPECT_TRUE(log.empty()) << c.w;
    }
}

TEST_F(DisplayModes, FullScreenWithoutADepthOpensAWindowAndSaysSo) {
    // 1024x768 is reported only at depth 8 and 800x600 only at 16; the first switch finds no
    // fullscreen depth for 1024x768 and logs depth 0.
    FakeModes() = {{1024, 768, 8, 60}, {800, 600, 16, 60}};
    Options[OptFullscreen] = 1;
    Options[OptWidth] = 1024;
    Options[OptHeight] = 768;
    ChangeRes();
    ASSERT_FALSE(comments.empty());
    EXPECT_EQ(comments.back()->txt, "Can't set to fullscreen in this resolution.");
    EXPECT_EQ(comments.back()->c, 1);
    // Fullscreen stays asked for in the settings, so the 800x600 switch below asks for it again.
    EXPECT_EQ(Options[OptFullscreen], 1);  // the next switch tries again
    EXPECT_TRUE(Has(Log(), "\tResolution : 1024x768,0"));

    comments.clear();
    Options[OptWidth] = 800;
    Options[OptHeight] = 600;
    // This second switch finds depth 16, so it posts no comment, and being a later switch it also
    // writes the in-game change line.
    ReopenLog();
    ChangeRes();
    EXPECT_TRUE(comments.empty());
    const std::vector<std::string> log = Log();
    EXPECT_TRUE(Has(log, "\tResolution : 800x600,16"));
    EXPECT_TRUE(Has(log, "\tChanged Graphics Mode ingame."));
}

TEST_F(DisplayModes, SwitchOrderLogMarkerAndSettingsWrittenBack) {
    FakeModes() = {{1280, 720, 32, 60}, {1024, 768, 32, 60}};
    Options[OptWidth] = 1280;
    Options[OptHeight] = 720;
    Options[OptEngine] = 2;
    // The marker exists while the assets load.
    static bool markerDuringLoad = false;
    markerDuringLoad = false;
    EngineTestLoad = [](int sprites) {
        if (pf::IsFile("crash.dat")) markerDuringLoad = true;
        CostlySprites(sprites);
    };
    ChangeRes();
    EXPECT_TRUE(markerDuringLoad);
    EXPECT_FALSE(pf::IsFile("crash.dat"));
    // What the switch writes back: engine 2 becomes 0, the wide flag comes from the 1280x720
    // shape, and the list index is 1 because 1280x720 was reported first.
    EXPECT_EQ(Options[OptEngine], 0);
    EXPECT_EQ(Options[OptWide], 1);
    EXPECT_EQ(Options[OptRes], 1);
    EXPECT_EQ(JScrw, 1600);
    EXPECT_EQ(FirstRun, 1);
    // After the switch the working folder is the week's folder under Files, whatever folder the
    // test ran in before.
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 8u);
    // The log opens with a blank line and a rule, names the driver, the mode (depth 0 here though
    // 32 was reported) and the wide line, then a blank line; the same rule also ends it.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 7),
              (std::vector<std::string>{"", "-=-=-=-=-=-=-=-=-=-=-=-=-=-", "Applying Graphical Settings",
                                        "\tUsing OpenGL Driver", "\tResolution : 1280x720,0",
                                        "\tWidescreen mode!", ""}));
    EXPECT_EQ(log.back(), "-=-=-=-=-=-=-=-=-=-=-=-=-=-");
    // This test's only switch is the first opening, and it writes no in-game change line.
    EXPECT_FALSE(Has(log, "\tChanged Graphics Mode ingame."));
}

TEST_F(DisplayModes, ADisplayThatWillNotOpenFallsBackToASmallWindow) {
    FakeModes() = {{1024, 768, 32, 60}};
    Options[OptWidth] = 1024;
    Options[OptHeight] = 768;
    // One failed open: the switch retries with an 800x600 window, which opens, so the program goes
    // on, that size goes into the settings, and the 4:3 shape gives a 1280-wide virtual screen.
    FakeOpenFailures() = 1;
    ChangeRes();
    EXPECT_FALSE(Ended);
    EXPECT_EQ(MyScrw, 800);
    EXPECT_EQ(MyScrh, 600);
    EXPECT_EQ(Options[OptWidth], 800);
    EXPECT_EQ(JScrw, 1280);
    EXPECT_TRUE(Has(Log(), "\tThe display did not open; trying a window of 800x600."));
}

// The settings file keeps any size it reads: a size the display does not list never reaches
// the display; the mode opened before opens again and goes back into the settings.
TEST_F(DisplayModes, ASizeTheDisplayCannotOpenGivesTheModeBefore) {
    // Collects every size handed to the display, to check that exactly one open happens and with
    // which size.
    static std::vector<std::pair<int, int>> opened;
    // Wraps the fake display's Open, so sizes are recorded while opening still goes through the
    // fake.
    Display.Open = [](int w, int h, int depth, int hz, bool fullscreen) {
        opened.emplace_back(w, h);
        return FakeDisplay().Open(w, h, depth, hz, fullscreen);
    };
    struct Case {
        const char* width;
        const char* height;
    };
    // No listed mode matches any of these: text, a height past any mode, zero, and the two int
    // extremes.
    const Case cases[] = {{"Width=abc", "Height=600"},
                          {"Width=800", "Height=99999"},
                          {"Width=0", "Height=0"},
                          {"Width=2147483647", "Height=-2147483648"}};
    for (const bool first : {true, false}) {
        for (const Case& c : cases) {
            // Before the first opening the mode before is 800x600; later the one in use.
            FirstRun = first ? 0 : 1;
            MyScrw = first ? 800 : 1024;
            MyScrh = first ? 600 : 768;
            const std::string before = std::to_string(MyScrw) + "x" + std::to_string(MyScrh);
            // Fullscreen is asked for, and the log shows the reopened mode at depth 32.
            Options[OptFullscreen] = 1;
            ApplySetupLine(c.width);
            ApplySetupLine(c.height);
            opened.clear();
            ReopenLog();
            ChangeRes();
            EXPECT_FALSE(Ended) << c.width << " " << c.height;
            // Exactly one open, with the mode before; that size is copied back into OptWidth and
            // OptHeight, so the bad values do not stay in the settings.
            EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{MyScrw, MyScrh}})) << c.width;
            EXPECT_EQ(std::to_string(MyScrw) + "x" + std::to_string(MyScrh), before) << c.width;
            EXPECT_EQ(Options[OptWidth], MyScrw) << c.width;
            EXPECT_EQ(Options[OptHeight], MyScrh) << c.width;
            EXPECT_TRUE(Has(Log(), "\tResolution : " + before + ",32")) << c.width;
        }
    }
}

TEST_F(DisplayModes, NoDisplayAtAllEndsTheProgramWithAMessage) {
    // Both the wanted mode and the 800x600 window fail, so the program ends with status 1;
    // ChangingRes is cleared and no crash.dat is left behind even on this path.
    FakeOpenFailures() = 2;
    ChangeRes();
    EXPECT_TRUE(Ended);
    EXPECT_EQ(EndStatus, 1);
    EXPECT_FALSE(ChangingRes);
    EXPECT_FALSE(pf::IsFile("crash.dat"));
    // The closing message is the last line of Files/Debug.txt.
    const std::vector<std::string> log = ReadLines(Path("Files/Debug.txt"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "The display could not be opened, not even as a window of 800x600.");
}

TEST_F(DisplayModes, ASwitchThatFailsInTheLoadsLeavesNoMarker) {
    // The shared assets' folder is gone: the loads end the program with a message.
    fs::remove_all(root_ / "Files" / "Common");
    ChangeRes();
    EXPECT_TRUE(Ended);
    EXPECT_EQ(EndStatus, 1);
    // Though the loads ended the program, the marker written before them is not left in the week's
    // folder.
    EXPECT_FALSE(pf::IsFile(Path("Files/" + WeekFolder() + "crash.dat")));
}

TEST_F(DisplayModes, ASwitchIsNotEnteredAgainWhileItRuns) {
    // With a switch flagged as running, ChangeRes returns at once: the mode stays at the fixture's
    // 800 wide and nothing is logged.
    ChangingRes = true;
    Options[OptWidth] = 1024;
    Options[OptHeight] = 768;
    ChangeRes();
    EXPECT_EQ(MyScrw, 800);
    EXPECT_TRUE(Log().empty());
    // Cleared by hand so that later tests can switch modes.
    ChangingRes = false;
}

TEST_F(DisplayModes, LaterSwitchesShowNoSplashAndLoadEverySoundAnew) {
    // A second of sound in each file the loaders read (a WAV is known by its bytes).
    const std::string second = WavBytes(std::vector<int16_t>(44100, 8000), 1, 44100);
    // Each file holds the same one-second mono WAV (44100 samples at 44100 Hz), even those named
    // .ogg.
    WriteFile(Path("Files/Common/open.ogg"), second);
    WriteFile(Path("Files/" + WeekFolder() + "/Theme.ogg"), second);
    WriteFile(Path("Files/" + WeekFolder() + "/Closure.ogg"), second);
    WriteFile(Path("Files/" + WeekFolder() + "/007.wav"), second);
    ChangeRes();
    ASSERT_NE(BadgeGet, 0);
    const size_t splashCues = std::count_if(SoundLog().begin(), SoundLog().end(), [&](const SoundEvent& e) {
        return e.kind == SoundEvent::Cue && e.sound == BadgeGet;
    });
    EXPECT_EQ(splashCues, 1u);
    // The splash cue is the first sound event, and it plays on the splash channel.
    EXPECT_EQ(Channel[ChanSplash], SoundLog()[0].channel);
    const std::vector<SoundEvent> firstRun = SoundLog();
    ASSERT_GE(firstRun.size(), 4u);
    EXPECT_FLOAT_EQ(firstRun[2].value, 0.25f);  // sound 50 x master 50

    // The title music and an effect are playing in the mixer when the mode changes.
    const pf::Sound oldBadge = BadgeGet, oldTheme = theme, oldClosure = closure, oldEffect = sfx[7];
    const pf::Channel music = pf::AllocChannel(), effect = pf::AllocChannel();
    pf::CueSound(theme, music);
    pf::ResumeChannel(music);
    pf::CueSound(sfx[7], effect);
    pf::ResumeChannel(effect);
    // A block of 4410 stereo frames, two floats each, is a tenth of a second at 44100 Hz; one
    // block is mixed before the switch.
    std::vector<float> mix(2 * 4410);
    pf::MixAudio(mix.data(), 4410);
    // The log is cleared so that only the second switch's events are searched for a splash cue.
    SoundLog().clear();
    ChangeRes();
    // Every sound is a new handle; no splash the second time.
    for (const auto& [now, before] : {std::pair{BadgeGet, oldBadge}, std::pair{theme, oldTheme},
                                      std::pair{closure, oldClosure}, std::pair{sfx[7], oldEffect}}) {
        EXPECT_NE(now, 0);
        EXPECT_NE(now, before);
    }
    for (const SoundEvent& e : SoundLog()) EXPECT_FALSE(e.kind == SoundEvent::Cue && e.sound == BadgeGet);
    // The old handles are gone, but what was playing plays out from its own copy.
    const pf::Channel probe = pf::AllocChannel();
    // Cueing an old handle plays nothing, which shows the switch let go of it.
    pf::CueSound(oldTheme, probe);
    EXPECT_FALSE(pf::ChannelPlaying(probe));
    EXPECT_TRUE(pf::ChannelPlaying(music));
    EXPECT_TRUE(pf::ChannelPlaying(effect));
    float peak = 0;
    // Nine more blocks make one second in all, the length of each sound; a peak above 0.4 shows
    // sound is still mixed after the switch.
    for (int block = 0; block < 9; ++block) {
        pf::MixAudio(mix.data(), 4410);
        for (float v : mix) peak = std::max(peak, std::fabs(v));
    }
    EXPECT_GT(peak, 0.4f);
    // An eleventh block passes the one-second end, so both channels have finished.
    pf::MixAudio(mix.data(), 4410);
    EXPECT_FALSE(pf::ChannelPlaying(music));
    EXPECT_FALSE(pf::ChannelPlaying(effect));
    for (pf::Channel c : {music, effect, probe}) pf::FreeChannel(c);
    // The handles the switch loaded are freed and zeroed so they do not outlive the test.
    for (pf::Sound* h : {&BadgeGet, &theme, &closure, &sfx[7]}) {
        pf::FreeSound(*h);
        *h = 0;
    }
}

TEST_F(DisplayModes, AChangeDuringAGameKeepsTheGameAndTheScores) {
    // The first opening happens before the game values are set, so the switch below is a change
    // during a game.
    ChangeRes();  // the first opening
    InGame = 1;
    score = 4321;
    Level = 3;
    Mybadges = 5;
    auto rec = std::make_shared<Scores>();
    // One stored record; after the switch it must come back from the file with the same score.
    rec->Timestamp = 64000000100;
    rec->GameMode = 752000;
    rec->Score = 150;
    Highscores = {rec};
    Achieved[7] = 99;
    ChangeRes();
    EXPECT_EQ(InGame, 1);
    EXPECT_EQ(score, 4321);
    EXPECT_EQ(Level, 3);
    EXPECT_EQ(Mybadges, 5);
    ASSERT_EQ(Highscores.size(), 1u);  // saved first, then read back
    EXPECT_EQ(Highscores.front()->Score, 150);
    EXPECT_EQ(Achieved[7], 99);

    // The save before the change fails: what memory holds is kept, not the older file.
    auto more = std::make_shared<Scores>(*rec);
    more->Timestamp += 100;
    more->Score = 777;
    Highscores.push_back(more);
    Achieved[7] = 100;
    // A folder in place of nuscores.dat makes the save before the switch fail; the two records and
    // Achieved[7] = 100 in memory are kept instead of the one-record file being read back.
    fs::remove(Path("Files/" + WeekFolder() + "nuscores.dat"));
    fs::create_directories(Path("Files/" + WeekFolder() + "nuscores.dat/keep"));
    ChangeRes();
    EXPECT_EQ(Highscores.size(), 2u);
    EXPECT_EQ(Achieved[7], 100);
    EXPECT_EQ(score, 4321);
    EXPECT_TRUE(Has(Log(), "The last score save failed; the scores held in memory are kept."));
}

TEST_F(DisplayModes, FontSizesFollowTheDisplayWidth) {
    struct Case {
        int width;
        const char* main;
        // Sizes of steps 0..8, which all three families share.
        int steps[9];
        int slot2;
        int slot5;
    };
    // From 900 up the base steps apply; 600..899 multiply them by 1.2 and narrower widths by 1.5,
    // truncated, e.g. 24 gives 28 (28.8) and 36; the main font is November.ttf at 832 and
    // SVBasicManual.ttf at 800.
    const Case cases[] = {
        {1024, "November.ttf", {8, 12, 18, 24, 32, 40, 52, 64, 96}, 16, 96},
        {900, "November.ttf", {8, 12, 18, 24, 32, 40, 52, 64, 96}, 16, 96},
        {899, "November.ttf", {9, 14, 21, 28, 38, 48, 62, 76, 115}, 22, 115},
        {832, "November.ttf", {9, 14, 21, 28, 38, 48, 62, 76, 115}, 22, 115},
        {800, "SVBasicManual.ttf", {9, 14, 21, 28, 38, 48, 62, 76, 115}, 22, 115},
        {600, "SVBasicManual.ttf", {9, 14, 21, 28, 38, 48, 62, 76, 115}, 22, 115},
        {599, "SVBasicManual.ttf", {12, 18, 27, 36, 48, 60, 78, 96, 144}, 32, 144},
        {512, "SVBasicManual.ttf", {12, 18, 27, 36, 48, 60, 78, 96, 144}, 32, 144},
    };
    for (const Case& c : cases) {
        const std::vector<FontLoad> plan = FontPlan(c.width);
        // Seven role slots plus three families of nine steps give 34 loads.
        ASSERT_EQ(plan.size(), 7u + 27u);
        // The role slots first, in slot order, then the families step by step.
        const int roleSizes[7] = {
            static_cast<int>(24 * SizeFactor(c.width)), c.slot2, c.slot2,
            static_cast<int>(20 * SizeFactor(c.width)), c.slot5,
            static_cast<int>(72 * SizeFactor(c.width)), c.steps[4]};
        for (int i = 0; i < 7; ++i) {
            EXPECT_FALSE(plan[i].byFamily);
            EXPECT_EQ(plan[i].index, i + 1);
            EXPECT_EQ(plan[i].size, roleSizes[i]) << c.width << " slot " << i + 1;
            // Slots 1..4 use the main font for the width and slots 5..7 Blue Highway.
            EXPECT_EQ(plan[i].file, i < 4 ? c.main : "Blue Highway.ttf");
        }
        const char* files[3] = {c.main, "Blue Highway.ttf", "Acknowledge TT Quorl.ttf"};
        for (int f = 0; f < 3; ++f)
            for (int s = 0; s <= 8; ++s) {
                const FontLoad& l = plan[static_cast<size_t>(7 + f * 9 + s)];
                EXPECT_TRUE(l.byFamily);
                // Family f step s loads into index f*10 + s, so indices 9 and 19 stay unused
                // between the families.
                EXPECT_EQ(l.index, f * 10 + s);
                EXPECT_EQ(l.file, files[f]);
                EXPECT_EQ(l.size, c.steps[s]) << c.width << " family " << f + 1 << " step " << s;
            }
    }
    // Spot values: slot 1 is 24, 28 (24 x 1.2 = 28.8) and 36 (24 x 1.5); slot 6 is 86 (72 x 1.2 =
    // 86.4) and 108 (72 x 1.5).
    EXPECT_EQ(FontPlan(1024)[0].size, 24);
    EXPECT_EQ(FontPlan(800)[0].size, 28);
    EXPECT_EQ(FontPlan(512)[0].size, 36);
    EXPECT_EQ(FontPlan(800)[5].size, 86);
    EXPECT_EQ(FontPlan(512)[5].size, 108);
}

TEST_F(DisplayModes, UseFontHoldsFamilyAndStepToTheirRanges) {
    // Fontb[i] = 1000 + i, so the font that ends up selected tells which index UseFont picked.
    for (int i = 0; i < 100; ++i) Fontb[static_cast<size_t>(i)] = 1000 + i;
    // Family n step s picks index (n-1)*10 + s; the cases show a family outside 1..3 taken as 1
    // and a step outside 0..8 as 0, e.g. (4, -1) gives 0 and (-7, 3) gives 3.
    const std::tuple<int, int, int> cases[] = {{0, 9, 0}, {4, -1, 0}, {3, 8, 28},
                                               {2, 4, 14}, {1, 0, 0}, {-7, 3, 3}};
    for (const auto& [family, step, index] : cases) {
        EXPECT_EQ(UseFont(family, step), 0);
        EXPECT_EQ(pf::GetFont(), 1000 + index) << family << "," << step;
    }
    // Clears the table and the selected font so that later tests find no stray fonts.
    Fontb.fill(0);
    pf::SetFont(0);
}

}  // namespace

namespace {
using namespace qvtest;

// Unlike DisplayModes, this fixture does not enter the week's folder by itself; the test does that
// first.
class DisplayClose : public GameFixture {};

TEST_F(DisplayClose, ACloseDuringTheSwitchLeavesNoMarker) {
    EnterWeekFolder();
    // The window is closed while the engine test runs.
    EngineTestLoad = [](int) { pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{pf::ScriptEvent::Close}); };
    ChangeRes();
    EXPECT_TRUE(Ended);
    EXPECT_FALSE(ChangingRes);
    EXPECT_FALSE(pf::IsFile(Path("Files/" + WeekFolder() + "crash.dat")));
    EXPECT_EQ(ReadLines(Path("Files/Debug.txt")).back(), "Play again, soon!!");
}

}  // namespace
