// Text lines of the About tab and the end credits, and the credits' background state.
#pragma once
#include <array>
#include <string>

// About at 1..130, end credits at 250..378; each block ends with a "123:" ruler line.
extern std::array<std::string, 500> Credit;
// End-credits background: 1 bounce height, 2 bounce step, 5 pattern, 10 colour wave,
// 11 tile wobble.
extern std::array<int, 51> Jumpy;

// Plays the end credits to their end, or until Escape; returns 0.
int EndCredits();

// Stores the About lines at 1..130 and the end-credits lines at 250..378. Returns the
// index after the last line stored (379).
int FillCredits();
