#include <string>

#include "core/random.h"
#include "tests/music/fake_audio.h"

namespace {

// Builds one pattern inside a running section of an 8-letter chord line (no new section,
// no draws), from lines set by hand.
class Builder : public MusicTest {
protected:
    void Build(int patternBefore) {
        QVRM_Chord = "qqqqqqqq";
        QVRM_PatternAt = patternBefore;
        QVRM_SongAt = 10;
        QVRM_NextPattern();
        ASSERT_EQ(QVRM_PatternAt, patternBefore + 1);
    }
    static std::string Drums(int t) {
        std::string s;
        for (int r = 0; r < 64; ++r) s += static_cast<char>('0' + static_cast<int>(QVRM_Pattern[70 * t + r]));
        return s;
    }
};

TEST_F(Builder, DrumLinesWrapAtTheirOwnLengthAndRestartEachPattern) {
    QVRM_DrumloopA = "1234567890123456";
    QVRM_DrumloopB = "8" + std::string(31, ' ');
    Build(0);
    EXPECT_EQ(Drums(0), "1234567890123456123456789012345612345678901234561234567890123456");
    EXPECT_EQ(Drums(1), "8" + std::string(31, '0') + "8" + std::string(31, '0'));

    std::string eighty;
    for (int i = 0; i < 80; ++i) eighty += static_cast<char>('0' + i % 7);
    QVRM_DrumloopA = eighty;
    QVRM_DrumloopB = "a9 -0x";  // letters, blanks and signs store 0; 9 and 0 store themselves
    Build(1);
    EXPECT_EQ(Drums(0), eighty.substr(0, 64));
    EXPECT_EQ(Drums(1).substr(0, 6), "090000");
}

TEST_F(Builder, NoteLinesRunOnThroughTheSection) {
    std::string line(100, ' ');
    line[0] = 'q';   // character 1
    line[64] = 'i';  // character 65
    line[99] = ']';  // character 100
    QVRM_MelodyBeat = line;
    QVRM_BassBeat = std::string(64, 'w');
    QVRM_MelodyBeatB = "zQa";  // z and unknown keys are rests, capitals count
    Build(1);                  // the section's second pattern
    EXPECT_EQ(QVRM_Pattern[210 + 0], 2.0f);
    EXPECT_EQ(QVRM_Pattern[210 + 35], 2.996f);
    EXPECT_EQ(QVRM_Pattern[210 + 36], 1.0f);
    EXPECT_EQ(QVRM_Pattern[210 + 1], 0.0f);
    for (int r = 0; r < 64; ++r) EXPECT_EQ(QVRM_Pattern[140 + r], 1.122f) << r;
    // Row r of the second pattern reads character ((64 + r) mod 3) + 1 of "zQa".
    EXPECT_EQ(QVRM_Pattern[280 + 0], 1.0f);
    EXPECT_EQ(QVRM_Pattern[280 + 1], 0.0f);
    EXPECT_EQ(QVRM_Pattern[280 + 2], 0.0f);
}

TEST_F(Builder, EmptyLinesAreRests) {
    QVRM_Pattern.fill(5.0f);
    Build(0);
    for (int t = 0; t < 5; ++t)
        for (int r = 0; r < 64; ++r) EXPECT_EQ(QVRM_Pattern[70 * t + r], 0.0f) << t << "/" << r;
    EXPECT_EQ(QVRM_Pattern[64], 5.0f);  // the gaps between track blocks are left alone
}

TEST_F(Builder, CallInsideASectionOnlyReseeds) {
    QVRM_SongSeed = 1;
    QVRM_Chord = "qqqqqqqq";
    QVRM_SongAt = 0;
    QVRM_PatternAt = 1;
    ResetRandDraws();
    QVRM_NextPattern();
    EXPECT_EQ(RandDraws(), 0u);
    const int32_t got1 = RandState();
    SeedRandom(1 * 1024 + 1 + 0);
    EXPECT_EQ(got1, RandState());

    // Seed 2097152 makes seed x 1024 wrap to -2^31: the first call of a song seeds 2^31 - 2.
    QVRM_SongSeed = 2097152;
    QVRM_SongAt = -1;
    QVRM_PatternAt = -1;
    QVRM_NextPattern();  // 0 patterns is not above 2: the section goes on
    const int32_t got = RandState();
    SeedRandom(2147483646);
    EXPECT_EQ(got, RandState());
}

TEST_F(Builder, FirstCallsOfASongWithTwoPatternSections) {
    fake::MakeBanks();
    QVRM_Load();
    fake::WriteFile("music/S.ini", "[CHORDS]\n\"qwertyui\"\n[DRUMS]\n\"1\"\n");
    QVRM_NewSong("S", 1, 100);
    EXPECT_EQ(QVRM_SongAt, 0);
    EXPECT_EQ(QVRM_PatternAt, 1);
    struct Call {
        int seed, songAt, patternAt;
        bool goesOn;
    };
    const Call calls[] = {{1024 + 1, 1, 2, true}, {1024 + 3, 2, 1, false}, {1024 + 3, 3, 2, true}, {1024 + 5, 4, 1, false}};
    for (const Call& c : calls) {
        QVRM_NextPattern();
        EXPECT_EQ(QVRM_SongAt, c.songAt);
        EXPECT_EQ(QVRM_PatternAt, c.patternAt);
        if (c.goesOn) {
            const int32_t got = RandState();
            SeedRandom(c.seed);
            EXPECT_EQ(got, RandState()) << c.songAt;
        }
    }
}

}  // namespace
