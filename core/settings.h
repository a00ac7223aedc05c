// The settings table and the settings file "Setup.ini". Slots are fixed; start-up sets the
// defaults, reads the file once and chooses the audio driver; SaveIni writes the whole
// file again from memory.
#pragma once
#include <array>
#include <string>
#include <vector>

constexpr int OptFullscreen = 1;
constexpr int OptWide = 2;
constexpr int OptEngine = 3;
constexpr int OptRes = 4;
constexpr int OptWidth = 5;
constexpr int OptHeight = 6;
constexpr int OptSlow = 7;
constexpr int OptMaster = 11;
constexpr int OptSound = 12;
constexpr int OptMusic = 13;
constexpr int OptDriver = 14;
constexpr int OptGlow = 15;
constexpr int OptRun = 16;

extern std::array<int, 100> Options;
// The music volume the settings file gets while a screen raises OptMusic for a while (the
// end credits), so the raise never outlives that screen; -1 the rest of the time.
extern int KeptMusic;

// The platform's audio output drivers in its own order; OptDriver indexes it.
extern std::vector<std::string> AuxDrivers;

// "051/": the week folder's name inside "Files/", the last three digits of the week.
std::string WeekFolder();

// Changes the working folder among the game's own ("../", "Common/", the week folder).
// When that fails the data folders have gone: the failure is logged and the program ends
// with status 1, so nothing is ever read or written outside them. False then.
bool EnterFolder(const std::string& path);
// The first of "Files/", "Files/Common/" and "Files/<week>/" that is not a folder, seen
// from the program's folder; "" when all are there.
std::string MissingDataFolder();

// Defaults of every option and binding (all other entries 0).
void SetDefaultOptions();
// Reads "Setup.ini" from the current folder ("Files/") when it exists. Returns true when
// the file named an audio driver, which stops the automatic choice.
bool ReadSetup();
// One line of the settings file applied to Options and KeyV; returns true for an
// "AUDIODRIVER" line.
bool ApplySetupLine(const std::string& line);
// The automatic choice among driver names: the last "FREE"/"DIRECT" name, else the first
// "OPENAL" one, else 0.
int AutoDriver(const std::vector<std::string>& names);
// Chooses (unless the file named one) and selects the audio driver; writes its log lines.
void ChooseAudioDriver(bool named);
// The whole settings file as it is written, one entry per line.
std::vector<std::string> SetupLines();
// Writes "Setup.ini" in "Files/", the parent of the week folder, and comes back.
void SaveIni();
