// The music player's sample banks in the week folder's music/: four drum kits of eight
// (d<kit>-<n>.wav) and eight tonal samples each of bass, lead and accompaniment
// (bassNN.wav, leadNN.wav, accompanyNN.wav), the tonal ones held at C.
//
// Every kit maps its numbers alike, so a drum line means the same in any kit:
// 1 kick, 2 snare, 3 closed hat, 4 open hat, 5 clap, 6 low tom, 7 high tom, 8 crash or
// percussion. The kits differ in flavour: 1 punchy synthetic, 2 analogue drum machine,
// 3 chip noise, 4 lo-fi metal.
#include <cstdio>
#include <string>

#include "tools/datagen/generator.h"
#include "tools/datagen/sound_dsp.h"
#include "tools/datagen/sound_voices.h"

namespace snd {
namespace {

// ---- Kit 1: punchy synthetic -------------------------------------------------------

Wave Kick1() {
    // The lambda captures ph, n and hp by reference, so oscillator and filter state carries over
    // from one sample to the next. The pitch starts at 48 + 110 = 158 Hz and sinks toward 48 Hz
    // with a 30 ms time constant; at t = 0.03 it is about 88 Hz. A high-passed noise click dies
    // within a few milliseconds, and the sum goes through Drive.
    Phase ph;
    Noise n(101);
    Svf hp;
    hp.Set(3000, 0.7);
    return Make(0.3, [&](double t) {
        const double body = SineAt(ph.Step(48 + 110 * std::exp(-t / 0.03))) * AttackDecay(t, 0.001, 0.12);
        const double click = hp.High(n.White()) * std::exp(-t / 0.002) * 0.5;
        return Drive(body + click, 1.5);
    });
}
// The tone glides from 220 to 180 Hz over the first 30 ms. The high-pass and band-pass both read
// the same white sample x, so the two noise colours stay in step.
Wave Snare1() {
    Phase ph;
    Noise n(102);
    Svf hp, bp;
    hp.Set(1200, 0.7);
    bp.Set(4500, 0.8);
    return Make(0.22, [&](double t) {
        const double tone = SineAt(ph.Step(Glide(220, 180, t / 0.03))) * AttackDecay(t, 0.001, 0.05);
        const double x = n.White();
        const double rattle = (hp.High(x) + 0.6 * bp.Band(x)) * AttackDecay(t, 0.001, 0.07);
        return 0.7 * tone + rattle;
    });
}
// Both hats are built here and differ in length, decay and seed: 103 for the closed hat and 104
// for the open one in kDrums.
Wave Hat1(double seconds, double tau, uint32_t seed) {
    Noise n(seed);
    Svf hp, bp;
    hp.Set(7000, 0.7);
    bp.Set(9500, 1.2);
    return Make(seconds, [&](double t) {
        const double x = n.White();
        return (hp.High(x) + 0.5 * bp.Band(x)) * AttackDecay(t, 0.0005, tau);
    });
}
// Three 4 ms bursts start at 0, 11 and 22 ms, and a 60 ms tail starts at 30 ms. The terms add, so
// a burst's tail overlaps the next burst.
Wave Clap1() {
    Noise n(105);
    Svf bp;
    bp.Set(1200, 1.2);
    return Make(0.25, [&](double t) {
        double env = 0;
        for (double at : {0.0, 0.011, 0.022}) env += t >= at ? std::exp(-(t - at) / 0.004) : 0.0;
        if (t >= 0.03) env += std::exp(-(t - 0.03) / 0.06);
        return bp.Band(n.White()) * env * 2;
    });
}
// The pitch glides over the first 100 ms, and the body decays with a time constant of seconds /
// 2.8. For example, 0.35 s gives about 0.125 s.
Wave Tom1(double from, double to, double seconds, uint32_t seed) {
    Phase ph;
    Noise n(seed);
    Svf lp;
    lp.Set(2000, 0.7);
    return Make(seconds, [&](double t) {
        const double body = SineAt(ph.Step(Glide(from, to, t / 0.1))) * AttackDecay(t, 0.001, seconds / 2.8);
        return body + 0.3 * lp.Low(n.White()) * std::exp(-t / 0.01);
    });
}
Wave Crash1() {
    Noise n(108);
    Svf hp, bp;
    hp.Set(5000, 0.7);
    bp.Set(7000, 0.6);
    Wave w = Make(0.4, [&](double t) {
        const double x = n.White();
        return (hp.High(x) + 0.7 * bp.Band(x)) * AttackDecay(t, 0.001, 0.2);
    });
    FadeEnds(w, 0, 80);
    return w;
}

// ---- Kit 2: analogue drum machine ---------------------------------------------------

// Six detuned square oscillators: the metal under the hats.
double Metal(double t) {
    // Each oscillator wraps t·f·2, so the square runs at twice the listed frequency: 263 gives 526
    // Hz. Dividing the sum of six ±1 values by 6 keeps the result within [-1, 1].
    static const double hz[] = {263, 371, 417, 563, 611, 869};
    double v = 0;
    for (double f : hz) v += std::fmod(t * f * 2.0, 1.0) < 0.5 ? 1.0 : -1.0;
    return v / 6;
}
Wave Kick2() {
    Phase ph;
    return Make(0.4, [&](double t) {
        // The pitch falls from 82 Hz at t = 0 to 52 Hz.
        return SineAt(ph.Step(52 + 30 * std::exp(-t / 0.02))) * AttackDecay(t, 0.002, 0.25);
    });
}
Wave Snare2() {
    Phase a, b;
    Noise n(202);
    Svf hp;
    hp.Set(2000, 0.7);
    return Make(0.25, [&](double t) {
        const double tone = 0.6 * SineAt(a.Step(185)) * AttackDecay(t, 0.001, 0.04) +
                            0.4 * SineAt(b.Step(330)) * AttackDecay(t, 0.001, 0.03);
        return tone + hp.High(n.White()) * AttackDecay(t, 0.001, 0.09);
    });
}
Wave Hat2(double seconds, double tau) {
    Svf bp, hp;
    bp.Set(10000, 1.0);
    hp.Set(7000, 0.7);
    // Metal needs no seed because it is a pure function of t. The band-pass and high-pass pair
    // leaves only its top, and the result is raised by a factor of 3.
    return Make(seconds, [&](double t) { return hp.High(bp.Band(Metal(t))) * AttackDecay(t, 0.0005, tau) * 3; });
}
Wave Clap2() {
    Noise n(205);
    Svf bp;
    bp.Set(1000, 1.5);
    return Make(0.3, [&](double t) {
        double env = 0;
        // Four 3 ms bursts come 9 ms apart, with a longer 100 ms tail at 0.8 from 30 ms on.
        for (double at : {0.0, 0.009, 0.018, 0.027}) env += t >= at ? std::exp(-(t - at) / 0.003) : 0.0;
        if (t >= 0.03) env += 0.8 * std::exp(-(t - 0.03) / 0.1);
        return bp.Band(n.White()) * env * 2;
    });
}
Wave Tom2(double hz, double seconds, uint32_t seed) {
    Phase ph;
    Noise n(seed);
    Svf lp;
    lp.Set(1200, 0.7);
    return Make(seconds, [&](double t) {
        // The pitch starts 15 % high and settles with a 20 ms time constant; a 90 Hz tom starts
        // near 103.5 Hz.
        return SineAt(ph.Step(hz * (1 + 0.15 * std::exp(-t / 0.02)))) * AttackDecay(t, 0.001, seconds / 2) +
               0.25 * lp.Low(n.White()) * AttackDecay(t, 0.001, 0.03);
    });
}
Wave Cowbell2() {
    Phase a, b;
    Svf bp;
    bp.Set(800, 2);
    return Make(0.25, [&](double t) {
        const double v = PulseAt(a.Step(560), a.dt, 0.5) + PulseAt(b.Step(845), b.dt, 0.5);
        // There is a fast 6 ms click and a slower 80 ms ring, weighted 0.6 and 0.4.
        const double env = 0.6 * std::exp(-t / 0.006) + 0.4 * std::exp(-t / 0.08);
        return bp.Band(v) * env * 2;
    });
}

// ---- Kit 3: chip noise ----------------------------------------------------------------

// A 15-bit shift-register noise clocked at clockHz; short mode gives the metallic buzz.
class ChipNoise {
public:
    // step_ is the number of register shifts per output sample. acc_ carries the fractional part,
    // so a clock above Rate shifts several times per sample and a slower one holds its bit over
    // several samples.
    ChipNoise(double clockHz, bool shortMode) : step_(clockHz / Rate), short_(shortMode) {}
    double Next() {
        acc_ += step_;
        while (acc_ >= 1) {
            acc_ -= 1;
            // The feedback bit is bit 0 XOR bit 1 in long mode or bit 0 XOR bit 6 in short mode.
            // It goes into bit 14 after the shift, which keeps the register at 15 bits. The
            // register starts with all bits set because an all-zero register would stay zero.
            const unsigned bit = (s_ ^ (s_ >> (short_ ? 6 : 1))) & 1u;
            s_ = (s_ >> 1) | (bit << 14);
        }
        return (s_ & 1u) ? 1.0 : -1.0;
    }

private:
    double acc_ = 0, step_;
    bool short_;
    unsigned s_ = 0x7fff;
};
// Chip volume: sixteen levels, changed at a 240 Hz frame rate.
double Stepped(double env) {
    // Clamps to [0, 1] and rounds to the nearest of 16 levels, 0 to 15 over 15. For example, 0.5
    // becomes floor(7.5 + 0.5) / 15 = 8 / 15.
    return std::floor(Clamp(env, 0, 1) * 15 + 0.5) / 15;
}
// Floors to a multiple of 1/240 s, so any envelope fed FrameTime changes only in steps of about
// 4.17 ms.
double FrameTime(double t) { return std::floor(t * 240) / 240; }
double Quant(double v) { return std::floor(v * 8 + 0.5) / 8; }

Wave Kick3() {
    Phase ph;
    return Make(0.15, [&](double t) {
        // The pitch glides from 220 to 45 Hz over 80 ms, and the volume falls linearly to zero at
        // 0.15 s, both in frame steps.
        const double hz = Glide(220, 45, FrameTime(t) / 0.08);
        return Quant(TriAt(ph.Step(hz))) * Stepped(1 - FrameTime(t) / 0.15);
    });
}
Wave Snare3() {
    ChipNoise n(9000, false);
    Phase ph;
    return Make(0.15, [&](double t) {
        const double ft = FrameTime(t);
        const double blip = t < 0.025 ? Quant(TriAt(ph.Step(Glide(200, 120, t / 0.025)))) : 0.0;
        return 0.7 * n.Next() * Stepped(std::exp(-ft / 0.05)) + 0.6 * blip;
    });
}
Wave Hat3(double seconds, double tau) {
    ChipNoise n(40000, false);
    return Make(seconds, [&](double t) { return n.Next() * Stepped(std::exp(-FrameTime(t) / tau)) * 0.6; });
}
Wave Clap3() {
    ChipNoise n(6000, true);
    return Make(0.15, [&](double t) {
        const double ft = FrameTime(t);
        // FrameTime takes the values 0, 4.17, 8.33 … ms. The gate is open for the frames at 0 and
        // 4.17 ms and at 16.67 and 20.83 ms, shut between them, and open again from 33.3 ms, where
        // the decay begins.
        const double gate = (ft < 0.008 || (ft >= 0.016 && ft < 0.024) || ft >= 0.032) ? 1.0 : 0.0;
        return n.Next() * gate * Stepped(ft < 0.032 ? 1.0 : std::exp(-(ft - 0.032) / 0.04)) * 0.8;
    });
}
Wave Tom3(double from, double to, double seconds) {
    Phase ph;
    return Make(seconds, [&](double t) {
        const double ft = FrameTime(t);
        // Comparing the stepped phase against 0.5 gives a square wave. Its pitch glides over the
        // whole length while the volume falls linearly in frame steps.
        return 0.8 * (ph.Step(Glide(from, to, ft / seconds)) < 0.5 ? 1.0 : -1.0) * Stepped(1 - ft / seconds);
    });
}
Wave Crash3() {
    ChipNoise n(18000, false);
    return Make(0.4, [&](double t) { return n.Next() * Stepped(std::exp(-FrameTime(t) / 0.14)) * 0.7; });
}

// ---- Kit 4: lo-fi metal -----------------------------------------------------------------

// Holds every fourth sample and keeps six bits: the crushed sound of this kit.
Wave Crush(Wave w) {
    float held = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        // Every fourth sample is rounded to a multiple of 1/32 and held for the next three. For
        // example, 0.1 becomes floor(3.2 + 0.5) / 32 = 0.09375.
        if (i % 4 == 0) held = std::floor(w[i] * 32.0f + 0.5f) / 32.0f;
        w[i] = held;
    }
    // The 9 kHz low-pass then softens the corners of the held steps.
    Svf lp;
    lp.Set(9000, 0.7);
    for (float& v : w) v = static_cast<float>(lp.Low(v));
    return w;
}
// Struck metal: inharmonic partials, each with its own decay.
Wave Plate(double hz, double seconds, const std::vector<double>& ratios, double tau) {
    std::vector<Phase> ph(ratios.size());
    // Partial i decays with tau / (1 + 0.6 i) and is scaled by 1 / (1 + 0.3 i). With tau 0.18, the
    // fourth partial decays in about 64 ms at 1 / 1.9 of the level.
    return Make(seconds, [&](double t) {
        double v = 0;
        for (size_t i = 0; i < ratios.size(); ++i)
            v += SineAt(ph[i].Step(hz * ratios[i])) * AttackDecay(t, 0.001, tau / (1 + 0.6 * i)) / (1 + 0.3 * i);
        return v;
    });
}
Wave Kick4() {
    Phase ph;
    return Crush(Make(0.3, [&](double t) {
        // The sweep is driven hard, with a factor of 4, before Crush.
        return Drive(SineAt(ph.Step(60 + 80 * std::exp(-t / 0.025))) * AttackDecay(t, 0.001, 0.1), 4);
    }));
}
Wave Snare4() {
    Phase ring, tone;
    Noise n(402);
    return Crush(Make(0.22, [&](double t) {
        // White noise is ring-modulated by a 430 Hz sine, and a short 240 Hz tone sits beneath it.
        const double x = n.White() * SineAt(ring.Step(430));
        return x * AttackDecay(t, 0.001, 0.06) + 0.6 * SineAt(tone.Step(240)) * AttackDecay(t, 0.001, 0.04);
    }));
}
Wave Hat4(double seconds, double tau) {
    Phase car, mod;
    Svf hp;
    hp.Set(5000, 0.7);
    return Crush(Make(seconds, [&](double t) {
        // Phase modulation of a 3200 Hz carrier by 4500 Hz at index 3 gives the inharmonic
        // spectrum, which is then high-passed at 5 kHz.
        const double m = 3 * SineAt(mod.Step(4500));
        return hp.High(std::sin(TwoPi * car.Step(3200) + m)) * AttackDecay(t, 0.0005, tau);
    }));
}
Wave Clap4() {
    Noise n(405);
    Phase ring;
    Svf bp;
    bp.Set(1500, 1);
    return Crush(Make(0.2, [&](double t) {
        double env = 0;
        for (double at : {0.0, 0.01, 0.02}) env += t >= at ? std::exp(-(t - at) / 0.004) : 0.0;
        if (t >= 0.025) env += std::exp(-(t - 0.025) / 0.05);
        return bp.Band(n.White()) * SineAt(ring.Step(1500)) * env * 3;
    }));
}
Wave Pipe4() {
    Noise n(408);
    Wave w = Plate(700, 0.35, {1, 2.76, 5.4, 8.93}, 0.18);
    // Adds a noise strike that fades linearly over the first 200 samples. The size check keeps
    // short waves in bounds.
    for (size_t i = 0; i < 200 && i < w.size(); ++i) w[i] += 0.5f * n.White() * (1 - i / 200.0f);
    return Crush(w);
}

using Maker = Wave (*)();
// The captureless lambdas in kDrums convert to Maker, so plain functions and parameterised makers
// sit in one table.
struct Drum {
    int kit, n;
    double db;  // peak level: kick and snare lead, hats sit back
    Maker make;
};

// There are four kits of eight drums, 32 entries in all. DrumSample searches this table linearly.
const Drum kDrums[] = {
    {1, 1, -3, Kick1},
    {1, 2, -4, Snare1},
    {1, 3, -11, [] { return Hat1(0.07, 0.018, 103); }},
    {1, 4, -11, [] { return Hat1(0.35, 0.12, 104); }},
    {1, 5, -5, Clap1},
    {1, 6, -4, [] { return Tom1(105, 80, 0.35, 106); }},
    {1, 7, -5, [] { return Tom1(180, 140, 0.3, 107); }},
    {1, 8, -9, Crash1},
    {2, 1, -3, Kick2},
    {2, 2, -4, Snare2},
    {2, 3, -11, [] { return Hat2(0.08, 0.02); }},
    {2, 4, -11, [] { return Hat2(0.4, 0.15); }},
    {2, 5, -5, Clap2},
    {2, 6, -4, [] { return Tom2(90, 0.4, 206); }},
    {2, 7, -5, [] { return Tom2(150, 0.35, 207); }},
    {2, 8, -8, Cowbell2},
    {3, 1, -3, Kick3},
    {3, 2, -5, Snare3},
    {3, 3, -13, [] { return Hat3(0.05, 0.015); }},
    {3, 4, -13, [] { return Hat3(0.25, 0.08); }},
    {3, 5, -7, Clap3},
    {3, 6, -6, [] { return Tom3(160, 90, 0.2); }},
    {3, 7, -7, [] { return Tom3(280, 160, 0.18); }},
    {3, 8, -11, Crash3},
    {4, 1, -3, Kick4},
    {4, 2, -5, Snare4},
    {4, 3, -12, [] { return Hat4(0.07, 0.02); }},
    {4, 4, -12, [] { return Hat4(0.3, 0.1); }},
    {4, 5, -6, Clap4},
    {4, 6, -5, [] { return Crush(Plate(120, 0.35, {1, 1.59, 2.14, 2.3}, 0.25)); }},
    {4, 7, -6, [] { return Crush(Plate(210, 0.3, {1, 1.59, 2.14, 2.3}, 0.2)); }},
    {4, 8, -8, Pipe4},
};

}  // namespace

