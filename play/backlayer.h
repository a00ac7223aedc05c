// The parallax back layer: the level's back tiles at 0.6 of the camera's speed.
#pragma once

void DrawBackLayer();
// The columns it draws this frame: its own window, not the tile pass's.
void BackLayerWindow(int& first, int& last);
