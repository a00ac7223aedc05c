// The title's hints and start prompt, the start of a game, and the title music's restart.
#pragma once

void HintsAndStart();  // the hint line, the start prompt and the start of a game
void ThemeRestart();   // starts the title music again when restarttheme is 1
