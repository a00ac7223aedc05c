// The log "Debug.txt": one line per notable step.
#pragma once
#include <string>

// Writes the text as one line of the log.
void Debug(const std::string& text);
