#include "play/camera.h"

float scrx = 0, scry = 0;
int wavewimbletoe = 0;
float aimx = 0;
int AimXFar = 0;

void MoveCamera() {
    CameraTarget();
    ScrollEase();
    ScrollBounds();
    AgeBossFlags();
}
void CameraTarget() {}
void ScrollEase() {}
void ScrollBounds() {}
void AgeBossFlags() {}
