// The title loop, the program's main loop, and the values start-up hands it.
#pragma once

extern int TitleScroll;    // scroll offset of the ground strip (-32 at start)
extern int TitlePhase;     // colour phase of the strip (0 at start)
extern float TitleSlide;   // intro slide (0 at start, grows to 32)
extern int HoldMe;         // the score graph's selection; -99 selects its first row
extern int sidetab;        // side tab shown: 0 Hiscore, 1 Awards, 2 About
extern float credscroll;   // y of the first scrolling text line (About tab, end credits)
extern int k1down;         // 1 while a held Escape must not end the program
extern int restarttheme;   // 1: the next title frame starts the title music

// The hero's walk phase steps on by 1.8 and wraps to 0 outside 0..27. Returns 0.
int StepHeroPhase();

// Runs the title screen until the program ends.
void TitleLoop();
