// The played sound effects, NNN.wav in the week folder. One function per effect, each
// designed for the moment it plays; the table at the bottom names the file of each.
#include <cstdio>
#include <functional>

#include "tools/datagen/generator.h"
#include "tools/datagen/sound_dsp.h"

namespace {
using namespace snd;

// A short decaying note of a few harmonics, used by the jingles.
enum class Timbre { Sine, Pluck, Pulse, Square, Tri, Brass, Bell };

// The FM bell's sidebands spread with its index; high notes get less so that they stay
// below the top of the band instead of folding back as noise.
double BellIndex(double hz, double wanted) { return Clamp(std::min(wanted, 15000.0 / (3.5 * hz) - 1.2), 0.2, wanted); }

// Renders one enveloped note with the chosen timbre; `ph` and `ph2` carry phase across samples.
// Only Pulse, Square and Brass pass through `lp`, and Bell uses `ph2` as its modulator. The note
// is cut at `seconds` wherever the envelope has fallen to.
Wave Note(Timbre timbre, double hz, double seconds, double tau, double attack = 0.003) {
    Phase ph, ph2;
    Svf lp;
    // This is the fixed cutoff for Pulse and Square: six times the pitch, capped at 9 kHz. For
    // example, Midi(72) = 523.25 Hz gives 3139.5 Hz, while anything above 1500 Hz hits the cap.
    // Brass overwrites it every sample.
    lp.Set(std::min(9000.0, hz * 6), 0.7);
    // Make calls the lambda once per sample in time order, so the captured Phase and Svf state
    // advances sample by sample.
    return Make(seconds, [&](double t) {
        const double env = AttackDecay(t, attack, tau);
        double v = 0;
        switch (timbre) {
        case Timbre::Sine: v = SineAt(ph.Step(hz)); break;
        case Timbre::Pluck: {
            const double p = ph.Step(hz);
            // The second harmonic dies away with a 20 ms time constant and the third stays at
            // 0.12, so only the attack is bright.
            v = SineAt(p) + 0.35 * std::exp(-t / 0.02) * SineAt(2 * p) + 0.12 * SineAt(3 * p);
            break;
        }
        // PulseAt needs `ph.dt` for its edge corrections, and Step has just set it for `hz`, so
        // the Step call must come first in the same expression.
        case Timbre::Pulse: v = 0.7 * lp.Low(PulseAt(ph.Step(hz), ph.dt, 0.25)); break;
        case Timbre::Square: v = 0.7 * lp.Low(PulseAt(ph.Step(hz), ph.dt, 0.5)); break;
        case Timbre::Tri: v = TriAt(ph.Step(hz)); break;
        case Timbre::Brass: {
            // The cutoff opens from 1.5 to 6.5 times the pitch over the first 50 ms, like a brass
            // attack. At 392 Hz it goes from 588 Hz to 2548 Hz.
            lp.Set(hz * (1.5 + 5 * std::min(1.0, t / 0.05)), 0.9);
            // The two saws are detuned by ±0.2%, so they beat at 0.004·hz, which is about 1.6 Hz
            // at 392 Hz.
            const double a = SawAt(ph.Step(hz * 1.002), ph.dt);
            const double b = SawAt(ph2.Step(hz * 0.998), ph2.dt);
            v = 0.6 * lp.Low(a + b);
            break;
        }
        case Timbre::Bell: {
            const double p = ph.Step(hz);
            // Phase modulation by a sine at 3.5 times the pitch, with an index that decays over 80
            // ms. BellIndex(1318.5, 2.2) = 15000/4614.75 − 1.2 ≈ 2.05, and at 1046.5 Hz the result
            // is capped at 2.2.
            const double mod = BellIndex(hz, 2.2) * std::exp(-t / 0.08) * SineAt(ph2.Step(hz * 3.5));
            v = std::sin(TwoPi * p + mod);
            break;
        }
        }
        return v * env;
    });
}

// High sine grains scattered in time: the sparkle of captures, gifts and hats.
Wave Sparkle(double seconds, int grains, double lo, double hi, double from, double to, uint32_t seed) {
    // Draws per grain come in a fixed order (time, pitch, then decay inside the Note call), so a
    // given seed always scatters the same grains. Reordering the draws changes every sound that
    // uses it.
    Noise rnd(seed);
    Wave w(Samples(seconds), 0.0f);
    for (int g = 0; g < grains; ++g) {
        const double at = rnd.Uniform(from, to);
        const double hz = rnd.Uniform(lo, hi);
        // Grain level falls linearly from 1.0 at `from` to 0.4 at `to`. The 1e-9 keeps the
        // division finite when `from` equals `to`.
        const double amp = 1.0 - 0.6 * (at - from) / (to - from + 1e-9);
        const Wave grain = Note(Timbre::Sine, hz, 0.08, rnd.Uniform(0.012, 0.03), 0.001);
        MixInto(w, grain, Samples(at), amp);
    }
    // Leaves the wave exactly Samples(seconds) long, whatever the mixing did with grains that
    // start near the end.
    w.resize(Samples(seconds));
    return w;
}

// A square-wave hop whose pitch glides from 300 to 700 Hz over 0.11 s on a u^0.8 curve, clamped by
// Glide after that. At t = 0.055, u ≈ 0.574, which gives about 488 Hz.
Wave Jump() {
    Phase ph;
    Svf lp;
    lp.Set(3500, 0.7);
    const double d = 0.11;
    return Make(0.12, [&](double t) {
        const double hz = Glide(300, 700, std::pow(t / d, 0.8));
        // A 4 ms linear rise, then (1 − t/0.12)^0.6, which reaches zero at the last sample.
        const double env = std::min(1.0, t / 0.004) * std::pow(Clamp(1 - t / 0.12, 0, 1), 0.6);
        return env * lp.Low(PulseAt(ph.Step(hz), ph.dt, 0.5));
    });
}

// A landing: low-passed noise (700 Hz, 22 ms decay) over a sine thud gliding from 120 to 55 Hz in
// 0.1 s.
Wave Land() {
    Noise n(2);
    Svf lp;
    lp.Set(700, 0.8);
    Phase ph;
    return Make(0.13, [&](double t) {
        const double puff = lp.Low(n.White()) * AttackDecay(t, 0.003, 0.022);
        const double thud = SineAt(ph.Step(Glide(120, 55, t / 0.1))) * AttackDecay(t, 0.002, 0.04);
        return 0.9 * puff + thud;
    });
}

// A sine chirp from 600 to 1150 Hz runs to 70 ms and overlaps by 10 ms a triangle chirp from 800
// to 1700 Hz that starts at 60 ms. Band-passed noise sweeps from 1800 to 5500 Hz under a half-sine
// swell.
Wave AirJump() {
    Noise n(3);
    Svf bp;
    Phase a, b;
    return Make(0.17, [&](double t) {
        double v = 0;
        if (t < 0.07) v += SineAt(a.Step(Glide(600, 1150, t / 0.065))) * AttackDecay(t, 0.003, 0.03);
        if (t >= 0.06) {
            const double u = t - 0.06;
            v += TriAt(b.Step(Glide(800, 1700, u / 0.07))) * AttackDecay(u, 0.003, 0.04);
        }
        // The band-pass is retuned before each Band call, so the sweep follows t sample by sample.
        bp.Set(Glide(1800, 5500, t / 0.17), 1.2);
        const double air = bp.Band(n.White()) * std::sin(Pi * std::min(1.0, t / 0.17));
        return 0.8 * v + 0.9 * air;
    });
}

// Crunch is band-passed noise falling from 5500 to 1400 Hz over 0.12 s (held at 1400 Hz
// afterwards) at gain 2.2. A 1850 Hz tick decays in 7 ms, and seven early high grains are mixed
// under both.
Wave Break() {
    Noise n(4);
    Svf bp, click;
    Phase ph;
    Wave w = Make(0.16, [&](double t) {
        bp.Set(Glide(5500, 1400, t / 0.12), 1.4);
        const double crunch = bp.Band(n.White()) * AttackDecay(t, 0.001, 0.035) * 2.2;
        const double tick = SineAt(ph.Step(1850)) * AttackDecay(t, 0.0005, 0.007);
        return crunch + 0.7 * tick;
    });
    MixInto(w, Sparkle(0.16, 7, 2600, 6200, 0.0, 0.07, 44), 0, 0.35);
    return w;
}

// Two plucks, 1046.5 Hz then 1568 Hz at 50 ms. The second ends at 0.05 + 0.08 = 0.13 s, which is
// exactly the buffer length.
Wave PickUp() {
    Wave w(Samples(0.13), 0.0f);
    MixInto(w, Note(Timbre::Pluck, 1046.5, 0.06, 0.03), 0, 0.8);
    MixInto(w, Note(Timbre::Pluck, 1568.0, 0.08, 0.035), Samples(0.05), 1.0);
    w.resize(Samples(0.13));
    return w;
}

Wave Throw() {
    Noise n(6);
    Svf bp;
    return Make(0.12, [&](double t) {
        bp.Set(Glide(4200, 600, t / 0.12), 2.0);
        // This envelope is zero at both ends and peaks where (t/0.12)^0.7 = 0.5, that is at t ≈
        // 0.045 s, so the whoosh swells quickly and tails off slowly.
        const double env = std::pow(std::sin(Pi * std::pow(t / 0.12, 0.7)), 1.5);
        return bp.Band(n.White()) * env;
    });
}

Wave Capture() {
    Phase ph, pop;
    Wave w = Make(0.34, [&](double t) {
        double v = 0;
        if (t < 0.21) {
            // The pitch dips from 700 to 240 Hz over 90 ms, then climbs to 900 Hz over the next
            // 120 ms.
            const double hz = t < 0.09 ? Glide(700, 240, t / 0.09) : Glide(240, 900, (t - 0.09) / 0.12);
            // Full level to 0.18 s, then a linear fade that reaches zero at 0.21 s, where the tone
            // stops.
            v += SineAt(ph.Step(hz)) * std::min(1.0, t / 0.004) * (t < 0.18 ? 1.0 : (0.21 - t) / 0.03);
        }
        // The pop starts at 0.2 s, just under the tone's fade, and glides from 1200 to 2600 Hz in
        // 20 ms before decaying in 8 ms.
        if (t >= 0.2 && t < 0.24) v += 0.7 * SineAt(pop.Step(Glide(1200, 2600, (t - 0.2) / 0.02))) *
                                      AttackDecay(t - 0.2, 0.001, 0.008);
        return v;
    });
    MixInto(w, Sparkle(0.34, 14, 3000, 7500, 0.17, 0.3, 77), 0, 0.45);
    w.resize(Samples(0.34));
    return w;
}

Wave Turn() {
    // A wood block, recorded low: the game plays it about twice as fast.
    Noise n(8);
    Svf body, body2;
    body.Set(410, 14);
    body2.Set(1090, 10);
    Phase ph;
    return Make(0.12, [&](double t) {
        // Only the first 89 samples (i/44100 < 0.002) feed noise in. After that, the two high-Q
        // band-passes ring on by themselves at 410 Hz and 1090 Hz.
        const double hit = t < 0.002 ? n.White() : 0.0;
        const double v = body.Band(hit) * 6 + body2.Band(hit) * 3;
        return v * AttackDecay(t, 0.0005, 0.03) + 0.5 * SineAt(ph.Step(410)) * AttackDecay(t, 0.001, 0.015);
    });
}

Wave Letter() {
    // The bell's modulation index here is BellIndex(1318.5, 2.2) ≈ 2.05. A sine an octave up, with
    // a shorter decay, brightens the strike.
    Wave w = Note(Timbre::Bell, 1318.5, 0.35, 0.11, 0.001);
    MixInto(w, Note(Timbre::Sine, 2637, 0.35, 0.06, 0.001), 0, 0.35);
    return w;
}

Wave Token() {
    Phase a, b;
    return Make(0.12, [&](double t) {
        const double e = SineAt(a.Step(1318.5)) * AttackDecay(t, 0.001, 0.025);
        // AttackDecay gives zero for negative time, so this B6 tone starts 30 ms after the E6 one
        // without any branch.
        const double bb = SineAt(b.Step(1975.5)) * AttackDecay(t - 0.03, 0.001, 0.04);
        return 0.6 * e + 0.8 * bb;
    });
}

Wave Crumble() {
    // Crackles draw from their own generator, so their timing does not shift the rumble's noise.
    // `n` is read twice per sample, for the low-pass and the high-pass.
    Noise n(12), crack(121);
    Svf lp, hp;
    lp.Set(380, 0.8);
    hp.Set(2500, 0.7);
    Phase ph;
    double burst = 0;
    return Make(0.32, [&](double t) {
        const double env = AttackDecay(t, 0.01, 0.12);
        // Chance per sample is 320/Rate scaled by the envelope, so about 320 crackles per second
        // at the peak and fewer as it decays.
        if (crack.Uniform(0, 1) < 320.0 / Rate * env) burst = crack.Uniform(0.2, 0.5);
        // Multiplying by 0.99 per sample gives a time constant of about 100 samples (2.3 ms), so
        // each crackle is a short high-passed tick.
        burst *= 0.99;
        const double rumble = lp.Low(n.White()) * 3.5 + 0.5 * SineAt(ph.Step(58 + 10 * std::sin(TwoPi * 7 * t)));
        return env * rumble + burst * hp.High(n.White());
    });
}

Wave LifeLost() {
    // Bad news, said gently: two falling "wah"s, a round tone through a closing filter,
    // the second lower and longer.
    Phase ph, sub;
    Svf lp;
    return Make(0.62, [&](double t) {
        // The first wah runs from 0 to 0.22 s and the second from 0.24 s to the end. The 20 ms
        // between them is silent because `fall` reaches zero at u = len.
        const bool second = t >= 0.24;
        const double u = second ? t - 0.24 : t;
        const double len = second ? 0.38 : 0.22;
        const double from = second ? Midi(62) : Midi(67), to = second ? Midi(55) : Midi(64);
        // Only the second wah wobbles, by ±1.2% at 6 Hz.
        const double wobble = 1 + (second ? 0.012 * std::sin(TwoPi * 6 * u) : 0.0);
        const double hz = Glide(from, to, std::min(1.0, u / len)) * wobble;
        lp.Set(Glide(2600, 500, std::min(1.0, u / len)), 1.1);
        const double p = ph.Step(hz);
        // The saw enters at 0.25 in total. A sine at half the pitch, on its own phase, adds the
        // low body. `ph` and `lp` are not reset between wahs.
        const double body = lp.Low(0.6 * TriAt(p) + 0.5 * SawAt(p, ph.dt) * 0.5) + 0.45 * SineAt(sub.Step(hz * 0.5));
        const double rise = std::min(1.0, u / 0.012);
        const double fall = std::pow(Clamp(1 - u / len, 0, 1), second ? 0.7 : 1.2);
        return body * rise * fall;
    });
}

Wave Spit() {
    Noise n(14);
    Svf lp, formant;
    lp.Set(1600, 0.8);
    formant.Set(900, 3);
    Phase ph;
    return Make(0.15, [&](double t) {
        // An 8 ms burst of low-passed noise is the spit itself.
        const double p = lp.Low(n.White()) * AttackDecay(t, 0.0005, 0.008) * 2.5;
        const double tone = SineAt(ph.Step(Glide(520, 150, t / 0.12))) * AttackDecay(t - 0.01, 0.003, 0.045);
        // Noise multiplied by the falling tone and band-passed at 900 Hz with Q 3 gives a
        // vocal-like splutter that follows the tone's envelope.
        return p + tone + 0.8 * formant.Band(n.White() * tone);
    });
}

Wave Freeze() {
    // Recorded an octave low: the game plays it at twice the rate.
    static const double partials[] = {700, 934, 1181, 1412, 1763, 2101};
    Phase ph[6];
    Wave w = Make(0.8, [&](double t) {
        double v = 0;
        // Partial weights fall from 1.0 to 0.5 and sum to 4.5, so the division by 4 below keeps
        // the sum at or under 1.125 before the tremolo and envelope.
        for (int i = 0; i < 6; ++i) v += SineAt(ph[i].Step(partials[i])) * (1.0 - 0.1 * i);
        // Tremolo at 12 Hz, between 0.1 and 1.0.
        const double trem = 0.55 + 0.45 * std::sin(TwoPi * 12 * t);
        const double env = std::min(1.0, t / 0.02) * std::exp(-t / 0.35);
        return v * trem * env / 4;
    });
    MixInto(w, Sparkle(0.8, 18, 1800, 3800, 0.02, 0.5, 17), 0, 0.4);
    w.resize(Samples(0.8));
    return w;
}

Wave Stomp() {
    Noise n(19);
    Svf squish;
    Phase ph;
    return Make(0.15, [&](double t) {
        // A resonant low-pass (Q 4) sweeping from 1300 down to 200 Hz over the noise gives the
        // squelch. It is retuned before each Low call.
        squish.Set(Glide(1300, 200, t / 0.12), 4);
        const double thump = SineAt(ph.Step(Glide(110, 45, t / 0.1))) * AttackDecay(t, 0.002, 0.04);
        const double wet = squish.Low(n.White()) * AttackDecay(t, 0.002, 0.05) * 1.4;
        return thump + wet;
    });
}

Wave Shot() {
    Phase ph;
    Svf lp;
    lp.Set(6000, 0.7);
    return Make(0.1, [&](double t) {
        // A quarter-width pulse falling from 1200 to 400 Hz across the whole 0.1 s.
        const double hz = Glide(1200, 400, t / 0.1);
        return lp.Low(PulseAt(ph.Step(hz), ph.dt, 0.25)) * AttackDecay(t, 0.002, 0.05);
    });
}

Wave Spring() {
    Phase ph;
    return Make(0.26, [&](double t) {
        const double base = Glide(150, 330, t / 0.26);
        // The pitch rises from 150 to 330 Hz while an 18 Hz wobble of up to ±30% dies away with a
        // 90 ms time constant.
        const double hz = base * (1 + 0.3 * std::exp(-t / 0.09) * std::sin(TwoPi * 18 * t));
        const double p = ph.Step(hz);
        const double v = 0.6 * TriAt(p) + 0.5 * SineAt(p);
        return v * AttackDecay(t, 0.0015, 0.12);
    });
}

// Notes start `step` apart. Each note except the last rings 1.5 steps, so it overlaps the next.
// The last rings step + tail with a decay 1.8 times longer, so it ends exactly at the buffer's
// end. An empty list gives `tail` seconds of silence.
Wave Arpeggio(Timbre timbre, const std::vector<double>& notes, double step, double tail, double tau) {
    Wave w(Samples(step * notes.size() + tail), 0.0f);
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        MixInto(w, Note(timbre, Midi(notes[i]), last ? step + tail : step * 1.5, last ? tau * 1.8 : tau),
                Samples(step * i), 1.0);
    }
    w.resize(Samples(step * notes.size() + tail));
    return w;
}

