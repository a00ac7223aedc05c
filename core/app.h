// Program entry: creates the program-wide tables in their fixed order, sets the first
// values the calendar, the window and the title background rely on, then starts the game.
#pragma once

int RunGame();

// When set (tests, headless checks), RunGame returns once start-up is done instead of
// entering the title loop.
extern bool StartUpOnly;

// The first half of start-up: every program-wide table created once at its fixed size,
// interleaved with the steps that fill the first of them.
void StartUpTables();

// Start values (called from StartUpTables; exposed for tests).
void SetWeekdayCaptions();
void SetToday();
void SetGameName();
void StartGradient();
