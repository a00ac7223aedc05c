// Every song the game asks for, from the generated data, through the player and the mixer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/random.h"
#include "tests/music/fake_audio.h"
#include "tests/test_wav.h"

namespace {

// Runs against the generated data folder with the real platform audio and the virtual clock, and
// skips when that folder has no music.
class DataSongs : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dir = qvtest::DataWeek();
        // After a skip old_ stays empty, and TearDown checks that before undoing anything.
        if (!pf::IsFolder(dir + "/music")) GTEST_SKIP() << "no generated music in " << dir;
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        QVRM_CreateTables();
        Channel.fill(0);
        Options[OptMaster] = 50;
        Options[OptMusic] = 50;
        QVRM_Audio = QVRM_PlatformAudio();
        // The virtual clock starts at 0; AdvanceClock then moves playback forward.
        pf::UseVirtualClock(true, 0);
        QVRM_Load();
    }
    void TearDown() override {
        if (old_.empty()) return;
        QVRM_Stop();
        // Each loaded instrument is freed and its slot zeroed, so no slot keeps a released handle.
        for (pf::Sound& s : QVRM_inst) {
            if (s) pf::FreeSound(s);
            s = 0;
        }
        pf::UseVirtualClock(false);
        std::filesystem::current_path(old_);
    }
    std::filesystem::path old_;
};

TEST_F(DataSongs, EverySongPlays) {
    // Kits 1 to 3 must each report 8 patterns.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(QVRM_PatternHave[k], 8) << k;
    for (int n = 1; n <= 8; ++n) {
        EXPECT_NE(QVRM_inst[n], 0) << n;
        EXPECT_NE(QVRM_inst[10 + n], 0) << n;
    }
    const char* songs[] = {"World_01", "World_02", "World_03", "World_04",      "World_05",
                           "World_06", "World_07", "World_10", "Incidental_01", "BossBattle"};
    // Interleaved stereo, 735 frames per block.
    std::vector<float> block(735 * 2);
    for (const char* name : songs) {
        SCOPED_TRACE(name);
        SeedRandom(1);
        // The key adds the character code at index 6 of the name: for "World_01" that is '0', 48,
        // giving 20288.
        QVRM_NewSong(name, 20240 + static_cast<int>(name[6]), 100);
        ASSERT_EQ(QVRM_Playing, 1);
        // Each of the five sections must have at least one entry.
        for (int s = 0; s < 5; ++s) EXPECT_GT(QVRM_Many[s], 0) << "section " << s;
        double energy = 0;
        float peak = 0;
        // Steps of 17, 17 and 16 ms average 60 per second, so 480 steps cover about 8 seconds.
        for (int f = 0; f < 60 * 8; ++f) {
            pf::AdvanceClock(f % 3 == 2 ? 16 : 17);
            QVRM_Play();
            pf::MixAudio(block.data(), 735);
            for (float x : block) {
                energy += static_cast<double>(x) * x;
                peak = std::max(peak, std::fabs(x));
            }
        }
        // The sum of squared samples must pass 100, so the song is audible, and no sample may
        // reach 1.0.
        EXPECT_GT(energy, 100.0);
        EXPECT_LT(peak, 1.0f) << "clipped";
        QVRM_Stop();
    }
}

// A generated effect, checked as the data step writes it, at the mixer's gain.
std::vector<float> EffectAt(int id, float gain) {
    char name[16];
    // Id 4 gives "004.wav" in the current folder.
    std::snprintf(name, sizeof name, "%03d.wav", id);
    const qvtest::Wav w = qvtest::ReadWav(name);
    EXPECT_TRUE(w.ok) << name << ": " << w.error;
    return w.Floats(gain);
}

// At the default volumes the everyday effects (jump, land, break, throw, token, stomp) are
// at least as loud as the loudest moment of any level song, and at full volume no effect
// reaches full scale.
TEST_F(DataSongs, EverydayEffectsAreNotBuriedUnderTheMusic) {
    const char* songs[] = {"World_01", "World_02", "World_03", "World_04", "World_05",
                           "World_06", "World_07", "World_10", "BossBattle"};
    // Starting at -200 dB lets the first song's loudness replace it.
    double music = -200;
    std::vector<float> block(735 * 2);
    for (const char* name : songs) {
        for (int tempo : {90, 110}) {
            SeedRandom(5);
            // Each song is played at both tempos with a fixed seed, so the loudest moment is
            // repeatable.
            QVRM_NewSong(name, 777 + tempo, tempo);
            std::vector<float> song;
            for (int f = 0; f < 60 * 12; ++f) {
                pf::AdvanceClock(f % 3 == 2 ? 16 : 17);
                QVRM_Play();
                pf::MixAudio(block.data(), 735);
                song.insert(song.end(), block.begin(), block.end());
            }
            QVRM_Stop();
            // The 2 tells LoudestDb the samples are interleaved stereo.
            music = std::max(music, qvtest::LoudestDb(song, 2));
        }
    }
    // With master at 50 this is 50 × 50 / 10000 = 0.25.
    const float sfxGain = static_cast<float>(Options[OptMaster] * 50) / 10000.0f;  // Sound at its default 50
    for (int id : {1, 2, 4, 6, 11, 19}) {
        SCOPED_TRACE(id);
        const std::vector<float> fx = EffectAt(id, sfxGain);
        ASSERT_FALSE(fx.empty());
        EXPECT_GE(qvtest::LoudestDb(fx, 1), music);
        // At gain 1.0 every sample of the effect must stay below 0.999.
        for (float v : EffectAt(id, 1.0f)) ASSERT_LT(std::fabs(v), 0.999f);
    }
}

}  // namespace
