/*
 * Builds a level's terrain grid one column at a time, left to right over columns 0..999.
 * TerrainPass keeps one ColumnState and one RoomState across all columns. ColumnHead rolls each
 * column's choices, then four cell steps write rows 0..19 in a fixed order, where a later step
 * overwrites an earlier one. PlatformStep and the room steps may then overwrite cells of columns
 * already finished. RowDrift and GapTimers run last, so their changes to the shared Plan rows and
 * gap timers shape the next column; every random choice goes through RandInt, so reordering calls
 * changes the layout.
 */
#include "level/terrain.h"

#include <string>

#include "core/ink.h"
#include "core/random.h"
#include "state/day.h"
#include "level/world.h"
#include "state/level.h"
#include "level/trace.h"

namespace {

bool IsDate(int date, int month) { return PlayDate == date && PlayMonth == month; }

// World 10 draws its terrain in plain white.
int TerrainInk(int ink) { return world == 10 ? 26 : ink; }

// The code and its tile ink are always written together through the same GridAt index.
void SetCell(int x, int y, int code, int ink) {
    gridi[GridAt(x, y)] = ink;
    grid[GridAt(x, y)] = code;
}

// Strict bounds: the columns MidFrom and MidTo themselves lie outside the middle stretch.
bool InMiddle(int x) { return x > Plan.MidFrom && x < Plan.MidTo; }

void RoomTrace(const RoomState& room) {
    BuildTrace(std::to_string(room.RoomFree) + " - " + std::to_string(room.RoomTop) + ":" +
               std::to_string(room.RoomBottom));
}

// Sets RoomFree to 0 when the room's area, widened by one cell all round, holds a solid cell.
void ScanRoom(int x, RoomState& room) {
    room.RoomFree = 1;
    // The scan covers a one-cell border: width 5 at x 40 checks columns 34..40 and rows
    // RoomTop-1..RoomBottom+1.
    for (int c = x - room.RoomWidth - 1; c <= x + 1; ++c) {
        if (c == x + 1) continue;  // not rebuilt yet: counted as free
        for (int r = room.RoomTop - 1; r <= room.RoomBottom + 1; ++r) {
            // Cells outside rows 0..18 or columns 1..998 count as free; who 0 keeps the player's
            // hats out of the test.
            if (r > -1 && r < 19 && c > 0 && c < 999 && isSolid(grid[GridAt(c, r)], 0) == 1) room.RoomFree = 0;
        }
    }
}

}  // namespace

void ColumnHead(int x, ColumnState& col) {
    // Only 1 (ladder) and -2 (wall) are acted on; any other draw leaves a plain column. The exit
    // test comes after the LevelLong test, so the exit column still gets 1.
    col.ColumnMark = RandInt(-Plan.LadderChance, 1);
    if (x > LevelLong) col.ColumnMark = 0;
    if (x == LevelLong + 20) col.ColumnMark = 1;  // the exit

    // Stripe falls by one per column and is redrawn in 1..3 on reaching 0, so the striped middle
    // pattern shifts by one row per column with occasional jumps.
    col.Stripe -= 1;
    if (col.Stripe <= 0) col.Stripe = RandInt(1, 3);

    if (col.ColumnMark == 1) {
        // The span between the two upper floor rows; the larger row number comes first, so
        // without an extension the span holds no row.
        col.LadderFrom = Plan.RowA;
        col.LadderTo = Plan.RowB;
        // Example: RowA 8, RowB 5 gives From 8, To 5 and no ladder rows. From -1 gives rows 0..4,
        // To 13 gives rows 9..12, and both give rows 0..12.
        if (col.LadderFrom < col.LadderTo) {
            const int t = col.LadderFrom;
            col.LadderFrom = col.LadderTo;
            col.LadderTo = t;
        }
        if (RandInt(0, 2) == 1) col.LadderFrom = -1;
        if (RandInt(0, 2) == 1) col.LadderTo = 13;
    }

    // GroundGap counts down every column. A gap of g covers the next g columns, the values 1..g.
    // The values 0 to -4 that follow are ground, so at least five ground columns separate two
    // gaps.
    col.GroundGap -= 1;
    if (RandInt(0, 28) == 1 && col.GroundGap < -4) col.GroundGap = RandInt(4, 18);

    // RowDrift clamps every row at 12 at the end of the column, so past the end they settle on row
    // 12, just above ground row 13.
    if (x > LevelLong) {  // past the end every floor row sinks to the ground
        Plan.RowA += 1;
        Plan.RowC += 1;
        Plan.RowB += 1;
    }

    // Only world 7's back layer reads these: its skyline top row is 14 - SkylineHeight, so rows
    // 8..18.
    col.SkylineHeight = RandInt(-4, 6);
    col.SkylineInk = RandInt(1, 25);
}

