// The last steps of a game frame: the wave phase, the frame routine and the award checks.
#pragma once

void WaveStep();
void FrameTail();
