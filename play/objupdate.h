// The common update every object of the object pass gets after its drawing: animation
// counter, motion, removal out of the camera's reach or out of hit points, and its cell.
#pragma once

// Updates row fo with the pass's facing and leaves the row's cell in tcol, trow (column
// of ox + 32, row of oy - cy, both truncated toward zero, neither clamped). A row below
// row 13 is removed. Every row that reached the drawing comes here, removed or not.
void UpdateObject(int fo, int facing, int& tcol, int& trow);
