// The generated-music player. Songs are built from song files of short pattern lines and
// played on five tracks of one-shot samples, row by row, one step per frame:
//   track 0 drum kit A, 1 drum kit B, 2 bass, 3 lead (melody), 4 accompaniment.
// Instrument k (1 bass, 2 lead, 3 accompaniment) plays on track k + 1. Sample number n of
// track t lives in sample slot 10 t + n of QVRM_inst. A pattern is 64 rows; a section is a
// run of patterns that share one chord line (one letter per 16 rows).
// Song-file section s: 0 drums, 1 chords, 2 bass, 3 melody, 4 accompaniment.
//
// Every pattern reseeds the shared random generator from the song seed, so the same name,
// seed and tempo give the same music every time (the two drum kits aside).
#pragma once
#include <array>
#include <string>

#include "platform/audio.h"

// ---- state (all program-wide, created once) ----------------------------------------------
extern int QVRM_Playing;    // 1 while a song plays
extern int QVRM_SongSeed;   // every pattern and line pick reseeds from it
extern int QVRM_Tempo;      // milliseconds per row
extern int QVRM_BeatAt;     // clock time at which the next row is due
extern int QVRM_RowAt;      // current row 0..63; -1 at a song start
extern int QVRM_PatternAt;  // pattern within its section, from 1; -1 at a song start
extern int QVRM_SongAt;     // patterns built since the song start, from 0; -1 at a song start
extern std::string QVRM_Chord;        // the section's chord line, one letter per 16 rows
extern std::string QVRM_DrumloopA;    // the section's line of track 0
extern std::string QVRM_DrumloopB;    // track 1
extern std::string QVRM_BassBeat;     // track 2
extern std::string QVRM_MelodyBeat;   // track 3
extern std::string QVRM_MelodyBeatB;  // track 4
extern float QVRM_StereoSeperation;   // stereo width

extern std::array<pf::Sound, 50> QVRM_inst;       // samples by sample slot
extern std::array<int, 5> QVRM_PatternHave;        // [k] highest sample number found
extern std::array<int, 10> QVRM_PatternTwo;        // [2k], [2k+1] the song's sample pair
extern std::array<int, 5> QVRM_PatternUse;         // [k] sample number of this section
extern std::array<float, 10> QVRM_Takeaway;        // [2k+c] envelope decay per frame
extern std::array<int, 10> QVRM_TakeawayUse;       // [k] which decay (0 or 1) this section
extern std::array<float, 20> QVRM_Vol;             // [t] envelope level of tracks 2..4
extern std::array<int, 20> QVRM_Mute;              // [t] 1 = silent this section
extern std::array<int, 20> QVRM_MuteAhead;         // [t] mute of the next section
extern std::array<int, 20> QVRM_MuteAheadGo;       // [t] early entry: 1 = 16 rows, 2 = 8 rows
extern std::array<float, 1300> QVRM_Pattern;       // row r of track t at 70 t + r
extern std::array<std::string, 5000> QVRM_Set;     // line n of song-file section s at 1000 s + n
extern std::array<int, 5> QVRM_Many;               // [s] lines stored for the section
extern std::array<int, 5> QVRM_Stretch;            // [s] -1 none, 0 FALSE, 1 RANDOM, 2 RANDOM+, -2 DOUBLE

// A song-file section keeps at most this many lines; later ones are dropped.
constexpr int QVRM_MaxLines = 998;

// ---- operations --------------------------------------------------------------------------
// Puts every table and value back to its start value (start-up; tests).
void QVRM_CreateTables();
// Loads drum kits 1 and 3 and the bass, lead and accompaniment banks from "music/".
int QVRM_Load();
// Silences the player: stops and clears the channel slots 0..19.
int QVRM_Stop();
// Sets the stereo width until the next song start.
int QVRM_Pan(float separation);

// Reads "music/" + name + ".ini" into QVRM_Many, QVRM_Set and QVRM_Stretch; false when
// there is no readable file there. The caller clears the counts and modes first.
bool QVRM_ReadSong(const std::string& name);
// The same on any path.
bool QVRM_ReadSongFile(const std::string& path);

// The playback-rate factor of one note key ("q" is 1.0); 0 for anything that is no key.
float QVRM_NoteVal(const std::string& key);

// The line pickers: one seeded line of their song-file section, spread by its stretch mode.
std::string QVRM_DrumLoop(int salt);
std::string QVRM_Chords(int salt);
std::string QVRM_BassRhythm(int salt);
std::string QVRM_MelodyTune(int salt, int unused);
std::string QVRM_AccompanyTune(int salt);

// Builds the next 64-row pattern, starting a new section when the last one is used up.
int QVRM_NextPattern();
// Starts a song; seed -1 takes the millisecond clock.
void QVRM_NewSong(const std::string& name, int seed, int tempo);
// The per-frame tick: envelopes, row clock and the notes of a due row.
void QVRM_Play();
