// The camera: the target the view moves toward, the view itself, and the game's wave
// counter. MoveCamera brings them up to date at the head of every frame.
#pragma once

#include "state/camera.h"

// The camera step of a frame: target, scroll easing, scroll bounds, boss flags and cy.
void MoveCamera();
// Its four parts, in their order (tests run them one by one).
void CameraTarget();
void ScrollEase();
void ScrollBounds();
void AgeBossFlags();
