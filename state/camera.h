// The camera and the screen's place in the world, and the game's wave counter.
#pragma once

extern float scrx, scry;    // world position of the screen's top-left corner
extern int wavewimbletoe;   // +4 a game frame, wraps at 3600; sways the snowfall
extern float aimx;          // where the camera is heading (world x)
extern int AimXFar;         // the target the player's place asks for: px - 0.3 JScrw