// Every music sample sits this far under the level it was designed at: at the default
// volumes the songs then leave room for the effects, and at full volume they stay under
// full scale.
constexpr double kMusicTrim = -8;

// Renders afresh on every call, so callers such as Score::Drums cache the result. A kit and number
// not found in kDrums gives an empty Wave.
Wave DrumSample(int kit, int n) {
    for (const Drum& d : kDrums)
        if (d.kit == kit && d.n == n) {
            Wave w = d.make();
            FadeEnds(w, 1, 5);
            // The level passed to Normalize is the drum's own level plus the trim; for example, a
            // kick at -3 gets -11.
            Normalize(w, d.db + kMusicTrim);
            return w;
        }
    return {};
}

namespace {

// Tonal samples share one loudness: scaled to an RMS level, never above -3 dBFS.
void Level(Wave& w, double rmsDb) {
    double sum = 0;
    for (float v : w) sum += double(v) * v;
    // Dividing by at least 1 keeps an empty wave from dividing by zero. An empty or silent wave
    // then returns unchanged.
    const double rms = std::sqrt(sum / std::max<size_t>(1, w.size()));
    const float peak = Peak(w);
    if (rms <= 0 || peak <= 0) return;
    // The gain is the smaller of the one that reaches the RMS target and the one that puts the
    // peak at -3 dBFS, so spiky samples end up below their RMS target.
    const double g = std::min(DbGain(rmsDb) / rms, DbGain(-3) / peak);
    for (float& v : w) v = static_cast<float>(v * g);
}

bool WriteSamples(const datagen::Paths& paths) {
    // Stops at the first failed write and returns false; files already written stay.
    const std::string dir = paths.Week() + "/music/";
    for (const Drum& d : kDrums) {
        const Wave w = DrumSample(d.kit, d.n);
        const std::string name = "d" + std::to_string(d.kit) + "-" + std::to_string(d.n) + ".wav";
        if (!WriteWav(dir + name, w)) {
            std::fprintf(stderr, "datagen: cannot write %s\n", name.c_str());
            return false;
        }
    }
    // With kMusicTrim added, the RMS targets become -18 dB for bass, -21 dB for lead and -20 dB
    // for accompaniment.
    const struct {
        Instrument inst;
        const char* stem;
        double rmsDb;
    } banks[] = {{Instrument::Bass, "bass", -10},
                 {Instrument::Lead, "lead", -13},
                 {Instrument::Accompany, "accompany", -12}};
    for (const auto& bank : banks) {
        const std::vector<Voice>& voices = Voices(bank.inst);
        for (size_t i = 0; i < voices.size(); ++i) {
            // The seed index restarts in each bank, so the first bass, lead and accompaniment
            // samples all use seed 900.
            Wave w = Sustained(voices[i], RecordedHz(bank.inst), 0.6, PartialLimit(bank.inst),
                               static_cast<uint32_t>(900 + i));
            Level(w, bank.rmsDb + kMusicTrim);
            char name[32];
            // Numbering starts at 01, so the first lead voice becomes lead01.wav.
            std::snprintf(name, sizeof name, "%s%02zu.wav", bank.stem, i + 1);
            if (!WriteWav(dir + name, w)) {
                std::fprintf(stderr, "datagen: cannot write %s\n", name);
                return false;
            }
        }
    }
    return true;
}

const datagen::Register reg("music_samples", WriteSamples);

}  // namespace
}  // namespace snd
