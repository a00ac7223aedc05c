// The settings file: the reader's cases, the automatic driver choice, the writer's layout
// and the round trip, and the log lines the reader writes.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/controls.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;

class Settings : public GameFixture {
protected:
    // Each case starts in the week folder with three driver names, so driver lines and the
    // automatic choice have a list to search.
    void SetUp() override {
        GameFixture::SetUp();
        EnterWeekFolder();
        AuxDrivers = {"OpenAL", "pulseaudio", "alsa"};
    }
};

// Each case is one setup line and the single slot it may change; every other Options and KeyV
// entry must stay as it was.
struct LineCase {
    const char* line;
    int slot;    // Options slot, or -1 for a KeyV entry given in `key`
    int key;     // KeyV slot when slot is -1
    int value;
};

TEST_F(Settings, EachLineSetsItsSettingAndNothingElse) {
    // Keys match without regard to case or spaces, including spaces inside the key ("GfxEngine").
    // Only the first value counts. Signs are dropped (-1024 gives 1024, -2147483648 saturates).
    // Trailing text is ignored, "$" reads hex ($400 = 1024), and "%" reads binary (%1001011000 =
    // 512+64+16+8 = 600). ESS always sets 1. Fullscreen accepts "on" and "TRUE" but not "yes".
    const LineCase cases[] = {
        {"Key=0,87", -1, 0, 87},
        {"Key=-3,-65", -1, 3, 65},
        {"Key=12", -1, 12, 12},         // no comma: both fields are the whole value
        {"key = 99 , 300", -1, 99, 300},
        {"Width = -1024", OptWidth, 0, 1024},
        {"Width=1024px", OptWidth, 0, 1024},
        {"Width=$400", OptWidth, 0, 1024},
        {"Height=%1001011000", OptHeight, 0, 600},
        // No range check: each value stands as read, for its uses to deal with.
        {"Width=abc", OptWidth, 0, 0},
        {"Height=99999", OptHeight, 0, 99999},
        {"Master = 50 = 60", OptMaster, 0, 50},
        {"Master = 150", OptMaster, 0, 150},
        {"Sound=-30", OptSound, 0, 30},
        {"Sound=-2147483648", OptSound, 0, 2147483647},  // the one number with no positive twin
        {"Music = 0", OptMusic, 0, 0},
        {"Music = 250", OptMusic, 0, 250},
        {"Glowy = 150", OptGlow, 0, 150},
        {"Run = 3", OptRun, 0, 3},
        {"Run = 7", OptRun, 0, 7},
        {"RUN=0", OptRun, 0, 0},
        {"ESS=0", OptSlow, 0, 1},
        {"ess = no", OptSlow, 0, 1},
        {"ESS", OptSlow, 0, 1},
        {"fullscreen=on", OptFullscreen, 0, 1},
        {"Fullscreen = TRUE", OptFullscreen, 0, 1},
        {"Fullscreen = yes", OptFullscreen, 0, 0},
        {"GFX Engine = dx9", OptEngine, 0, 1},
        {"GfxEngine=DX7", OptEngine, 0, 2},
        {"GFX Engine = OpenGL", OptEngine, 0, 0},
    };
    // Defaults are restored before every case so that cases cannot affect one another. Ordinary
    // lines report false, while the driver lines below report true.
    for (const LineCase& c : cases) {
        SetDefaultOptions();
        const std::array<int, 100> before = Options;
        const std::array<int, 101> keysBefore = KeyV;
        EXPECT_FALSE(ApplySetupLine(c.line)) << c.line;
        std::array<int, 100> wantOpt = before;
        std::array<int, 101> wantKeys = keysBefore;
        // Exactly one slot changes: an Options slot, or the KeyV entry when slot is -1.
        if (c.slot >= 0) wantOpt[static_cast<size_t>(c.slot)] = c.value;
        else wantKeys[static_cast<size_t>(c.key)] = c.value;
        EXPECT_EQ(Options, wantOpt) << c.line;
        EXPECT_EQ(KeyV, wantKeys) << c.line;
    }
}

