// Big glowing captions from the bitmap font sheets (slot 24 plain, 49 glow): one 64-pixel
// cell per character, cell 0 left empty.
#pragma once
#include <string>

// core = 1 adds the plain glyph on top of the glow (left out below 1024 pixels wide);
// alignX/alignY take multiples of half the text width / half a cell off x and y;
// cycle > 0 gives every cell a light ink of its own, 0 keeps the caller's colour.
// The caller sets scale, colour and alpha beforehand.
int Write(int core, float x, float y, const std::string& text, int alignX, int alignY,
          int cycle);

// The cycle of captions whose letters change ink every 180 ms: (clock div 180) * step + 2,
// on the signed clock, so a reading of -180 or less gives 0 or below (the caller's colour).
int ClockCycle(int step);
