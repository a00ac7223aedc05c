// The title loop, the program's main loop, and the state its steps share. Everything here
// lives for the whole program: a game, the end credits and the options panel run from
// inside a title frame and leave these values for the next one.
#pragma once

#include "state/title.h"

// The title loop's own values.
extern float slidein;  // slide-in of the title art and the panel, 0..32 by 0.5 a frame
extern int stripx;     // x of the centre of tile 0 of the background strip (-32 at start)
extern int stripwave;  // tint number of tile 0; one more at every wrap of the strip
extern int panelw;     // side panel width: 335, or 415 on a display narrower than 900
extern int panelx;     // side panel left edge, slide included
extern int tablatch;   // 1 after a tab change or calendar click, until every input is up
extern int achscroll;  // top y of the award list; 54 when the Awards tab opens

// Runs the title screen until the program ends.
void TitleLoop();

// The steps of a title frame that live in title.cpp, in the order the loop calls them.
void TitleHead();       // clear, reset the drawing state, background gradient
void StripAdvance();    // the strip's 3-pixel scroll and its wrap
void LeaveAwardsTab();  // Escape on the Awards tab goes back to Hiscore
bool CloseFrame();      // F5+F8 credits, fps, the Escape latch; true when the player quits
