// The boss song from the generated banks at full master and music volume, on the real
// mixer: loud passages are turned down past full scale, never clipped.
#include <cmath>
#include <vector>

#include "core/random.h"
#include "tests/music/fake_audio.h"

namespace {

class LoudSong : public MusicTest {
protected:
    void SetUp() override {
        MusicTest::SetUp();
        std::filesystem::current_path(qvtest::DataWeek());
        QVRM_Audio = QVRM_PlatformAudio();
        Options[OptMaster] = 100;
        Options[OptMusic] = 100;
        QVRM_Load();
    }
    void TearDown() override {
        QVRM_Stop();
        for (pf::Sound& s : QVRM_inst) {
            if (s) pf::FreeSound(s);
            s = 0;
        }
        MusicTest::TearDown();
    }
};

TEST_F(LoudSong, BossSongAtFullVolumeDoesNotClip) {
    if (!pf::IsFile("music/BossBattle.ini")) GTEST_SKIP() << "no generated data";
    SeedRandom(3);
    QVRM_NewSong("BossBattle", 3, 150);
    ASSERT_EQ(QVRM_Playing, 1);
    std::vector<float> block(735 * 2);
    float peak = 0;
    long atFullScale = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        pf::AdvanceClock(frame % 3 == 2 ? 16 : 17);
        QVRM_Play();
        pf::MixAudio(block.data(), 735);
        for (float x : block) {
            peak = std::max(peak, std::fabs(x));
            if (std::fabs(x) >= 0.9999f) ++atFullScale;
        }
    }
    EXPECT_GT(peak, 0.5f) << "the song should be loud";
    EXPECT_EQ(atFullScale, 0);
}

}  // namespace