TEST_F(Settings, LinesWithoutMeaningChangeNothing) {
    SetDefaultOptions();
    const std::array<int, 100> before = Options;
    const std::array<int, 101> keysBefore = KeyV;
    // Key slot 100 is refused even though KeyV holds 101 entries, and -100 loses its sign and is
    // refused too. Headers, ";" comments, blank lines, unknown or prefix-extended keys (Widths),
    // and an empty key change nothing.
    for (const char* line : {"Key=100,5", "Key=-100,5", "[Graphics]", "; Width=1024", "",
                             "   ", "Depth = 32", "=5", "Widths=1024", "Key"})
        EXPECT_FALSE(ApplySetupLine(line)) << line;
    EXPECT_EQ(Options, before);
    // A lone "Key" binds slot 0 to code 0: the whole text is both fields, and "KEY" is 0.
    std::array<int, 101> want = keysBefore;
    want[0] = 0;
    EXPECT_EQ(KeyV, want);
}

TEST_F(Settings, DriverLineMatchesNamesExactlyAndStopsTheAutomaticChoice) {
    // The list has a case-different "OpenAL" and a duplicate "alsa" at indexes 2 and 3.
    AuxDrivers = {"OpenAL", "FreeAudio", "alsa", "alsa"};
    Options[OptDriver] = 0;
    // "openal" does not match "OpenAL" exactly, so the slot keeps its 0, yet the line still
    // reports true.
    EXPECT_TRUE(ApplySetupLine("AudioDriver = openal"));
    EXPECT_EQ(Options[OptDriver], 0);
    EXPECT_TRUE(ApplySetupLine("AudioDriver = alsa"));
    EXPECT_EQ(Options[OptDriver], 3);  // among equal names the last counts
    EXPECT_TRUE(ApplySetupLine("AudioDriver = FreeAudio"));
    EXPECT_EQ(Options[OptDriver], 1);
}

TEST_F(Settings, AutomaticDriverChoice) {
    // Each list is paired with the index AutoDriver must return; an empty list returns 0 rather
    // than a negative index.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"OpenAL Soft", "FreeAudio", "free2", "pulse"}, 2},
        {{"openal a", "OPENAL b"}, 0},
        {{"pulseaudio", "alsa"}, 0},
        {{"alsa", "OpenAL", "openal-2"}, 1},
        {{"alsa", "DirectSound", "OpenAL"}, 1},
        {{"Direct", "OpenAL"}, 0},
        {{}, 0},
    };
    for (const auto& [names, want] : cases) EXPECT_EQ(AutoDriver(names), want) << names.size();
}

TEST_F(Settings, ReaderLogsItsLinesInFileOrderAndTheLastValueWins) {
    // Mixed CRLF and LF endings, plus a last line without a newline, must all be read.
    WriteFile(Path("Files/Setup.ini"),
              "fullscreen=on\r\nWidth=1024\r\nGFX Engine = dx9\r\nESS=0\r\nFullscreen = False\r\n"
              "Width=1280\nHeight=960\r\nAudioDriver = alsa");
    // Setup.ini lives in Files, one level above the week folder, so the reader is called from
    // there and the test steps back afterwards.
    pf::ChangeDir("../");
    EXPECT_TRUE(ReadSetup());
    pf::ChangeDir(WeekFolder());
    EXPECT_EQ(Options[OptFullscreen], 1);  // "False" does not turn it off again
    // The later Width=1280 replaces the earlier 1024.
    EXPECT_EQ(Options[OptWidth], 1280);
    EXPECT_EQ(Options[OptHeight], 960);
    EXPECT_EQ(Options[OptEngine], 1);
    EXPECT_EQ(Options[OptSlow], 1);
    // "alsa" is index 2 in the fixture's list {OpenAL, pulseaudio, alsa}.
    EXPECT_EQ(Options[OptDriver], 2);
    // Only some settings log, in file order; Width, Height, the driver and "Fullscreen = False"
    // log nothing.
    EXPECT_EQ(Log(), (std::vector<std::string>{"\tReading Setup File", "\tSetting to Fullscreen",
                                               "\tDirectX 9 Mode",
                                               "\tAssuming Emergency Slow System values."}));
}

TEST_F(Settings, EmptyAndMissingFiles) {
    pf::ChangeDir("../");
    SetDefaultOptions();
    const std::array<int, 100> defaults = Options;
    EXPECT_FALSE(ReadSetup());  // no file: nothing read, nothing logged
    WriteFile(Path("Files/Setup.ini"), "");
    // An empty file is opened, which produces the single "Reading" line, but it yields no
    // settings, so it also returns false and leaves the defaults.
    EXPECT_FALSE(ReadSetup());
    EXPECT_EQ(Options, defaults);
    pf::ChangeDir(WeekFolder());
    EXPECT_EQ(Log(), std::vector<std::string>{"\tReading Setup File"});
}

