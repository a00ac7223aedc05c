// The software mixer rendered offline, sound loading and the output drivers.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/testhooks.h"
#include "tests/test_files.h"

namespace {
using namespace std::string_literals;

constexpr double kPi = 3.14159265358979323846;

std::vector<short> Sine(double hz, int rate, int samples, double amp = 16000) {
    std::vector<short> v(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) v[i] = static_cast<short>(std::lrint(amp * std::sin(2 * kPi * hz * i / rate)));
    return v;
}

std::vector<float> Render(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    pf::MixAudio(out.data(), frames);
    return out;
}

// Frequency of one side (0 left, 1 right) by counting rising zero crossings.
double Frequency(const std::vector<float>& st, int side) {
    const size_t frames = st.size() / 2;
    int rising = 0;
    for (size_t i = 1; i < frames; ++i)
        if (st[(i - 1) * 2 + side] < 0 && st[i * 2 + side] >= 0) ++rising;
    return rising * static_cast<double>(pf::MixRate) / frames;
}

float Peak(const std::vector<float>& st, int side) {
    float p = 0;
    for (size_t i = side; i < st.size(); i += 2) p = std::max(p, std::fabs(st[i]));
    return p;
}

// The files of these tests live in a temporary folder of the process's own, removed at its
// end whatever the tests did.
std::string TempPath(const std::string& name) {
    static qvtest::TempFolder folder;
    if (folder.path().empty()) folder.Make("qv_audio_");
    return folder.Path(name);
}

// An Ogg Vorbis file of mono float samples, made with libvorbisenc.
void WriteOgg(const std::string& path, const std::vector<float>& mono, int rate) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    ASSERT_EQ(vorbis_encode_init_vbr(&vi, 1, rate, 0.5f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    ogg_packet h, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, og.header_len, fp);
        std::fwrite(og.body, 1, og.body_len, fp);
    }
    size_t at = 0;
    bool eos = false;
    while (!eos) {
        const size_t n = std::min<size_t>(1024, mono.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::copy(mono.begin() + at, mono.begin() + at + n, buf[0]);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    std::fwrite(og.header, 1, og.header_len, fp);
                    std::fwrite(og.body, 1, og.body_len, fp);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&os, &og)) {
                std::fwrite(og.header, 1, og.header_len, fp);
                std::fwrite(og.body, 1, og.body_len, fp);
            }
            eos = true;
        }
    }
    std::fclose(fp);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
}

// Plays a sound on a fresh channel with the given settings; the channel is freed at the
// end of the test so tests do not hear each other.
struct Playing {
    pf::Channel c;
    explicit Playing(pf::Sound s, float vol = 1, float pan = 0, float rate = 1) : c(pf::AllocChannel()) {
        pf::CueSound(s, c);
        pf::SetChannelVolume(c, vol);
        pf::SetChannelPan(c, pan);
        pf::SetChannelRate(c, rate);
        pf::ResumeChannel(c);
    }
    ~Playing() { pf::FreeChannel(c); }
};

TEST(PlatioMixer, RateScalesPitchAndPlaysFaster) {
    const pf::Sound s = pf::CreateSound(Sine(1000, 44100, 44100), 44100);
    ASSERT_NE(s, 0);
    {
        Playing p(s, 1, 0, 1);
        EXPECT_NEAR(Frequency(Render(11025), 0), 1000, 10);
    }
    {
        Playing p(s, 1, 0, 2);
        const auto out = Render(11025);
        EXPECT_NEAR(Frequency(out, 0), 2000, 20);
        EXPECT_NEAR(Frequency(out, 1), 2000, 20);
        // One second of sound at rate 2 is over after half a second.
        Render(11025 - 100);
        EXPECT_TRUE(pf::ChannelPlaying(p.c));
        Render(200);
        EXPECT_FALSE(pf::ChannelPlaying(p.c));
    }
    {
        // Rate 10 works and ends the sound ten times sooner.
        Playing p(s, 1, 0, 10);
        EXPECT_NEAR(Frequency(Render(4410), 0), 10000, 200);
        EXPECT_FALSE(pf::ChannelPlaying(p.c));
    }
    pf::FreeSound(s);
}

