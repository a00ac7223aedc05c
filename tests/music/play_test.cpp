#include <string>
#include <vector>

#include "core/random.h"
#include "tests/music/song_fixture.h"

namespace {

using fake::Note;

float Key(char c) { return QVRM_NoteVal(std::string(1, c)); }

// The note starts of the first two patterns of the test song at seed 1, tempo 100, worked
// out by hand from the seeded values: kits 1 and 2 (generator seeded with 1 before the
// start); one section of two patterns on the chord line "qwertyui" (line 4); mutes 0,0,1,0,1
// with the bass and the accompaniment coming back next section (MuteAheadGo 2: last 8 rows);
// samples bass 4, lead 7, accompaniment 2; drum A line 3 "1 2 " and drum B line 2 "12",
// both spread once (no STRETCH line); bass line 4 as written; melody line 4 as written
// (RANDOM, choice 0); accompaniment line 4 "5q" spread twice (RANDOM+, choice 2).
std::vector<Note> ExpectedFirstTwoPatterns() {
    const std::string chord = "qwertyui";
    const std::string melody[2] = {"qwertyqwertyqwer", "tyqwertyqwertyqw"};  // rows 0, 4, .., 60
    std::vector<Note> out;
    auto add = [&](int pattern, int row, int track, const std::string& file, float rate, bool rateSet, float pan,
                   float vol) {
        Note n;
        n.pattern = pattern;
        n.row = row;
        n.track = track;
        n.sample = "music/" + file + ".wav";
        n.rate = rate;
        n.rateSet = rateSet;
        n.pan = pan;
        n.volume = vol;
        out.push_back(n);
    };
    for (int p = 0; p < 2; ++p) {
        for (int r = 0; r < 64; ++r) {
            const float factor = Key(chord[p * 4 + r / 16]);
            if (r % 8 == 0) add(p, r, 0, "d1-1", 1.0f, false, 0.3f, 0.25f);
            if (r % 8 == 4) add(p, r, 0, "d1-2", 1.0f, false, 0.3f, 0.25f);
            if (r % 4 == 0) add(p, r, 1, "d2-1", 1.0f, false, -0.3f, 0.25f);
            if (r % 4 == 2) add(p, r, 1, "d2-2", 1.0f, false, -0.3f, 0.25f);
            const bool lastEight = p == 1 && r >= 56;
            if (lastEight && r % 4 == 0) add(p, r, 2, "bass04", Key('q') * factor, true, -0.15f, 0.25f);
            if (r % 4 == 0) add(p, r, 3, "lead07", Key(melody[p][r / 4]) * factor, true, 0.0f, 0.25f);
            if (lastEight && r % 8 == 0) add(p, r, 4, "accompany02", Key('5') * factor, true, 0.15f, 0.125f);
            if (lastEight && r % 8 == 4) add(p, r, 4, "accompany02", Key('q') * factor, true, 0.15f, 0.125f);
        }
    }
    return out;
}

class Tick : public SongTest {
protected:
    void Step(uint32_t ms) {
        pf::AdvanceClock(ms);
        QVRM_Play();
    }
};

TEST_F(Tick, FirstTwoPatternsOfAFixedSong) {
    SeedRandom(1);
    QVRM_NewSong("Test", 1, 100);
    // Nothing in the first 250 ms.
    for (int i = 0; i < 15; ++i) Step(16);
    EXPECT_TRUE(fake::A().notes.empty());
    EXPECT_EQ(QVRM_RowAt, -1);
    int frames = 0;
    while (!(QVRM_SongAt == 1 && QVRM_RowAt == 63) && frames < 100000) {
        Step(16);
        ++frames;
    }
    const std::vector<Note> want = ExpectedFirstTwoPatterns();
    const std::vector<Note>& got = fake::A().notes;
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("note " + std::to_string(i) + ": pattern " + std::to_string(want[i].pattern) + " row " +
                     std::to_string(want[i].row) + " track " + std::to_string(want[i].track));
        EXPECT_EQ(got[i].pattern, want[i].pattern);
        EXPECT_EQ(got[i].row, want[i].row);
        EXPECT_EQ(got[i].track, want[i].track);
        EXPECT_EQ(got[i].sample, want[i].sample);
        EXPECT_EQ(got[i].rateSet, want[i].rateSet);
        if (want[i].rateSet) {
            EXPECT_EQ(got[i].rate, want[i].rate);
        }
        EXPECT_FLOAT_EQ(got[i].pan, want[i].pan);
        EXPECT_FLOAT_EQ(got[i].volume, want[i].volume);
    }
    // 128 rows at 50 ms a row from 1250 ms on, one row per 16 ms frame at most.
    EXPECT_EQ(QVRM_BeatAt, 1250 + 128 * 50);
}

