#include "play/frametail.h"

void WaveStep() {}
void FrameTail() {}