// Every cell starts empty in the level's floor ink before the later steps draw on it.
void CellReset(int x, int y, const ColumnState& col) {
    const int i = GridAt(x, y);
    grid[i] = CellEmpty;
    gridi[i] = Plan.FloorInk;
    switch (world) {
        case 1:
        case 2:
        case 3:
        case 6:
            // Example: x 23, y 7 gives 3 + 20 = 23; the pattern repeats every 10 columns and 5
            // rows.
            gridb[i] = x % 10 + 10 * (y % 5);
            gridbi[i] = Plan.BackInk;
            break;
        case 4: {
            // The ink is drawn before the frame draws, giving each cell its own random colour.
            const int ink = RandInt(0, 26);
            gridb[i] = x % 10;
            if (RandInt(0, 12) == 1) gridb[i] = RandInt(10, 19);
            gridbi[i] = ink;
            break;
        }
        case 5:
            gridb[i] = RandInt(0, 19);
            gridbi[i] = Plan.BackInk;
            break;
        case 7: {
            // Example: SkylineHeight 3 gives s 11, so row 11 takes the roof frame 11 and rows
            // 12..19 the body frame 10.
            const int s = 14 - col.SkylineHeight;
            gridb[i] = x % 10;
            gridbi[i] = Plan.BackInk;
            if (y > s) {
                gridb[i] = 10;
                gridbi[i] = col.SkylineInk;
            }
            if (y == s) {
                gridb[i] = 11;
                gridbi[i] = col.SkylineInk;
            }
            break;
        }
        default: break;  // world 10 keeps the back layer of the level before
    }
}

void FloorRows(int x, int y, const ColumnState& col) {
    // The IsDate test comes before the AltLayout return, so both layouts keep all three rows on
    // ground row 13 for the whole build.
    if (IsDate(1, 1)) {
        Plan.RowB = 13;
        Plan.RowC = 13;
        Plan.RowA = 13;
    }
    // AprilLayout writes the floors for AltLayout 1; any nonzero AltLayout skips the rest of this
    // step.
    if (Plan.AltLayout != 0) return;
    const int i = GridAt(x, y);

    // Moving platforms to ride across a gap in the ground.
    if ((y == 12 || y == 13) && col.GroundGap > 0) {
        const int d = RandInt(0, 16);
        if ((y == 12 && d < 2) || (y == 13 && d < 3)) grid[i] = CellPlatH + RandInt(2, 2);
    }

    // Row 19 is always floor. The ground row 13 is missing while GroundGap is above 0, and a
    // running gap timer leaves out its upper row.
    const bool floor = (y == Plan.RowA && Plan.GapA == 0) ||
                       (y == Plan.RowB && Plan.RowBOn == 1 && Plan.GapB == 0) ||
                       (y == Plan.RowC && Plan.RowCOn == 1 && Plan.GapC == 0) ||
                       (y == 13 && col.GroundGap < 1) || y == 19;
    if (!floor) return;
    grid[i] = CellFloor;

    // When PlayDay and PlayDate match these values, floors past column 14 become floor or crumble
    // at random.
    if (PlayDay == 4 && PlayDate == 13 && x > 14) grid[i] = RandInt(1, 2);
    if (IsDate(16, 6)) {
        gridi[i] = LightCol();
        if (RandInt(0, 4) < 3) grid[i] = CellEmpty;
    }
    if (InMiddle(x)) {
        if (Plan.MidStyle == 2) grid[i] = CellCrumble;
        if (Plan.MidStyle == 1) grid[i] = CellTempFloor;
        // Example: Stripe 2 at row 11 gives 13 % 4 = 1, so real floor; at row 12 it gives 2, so
        // temporary floor.
        if (Plan.MidStyle == 3) {
            grid[i] = CellTempFloor;
            if ((col.Stripe + y) % 4 < 2) grid[i] = CellFloor;
        }
    }
}

