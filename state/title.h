// The title's values: the title loop's own, read by the steps of its frame, and what the
// front end keeps for the whole program.
#pragma once

// The title loop's own values.
extern float slidein;  // slide-in of the title art and the panel, 0..32 by 0.5 a frame
extern int stripx;     // x of the centre of tile 0 of the background strip (-32 at start)
extern int stripwave;  // tint number of tile 0; one more at every wrap of the strip
extern int panelw;     // side panel width: 335, or 415 on a display narrower than 900
extern int panelx;     // side panel left edge, slide included
extern int tablatch;   // 1 after a tab change or calendar click, until every input is up
extern int achscroll;  // top y of the award list; 54 when the Awards tab opens

// The front end's program-wide values.
extern int sidetab;       // side tab shown: 0 Hiscore, 1 Awards, 2 About
extern int k1down;        // 1 while a held Escape must not end the program
extern float credscroll;  // y of the first scrolling text line (About tab, end credits)
extern int restarttheme;  // 1: the next title frame starts the title music
extern int ShowCheat;     // 1 once F5 and F9 were held together on the title
extern int GameLevel;     // level filter of the score panel and the recount; always 0
extern int GameFlags;     // flags filter of the same; always 0
extern int HoldMe;        // the score graph's selection; -99 selects its first row
