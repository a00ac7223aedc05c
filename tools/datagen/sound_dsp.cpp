/*
 * Builds band-limited wavetables, either from harmonic amplitudes or from one sampled cycle, and
 * works on mono float waves in place: measuring, normalising, fading, DC removal, trimming,
 * levelling, look-ahead limiting, mixing, a comb-and-allpass reverb and 16-bit WAV output. The
 * levelling functions share the same measures: Level and LevelLimited read LoudestDb and Peak, and
 * LevelLimited alternates a gain step with LimitPeaks. Room pads the dry wave with silence before
 * Reverb runs, so the tail has room to decay. Times come in milliseconds or seconds and are turned
 * into sample counts.
 */
#include "tools/datagen/sound_dsp.h"

#include <algorithm>
#include <cstdio>
#include <deque>

namespace snd {

// Index 0 of amps is never read; harmonics 1..amps.size()-1 whose frequency h*f0 exceeds maxHz are
// skipped. Each phase is in cycles, added before the 2π factor. The sum is scaled to a peak of 1,
// and the 1e-9 floor keeps an all-silent table from dividing by zero.
Table::Table(const std::vector<double>& amps, double f0, double maxHz,
             const std::vector<double>& phases) {
    std::vector<double> acc(Size, 0.0);
    const int top = static_cast<int>(amps.size()) - 1;
    for (int h = 1; h <= top; ++h) {
        if (amps[h] == 0 || h * f0 > maxHz) continue;
        const double ph = h < static_cast<int>(phases.size()) ? phases[h] : 0.0;
        for (int i = 0; i < Size; ++i) acc[i] += amps[h] * std::sin(TwoPi * (h * (i / double(Size)) + ph));
    }
    double peak = 1e-9;
    for (double v : acc) peak = std::max(peak, std::abs(v));
    data_.resize(Size);
    for (int i = 0; i < Size; ++i) data_[i] = static_cast<float>(acc[i] / peak);
}

// Uses a discrete Fourier analysis of cycle, which needs at least Size samples, for each harmonic
// up to top, then resynthesises. DC is dropped because h starts at 1.
Table Table::FromSamples(const std::vector<double>& cycle, double f0, double maxHz,
                         const std::function<double(double)>& weight) {
    // Built once, thread-safely: the music renders on several threads.
    struct Trig {
        std::vector<double> s, c;
        Trig() : s(Size), c(Size) {
            for (int i = 0; i < Size; ++i) {
                s[i] = std::sin(TwoPi * i / Size);
                c[i] = std::cos(TwoPi * i / Size);
            }
        }
    };
    static const Trig trig;
    const std::vector<double>& sinT = trig.s;
    const std::vector<double>& cosT = trig.c;
    // Capped below half the table size and at maxHz; e.g. f0 100 and maxHz 8000 give 80 harmonics
    // if the table allows.
    const int top = std::min(Size / 2 - 1, static_cast<int>(maxHz / f0));
    std::vector<double> acc(Size, 0.0);
    for (int h = 1; h <= top; ++h) {
        double re = 0, im = 0;
        for (int i = 0; i < Size; ++i) {
            // The mask equals modulo Size only because Size is a power of two, so the tables
            // repeat for every harmonic.
            const int k = (h * i) & (Size - 1);
            re += cycle[i] * cosT[k];
            im += cycle[i] * sinT[k];
        }
        // 2/Size turns the raw sums into amplitudes; weight scales each harmonic by its frequency
        // in Hz.
        double g = 2.0 / Size;
        if (weight) g *= weight(h * f0);
        re *= g;
        im *= g;
        for (int i = 0; i < Size; ++i) {
            const int k = (h * i) & (Size - 1);
            acc[i] += re * cosT[k] + im * sinT[k];
        }
    }
    double peak = 1e-9;
    for (double v : acc) peak = std::max(peak, std::abs(v));
    Table t;
    t.data_.resize(Size);
    for (int i = 0; i < Size; ++i) t.data_[i] = static_cast<float>(acc[i] / peak);
    return t;
}

float Peak(const Wave& w) {
    float p = 0;
    for (float v : w) p = std::max(p, std::abs(v));
    return p;
}

void Normalize(Wave& w, double peakDb) {
    const float p = Peak(w);
    if (p <= 0) return;
    const float g = static_cast<float>(DbGain(peakDb) / p);
    for (float& v : w) v *= g;
}

// Linear ramps: the first sample becomes 0 and so does the last. If the two ramps overlap on a
// short wave, their gains multiply.
void FadeEnds(Wave& w, double inMs, double outMs) {
    const int n = static_cast<int>(w.size());
    const int a = std::min(n, Samples(inMs / 1000));
    const int b = std::min(n, Samples(outMs / 1000));
    for (int i = 0; i < a; ++i) w[i] *= static_cast<float>(i) / a;
    for (int i = 0; i < b; ++i) w[n - 1 - i] *= static_cast<float>(i) / b;
}

void RemoveDc(Wave& w, double hz) {
    if (w.empty()) return;
    double mean = 0;
    for (float v : w) mean += v;
    mean /= static_cast<double>(w.size());
    // One-pole high-pass coefficient. Running the filter forward and then backward cancels its
    // phase shift, and subtracting the mean first avoids a start-up step.
    const double a = std::exp(-TwoPi * hz / Rate);
    const auto pass = [&](auto first, auto last) {
        double prevIn = 0, out = 0;
        for (auto it = first; it != last; ++it) {
            const double x = *it;
            out = a * (out + x - prevIn);
            prevIn = x;
            *it = static_cast<float>(out);
        }
    };
    for (float& v : w) v = static_cast<float>(v - mean);
    pass(w.begin(), w.end());
    pass(w.rbegin(), w.rend());
}

// Finds the first sample within belowPeakDb of the peak and keeps keepMs before it. On a silent
// wave the limit is 0, so nothing is removed.
void TrimLead(Wave& w, double belowPeakDb, double keepMs) {
    const float limit = static_cast<float>(Peak(w) * DbGain(-belowPeakDb));
    size_t first = 0;
    while (first < w.size() && std::abs(w[first]) < limit) ++first;
    const size_t keep = static_cast<size_t>(Samples(keepMs / 1000));
    first = first > keep ? first - keep : 0;
    w.erase(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(first));
}

// Running sum of squares over a window of n samples; the loudest window gives the RMS. Silence
// returns -200, which the callers test for. Clamping at 0 guards against rounding that makes the
// running sum slightly negative.
double LoudestDb(const Wave& w, double windowMs) {
    const size_t n = std::max<size_t>(1, static_cast<size_t>(Samples(windowMs / 1000)));
    double sum = 0, best = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        sum += static_cast<double>(w[i]) * w[i];
        if (i >= n) sum -= static_cast<double>(w[i - n]) * w[i - n];
        best = std::max(best, sum);
    }
    const double rms = std::sqrt(std::max(best, 0.0) / static_cast<double>(n));
    return rms > 0 ? 20 * std::log10(rms) : -200;
}

