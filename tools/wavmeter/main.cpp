// Measures sound files as the ear and the mixer meet them: wavmeter [--gain G] FILE...
// WAV or Ogg Vorbis, decoded by the game's own loader. One line a file: length, peak,
// loudness (RMS of the loudest 50 ms window), DC offset (the mean, in full-scale units), the
// quiet start before the first sample within 40 dB of the peak, and the samples at full
// scale (clipped).
// --gain scales every sample first (a channel volume, as the mixer applies it): the figures
// are then those of the file as played at that volume, clipping included.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"
#include "tools/shared/cli.h"

namespace {

const char* const kHelp =
    "usage: wavmeter [--gain G] FILE...\n"
    "Measures sound files (WAV or Ogg Vorbis) as the game's loader decodes them, one line a\n"
    "file: length in seconds, peak (dB of full scale), loudness (dB, RMS of the loudest 50 ms),\n"
    "DC offset, the quiet start in ms before the first sample within 40 dB of the peak, and\n"
    "the samples at full scale. A file that cannot be read is named with the reason; the exit\n"
    "status is then 1.\n"
    "\n"
    "options:\n"
    "  --gain G     scale every sample by G first (a channel volume, as the mixer applies it;\n"
    "               the default settings play effects at 0.25)\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  ./wavmeter --gain 0.25 Files/051/Theme.ogg Files/051/001.wav\n";

struct Wav {
    int channels = 0, rate = 0;
    std::vector<float> s;  // interleaved, full scale 1
};

// The file's samples, or why there are none.
bool Read(const std::string& path, Wav& w, std::string& why) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    std::fclose(f);
    const pf::Sound snd = pf::LoadSound(path);
    std::vector<short> pcm;
    const bool ok = snd && pf::SoundSamples(snd, pcm, w.channels, w.rate);
    if (snd) pf::FreeSound(snd);
    if (!ok) {
        why = pf::LoadProblem().empty() ? "no samples in it" : pf::LoadProblem();
        return false;
    }
    w.s.reserve(pcm.size());
    for (short v : pcm) w.s.push_back(static_cast<float>(v) / 32768.0f);
    return w.channels > 0 && w.rate > 0;
}

}  // namespace

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "wavmeter", kHelp);
    double gain = 1;
    std::vector<std::string> paths;
    while (!cli.Done()) {
        const std::string w = cli.Word();
        if (w == "--gain") {
            const std::string v = cli.Value(w, "a gain");
            char* end = nullptr;
            gain = std::strtod(v.c_str(), &end);
            if (end == v.c_str() || *end != '\0' || !(gain > 0) || !std::isfinite(gain))
                cli.Fail(w + " " + v + ": a gain above 0");
        } else if (tools::Cli::IsOption(w)) {
            cli.Fail(w + ": no such option");
        } else {
            paths.push_back(w);
        }
    }
    if (paths.empty()) cli.Fail("no file named");
    std::printf("%-28s %7s %7s %9s %8s %8s %8s\n", "file", "seconds", "peak dB", "loud dB", "dc", "lead ms",
                "clipped");
    int bad = 0;
    for (const std::string& path : paths) {
        Wav w;
        std::string why;
        if (!Read(path, w, why)) {
            std::fprintf(stderr, "wavmeter: cannot read %s: %s\n", path.c_str(), why.c_str());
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
        std::printf("%-28s %7.3f %7.1f %9.1f %8.4f %8.1f %8ld\n", path.c_str(),
                    static_cast<double>(frames) / w.rate, 20 * std::log10(std::max(peak, 1e-10)), loud,
                    sum / static_cast<double>(std::max<size_t>(w.s.size(), 1)),
                    1000.0 * static_cast<double>(lead / static_cast<size_t>(w.channels)) / w.rate, clipped);
    }
    return bad ? 1 : 0;
}
