// The generated sounds, music and fonts in the build's Files/ folder: every file at its
// exact path, WAVs well-formed and at their levels, tonal samples in tune at C, songs valid
// under the player's reading rules, Ogg files decodable at their lengths, family 1 fixed.
#include <gtest/gtest.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "tests/test_files.h"
#include "tests/test_wav.h"
#include "tools/datagen/song_rules.h"

namespace {

using qvtest::DataCommon;
using qvtest::DataWeek;
using qvtest::ReadFile;
using qvtest::ReadWav;
using qvtest::Wav;

const std::vector<int> kPlayedEffects = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 17, 19, 20, 22, 23, 24,
                                         25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 98, 99};
const char* const kSongs[] = {"World_01", "World_02", "World_03", "World_04", "World_05",
                              "World_06", "World_07", "World_10", "Incidental_01", "BossBattle"};

std::string EffectPath(int id) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "/%03d.wav", id);
    return DataWeek() + buf;
}

// ---- Levels -------------------------------------------------------------------------

constexpr int kMinus3dB = 23197;  // -3 dBFS of full scale
constexpr int kMinus1dB = 29205;  // -1 dBFS

double ZeroCrossingRate(const std::vector<int16_t>& pcm, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((pcm[i - 1] < 0) != (pcm[i] < 0)) ++n;
    return n * 44100.0 / std::max<size_t>(1, to - from);
}

// ---- File list ----------------------------------------------------------------------

TEST(SoundFiles, EveryFileAtItsPathAndNoUnplayedEffects) {
    std::vector<std::string> want;
    for (int id : kPlayedEffects) want.push_back(EffectPath(id));
    for (int kit = 1; kit <= 4; ++kit)
        for (int n = 1; n <= 8; ++n)
            want.push_back(DataWeek() + "/music/d" + std::to_string(kit) + "-" + std::to_string(n) + ".wav");
    for (const char* stem : {"bass", "lead", "accompany"})
        for (int n = 1; n <= 8; ++n) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "/music/%s%02d.wav", stem, n);
            want.push_back(DataWeek() + buf);
        }
    for (const char* song : kSongs) want.push_back(DataWeek() + "/music/" + song + ".ini");
    want.push_back(DataWeek() + "/Theme.ogg");
    want.push_back(DataWeek() + "/Closure.ogg");
    want.push_back(DataCommon() + "/open.ogg");
    for (const char* font : {"SVBasicManual.ttf", "November.ttf", "Blue Highway.ttf", "Acknowledge TT Quorl.ttf"})
        want.push_back(DataCommon() + "/" + font);
    EXPECT_EQ(want.size(), 38u + 32u + 24u + 10u + 3u + 4u);
    for (const std::string& p : want) {
        std::ifstream f(p, std::ios::binary);
        EXPECT_TRUE(f.good()) << "missing " << p;
    }
    // Unplayed ids would only log loads; a ninth sample would never be probed.
    const std::set<int> played(kPlayedEffects.begin(), kPlayedEffects.end());
    for (int id = 1; id <= 200; ++id)
        if (!played.count(id)) {
            EXPECT_FALSE(std::ifstream(EffectPath(id)).good()) << id;
        }
    EXPECT_FALSE(std::ifstream(DataWeek() + "/music/bass09.wav").good());
    EXPECT_FALSE(std::ifstream(DataWeek() + "/music/d1-9.wav").good());
}

// ---- Effects ------------------------------------------------------------------------