// Both use 0.07 s steps, which gives a 0.32 s buffer whose last note runs from 0.21 to 0.32 s.
// HatOn rises with a pulse wave and HatOff falls through the same notes as triangles.
Wave HatOn() { return Arpeggio(Timbre::Pulse, {72, 76, 79, 84}, 0.07, 0.04, 0.06); }
Wave HatOff() { return Arpeggio(Timbre::Tri, {84, 79, 76, 72}, 0.07, 0.04, 0.06); }

// Each note is doubled an octave lower by a triangle at half gain. Notes start 80 ms apart and
// last 0.1 s; the last runs 0.22 s from 0.4 s, which fills the 0.62 s buffer.
Wave ExtraLife() {
    const double notes[] = {84, 88, 91, 96, 91, 96};
    const double at[] = {0, 0.08, 0.16, 0.24, 0.32, 0.4};
    Wave w(Samples(0.62), 0.0f);
    for (int i = 0; i < 6; ++i) {
        const bool last = i == 5;
        const double len = last ? 0.22 : 0.1;
        MixInto(w, Note(Timbre::Pulse, Midi(notes[i]), len, last ? 0.09 : 0.05), Samples(at[i]), 0.8);
        MixInto(w, Note(Timbre::Tri, Midi(notes[i] - 12), len, last ? 0.09 : 0.05), Samples(at[i]), 0.4);
    }
    w.resize(Samples(0.62));
    return w;
}

