// The generated sounds as tests read them: a checked reader for the data step's WAV files
// and the loudness measure the level checks share.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qvtest {

// A sound as the data step writes it: 16-bit mono PCM at 44.1 kHz.
struct Wav {
    bool ok = false;
    std::string error;  // what was wrong with the file when not ok
    std::vector<int16_t> pcm;

    double Seconds() const { return static_cast<double>(pcm.size()) / 44100.0; }
    int Peak() const;
    // Loudness: the RMS of the loudest 50 ms, in dB of full scale.
    double LoudDb() const;
    // The mean, in full-scale units.
    double Offset() const;
    // Milliseconds before the first sample within 40 dB of the peak.
    double LeadMs() const;
    // The samples in full-scale units, times the gain.
    std::vector<float> Floats(float gain = 1.0f) const;
};

// Checks the whole RIFF layout: a PCM 16-bit mono 44.1 kHz format chunk in a 44-byte
// header and a data chunk that ends the file exactly.
Wav ReadWav(const std::string& path);

// Loudness as the ear meets it: the RMS of the loudest 50 ms of interleaved samples (in
// full-scale units), over all channels, in dB of full scale.
double LoudestDb(const std::vector<float>& samples, int channels);

}  // namespace qvtest
