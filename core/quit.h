// The end of the process: how the program ends, whether it has, and the end for a failure.
// Finish (frame/shutdown.h), the orderly end, saves everything first.
#pragma once

#include <string>

// Ends the program with a status. The game's own ending exits the process; a test or a
// headless run puts its own ending here, which returns, and every screen loop then sees
// Ended and unwinds back to RunGame.
extern void (*EndProgram)(int status);
// True once the program has ended (only ever seen when EndProgram returns).
extern bool Ended;
extern int EndStatus;

// Ends the program with a message when it cannot go on (no display at all).
void FailAndEnd(const char* message);
// The last steps of every end: the display and the log closed, no mode marker left, then
// EndProgram with the status.
void CloseAndEnd(int status);

// Where ChangeRes made its marker "crash.dat" while it runs ("" when there is none).
extern std::string ModeMarkerPath;
// Removes that marker, whatever the working folder is now: a run that ends, cleanly or with
// a message, leaves none behind.
void RemoveModeMarker();
