// Mouse state in virtual-screen pixels, as the frame routine reads it once per frame, and
// the hot-spot tests of the clickable boxes.
#pragma once

extern int mx, my;    // this frame
extern int wx, wy;    // the frame before
extern int mh1, mh2;  // left and right presses since the last reading

// 1 when the mouse lies strictly inside the box: its edge lines never count.
int Mousein(int x, int y, int w, int h);
int MouseWasin(int x, int y, int w, int h);  // the same with last frame's position