TEST_F(Tick, StoppedPlayerTouchesNothing) {
    QVRM_NewSong("Test", 1, 100);
    Step(300);
    ASSERT_NE(Channel[0], 0);
    QVRM_Playing = 0;
    const auto before = fake::A().notes.size();
    const int row = QVRM_RowAt, beat = QVRM_BeatAt;
    for (int i = 0; i < 100; ++i) Step(16);
    EXPECT_EQ(fake::A().notes.size(), before);
    EXPECT_EQ(QVRM_RowAt, row);
    EXPECT_EQ(QVRM_BeatAt, beat);
    EXPECT_TRUE(fake::Playing(Channel[0]));
}

TEST_F(Tick, LateClockPlaysOneRowPerTick) {
    QVRM_NewSong("Test", 1, 100);
    const int start = QVRM_BeatAt;
    pf::AdvanceClock(250 + 3 * 50 + 1);
    for (int i = 1; i <= 4; ++i) {
        QVRM_Play();
        EXPECT_EQ(QVRM_RowAt, i - 1);
        EXPECT_EQ(QVRM_BeatAt, start + i * 50);
    }
    QVRM_Play();  // caught up: nothing due
    EXPECT_EQ(QVRM_RowAt, 3);
}

TEST_F(Tick, DueTimeFarAheadCountsAsDue) {
    QVRM_NewSong("Test", 1, 100);
    QVRM_BeatAt = static_cast<int>(pf::Millisecs()) + 123457;
    QVRM_Play();
    EXPECT_EQ(QVRM_RowAt, 0);
    QVRM_Play();
    EXPECT_EQ(QVRM_RowAt, 1);
    QVRM_BeatAt = static_cast<int>(pf::Millisecs()) + 123456;
    QVRM_Play();
    EXPECT_EQ(QVRM_RowAt, 1);

    // Near the top of the 32-bit clock the far-ahead sum wraps.
    pf::UseVirtualClock(true, 0x7FFFFFF0u);
    QVRM_BeatAt = 0x7FFFFFF0;
    QVRM_Play();  // not less, and clock + 123456 wraps below it: due
    EXPECT_EQ(QVRM_RowAt, 2);
}

// A row position check on a hand-set section: track 3 holds a note on every row.
class Phase : public Tick {
protected:
    void SetUp() override {
        Tick::SetUp();
        QVRM_Playing = 1;
        QVRM_Tempo = 0;  // a row every tick
        QVRM_BeatAt = 0;
        QVRM_PatternUse[2] = 1;
        QVRM_Takeaway.fill(0.0f);
    }
    // The rows of pattern p (1-based in the section) on which the lead sounds.
    std::string Rows(const std::string& chord, int p, int mute, int ahead, int go) {
        QVRM_Chord = chord;
        QVRM_PatternAt = p;
        QVRM_Mute[3] = mute;
        QVRM_MuteAhead[3] = ahead;
        QVRM_MuteAheadGo[3] = go;
        std::string out;
        for (int r = 0; r < 64; ++r) {
            QVRM_RowAt = r - 1;
            for (int i = 0; i < 350; ++i) QVRM_Pattern[i] = 0.0f;
            for (int i = 0; i < 64; ++i) QVRM_Pattern[210 + i] = 1.0f;
            const size_t before = fake::A().notes.size();
            Step(1);
            out += fake::A().notes.size() > before ? 'x' : '.';
        }
        return out;
    }
    static std::string Span(int from, int to) {
        std::string s(64, '.');
        for (int r = from; r <= to; ++r) s[r] = 'x';
        return s;
    }
};

