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
// Splits a record line into its record part and its statistics part; never written.
inline constexpr const char* PartSeparator = ";]*-\xA3?Z74jX1%";

extern std::string MyName;  // the player name, "Player" at start

// Sets the online account (RegName, RegPass, kept with the online client). A "|" in the
// name becomes "_", so the account line always splits back into name and password.
void SetAccount(const std::string& name, const std::string& pass);

// Writes the whole file anew from the state of the moment. False when the save failed;
// the old file is then kept and one log line says so.
bool SaveScores();
// Reads the file when it exists, replacing the account, the flags, the counters and the
// score list. Returns 0.
int LoadScores();
