// The tonal voices of the music: eight timbres each for bass, lead and accompaniment.
// The level-music samples are these voices held at C; the title and credits music plays
// the same voices at any pitch.
#pragma once
#include <functional>
#include <vector>

#include "tools/datagen/sound_dsp.h"

namespace snd {

enum class Instrument { Bass, Lead, Accompany };

struct Voice {
    std::function<double(double)> shape;   // one cycle, phase 0..1
    std::function<double(double)> weight;  // spectral weight by frequency; empty = flat
    double chorusCents = 0;                // detune of two side copies in long notes; 0 = none
    double breath = 0;                     // level of band noise around the pitch
    double tremHz = 0, tremDepth = 0;      // amplitude tremolo
};

const std::vector<Voice>& Voices(Instrument inst);
// The pitch each bank is recorded at: key "q" of the note table plays it unchanged.
double RecordedHz(Instrument inst);  // bass C2, lead C5, accompaniment C4
// Highest partial kept, so that the sample stays clean when the game plays it faster.
double PartialLimit(Instrument inst);

// The voice held steadily at hz for the given length: a few ms of attack, no fade, glide
// or chorus, and a short release at the very end.
Wave Sustained(const Voice& v, double hz, double seconds, double maxHz, uint32_t seed);

// Drum n (1..8) of kit 1..4 at its level in the kit; empty for other numbers.
Wave DrumSample(int kit, int n);

}  // namespace snd