TEST_F(Phase, EarlyEntryOfAMutedTrack) {
    const std::string twelve = "qqqqqqqqqqqq";
    EXPECT_EQ(Rows(twelve, 3, 1, 0, 2), Span(56, 63));
    EXPECT_EQ(Rows(twelve, 3, 1, 0, 1), Span(48, 63));
    EXPECT_EQ(Rows(twelve, 3, 1, 1, 1), Span(1, 0));
    EXPECT_EQ(Rows(twelve, 2, 1, 0, 1), Span(1, 0));
    EXPECT_EQ(Rows(twelve, 3, 0, 1, 1), Span(0, 63));
    EXPECT_EQ(Rows("qqqqqq", 1, 1, 0, 1), Span(1, 0));  // a 6-letter section never gets there
    // 1 letter: phase 1 on rows 0..7, phase 2 from row 8.
    EXPECT_EQ(Rows("q", 1, 1, 0, 2), Span(8, 63));
    EXPECT_EQ(Rows("q", 1, 1, 0, 1), Span(0, 63));
    EXPECT_EQ(Rows("", 1, 1, 0, 2), Span(0, 63));         // no chord line: all in phase 2
    EXPECT_EQ(Rows(twelve, 3, 2, 0, 2), Span(1, 0));    // only a mute of exactly 1 lifts
}

TEST_F(Phase, ChordFactorTransposesEveryTonalNote) {
    Rows("qwe", 1, 0, 0, 1);
    const auto& n = fake::A().notes;
    ASSERT_EQ(n.size(), 64u);
    EXPECT_EQ(n[0].rate, 1.0f);
    EXPECT_EQ(n[16].rate, 1.122f);
    EXPECT_EQ(n[32].rate, 1.26f);
    EXPECT_EQ(n[48].rate, 0.0f);  // past the chord line: factor 0, the note still starts
    fake::A().notes.clear();
    Rows("qaq", 1, 0, 0, 1);
    EXPECT_EQ(n[16].rate, 0.0f);  // a letter that is no key
}

TEST_F(Tick, DrumValuesAndEmptySlots) {
    QVRM_Playing = 1;
    QVRM_Tempo = 0;
    QVRM_Chord = "qqqq";
    QVRM_PatternAt = 1;
    QVRM_StereoSeperation = 0.3f;
    const float values[] = {3.7f, 0.0f, 9.0f, -1.0f, 8.0f, 2.0f};
    QVRM_inst[2] = 0;  // a drum sample that did not load
    for (int i = 0; i < 6; ++i) QVRM_Pattern[i] = values[i];
    QVRM_Pattern[140] = 1.0f;
    QVRM_PatternUse[1] = 0;  // names no sample: slot 20
    QVRM_RowAt = -1;
    for (int i = 0; i < 6; ++i) Step(1);
    const auto& n = fake::A().notes;
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].sample, "music/d1-3.wav");
    EXPECT_EQ(n[0].row, 0);
    EXPECT_EQ(n[1].sample, "music/d1-8.wav");
    EXPECT_EQ(n[1].row, 4);
    EXPECT_EQ(Channel[2], 0);
}

TEST_F(Tick, EnvelopeFallsToZeroAndTheNoteRingsOn) {
    QVRM_NewSong("Test", 1, 100);
    QVRM_Takeaway[2 + QVRM_TakeawayUse[1]] = 0.125f;
    QVRM_Mute[2] = 0;
    QVRM_Pattern.fill(0.0f);
    QVRM_Pattern[140] = 1.0f;
    Step(251);  // row 0: the bass note starts at full level
    const pf::Channel c = Channel[2];
    ASSERT_NE(c, 0);
    EXPECT_FLOAT_EQ(fake::Get(c).volume, 0.25f);
    Step(1);
    EXPECT_FLOAT_EQ(QVRM_Vol[2], 0.875f);
    EXPECT_FLOAT_EQ(fake::Get(c).volume, 0.25f * 0.875f);
    for (int i = 0; i < 7; ++i) Step(1);
    EXPECT_EQ(QVRM_Vol[2], 0.0f);
    Options[OptMusic] = 100;
    fake::Get(c).volume = 1.0f;
    Step(1);
    EXPECT_EQ(QVRM_Vol[2], 0.0f);
    EXPECT_EQ(fake::Get(c).volume, 0.0f);
    EXPECT_TRUE(fake::Get(c).playing);  // not stopped by the envelope
    fake::Get(c).playing = false;       // the sample ended
    fake::Get(c).volume = 0.5f;
    Step(1);
    EXPECT_EQ(fake::Get(c).volume, 0.5f);
}

