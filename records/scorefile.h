// The score file "nuscores.dat" in the week folder: the account line, one line of award
// flags, forty lines of lifetime counters (25 a line), then one line per score record,
// newest first. Every line is scrambled; the account line with RegKey, the rest with the
// build key.
#pragma once
#include <string>
#include <vector>

inline constexpr const char* ScoreFileName = "nuscores.dat";
// Copies of score files whose lines were refused or out of place, kept before the next save
// replaces them: "nuscores-YYYYMMDD-HHMMSS-NN.bad", the newest ScoreBackupsKept of them.
inline constexpr const char* ScoreBackupHead = "nuscores-";
inline constexpr const char* ScoreBackupTail = ".bad";
inline constexpr int ScoreBackupsKept = 5;
// Where the saves go while a score file that exists could not be read: that file is never
// written over. It is read in its place, and it is only ever replaced by a list that started
// from it.
inline constexpr const char* ScoreFileAside = "nuscores.new";
// Splits a record line into its record part and its statistics part; never written.
inline constexpr const char* PartSeparator = ";]*-\xA3?Z74jX1%";

extern std::string MyName;  // the player name, "Player" at start

// This run found a score file it could not read (permissions, a folder in its place):
// ScoreFileAside is read and saved in its place, and the file is not read again.
extern bool ScoreFileBlocked;
// The last save failed, so memory holds more than the file: the file is not read back
// (a display-mode change) until a save succeeds.
extern bool ScoreSaveFailed;

// Forgets what earlier reads and saves of this run found (a blocked file, a failed save).
void ResetScoreFileState();
// The backup copies in the current folder, oldest first.
std::vector<std::string> ScoreFileBackups();

// Sets the online account (RegName, RegPass, kept with the online client). A "|" in either
// becomes "_", so the account line always splits back into the same name and password.
void SetAccount(const std::string& name, const std::string& pass);

// Writes the whole file anew from the state of the moment: a temporary file of this save's
// own, synced, then renamed over the old one and the folder synced, all under an exclusive
// lock on the folder, so a power cut or a second copy of the game saving at the same time
// leaves one whole file. False when the save failed; the old file is then kept and one log
// line says so.
bool SaveScores();
// Reads the file when it exists, replacing the account, the flags, the counters and the
// score list. A line with a NUL byte counts as refused. A file with refused lines, or whose
// flag and counter lines are not where the format puts them, is copied aside as a backup
// and logged; in the second case only the lines that read as score records make records.
// Reads nothing while ScoreSaveFailed holds. Returns 0.
int LoadScores();
