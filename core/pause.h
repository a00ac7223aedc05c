// The pause screen: Escape during a game. Runs its own frame loop inside the game's fps.
#pragma once

// Returns 1 to go on with the game, 99 to quit it.
int PauseMe();
