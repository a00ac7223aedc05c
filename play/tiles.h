// The tile pass: the stars, then every cell of a window of columns around the camera, each
// through a fixed list of steps (hat effects, drips, terrain tile, item, later cell steps).
#pragma once
#include <cstdint>

extern int tweewop;               // drip clock 0..320; runs on through levels and games
extern int tilefirst, tilelast;   // this frame's window of columns (also x0, x1)

// Ends with the draw state reset, so the sway of the last cell reaches nothing after it.
void TilePass();
// The window and the drip clock.
void TilePassHead();
// The steps of one cell, in their order.
void TileCellBody(int x, int y);
void HatSway(int x, int y);      // hat 24: every cell rocks and stretches
void AimFriend(int x, int y);    // hat 23: a token cell may become the friend's target
void Drip(int x, int y);         // a room's drip cell lets a drop fall on its beat
void TerrainTile(int x, int y);  // codes 1..49
void ItemCell(int x, int y);     // codes 201..299: items and water
// The room colour under hat 28 at clock reading t (ms): 23, 24, 25 in turn every 300 ms
// (21, 22 on a reading below 0).
int Hat28Ink(int32_t t);
