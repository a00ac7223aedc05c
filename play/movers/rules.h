// The motion rules the movement types share, each type applying them with its own
// constants. All of them act on one pool row (o points at its first field) and read the
// tile probe's results of the row from objrow.
#pragma once
#include "level/world.h"
#include "play/objects.h"

namespace movers {

// The fields of pool row fo.
inline float* RowOf(int fo) { return &Obj[fo * ObjFields]; }

// Whether gravity may be added: not while hat 9 is worn and the object already falls at
// 3 or more.
bool GravityAllowed(const float* o);
// oys += g unless hat 9 holds it back.
void Gravity(float* o, float g);
// oys held to at most c.
void FallCap(float* o, float c);
// After a wall, oxs points away from it (objrow.contact 1 or -1); with sound, the turn
// plays at a drawn rate. The rate is drawn even while sound is off.
void WallTurn(float* o, bool sound);
// Whether the object reaches the standing line: within (line - 8, line + 24) and not
// rising at 1 px a frame or more.
bool NearLine(const float* o, int line);
// Landing on objrow.landY1, then on objrow.landY0: oy on the line and oys = speed(),
// called afresh for each landing. The second test sees what the first left.
template <class Speed>
void LandEach(float* o, Speed speed) {
    for (const int line : {objrow.landY1, objrow.landY0}) {
        if (!NearLine(o, line)) continue;
        o[oy] = static_cast<float>(line);
        o[oys] = speed();
    }
}
// Landing at one speed v.
inline void Land(float* o, float v) {
    LandEach(o, [v] { return v; });
}
// Turns back at a ledge: standing (oys exactly 0), no floor ahead, within 16 px of the
// column edge on the side faced.
void LedgeTurn(float* o);

// The counter of a thrower that stands still: it runs 0.75 a frame behind the pass's
// advance (not while frozen) and never below 0; both speeds are held at 0.
void HoldAndRewind(float* o);

// What a blast does to each cell of its area after the cell's debris.
enum class BlastCells { Clear, Paint, Keep };
// The blast of the bomber, the bomb and the fruit around (x, y): columns Int(x/64) - 2 ..
// + 2 (0..998), rows Int(y/64) - 1 .. + 1 (0..14), rows counted from y = 0. Every
// non-empty cell bursts in its colour; then Clear empties the cell, Paint gives it ink 15
// and pays 25 points, Keep leaves it.
void BlastArea(float x, float y, BlastCells effect);

}  // namespace movers