// Here floor rows ignore the gap timers. Columns 0..49 get floor and later columns crumble, and
// row 17 is always a floor row. Ground row 13 is laid only in columns 0..24.
void AprilLayout(int x, int y) {
    if (Plan.AltLayout != 1) return;
    const int i = GridAt(x, y);
    if (y == Plan.RowA || (y == Plan.RowC && Plan.RowCOn == 1) || (y == Plan.RowB && Plan.RowBOn == 1) ||
        y == 17)
        grid[i] = x < 50 ? CellFloor : CellCrumble;
    if (y == 13 && x < 25) grid[i] = CellFloor;
}

// This runs after the floor steps, so ladders, water and walls replace floors in their cells.
// Every ink passes TerrainInk, so world 10 draws them white.
void LaddersWaterWalls(int x, int y, const ColumnState& col) {
    if (col.ColumnMark == 1 && y < col.LadderTo && y > col.LadderFrom) SetCell(x, y, CellLadder, TerrainInk(24));
    // The exit column's ladder fills rows 0..12 and reaches down to ground row 13.
    if (x == LevelLong + 20 && y < 13) SetCell(x, y, CellLadder, TerrainInk(24));
    if (y > 13 && Plan.WaterDraw == 1) SetCell(x, y, CellWater, TerrainInk(11));
    // A wall column gets walls in rows 10..12, and only where the ground below is present.
    if (y > 9 && y < 13 && col.ColumnMark == -2 && col.GroundGap < 1) SetCell(x, y, CellWall, TerrainInk(6));
}

// Only columns 21..LevelLong-21 qualify. The platform is one row of p + 1 cells ending at x,
// written over finished columns: p 3 at x 40 covers columns 37..40. Its BlockInk is shared with
// the room, which redraws it.
void PlatformStep(int x, RoomState& room) {
    if (!(x > 20 && x < LevelLong - 20)) return;
    if (RandInt(0, Plan.PlatformChance) != 1) return;
    const int p = RandInt(Plan.SpanMin / 2, Plan.SpanMax / 2);
    const int row = RandInt(2, 12);
    room.BlockInk = TerrainInk(RandInt(16, 23));
    const int code = RandInt(0, 2) < 2 ? CellSlab : CellCrumble;
    for (int c = x - p; c <= x; ++c) {
        if (row > -1 && row < 19 && c > -1 && c < LevelLong) SetCell(c, row, code, room.BlockInk);
    }
}

// A top row of 12 forces the bottom to 5, above the top, so RoomWriter cancels that room.
void RoomTest(int x, RoomState& room) {
    room.RoomWidth = RandInt(Plan.SpanMin, Plan.SpanMax);
    room.RoomTop = RandInt(1, 12);
    room.RoomBottom = room.RoomTop + RandInt(1, 2);
    if (room.RoomTop == 12) room.RoomBottom = 5;
    room.BlockInk = TerrainInk(RandInt(16, 23));
    RoomTrace(room);
    ScanRoom(x, room);
    RoomTrace(room);
    bool second = false;
    // Shrinking the bottom turns a three-row room into two rows, but a two-row room into one row,
    // which RoomWriter then cancels.
    if (room.RoomFree == 0) {
        room.RoomBottom -= 1;
        ScanRoom(x, room);
        second = true;
    }
    RoomTrace(room);
    // The second retry moves the top down one row and rescans.
    if (second && room.RoomFree == 0) {
        room.RoomTop += 1;
        ScanRoom(x, room);
    }
}

