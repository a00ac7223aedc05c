// The camera: the target the view moves toward, the view itself, and the game's wave
// counter. MoveCamera brings them up to date at the head of every frame.
#pragma once

extern float scrx, scry;    // world position of the screen's top-left corner
extern int wavewimbletoe;   // +4 a game frame, wraps at 3600; sways the snowfall
extern float aimx;          // where the camera is heading (world x)
extern int AimXFar;         // the target the player's place asks for: px - 0.3 JScrw

// The camera step of a frame: target, scroll easing, scroll bounds, boss flags and cy.
void MoveCamera();
// Its four parts, in their order (tests run them one by one).
void CameraTarget();
void ScrollEase();
void ScrollBounds();
void AgeBossFlags();
