// The program's end: the audio device stops before anything it mixes from is freed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/settings.h"
#include "frame/shutdown.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;

// Sounds playing on the live device, long enough to outlast the test.
std::vector<pf::Sound> gNoise;
void PlayNoise() {
    ASSERT_TRUE(pf::SetAudioDriver(""));
    std::vector<short> noise(44100 * 4);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<short>((i * 7919) % 20000 - 10000);
    for (int k = 0; k < 32; ++k) {
        const pf::Sound s = pf::CreateSound(noise, 44100);
        gNoise.push_back(s);
        const pf::Channel c = pf::AllocChannel();
        pf::CueSound(s, c);
        pf::ResumeChannel(c);
    }
}

class ShutDown : public GameFixture {
protected:
    void TearDown() override {
        for (const pf::Sound s : gNoise) pf::FreeSound(s);
        gNoise.clear();
        GameFixture::TearDown();
    }
};

TEST_F(ShutDown, FinishAndTheFailureEndingStopTheDevice) {
    EnterWeekFolder();
    PlayNoise();
    ASSERT_TRUE(pf::AudioDeviceOpen());
    Finish();
    EXPECT_FALSE(pf::AudioDeviceOpen());

    Ended = false;
    PlayNoise();
    FailAndEnd("test ending");
    EXPECT_FALSE(pf::AudioDeviceOpen());
    EXPECT_EQ(EndStatus, 1);
}

// The real ending, in a child process: it leaves through exit() and the static destructors
// free every loaded sound while the device would still be mixing them. Under the sanitizers
// any touch of freed memory ends the child with a report and a failing status.
TEST(ShutDownExit, QuittingWithSoundsPlayingEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder temp;
    ASSERT_TRUE(temp.Make("qv_quit_"));
    const std::filesystem::path week = temp.path() / "Files" / WeekFolder();
    std::filesystem::create_directories(week);
    std::filesystem::create_directories(temp.path() / "Files" / "Common");
    const std::filesystem::path home = std::filesystem::current_path();
    for (int run = 0; run < 3; ++run) {
        EXPECT_EXIT(
            {
                // The child leaves through exit(), past the folder's own clean-up.
                static std::string made;
                made = temp.path().string();
                std::atexit([] {
                    std::error_code ec;
                    std::filesystem::remove_all(made, ec);
                });
                std::filesystem::current_path(week);
                PlayNoise();
                pf::Delay(30);  // the callback is mixing
                Finish();
                std::exit(3);  // Finish never returns in the game
            },
            ::testing::ExitedWithCode(0), "");
    }
    std::filesystem::current_path(home);
}

}  // namespace
