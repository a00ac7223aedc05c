// A recording audio back end for the music player, and a fixture that runs each test in a
// fresh folder with a "music/" folder, the virtual clock and the default volumes.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/sound.h"
#include "music/backend.h"
#include "music/music.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tests/test_files.h"

namespace fake {

// Fake per-channel state; freed makes Get report any later use of the handle.
struct Chan {
    pf::Sound sound = 0;
    bool playing = false;
    bool freed = false;
    bool rateSet = false;
    float volume = 1.0f, pan = 0.0f, rate = 1.0f;
};

// One note start, logged when the channel is resumed.
struct Note {
    int pattern = 0;  // QVRM_SongAt at the start
    int row = 0;
    // Index into Channel whose handle matches the resumed channel, or -1 when none does.
    int track = 0;
    std::string sample;  // the file the sound came from
    float rate = 1.0f;
    bool rateSet = false;
    float pan = 0.0f;
    float volume = 0.0f;
};

struct Audio {
    // sounds and soundFreed grow together, and a sound handle is its index in both.
    std::vector<std::string> sounds{""};  // handle -> path; handle 0 is none
    std::vector<bool> soundFreed{false};
    std::map<pf::Channel, Chan> chans;
    // Channel handles start at 1, leaving 0 for Alloc to return when allocation fails.
    pf::Channel next = 1;
    // When set, Alloc fails by returning 0.
    bool failAlloc = false;
    std::vector<Note> notes;
    int stops = 0;
};

inline Audio& A() {
    // A single function-local instance; MusicTest::SetUp resets it by assigning a fresh Audio.
    static Audio a;
    return a;
}

inline pf::Sound Load(const std::string& path) {
    if (!pf::IsFile(path)) return 0;  // missing, or a folder: nothing loads
    A().sounds.push_back(path);
    A().soundFreed.push_back(false);
    // After a reset the first load gets handle 1, since sounds already holds the empty entry.
    return static_cast<pf::Sound>(A().sounds.size() - 1);
}
inline void Free(pf::Sound s) {
    // ASSERT in a void function returns early, so a bad or repeated free fails the test without
    // touching the vectors.
    ASSERT_GT(s, 0);
    ASSERT_LT(static_cast<size_t>(s), A().sounds.size());
    ASSERT_FALSE(A().soundFreed[s]) << "sound freed twice";
    A().soundFreed[s] = true;
}
inline pf::Channel Alloc() {
    if (A().failAlloc) return 0;
    // Every call hands out a new handle; freed handles are never reused.
    const pf::Channel c = A().next++;
    A().chans[c] = Chan{};
    return c;
}
inline Chan& Get(pf::Channel c) {
    auto it = A().chans.find(c);
    if (it == A().chans.end()) {
        ADD_FAILURE() << "unknown channel " << c;
        // An unknown channel gets a shared dummy, so the caller can still write to it after the
        // failure is recorded.
        static Chan none;
        return none;
    }
    if (it->second.freed) ADD_FAILURE() << "channel used after release " << c;
    return it->second;
}
inline void FreeChan(pf::Channel c) {
    Chan& ch = Get(c);
    ch.freed = true;
    ch.playing = false;
}
inline void Cue(pf::Sound s, pf::Channel c) {
    EXPECT_GT(s, 0) << "cued an empty sample";
    Get(c).sound = s;
}
// The Note takes the song position and the channel's volume, pan and rate at the moment of resume,
// so only settings made before Resume show up in it.
inline void Resume(pf::Channel c) {
    Chan& ch = Get(c);
    ch.playing = true;
    Note n;
    n.pattern = QVRM_SongAt;
    n.row = QVRM_RowAt;
    n.track = -1;
    for (int t = 0; t < 5; ++t)
        if (Channel[t] == c) n.track = t;
    n.sample = A().sounds[ch.sound];
    n.rate = ch.rate;
    n.rateSet = ch.rateSet;
    n.pan = ch.pan;
    n.volume = ch.volume;
    A().notes.push_back(n);
}
inline void Stop(pf::Channel c) {
    Get(c).playing = false;
    // stops counts every Stop call, whatever state the channel was in.
    ++A().stops;
}
inline bool Playing(pf::Channel c) { return Get(c).playing; }
inline void Volume(pf::Channel c, float v) { Get(c).volume = v; }
inline void Pan(pf::Channel c, float p) { Get(c).pan = p; }
inline void Rate(pf::Channel c, float r) {
    Get(c).rate = r;
    Get(c).rateSet = true;
}

inline QVRM_AudioOps Ops() {
    // Aggregate initialisation is positional, so this order must follow the field order of
    // QVRM_AudioOps.
    return QVRM_AudioOps{Load, Free, Alloc, FreeChan, Cue, Resume, Stop, Playing, Volume, Pan, Rate};
}

using qvtest::WriteFile;

// Every drum kit and eight samples of each instrument (empty files: the fake loads by name).
inline void MakeBanks() {
    // Writes 32 kit files named d1-1 to d4-8, then 24 bank files from bass01 to accompany08.
    for (int kit = 1; kit <= 4; ++kit)
        for (int n = 1; n <= 8; ++n)
            WriteFile("music/d" + std::to_string(kit) + "-" + std::to_string(n) + ".wav", "");
    for (const char* bank : {"bass", "lead", "accompany"})
        for (int n = 1; n <= 8; ++n) WriteFile(std::string("music/") + bank + "0" + std::to_string(n) + ".wav", "");
}

}  // namespace fake

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tables, channels and volumes are set up before any test loads banks; every other option
        // is zeroed.
        QVRM_CreateTables();
        Channel.fill(0);
        Options.fill(0);
        Options[OptMaster] = 50;
        Options[OptMusic] = 50;
        // The fake is reset before its operations are installed, so handles restart at 1 for each
        // test.
        fake::A() = fake::Audio{};
        QVRM_Audio = fake::Ops();
        old_ = std::filesystem::current_path();
        // ASSERT in SetUp ends set-up if the temporary folder cannot be made.
        ASSERT_TRUE(dir_.Make("qvmusic"));
        std::filesystem::current_path(dir_.path());
        std::filesystem::create_directory("music");
        // The virtual clock starts at 1000.
        pf::UseVirtualClock(true, 1000);
    }
    void TearDown() override {
        // Playback stops and the platform back end returns before the folder is left and removed,
        // so nothing uses the fake afterwards.
        QVRM_Stop();
        QVRM_Audio = QVRM_PlatformAudio();
        pf::UseVirtualClock(false);
        std::filesystem::current_path(old_);
        dir_.Remove();
    }
    std::filesystem::path old_;
    qvtest::TempFolder dir_;
};
