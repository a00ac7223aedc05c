// Score pop-ups: the points the game gives, left floating where they were won. The queues
// and their drawing belong to the frame routine (core/messages.h).
#pragma once
#include <string>

#include "core/messages.h"

// Adds points (times the hat's multiplier) to the game, the level and the lifetime total,
// and leaves the number floating at world position (x, y) in colour (r, g, b).
void Gimme(int points, int x, int y, int r, int g, int b);
