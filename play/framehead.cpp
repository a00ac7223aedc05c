#include "play/framehead.h"

void FrameStart() {}
