#include "play/backlayer.h"

void DrawBackLayer() {}
