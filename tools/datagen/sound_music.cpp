// The rendered music: the title theme (Theme.ogg, played once, about 150 s), the end
// credits (Closure.ogg, about 266 s, fading out over its last 8 s) and the first-opening
// chime (Common/open.ogg). The credits reprise the title's tune; both share its motifs.
#include <cstdio>
#include <thread>

#include "tools/datagen/generator.h"
#include "tools/datagen/sound_score.h"

namespace {
using namespace snd;

// ---- The tune ---------------------------------------------------------------------
// Eight-step bars (eighth notes), written in C; the last sections are played a tone up.

const char* const kA1 =  // C G Am F | C G F G
    "G4 C5 E5 G5 - - E5 -   D5 - G5 - B4 - D5 -   C5 E5 A5 - G5 - E5 -   F5 - E5 - C5 - A4 - "
    "G4 C5 E5 G5 - - C6 -   B5 - A5 - G5 - D5 -   A5 - G5 - F5 - E5 D5   D5 - - - . . . . ";
const char* const kA1Chords = "C G Am F C G F G";

const char* const kA2 =  // C G Am F | Dm G C C
    "G4 C5 E5 G5 - - E5 -   D5 - G5 - B4 - D5 -   C5 E5 A5 - G5 - E5 -   F5 - E5 - C5 - A4 - "
    "F5 - A5 - D6 - C6 -   B5 - D6 - G5 - F5 -   E5 - - - G5 - C6 -   C6 - - - . . . . ";
const char* const kA2Chords = "C G Am F Dm G C C";

const char* const kB =  // Am F C G | Am F G G
    "E5 - - D5 C5 - B4 -   A4 - C5 - F5 - E5 -   G5 - - E5 C5 - D5 E5   D5 - - - B4 - - - "
    "E5 - A5 - G5 - E5 -   F5 - A5 - C6 - A5 -   B5 - - A5 G5 - F5 -   D5 - - - G5 - - - ";
const char* const kBChords = "Am F C G Am F G G";

const char* const kBridge =  // F G Em Am | F G Asus4 A, leading into D
    "C6 - A5 - F5 - - -   D6 - B5 - G5 - - -   B5 - G5 - E5 - - -   C6 - - - A5 - - - "
    "A5 - C6 - F6 - - -   G5 - B5 - D6 - - -   D6 - - - - - - -   C#6 - - - E5 - - - ";
const char* const kBridgeChords = "F G Em Am F G Asus4 A";

const char* const kThanks =  // Am F C G | Am F C G | Am F C G | F G C C
    "A4 - C5 - E5 - - -   F5 - E5 - C5 - - -   E5 - G5 - C6 - B5 -   G5 - - - D5 - - - "
    "C6 - B5 - A5 - E5 -   F5 - A5 - C6 - - -   G5 - E5 - C5 - E5 -   D5 - - - - - . . "
    "A4 - C5 - E5 - - -   F5 - E5 - C5 - - -   E5 - G5 - C6 - B5 -   G5 - - - D5 - - - "
    "A5 - G5 - F5 - A5 -   B5 - - - D6 - - -   C6 - - - G5 - E5 -   C5 - - - . . . . ";
const char* const kThanksChords = "Am F C G Am F C G Am F C G F G C C";

// The same chords a tone up, for the closing sections.
const char* const kA1ChordsD = "D A Bm G D A G A";
const char* const kA2ChordsD = "D A Bm G Em A D D";

// ---- Sounds -------------------------------------------------------------------------

struct Band {
    Patch lead, flute, bell, strings, choir, pluck, keys, bass;
    Band() {
        const auto& leads = Voices(Instrument::Lead);
        const auto& acc = Voices(Instrument::Accompany);
        const auto& basses = Voices(Instrument::Bass);
        lead.voice = &leads[7];
        lead.attack = 0.02;
        lead.release = 0.18;
        lead.vibratoCents = 14;
        flute.voice = &leads[4];
        flute.attack = 0.04;
        flute.release = 0.25;
        flute.vibratoCents = 10;
        flute.vibratoHz = 5;
        bell.tone = Tone::Bell;
        bell.attack = 0.002;
        bell.decay = 0.7;
        bell.sustain = 0;
        bell.release = 0.4;
        strings.voice = &acc[3];
        strings.attack = 0.45;
        strings.release = 0.9;
        strings.maxHz = 9000;
        choir.voice = &acc[7];
        choir.attack = 0.6;
        choir.release = 1.0;
        choir.maxHz = 8000;
        pluck.tone = Tone::Pluck;
        pluck.attack = 0.001;
        pluck.release = 0.08;
        keys.voice = &acc[0];
        keys.attack = 0.003;
        keys.decay = 0.6;
        keys.sustain = 0.12;
        keys.release = 0.3;
        keys.maxHz = 9000;
        bass.voice = &basses[0];
        bass.attack = 0.006;
        bass.decay = 0.35;
        bass.sustain = 0.55;
        bass.release = 0.08;
        bass.maxHz = 5000;
    }
};

using Lanes = std::vector<std::pair<int, std::string>>;
const Lanes kLight = {{1, "x.......x......."}, {3, "..x...x...x...x."}};
const Lanes kFull = {{1, "x.......x.x....."}, {2, "....x.......x..."}, {3, "xoxoxoxoxoxoxoxo"}};
const Lanes kGroove = {{1, "x.....x...x....."}, {2, "....x.......x..o"}, {3, "x.o.x.o.x.o.x.o."}};
const Lanes kHalf = {{1, "x..............."}, {2, "........x......."}, {3, "x...x...x...x..."}};
const Lanes kFill = {{1, "x.......x......."}, {2, "....x...o.o.x.xx"}, {7, "........x.x....."}, {6, "............x.x."}};
const Lanes kCrash = {{8, "x..............."}};

// One full section: tune, harmony, bass, arpeggio and drums over 8 bars.
struct Section {
    const char* tune;
    const char* chords;
    int transpose;
    const Patch* melody;
    const Patch* harmony;  // pad, may be null
    const Patch* arp;      // may be null
    const char* arpPattern;
    const char* bassPattern;
    const Lanes* drums;    // may be null
    bool fill;             // drum fill in the last bar
    bool bellDouble;       // the tune doubled by bells an octave up
};

double PlaySection(Score& s, const Band& band, int kit, double beat, const Section& sec) {
    const std::vector<Chord> bars = ParseBars(sec.chords);
    const int nbars = static_cast<int>(bars.size());
    s.Melody(*sec.melody, beat, 0.5, sec.tune, sec.transpose, 0.5, 0.0, 0.35);
    if (sec.bellDouble) s.Melody(band.bell, beat, 0.5, sec.tune, sec.transpose + 12, 0.16, 0.2, 0.5);
    if (sec.harmony) s.Pad(*sec.harmony, beat, bars, 55, 0.28, 0.0, 0.5);
    if (sec.arp) s.Arp(*sec.arp, beat, 0.5, bars, sec.arpPattern, 60, 0.22, -0.35, 0.35);
    if (sec.bassPattern) s.Bass(band.bass, beat, 0.5, bars, sec.bassPattern, 36, 0.5, 0.0, 0.1);
    if (sec.drums) {
        const int plain = sec.fill ? nbars - 1 : nbars;
        s.Drums(kit, beat, plain, *sec.drums, 0.5, 0.12);
        if (sec.fill) s.Drums(kit, beat + 4.0 * plain, 1, kFill, 0.5, 0.12);
        s.Drums(kit, beat, 1, kCrash, 0.35, 0.2);
    }
    return beat + 4.0 * nbars;
}

// ---- Title theme ----------------------------------------------------------------------

Stereo Theme() {
    const double bpm = 108;
    Score s(bpm, 149.0, 0.6, 0.22);
    const Band band;
    const int kit = 1;
    double b = 0;
    // Intro: strings and a plucked arpeggio, the opening of the tune on bells.
    {
        const std::vector<Chord> bars = ParseBars("C Am F G");
        s.Pad(band.strings, b, bars, 55, 0.25, 0.0, 0.6);
        s.Arp(band.pluck, b, 0.25, bars, "0 1 2 3 4 3 2 1 0 1 2 3 4 3 2 1", 60, 0.2, -0.3, 0.4);
        s.Melody(band.bell, b, 0.5, "G5 C6 E6 G6 - - - -   . . . . . . . .   A5 C6 F6 A6 - - - -", 0, 0.25, 0.2, 0.6);
        b += 16;
    }
    const char* const arp8 = "0 1 2 1 3 2 1 2";
    const char* const bassRoot = "R - - - R - - 5";
    const char* const bass8 = "R R R 5 R R 8 5";
    b = PlaySection(s, band, kit, b, {kA1, kA1Chords, 0, &band.lead, &band.strings, &band.pluck, arp8, bassRoot, &kLight, false, false});
    b = PlaySection(s, band, kit, b, {kA2, kA2Chords, 0, &band.lead, &band.strings, &band.pluck, arp8, bass8, &kFull, true, false});
    b = PlaySection(s, band, kit, b, {kB, kBChords, 0, &band.flute, &band.choir, &band.keys, "0 . 2 . 1 . 2 .", "R - - R - - 5 -", &kGroove, true, false});
    b = PlaySection(s, band, kit, b, {kA2, kA2Chords, 0, &band.lead, &band.strings, &band.pluck, arp8, bass8, &kFull, true, true});
    b = PlaySection(s, band, kit, b, {kBridge, kBridgeChords, 0, &band.lead, &band.choir, &band.keys, "0 - 1 - 2 - 1 -", "R - - - - - 5 -", &kHalf, true, false});
    b = PlaySection(s, band, kit, b, {kA1, kA1ChordsD, 2, &band.lead, &band.strings, &band.pluck, arp8, bass8, &kFull, false, true});
    b = PlaySection(s, band, kit, b, {kA2, kA2ChordsD, 2, &band.lead, &band.strings, &band.pluck, arp8, bass8, &kFull, true, true});
    // Outro and the last chord, left to ring.
    {
        const std::vector<Chord> bars = ParseBars("D Bm G A");
        s.Pad(band.strings, b, bars, 55, 0.28, 0.0, 0.5);
        s.Arp(band.pluck, b, 0.5, bars, arp8, 62, 0.2, -0.3, 0.35);
        s.Bass(band.bass, b, 0.5, bars, bassRoot, 36, 0.5, 0.0, 0.1);
        s.Melody(band.lead, b, 0.5, "F#5 - A5 - D6 - - -   D6 - C#6 - B5 - F#5 -   G5 - B5 - D6 - B5 -   C#6 - - - E6 - - - ", 0, 0.5, 0.0, 0.35);
        s.Drums(kit, b, 3, kLight, 0.45, 0.12);
        s.Drums(kit, b + 12, 1, kFill, 0.45, 0.12);
        b += 16;
        const std::vector<Chord> last = ParseBars("D D");
        s.Pad(band.strings, b, last, 50, 0.3, 0.0, 0.6);
        s.Note(band.bass, b, 6, 38, 0.5, 0.0, 0.1);
        s.Note(band.lead, b, 6, 86, 0.45, 0.0, 0.4);
        s.Melody(band.bell, b, 0.25, "D6 F#6 A6 D7 - - - -", 0, 0.2, 0.2, 0.6);
        s.Drums(kit, b, 1, kCrash, 0.4, 0.3);
        s.Drums(kit, b, 1, {{1, "x..............."}}, 0.5, 0.2);
    }
    return s.Finish(-1.0);
}

// ---- End credits ---------------------------------------------------------------------

Stereo Closure() {
    const double bpm = 92;
    const double total = 266.0;
    Score s(bpm, total, 0.75, 0.3);
    const Band band;
    const int kit = 2;
    double b = 0;
    const char* const arp8 = "0 1 2 1 3 2 1 2";
    const char* const keysSlow = "0 - 1 - 2 - 3 -";
    // 1. Keys alone, then strings.
    {
        const std::vector<Chord> bars = ParseBars("F G Em Am F G C C");
        s.Arp(band.keys, b, 0.5, bars, keysSlow, 55, 0.3, -0.2, 0.5);
        s.Bass(band.bass, b, 0.5, bars, "R - - - - - - -", 36, 0.35, 0.0, 0.2);
        s.Pad(band.strings, b + 16, ParseBars("F G C C"), 55, 0.2, 0.0, 0.6);
        b += 32;
    }
    // 2. The title tune, slow and quiet on the flute.
    b = PlaySection(s, band, kit, b, {kA1, kA1Chords, 0, &band.flute, &band.strings, &band.keys, keysSlow, "R - - - - - - -", nullptr, false, false});
    b = PlaySection(s, band, kit, b, {kA2, kA2Chords, 0, &band.flute, &band.strings, &band.keys, keysSlow, "R - - - 5 - - -", nullptr, false, false});
    // 3. Choir and keys carry the middle strain.
    b = PlaySection(s, band, kit, b, {kB, kBChords, 0, &band.flute, &band.choir, &band.keys, "0 . 2 . 1 . 2 .", "R - - R - - 5 -", &kHalf, true, false});
    // 4. The band comes in.
    b = PlaySection(s, band, kit, b, {kA1, kA1Chords, 0, &band.lead, &band.strings, &band.pluck, arp8, "R - - - R - - 5", &kGroove, false, false});
    b = PlaySection(s, band, kit, b, {kA2, kA2Chords, 0, &band.lead, &band.strings, &band.pluck, arp8, "R R R 5 R R 8 5", &kFull, true, true});
    // 5. A new strain, a thank-you, on bells over keys.
    {
        const std::vector<Chord> bars = ParseBars(kThanksChords);
        s.Melody(band.bell, b, 0.5, kThanks, 0, 0.45, 0.1, 0.5);
        s.Melody(band.flute, b, 0.5, kThanks, -12, 0.22, -0.1, 0.4);
        s.Arp(band.keys, b, 0.5, bars, keysSlow, 55, 0.26, -0.2, 0.45);
        s.Pad(band.choir, b, bars, 55, 0.2, 0.0, 0.6);
        s.Bass(band.bass, b, 0.5, bars, "R - - - 5 - - -", 36, 0.42, 0.0, 0.15);
        s.Drums(kit, b, 15, kHalf, 0.4, 0.15);
        s.Drums(kit, b + 60, 1, kFill, 0.45, 0.15);
        b += 4.0 * bars.size();
    }
    // 6. The bridge lifts into D.
    b = PlaySection(s, band, kit, b, {kBridge, kBridgeChords, 0, &band.lead, &band.choir, &band.keys, "0 - 1 - 2 - 1 -", "R - - - - - 5 -", &kHalf, true, false});
    // 7. The tune in full, a tone up.
    b = PlaySection(s, band, kit, b, {kA1, kA1ChordsD, 2, &band.lead, &band.strings, &band.pluck, arp8, "R R R 5 R R 8 5", &kFull, false, true});
    b = PlaySection(s, band, kit, b, {kA2, kA2ChordsD, 2, &band.lead, &band.strings, &band.pluck, arp8, "R R R 5 R R 8 5", &kFull, true, true});
    // 8. Coda: the opening figure over a slow cadence, then the last chord; the mix fades
    //    out over the final eight seconds.
    {
        const std::vector<Chord> bars = ParseBars("G A D D G A D D Bm G A D");
        s.Pad(band.strings, b, bars, 55, 0.26, 0.0, 0.6);
        s.Arp(band.keys, b, 0.5, bars, keysSlow, 57, 0.24, -0.2, 0.5);
        s.Bass(band.bass, b, 0.5, bars, "R - - - 5 - - -", 36, 0.4, 0.0, 0.15);
        s.Melody(band.flute, b, 0.5,
                 "B5 - D6 - G5 - - -   C#6 - E6 - A5 - - -   A4 D5 F#5 A5 - - - -   - - - - . . . . "
                 "B5 - D6 - G5 - - -   C#6 - E6 - A5 - - -   A4 D5 F#5 A5 - - D6 -   - - - - . . . . "
                 "B5 - - - F#5 - D5 -   G5 - B5 - D6 - - -   E6 - - - C#6 - A5 -   D6 - - - - - - - ",
                 0, 0.45, 0.0, 0.45);
        s.Drums(kit, b, 8, kHalf, 0.32, 0.15);
        b += 4.0 * bars.size();
        s.Pad(band.strings, b, ParseBars("D D"), 50, 0.3, 0.0, 0.7);
        s.Melody(band.bell, b, 0.5, "D6 F#6 A6 D7 - - - -", 0, 0.2, 0.2, 0.6);
    }
    s.FadeOut(total - 8.0, total - 0.05);
    return s.Finish(-1.0);
}

// ---- First-opening chime -----------------------------------------------------------------

Stereo Open() {
    Score s(120, 2.6, 0.7, 0.35);
    const Band band;
    const int notes[] = {72, 79, 86, 88, 95};
    for (int i = 0; i < 5; ++i) s.Note(band.bell, 0.12 * i, 2.0, notes[i], 0.35, -0.4 + 0.2 * i, 0.7);
    s.Pad(band.choir, 0, ParseBars("Cmaj7"), 60, 0.18, 0.0, 0.7);
    s.FadeOut(1.9, 2.55);
    return s.Finish(-3.0);
}

struct Job {
    const char* name;
    Stereo (*make)();
    bool week;
    bool ok = false;
};

bool WriteMusic(const datagen::Paths& paths) {
    Job jobs[] = {{"Closure.ogg", Closure, true}, {"Theme.ogg", Theme, true}, {"open.ogg", Open, false}};
    // Each piece renders and encodes on its own thread: the credits alone take the longest.
    std::vector<std::thread> threads;
    for (Job& j : jobs)
        threads.emplace_back([&j, &paths] {
            const std::string path = (j.week ? paths.Week() : paths.Common()) + "/" + j.name;
            j.ok = WriteOgg(path, j.make(), 0.4f);
        });
    for (std::thread& t : threads) t.join();
    bool ok = true;
    for (const Job& j : jobs)
        if (!j.ok) {
            std::fprintf(stderr, "datagen: cannot write %s\n", j.name);
            ok = false;
        }
    return ok;
}

const datagen::Register reg("music_ogg", WriteMusic);

}  // namespace
