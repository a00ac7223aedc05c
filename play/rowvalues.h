// The working values of the object pass that its stages share, and the rules that work
// them out; the pass itself is play/objects.h.
#pragma once

// What the pass leaves the player step: the floor line of the platform the player stands
// on (5000: none) and how far a horizontal platform carries him this frame. Reset at the
// head of every pass; the last row that finds the player on it wins.
extern int rideY;     // also pplatfloor, plattop
extern float rideXs;  // also pplatxs, platcarry

// Working values of the row being handled, worked out afresh for every live row and read
// by the row's later stages. None of them is an Obj field.
struct RowValues {
    int sizefactor = 1;   // 1..4 by the size state (also objSize, osize, sz, size)
    int sizeoffset = 0;   // (sizefactor - 1) * 32: the drawing's lift above oy (also objLift)
    int facing = 1;       // +1 right, -1 left (mirrored) (also objFacing, ofacing)
    int platTop = 5000;   // oy at which the object rests on a platform; 5000 none
                          // (also platfloor)
    int spritesheet = 2;  // sheet of the pixel tests (also hitSheet, osheet)
    int spriteframe = 0;  // frame of the pixel tests (also hitFrame, oframe)
    // The cell of the update step, read by the tile probe and the steps after it
    // (also col, row).
    int tcol = 0;
    int trow = 0;
    // The tile probe's results, set afresh for every row that reaches it.
    int ofoot = 56;       // floor row's centre line up to a standing object's oy
    int landY1 = 0;       // standing line of a floor in the row below (also floorbelow, landY)
    int landY0 = 0;       // standing line of a floor in the own row (also floorhere, rowFloorY)
    int floorahead = 0;   // 1: a floor in the next column faced (also floorAhead)
    int contact = 0;      // 0, 1 wall left, -1 wall right, 6 roof (also wallhit, wallHit)
};
extern RowValues objrow;

// The row's values, one rule each; the thrown-hit and drawing stages call them again.
int SizeFactor(float state);
int SizeOffset(int sizefactor);
int Facing(float xs, float move);
int SpriteSheet(float kind);
int SpriteFrame(float kind, float anim);
// Fills objrow for row fo: size, lift, platTop 5000, facing, sheet and frame.
void RowValuesOf(int fo);

// The Varu hat's push wave on one creature row.
void VaruPush(int fo);
// The player standing on the platform of row fo: sets rideY and, for KindPlatH, rideXs.
void RidePlatform(int fo);
// Slow-down near the ends of a horizontal platform's range: 1, 0.9, 0.7, 0.5 or 0.3.
float PlatEdgeFactor(float x, float lo, float hi);
// The square around the player's point in which row fo can touch him, then the kind filter.
bool ContactBox(int fo);
// Whether the contact handling tries a stomp first: a Dizudi neither frozen nor squashed
// while the player is in the air.
bool DizudiPreTest(int fo);
