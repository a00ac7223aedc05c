// The score panel of the Hiscore tab: a day's best scores, its history and the chosen game,
// and the alternative panel made the same way over AltScores.
#pragma once
#include <array>
#include <memory>

#include "records/scores.h"

// Both panels' best-score table (Graph slots 1..15, AltGraph slots 1..25) and the game the
// detail panel shows. They hold the list's own records, so a record pruned from the list in
// the same call stays readable through them.
extern std::array<std::shared_ptr<Scores>, 50> HighTable;
extern std::shared_ptr<Scores> drawscore;

// The panel of one day between x and the screen's right edge, width w. Every call rebuilds
// the day's best-score table; only with draw not 0 does it draw and read the mouse.
// Returns the furthest level any matching game reached (0 when not drawing).
int Graph(int x, int w, int mode, int level, int flags, int draw, int weekday);

// The alternative panel over AltScores: 25 named rows and a detail box with date and badges.
// Nothing opens it. Returns the best matching score (low 32 bits), 0 without records.
int AltGraph(int x, int w, int mode, int level, int flags, int draw);
