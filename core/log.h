// The log "Debug.txt": one line per notable step, sub-steps indented by a tab. It is
// created anew at every start and closed by Finish; lines written while it is closed are
// dropped.
#pragma once
#include <string>

// Creates (or empties) "Debug.txt" in the current folder. False when it cannot be made;
// the game goes on without a log.
bool OpenLog();
// Writes the text as one line of the log.
void Debug(const std::string& text);
void CloseLog();