TEST(PlatioMixer, RateZeroIsSilentAndHoldsItsPlace) {
    const pf::Sound s = pf::CreateSound(Sine(1000, 44100, 4410), 44100);
    Playing p(s, 1, 0, 0);
    EXPECT_EQ(Peak(Render(44100), 0), 0.0f);
    EXPECT_TRUE(pf::ChannelPlaying(p.c));
    pf::SetChannelRate(p.c, 1);
    EXPECT_GT(Peak(Render(1000), 0), 0.4f);
    pf::SetChannelRate(p.c, std::nanf(""));  // not a number counts as 0
    EXPECT_EQ(Peak(Render(1000), 0), 0.0f);
    pf::FreeSound(s);
}

TEST(PlatioMixer, VolumeAndPan) {
    const pf::Sound s = pf::CreateSound(Sine(1000, 44100, 44100, 32000), 44100);
    const float full = 32000.0f / 32768.0f;
    struct Case {
        float vol, pan, left, right;
    };
    const Case cases[] = {
        {1, 0, full, full},
        {0.25f, 0, 0.25f * full, 0.25f * full},
        {1, -1, full, 0},
        {1, 1, 0, full},
        {1, -0.5f, full, 0.5f * full},
        {0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        Playing p(s, k.vol, k.pan);
        const auto out = Render(2205);
        SCOPED_TRACE(testing::Message() << "vol " << k.vol << " pan " << k.pan);
        EXPECT_NEAR(Peak(out, 0), k.left, 0.01f);
        EXPECT_NEAR(Peak(out, 1), k.right, 0.01f);
        if (k.right == 0) {
            EXPECT_EQ(Peak(out, 1), 0.0f);
        }
    }
    pf::FreeSound(s);
}

// Volume settings above 100 hand the mixer levels above 1 (2.5 for effects at 250 and
// master 100; some 4.6e14 for the largest numbers a settings file can hold): the sound is
// turned down within full scale, never wrapped, silenced or left as noise.
TEST(PlatioMixer, ALevelFarAboveOneStaysWithinFullScale) {
    const pf::Sound s = pf::CreateSound(Sine(1000, 44100, 8820, 32000), 44100);
    for (const float vol : {2.5f, 4.611686e14f}) {
        SCOPED_TRACE(testing::Message() << "vol " << vol);
        {
            Playing p(s, vol);
            const auto out = Render(4410);
            for (const float x : out) ASSERT_TRUE(std::isfinite(x) && std::fabs(x) <= 1.0f) << x;
            EXPECT_GT(Peak(out, 0), 0.9f);
            EXPECT_NEAR(Frequency(out, 0), 1000, 20);
        }
        Render(10);  // silence between
    }
    pf::FreeSound(s);
}

TEST(PlatioMixer, StopPauseAndCue) {
    const pf::Sound s = pf::CreateSound(Sine(1000, 44100, 44100), 44100);
    const pf::Channel c = pf::AllocChannel();
    EXPECT_FALSE(pf::ChannelPlaying(c));
    pf::CueSound(s, c);
    // A cued sound holds the channel but makes no sound until resumed.
    EXPECT_TRUE(pf::ChannelPlaying(c));
    EXPECT_EQ(Peak(Render(4410), 0), 0.0f);
    pf::ResumeChannel(c);
    const auto first = Render(64);
    EXPECT_EQ(first[0], 0.0f);  // starts from the beginning of the sine
    EXPECT_GT(Peak(first, 0), 0.2f);
    pf::PauseChannel(c);
    EXPECT_EQ(Peak(Render(1000), 0), 0.0f);
    pf::ResumeChannel(c);
    EXPECT_GT(Peak(Render(1000), 0), 0.2f);
    pf::StopChannel(c);
    EXPECT_FALSE(pf::ChannelPlaying(c));
    EXPECT_EQ(Peak(Render(1000), 0), 0.0f);
    pf::ResumeChannel(c);  // nothing left to resume
    EXPECT_FALSE(pf::ChannelPlaying(c));
    // Cueing again on the same channel starts over; cueing no sound ends it.
    pf::CueSound(s, c);
    pf::ResumeChannel(c);
    EXPECT_TRUE(pf::ChannelPlaying(c));
    pf::CueSound(0, c);
    EXPECT_FALSE(pf::ChannelPlaying(c));
    pf::FreeChannel(c);
    // Handles never given out are harmless.
    pf::CueSound(s, 0);
    pf::ResumeChannel(-5);
    EXPECT_FALSE(pf::ChannelPlaying(0));
    pf::FreeSound(s);
}

TEST(PlatioMixer, LoudMixIsLimitedAndAFreedSoundPlaysOut) {
    const pf::Sound s = pf::CreateSound(Sine(500, 44100, 44100, 32767), 44100);
    std::vector<pf::Channel> cs;
    for (int i = 0; i < 8; ++i) {
        cs.push_back(pf::AllocChannel());
        pf::CueSound(s, cs.back());
        pf::SetChannelVolume(cs.back(), 4);
        pf::ResumeChannel(cs.back());
    }
    // 32 times full scale: turned down under full scale, still a sine (no flat tops).
    const auto out = Render(4000);
    const float peak = Peak(out, 0);
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(peak, 0.9f);
    int flat = 0;
    for (size_t i = 2 * 2000; i + 2 < out.size(); i += 2)
        if (std::fabs(out[i]) > 0.5f * peak && out[i] == out[i + 2]) ++flat;
    EXPECT_LE(flat, 2);
    // Freed while playing: the handle is gone, the voices play the sound to its end.
    pf::FreeSound(s);
    for (pf::Channel c : cs) EXPECT_TRUE(pf::ChannelPlaying(c));
    EXPECT_GT(Peak(Render(40000), 0), 0.9f);
    EXPECT_GT(Peak(Render(100), 0), 0.5f);
    Render(100);
    for (pf::Channel c : cs) EXPECT_FALSE(pf::ChannelPlaying(c));
    EXPECT_EQ(Peak(Render(100), 0), 0.0f);
    pf::CueSound(s, cs[0]);  // a freed sound cannot be cued
    EXPECT_FALSE(pf::ChannelPlaying(cs[0]));
    for (pf::Channel c : cs) pf::FreeChannel(c);
}

// Below full scale the limiter changes nothing, also right after a loud passage has ended.
TEST(PlatioMixer, MixWithinFullScalePassesUntouched) {
    const pf::Sound loud = pf::CreateSound(Sine(300, 44100, 4410, 32767), 44100);
    const pf::Sound soft = pf::CreateSound(Sine(440, 44100, 4410, 30000), 44100);
    {
        Playing a(loud, 3);
        Render(4410);
    }
    Render(10);  // silence between
    Playing b(soft, 1);
    const auto out = Render(4410);
    const std::vector<short> src = Sine(440, 44100, 4410, 30000);
    for (size_t i = 0; i < 4410; ++i) ASSERT_EQ(out[2 * i], src[i] / 32768.0f) << i;
    pf::FreeSound(loud);
    pf::FreeSound(soft);
}

TEST(PlatioMixer, FinishedChannelsAreReusedByNewHandles) {
    // The music allocates a channel for every note and never frees them: ended notes must
    // not use up the mixer.
    const pf::Sound s = pf::CreateSound(Sine(1000, 44100, 100), 44100);
    pf::Channel last = 0;
    for (int i = 0; i < 2000; ++i) {
        last = pf::AllocChannel();
        pf::CueSound(s, last);
        pf::ResumeChannel(last);
        ASSERT_TRUE(pf::ChannelPlaying(last)) << "note " << i;
        Render(128);
        ASSERT_FALSE(pf::ChannelPlaying(last));
    }
    pf::FreeSound(s);
}

// A sound's samples are let go by the call that drops the last hold on them, after the
// mixer's lock is released, never while the device callback could be waiting for it.
TEST(PlatioMixer, SamplesAreReleasedOutsideTheMixerLock) {
    struct Case {
        const char* name;
        void (*drop)(pf::Channel c, pf::Sound other);
    };
    const Case cases[] = {
        {"stop", [](pf::Channel c, pf::Sound) { pf::StopChannel(c); }},
        {"free channel", [](pf::Channel c, pf::Sound) { pf::FreeChannel(c); }},
        {"cue another", [](pf::Channel c, pf::Sound other) { pf::CueSound(other, c); }},
        {"cue nothing", [](pf::Channel c, pf::Sound) { pf::CueSound(0, c); }},
    };
    const pf::Sound other = pf::CreateSound(Sine(300, 44100, 4410), 44100);
    for (const bool toItsEnd : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.name << (toItsEnd ? ", after its end" : ", playing"));
            const pf::Sound s = pf::CreateSound(Sine(1000, 44100, 44100), 44100);
            const pf::Channel c = pf::AllocChannel();
            pf::CueSound(s, c);
            pf::ResumeChannel(c);
            Render(toItsEnd ? 44200 : 1000);
            EXPECT_EQ(pf::ChannelPlaying(c), !toItsEnd);
            const pf::SoundReleaseCount before = pf::SoundReleases();
            pf::FreeSound(s);  // the voice keeps the samples, also once they have ended
            Render(100);
            EXPECT_EQ(pf::SoundReleases().total, before.total);
            k.drop(c, other);
            const pf::SoundReleaseCount after = pf::SoundReleases();
            EXPECT_EQ(after.total, before.total + 1);
            EXPECT_EQ(after.underLock, 0);
            pf::FreeChannel(c);
        }
    }
    // A new handle taking over a voice whose sound has ended: every voice is made to hold a
    // freed sound of its own that has ended.
    std::vector<pf::Channel> held;
    for (int i = 0; i < 1000; ++i) {
        const pf::Sound s = pf::CreateSound(Sine(1000, 44100, 100), 44100);
        const pf::Channel c = pf::AllocChannel();
        pf::CueSound(s, c);
        pf::FreeSound(s);
        if (!pf::ChannelPlaying(c)) break;
        held.push_back(c);
    }
    ASSERT_LT(held.size(), 1000u);
    for (pf::Channel c : held) pf::ResumeChannel(c);
    Render(200);
    for (pf::Channel c : held) ASSERT_FALSE(pf::ChannelPlaying(c));
    const pf::SoundReleaseCount before = pf::SoundReleases();
    const pf::Channel fresh = pf::AllocChannel();
    pf::SetChannelVolume(fresh, 0.5f);
    EXPECT_EQ(pf::SoundReleases().total, before.total + 1);
    EXPECT_EQ(pf::SoundReleases().underLock, 0);
    pf::FreeChannel(fresh);
    for (pf::Channel c : held) pf::FreeChannel(c);
    EXPECT_EQ(pf::SoundReleases().total, before.total + static_cast<int>(held.size()));
    EXPECT_EQ(pf::SoundReleases().underLock, 0);
    pf::FreeSound(other);
}

