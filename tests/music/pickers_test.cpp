/*
 * Tests the line pickers, where section 0 is the drums, 1 the chords, 2 the bass, 3 the melody and
 * 4 the accompaniment. The fixture fills every section with four one-character lines under stretch
 * mode 2. At() sets the song seed and position, each picker is called with a salt, and Read()
 * turns the returned text into the line number and its spread. Each result depends only on seed,
 * position and salt, not on any earlier generator state, and the number of draws stays fixed even
 * for one line or none.
 */
#include <string>

#include "core/random.h"
#include "tests/music/fake_audio.h"

namespace {

// Four one-character lines "1".."4" in every section, all RANDOM+, so a picked line shows
// both its number (first character) and its stretch choice (length 1, 2 or 4).
class Pickers : public MusicTest {
protected:
    void SetUp() override {
        MusicTest::SetUp();
        for (int s = 0; s < 5; ++s) {
            QVRM_Many[s] = 4;
            QVRM_Stretch[s] = 2;
            // Line n of section s lives at QVRM_Set[s * 1000 + n], with n counted from 1.
            for (int n = 1; n <= 4; ++n) QVRM_Set[s * 1000 + n] = std::to_string(n);
        }
    }
    struct Pick {
        int line, choice;
    };
    static Pick Read(const std::string& s) {
        // Spreading a one-character line once gives length 2 and twice gives length 4, so the
        // length tells which choice was drawn. Any other length reads as -1.
        const int choice = s.size() == 1 ? 0 : s.size() == 2 ? 1 : s.size() == 4 ? 2 : -1;
        return {s.empty() ? 0 : s[0] - '0', choice};
    }
    void At(int seed, int songAt) {
        QVRM_SongSeed = seed;
        QVRM_SongAt = songAt;
        // Pattern 1 is the first pattern of a section.
        QVRM_PatternAt = 1;
    }
    void Expect(const std::string& got, Pick want, const char* what) {
        const Pick p = Read(got);
        EXPECT_EQ(p.line, want.line) << what;
        EXPECT_EQ(p.choice, want.choice) << what;
    }
};

TEST_F(Pickers, SeedOneFirstPattern) {
    At(1, 0);
    EXPECT_EQ(QVRM_Chords(13), "4");
    Expect(QVRM_DrumLoop(3), {3, 0}, "drums 3");
    Expect(QVRM_DrumLoop(7), {2, 2}, "drums 7");
    Expect(QVRM_BassRhythm(13), {4, 0}, "bass");
    Expect(QVRM_MelodyTune(19, 1), {4, 0}, "melody");
    Expect(QVRM_AccompanyTune(29), {4, 2}, "accompany");
}

TEST_F(Pickers, WrappingSeedFirstPattern) {
    At(37171650, 0);
    EXPECT_EQ(QVRM_Chords(13), "3");
    Expect(QVRM_DrumLoop(3), {4, 2}, "drums 3");
    Expect(QVRM_DrumLoop(7), {1, 0}, "drums 7");
    Expect(QVRM_BassRhythm(13), {3, 1}, "bass");
    Expect(QVRM_MelodyTune(19, 1), {2, 1}, "melody");
    Expect(QVRM_AccompanyTune(29), {1, 1}, "accompany");
}

TEST_F(Pickers, SixthPatternDiscardsDrawsByPosition) {
    At(1, 5);
    ResetRandDraws();
    Expect(QVRM_DrumLoop(3), {1, 2}, "drums 3");
    // These counts pin the draw sequence at the sixth pattern: 25 draws for the drum pick and 34
    // for the chords.
    EXPECT_EQ(RandDraws(), 23u + 2u);
    ResetRandDraws();
    EXPECT_EQ(QVRM_Chords(13), "2");
    EXPECT_EQ(RandDraws(), 33u + 1u);
    Expect(QVRM_BassRhythm(13), {2, 0}, "bass");
}

TEST_F(Pickers, ResultIgnoresEarlierDraws) {
    At(1, 0);
    const std::string a = QVRM_AccompanyTune(29);
    SeedRandom(424242);
    // The generator is reseeded and advanced by one draw, yet the pick repeats.
    RandInt(1, 9);
    EXPECT_EQ(QVRM_AccompanyTune(29), a);
}

TEST_F(Pickers, SpreadByMode) {
    // A two-character line under every mode, with the choice the seed-1 drum pick (3) draws (0)
    // and the one the second drum pick (7) draws (2).
    for (int n = 1; n <= 4; ++n) QVRM_Set[n] = "12";
    struct Case {
        int mode, salt;
        const char* want;
    };
    // "12" spread once is "1 2 " and twice is "1   2   ". Mode -1 always spreads once, -2 always
    // twice and 0 never. Modes 1 and 2 use the drawn choice: with choice 2, mode 1 spreads once
    // and mode 2 spreads twice, while choice 0 leaves the line as it is.
    const Case cases[] = {
        {-1, 3, "1 2 "}, {-1, 7, "1 2 "},         {0, 3, "12"},  {0, 7, "12"},
        {1, 3, "12"},    {1, 7, "1 2 "},          {2, 3, "12"},  {2, 7, "1   2   "},
        {-2, 3, "1   2   "}, {-2, 7, "1   2   "},
    };
    for (const Case& c : cases) {
        At(1, 0);
        QVRM_Stretch[0] = c.mode;
        EXPECT_EQ(QVRM_DrumLoop(c.salt), c.want) << "mode " << c.mode << " salt " << c.salt;
    }
}

TEST_F(Pickers, ChordLineIsNeverSpread) {
    // Even mode -2 leaves the chord line as written.
    QVRM_Stretch[1] = -2;
    QVRM_Set[1004] = "qwer";
    At(1, 0);
    EXPECT_EQ(QVRM_Chords(13), "qwer");
}

TEST_F(Pickers, OneLineDrawsLikeMany) {
    At(1, 0);
    QVRM_BassRhythm(13);
    const int32_t after = RandState();
    QVRM_Many[2] = 1;
    EXPECT_EQ(QVRM_BassRhythm(13).substr(0, 1), "1");
    EXPECT_EQ(RandState(), after);
}

TEST_F(Pickers, SectionWithoutLinesGivesRestsNotOldLines) {
    // Slots of an earlier song stay in the table; a section without lines must not use them.
    QVRM_Many[3] = 0;
    for (int seed = 0; seed < 50; ++seed) {
        At(seed, 0);
        QVRM_BassRhythm(13);
        const int32_t after = RandState();
        At(seed, 0);
        EXPECT_EQ(QVRM_MelodyTune(13, 1), "") << seed;
        // The empty pick still consumes the same draws as the bass pick with four lines.
        EXPECT_EQ(RandState(), after) << "same draws as a section with lines";
    }
}

}  // namespace