TEST(SoundFiles, EffectsAreCleanMonoPcmAtTheirLevel) {
    std::set<std::vector<int16_t>> seen;
    for (int id : kPlayedEffects) {
        SCOPED_TRACE(id);
        const Wav w = ReadWav(EffectPath(id));
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_GE(w.Seconds(), 0.03);
        EXPECT_LE(w.Seconds(), 1.6);
        EXPECT_LE(w.Peak(), kMinus1dB + 40);  // headroom for the mix
        // Levelled by loudness, not by peak; centred; starting at once.
        EXPECT_GE(w.LoudDb(), -12.5);
        EXPECT_LE(w.LoudDb(), -8.0);
        EXPECT_LT(std::abs(w.Offset()), 0.005);
        EXPECT_LE(w.LeadMs(), 6.0);
        // Faded at both ends: no click at the start or the end.
        EXPECT_LT(std::abs(w.pcm.front()), 200);
        EXPECT_LT(std::abs(w.pcm.back()), 200);
        EXPECT_TRUE(seen.insert(w.pcm).second) << "same sound as another effect";
        const pf::Sound snd = pf::LoadSound(EffectPath(id));
        EXPECT_NE(snd, 0) << "the game's loader refuses it";
        pf::FreeSound(snd);
    }
}

// No effect stands far from the others, the lost life included: the old peak levelling
// put the jump 13 dB above the turn, and the lost life once stood loudest of all.
TEST(SoundFiles, EffectsSitTogether) {
    double lo = 100, hi = -100, everyday = -100;
    for (int id : kPlayedEffects) {
        const double db = ReadWav(EffectPath(id)).LoudDb();
        lo = std::min(lo, db);
        hi = std::max(hi, db);
    }
    for (int id : {1, 2, 3, 6, 11, 19})  // jump, land, air jump, throw, token, stomp
        everyday = std::max(everyday, ReadWav(EffectPath(id)).LoudDb());
    EXPECT_LE(hi - lo, 5.0);
    EXPECT_LE(ReadWav(EffectPath(13)).LoudDb(), everyday + 0.5);
}

// Sounds that mark a moment hit at once: the hat burst's peak comes within 30 ms.
TEST(SoundFiles, HatBurstPeaksAtOnce) {
    const Wav w = ReadWav(EffectPath(40));
    ASSERT_TRUE(w.ok);
    size_t at = 0;
    for (size_t i = 0; i < w.pcm.size(); ++i)
        if (std::abs(static_cast<int>(w.pcm[i])) > std::abs(static_cast<int>(w.pcm[at]))) at = i;
    EXPECT_LE(at, static_cast<size_t>(0.030 * 44100));
}

// The lost life is a rounded sound, not a buzz: little of its energy above 1.5 kHz (the
// old near-square buzz kept over a tenth there).
TEST(SoundFiles, LifeLostIsRound) {
    const Wav w = ReadWav(EffectPath(13));
    ASSERT_TRUE(w.ok);
    double all = 0, high = 0, y = 0;
    // One-pole high-pass at 1.5 kHz.
    const double a = std::exp(-2 * 3.14159265 * 1500 / 44100.0);
    double prev = 0;
    for (int16_t v : w.pcm) {
        const double x = v / 32768.0;
        y = a * (y + x - prev);
        prev = x;
        all += x * x;
        high += y * y;
    }
    EXPECT_LT(high / all, 0.06);
}