// The same through the device's own callback on its thread.
TEST(PlatioMixer, TheDeviceCallbackReleasesNoSamples) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(pf::SetAudioDriver("dummy"));
    const pf::Sound s = pf::CreateSound(Sine(1000, 44100, 2205), 44100);
    const pf::Channel c = pf::AllocChannel();
    pf::CueSound(s, c);
    const pf::SoundReleaseCount before = pf::SoundReleases();
    pf::FreeSound(s);
    pf::ResumeChannel(c);
    for (int i = 0; i < 400 && pf::ChannelPlaying(c); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(pf::ChannelPlaying(c));
    EXPECT_EQ(pf::SoundReleases().total, before.total);
    pf::StopChannel(c);
    EXPECT_EQ(pf::SoundReleases().total, before.total + 1);
    EXPECT_EQ(pf::SoundReleases().underLock, 0);
    pf::FreeChannel(c);
    pf::CloseAudio();
}

TEST(PlatioSoundFiles, WavStereoAtItsOwnRate) {
    // Left: 500 Hz, right: silent, recorded at 22050 Hz.
    const auto left = Sine(500, 22050, 22050);
    std::vector<short> st;
    for (short x : left) {
        st.push_back(x);
        st.push_back(0);
    }
    const std::string path = TempPath("stereo.wav");
    qvtest::WriteFile(path, qvtest::WavBytes(st, 2, 22050));
    const pf::Sound s = pf::LoadSound(path);
    ASSERT_NE(s, 0);
    {
        Playing p(s);
        const auto out = Render(22050);
        EXPECT_NEAR(Frequency(out, 0), 500, 5);
        EXPECT_EQ(Peak(out, 1), 0.0f);
        EXPECT_NEAR(Peak(out, 0), 16000.0f / 32768.0f, 0.01f);
        // 22050 frames at 22050 Hz last one second of output.
        Render(22000);
        EXPECT_TRUE(pf::ChannelPlaying(p.c));
        Render(100);
        EXPECT_FALSE(pf::ChannelPlaying(p.c));
    }
    pf::FreeSound(s);
    std::remove(path.c_str());
}

