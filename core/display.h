// Display state: the real display mode and the virtual screen every position is given in.
#pragma once

extern int MyScrw, MyScrh;  // the real mode; 800x600 before the display first opens
extern int JScrw, JScrh;    // the virtual screen: 1280x960, 1600x900 or 1440x900