Wave Eat() {
    Noise n(25);
    Svf bp, hp;
    bp.Set(1500, 1.5);
    hp.Set(4000, 0.7);
    Phase ph;
    return Make(0.16, [&](double t) {
        // `u` restarts at 75 ms, so thump, crunch and click all strike a second time. The filters
        // keep their state across the restart.
        const double u = t < 0.075 ? t : t - 0.075;
        const double thump = SineAt(ph.Step(Glide(140, 70, u / 0.05))) * AttackDecay(u, 0.002, 0.02);
        const double crunch = bp.Band(n.White()) * AttackDecay(u, 0.001, 0.015) * 2.5;
        const double click = hp.High(n.White()) * AttackDecay(u, 0.0003, 0.002);
        return thump + crunch + click;
    });
}

Wave BossThrow() {
    Noise n(26);
    Svf bp, lp;
    lp.Set(650, 1.2);
    Phase ph;
    return Make(0.25, [&](double t) {
        bp.Set(Glide(1500, 280, t / 0.25), 1.5);
        // Zero at both ends, peaking at t ≈ 0.079 s, where (t/0.25)^0.6 = 0.5.
        const double env = std::sin(Pi * std::pow(t / 0.25, 0.6));
        const double whoosh = bp.Band(n.White()) * 1.8;
        // The saw slides linearly from 78 to 66 Hz through the 650 Hz low-pass, and its level
        // swings between 0.2 and 1.0 at 31 Hz.
        const double growl = lp.Low(SawAt(ph.Step(78 - 12 * t / 0.25), ph.dt)) * (0.6 + 0.4 * std::sin(TwoPi * 31 * t));
        return env * (whoosh + 0.9 * growl);
    });
}

