// The title loop, the program's main loop, and the values start-up hands it.
#pragma once

extern int TitleScroll;    // scroll offset of the ground strip (-32 at start)
extern int TitlePhase;     // colour phase of the strip (0 at start)
extern float TitleSlide;   // intro slide (0 at start, grows to 32)
extern int HoldMe;         // the score graph's selection; -99 selects its first row

// Runs the title screen until the program ends.
void TitleLoop();
