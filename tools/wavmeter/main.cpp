// Measures WAV files as the ear and the mixer meet them: wavmeter FILE.wav...
// One line a file: length, peak, loudness (RMS of the loudest 50 ms window), DC offset
// (the mean, in full-scale units), the quiet start before the first sample within 40 dB
// of the peak, and the samples at full scale (clipped).
//   wavmeter [--gain G] FILE.wav...
// --gain scales every sample first (a channel volume, as the mixer applies it): the figures
// are then those of the file as played at that volume, clipping included.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<float> s;  // interleaved, full scale 1
};

uint32_t Le(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

bool Read(const std::string& path, Wav& w) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const size_t len = Le(&b[at + 4], 4);
        const size_t body = at + 8;
        if (body + len > b.size()) return false;
        if (id == "fmt " && len >= 16) {
            w.channels = static_cast<int>(Le(&b[body + 2], 2));
            w.rate = static_cast<int>(Le(&b[body + 4], 4));
            w.bits = static_cast<int>(Le(&b[body + 14], 2));
        } else if (id == "data") {
            if (w.bits != 16 || w.channels < 1) return false;
            for (size_t i = 0; i + 1 < len; i += 2)
                w.s.push_back(static_cast<float>(static_cast<int16_t>(Le(&b[body + i], 2))) / 32768.0f);
            return true;
        }
        at = body + len + (len & 1);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    double gain = 1;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--gain") {
        gain = std::atof(argv[2]);
        first = 3;
    }
    if (argc <= first || !(gain > 0)) {
        std::fprintf(stderr, "usage: wavmeter [--gain G] FILE.wav...\n");
        return 2;
    }
    std::printf("%-28s %7s %7s %9s %8s %8s %8s\n", "file", "seconds", "peak dB", "loud dB", "dc", "lead ms",
                "clipped");
    int bad = 0;
    for (int a = first; a < argc; ++a) {
        Wav w;
        if (!Read(argv[a], w)) {
            std::fprintf(stderr, "wavmeter: cannot read %s\n", argv[a]);
            ++bad;
            continue;
        }
        for (float& v : w.s) v = static_cast<float>(v * gain);
        const size_t frames = w.s.size() / static_cast<size_t>(w.channels);
        double peak = 0, sum = 0;
        long clipped = 0;
        for (float v : w.s) {
            peak = std::max(peak, static_cast<double>(std::abs(v)));
            sum += v;
            if (v >= 32767.0f / 32768.0f || v <= -1.0f) ++clipped;
        }
        // Loudest 50 ms, over all channels together.
        const size_t win = static_cast<size_t>(w.rate / 20) * static_cast<size_t>(w.channels);
        double acc = 0, best = 0;
        for (size_t i = 0; i < w.s.size(); ++i) {
            acc += static_cast<double>(w.s[i]) * w.s[i];
            if (i >= win) acc -= static_cast<double>(w.s[i - win]) * w.s[i - win];
            best = std::max(best, acc);
        }
        const double loud = 10 * std::log10(std::max(best / static_cast<double>(std::max<size_t>(win, 1)), 1e-20));
        size_t lead = 0;
        while (lead < w.s.size() && std::abs(w.s[lead]) < peak * 0.01) ++lead;
        std::printf("%-28s %7.3f %7.1f %9.1f %8.4f %8.1f %8ld\n", argv[a],
                    static_cast<double>(frames) / w.rate, 20 * std::log10(std::max(peak, 1e-10)), loud,
                    sum / static_cast<double>(std::max<size_t>(w.s.size(), 1)),
                    1000.0 * static_cast<double>(lead / static_cast<size_t>(w.channels)) / w.rate, clipped);
    }
    return bad ? 1 : 0;
}
