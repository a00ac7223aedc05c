// The title loop, the program's main loop, and the state its steps share. Everything here
// lives for the whole program: a game, the end credits and the options panel run from
// inside a title frame and leave these values for the next one.
#pragma once

#include "state/title.h"

// Runs the title screen until the program ends.
void TitleLoop();

// The steps of a title frame that live in title.cpp, in the order the loop calls them.
void TitleHead();       // clear, reset the drawing state, background gradient
void StripAdvance();    // the strip's 3-pixel scroll and its wrap
void LeaveAwardsTab();  // Escape on the Awards tab goes back to Hiscore
bool CloseFrame();      // F5+F8 credits, fps, the Escape latch; true when the player quits
