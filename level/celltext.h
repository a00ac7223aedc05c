// Cells as text: one character per cell code, for printing a level and for reading a
// hand-made layout back into the grid.
#pragma once

// One character per cell code: = floor ~ crumble - temporary floor H ladder # wall X slab
// ^ M W room w water S spring o token CREDIT letters f flower i ice @ sphere e enemy
// 2 3 4 bigger t tough B boss p v platform spawners (horizontal, vertical) ? unknown.
char CellChar(int code);
// The lowest cell code printed as c, or -1 for a character no code prints ('?' included).
int CellOfChar(char c);
