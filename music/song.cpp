// Song start: drum kits, song file, the song's seeded draws and the first pattern.
#include <cstdint>
#include <string>

#include "core/log.h"
#include "core/random.h"
#include "music/internal.h"
#include "music/music.h"
#include "platform/clock.h"

namespace {

// Two different sample numbers of instrument k. With one sample it plays both of the pair;
// with none the pair names no sample and the instrument stays silent.
void DrawPair(int k) {
    const int have = QVRM_PatternHave[k];
    int a = 0, b = 0;
    do {
        a = RandInt(1, have);
        b = RandInt(1, have);
    } while (a == b && have >= 2);
    if (have < 1) a = b = 0;
    QVRM_PatternTwo[2 * k] = a;
    QVRM_PatternTwo[2 * k + 1] = b;
}

float Decay(float lo, float hi) { return static_cast<float>(RandFloat(lo, hi)); }

}  // namespace

void QVRM_NewSong(const std::string& name, int seed, int tempo) {
    QVRM_Many.fill(0);
    QVRM_Stretch.fill(-1);

    // The kits come from whatever state the generator is in.
    int kitA = 0, kitB = 0;
    do {
        kitA = RandInt(1, 4);
        kitB = RandInt(1, 4);
    } while (kitA == kitB);
    QVRM_UseKit(0, kitA);
    QVRM_UseKit(10, kitB);

    // Without a song file the old song would play on with no lines; stop it instead.
    if (!QVRM_ReadSong(name)) {
        LogLoadFailure("music/" + name + ".ini");
        QVRM_Stop();
        return;
    }

    if (seed == -1) seed = static_cast<int32_t>(pf::Millisecs());
    SeedRandom(Wrap32(static_cast<int64_t>(seed) * 1024));
    QVRM_SongSeed = seed;
    QVRM_StereoSeperation = 0.3f;
    QVRM_Chord.clear();
    QVRM_SongAt = -1;
    QVRM_PatternAt = -1;
    QVRM_RowAt = -1;
    QVRM_Tempo = tempo / 2;

    for (int t = 0; t < 20; ++t) QVRM_MuteAhead[t] = RandInt(0, 1);
    for (int k = 1; k <= 3; ++k) DrawPair(k);
    QVRM_Takeaway[2] = Decay(0.09f, 0.14f);
    QVRM_Takeaway[4] = Decay(0.055f, 0.08f);
    QVRM_Takeaway[6] = Decay(0.08f, 0.11f);
    QVRM_Takeaway[3] = Decay(0.09f, 0.14f);
    QVRM_Takeaway[5] = Decay(0.055f, 0.08f);
    QVRM_Takeaway[7] = Decay(0.08f, 0.11f);

    QVRM_NextPattern();
    QVRM_BeatAt = static_cast<int32_t>(pf::Millisecs() + 250u);
    QVRM_Playing = 1;
}
