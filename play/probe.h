// The tile probe of one object row: walls, floor lines, roofs (and the cat's trail).
#pragma once

void TileProbe(int fo);
