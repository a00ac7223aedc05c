// A whole headless run: start-up, the title, a scripted close, and what it leaves behind.
#include <algorithm>
#include <chrono>

#include "frame/assets.h"
#include "frontend/title.h"
#include "records/scores.h"
#include "state/options.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;

class StartUpRun : public GameFixture {};

// Once the start-up has music playing, the run is asked to close.
void CloseOnceMusicPlays() {
    pf::OnFlip([](int frame) {
        if (MusicChannel != 0) pf::ScriptAt(frame, pf::ScriptEvent{pf::ScriptEvent::Close});
    });
}

// The log of a start without "Setup.ini" and with an empty data folder, up to the display.
std::vector<std::string> LogUpToDisplay() {
    return {"Morvane's Orvindale Engine",
            "----------------------------",
            "Week #51",
            "----------------------------",
            "#51 : Quillop Vizezuzozi",
            "----------------------------",
            "",
            "Loading",
            "Setting Audio Driver",
            "Set Audio Driver",
            "",
            "\tRequested Resolution : 800x600",
            "\tSetup Loaded",
            "",
            "Grabbing Previous Scores",
            "",
            "",
            "-=-=-=-=-=-=-=-=-=-=-=-=-=-",
            "Applying Graphical Settings",
            "\tUsing OpenGL Driver",
            "\tResolution : 800x600,0",
            "",
            "Loading : Common Objects",
            "",
            "Switching to Default Folder",
            "",
            "\tDefault Fonts",
            "\tDefault Icons",
            "\tLogos",
            "\tBadgeGet",
            "",
            "Switching to Game Folder",
            "",
            "Loading Sound effects",
            "Sounds loaded",
            "",
            "Starting Engine Test",
            "Aiming for 60,0",
            "Test Complete",
            "",
            "Engine Test Results",
            "",
            "\tMaximum Sprites Allowed for 60 Frames Per Second",
            "\tMain sprites : 1200",
            "\tGlowy Sprites : 800",
            "\tParticles : 500",
            "",
            "",
            "-=-=-=-=-=-=-=-=-=-=-=-=-=-",
            "Finished Loading"};
}

TEST_F(StartUpRun, HeadlessStartTitleAndCloseLeaveTheSpecifiedFiles) {
    // The title music starts the title; 120 title frames later the window is closed.
    static int titleFrame = -1;
    static uint32_t musicAt = 0;
    titleFrame = -1;
    SoundAudio.ResumeChannel = [](pf::Channel c) {
        if (c == MusicChannel && titleFrame < 0) {
            titleFrame = pf::FrameNumber();
            musicAt = pf::Millisecs();
        }
    };
    pf::OnFlip([](int frame) {
        if (titleFrame >= 0 && frame == titleFrame + 120)
            pf::ScriptAt(frame, pf::ScriptEvent{pf::ScriptEvent::Close});
    });

    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(RunGame(), 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("headless start-up, 120 title frames and close: %.2f s of real time\n", seconds);

    ASSERT_TRUE(Ended);
    EXPECT_EQ(EndStatus, 0);
    ASSERT_GE(titleFrame, 0) << "the title music never started";
    // The close comes in the 120th title frame, which still ends in fps.
    EXPECT_EQ(pf::FrameNumber(), titleFrame + 120);

    // The deadline: 2.5 s from the week-folder step, and the music not before it.
    EXPECT_GE(static_cast<int32_t>(musicAt - StartDeadline), 0);
    EXPECT_LT(static_cast<int32_t>(musicAt - StartDeadline), 5);

    std::vector<std::string> want = LogUpToDisplay();
    for (const char* l : {"Closing Up", "", "Bye!", "", "Play again, soon!!"}) want.push_back(l);
    // The empty data folders name each file that did not load; the rest is the plain log.
    std::vector<std::string> log = ReadLines(Path("Files/Debug.txt"));
    auto has = [&](const std::string& l) { return std::find(log.begin(), log.end(), l) != log.end(); };
    EXPECT_TRUE(has("\tCould not load icons.png : not found"));
    EXPECT_TRUE(has("\tCould not load open.ogg : not found"));
    EXPECT_TRUE(has("\tCould not load PlatRaw.png : not found"));
    std::erase_if(log, [](const std::string& l) { return l.rfind("\tCould not load ", 0) == 0; });
    EXPECT_EQ(log, want);
    EXPECT_EQ(ReadFile(Path("Files/Debug.txt")).substr(0, 28), "Morvane's Orvindale Engine\r\n");

    std::string ini =
        "[Graphics]\r\nFullscreen = False\r\nGFX Engine = OpenGL\r\nWidth=800\r\nHeight=600\r\n"
        "\r\n[Nice]\r\nGlowy = 70\r\nRun = 1\r\n\r\n[Audio]\r\nMaster = 50\r\nSound = 50\r\n"
        "Music = 50\r\nAudioDriver = " +
        (AuxDrivers.empty() ? std::string() : AuxDrivers[0]) + "\r\n";
    for (const std::string& d : AuxDrivers) ini += "; AudioDriver = " + d + "\r\n";
    ini += "\r\n[Controls]\r\nKey=0,38\r\nKey=3,37\r\nKey=5,39\r\nKey=8,40\r\nKey=10,90\r\n"
           "Key=11,88\r\nKey=12,67\r\nKey=13,86\r\n";
    EXPECT_EQ(ReadFile(Path("Files/Setup.ini")), ini);

    EXPECT_FALSE(pf::IsFile(Path("Files/" + WeekFolder() + "crash.dat")));
    // The run ends where it worked: in the week folder.
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));

    // What start-up hands on.
    EXPECT_EQ(InGame, 0);
    EXPECT_EQ(MouseInput, 0);
    EXPECT_EQ(AvailablePlayers, 4);
    EXPECT_EQ(UseFPS, 60);
    EXPECT_EQ(HoldMe, 1001);  // start-up's -99, settled by the first score panel call
    EXPECT_EQ(FirstRun, 1);
    EXPECT_EQ(DrawMax[DrawMain], 1200);
    EXPECT_EQ(DrawMax[DrawGlow], 800);
    EXPECT_EQ(DrawMax[DrawParticle], 500);
    EXPECT_EQ(JScrw, 1280);
    EXPECT_EQ(JScrh, 960);
}