Wave Blip() {
    Phase ph;
    return Make(0.05, [&](double t) {
        // The last sample is at 2204/44100 < 0.05 s, so the base of the power stays positive.
        return SineAt(ph.Step(1000)) * std::min(1.0, t / 0.003) * std::pow(1 - t / 0.05, 1.5);
    });
}

// Two pickup notes lead into a three-note chord at 0.22 s that lasts 0.33 s, ending at the 0.55 s
// buffer end. Room is called with no tail, so the reverb stays inside that length.
Wave LevelStart() {
    Wave w(Samples(0.55), 0.0f);
    MixInto(w, Note(Timbre::Brass, Midi(79), 0.12, 0.2), 0, 0.7);
    MixInto(w, Note(Timbre::Brass, Midi(84), 0.12, 0.2), Samples(0.11), 0.7);
    MixInto(w, Note(Timbre::Brass, Midi(88), 0.33, 0.16), Samples(0.22), 0.7);
    MixInto(w, Note(Timbre::Brass, Midi(84), 0.33, 0.16), Samples(0.22), 0.5);
    MixInto(w, Note(Timbre::Brass, Midi(79), 0.33, 0.16), Samples(0.22), 0.4);
    w.resize(Samples(0.55));
    return Room(w, 0.4, 0.4, 0.2, 0.0);
}

