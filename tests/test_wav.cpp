/*
 * Reads the data step's WAV files back and measures them. ReadWav accepts only an exact 44-byte
 * header in one fixed format and fills pcm; the Wav methods then measure that buffer, and LoudDb
 * passes the samples through Floats into LoudestDb.
 */
#include "tests/test_wav.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/test_files.h"

namespace qvtest {
namespace {

uint32_t U32(const std::string& s, size_t at) {
    // The top byte is widened to uint32_t before its shift by 24, which could overflow an int;
    // callers keep at+3 inside the string.
    return static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8 |
           static_cast<uint8_t>(s[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24;
}
uint16_t U16(const std::string& s, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

}  // namespace

int Wav::Peak() const {
    int p = 0;
    // The absolute value is taken as int, so -32768 gives 32768 without overflowing int16_t.
    for (int16_t v : pcm) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

double Wav::LoudDb() const { return LoudestDb(Floats(), 1); }

double Wav::Offset() const {
    double sum = 0;
    for (int16_t v : pcm) sum += v / 32768.0;
    // An empty sound gives 0 rather than a division by zero.
    return pcm.empty() ? 0 : sum / static_cast<double>(pcm.size());
}

double Wav::LeadMs() const {
    const int peak = Peak();
    size_t i = 0;
    while (i < pcm.size() && std::abs(static_cast<int>(pcm[i])) * 100 < peak) ++i;
    return static_cast<double>(i) * 1000.0 / 44100;
}

std::vector<float> Wav::Floats(float gain) const {
    std::vector<float> out;
    out.reserve(pcm.size());
    for (int16_t v : pcm) out.push_back(static_cast<float>(v) / 32768.0f * gain);
    return out;
}

Wav ReadWav(const std::string& path) {
    Wav w;
    const std::string s = ReadFile(path);
    // The comma expression sets the error and returns w with ok still false.
    if (s.size() < 44) return w.error = "too short", w;
    if (s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return w.error = "no RIFF/WAVE", w;
    // The RIFF size must match the file exactly, so trailing bytes are refused.
    if (U32(s, 4) != s.size() - 8) return w.error = "RIFF size", w;
    if (s.compare(12, 4, "fmt ") != 0 || U32(s, 16) != 16) return w.error = "fmt chunk", w;
    if (U16(s, 20) != 1 || U16(s, 22) != 1 || U32(s, 24) != 44100 || U32(s, 28) != 88200 ||
        U16(s, 32) != 2 || U16(s, 34) != 16)
        return w.error = "not PCM 16-bit mono 44100", w;
    if (s.compare(36, 4, "data") != 0 || U32(s, 40) != s.size() - 44) return w.error = "data chunk", w;
    w.pcm.resize((s.size() - 44) / 2);
    // Each little-endian pair is read unsigned, then taken as a signed sample.
    for (size_t i = 0; i < w.pcm.size(); ++i) w.pcm[i] = static_cast<int16_t>(U16(s, 44 + 2 * i));
    w.ok = true;
    return w;
}

double LoudestDb(const std::vector<float>& s, int channels) {
    // 44100 / 20 is 2205 frames, 50 ms, times the channel count for interleaved samples.
    const size_t win = static_cast<size_t>(44100 / 20 * channels);
    double acc = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        acc += static_cast<double>(s[i]) * s[i];
        // Only the last win squares stay in the running sum.
        if (i >= win) acc -= static_cast<double>(s[i - win]) * s[i - win];
        best = std::max(best, acc);
    }
    // The best sum is divided by the full window even when the input is shorter; the 1e-20 floor
    // gives -200 dB for silence, and a constant full-scale signal gives 0 dB.
    return 10 * std::log10(std::max(best / static_cast<double>(win), 1e-20));
}

}  // namespace qvtest
