// The field of 50 background stars behind a level and the end credits, with parallax
// against the camera; a snowfall on 24..26 December of the chosen day.
#pragma once
#include <array>

// Star k at 10k: +1 x, +2 y, +3 depth 1..3, +5 angle, +6 frame, +7..+9 red, green, blue.
extern std::array<float, 500> bgstar;

// Places the 50 stars afresh at random over the screen: seven draws a star, in the order
// x, angle, y, depth, red, green, blue. Returns 0.
int ScatterStars();
// Moves the stars one frame and draws them.
int BGStars();
