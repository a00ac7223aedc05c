// A small arranger for the rendered music (title, credits, first-opening chime): notes and
// parts written in beats, rendered straight into a stereo mix with a shared room.
//
// Writing music here:
//  - chords are names per bar: "C G Am F", with m, 7, m7, maj7, sus2, sus4, add9, dim;
//  - a melody is one token per step: a note name such as E5 or F#4, "-" to hold the note
//    before, "." for a rest;
//  - bass and arpeggio patterns index the bar's chord: R root, 3 third, 5 fifth, 7 seventh,
//    8 octave (bass), or 0..9 chord tones counted upward (arpeggio);
//  - drum patterns are 16 steps a bar, "x" a hit, "o" a soft hit, "." nothing.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/datagen/sound_dsp.h"
#include "tools/datagen/sound_voices.h"

namespace snd {

int NoteNumber(const std::string& name);  // "C4" = 60; -1 when it is no note

struct Chord {
    int root = 0;                // pitch class 0..11
    std::vector<int> intervals;  // semitones above the root, root included
};
Chord ParseChord(const std::string& name);
std::vector<Chord> ParseBars(const std::string& names);

enum class Tone { Table, Pluck, Bell };

struct Patch {
    Tone tone = Tone::Table;
    const Voice* voice = nullptr;  // the timbre of a Table tone
    double attack = 0.01, release = 0.1;
    double decay = 0;          // 1/e time of a fall to the sustain level; 0 holds
    double sustain = 1;        // level held after the decay
    double vibratoCents = 0, vibratoHz = 5.5, vibratoDelay = 0.25;
    double maxHz = 12000;      // partial limit of the table
};

struct Stereo {
    std::vector<float> l, r;
};

class Score {
public:
    Score(double bpm, double totalSeconds, double roomSize = 0.6, double roomWet = 0.25);

    double Seconds(double beat) const { return beat * 60.0 / bpm_; }
    void Note(const Patch& p, double beat, double beats, int midi, double vel, double pan, double send);
    void Sample(const Wave& w, double beat, double gain, double pan, double send);

    // Parts. step is the length of one token in beats. Each returns the beat after it.
    double Melody(const Patch& p, double beat, double step, const std::string& tokens, int transpose,
                  double vel, double pan, double send);
    double Pad(const Patch& p, double beat, const std::vector<Chord>& bars, int low, double vel,
               double pan, double send);
    double Bass(const Patch& p, double beat, double step, const std::vector<Chord>& bars,
                const std::string& barPattern, int low, double vel, double pan, double send);
    double Arp(const Patch& p, double beat, double step, const std::vector<Chord>& bars,
               const std::string& barPattern, int low, double vel, double pan, double send);
    double Drums(int kit, double beat, int bars, const std::vector<std::pair<int, std::string>>& lanes,
                 double vel, double send);

    // Fades the mix to silence between two times (seconds), and keeps it silent after.
    void FadeOut(double from, double to);
    Stereo Finish(double peakDb);

private:
    const Table& TableFor(const Voice* v, int midi, double maxHz);
    Wave Render(const Patch& p, int midi, double seconds, double vel);

    double bpm_;
    double roomSize_, roomWet_;
    Wave l_, r_, send_;
    std::map<std::pair<const Voice*, int>, Table> tables_;
    std::map<int, Wave> drums_;
    double fadeFrom_ = -1, fadeTo_ = -1;
};

// Ogg Vorbis, 44.1 kHz stereo, from a finished mix.
bool WriteOgg(const std::string& path, const Stereo& mix, float quality);

}  // namespace snd
