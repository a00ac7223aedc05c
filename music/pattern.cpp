// The pattern builder: 64 rows of five tracks, from the section's lines.
#include <cstdint>

#include "core/random.h"
#include "music/internal.h"
#include "music/music.h"

namespace {

void StartSection() {
    for (int k = 1; k <= 3; ++k) {
        const int pick = RandInt(0, 1);
        QVRM_PatternUse[k] = QVRM_PatternTwo[2 * k + pick];
        QVRM_TakeawayUse[k] = RandInt(0, 1);
    }
    QVRM_PatternAt = 1;
    QVRM_Chord = QVRM_Chords(13);
    for (int t = 0; t < 20; ++t) {
        QVRM_Mute[t] = QVRM_MuteAhead[t];
        QVRM_MuteAhead[t] = RandInt(0, 1);
        QVRM_MuteAheadGo[t] = RandInt(1, 2);
    }
    // At least one drum track, and one of bass and lead, sounds in every section.
    if (QVRM_Mute[0] == 1 && QVRM_Mute[1] == 1) QVRM_Mute[RandInt(0, 1)] = 0;
    if (QVRM_Mute[2] != 0 && QVRM_Mute[3] != 0) QVRM_Mute[RandInt(2, 3)] = 0;
    QVRM_DrumloopA = QVRM_DrumLoop(3);
    QVRM_DrumloopB = QVRM_DrumLoop(7);
    QVRM_BassBeat = QVRM_BassRhythm(13);
    QVRM_MelodyBeat = QVRM_MelodyTune(19, 1);
    QVRM_MelodyBeatB = QVRM_AccompanyTune(29);
}

// A drum line starts again at every pattern; an empty line is silent.
float DrumRow(const std::string& line, int r) {
    if (line.empty()) return 0.0f;
    const char c = line[static_cast<size_t>(r) % line.size()];
    return (c >= '0' && c <= '9') ? static_cast<float>(c - '0') : 0.0f;
}

// A note line runs on through the section's patterns and wraps at its end.
float NoteRow(const std::string& line, int r) {
    if (line.empty()) return 0.0f;
    const int64_t pos = (static_cast<int64_t>(QVRM_PatternAt) - 1) * 64 + r;
    const int64_t n = static_cast<int64_t>(line.size());
    const char c = line[static_cast<size_t>(((pos % n) + n) % n)];
    return c == ' ' ? 0.0f : QVRM_NoteVal(std::string(1, c));
}

}  // namespace

int QVRM_NextPattern() {
    SeedRandom(Wrap32(static_cast<int64_t>(QVRM_SongSeed) * 1024 + QVRM_PatternAt + QVRM_SongAt));
    ++QVRM_SongAt;
    ++QVRM_PatternAt;
    const int64_t letters = static_cast<int64_t>(QVRM_Chord.size());
    if (letters == 0 || QVRM_PatternAt > letters / 4) StartSection();
    for (int r = 0; r < 64; ++r) {
        QVRM_Pattern[r] = DrumRow(QVRM_DrumloopA, r);
        QVRM_Pattern[70 + r] = DrumRow(QVRM_DrumloopB, r);
        QVRM_Pattern[140 + r] = NoteRow(QVRM_BassBeat, r);
        QVRM_Pattern[210 + r] = NoteRow(QVRM_MelodyBeat, r);
        QVRM_Pattern[280 + r] = NoteRow(QVRM_MelodyBeatB, r);
    }
    return 0;
}
