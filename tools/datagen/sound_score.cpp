/*
 * Renders text-written music into a stereo buffer and encodes it as Ogg Vorbis. A Score allocates
 * left, right and mono reverb-send buffers for the full length at construction. Note renders one
 * tone with Render (plucked string, FM bell or cached wavetable) and Sample adds any wave at a
 * beat position. Melody, Pad, Bass, Arp and Drums turn token strings and chord lists into those
 * calls, and each returns the beat after its span. FadeOut only records times; Finish must come
 * after all placements, and it adds the reverb, normalises the peak and applies the fades.
 */
#include "tools/datagen/sound_score.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace snd {

// The table gives pitch classes for A to G, any number of # or b may follow, and the octave is one
// digit. The result is (octave + 1) · 12 + pc: "C4" gives 60 and "C#6" gives 85. Tokens such as
// "-" or "." give -1.
int NoteNumber(const std::string& name) {
    static const int letter[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
    int pc = letter[name[0] - 'A'];
    size_t i = 1;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) pc += name[i++] == '#' ? 1 : -1;
    if (i >= name.size() || name[i] < '0' || name[i] > '9') return -1;
    return (name[i] - '0' + 1) * 12 + pc;
}

// The letter's pitch class comes from NoteNumber, and accidentals then shift it and wrap it into
// 0–11. An unlisted or empty suffix gives a major triad. For example, "Asus4" gives root 9 with 0
// 5 7, and "Bm" gives root 11 with 0 3 7.
Chord ParseChord(const std::string& name) {
    Chord c;
    const int n = NoteNumber(name.substr(0, 1) + "4");
    c.root = n % 12;
    size_t i = 1;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) c.root += name[i++] == '#' ? 1 : -1;
    c.root = (c.root + 12) % 12;
    const std::string q = name.substr(i);
    if (q == "m") c.intervals = {0, 3, 7};
    else if (q == "7") c.intervals = {0, 4, 7, 10};
    else if (q == "m7") c.intervals = {0, 3, 7, 10};
    else if (q == "maj7") c.intervals = {0, 4, 7, 11};
    else if (q == "sus2") c.intervals = {0, 2, 7};
    else if (q == "sus4") c.intervals = {0, 5, 7};
    else if (q == "add9") c.intervals = {0, 4, 7, 14};
    else if (q == "dim") c.intervals = {0, 3, 6};
    else c.intervals = {0, 4, 7};
    return c;
}

// Reads one chord per whitespace-separated token; the callers treat each chord as one four-beat
// bar.
std::vector<Chord> ParseBars(const std::string& names) {
    std::vector<Chord> out;
    std::istringstream in(names);
    std::string tok;
    while (in >> tok) out.push_back(ParseChord(tok));
    return out;
}

