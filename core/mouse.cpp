/*
 * Keeps the per-frame mouse readings and tests them against boxes using strict bounds.
 */
#include "core/mouse.h"

int mx = 0, my = 0;
int wx = 0, wy = 0;
int mh1 = 0, mh2 = 0;

int Mousein(int x, int y, int w, int h) {
    // The 0LL makes x + w and y + h sum in long long, so a large box cannot overflow. With x=10
    // and w=20, only mx from 11 to 29 counts.
    return (mx > x && my > y && mx < 0LL + x + w && my < 0LL + y + h) ? 1 : 0;
}

int MouseWasin(int x, int y, int w, int h) {
    return (wx > x && wy > y && wx < 0LL + x + w && wy < 0LL + y + h) ? 1 : 0;
}
