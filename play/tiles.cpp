#include "play/tiles.h"

#include "play/cells.h"

int tweewop = 0;
int tilefirst = 0, tilelast = 0;

void TilePass() {}
void TilePassHead() {}
void TileCellBody(int x, int y) {
    HatSway(x, y);
    AimFriend(x, y);
    Drip(x, y);
    TerrainTile(x, y);
    ItemCell(x, y);
    CellSteps(x, y);
}
void HatSway(int, int) {}
void AimFriend(int, int) {}
void Drip(int, int) {}
void TerrainTile(int, int) {}
void ItemCell(int, int) {}
