// The display's state: the real mode, the virtual screen every position is given in and
// the list of modes; frame/display.h switches between them.
#pragma once
#include <array>

extern int MyScrw, MyScrh;  // the real mode; 800x600 before the display first opens
extern int JScrw, JScrh;    // the virtual screen: 1280x960, 1600x900 or 1440x900

// Kept display modes at 1..MostResses (entry 0 unused; at most 2499 modes).
extern std::array<int, 2500> ResolutionW, ResolutionH;
extern int MostResses;
// 0 until the first opening has shown its first frame.
extern int FirstRun;
// True while ChangeRes runs: it is not entered again and no pause screen opens meanwhile.
extern bool ChangingRes;