namespace {

std::vector<std::string> Tokens(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string tok;
    while (in >> tok) out.push_back(tok);
    return out;
}

// Lowest note at or above low with the given pitch class.
int AtOrAbove(int low, int pc) {
    int n = low;
    while (((n % 12) + 12) % 12 != pc) ++n;
    return n;
}

// The chord's tones from low upward, within the octave above low (extensions folded in).
std::vector<int> Voicing(const Chord& c, int low) {
    std::vector<int> v;
    // Every tone lands in [low, low + 11], so an add9's 14 folds onto 2. A C chord at low 55 gives
    // 55, 60, 64, an inversion that depends on low.
    for (int iv : c.intervals) v.push_back(AtOrAbove(low, (c.root + iv) % 12));
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

void Pan(double pan, float& gl, float& gr) {
    // Constant-power panning scaled by √2, so the centre gives gain 1 on both sides: pan 0 gives
    // cos(π/4)·√2 = 1. Pan -1 gives 1.414 on the left and 0 on the right.
    const double a = (Clamp(pan, -1, 1) + 1) * Pi / 4;
    gl = static_cast<float>(std::cos(a) * std::sqrt(2.0));
    gr = static_cast<float>(std::sin(a) * std::sqrt(2.0));
}

}  // namespace

Score::Score(double bpm, double totalSeconds, double roomSize, double roomWet)
    : bpm_(bpm), roomSize_(roomSize), roomWet_(roomWet) {
    // The buffers never grow: anything placed past totalSeconds is cut off in Sample.
    const size_t n = Samples(totalSeconds);
    l_.assign(n, 0.0f);
    r_.assign(n, 0.0f);
    send_.assign(n, 0.0f);
}

const Table& Score::TableFor(const Voice* v, int midi, double maxHz) {
    // maxHz is not part of the key. A later call with the same voice and note reuses the table
    // built with the first call's maxHz.
    const auto key = std::make_pair(v, midi);
    auto it = tables_.find(key);
    if (it == tables_.end()) it = tables_.emplace(key, Table::FromCycle(v->shape, Midi(midi), maxHz, v->weight)).first;
    return it->second;
}

// The wave is held + release samples long. The envelope rises linearly over attack, then falls
// exponentially to sustain if decay > 0, otherwise stays at 1; past held it is scaled linearly
// down to zero over the release.
Wave Score::Render(const Patch& p, int midi, double seconds, double vel) {
    const double hz = Midi(midi);
    const int held = Samples(seconds);
    const int rel = Samples(p.release);
    Wave w(held + rel);
    auto env = [&](int i) {
        const double t = i / double(Rate);
        double e = t < p.attack ? t / p.attack : 1.0;
        if (p.decay > 0 && t >= p.attack) e = p.sustain + (1 - p.sustain) * std::exp(-(t - p.attack) / p.decay);
        if (i >= held) e *= 1.0 - (i - held) / double(std::max(1, rel));
        return e;
    };
    if (p.tone == Tone::Pluck) {
        // Plucked string: a noise burst circulating in a tuned, damped delay line.
        const double period = Rate / hz - 0.5;  // the averaging filter adds half a sample
        const int n = std::max(2, static_cast<int>(period));
        // frac is the part of the period that the whole-sample line cannot give; the first-order
        // allpass coefficient a supplies that delay.
        const double frac = period - n;
        const double a = (1 - frac) / (1 + frac);  // allpass for the fractional part
        std::vector<double> line(n);
        // The seed comes from the note number, so the same pluck note gives the same noise every
        // build.
        Noise noise(static_cast<uint32_t>(midi * 7919 + 17));
        Svf soft;
        soft.Set(std::min(hz * 8, 12000.0), 0.7);
        for (double& x : line) x = soft.Low(noise.White());
        double prev = 0, apIn = 0, apOut = 0;
        const double loss = std::pow(0.001, 1.0 / (hz * 2.5));  // about 2.5 s to fade by 60 dB
        size_t at = 0;
        for (size_t i = 0; i < w.size(); ++i) {
            const double cur = line[at];
            const double avg = 0.5 * (cur + prev) * loss;
            prev = cur;
            const double y = a * avg + apIn - a * apOut;
            apIn = avg;
            apOut = y;
            line[at] = y;
            if (++at == line.size()) at = 0;
            // The output reads the line value before filtering, and the filtered value is written
            // back for the next pass.
            w[i] = static_cast<float>(cur * env(static_cast<int>(i)) * vel);
        }
        return w;
    }
    if (p.tone == Tone::Bell) {
        Phase car, mod;
        for (size_t i = 0; i < w.size(); ++i) {
            const double t = i / double(Rate);
            // Less index on high notes keeps the sidebands inside the band.
            const double top = Clamp(15000.0 / (3.5 * hz) - 1.2, 0.2, 2.3);
            const double index = std::min(top, 2.0 * std::exp(-t / 0.4) + 0.3);
            const double m = index * SineAt(mod.Step(hz * 3.5));
            // Adds 0.3 of a sine at twice the carrier phase as a second harmonic.
            const double v = std::sin(TwoPi * car.Step(hz) + m) + 0.3 * SineAt(car.p * 2);
            w[i] = static_cast<float>(v * env(static_cast<int>(i)) * vel * 0.7);
        }
        return w;
    }
    // Any patch that is neither Pluck nor Bell must have a non-null voice.
    const Table& table = TableFor(p.voice, midi, p.maxHz);
    const Table* tablePtr = &table;
    const double up = std::pow(2.0, p.voice->chorusCents / 1200.0);
    Phase mid, lo, hi;
    // The detuned oscillators start at different phases so the chorus does not begin with all
    // three aligned.
    lo.p = 0.33;
    hi.p = 0.71;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = i / double(Rate);
        double f = hz;
        if (p.vibratoCents > 0 && t > p.vibratoDelay) {
            // The vibrato depth ramps up over 0.3 s after vibratoDelay; 14 cents swings the pitch
            // by ±14 cents.
            const double depth = std::min(1.0, (t - p.vibratoDelay) / 0.3) * p.vibratoCents;
            f *= std::pow(2.0, depth * std::sin(TwoPi * p.vibratoHz * t) / 1200.0);
        }
        double s = tablePtr->At(mid.Step(f));
        if (p.voice->chorusCents > 0) s = 0.5 * s + 0.25 * (tablePtr->At(lo.Step(f / up)) + tablePtr->At(hi.Step(f * up)));
        // A raised-cosine tremolo dips the level from 1 down to 1 - tremDepth.
        if (p.voice->tremDepth > 0) s *= 1 - p.voice->tremDepth * 0.5 * (1 - std::cos(TwoPi * p.voice->tremHz * t));
        w[i] = static_cast<float>(s * env(static_cast<int>(i)) * vel);
    }
    return w;
}

