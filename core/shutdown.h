// Shut-down. Finish is the only way the program ends: it writes the settings and the score
// file, closes the display and the log, and ends the program.
#pragma once

// Ends the program with a status. The game's own ending exits the process; a test or a
// headless run puts its own ending here, which returns, and every screen loop then sees
// Ended and unwinds back to RunGame.
extern void (*EndProgram)(int status);
// True once the program has ended (only ever seen when EndProgram returns).
extern bool Ended;
extern int EndStatus;

void Finish();
// Ends the program with a message when it cannot go on (no display at all).
void FailAndEnd(const char* message);
