// The terrain pass ("Build - 3"): columns 0..999, and in each the rows 0..19, write every
// cell's code, tile colour and back layer; then a platform and a block room may end at the
// column, and the floor rows drift on to the next. Reads and changes Plan.
#pragma once

// What the column head draws for the cells of one column, and the pass's counters.
struct ColumnState {
    int ColumnMark = 0;     // 1 ladder column, -2 wall column
    int Stripe = 0;         // phase of the striped middle stretch, 1..3
    int LadderFrom = 0;     // ladder rows lie strictly between LadderFrom and LadderTo
    int LadderTo = 0;
    int GroundGap = 0;      // above 0: the ground row has a gap in this column
    int SkylineHeight = 0;  // world 7's back layer
    int SkylineInk = 0;
};

// One block room (or platform) being laid: it covers columns x - RoomWidth .. x.
struct RoomState {
    int RoomWidth = 0;
    int RoomTop = 0;
    int RoomBottom = 0;
    int BlockInk = 0;
    int RoomFree = 0;  // 1 while the room may be written
};

void TerrainPass();

// The steps of one column, in the order the pass runs them.
void ColumnHead(int x, ColumnState& col);
void CellReset(int x, int y, const ColumnState& col);
void FloorRows(int x, int y, const ColumnState& col);
void AprilLayout(int x, int y);
void LaddersWaterWalls(int x, int y, const ColumnState& col);
void PlatformStep(int x, RoomState& room);
// Tries a block room ending at column x; leaves the result in room.RoomFree.
// The column right of x still holds the last build's cells: it counts as free.
void RoomTest(int x, RoomState& room);
void RoomWriter(int x, RoomState& room);  // cancels or fills the room just tested
void RowDrift(int x);
void GapTimers();