void Score::Note(const Patch& p, double beat, double beats, int midi, double vel, double pan, double send) {
    // Negative notes, such as a failed NoteNumber, are dropped. The length is given in beats, and
    // the release sounds beyond it.
    if (midi < 0) return;
    Sample(Render(p, midi, Seconds(beats), vel), beat, 1.0, pan, send);
}

void Score::Sample(const Wave& w, double beat, double gain, double pan, double send) {
    float gl, gr;
    Pan(pan, gl, gr);
    const size_t at = static_cast<size_t>(Samples(Seconds(beat)));
    const float g = static_cast<float>(gain);
    const float s = static_cast<float>(gain * send);
    // Writes stop at the buffer end. The send is mono and scaled by gain · send, but not panned.
    for (size_t i = 0; i < w.size() && at + i < l_.size(); ++i) {
        l_[at + i] += w[i] * g * gl;
        r_[at + i] += w[i] * g * gr;
        send_[at + i] += w[i] * s;
    }
}

double Score::Melody(const Patch& p, double beat, double step, const std::string& tokens, int transpose,
                     double vel, double pan, double send) {
    const std::vector<std::string> tok = Tokens(tokens);
    for (size_t i = 0; i < tok.size(); ++i) {
        const int n = NoteNumber(tok[i]);
        if (n < 0) continue;
        size_t len = 1;
        while (i + len < tok.size() && tok[i + len] == "-") ++len;
        Note(p, beat + i * step, len * step, n + transpose, vel, pan, send);
    }
    return beat + tok.size() * step;
}

double Score::Pad(const Patch& p, double beat, const std::vector<Chord>& bars, int low, double vel,
                  double pan, double send) {
    for (size_t b = 0; b < bars.size(); ++b) {
        size_t len = 1;
        // The same chord in the next bars is held on, not struck again.
        while (b + len < bars.size() && bars[b + len].root == bars[b].root &&
               bars[b + len].intervals == bars[b].intervals)
            ++len;
        const std::vector<int> v = Voicing(bars[b], low);
        for (size_t k = 0; k < v.size(); ++k)
            Note(p, beat + 4.0 * b, 4.0 * len, v[k], vel / std::sqrt(double(v.size())), pan + 0.3 * (k - 1.0), send);
        // Skips the bars just merged.
        b += len - 1;
    }
    return beat + 4.0 * bars.size();
}

