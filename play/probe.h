// The object tile probe: walls beside an object, floors under it and roofs above it,
// from the cells around its cell; and the rainbow cat's trail.
#pragma once

// What the probe leaves for the rest of one object's turn (all set afresh each turn).
struct ProbeResults {
    int ofoot = 56;      // from a floor row's centre line up to a standing object's oy
    int landY1 = 0;      // standing line of a floor in the row below (no floor: row 19's)
    int landY0 = 0;      // standing line of a floor in the object's own row
    int floorahead = 0;  // 1: a floor in the next column the object faces
    int contact = 0;     // 0 none, 1 wall on the left, -1 wall on the right, 6 roof
};

// Probes row fo in cell (tcol, trow), the cell its update step worked out.
void TileProbe(int fo, int tcol, int trow, ProbeResults& pr);
// The cat (KindWimbletoe) turns the cell it runs through into a trail cell, smashing what
// stood there. Any other kind: nothing.
void CatPaint(int fo, int tcol, int trow);
