// State of the game being played that other areas read or reset, and the game itself:
// PlayGame, its set-up and one pass of its frame loop.
#pragma once
#include <cstdint>

#include "state/game.h"

// Values of play that only program start sets (start-up calls it once; tests before
// every game so none depends on the games before it).
void PlayStartValues();

// One game of the day under the calendar cursor (GameMode, PlayDay). The caller sets
// InGame to 1 first. Returns 0.
int PlayGame();
// The set-up every game begins with: counters, lives, start awards, statistics, level 1.
void StartGame();
// One pass of the frame loop: the game's steps in their order, ending in the frame tail.
void PlayFrame();
// The loop goes on while this holds.
bool GameGoesOn();
// What follows the loop: the music stops, the game's record joins the score list and the
// score file, and a completed Friday plays the end credits.
void CloseGame();
