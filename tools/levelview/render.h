// Pictures and text of the level just built, for inspection.
#pragma once
#include <string>

// Rows 0..19 of columns 0..LevelLong + 30, one line a row, then the legend.
std::string GridText();
// Counts of what the later phases placed, the boss and every enemy spawner.
std::string ContentsText();
// The boss kind in the grid (0 when there is none).
int BossInGrid();
// The whole level up to a little past the exit, in bands of 250 columns stacked from the
// top, 12 pixels a cell; a ruler over each band marks every tenth column, labels every
// fiftieth, and the exit (white) and boss (red) columns; the back layer is dim and a legend
// of the cell kinds follows the bands.
bool SaveLevelPNG(const std::string& path);
