// The log "Debug.txt": one line per notable step, sub-steps indented by a tab. It is
// created anew at every start and closed by Finish; lines written while it is closed are
// dropped.
#pragma once
#include <string>

// Creates (or empties) "Debug.txt" in the current folder. False when it cannot be made;
// the game goes on without a log.
bool OpenLog();
// Writes the text as one line of the log, handed to the system at once.
void Debug(const std::string& text);
void CloseLog();

// Names a data file (image, sound, song or font) that did not load, with the reason. The
// game goes on without it: an empty handle is safe everywhere.
void LogLoadFailure(const std::string& file);
