// The tile probe of one object row: walls beside it, floors under it and roofs above it,
// from the cells around its cell; and the rainbow cat's trail.
#pragma once

// Probes row fo in cell (objrow.tcol, objrow.trow) and leaves its results in objrow
// (ofoot, landY1, landY0, floorahead, contact).
void TileProbe(int fo);
// The cat (KindWimbletoe) turns the cell it runs through into a trail cell, smashing what
// stood there. Any other kind: nothing.
void CatPaint(int fo);
