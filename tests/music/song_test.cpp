/*
 * Tests QVRM_NewSong on the fixture song. For fixed seeds it pins the drawn mutes, the sample
 * pairs in QVRM_PatternTwo, the decay amounts in QVRM_Takeaway, the tempo and the first section's
 * choices. It also checks that the drum kits come from the generator state before the call, while
 * everything else depends only on the song seed. Further cases cover the counters and clock set at
 * the start, a missing song file, instruments with one or no sample, and how section length
 * follows the chord line.
 */
#include <array>
#include <cmath>

#include "core/random.h"
#include "tests/music/song_fixture.h"

namespace {

using Ints = std::vector<int>;

// Both ends are inclusive, and values are cast to int so that float and int tables compare against
// Ints alike.
Ints Slice(const auto& table, int from, int to) {
    Ints out;
    for (int i = from; i <= to; ++i) out.push_back(static_cast<int>(table[i]));
    return out;
}

// Slots 2 to 7 are checked with a relative tolerance of 6e-6 of each expected value.
void ExpectDecays(const std::array<double, 6>& want) {
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(QVRM_Takeaway[2 + i], want[i], want[i] * 6e-6) << "slot " << 2 + i;
}

TEST_F(SongTest, SeedOneDrawsTheSongsMutesPairsAndDecays) {
    QVRM_NewSong("Test", 1, 100);
    ASSERT_EQ(QVRM_Playing, 1);
    // The first section takes the song start's mutes; with seed 1 no guard changes them.
    EXPECT_EQ(Slice(QVRM_Mute, 0, 19),
              Ints({0, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(Slice(QVRM_PatternTwo, 2, 7), Ints({4, 7, 7, 5, 8, 2}));
    ExpectDecays({0.115138, 0.0972181, 0.0752578, 0.0771262, 0.0988799, 0.0966124});
    EXPECT_FLOAT_EQ(QVRM_StereoSeperation, 0.3f);
    // Tempo 100 gives 50 ms a row; the row length is tempo / 2 rounded down.
    EXPECT_EQ(QVRM_Tempo, 50);
}

TEST_F(SongTest, WrappingSeedDrawsTheSongsMutesPairsAndDecays) {
    QVRM_NewSong("Test", 37171650, 100);
    // Slots 0 and 1 both start muted, so the drum guard unmutes one of them.
    EXPECT_EQ(QVRM_Mute[0] + QVRM_Mute[1], 1);
    EXPECT_EQ(Slice(QVRM_Mute, 2, 19), Ints({0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0}));
    EXPECT_EQ(Slice(QVRM_PatternTwo, 2, 7), Ints({5, 6, 7, 8, 8, 6}));
    ExpectDecays({0.114920, 0.138463, 0.0720606, 0.0631136, 0.105664, 0.0808087});
}

TEST_F(SongTest, FirstSectionChoicesForKnownSeeds) {
    QVRM_NewSong("Test", 1, 100);
    // Each value is the pair slot chosen for a track, and the drums keep their kits.
    EXPECT_EQ(Slice(QVRM_PatternUse, 1, 3), Ints({4, 7, 2}));  // pair slots 2, 4 and 7
    EXPECT_EQ(Slice(QVRM_TakeawayUse, 1, 3), Ints({0, 0, 0}));
    EXPECT_EQ(Slice(QVRM_MuteAhead, 0, 4), Ints({0, 1, 0, 1, 0}));
    EXPECT_EQ(Slice(QVRM_MuteAheadGo, 0, 4), Ints({1, 2, 2, 1, 2}));
    EXPECT_EQ(Slice(QVRM_Mute, 0, 4), Ints({0, 0, 1, 0, 1}));
    EXPECT_EQ(QVRM_Chord, "qwertyui");

    QVRM_NewSong("Test", 7, 100);
    EXPECT_EQ(Slice(QVRM_Mute, 0, 4), Ints({0, 1, 0, 0, 0}));  // both drums drawn silent
    QVRM_NewSong("Test", 5, 100);
    EXPECT_EQ(Slice(QVRM_Mute, 0, 4), Ints({0, 1, 1, 0, 0}));  // bass and lead drawn silent
}

// Kit files follow "music/dK-n.wav", and character 7 of the path is the kit digit K. Across 200
// generator seeds, the kits of slots 1 and 11 must never match.
TEST_F(SongTest, KitsComeFromTheGeneratorStateAndDiffer) {
    SeedRandom(1);
    QVRM_NewSong("Test", 1, 100);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(SlotFile(n), "music/d1-" + std::to_string(n) + ".wav");
        EXPECT_EQ(SlotFile(10 + n), "music/d2-" + std::to_string(n) + ".wav");
    }
    for (int s = 0; s < 200; ++s) {
        SeedRandom(s);
        QVRM_NewSong("Test", 1, 100);
        EXPECT_NE(SlotFile(1).substr(7, 1), SlotFile(11).substr(7, 1)) << s;
    }
}

TEST_F(SongTest, SameSeedSameSongWhateverCameBefore) {
    SeedRandom(3);
    QVRM_NewSong("Test", 123456, 100);
    const auto pattern = QVRM_Pattern;
    const auto mute = QVRM_Mute;
    const auto decay = QVRM_Takeaway;
    SeedRandom(77);
    // A different generator state and a different tempo must still give identical patterns, mutes
    // and decays.
    QVRM_NewSong("Test", 123456 + 2097152, 90);  // only 31 bits of seed x 1024 count
    EXPECT_EQ(QVRM_Pattern, pattern);
    EXPECT_EQ(QVRM_Mute, mute);
    EXPECT_EQ(QVRM_Takeaway, decay);
}

TEST_F(SongTest, StartSetsCountersAndClock) {
    struct Case {
        int tempo, rowMs;
    };
    // Each row length follows from halving the tempo: 105 gives 52, 95 gives 47, 90 gives 45 and
    // 110 gives 55.
    for (const Case c : {Case{105, 52}, Case{95, 47}, Case{90, 45}, Case{110, 55}}) {
        QVRM_NewSong("Test", 1, c.tempo);
        EXPECT_EQ(QVRM_Tempo, c.rowMs);
    }
    EXPECT_EQ(QVRM_RowAt, -1);
    EXPECT_EQ(QVRM_SongAt, 0);
    EXPECT_EQ(QVRM_PatternAt, 1);
    // The first row falls due 250 ms after the start.
    EXPECT_EQ(QVRM_BeatAt, static_cast<int>(pf::Millisecs()) + 250);
    // QVRM_Pan changes the separation, and the next QVRM_NewSong resets it to 0.3.
    QVRM_Pan(0.5f);
    QVRM_NewSong("Test", 1, 100);
    EXPECT_FLOAT_EQ(QVRM_StereoSeperation, 0.3f);
    pf::AdvanceClock(5000);
    // A seed of -1 takes the clock reading in milliseconds as the song seed.
    QVRM_NewSong("Test", -1, 100);
    EXPECT_EQ(QVRM_SongSeed, static_cast<int>(pf::Millisecs()));
}

TEST_F(SongTest, MissingSongFileDrawsOnlyTheKitsAndStopsThePlayer) {
    QVRM_NewSong("Test", 1, 100);
    pf::AdvanceClock(300);
    QVRM_Play();
    ASSERT_NE(Channel[0], 0);
    const int row = QVRM_RowAt;
    SeedRandom(1);
    ResetRandDraws();
    QVRM_NewSong("Nothing", 9, 100);
    // Only the two kit draws happen; nothing is drawn for a song without a file.
    EXPECT_EQ(RandDraws(), 2u);  // kits 1 and 2 at the first try
    EXPECT_EQ(QVRM_Playing, 0);
    for (int t = 0; t < 20; ++t) EXPECT_EQ(Channel[t], 0);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(QVRM_Many[s], 0);
        // All five sections are left with no lines and no stretch line, so no stale song can play.
        EXPECT_EQ(QVRM_Stretch[s], -1);
    }
    EXPECT_EQ(QVRM_RowAt, row);
    // The row and the song seed of the earlier song stay; the new seed 9 is not stored.
    EXPECT_EQ(QVRM_SongSeed, 1);
}

TEST_F(SongTest, InstrumentWithOneOrNoSample) {
    // One sample gives both slots of its pair sample 1 and none gives 0, while eight samples give
    // two different ones.
    QVRM_PatternHave = {0, 1, 0, 8, 0};
    QVRM_NewSong("Test", 1, 100);  // must not hang on the pair draws
    EXPECT_EQ(Slice(QVRM_PatternTwo, 2, 3), Ints({1, 1}));
    EXPECT_EQ(Slice(QVRM_PatternTwo, 4, 5), Ints({0, 0}));
    EXPECT_NE(QVRM_PatternTwo[6], QVRM_PatternTwo[7]);
}

TEST_F(SongTest, SectionLengthFollowsTheChordLine) {
    struct Case {
        const char* chord;
        int patterns;
    };
    // In these cases the pattern count is the number of letters divided by four and rounded down,
    // but at least one: 11 letters give 2 and the empty line gives 1.
    const Case cases[] = {{"q", 1}, {"qqqqqqq", 1}, {"qqqqqqqq", 2}, {"qqqqqqqqqqq", 2}, {"qqqqqqqqqqqq", 3}, {"", 1}};
    for (const Case& c : cases) {
        fake::WriteFile("music/C.ini", std::string("[CHORDS]\n\"") + c.chord + "\"\n[DRUMS]\n\"1\"\n");
        QVRM_NewSong("C", 1, 100);
        int len = 1;
        // A section ends when QVRM_PatternAt returns to 1, and len counts its patterns.
        for (QVRM_NextPattern(); QVRM_PatternAt != 1; QVRM_NextPattern()) ++len;
        EXPECT_EQ(len, c.patterns) << c.chord;
        EXPECT_EQ(QVRM_SongAt, c.patterns) << c.chord;
    }
}

}  // namespace