// Gain that brings the loudest window to db, reduced if needed so the peak stays at ceilingDb.
void Level(Wave& w, double db, double ceilingDb) {
    const double now = LoudestDb(w, 50);
    const float p = Peak(w);
    if (now <= -200 || p <= 0) return;
    double g = DbGain(db - now);
    g = std::min(g, DbGain(ceilingDb) / p);
    for (float& v : w) v = static_cast<float>(v * g);
}

// need[i] is the gain that brings sample i to the ceiling; e.g. with the ceiling at 0.5, a sample
// of 1.0 needs 0.5.
void LimitPeaks(Wave& w, double ceilingDb, double aheadMs, double releaseMs) {
    const size_t n = w.size();
    if (n == 0) return;
    const double ceiling = DbGain(ceilingDb);
    const size_t ahead = std::max<size_t>(1, static_cast<size_t>(Samples(aheadMs / 1000.0)));
    std::vector<double> need(n);
    for (size_t i = 0; i < n; ++i) {
        const double a = std::abs(w[i]);
        need[i] = a > ceiling ? ceiling / a : 1.0;
    }
    // The least gain any sample of the next `ahead` needs, then its mean over the last
    // `ahead`: a ramp that is down to what a peak needs by the time the peak comes.
    std::vector<double> low(n);
    // Monotonic deque walked backwards gives the minimum need over i..i+ahead in amortised O(1).
    std::deque<size_t> q;  // indices of rising need, front the least
    for (size_t i = n; i-- > 0;) {
        while (!q.empty() && need[q.back()] >= need[i]) q.pop_back();
        q.push_back(i);
        while (q.front() > i + ahead) q.pop_front();
        low[i] = need[q.front()];
    }
    // Per-sample step for the one-pole recovery of gain back toward 1.
    const double release = 1.0 - std::exp(-1.0 / (releaseMs / 1000.0 * Rate));
    double sum = 0, g = 1;
    for (size_t i = 0; i < n; ++i) {
        sum += low[i];
        if (i >= ahead) sum -= low[i - ahead];
        // Before ahead samples have been summed, the missing ones count as gain 1, so the ramp
        // starts from unity.
        const double mean = i >= ahead ? sum / static_cast<double>(ahead) : (sum + static_cast<double>(ahead - 1 - i)) / static_cast<double>(ahead);
        g = std::min(mean, g + (1.0 - g) * release);
        // Taking the minimum with need[i] guarantees the sample ends at or under the ceiling, even
        // where the smoothed ramp has not come down far enough.
        w[i] = static_cast<float>(w[i] * std::min(g, need[i]));
    }
}

