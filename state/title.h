// The title's shared values: what the front end keeps for the whole program and lower
// areas read.
#pragma once

// The front end's program-wide values.
extern int sidetab;       // side tab shown: 0 Hiscore, 1 Awards, 2 About
extern int k1down;        // 1 while a held Escape must not end the program
extern float credscroll;  // y of the first scrolling text line (About tab, end credits)
extern int restarttheme;  // 1: the next title frame starts the title music
extern int ShowCheat;     // 1 once F5 and F9 were held together on the title
extern int GameLevel;     // level filter of the score panel and the recount; always 0
extern int GameFlags;     // flags filter of the same; always 0
extern int HoldMe;        // the score graph's selection; -99 selects its first row
