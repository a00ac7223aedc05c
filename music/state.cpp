// The music player's program-wide state.
#include "music/internal.h"
#include "music/music.h"

// These are start values for a program that has not begun a song; QVRM_NewSong sets the seed, the
// tempo and the three positions (to -1) itself.
int QVRM_Playing = 0;
int QVRM_SongSeed = 0;
int QVRM_Tempo = 0;
int QVRM_BeatAt = 0;
int QVRM_RowAt = 0;
int QVRM_PatternAt = 0;
int QVRM_SongAt = 0;
std::string QVRM_Chord;
std::string QVRM_DrumloopA;
std::string QVRM_DrumloopB;
std::string QVRM_BassBeat;
std::string QVRM_MelodyBeat;
std::string QVRM_MelodyBeatB;
float QVRM_StereoSeperation = 0.0f;

// Sound handle 0 means empty; QVRM_Play skips a slot holding 0, so a zero-filled bank plays
// nothing.
std::array<pf::Sound, 50> QVRM_inst{};
std::array<int, 5> QVRM_PatternHave{};
std::array<int, 10> QVRM_PatternTwo{};
std::array<int, 5> QVRM_PatternUse{};
std::array<float, 10> QVRM_Takeaway{};
std::array<int, 10> QVRM_TakeawayUse{};
std::array<float, 20> QVRM_Vol{};
std::array<int, 20> QVRM_Mute{};
std::array<int, 20> QVRM_MuteAhead{};
std::array<int, 20> QVRM_MuteAheadGo{};
std::array<float, 1300> QVRM_Pattern{};
std::array<std::string, 5000> QVRM_Set{};
std::array<int, 5> QVRM_Many{};
std::array<int, 5> QVRM_Stretch{};

// Stretch ends at 0 here, the FALSE mode, while QVRM_NewSong refills it with -1 before reading a
// song file. Playing 0 makes QVRM_Play return at once until a new song starts.
void QVRM_CreateTables() {
    QVRM_Playing = 0;
    QVRM_SongSeed = 0;
    QVRM_Tempo = 0;
    QVRM_BeatAt = 0;
    QVRM_RowAt = 0;
    QVRM_PatternAt = 0;
    QVRM_SongAt = 0;
    QVRM_Chord.clear();
    QVRM_DrumloopA.clear();
    QVRM_DrumloopB.clear();
    QVRM_BassBeat.clear();
    QVRM_MelodyBeat.clear();
    QVRM_MelodyBeatB.clear();
    QVRM_StereoSeperation = 0.0f;
    QVRM_inst.fill(0);
    for (auto& kit : QVRM_Kit) kit.fill(0);
    QVRM_PatternHave.fill(0);
    QVRM_PatternTwo.fill(0);
    QVRM_PatternUse.fill(0);
    QVRM_Takeaway.fill(0.0f);
    QVRM_TakeawayUse.fill(0);
    QVRM_Vol.fill(0.0f);
    QVRM_Mute.fill(0);
    QVRM_MuteAhead.fill(0);
    QVRM_MuteAheadGo.fill(0);
    QVRM_Pattern.fill(0.0f);
    for (std::string& s : QVRM_Set) s.clear();
    QVRM_Many.fill(0);
    QVRM_Stretch.fill(0);
}
