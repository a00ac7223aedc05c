// A small song with four lines in every section, for the seeded song tests.
#pragma once
#include "tests/music/fake_audio.h"

inline const char* kTestSong =
    "; a song for the tests\n"
    "[DRUMS]\n\"8\"\n\"12\"\n\"1 2 \"\n\"7\"\n"
    "[CHORDS]\n\"qqqq\"\n\"qqqq\"\n\"qqqq\"\n\"qwertyui\"\n"
    "[BASS]\nSTRETCH = FALSE\n\"z\"\n\"z\"\n\"z\"\n\"q   \"\n"
    "[MELODY]\nSTRETCH = RANDOM\n\"z\"\n\"z\"\n\"z\"\n\"q   w   e   r   t   y   \"\n"
    "[ACCOMPANY]\nSTRETCH = RANDOM+\n\"z\"\n\"z\"\n\"z\"\n\"5q\"\n";

class SongTest : public MusicTest {
protected:
    void SetUp() override {
        MusicTest::SetUp();
        fake::MakeBanks();
        fake::WriteFile("music/Test.ini", kTestSong);
        QVRM_Load();
    }
    // The file a sample slot's sound came from ("" when empty).
    static std::string SlotFile(int slot) { return fake::A().sounds[QVRM_inst[slot]]; }
};
