// The score panel of the Hiscore tab: a day's best scores, its history and the chosen game.
#pragma once

// The panel of one day between x and the screen's right edge, width w. Every call rebuilds
// the day's best-score table; only with draw not 0 does it draw and read the mouse.
// Returns 0.
int Graph(int x, int w, int mode, int level, int flags, int draw, int weekday);
