// The pause screen: Escape during a game. It runs its own frame loop inside the game's call
// of fps, over a darkened, turning copy of the game frame, with the title scattered across
// it, a parade of walkers and the menu "Continue" / "Quit".
#pragma once

constexpr int PauseContinue = 1;
constexpr int PauseQuit = 99;

// Returns 1 to go on with the game, 99 to quit it (also when the program ended meanwhile).
int PauseMe();
// The earlier form of the same screen; nothing calls it.
int OldPauseMe();

// Called at every poll of the two waits for Escape to be let go (tests release it here,
// since no frame passes while they wait).
extern void (*PauseWaitHook)();

// The fixed seed of the scattered title texts.
constexpr int PauseTitleSeed = 37171650;
// Walker rows in drawing order: the hero, then the enemy kinds.
constexpr int PauseWalkers[23] = {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14,
                                  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
