// The score file "nuscores.dat" in the week folder: the account line, one line of award
// flags, forty lines of lifetime counters (25 a line), then one line per score record,
// newest first. Every line is scrambled; the account line with RegKey, the rest with the
// build key.
#pragma once
#include <string>

inline constexpr const char* ScoreFileName = "nuscores.dat";
// Written first and renamed over the score file, so a failed save leaves the old file.
inline constexpr const char* ScoreFileTemp = "nuscores.tmp";
// A copy of a score file whose account, flag or counter lines were refused, kept before the
// next save replaces it.
inline constexpr const char* ScoreFileBad = "nuscores.bad";
// Where the saves go while a score file that exists could not be read this run: that file
// is never written over.
inline constexpr const char* ScoreFileAside = "nuscores.new";
// Splits a record line into its record part and its statistics part; never written.
inline constexpr const char* PartSeparator = ";]*-\xA3?Z74jX1%";

extern std::string MyName;  // the player name, "Player" at start

// This run found a score file it could not read (permissions, a folder in its place):
// saves go to ScoreFileAside and the file is not read again. Cleared at start-up.
extern bool ScoreFileBlocked;
// The last save failed, so memory holds more than the file: the file is not read back
// (a display-mode change) until a save succeeds.
extern bool ScoreSaveFailed;

// Sets the online account (RegName, RegPass, kept with the online client). A "|" in the
// name becomes "_", so the account line always splits back into name and password.
void SetAccount(const std::string& name, const std::string& pass);

// Writes the whole file anew from the state of the moment: a temporary file, synced, then
// renamed over the old one and the folder synced, so a power cut leaves the old file or
// the new one, whole. False when the save failed; the old file is then kept and one log
// line says so.
bool SaveScores();
// Reads the file when it exists, replacing the account, the flags, the counters and the
// score list. A line with a NUL byte counts as refused. Reads nothing while ScoreFileBlocked
// or ScoreSaveFailed holds. Returns 0.
int LoadScores();
