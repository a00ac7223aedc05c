// One object row's update: animation counter, motion, removal out of the camera's reach
// or out of hit points, and its cell.
#pragma once

// Updates row fo with objrow's facing and leaves the row's cell in objrow.tcol and
// objrow.trow (column of ox + 32, row of oy - cy, both truncated toward zero, neither
// clamped). A row below row 13 is removed. Every row that reached the drawing comes here,
// removed or not.
void UpdateObject(int fo);