// The pitched effects move the way their moment asks: a jump rises, a lost life falls.
TEST(SoundFiles, EffectPitchMovesTheWayItsMomentAsks) {
    const struct {
        int id;
        bool rises;
    } cases[] = {{1, true}, {13, false}, {20, false}, {23, true}, {33, false}, {30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Wav w = ReadWav(EffectPath(c.id));
        ASSERT_TRUE(w.ok);
        const size_t n = w.pcm.size();
        const double early = ZeroCrossingRate(w.pcm, 0, n / 3);
        const double late = ZeroCrossingRate(w.pcm, 2 * n / 3, n);
        if (c.rises) {
            EXPECT_GT(late, early * 1.2);
        } else {
            EXPECT_LT(late, early / 1.2);
        }
    }
    const Wav blip = ReadWav(EffectPath(27));
    ASSERT_TRUE(blip.ok);
    EXPECT_NEAR(ZeroCrossingRate(blip.pcm, 0, blip.pcm.size()), 2000, 100);  // a 1 kHz blip
}

// ---- Music samples --------------------------------------------------------------------

TEST(SoundFiles, DrumKitsAreShortHitsWithTheKickLoudest) {
    for (int kit = 1; kit <= 4; ++kit) {
        int kickPeak = 0;
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE("d" + std::to_string(kit) + "-" + std::to_string(n));
            const Wav w = ReadWav(DataWeek() + "/music/d" + std::to_string(kit) + "-" + std::to_string(n) + ".wav");
            ASSERT_TRUE(w.ok) << w.error;
            EXPECT_GE(w.Seconds(), 0.05);
            EXPECT_LE(w.Seconds(), 0.4);
            if (n == 1) kickPeak = w.Peak();
            EXPECT_LE(w.Peak(), kickPeak);
            EXPECT_GT(w.Peak(), 1500);  // not silent
            // A hit: the first tenth is louder than the last.
            const size_t tenth = w.pcm.size() / 10;
            auto energy = [&](size_t a, size_t b) {
                double e = 0;
                for (size_t i = a; i < b; ++i) e += double(w.pcm[i]) * w.pcm[i];
                return e;
            };
            EXPECT_GT(energy(0, tenth), 4 * energy(w.pcm.size() - tenth, w.pcm.size()));
        }
    }
}

// Normalised autocorrelation of a stretch at a fractional lag.
double Correlation(const std::vector<int16_t>& x, size_t from, size_t len, double lag) {
    const int whole = static_cast<int>(lag);
    const double frac = lag - whole;
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = from; i < from + len; ++i) {
        const double a = x[i];
        const double b = x[i + whole] * (1 - frac) + x[i + whole + 1] * frac;
        xy += a * b;
        xx += a * a;
        yy += b * b;
    }
    return xy / std::sqrt(xx * yy + 1e-9);
}

// Every tonal sample holds C at its bank's octave, steadily: key "q" must play it as C.
TEST(SoundFiles, TonalSamplesAreInTuneAtC) {
    const struct {
        const char* stem;
        double hz;
    } banks[] = {{"bass", 65.406}, {"lead", 523.251}, {"accompany", 261.626}};
    for (const auto& bank : banks) {
        for (int n = 1; n <= 8; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "%s%02d.wav", bank.stem, n);
            SCOPED_TRACE(name);
            const Wav w = ReadWav(DataWeek() + "/music/" + name);
            ASSERT_TRUE(w.ok) << w.error;
            EXPECT_NEAR(w.Seconds(), 0.6, 0.05);
            EXPECT_LE(w.Peak(), kMinus3dB + 60);
            const double period = 44100.0 / bank.hz;
            // Search a whole tone either side for the best period, then refine it.
            double best = -1, bestLag = 0;
            for (int lag = static_cast<int>(period * 0.89); lag <= static_cast<int>(period * 1.12) + 1; ++lag) {
                const double r = Correlation(w.pcm, 4410, 4410, lag);
                if (r > best) best = r, bestLag = lag;
            }
            const double around = bestLag;
            for (double lag = around - 1; lag <= around + 1; lag += 0.02) {
                const double r = Correlation(w.pcm, 4410, 8820, lag);
                if (r > best) best = r, bestLag = lag;
            }
            EXPECT_GT(best, 0.9);
            EXPECT_NEAR(1200 * std::log2(period / bestLag), 0.0, 8.0) << "cents off C";
            // Not an octave above: half the period must not repeat as well.
            EXPECT_LT(Correlation(w.pcm, 4410, 8820, period / 2), 0.9);
            // Steady: the level of the last part matches the first (the player does the fading).
            auto rms = [&](size_t a, size_t b) {
                double e = 0;
                for (size_t i = a; i < b; ++i) e += double(w.pcm[i]) * w.pcm[i];
                return std::sqrt(e / (b - a));
            };
            const size_t len = w.pcm.size();
            EXPECT_NEAR(rms(len * 7 / 10, len * 9 / 10) / rms(len / 10, len * 3 / 10), 1.0, 0.25);
        }
    }
}

// ---- Song files ---------------------------------------------------------------------------