TEST_F(StartUpRun, SettingsFileIsReadAndKeptThroughTheRun) {
    WriteFile(Path("Files/Setup.ini"),
              "[Graphics]\r\nWidth=1024\r\nHeight=768\r\nGFX Engine = dx9\r\n[Audio]\r\n"
              "Master = 80\r\nSound = 0\r\n[Nice]\r\nGlowy = 150\r\n[Controls]\r\nKey=20,87\r\n");
    CloseOnceMusicPlays();
    RunGame();
    ASSERT_TRUE(Ended);
    const std::vector<std::string> log = ReadLines(Path("Files/Debug.txt"));
    ASSERT_GE(log.size(), 12u);
    EXPECT_EQ(log[8], "\tReading Setup File");
    EXPECT_EQ(log[9], "\tDirectX 9 Mode");
    EXPECT_EQ(log[10], "Setting Audio Driver");
    EXPECT_NE(std::find(log.begin(), log.end(), "\tRequested Resolution : 1024x768"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "\tResolution : 1024x768,0"), log.end());

    const std::vector<std::string> ini = ReadLines(Path("Files/Setup.ini"));
    auto has = [&](const std::string& l) { return std::find(ini.begin(), ini.end(), l) != ini.end(); };
    EXPECT_TRUE(has("GFX Engine = OpenGL"));  // the display opening always says so
    EXPECT_TRUE(has("Width=1024"));
    EXPECT_TRUE(has("Master = 80"));
    EXPECT_TRUE(has("Sound = 0"));
    EXPECT_TRUE(has("Glowy = 150"));  // kept as read: the panel stayed out of sight
    EXPECT_TRUE(has("Key=20,87"));
    EXPECT_TRUE(has("Key=0,38"));
}

// A fresh run on a hand-edited file of sizes the display cannot open, volumes and glow above
// 100 and run mode 3 starts and reaches the title: the display falls back to the window
// opened before the first opening, the panel's edge, shown for the first three frames,
// snaps its sliders to 100, and the run mode stays 3.
TEST_F(StartUpRun, SettingsOutOfTheirRangesStartAndComeBackAsUsed) {
    WriteFile(Path("Files/Setup.ini"),
              "[Graphics]\r\nFullscreen = True\r\nWidth=abc\r\nHeight=99999\r\n[Audio]\r\n"
              "Master = 100\r\nSound = 250\r\nMusic = 250\r\n[Nice]\r\nGlowy = 150\r\n"
              "Run = 3\r\n");
    optin = -300;  // as at every start
    CloseOnceMusicPlays();
    RunGame();
    ASSERT_TRUE(Ended);
    EXPECT_EQ(EndStatus, 0);
    const std::vector<std::string> log = ReadLines(Path("Files/Debug.txt"));
    auto logged = [&](const std::string& l) { return std::find(log.begin(), log.end(), l) != log.end(); };
    EXPECT_TRUE(logged("\tRequested Resolution : 0x99999"));
    EXPECT_TRUE(logged("\tResolution : 800x600,32"));
    EXPECT_EQ(Options[OptRun], 3);

    const std::vector<std::string> ini = ReadLines(Path("Files/Setup.ini"));
    std::vector<std::string> kept;
    for (const std::string& l : ini)
        for (const char* key : {"Width=", "Height=", "Glowy", "Run", "Master", "Sound", "Music"})
            if (l.rfind(key, 0) == 0) kept.push_back(l);
    EXPECT_EQ(kept, (std::vector<std::string>{"Width=800", "Height=600", "Glowy = 100", "Run = 3",
                                              "Master = 100", "Sound = 100", "Music = 100"}));
}

