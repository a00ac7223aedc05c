// The player on the real mixer, rendered offline: a song of tiny generated samples.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/random.h"
#include "tests/music/fake_audio.h"

namespace {

// The sample count is 44100 * ms / 1000, so 60 ms gives 2646 mono samples at 44100 Hz, with a sine
// peak of 8000.
void WriteTone(const std::string& path, double hz, int ms) {
    const int n = 44100 * ms / 1000;
    std::vector<int16_t> pcm(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        pcm[static_cast<size_t>(i)] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * i / 44100.0));
    qvtest::WriteFile(path, qvtest::WavBytes(pcm, 1, 44100));
}

// SetUp writes every tone file and the song M before it calls QVRM_Load. Each test then starts a
// song and renders it through the platform mixer.
class MixerSong : public MusicTest {
protected:
    void SetUp() override {
        MusicTest::SetUp();
        QVRM_Audio = QVRM_PlatformAudio();
        // Kits 1 to 4 each get eight drums, and drum n sounds at 100 * n Hz. The bass, lead and
        // accompany banks get two 300 ms tones each.
        for (int kit = 1; kit <= 4; ++kit)
            for (int n = 1; n <= 8; ++n)
                WriteTone("music/d" + std::to_string(kit) + "-" + std::to_string(n) + ".wav", 100.0 * n, 60);
        for (const char* bank : {"bass", "lead", "accompany"})
            for (int n = 1; n <= 2; ++n) WriteTone(std::string("music/") + bank + "0" + std::to_string(n) + ".wav", 220, 300);
        fake::WriteFile("music/M.ini",
                        "[DRUMS]\n\"1 2 3 4 \"\n[CHORDS]\n\"qwer\"\n[BASS]\n\"q w \"\n[MELODY]\n\"e  t\"\n"
                        "[ACCOMPANY]\n\"q\"\n");
        QVRM_Load();
    }
    void TearDown() override {
        QVRM_Stop();
        // Each loaded sound is freed and its slot is set to 0, so the next test finds no handle
        // left over from this one.
        for (pf::Sound& s : QVRM_inst) {
            if (s) pf::FreeSound(s);
            s = 0;
        }
        MusicTest::TearDown();
    }
    // 60 frames a second: the tick, then one frame's samples.
    std::vector<float> Render(int frames) {
        // A frame holds 735 stereo sample pairs (44100 / 60), stored as 1470 interleaved floats.
        std::vector<float> out, block(735 * 2);
        for (int i = 0; i < frames; ++i) {
            // The steps run 17, 17, 16 ms, so every three frames advance exactly 50 ms: 60 frames
            // a second on average.
            pf::AdvanceClock(i % 3 == 2 ? 16 : 17);
            QVRM_Play();
            pf::MixAudio(block.data(), 735);
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }
};

TEST_F(MixerSong, SoundsAndRepeatsExactly) {
    // The generator and the song seed are both fixed, so the two renders below must be identical
    // floats.
    SeedRandom(5);
    QVRM_NewSong("M", 42, 100);
    ASSERT_EQ(QVRM_Playing, 1);
    const std::vector<float> a = Render(400);
    double energy = 0;
    // 15 frames of 1470 floats cover the first 250 ms of the clock.
    for (size_t i = 0; i < 15 * 735 * 2; ++i) energy += a[i] * a[i];
    EXPECT_EQ(energy, 0.0) << "nothing before the first row is due";
    energy = 0;
    for (float x : a) energy += x * x;
    EXPECT_GT(energy, 1.0);
    EXPECT_TRUE(pf::ChannelPlaying(Channel[0]) || pf::ChannelPlaying(Channel[1]));

    // The song is stopped and then restarted from the same generator state, so the render must
    // repeat sample for sample.
    QVRM_Stop();
    SeedRandom(5);
    QVRM_NewSong("M", 42, 100);
    EXPECT_EQ(Render(400), a);
}

TEST_F(MixerSong, LongSongKeepsOneVoicePerTrack) {
    SeedRandom(5);
    QVRM_NewSong("M", 7, 90);
    // 3600 frames of 60 a second make one minute.
    Render(60 * 60);  // a minute: about 20 patterns, a fresh channel per note
    int live = 0;
    // Every handle from 1 to 20000 is scanned. At most 5 may still sound, one per track.
    for (pf::Channel c = 1; c <= 20000; ++c) live += pf::ChannelPlaying(c) ? 1 : 0;
    EXPECT_LE(live, 5);
    QVRM_Stop();
    // After QVRM_Stop, no scanned channel may still be playing.
    for (pf::Channel c = 1; c <= 20000; ++c) ASSERT_FALSE(pf::ChannelPlaying(c)) << c;
}

}  // namespace
