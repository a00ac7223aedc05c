// Small synthesis kit for the generated sounds: oscillators, noise, filters, envelopes,
// band-limited wavetables, a room reverb and the WAV writer. Everything is deterministic:
// noise comes from seeded generators, never from the clock.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace snd {

constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2 * Pi;
using Wave = std::vector<float>;

inline int Samples(double seconds) { return static_cast<int>(std::lround(seconds * Rate)); }
inline double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline double DbGain(double db) { return std::pow(10.0, db / 20.0); }
inline double Clamp(double x, double lo, double hi) { return x < lo ? lo : (x > hi ? hi : x); }
// Exponential glide from a to b as u runs 0..1.
inline double Glide(double a, double b, double u) { return a * std::pow(b / a, Clamp(u, 0, 1)); }

// Seeded white noise and uniform draws (xorshift32).
class Noise {
public:
    explicit Noise(uint32_t seed = 1) : s_(seed ? seed : 0x9e3779b9u) {}
    uint32_t Bits() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float White() { return static_cast<float>(Bits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
    double Uniform(double a, double b) { return a + (b - a) * ((Bits() >> 8) / 16777216.0); }

private:
    uint32_t s_;
};

// Phase accumulator in cycles (0..1).
struct Phase {
    double p = 0;
    double dt = 0;
    double Step(double hz) {
        dt = hz / Rate;
        const double out = p;
        p += dt;
        p -= std::floor(p);
        return out;
    }
};

inline double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
inline double SineAt(double ph) { return std::sin(TwoPi * ph); }
inline double SawAt(double ph, double dt) { return 2 * ph - 1 - Blep(ph, dt); }
inline double PulseAt(double ph, double dt, double width) {
    double v = ph < width ? 1 : -1;
    v += Blep(ph, dt);
    double q = ph + 1 - width;
    q -= std::floor(q);
    v -= Blep(q, dt);
    return v;
}
inline double TriAt(double ph) { return ph < 0.5 ? 4 * ph - 1 : 3 - 4 * ph; }

// Zero-delay state-variable filter: low, band and high outputs of one input.
class Svf {
public:
    void Set(double hz, double q) {
        const double g = std::tan(Pi * Clamp(hz, 10, Rate * 0.49) / Rate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    void Run(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        low = v2;
        band = v1;
        high = x - k_ * v1 - v2;
    }
    double Low(double x) { Run(x); return low; }
    double Band(double x) { Run(x); return band; }
    double High(double x) { Run(x); return high; }
    double low = 0, band = 0, high = 0;

private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// One-pole smoothing low-pass.
struct OnePole {
    double z = 0;
    double a = 0;
    void Set(double hz) { a = std::exp(-TwoPi * hz / Rate); }
    double Low(double x) { return z = x + a * (z - x); }
    double High(double x) { return x - Low(x); }
};

// Attack then exponential decay; tau is the time to fall to 1/e.
inline double AttackDecay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// A single cycle built from harmonic amplitudes (index 1 is the fundamental), read with
// linear interpolation. Harmonics above maxHz for the given fundamental are left out,
// so the table stays clean when played back faster.
class Table {
public:
    static constexpr int Size = 4096;
    Table() = default;
    Table(const std::vector<double>& amps, double f0, double maxHz,
          const std::vector<double>& phases = {});
    // From any single-cycle shape (phase 0..1 -> value): its harmonics are measured, each
    // weighted by weight(hz) when given, and those above maxHz dropped.
    template <class Shape>
    static Table FromCycle(Shape&& shape, double f0, double maxHz, const std::function<double(double)>& weight = {}) {
        std::vector<double> cycle(Size);
        for (int i = 0; i < Size; ++i) cycle[i] = shape(i / double(Size));
        return FromSamples(cycle, f0, maxHz, weight);
    }
    static Table FromSamples(const std::vector<double>& cycle, double f0, double maxHz,
                             const std::function<double(double)>& weight);
    double At(double ph) const {
        const double x = ph * Size;
        const int i = static_cast<int>(x);
        const double f = x - i;
        return data_[i & (Size - 1)] * (1 - f) + data_[(i + 1) & (Size - 1)] * f;
    }
    bool empty() const { return data_.empty(); }

private:
    std::vector<float> data_;
};

// Wave-level helpers.
// A wave `seconds` long of f(t), t the time of each sample in seconds.
template <class F>
Wave Make(double seconds, F&& f) {
    Wave w(Samples(seconds));
    for (size_t i = 0; i < w.size(); ++i) w[i] = static_cast<float>(f(i / double(Rate)));
    return w;
}
float Peak(const Wave& w);
void Normalize(Wave& w, double peakDb);
void FadeEnds(Wave& w, double inMs, double outMs);
// Takes out the offset and the drift below `hz` (the mean, then a one-pole high-pass run
// forward and backward, so nothing is shifted in time).
void RemoveDc(Wave& w, double hz);
// Drops the quiet start: everything before the first sample within `belowPeakDb` of the
// peak, less `keepMs`.
void TrimLead(Wave& w, double belowPeakDb, double keepMs);
// Loudness: the RMS of the loudest window of `windowMs`, in dB of full scale.
double LoudestDb(const Wave& w, double windowMs);
// Sets the loudness (LoudestDb over 50 ms) to `db`, with the peak held at or under `ceilingDb`.
void Level(Wave& w, double db, double ceilingDb);
// Holds every peak at or under `ceilingDb`: the gain ramps down over `aheadMs` before a peak
// (no step, so no click) and recovers over about `releaseMs`; quieter stretches pass as they are.
void LimitPeaks(Wave& w, double ceilingDb, double aheadMs = 1.5, double releaseMs = 25);
// Level with the peaks that would pass the ceiling limited rather than the whole sound held
// down: a sharp click no longer decides how loud the body of the sound can be.
void LevelLimited(Wave& w, double db, double ceilingDb);
void MixInto(Wave& dst, const Wave& src, int offset, double gain);
// The tail of a plain room (combs into allpasses) for the input, same length, without the
// dry signal. spread lengthens the delays, so two spreads make a stereo pair.
Wave Reverb(const Wave& in, double size, double damp, int spread);
// The dry sound with the room added at level wet, lengthened by tailSeconds.
Wave Room(const Wave& dry, double size, double damp, double wet, double tailSeconds);
// Soft saturation.
inline double Drive(double x, double amount) { return std::tanh(x * amount) / std::tanh(amount); }

// RIFF WAV, PCM 16-bit mono.
bool WriteWav(const std::string& path, const Wave& w);

}  // namespace snd