Wave LevelEnd() {
    const double run[] = {72, 74, 76, 77, 79, 81, 83};
    Wave w(Samples(0.82), 0.0f);
    // Seven notes 50 ms apart; the last starts at 0.3 s and ends at 0.38 s, overlapping the chord
    // at 0.35 s.
    for (int i = 0; i < 7; ++i) MixInto(w, Note(Timbre::Pulse, Midi(run[i]), 0.08, 0.04), Samples(0.05 * i), 0.7);
    for (double n : {84.0, 88.0, 91.0, 96.0}) {
        // Each chord tone is a square with a quieter FM bell, 0.47 s long, ending exactly at 0.82
        // s.
        MixInto(w, Note(Timbre::Square, Midi(n), 0.47, 0.17), Samples(0.35), 0.35);
        MixInto(w, Note(Timbre::Bell, Midi(n), 0.47, 0.2), Samples(0.35), 0.15);
    }
    w.resize(Samples(0.82));
    return Room(w, 0.5, 0.4, 0.25, 0.0);
}

Wave Join() {
    Phase a, b;
    return Make(0.15, [&](double t) {
        double v = 0;
        // Each chirp starts 20% (the second 25%) sharp and settles onto its note with a 6 ms time
        // constant. The second one takes over at 60 ms.
        if (t < 0.06) v += SineAt(a.Step(Midi(79) * (1 + 0.2 * std::exp(-t / 0.006)))) * AttackDecay(t, 0.002, 0.025);
        const double u = t - 0.06;
        if (u >= 0) v += SineAt(b.Step(Midi(84) * (1 + 0.25 * std::exp(-u / 0.006)))) * AttackDecay(u, 0.002, 0.035);
        return v;
    });
}

