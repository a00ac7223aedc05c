// The line pickers: each reseeds from the song position and its salt, so a section's lines
// depend on the song seed and where the section starts, never on draws made before.
#include <algorithm>
#include <cstdint>

#include "core/random.h"
#include "music/internal.h"
#include "music/music.h"

namespace {

std::string Spread(const std::string& s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (char c : s) {
        out.push_back(c);
        out.push_back(' ');
    }
    return out;
}

std::string PickLine(int section, int salt, bool stretch) {
    SeedRandom(Wrap32(static_cast<int64_t>(QVRM_SongSeed) * 1024 + QVRM_PatternAt + QVRM_SongAt + salt));
    const int64_t discard = 4 * static_cast<int64_t>(QVRM_SongAt) + salt;
    for (int64_t i = 0; i < discard; ++i) RandInt(0, 1000);
    const int many = std::min(QVRM_Many[section], QVRM_MaxLines);
    const int n = RandInt(1, many);
    // A section without lines plays rests; it never reaches lines of an earlier song.
    std::string line = (many >= 1 && n >= 1 && n <= many) ? QVRM_Set[section * 1000 + n] : std::string();
    if (!stretch) return line;
    const int c = RandInt(0, 2);
    const int mode = QVRM_Stretch[section];
    if ((mode > 0 && c > 0) || mode < 0) line = Spread(line);
    if ((mode == 2 && c == 2) || mode == -2) line = Spread(line);
    return line;
}

}  // namespace

std::string QVRM_DrumLoop(int salt) { return PickLine(0, salt, true); }
std::string QVRM_Chords(int salt) { return PickLine(1, salt, false); }
std::string QVRM_BassRhythm(int salt) { return PickLine(2, salt, true); }
std::string QVRM_MelodyTune(int salt, int) { return PickLine(3, salt, true); }
std::string QVRM_AccompanyTune(int salt) { return PickLine(4, salt, true); }