void LevelLimited(Wave& w, double db, double ceilingDb) {
    // Limiting takes a little off the loudness: aim again a few times.
    for (int pass = 0; pass < 10; ++pass) {
        const double now = LoudestDb(w, 50);
        if (now <= -200) return;
        const float g = static_cast<float>(DbGain(db - now));
        for (float& v : w) v *= g;
        LimitPeaks(w, ceilingDb);
    }
    Level(w, db, ceilingDb);  // the last pass, with the ceiling as a hard stop
}

void MixInto(Wave& dst, const Wave& src, int offset, double gain) {
    // A negative offset drops src entirely; dst grows with zeros to hold the whole of src.
    if (offset < 0) return;
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += static_cast<float>(src[i] * gain);
}

namespace {
// Feedback comb whose loop passes through a one-pole low-pass: damp near 1 keeps more of the old
// store and so darkens the tail.
struct Comb {
    std::vector<float> buf;
    size_t at = 0;
    float store = 0;
    float Run(float x, float feedback, float damp) {
        const float out = buf[at];
        store = out * (1 - damp) + store * damp;
        buf[at] = x + store * feedback;
        if (++at == buf.size()) at = 0;
        return out;
    }
};
// Allpass stage with a fixed 0.5 feedback, used to diffuse the comb output.
struct Allpass {
    std::vector<float> buf;
    size_t at = 0;
    float Run(float x) {
        const float b = buf[at];
        const float out = b - x;
        buf[at] = x + b * 0.5f;
        if (++at == buf.size()) at = 0;
        return out;
    }
};
}  // namespace

// Returns the wet signal only, at the input's length. spread lengthens every comb and
// half-lengthens the allpasses.
Wave Reverb(const Wave& in, double size, double damp, int spread) {
    static const int combLen[] = {1116, 1188, 1277, 1356};
    static const int apLen[] = {556, 441};
    Comb combs[4];
    Allpass aps[2];
    for (int i = 0; i < 4; ++i) combs[i].buf.assign(combLen[i] + spread, 0.0f);
    for (int i = 0; i < 2; ++i) aps[i].buf.assign(apLen[i] + spread / 2, 0.0f);
    // Feedback 0.7 to 0.98 for size 0..1.
    const float fb = static_cast<float>(0.7 + 0.28 * size);
    const float dp = static_cast<float>(damp);
    Wave out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // Input scaled by a quarter because the four comb outputs are summed.
        const float x = in[i] * 0.25f;
        float acc = 0;
        for (Comb& c : combs) acc += c.Run(x, fb, dp);
        for (Allpass& a : aps) acc = a.Run(acc);
        out[i] = acc;
    }
    return out;
}

Wave Room(const Wave& dry, double size, double damp, double wet, double tailSeconds) {
    Wave out = dry;
    // The silence appended here is where the tail rings out; without it the reverb would be cut at
    // the dry wave's end.
    out.resize(dry.size() + Samples(tailSeconds), 0.0f);
    const Wave tail = Reverb(out, size, damp, 0);
    for (size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(wet) * tail[i];
    return out;
}

// Writes the 44-byte header of a 16-bit mono PCM file. ok keeps track of every write, and the file
// is closed even after a failure.
bool WriteWav(const std::string& path, const Wave& w) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = true;
    const uint32_t dataBytes = static_cast<uint32_t>(w.size() * 2);
    auto u32 = [&](uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        ok = ok && std::fwrite(b, 1, 4, f) == 4;
    };
    auto u16 = [&](uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        ok = ok && std::fwrite(b, 1, 2, f) == 2;
    };
    // Assignment rather than &&, since this is the first write.
    ok = std::fwrite("RIFF", 1, 4, f) == 4;
    u32(36 + dataBytes);
    ok = ok && std::fwrite("WAVEfmt ", 1, 8, f) == 8;
    u32(16);
    u16(1);         // PCM
    u16(1);         // mono
    u32(Rate);
    u32(Rate * 2);  // bytes per second
    u16(2);         // block align
    u16(16);        // bits per sample
    ok = ok && std::fwrite("data", 1, 4, f) == 4;
    u32(dataBytes);
    std::vector<unsigned char> bytes(dataBytes);
    for (size_t i = 0; i < w.size(); ++i) {
        // Clamped to ±1 and scaled by 32767, so full scale becomes ±32767 and -32768 is never
        // written.
        const double v = Clamp(w[i], -1.0, 1.0) * 32767.0;
        const int16_t s = static_cast<int16_t>(std::lround(v));
        bytes[2 * i] = static_cast<unsigned char>(s & 0xff);
        bytes[2 * i + 1] = static_cast<unsigned char>((s >> 8) & 0xff);
    }
    ok = ok && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace snd
