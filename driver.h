// Headless games for the game driver (tools/autoplay), the game benchmark and the tests:
// the program's real start-up on a private copy of the data, a game started the way the
// title starts one, and what a run checks and prints about the game's state.
#pragma once
#include <cstdint>
#include <string>

// Copies the data folder `files` ("Files/" of a build) into a new temporary folder, makes
// it the program's folder and runs the program's start-up there on the virtual clock, with
// today fixed to the given date. Settings, the log and the score file are written to the
// copy only. Returns the temporary folder, or "" when the start-up failed.
std::string HeadlessStartUp(const std::string& files, int year, int month, int day);
// Leaves the temporary folder and deletes it.
void HeadlessCleanUp(const std::string& folder);

// Starts a game of the day as the title's start will: program-start play values are left
// as they are, the calendar's choice is set, InGame is 1, then the game's set-up.
void StartDay(int year, int month, int day);
// Builds the next levels the way a game reaches them (Level up, GetLevel), up to `level`.
void ReachLevel(int level);
// Puts hat n on as collecting it does (1200 frames).
void WearHat(int n);

// Live rows of the object pool and a hash of them (row numbers and every field's bits).
int LiveRows();
uint32_t PoolHash();
// A hash of the four cell tables.
uint32_t GridHash();
// The first broken rule of the game's state, or "" when all hold: every coordinate a
// finite number, every live row's kind and state in range.
std::string BrokenState();
// The player's bounds as the player step keeps them ("" when kept).
std::string PlayerOutOfBounds();
