// Shared set-up for tests that run the framework for real: a temporary "Files/" tree with
// its "Common/" and week folders as the working folder's child, the virtual clock and a
// fixed date, an ending that returns instead of leaving the process, a display whose mode
// list the test chooses, a recorder of the sound helpers' channel operations, and a
// machine for the engine test whose drawing cost the test chooses.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app.h"
#include "frame/display.h"
#include "core/draw.h"
#include "frame/enginetest.h"
#include "frame/frame.h"
#include "core/log.h"
#include "core/settings.h"
#include "frame/shutdown.h"
#include "core/sound.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/testhooks.h"
#include "tests/test_files.h"

namespace qvtest {
namespace fs = std::filesystem;

// One channel operation of the sound helpers.
struct SoundEvent {
    enum Kind { Alloc, Free, Cue, Resume, Stop, Volume, Pan, Rate } kind;
    int channel = 0;
    int sound = 0;
    float value = 0;
};
std::vector<SoundEvent>& SoundLog();
// Channels the recorder reports as still playing.
std::vector<int>& PlayingChannels();
const SoundOps& RecordingSound();
// Effects play at full volume into the recorder: every effect has a made-up handle
// (9000 + n), and the log and the playing list start empty.
void RecordSounds();

// Modes the fake display reports, and whether opening succeeds.
std::vector<pf::DisplayMode>& FakeModes();
int& FakeOpenFailures();  // the next this many openings fail
const DisplayOps& FakeDisplay();
// Whether the fake display opens a real window (only for tests that read pixels: software
// drawing of the gradient is slow).
bool& RealDisplay();

// Engine-test machine: each measuring frame costs sprites / SpritesPerMs milliseconds of
// virtual time (0: free).
int& SpritesPerMs();
void CostlySprites(int sprites);

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Paths below the temporary root ("Files/Setup.ini", ...).
    std::string Path(const std::string& rel) const { return (root_ / rel).string(); }
    // Makes the week folder the working folder (as it is after start-up) with the log open.
    void EnterWeekFolder(bool openLog = true);
    // The log so far: closes it and reads "Files/Debug.txt".
    std::vector<std::string> Log() {
        CloseLog();
        return ReadLines(Path("Files/Debug.txt"));
    }
    // Starts the log afresh in "Files/", as start-up opens it, from the week folder.
    void ReopenLog() {
        CloseLog();
        pf::ChangeDir("../");
        OpenLog();
        pf::ChangeDir(WeekFolder());
    }

    fs::path root_;  // the temporary folder's path
    fs::path home_;
    TempFolder temp_;
};

}  // namespace qvtest
