// The pause screen: Escape during a game. It runs its own frame loop inside the game's
// fps, over a darkened, breathing copy of the game frame, with the game's title scattered
// across it, a parade of walkers and a menu of "Continue" and "Quit".
#pragma once

// Returns 1 to go on with the game, 99 to quit it.
int PauseMe();
// An earlier form of the same screen that nothing calls.
int OldPauseMe();

// Called on every pass of the waits for Escape to be released (tests release it here: no
// frame is shown while the pause waits, so frame-keyed input scripts cannot).
extern void (*PauseWaitHook)();

// The fixed seed of the scattered title texts.
constexpr int PauseTitleSeed = 37171650;