// (A single copy's log has no such line: the whole log is compared above.)
TEST_F(StartUpRun, ASecondCopyOnTheSameDataFolderSaysSoInTheLog) {
    // The first copy still runs on the folder.
    pf::FolderLock first;
    ASSERT_TRUE(first.Take(Path("Files"), 0));
    CloseOnceMusicPlays();
    RunGame();
    ASSERT_TRUE(Ended);
    EXPECT_EQ(EndStatus, 0);
    const std::vector<std::string> log = ReadLines(Path("Files/Debug.txt"));
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "Another copy of the game is running on this data folder; score saves take turns."),
              log.end());
}

TEST_F(StartUpRun, DeadlineWaitCountsAcrossAClockWrapAndHonoursAClose) {
    EnterWeekFolder();
    // The clock turns negative as a signed reading, or wraps, during the wait: the wait
    // still lasts 2.5 s, no more, no less.
    for (uint32_t start : {0x7FFFFF00u, 0xFFFFFF00u}) {
        pf::UseVirtualClock(true, start);
        StartDeadline = pf::Millisecs() + 2500;
        WaitForDeadline();
        EXPECT_FALSE(Ended);
        EXPECT_EQ(pf::Millisecs(), start + 2500) << start;
    }

    // A close request during the wait ends the program at once.
    StartDeadline = pf::Millisecs() + 2500;
    pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{pf::ScriptEvent::Close});
    WaitForDeadline();
    EXPECT_TRUE(Ended);
    EXPECT_LT(static_cast<int32_t>(pf::Millisecs() - StartDeadline), 0);
    const std::vector<std::string> log = ReadLines(Path("Files/Debug.txt"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Play again, soon!!");
}

TEST_F(StartUpRun, MissingDataFoldersEndTheRunWithoutWritingAnything) {
    // Each case is a program folder two levels down, so anything written while the working
    // folder drifts upward would show in the case's tree.
    struct Case {
        const char* name;
        std::vector<std::string> folders;  // below the program's folder
        bool plainFiles;                   // "Files" is a plain file
        bool logged;                       // "Files/Debug.txt" names the missing folder
    };
    const std::string week = "Files/" + WeekFolder();
    const Case cases[] = {
        {"none", {}, false, false},
        {"file", {}, true, false},
        {"empty", {"Files"}, false, true},
        {"noweek", {"Files", "Files/Common"}, false, true},
        {"nocommon", {"Files", week}, false, true},
    };
    auto tree = [](const fs::path& top) {
        std::vector<std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(top))
            all.push_back(fs::relative(e.path(), top).string());
        std::sort(all.begin(), all.end());
        return all;
    };
    for (const Case& c : cases) {
        const fs::path top = root_ / c.name;
        const fs::path prog = top / "up" / "prog";
        fs::create_directories(prog);
        for (const std::string& f : c.folders) fs::create_directories(prog / f);
        if (c.plainFiles) WriteFile((prog / "Files").string(), "not a folder");
        std::vector<std::string> want = tree(top);
        if (c.logged) want.push_back("up/prog/Files/Debug.txt");
        std::sort(want.begin(), want.end());
        fs::current_path(prog);
        Ended = false;
        EndStatus = 0;
        EXPECT_EQ(RunGame(), 1) << c.name;
        EXPECT_TRUE(Ended) << c.name;
        EXPECT_EQ(tree(top), want) << c.name;
        if (c.logged) {
            const std::vector<std::string> log = ReadLines((prog / "Files/Debug.txt").string());
            ASSERT_FALSE(log.empty()) << c.name;
            EXPECT_NE(log.back().find("is missing"), std::string::npos) << c.name;
        }
    }
}

}  // namespace