TEST(PlatioSoundFiles, OggVorbis) {
    std::vector<float> mono(44100 / 2);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * static_cast<float>(std::sin(2 * kPi * 440 * i / 44100.0));
    const std::string path = TempPath("tone.ogg");
    WriteOgg(path, mono, 44100);
    const pf::Sound s = pf::LoadSound(path);
    ASSERT_NE(s, 0);
    {
        Playing p(s);
        const auto out = Render(11025);
        EXPECT_NEAR(Frequency(out, 0), 440, 8);
        EXPECT_NEAR(Peak(out, 0), 0.5f, 0.05f);
        Render(11025 - 200);
        EXPECT_TRUE(pf::ChannelPlaying(p.c));
        Render(400);
        EXPECT_FALSE(pf::ChannelPlaying(p.c));
    }
    pf::FreeSound(s);
    std::remove(path.c_str());
}

TEST(PlatioSoundFiles, BadFilesDoNotLoad) {
    EXPECT_EQ(pf::LoadSound(TempPath("missing.wav")), 0);
    const std::pair<const char*, std::string> bad[] = {
        {"empty.wav", ""},
        {"text.wav", "hello there, not a sound"},
        {"riff.wav", "RIFF\x10\0\0\0WAVEjunkjunkjunk"s},
        {"ogg.ogg", "OggS\0\0\0\0garbage that is not vorbis"s},
    };
    for (const auto& [name, bytes] : bad) {
        const std::string path = TempPath(name);
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        EXPECT_EQ(pf::LoadSound(path), 0) << name;
        std::remove(path.c_str());
    }
    EXPECT_EQ(pf::CreateSound({}, 44100), 0);
    EXPECT_EQ(pf::CreateSound({1, 2, 3}, 0), 0);
}

