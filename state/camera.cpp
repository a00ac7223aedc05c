/*
 * Camera position, target and wave counter, all zero at program start.
 */
#include "state/camera.h"

float scrx = 0, scry = 0;
int wavewimbletoe = 0;
float aimx = 0;
int AimXFar = 0;
