// The playback tick, once per frame: envelopes, then at most one row of five tracks.
#include <cstdint>

#include "core/settings.h"
#include "core/sound.h"
#include "music/backend.h"
#include "music/music.h"
#include "platform/clock.h"

namespace {

// The music level at the note start of track t (the accompaniment plays at half).
float Level(int t) {
    const long long product = VolumeProduct(Options[OptMusic], Options[OptMaster]);
    return t == 4 ? static_cast<float>(product) / 100.0f / 200.0f
                  : static_cast<float>(product) / 100.0f / 100.0f;
}

float Decay(int t) { return QVRM_Takeaway[2 * (t - 1) + QVRM_TakeawayUse[t - 1]]; }

void Envelopes() {
    for (int t = 2; t <= 4; ++t) {
        const pf::Channel c = Channel[t];
        if (c <= 0 || !QVRM_Audio.ChannelPlaying(c)) continue;
        float v = QVRM_Vol[t] - Decay(t);
        if (v < 0.0f) v = 0.0f;
        QVRM_Vol[t] = v;
        QVRM_Audio.SetChannelVolume(c, Level(t) * v);
    }
}

bool RowDue() {
    const uint32_t now = pf::Millisecs();
    const int32_t at = static_cast<int32_t>(now);
    const int32_t farAhead = static_cast<int32_t>(now + 123456u);
    return QVRM_BeatAt < at || QVRM_BeatAt > farAhead;
}

float Pan(int t) {
    const float s = QVRM_StereoSeperation;
    switch (t) {
        case 0: return s;
        case 1: return -s;
        case 2: return -s / 2.0f;
        case 4: return s / 2.0f;
        default: return 0.0f;
    }
}

void StartNote(int t, int slot, float rate) {
    pf::Channel& held = Channel[t];
    if (held != 0) {
        if (QVRM_Audio.ChannelPlaying(held)) QVRM_Audio.StopChannel(held);
        QVRM_Audio.FreeChannel(held);
        held = 0;
    }
    held = QVRM_Audio.AllocChannel();
    if (held == 0) return;
    const bool tonal = t >= 2;
    QVRM_Audio.CueSound(QVRM_inst[slot], held);
    if (tonal) QVRM_Vol[t] = 1.0f;
    QVRM_Audio.SetChannelPan(held, Pan(t));
    if (tonal) QVRM_Audio.SetChannelRate(held, rate);
    QVRM_Audio.SetChannelVolume(held, tonal ? Level(t) * QVRM_Vol[t] : Level(t));
    QVRM_Audio.ResumeChannel(held);
}

}  // namespace

void QVRM_Play() {
    if (QVRM_Playing == 0) return;
    Envelopes();
    if (!RowDue()) return;

    QVRM_BeatAt = static_cast<int32_t>(static_cast<uint32_t>(QVRM_BeatAt) + static_cast<uint32_t>(QVRM_Tempo));
    ++QVRM_RowAt;
    if (QVRM_RowAt >= 64) {
        QVRM_RowAt = 0;
        QVRM_NextPattern();
    }
    const int r = QVRM_RowAt;

    // Where the row stands in its section: the chord letter in force and how near the end.
    const int64_t letters = static_cast<int64_t>(QVRM_Chord.size());
    const int64_t p = QVRM_PatternAt;
    const int64_t half = (p - 1) * 8 + r / 8;
    const int64_t chordAt = (p - 1) * 4 + r / 16;
    const int phase = half >= 2 * letters - 1 ? 2 : chordAt >= letters - 1 ? 1 : 0;
    const float chord = (chordAt >= 0 && chordAt < letters)
                            ? QVRM_NoteVal(QVRM_Chord.substr(static_cast<size_t>(chordAt), 1))
                            : 0.0f;

    for (int t = 0; t < 5; ++t) {
        const float value = QVRM_Pattern[70 * t + r];
        int slot = 0;
        if (t < 2) {
            if (!(value >= 1.0f && value < 9.0f)) continue;
            slot = 10 * t + static_cast<int>(value);
        } else {
            if (value == 0.0f) continue;
            slot = 10 * t + QVRM_PatternUse[t - 1];
        }
        bool silent = QVRM_Mute[t] != 0;
        // A muted track that plays in the next section comes in 16 or 8 rows early.
        if (QVRM_Mute[t] == 1 && QVRM_MuteAhead[t] == 0 &&
            ((phase == 1 && QVRM_MuteAheadGo[t] == 1) || (phase == 2 && QVRM_MuteAheadGo[t] > 0)))
            silent = false;
        if (silent) continue;
        // A sample the bank lacks is skipped.
        if (slot < 0 || slot >= 50 || QVRM_inst[slot] == 0) continue;
        StartNote(t, slot, value * chord);
    }
}
