// The later steps of a tile-pass cell: the token's draw, pick-ups, platform and enemy
// spawners.
#pragma once

// Everything a visited cell does after it is drawn: for an item cell (201..299) the token's
// look and the hero's touch with what it collects, then for every cell the platform and
// enemy spawners.
void CellSteps(int x, int y);
// The token's look: sways on a small closed path around the cell's drawing point.
void DrawToken(int x, int y);
// The item cell's touch (a square of 40 px around last frame's contact point) and then,
// in this order, the held-item pickup, the token and the letter.
void CellTouch(int x, int y);
bool CellTouched(int x, int y);
void PickUpHeld(int x, int y);
void TakeToken(int x, int y);
void TakeLetter(int x, int y);
