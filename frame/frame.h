// The frame: every screen loop begins a pass with CLS3d and ends it with fps, which paces
// at 60 passes per second and hosts the hot keys, the options panel, the pause screen,
// screenshots, the comments and the debug overlay.
#pragma once
#include <cstdint>

extern uint32_t LastFrame;  // clock reading at the end of the previous frame
extern int Frametook;       // milliseconds the last frame took
extern int frameavg;        // running average of passes per second
extern int FramesPerSec;    // the same, read by the engine test and the overlay
extern int DebugMode;       // 1 while the debug overlay is shown
extern int CollectionFigure;  // what the last memory-collection step freed (always 0 here)

// Clears the back buffer when clear is 1 and resets the frame's sprite counts. Returns 0.
int CLS3d(int clear);
// Ends the frame. rate and ignored are not read (the pace is always 60); showCursor 1 draws
// the pointer. Returns 0, or what the pause screen chose in the frame it ran (1 or 99).
int fps(int rate, int ignored, int showCursor);

// The two screens fps runs inside a frame: the pause screen that Escape opens during a game
// and the options panel of every frame. Both run frames of their own through fps, so fps
// reaches them only through these; each sets its own here (frame/pause.cpp, frame/options.cpp).
extern int (*PauseScreen)();
extern int (*OptionPanel)();