Wave TrailLost() {
    Phase ph;
    Svf f1, f2;
    f1.Set(700, 5);
    f2.Set(1150, 5);
    return Make(0.26, [&](double t) {
        const bool second = t >= 0.11;
        const double u = second ? t - 0.11 : t;
        // E5 until 0.11 s, then C5 sagging by 6% over 0.15 s.
        const double hz = second ? Midi(72) * Glide(1.0, 0.94, u / 0.15) : Midi(76);
        const double src = SawAt(ph.Step(hz), ph.dt);
        const double env = AttackDecay(u, 0.008, second ? 0.08 : 0.06) * (second ? 1.0 : 0.9);
        // Two band-passes at 700 and 1150 Hz (Q 5) shape the saw like a vowel, with 15% of the raw
        // saw kept.
        return env * (f1.Band(src) * 1.2 + f2.Band(src) * 0.8 + 0.15 * src);
    });
}

Wave HatOn2() {
    // 42 grains spread over the first 0.32 s. The air below is the same length, so the mix adds no
    // samples.
    Wave w = Sparkle(0.4, 42, 2500, 7200, 0.0, 0.32, 32);
    Noise n(320);
    Svf bp;
    Wave air = Make(0.4, [&](double t) {
        bp.Set(Glide(3000, 9000, t / 0.4), 3);
        return bp.Band(n.White()) * std::sin(Pi * t / 0.4) * 0.5;
    });
    MixInto(w, air, 0, 1.0);
    return w;
}

Wave Explosion(uint32_t seed, double seconds, double thumpHz, double tau, double drive) {
    Noise n(seed), crack(seed + 1);
    Svf lp;
    Phase ph;
    double burst = 0;
    return Make(seconds, [&](double t) {
        // The square-root curve closes the low-pass fast at first, from 6000 Hz towards 140 Hz.
        lp.Set(Glide(6000, 140, std::pow(t / seconds, 0.5)), 0.8);
        const double env = AttackDecay(t, 0.002, tau);
        // About 60 bursts a second. Each one raises the noise by (1 + burst) and fades by 0.998
        // per sample, a time constant of about 500 samples (11 ms).
        if (crack.Uniform(0, 1) < 60.0 / Rate) burst = crack.Uniform(0.3, 0.8);
        burst *= 0.998;
        const double body = lp.Low(n.White() * (1 + burst)) * 2.2 * env;
        const double thump = SineAt(ph.Step(Glide(thumpHz * 1.8, thumpHz, t / 0.15))) * AttackDecay(t, 0.002, tau * 0.6);
        // Drive maps 1 to 1 (tanh(a)/tanh(a)), and larger amounts round the loud start off harder.
        return Drive(body + thump, drive);
    });
}

Wave Boom() {
    // Seed 34, 0.7 s, a 50 Hz thump, 0.17 s decay and drive 2, then a 120 ms fade at the end.
    Wave w = Explosion(34, 0.7, 50, 0.17, 2.0);
    FadeEnds(w, 0, 120);
    return w;
}

Wave Roll(double seconds, uint32_t seed) {
    Noise n(seed);
    Svf lp;
    lp.Set(900, 0.7);
    Phase ph;
    return Make(seconds, [&](double t) {
        // fmod restarts every 1/24 s (41.7 ms), giving 24 strokes a second, each decaying over 12
        // ms.
        const double stroke = std::exp(-std::fmod(t, 1 / 24.0) / 0.012);
        // Rises from 0.3 to full by 0.42 s and fades linearly to zero over the last 0.5 s.
        const double swell = std::min(1.0, 0.3 + t / 0.6) * (t > seconds - 0.5 ? (seconds - t) / 0.5 : 1.0);
        return swell * stroke * (lp.Low(n.White()) * 1.5 + 0.6 * SineAt(ph.Step(68)));
    });
}

Wave BossDown() {
    Wave w(Samples(1.5), 0.0f);
    MixInto(w, Roll(1.5, 35), 0, 0.45);
    const double lead[] = {67, 72, 76};
    // Pickup notes 0.15 s apart, then at 0.45 s a five-note chord with a 10 ms attack that lasts
    // 1.05 s and ends at 1.5 s.
    for (int i = 0; i < 3; ++i) MixInto(w, Note(Timbre::Brass, Midi(lead[i]), 0.17, 0.3), Samples(0.15 * i), 0.55);
    for (double n : {79.0, 76.0, 72.0, 67.0, 60.0}) MixInto(w, Note(Timbre::Brass, Midi(n), 1.05, 0.45, 0.01), Samples(0.45), 0.4);
    Noise n(351);
    Svf hp;
    hp.Set(4500, 0.7);
    // High-passed noise with a 0.35 s decay as the cymbal crash. It is placed at 0.45 s and ends
    // at 1.45 s, inside the buffer.
    Wave crash = Make(1.0, [&](double t) { return hp.High(n.White()) * AttackDecay(t, 0.001, 0.35); });
    MixInto(w, crash, Samples(0.45), 0.35);
    w.resize(Samples(1.5));
    Wave r = Room(w, 0.6, 0.35, 0.3, 0.0);
    FadeEnds(r, 0, 150);
    return r;
}

