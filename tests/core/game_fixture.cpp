/*
 * Backs the fixture with file-scope state that tests reach through returned references. The sound
 * recorder logs each channel operation in gSound and keeps channels that were resumed and not yet
 * stopped in gPlaying. The fake display holds the mode list, a count of forced open failures and
 * the real-window switch. The engine-test hook advances the virtual clock. SetUp builds the
 * temporary tree, fixes the clock and the date, installs these fakes and resets the game's globals
 * to their fresh-run values. TearDown puts the platform hooks back and returns to the starting
 * folder, so tests should change the fakes only after SetUp has reset them.
 */
#include "tests/core/game_fixture.h"

#include <algorithm>

#include "frame/options.h"
#include "core/settings.h"
#include "core/sound.h"
#include "records/scorefile.h"
#include "records/scores.h"

namespace qvtest {
namespace {
std::vector<SoundEvent> gSound;
std::vector<int> gPlaying;
// Neither SetUp nor RecordSounds resets this, so channel numbers keep growing from one test to the
// next.
int gNextChannel = 0;
std::vector<pf::DisplayMode> gModes;
int gOpenFailures = 0;
int gSpritesPerMs = 0;
bool gRealDisplay = false;

// Installed as EndProgram; because it does nothing, an ending returns to the caller.
void Ending(int) {}

// Each allocation hands out the next number: with gNextChannel at 0 the first call logs {Alloc, 1}
// and returns 1. A freed channel is never handed out again.
pf::Channel RecAlloc() {
    ++gNextChannel;
    gSound.push_back({SoundEvent::Alloc, gNextChannel});
    return gNextChannel;
}
void RecFree(pf::Channel c) { gSound.push_back({SoundEvent::Free, c}); }
void RecCue(pf::Sound s, pf::Channel c) { gSound.push_back({SoundEvent::Cue, c, s}); }
// Duplicates are not checked, so resuming a channel twice lists it twice; RecStop's remove-erase
// takes out every copy at once.
void RecResume(pf::Channel c) {
    gSound.push_back({SoundEvent::Resume, c});
    gPlaying.push_back(c);
}
void RecStop(pf::Channel c) {
    gSound.push_back({SoundEvent::Stop, c});
    gPlaying.erase(std::remove(gPlaying.begin(), gPlaying.end(), c), gPlaying.end());
}
// A channel counts as playing only between a Resume and the next Stop; RecFree leaves gPlaying
// alone.
bool RecPlaying(pf::Channel c) {
    return std::find(gPlaying.begin(), gPlaying.end(), c) != gPlaying.end();
}
// Volume, pan and rate store their float in value and leave sound at 0.
void RecVolume(pf::Channel c, float v) { gSound.push_back({SoundEvent::Volume, c, 0, v}); }
void RecPan(pf::Channel c, float v) { gSound.push_back({SoundEvent::Pan, c, 0, v}); }
void RecRate(pf::Channel c, float v) { gSound.push_back({SoundEvent::Rate, c, 0, v}); }
// Aggregate initialisation binds these functions to SoundOps's members in the order they are
// declared.
const SoundOps kRecording{RecAlloc, RecFree, RecCue, RecResume, RecStop,
                          RecPlaying, RecVolume, RecPan, RecRate};

std::vector<pf::DisplayMode> FakeList() { return gModes; }
// Width, height and depth must all match exactly; the fourth field of a listed mode plays no part.
bool FakeExists(int w, int h, int depth) {
    return std::any_of(gModes.begin(), gModes.end(), [&](const pf::DisplayMode& m) {
        return m.w == w && m.h == h && m.depth == depth;
    });
}
bool FakeOpen(int w, int h, int depth, int hz, bool fullscreen) {
    // Each call uses up one pending failure: with FakeOpenFailures() at 2, the first two openings
    // return false and the third goes on.
    if (gOpenFailures > 0) {
        --gOpenFailures;
        return false;
    }
    // Drawing into a real (software) back buffer is slow, so only tests that look at
    // pixels open one; the others draw into the recorder alone. A real window stays a
    // window: the test's display only pretends to switch modes.
    (void)depth;
    (void)fullscreen;
    if (!gRealDisplay) return true;
    return pf::OpenDisplay(w, h, 0, hz, false);
}
const DisplayOps kFake{FakeList, FakeExists, FakeOpen};
}  // namespace

std::vector<SoundEvent>& SoundLog() { return gSound; }
std::vector<int>& PlayingChannels() { return gPlaying; }
const SoundOps& RecordingSound() { return kRecording; }

void RecordSounds() {
    Options[OptSound] = 100;
    Options[OptMaster] = 100;
    // Slots 1 to 200 all get a nonzero handle, so every effect looks loaded; slot 0 is left as it
    // was.
    for (int n = 1; n <= 200; ++n) sfx[static_cast<size_t>(n)] = 9000 + n;
    SoundAudio = kRecording;
    gSound.clear();
    gPlaying.clear();
}
std::vector<pf::DisplayMode>& FakeModes() { return gModes; }
int& FakeOpenFailures() { return gOpenFailures; }
const DisplayOps& FakeDisplay() { return kFake; }
int& SpritesPerMs() { return gSpritesPerMs; }
bool& RealDisplay() { return gRealDisplay; }
void CostlySprites(int sprites) {
    // This is integer division: at 125 sprites per ms, 2000 sprites cost 16 ms and 124 sprites
    // cost nothing. A value of 0 or below skips the clock and avoids a division by zero.
    if (gSpritesPerMs > 0) pf::AdvanceClock(static_cast<uint32_t>(sprites / gSpritesPerMs));
}

void GameFixture::SetUp() {
    // TearDown returns to home_ before temp_.Remove() deletes the tree.
    home_ = fs::current_path();
    ASSERT_TRUE(temp_.Make("qv_game_"));
    root_ = temp_.path();
    fs::create_directories(root_ / "Files" / "Common");
    fs::create_directories(root_ / "Files" / WeekFolder());
    // From here on, every relative path the game opens resolves under the temporary root.
    fs::current_path(root_);

    // The clock and the date are fixed before the globals below read them; LastFrame takes its
    // value from pf::Millisecs() further down.
    pf::UseVirtualClock(true, 1000);
    pf::FixNow(pf::LocalTime{2010, 3, 5, 14, 30, 5, 5});
    pf::ClearScript();
    pf::ClearCloseRequest();
    pf::FlushKeys();
    pf::FlushMouse();
    pf::OnFlip(nullptr);
    EndProgram = Ending;
    Ended = false;
    EndStatus = 0;
    gSound.clear();
    gPlaying.clear();
    gModes = {{800, 600, 32, 60}, {1024, 768, 32, 60}};
    gOpenFailures = 0;
    gRealDisplay = false;
    // Closes any display that an earlier real-display test left open.
    pf::CloseDisplay();
    // A machine that holds 60 frames per second up to 2000 test sprites.
    gSpritesPerMs = 125;
    SoundAudio = kRecording;
    Display = kFake;
    EngineTestLoad = CostlySprites;
    // The state a fresh run begins with.
    Options.fill(0);
    SetDefaultOptions();
    FirstRun = 0;
    ChangingRes = false;
    SkipDraw = 0;
    LastFrame = pf::Millisecs();
    frameavg = 0;
    FramesPerSec = 0;
    DebugMode = 0;
    OptionScreen = 0;
    optin = -428;  // the panel at rest, closed (a fresh run shows its edge for three frames)
    InGame = 0;
    ResetScoreFileState();
    LChan = ChanSfx;
    MusicChannel = 0;
    Channel.fill(0);
    sfx.fill(0);
    comments.clear();
    // An 800x600 display on a 1280x960 virtual screen, which matches the first fake mode.
    MyScrw = 800;
    MyScrh = 600;
    JScrw = 1280;
    JScrh = 960;
}

void GameFixture::EnterWeekFolder(bool openLog) {
    // Opening the log from "Files/" puts Debug.txt where Log() reads it; only after that does the
    // week folder become current.
    pf::ChangeDir("Files/");
    if (openLog) OpenLog();
    pf::ChangeDir(WeekFolder());
}

void GameFixture::TearDown() {
    // The log is closed while the working folder is still inside the tree, and that folder is left
    // before the tree is removed.
    CloseLog();
    pf::OnFlip(nullptr);
    pf::ClearScript();
    pf::ClearCloseRequest();
    pf::FlushKeys();
    pf::RecordDraws(false);
    pf::ClearRecordedDraws();
    EngineTestLoad = nullptr;
    SoundAudio = PlatformSound();
    Display = PlatformDisplay();
    Ended = false;
    fs::current_path(home_);
    temp_.Remove();
    pf::UnfixNow();
    pf::UseVirtualClock(false);
}

}  // namespace qvtest