TEST(PlatioSoundFiles, DataClaimingMoreThanTheFileIsRefusedWithoutAllocating) {
    // A proper header and format chunk, then a data chunk claiming nearly 4 GiB over
    // 100 real bytes.
    const std::string whole = qvtest::WavBytes(std::vector<short>(50, 100), 1, 22050);
    const size_t data = whole.find("data");
    ASSERT_NE(data, std::string::npos);
    std::string claim = whole;
    claim.replace(data + 4, 4, "\xF0\xFF\xFF\xFF"s);
    // And one cut short: the last half of its samples gone.
    const std::string cut = whole.substr(0, whole.size() - 50);
    for (const std::string& bytes : {claim, cut}) {
        const std::string path = TempPath("claim.wav");
        qvtest::WriteFile(path, bytes);
        EXPECT_EQ(pf::LoadSound(path), 0);
        EXPECT_NE(pf::LoadProblem().find("claims more"), std::string::npos) << pf::LoadProblem();
        std::remove(path.c_str());
    }
    const std::string path = TempPath("whole.wav");
    qvtest::WriteFile(path, whole);
    const pf::Sound s = pf::LoadSound(path);
    EXPECT_NE(s, 0);
    pf::FreeSound(s);
    std::remove(path.c_str());
}

TEST(PlatioSoundFiles, DataChunksTooShortForOneFrameAreRefused) {
    // A proper header and format chunk with a data chunk of no bytes, or of one byte where
    // a frame needs two or four.
    for (const int channels : {1, 2}) {
        for (const size_t bytes : {size_t{0}, size_t{1}}) {
            std::string wav = qvtest::WavBytes({}, channels, 22050);
            if (bytes) {
                wav[wav.size() - 4] = 1;
                wav += '\x7f';
                wav += '\0';  // the pad byte of an odd chunk
            }
            const std::string path = TempPath("nodata.wav");
            qvtest::WriteFile(path, wav);
            EXPECT_EQ(pf::LoadSound(path), 0) << channels << " " << bytes;
            if (!bytes) {
                EXPECT_NE(pf::LoadProblem().find("no samples"), std::string::npos);
            }
            std::remove(path.c_str());
        }
    }
}

TEST(PlatioAudioDriver, ListsDriversThatOpenAndSelectsOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto drivers = pf::AudioDrivers();
    ASSERT_EQ(drivers, std::vector<std::string>{"dummy"});
    EXPECT_TRUE(pf::AudioDriverExists("dummy"));
    EXPECT_FALSE(pf::AudioDriverExists("disk"));
    EXPECT_FALSE(pf::AudioDriverExists("Dummy"));
    EXPECT_FALSE(pf::SetAudioDriver("no such driver"));
    EXPECT_TRUE(pf::SetAudioDriver("dummy"));
    EXPECT_TRUE(pf::SetAudioDriver(""));  // the default output
    // The list stays the same while a device is open.
    EXPECT_EQ(pf::AudioDrivers(), drivers);
    pf::CloseAudio();
    pf::CloseAudio();
}

}  // namespace