Wave BossHit() {
    static const double ratio[] = {1, 2.76, 5.40, 8.93, 13.34};
    static const double decay[] = {0.12, 0.08, 0.05, 0.035, 0.025};
    Phase ph[5], low;
    Noise n(36);
    return Make(0.26, [&](double t) {
        double v = 0;
        // Five partials of 520 Hz at fixed non-integer ratios, up to about 6.9 kHz. Each higher
        // partial is quieter (1/(1 + 0.3i)) and decays faster (120 ms down to 25 ms).
        for (int i = 0; i < 5; ++i) v += SineAt(ph[i].Step(520 * ratio[i])) * AttackDecay(t, 0.0005, decay[i]) / (1 + 0.3 * i);
        const double hit = SineAt(low.Step(Glide(120, 70, t / 0.05))) * AttackDecay(t, 0.001, 0.04);
        // A 3 ms noise click marks the impact.
        return 0.6 * v + hit + n.White() * AttackDecay(t, 0.0002, 0.003);
    });
}

Wave HpOut() {
    // Deeper and harder than Boom: a 38 Hz thump with drive 3.0, followed by 30 grains between
    // 0.12 and 0.5 s.
    Wave w = Explosion(37, 0.6, 38, 0.2, 3.0);
    MixInto(w, Sparkle(0.6, 30, 2500, 8000, 0.12, 0.5, 370), 0, 0.35);
    w.resize(Samples(0.6));
    FadeEnds(w, 0, 60);
    return w;
}

Wave Gift() {
    const double scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
    Wave w(Samples(0.42), 0.0f);
    // Each of the eight bells starts 40 ms after the previous one and is 40 ms shorter. For i = 7
    // the bell starts at 0.28 s and lasts 0.14 s, so all end at 0.42 s.
    for (int i = 0; i < 8; ++i) MixInto(w, Note(Timbre::Bell, Midi(scale[i]), 0.42 - 0.04 * i, 0.12), Samples(0.04 * i), 0.6);
    w.resize(Samples(0.42));
    Wave r = Room(w, 0.5, 0.3, 0.3, 0.0);
    FadeEnds(r, 0, 40);
    return r;
}

Wave TubularBell(double hz, double seconds) {
    static const double ratio[] = {1, 2.0, 3.01, 4.16, 5.43};
    static const double amp[] = {1, 0.6, 0.4, 0.25, 0.15};
    Phase ph[5];
    return Make(seconds, [&](double t) {
        double v = 0;
        // The upper ratios are slightly stretched and the decays shorten as 0.3/(1 + 0.5i): 0.3,
        // 0.2, 0.15, 0.12 and 0.1 s. The amplitudes sum to 2.4, hence the halving.
        for (int i = 0; i < 5; ++i) v += amp[i] * SineAt(ph[i].Step(hz * ratio[i])) * AttackDecay(t, 0.001, 0.3 / (1 + 0.5 * i));
        return v / 2;
    });
}

Wave Award() {
    Wave w(Samples(0.5), 0.0f);
    MixInto(w, TubularBell(Midi(91), 0.5), 0, 0.9);
    // The second bell starts at 0.15 s and lasts 0.35 s, ending with the buffer.
    MixInto(w, TubularBell(Midi(96), 0.35), Samples(0.15), 1.0);
    w.resize(Samples(0.5));
    Wave r = Room(w, 0.5, 0.3, 0.25, 0.0);
    FadeEnds(r, 0, 60);
    return r;
}

Wave HatBurst() {
    // The burst hits at once: a pop and a falling knock, then the spray of air falling away.
    Noise n(40), spray(401);
    Svf bp;
    Phase ph;
    return Make(0.36, [&](double t) {
        // The pop glides from 950 to 200 Hz within 60 ms, and a 4 ms noise click sharpens its
        // edge.
        const double pop = SineAt(ph.Step(Glide(950, 200, std::min(1.0, t / 0.06)))) * AttackDecay(t, 0.001, 0.03) +
                           n.White() * AttackDecay(t, 0.0002, 0.004);
        bp.Set(Glide(4200, 600, std::pow(std::min(1.0, t / 0.36), 0.6)), 1.6);
        // The spray has its own generator, so the click's noise and the air's noise are
        // independent.
        const double air = bp.Band(spray.White()) * AttackDecay(t, 0.002, 0.09) * 1.6;
        return pop + air;
    });
}