double Score::Bass(const Patch& p, double beat, double step, const std::vector<Chord>& bars,
                   const std::string& barPattern, int low, double vel, double pan, double send) {
    const std::vector<std::string> tok = Tokens(barPattern);
    for (size_t b = 0; b < bars.size(); ++b) {
        const Chord& c = bars[b];
        const int root = AtOrAbove(low, c.root);
        for (size_t i = 0; i < tok.size(); ++i) {
            int n = -1;
            const std::string& t = tok[i];
            // R and 8 give the root and its octave. 3 and 5 take the chord's second and third
            // intervals, or 4 and 7 if the chord has fewer, and 7 is always 10 semitones. Any
            // other token is a rest.
            if (t == "R") n = root;
            else if (t == "8") n = root + 12;
            else if (t == "3") n = root + (c.intervals.size() > 1 ? c.intervals[1] : 4);
            else if (t == "5") n = root + (c.intervals.size() > 2 ? c.intervals[2] : 7);
            else if (t == "7") n = root + 10;
            if (n < 0) continue;
            size_t len = 1;
            while (i + len < tok.size() && tok[i + len] == "-") ++len;
            // The pattern restarts each bar. "R - - - R - - 5" over C at low 36 with step 0.5
            // plays 36 for two beats, 36 again, then 43 at beat 3.5.
            Note(p, beat + 4.0 * b + i * step, len * step, n, vel, pan, send);
        }
    }
    return beat + 4.0 * bars.size();
}

double Score::Arp(const Patch& p, double beat, double step, const std::vector<Chord>& bars,
                  const std::string& barPattern, int low, double vel, double pan, double send) {
    const std::vector<std::string> tok = Tokens(barPattern);
    for (size_t b = 0; b < bars.size(); ++b) {
        const std::vector<int> v = Voicing(bars[b], low);
        for (size_t i = 0; i < tok.size(); ++i) {
            const std::string& t = tok[i];
            if (t.empty() || t[0] < '0' || t[0] > '9') continue;
            const int k = t[0] - '0';
            // An index past the voicing wraps an octave up: on a triad, 3 gives v[0] + 12 and 4
            // gives v[1] + 12. Only the first character is read.
            const int n = v[k % v.size()] + 12 * static_cast<int>(k / v.size());
            size_t len = 1;
            while (i + len < tok.size() && tok[i + len] == "-") ++len;
            Note(p, beat + 4.0 * b + i * step, len * step, n, vel, pan, send);
        }
    }
    return beat + 4.0 * bars.size();
}

double Score::Drums(int kit, double beat, int bars, const std::vector<std::pair<int, std::string>>& lanes,
                    double vel, double send) {
    for (const auto& [drum, pattern] : lanes) {
        const int key = kit * 10 + drum;
        // Each kit and drum pair is rendered once per Score and cached under kit·10 + drum.
        if (!drums_.count(key)) drums_[key] = DrumSample(kit, drum);
        const Wave& w = drums_[key];
        // Kick and snare in the middle, the rest spread a little.
        const double pan = drum <= 2 ? 0.0 : (drum % 2 ? -0.25 : 0.25);
        for (int b = 0; b < bars; ++b)
            for (size_t i = 0; i < pattern.size(); ++i) {
                const char c = pattern[i];
                if (c != 'x' && c != 'o') continue;
                // A pattern spans one bar, so 16 characters are 0.25 beat each. 'x' hits at vel
                // and 'o' at 0.55 of it.
                Sample(w, beat + 4.0 * b + i * 4.0 / pattern.size(), vel * (c == 'x' ? 1.0 : 0.55), pan, send);
            }
    }
    return beat + 4.0 * bars;
}

