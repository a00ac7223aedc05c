// The parallax back layer: the level's back tiles at 0.6 of the camera's speed.
#pragma once

void DrawBackLayer();
