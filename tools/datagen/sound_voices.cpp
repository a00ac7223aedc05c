/*
 * Builds three banks of eight Voice timbres (bass, lead, accompaniment) from one-cycle shapes and
 * optional spectral weight curves, and renders one voice held at a fixed pitch into a Wave. Voices
 * builds each bank once, on its first call, and hands out references to the same vectors
 * afterwards. Sustained turns a voice's shape and weight into a Table limited to maxHz, reads it
 * at the pitch each sample, adds band noise and tremolo when the voice asks for them, and applies
 * a short linear attack and release.
 */
#include "tools/datagen/sound_voices.h"

namespace snd {
namespace {

// Phase p runs 0..1 and the saw rises from -1 to 1 across it, so p = 0.25 gives -0.5.
double NaiveSaw(double p) { return 2 * p - 1; }
// w is the share of the cycle spent high: 0.5 gives a square, 0.125 a pulse high for only the
// first eighth.
double NaivePulse(double p, double w) { return p < w ? 1.0 : -1.0; }
double NaiveTri(double p) { return TriAt(p); }
double Sine(double p) { return std::sin(TwoPi * p); }

// Gain is 1 far below fc and 1/sqrt(2) at fc, and above it falls about 6 dB per octave per order;
// fc 900, order 2 gives 1/sqrt(1+16), about 0.24, at 1800 Hz.
std::function<double(double)> Lowpass(double fc, double order) {
    return [=](double hz) { return 1.0 / std::sqrt(1.0 + std::pow(hz / fc, 2 * order)); };
}
// A resonant peak on top of a low-pass, on a log-frequency scale.
std::function<double(double)> Peaked(double fc, double order, double peakHz, double gain, double width) {
    return [=](double hz) {
        // width is in natural-log units, so the bump falls to 1/e where hz is peakHz times or
        // divided by e^width; at peakHz itself the low-pass gain is multiplied by 1 + gain.
        const double x = std::log(hz / peakHz) / width;
        return (1.0 / std::sqrt(1.0 + std::pow(hz / fc, 2 * order))) * (1.0 + gain * std::exp(-x * x));
    };
}
// Two bumps at a and b, each 0.25 wide in natural-log units, over a floor of 0.25, so frequencies
// far from both still pass at a quarter weight.
std::function<double(double)> Formants(double a, double b) {
    return [=](double hz) {
        const double x = std::log(hz / a) / 0.25;
        const double y = std::log(hz / b) / 0.25;
        return 0.25 + 1.6 * std::exp(-x * x) + 1.1 * std::exp(-y * y);
    };
}

// All eight slots get a shape; those left without a weight keep an empty function, which the
// header reads as a flat spectrum.
std::vector<Voice> MakeBass() {
    std::vector<Voice> v(8);
    v[0].shape = NaiveSaw;  // round saw
    v[0].weight = Lowpass(900, 2);
    v[1].shape = [](double p) { return NaivePulse(p, 0.5); };  // hollow square
    v[1].weight = Lowpass(700, 2);
    // Phase modulation at the carrier's own frequency adds harmonics without changing the period,
    // so one table cycle is still one cycle of the note.
    v[2].shape = [](double p) { return std::sin(TwoPi * p + 1.8 * std::sin(TwoPi * p)); };  // FM
    // tanh keeps the driven sum within -1..1 however loud the two sines add up.
    v[3].shape = [](double p) { return std::tanh(1.8 * (Sine(p) + 0.5 * Sine(2 * p))); };  // sub with drive
    v[4].shape = [](double p) { return NaivePulse(p, 0.25); };  // pulse
    v[4].weight = Lowpass(1300, 2);
    v[5].shape = [](double p) { return NaiveTri(p) + 0.3 * Sine(2 * p); };  // rubber
    v[6].shape = [](double p) {  // organ bass
        return Sine(p) + 0.6 * Sine(2 * p) + 0.35 * Sine(3 * p) + 0.2 * Sine(4 * p) + 0.1 * Sine(6 * p);
    };
    v[7].shape = NaiveSaw;  // resonant saw
    // Bump up to 3.5 times the low-pass gain at 900 Hz, below the 1400 Hz cutoff.
    v[7].weight = Peaked(1400, 3, 900, 2.5, 0.35);
    return v;
}

std::vector<Voice> MakeLead() {
    std::vector<Voice> v(8);
    v[0].shape = [](double p) { return NaivePulse(p, 0.5); };  // square
    v[0].weight = Lowpass(4500, 1);
    v[1].shape = NaiveSaw;  // chorus saw
    v[1].weight = Lowpass(4000, 1);
    // Sustained below never reads chorusCents.
    v[1].chorusCents = 7;
    v[2].shape = [](double p) { return NaivePulse(p, 0.125); };  // thin pulse
    v[2].weight = Lowpass(5000, 1);
    // The modulator at twice the carrier still completes whole cycles within phase 0..1, so the
    // shape stays periodic.
    v[3].shape = [](double p) { return std::sin(TwoPi * p + 1.2 * std::sin(2 * TwoPi * p)); };  // FM glass
    v[4].shape = [](double p) { return Sine(p) + 0.2 * Sine(2 * p) + 0.08 * Sine(3 * p); };  // flute
    v[4].breath = 0.06;
    v[5].shape = [](double p) { return Sine(p) + 0.5 * Sine(2 * p) + 0.3 * Sine(4 * p) + 0.1 * Sine(8 * p); };  // organ
    v[6].shape = NaiveTri;  // triangle chip
    v[7].shape = NaiveSaw;  // soft saw
    v[7].weight = Lowpass(1800, 2);
    v[7].chorusCents = 10;
    return v;
}

std::vector<Voice> MakeAccompany() {
    std::vector<Voice> v(8);
    v[0].shape = [](double p) { return std::sin(TwoPi * p + 0.9 * std::sin(TwoPi * p)) + 0.15 * Sine(7 * p); };  // e-piano
    // With depth 0.12, Sustained's gain swings between 1 and 0.88 at 4.5 Hz.
    v[0].tremHz = 4.5;
    v[0].tremDepth = 0.12;
    v[1].shape = [](double p) { return Sine(p) + 0.7 * Sine(2 * p) + 0.5 * Sine(3 * p) + 0.25 * Sine(4 * p); };  // organ
    v[2].shape = [](double p) { return NaivePulse(p, 0.5); };  // soft square
    v[2].weight = Lowpass(1500, 2);
    v[3].shape = NaiveSaw;  // strings
    v[3].weight = Lowpass(2600, 2);
    v[3].chorusCents = 9;
    v[4].shape = [](double p) { return Sine(p) + 0.25 * Sine(4 * p) + 0.08 * Sine(10 * p); };  // mallet
    v[5].shape = [](double p) { return NaivePulse(p, 0.2); };  // clav
    v[5].weight = Peaked(5000, 1, 2000, 1.5, 0.5);
    v[6].shape = [](double p) { return Sine(p) + 0.3 * Sine(4 * p); };  // vibes
    v[6].tremHz = 6;
    v[6].tremDepth = 0.3;
    v[7].shape = NaiveSaw;  // choir
    v[7].weight = Formants(700, 1150);
    v[7].chorusCents = 6;
    v[7].breath = 0.03;
    return v;
}

}  // namespace

// Any value other than Bass and Lead gets the accompaniment bank.
const std::vector<Voice>& Voices(Instrument inst) {
    static const std::vector<Voice> bass = MakeBass();
    static const std::vector<Voice> lead = MakeLead();
    static const std::vector<Voice> acc = MakeAccompany();
    switch (inst) {
    case Instrument::Bass: return bass;
    case Instrument::Lead: return lead;
    default: return acc;
    }
}

double RecordedHz(Instrument inst) {
    switch (inst) {
    case Instrument::Bass: return Midi(36);  // C2
    case Instrument::Lead: return Midi(72);  // C5
    default: return Midi(60);                // C4
    }
}

double PartialLimit(Instrument inst) {
    switch (inst) {
    case Instrument::Bass: return 5000;
    case Instrument::Lead: return 6500;
    default: return 7000;
    }
}

Wave Sustained(const Voice& v, double hz, double seconds, double maxHz, uint32_t seed) {
    const Table table = Table::FromCycle(v.shape, hz, maxHz, v.weight);
    Phase mid;
    Noise noise(seed);
    Svf band;
    // Band centre at twice the pitch, capped at 9000 Hz: hz 261.6 gives 523.2, hz 6000 gives 9000.
    band.Set(std::min(hz * 2, 9000.0), 2.0);
    Wave w(Samples(seconds));
    const int attack = Samples(0.004);
    const int release = Samples(0.02);
    const int n = static_cast<int>(w.size());
    for (int i = 0; i < n; ++i) {
        const double t = i / double(Rate);
        // No chorus here: detuned copies beat, and within the sample's short life that
        // swells and cancels the note instead of thickening it.
        double s = table.At(mid.Step(hz));
        // Noise is drawn only when breath is set, so voices without it never advance the noise
        // generator.
        if (v.breath > 0) s += v.breath * 4 * band.Band(noise.White());
        // 1 - cos runs 0..2, so the factor swings from 1 down to 1 - tremDepth and back once per
        // tremolo cycle.
        if (v.tremDepth > 0) s *= 1 - v.tremDepth * 0.5 * (1 - std::cos(TwoPi * v.tremHz * t));
        double env = 1;
        if (i < attack) env = i / double(attack);
        // The release wins over the attack when a wave is shorter than both together; its last
        // sample, i = n-1, gets 1/release, not 0.
        if (i > n - release) env = (n - i) / double(release);
        w[i] = static_cast<float>(s * env);
    }
    return w;
}

}  // namespace snd