void Score::FadeOut(double from, double to) {
    // A negative time leaves that end of the fade off; Finish then uses the buffer length.
    fadeFrom_ = from;
    fadeTo_ = to;
}

Stereo Score::Finish(double peakDb) {
    const Wave wl = Reverb(send_, roomSize_, 0.35, 0);
    // The two reverbs differ only in their last argument, which gives distinct left and right
    // tails from the one send.
    const Wave wr = Reverb(send_, roomSize_, 0.35, 23);
    Stereo out;
    out.l.resize(l_.size());
    out.r.resize(r_.size());
    // The 1e-9 floor keeps a silent mix from dividing by zero.
    float peak = 1e-9f;
    for (size_t i = 0; i < l_.size(); ++i) {
        out.l[i] = l_[i] + static_cast<float>(roomWet_) * wl[i];
        out.r[i] = r_[i] + static_cast<float>(roomWet_) * wr[i];
        peak = std::max({peak, std::abs(out.l[i]), std::abs(out.r[i])});
    }
    // The peak is measured before the fade, so a peak at -1.0 dB lands exactly there only if it
    // falls before the fade starts.
    const float g = static_cast<float>(DbGain(peakDb)) / peak;
    const int fadeA = fadeFrom_ >= 0 ? Samples(fadeFrom_) : static_cast<int>(l_.size());
    const int fadeB = fadeTo_ >= 0 ? Samples(fadeTo_) : static_cast<int>(l_.size());
    for (size_t i = 0; i < out.l.size(); ++i) {
        double e = 1;
        const int n = static_cast<int>(i);
        if (n >= fadeB) e = 0;
        else if (n > fadeA) e = std::pow(1.0 - double(n - fadeA) / (fadeB - fadeA), 2.0);
        out.l[i] *= static_cast<float>(g * e);
        out.r[i] *= static_cast<float>(g * e);
    }
    // A few ms at both ends against clicks.
    Wave* sides[] = {&out.l, &out.r};
    for (Wave* s : sides) FadeEnds(*s, 3, 20);
    return out;
}

// Returns false if the file cannot be opened, the encoder cannot be set up for two channels at
// Rate, or any page write or the final close fails.
bool WriteOgg(const std::string& path, const Stereo& mix, float quality) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = true;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, Rate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "quillop datagen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x5156);  // fixed serial: the same file every build
    ogg_page og;
    auto writePage = [&] {
        ok = ok && std::fwrite(og.header, 1, og.header_len, f) == static_cast<size_t>(og.header_len);
        ok = ok && std::fwrite(og.body, 1, og.body_len, f) == static_cast<size_t>(og.body_len);
    };
    {
        ogg_packet h, hc, hcode;
        vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
        ogg_stream_packetin(&os, &h);
        ogg_stream_packetin(&os, &hc);
        ogg_stream_packetin(&os, &hcode);
        while (ogg_stream_flush(&os, &og)) writePage();
    }
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) writePage();
            }
        }
    };
    const size_t total = mix.l.size();
    for (size_t at = 0; at < total;) {
        // Audio is fed in chunks of up to 4096 frames, and encoded pages are drained after each
        // chunk.
        const int n = static_cast<int>(std::min<size_t>(4096, total - at));
        float** buf = vorbis_analysis_buffer(&vd, n);
        std::copy(mix.l.begin() + at, mix.l.begin() + at + n, buf[0]);
        std::copy(mix.r.begin() + at, mix.r.begin() + at + n, buf[1]);
        vorbis_analysis_wrote(&vd, n);
        at += n;
        drain();
    }
    // Writing zero frames marks the end of the stream, so the last drain and flush give the
    // closing pages.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og)) writePage();
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0 && ok;
}

}  // namespace snd
