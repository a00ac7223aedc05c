// The later steps of a tile-pass cell: the token's draw, pick-ups, platform and enemy
// spawners.
#pragma once

void CellSteps(int x, int y);