TEST(SongRules, ReadsAsThePlayerDoesAndFlagsWhatItWouldMisread) {
    const std::string smallest = "[DRUMS]\n\"1.3.2.3.\"\n[CHORDS]\n\"qqqq\"\n[BASS]\n\"q\"\n[MELODY]\n\"e\"\n[ACCOMPANY]\n\"q\"\n";
    EXPECT_TRUE(songrules::Check(songrules::Read(smallest)).empty());
    // CR LF ends, case-free keys, the closing bracket optional, blanks kept inside quotes.
    const songrules::Song s = songrules::Read(
        "; a comment\r\n[drums\r\n\"1.3.\"\r\n[Chords]\r\nSTRETCH=RANDOM+\r\n\"qrtq\"\r\n[BASS]\r\n"
        "stretch=double\r\n\"q   \"\r\n[MELODY]\r\n\"e\"\r\n[ACCOMPANY]\r\n\"q\"");
    EXPECT_TRUE(songrules::Check(s).empty());
    ASSERT_EQ(s.lines[songrules::Bass].size(), 1u);
    EXPECT_EQ(s.lines[songrules::Bass][0], "q   ");
    EXPECT_EQ(s.stretch[songrules::Bass], -2);
    EXPECT_EQ(s.stretch[songrules::Chords], 2);
    EXPECT_EQ(s.stretch[songrules::Melody], -1);

    const struct {
        const char* what;
        std::string text;
    } bad[] = {
        {"blanks inside the brackets", "[ DRUMS ]\n\"1.3.\"\n"},
        {"a comment after the mode", "[BASS]\nSTRETCH=FALSE ; plain\n"},
        {"a chord line of six letters", "[CHORDS]\n\"qqrrtt\"\n"},
        {"a chord letter that is no key", "[CHORDS]\n\"qqaa\"\n"},
        {"z sounds nothing", "[MELODY]\n\"e z t\"\n"},
        {"a drum line that splits the pattern", "[DRUMS]\n\"1.3.2.3.1.3.2.3.1.3.2.\"\n"},
        {"a drum letter", "[DRUMS]\n\"1x3.\"\n"},
        {"an unclosed quote", "[BASS]\n\"q q\n"},
        {"text after the quote", "[BASS]\n\"q q\" extra\n"},
        {"a stray line", "[BASS]\nq q\n"},
    };
    for (const auto& b : bad) {
        const std::vector<std::string> problems = songrules::Check(songrules::Read(smallest + b.text));
        EXPECT_FALSE(problems.empty()) << b.what;
    }
    // A section without lines.
    EXPECT_FALSE(songrules::Check(songrules::Read("[DRUMS]\n\"1...\"\n[CHORDS]\n\"qqqq\"\n[BASS]\n\"q\"\n[MELODY]\n\"e\"\n")).empty());
}

double Factor(char key) { return std::pow(2.0, songrules::Semitones(key) / 12.0); }

TEST(SoundFiles, SongsFollowTheFormatAndStayInRegister) {
    for (const char* song : kSongs) {
        SCOPED_TRACE(song);
        const std::string text = ReadFile(DataWeek() + "/music/" + song + ".ini");
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text, ReadFile(std::string(QV_SOURCE_DIR) + "/data/music/" + song + ".ini"));
        const songrules::Song s = songrules::Read(text);
        for (const std::string& p : songrules::Check(s)) ADD_FAILURE() << p;
        EXPECT_GE(s.lines[songrules::Drums].size(), 2u);
        // Chord letters move every tonal track, so each note under each chord must still
        // sound in its instrument's range (bass C2, accompaniment C4, lead C5 at "q").
        const struct {
            songrules::Section section;
            double recorded, lo, hi;
        } parts[] = {{songrules::Bass, 65.4, 40, 260},
                     {songrules::Accompany, 261.6, 130, 1100},
                     {songrules::Melody, 523.3, 250, 2000}};
        for (const auto& part : parts)
            for (const std::string& chords : s.lines[songrules::Chords])
                for (char c : chords)
                    for (const std::string& line : s.lines[part.section])
                        for (char n : line) {
                            if (n == ' ') continue;
                            const double hz = part.recorded * Factor(c) * Factor(n);
                            EXPECT_GE(hz, part.lo) << c << n;
                            EXPECT_LE(hz, part.hi) << c << n;
                        }
    }
}

