// Program entry: creates the program-wide tables in their fixed order, sets the first
// values the calendar, the window and the title background rely on, then starts the game.
#pragma once
#include <cstdint>

#include "state/program.h"

int RunGame();

// When set (tests of the tables), RunGame returns after the first half of start-up,
// before any folder, file or display is touched.
extern bool StartUpOnly;

// Clock reading before which start-up keeps the last loading screen up.
extern uint32_t StartDeadline;

// The second half of start-up: framework tables, defaults, log, settings, audio driver,
// display and assets, then the wait for the deadline and the title music.
void StartUp();
// Waits, drawing nothing, until the clock reaches StartDeadline; a close request ends the
// program instead.
void WaitForDeadline();

// The first half of start-up: every program-wide table created once at its fixed size,
// interleaved with the steps that fill the first of them.
void StartUpTables();

// Start values (called from StartUpTables; exposed for tests).
void SetWeekdayCaptions();
void SetToday();
void SetGameName();
void StartGradient();