Wave Splat() {
    Noise n(41);
    Svf lp;
    Wave w = Make(0.25, [&](double t) {
        // A resonant low-pass (Q 6) falling from 2200 to 180 Hz turns the noise into a wet slap.
        lp.Set(Glide(2200, 180, t / 0.25), 6);
        return lp.Low(n.White()) * AttackDecay(t, 0.002, 0.07);
    });
    Noise rnd(411);
    for (int i = 0; i < 5; ++i) {
        // Droplet start times and pitches come from their own seed in a fixed order. Drops start
        // before 0.16 s and last 30 ms, so they end inside the 0.25 s buffer.
        const double at = rnd.Uniform(0.02, 0.16);
        Phase ph;
        const double f0 = rnd.Uniform(500, 900);
        // `ph` is declared inside the loop, so each droplet starts at phase zero. Each drop chirps
        // from f0 up to 2.2 times f0.
        Wave drop = Make(0.03, [&](double t) { return SineAt(ph.Step(Glide(f0, f0 * 2.2, t / 0.03))) * AttackDecay(t, 0.001, 0.01); });
        MixInto(w, drop, Samples(at), 0.25);
    }
    w.resize(Samples(0.25));
    return w;
}

Wave Select() {
    // A fifth of two squares started together, the upper one at 0.8.
    Wave w = Note(Timbre::Square, Midi(84), 0.15, 0.05);
    MixInto(w, Note(Timbre::Square, Midi(91), 0.15, 0.05), 0, 0.8);
    return w;
}

Wave Cursor() {
    Phase ph;
    Noise n(99);
    Svf hp;
    hp.Set(6000, 0.7);
    return Make(0.04, [&](double t) {
        // A 2500 Hz tick decaying in 5 ms, over 2 ms of noise above 6 kHz.
        return SineAt(ph.Step(2500)) * AttackDecay(t, 0.0005, 0.005) + 0.4 * hp.High(n.White()) * AttackDecay(t, 0.0002, 0.002);
    });
}

// Loudness of the loudest 50 ms, in dB of full scale: the sounds heard all the time sit
// a little lower, the rare big moments a little higher. At the default volumes (a quarter)
// even the everyday ones sit at or above the level music, so play can be heard over it.
constexpr double Often = -9.5, Usual = -9.5, Big = -8.5;

// `id` becomes the file number, `make` builds the raw sound, and `loud` is its LoudestDb target.
struct Effect {
    int id;
    Wave (*make)();
    double loud;
};

// Ids need not be consecutive. Each entry writes %03d.wav, so two entries with the same id would
// write the same file, the later one last.
const Effect kEffects[] = {
    {1, Jump, Often},        {2, Land, Often},        {3, AirJump, Often},    {4, Break, Usual},
    {5, PickUp, Often},      {6, Throw, Often},       {7, Capture, Usual},    {8, Turn, Often},
    {10, Letter, Usual},     {11, Token, Often},      {12, Crumble, Often},   {13, LifeLost, Usual},
    {14, Spit, Usual},       {17, Freeze, Usual},     {19, Stomp, Often},     {20, Shot, Usual},
    {22, Spring, Often},     {23, HatOn, Usual},      {24, ExtraLife, Big},   {25, Eat, Often},
    {26, BossThrow, Usual},  {27, Blip, Often},       {28, LevelStart, Big},  {29, LevelEnd, Big},
    {30, Join, Usual},       {31, TrailLost, Usual},  {32, HatOn2, Usual},    {33, HatOff, Usual},
    {34, Boom, Big},         {35, BossDown, Big},     {36, BossHit, Usual},   {37, HpOut, Usual},
    {38, Gift, Usual},       {39, Award, Big},        {40, HatBurst, Usual},  {41, Splat, Usual},
    {98, Select, Often},     {99, Cursor, Often},
};

// Runs every effect through the same clean-up and levelling in table order. It stops at the first
// failed write and returns false, leaving the files already written in place.
bool WriteEffects(const datagen::Paths& paths) {
    for (const Effect& e : kEffects) {
        Wave w = e.make();
        // Uncentred pulses leave an offset; a late start is a delay the player feels.
        RemoveDc(w, 20);
        // Keeps 0.5 ms before the first sample within 40 dB of the peak.
        TrimLead(w, 40, 0.5);
        // The trim can start the wave on a non-zero sample; the 3 ms fade-in and 5 ms fade-out
        // bring both ends to zero.
        FadeEnds(w, 3, 5);
        // Reaches the target loudness by limiting the peaks that would pass −1 dBFS, not by
        // lowering the whole sound.
        LevelLimited(w, e.loud, -1.0);
        // The limiter pulls the crests of one side more than the other: centre again.
        RemoveDc(w, 20);
        FadeEnds(w, 3, 5);
        // The second RemoveDc and fade change the samples, so the level is set once more with
        // plain Level, which holds the peak at or under −1 dBFS by gain alone.
        Level(w, e.loud, -1.0);
        char name[16];
        // Ids 0 to 999 give names like /007.wav. The leading slash joins the name onto the week
        // folder path.
        std::snprintf(name, sizeof name, "/%03d.wav", e.id);
        if (!WriteWav(paths.Week() + name, w)) {
            // `name + 1` skips the slash in the message.
            std::fprintf(stderr, "datagen: cannot write %s\n", name + 1);
            return false;
        }
    }
    return true;
}

// Built during static initialisation, it passes WriteEffects to datagen::Register under the name
// sound_effects.
const datagen::Register reg("sound_effects", WriteEffects);

}  // namespace