// ---- Ogg files -----------------------------------------------------------------------------

TEST(SoundFiles, OggMusicDecodesWholeAtItsLength) {
    const struct {
        std::string path;
        double minSeconds, maxSeconds;
        bool fadesOut;
    } cases[] = {{DataWeek() + "/Theme.ogg", 140, 155, false},
                 {DataWeek() + "/Closure.ogg", 262, 268, true},
                 {DataCommon() + "/open.ogg", 2.0, 3.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(c.path.c_str(), &vf), 0);
        const vorbis_info* vi = ov_info(&vf, -1);
        ASSERT_NE(vi, nullptr);
        EXPECT_EQ(vi->channels, 2);
        EXPECT_EQ(vi->rate, 44100);
        const ogg_int64_t total = ov_pcm_total(&vf, -1);
        EXPECT_GE(total / 44100.0, c.minSeconds);
        EXPECT_LE(total / 44100.0, c.maxSeconds);
        // Decode it all, tracking the level per second.
        std::vector<float> secondPeak(static_cast<size_t>(total / 44100 + 1), 0.0f);
        ogg_int64_t frames = 0;
        float peak = 0;
        for (;;) {
            float** pcm = nullptr;
            int section = 0;
            const long n = ov_read_float(&vf, &pcm, 4096, &section);
            ASSERT_GE(n, 0) << "decode error";
            if (n == 0) break;
            for (long i = 0; i < n; ++i) {
                const float v = std::max(std::fabs(pcm[0][i]), std::fabs(pcm[1][i]));
                peak = std::max(peak, v);
                float& sp = secondPeak[static_cast<size_t>((frames + i) / 44100)];
                sp = std::max(sp, v);
            }
            frames += n;
        }
        ov_clear(&vf);
        EXPECT_EQ(frames, total);
        EXPECT_LT(peak, 1.0f);
        EXPECT_GT(peak, 0.4f);
        if (c.fadesOut) {
            const size_t last = secondPeak.size() - 1;
            EXPECT_GT(secondPeak[last - 10], 0.1f);  // still playing before the fade
            EXPECT_LT(secondPeak[last - 1], secondPeak[last - 6] * 0.5f);
            EXPECT_LT(secondPeak[last], 0.02f);  // silent by the end
        }
        const pf::Sound snd = pf::LoadSound(c.path);
        EXPECT_NE(snd, 0) << "the game's loader refuses it";
        pf::FreeSound(snd);
    }
}

// ---- Fonts -----------------------------------------------------------------------------------

TEST(SoundFiles, FontsLoadAndFamilyOneIsMonospaced) {
    FT_Library lib;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    const struct {
        const char* file;
        bool fixed;
    } fonts[] = {{"SVBasicManual.ttf", true},
                 {"November.ttf", true},
                 {"Blue Highway.ttf", false},
                 {"Acknowledge TT Quorl.ttf", false}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.file);
        FT_Face face;
        ASSERT_EQ(FT_New_Face(lib, (DataCommon() + "/" + f.file).c_str(), 0, &face), 0);
        ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 24), 0);
        std::set<long> advances;
        for (int c = 32; c < 127; ++c) {
            ASSERT_EQ(FT_Load_Char(face, c, FT_LOAD_DEFAULT), 0) << c;
            EXPECT_NE(FT_Get_Char_Index(face, c), 0u) << "no glyph for " << c;
            advances.insert(face->glyph->advance.x);
        }
        if (f.fixed) {
            EXPECT_EQ(advances.size(), 1u) << "every character, the space too, one advance";
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(lib);
}

}  // namespace