void RoomWriter(int x, RoomState& room) {
    RoomTrace(room);
    // A room needs a top row above its base row, since the two take different frames.
    if (room.RoomTop >= room.RoomBottom) room.RoomFree = 0;
    if (room.RoomFree != 1) return;
    const int left = x - room.RoomWidth;
    for (int c = left; c <= x; ++c) {
        for (int r = room.RoomTop; r <= room.RoomBottom; ++r) {
            // Cells outside rows 0..18 or columns 1..998 are skipped, so the room is clipped
            // there.
            if (!(r > -1 && r < 19 && c > 0 && c < 999)) continue;
            const int i = GridAt(c, r);
            gridi[i] = room.BlockInk;
            grid[i] = RandInt(32, 33);
            if (c == left) grid[i] = 31;
            if (c == x) grid[i] = 34;
            // The top and base frame tests come after the body and edge tests, so they win on
            // those rows. Since top is below bottom, no row takes both.
            if (r == room.RoomTop) {
                grid[i] = RandInt(22, 23);
                if (c == left) grid[i] = 21;
                if (c == x) grid[i] = 24;
            }
            if (r == room.RoomBottom) {
                grid[i] = RandInt(42, 43);
                if (c == left) grid[i] = 41;
                if (c == x) grid[i] = 44;
            }
        }
    }
}

void RowDrift(int x) {
    // Inside the level each row moves by up to RowStep either way when its RandInt(0, SpanMin)
    // draw is 1. Past LevelLong only the clamps below run.
    if (x < LevelLong) {
        if (RandInt(0, Plan.SpanMin) == 1) {
            const int move = RandInt(-Plan.RowStep, Plan.RowStep);
            Plan.RowA += move;
        }
        if (RandInt(0, Plan.SpanMin) == 1) {
            const int move = RandInt(-Plan.RowStep, Plan.RowStep);
            Plan.RowB += move;
            // A draw other than 1 turns RowB on; otherwise a coin decides.
            if (RandInt(0, 2) != 1)
                Plan.RowBOn = 1;
            else
                Plan.RowBOn = RandInt(0, 1);
        }
        if (RandInt(0, Plan.SpanMin) == 1) {
            const int move = RandInt(-Plan.RowStep, Plan.RowStep);
            Plan.RowC += move;
            Plan.RowCOn = RandInt(0, 1);
        }
    }
    // Every column is clamped, including while rows sink past LevelLong: A to 2..12, B to 3..12, C
    // to 5..12, all above ground row 13.
    if (Plan.RowA < 2) Plan.RowA = 2;
    if (Plan.RowA > 12) Plan.RowA = 12;
    if (Plan.RowB < 3) Plan.RowB = 3;
    if (Plan.RowB > 12) Plan.RowB = 12;
    if (Plan.RowC < 5) Plan.RowC = 5;
    if (Plan.RowC > 12) Plan.RowC = 12;
}

// A gap of 3 set at the end of a column leaves its row out of the next three columns. The
// countdown runs before the new draw, so a new gap can follow at once.
void GapTimers() {
    if (Plan.GapA > 0) Plan.GapA -= 1;
    if (Plan.GapB > 0) Plan.GapB -= 1;
    if (Plan.GapC > 0) Plan.GapC -= 1;
    if (RandInt(0, Plan.GapChance) == 1 && Plan.GapA == 0) Plan.GapA = RandInt(2, 4);
    if (RandInt(0, Plan.GapChance) == 1 && Plan.GapB == 0) Plan.GapB = RandInt(2, 4);
    if (RandInt(0, Plan.GapChance) == 1 && Plan.GapC == 0) Plan.GapC = RandInt(2, 4);
}

void TerrainPass() {
    ColumnState col;
    RoomState room;
    col.GroundGap = 0;
    BuildTrace("Build - 3");
    for (int x = 0; x <= 999; ++x) {
        ColumnHead(x, col);
        for (int y = 0; y <= 19; ++y) {
            CellReset(x, y, col);
            FloorRows(x, y, col);
            AprilLayout(x, y);
            LaddersWaterWalls(x, y, col);
        }
        PlatformStep(x, room);
        // Rooms only fit in columns 31..LevelLong-21. RoomWriter must follow RoomTest, since it
        // writes the fields the test left.
        if (x > 30 && x < LevelLong - 20 && RandInt(0, Plan.RoomChance) == 1) {
            RoomTest(x, room);
            RoomWriter(x, room);
        }
        RowDrift(x);
        GapTimers();
    }
}
