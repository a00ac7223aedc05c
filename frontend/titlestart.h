// The title's hints and start prompt, the start of a game, and the title music's restart.
#pragma once

extern int startHeld;   // 1 when the last control scan saw an action control held
extern int startLatch;  // 1 from the end of a game until a scan sees every action control up
extern int fscroll;     // the score graph's horizontal scroll, back to 0 after a game

// The game a start runs; PlayGame unless a test records the start instead.
extern int (*TitleGame)();

void HintsAndStart();  // the hint line, the start prompt and the start of a game
void ThemeRestart();   // starts the title music again when restarttheme is 1

// The parts of HintsAndStart, in the order it runs them.
void TitleHints();  // "Hit [Tab] for settings" and the rotating hint
void StartStep();   // prompt gate, start test, TitleStart, control scan
void TitleStart();  // stops the title music, plays the game, puts the title back