TEST_F(Settings, WrittenFileReadsBackTheSameSettings) {
    SetDefaultOptions();
    Options[OptFullscreen] = 1;
    Options[OptWidth] = 1366;
    Options[OptHeight] = 768;
    Options[OptSlow] = 1;
    Options[OptGlow] = 0;
    Options[OptRun] = 2;
    Options[OptMaster] = 100;
    Options[OptSound] = 7;
    Options[OptMusic] = 0;
    Options[OptDriver] = 2;
    KeyV[CtlButton1] = 0;        // cleared: not written, so the default comes back
    KeyV[CtlUp + 40] = 311;      // a stick binding in set 3
    // Slot 99 is the highest slot a key line accepts.
    KeyV[99] = 5;
    SaveIni();
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));
    const std::vector<std::string> lines = ReadLines(Path("Files/Setup.ini"));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[1], "Fullscreen = True");
    EXPECT_EQ(lines[5],
              "ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "AudioDriver = alsa"), lines.end());
    // The chosen driver is written as a live line and the others as ";" comments, which the reader
    // skips.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "; AudioDriver = OpenAL"), lines.end());
    // The expected line shows that CtlUp + 40 is written as slot 40 with value 311.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Key=40,311"), lines.end());

    const std::array<int, 100> written = Options;
    std::array<int, 101> keys = KeyV;
    SetDefaultOptions();
    pf::ChangeDir("../");
    EXPECT_TRUE(ReadSetup());
    pf::ChangeDir(WeekFolder());
    EXPECT_EQ(Options, written);
    // Only the cleared button reads back as its default of 90; every other key reads back as
    // written.
    keys[CtlButton1] = 90;
    EXPECT_EQ(KeyV, keys);
}

TEST_F(Settings, AnEmptyDriverListWritesAnEmptyName) {
    AuxDrivers.clear();
    SetDefaultOptions();
    // With no drivers, the choice falls back to index 0 and the writer prints an empty name with
    // no commented alternatives.
    ChooseAudioDriver(false);
    EXPECT_EQ(Options[OptDriver], 0);
    SaveIni();
    const std::vector<std::string> lines = ReadLines(Path("Files/Setup.ini"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "AudioDriver = "), lines.end());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("; AudioDriver", 0) == 0; }),
              0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Setting Audio Driver", "Set Audio Driver", ""}));
}

TEST_F(Settings, SaveWithoutAWritableFileStillReturnsToTheWeekFolder) {
    // A folder in Setup.ini's place makes the save fail; the folder must survive, and the working
    // folder must return to the week folder.
    fs::create_directories(root_ / "Files" / "Setup.ini");  // a folder in the file's place
    SaveIni();
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));
    EXPECT_TRUE(fs::is_directory(root_ / "Files" / "Setup.ini"));
}

TEST_F(Settings, ACrashWhileSavingLeavesTheOldFileOrTheNewOne) {
    SetDefaultOptions();
    SaveIni();
    const std::string old = ReadFile(Path("Files/Setup.ini"));
    Options[OptWidth] = 1366;
    Options[OptHeight] = 768;
    KeyV[CtlUp + 40] = 311;
    // What the save writes, taken from a save in another folder.
    fs::create_directories(root_ / "elsewhere" / WeekFolder());
    pf::ChangeDir(Path("elsewhere/" + WeekFolder()));
    SaveIni();
    pf::ChangeDir(Path("Files/" + WeekFolder()));
    const std::string fresh = ReadFile(Path("elsewhere/Setup.ini"));
    ASSERT_NE(fresh, old);

    // The program dies when a write would pass the file-size limit: at its first byte, in
    // the middle, at the last byte, or not at all.
    for (const size_t limit : {size_t{0}, size_t{1}, size_t{100}, fresh.size() / 2, fresh.size() - 1,
                               fresh.size() + 10}) {
        // Each limit runs in a forked child, so the killed save cannot end the test process.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With the default action restored, a write past the limit kills the child instead of
            // merely failing.
            std::signal(SIGXFSZ, SIG_DFL);
            // The soft and hard limits are equal. Limit 0 stops the first byte, and fresh.size() +
            // 10 lets the whole save through.
            const rlimit small{limit, limit};
            setrlimit(RLIMIT_FSIZE, &small);
            SaveIni();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string now = ReadFile(Path("Files/Setup.ini"));
        // Whatever the limit, the file on disk is wholly old or wholly new, never a partial write.
        EXPECT_TRUE(now == old || now == fresh) << "limit " << limit << ": " << now.size() << " bytes";
        if (limit > fresh.size()) {
            EXPECT_EQ(now, fresh);
        }
    }
}

}  // namespace