TEST_F(Tick, NewNoteCutsTheOldOneAndMusicLevelZeroStillStarts) {
    QVRM_NewSong("Test", 1, 100);
    Options[OptMusic] = 0;
    QVRM_Mute.fill(0);
    QVRM_Pattern.fill(0.0f);
    QVRM_Pattern[280] = QVRM_Pattern[281] = 1.0f;
    Step(251);
    const pf::Channel first = Channel[4];
    ASSERT_NE(first, 0);
    Step(50);
    EXPECT_NE(Channel[4], first);
    EXPECT_FALSE(fake::A().chans[first].playing);
    EXPECT_TRUE(fake::A().chans[first].freed);
    ASSERT_EQ(fake::A().notes.size(), 2u);
    EXPECT_EQ(fake::A().notes[1].volume, 0.0f);
}

// Music and master settings above 100 (a hand-edited settings file) start notes above level
// 1, for the mixer to hold; the product of the two never wraps.
TEST_F(Tick, MusicSettingsAbove100StartNotesAboveLevelOne) {
    struct Case {
        int music, master;
        float bass, accomp;
    };
    const Case cases[] = {{250, 100, 2.5f, 1.25f},
                          {2147483647, 2147483647, 4.611686e14f, 2.305843e14f}};
    for (const Case& c : cases) {
        QVRM_NewSong("Test", 1, 100);
        Options[OptMusic] = c.music;
        Options[OptMaster] = c.master;
        QVRM_Mute.fill(0);
        QVRM_Pattern.fill(0.0f);
        QVRM_Pattern[140] = QVRM_Pattern[280] = 1.0f;
        Step(251);
        ASSERT_NE(Channel[2], 0);
        ASSERT_NE(Channel[4], 0);
        EXPECT_FLOAT_EQ(fake::Get(Channel[2]).volume, c.bass) << c.music;
        EXPECT_FLOAT_EQ(fake::Get(Channel[4]).volume, c.accomp) << c.music;
    }
}

TEST_F(Tick, NoChannelSkipsTheNote) {
    QVRM_NewSong("Test", 1, 100);
    QVRM_Mute.fill(0);
    QVRM_Vol[2] = 0.5f;
    QVRM_Pattern.fill(0.0f);
    QVRM_Pattern[140] = 1.0f;
    fake::A().failAlloc = true;
    Step(251);
    EXPECT_EQ(Channel[2], 0);
    EXPECT_EQ(QVRM_Vol[2], 0.5f);
    EXPECT_TRUE(fake::A().notes.empty());
    Step(1);
    EXPECT_EQ(QVRM_Vol[2], 0.5f);
}

TEST_F(Tick, StopSilencesAndKeepsThePosition) {
    QVRM_NewSong("Test", 1, 100);
    for (int i = 0; i < 40; ++i) Step(16);
    ASSERT_NE(Channel[0], 0);
    const pf::Channel drum = Channel[0];
    const int row = QVRM_RowAt, pattern = QVRM_PatternAt;
    const auto notes = QVRM_Pattern;
    QVRM_Stop();
    EXPECT_EQ(QVRM_Playing, 0);
    EXPECT_FALSE(fake::A().chans[drum].playing);
    for (int t = 0; t < 20; ++t) EXPECT_EQ(Channel[t], 0);
    EXPECT_EQ(QVRM_RowAt, row);
    EXPECT_EQ(QVRM_PatternAt, pattern);
    EXPECT_EQ(QVRM_Pattern, notes);
    const auto count = fake::A().notes.size();
    Step(100);
    EXPECT_EQ(fake::A().notes.size(), count);
    QVRM_Stop();  // harmless twice
    EXPECT_EQ(QVRM_Playing, 0);
}

}  // namespace
