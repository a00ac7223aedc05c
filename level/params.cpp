// The parameter phase of a level build: final length and middle stretch, placement counts,
// floor rows and colours, the date rules, water and the world's terrain set.
#include <string>

#include "core/ink.h"
#include "core/random.h"
#include "state/day.h"
#include "level/getlevel.h"
#include "level/params.h"
#include "level/trace.h"

namespace {

bool IsDate(int date, int month) { return PlayDate == date && PlayMonth == month; }

// A count times a single-precision factor, the exact product truncated.
int Scale(int count, float factor) { return static_cast<int>(static_cast<double>(count) * factor); }

}  // namespace

void ParamLength(int level) {
    tweedoo = RandInt(level - 6, 1);
    // Rare shrink, then rare stretch; never on a Sunday, but both chances are drawn.
    if (RandInt(0, 40) == 1 && PlayDay != 6) {
        const double f = RandFloat(0.5, 1);
        LevelLong = static_cast<int>(LevelLong * f);
    }
    if (RandInt(0, 40) == 1 && PlayDay != 6) {
        const double f = RandFloat(1, 2);
        LevelLong = static_cast<int>(LevelLong * f);
    }
    // The trace shows the length before the 120..950 bounds below.
    BuildTrace(std::to_string(LevelLong));
    if (LevelLong > 950) LevelLong = 950;
    if (LevelLong < 120) LevelLong = 120;

    // 1000 lies past every column a level can use (at most 950), so a level of 150 columns or
    // fewer has no middle stretch.
    Plan.MidFrom = 1000;
    Plan.MidTo = 1000;
    const int q = LevelLong / 6;
    if (LevelLong > 150) {
        const int half = LevelLong / 2;
        // Example: LevelLong 600 gives q 100 and half 300, so MidFrom falls in 200..250 and MidTo
        // in 350..400.
        Plan.MidFrom = half - RandInt(q / 2, q);
        Plan.MidTo = half + RandInt(q / 2, q);
        Plan.MidStyle = RandInt(-3, 3);
    }
}

void ParamCounts(int level) {
    BuildTrace(std::to_string(Plan.MidFrom) + ":" + std::to_string(Plan.MidTo) + ":" +
               std::to_string(Plan.MidStyle) + ":" + std::to_string(LevelLong));
    // Example: LevelLong 600 on level 2 gives CountBase 18, 150 tokens, 110 items and 19*4 = 76
    // baddies before the weekday factor.
    Plan.CountBase = LevelLong / 50 + 6;
    Plan.TokenCount = 25 * level + 100;
    Plan.ItemCount = (Plan.CountBase + 4) * 5;
    Plan.BaddieCount = (Plan.CountBase + 1) * (2 * level);
    switch (PlayDay) {
        // Scale widens the float factor exactly. Because 0.9f is slightly below 0.9, Scale(10,
        // 0.9f) gives 8, not 9.
        case 0: Plan.BaddieCount = Scale(Plan.BaddieCount, 0.6f); break;
        case 1: Plan.BaddieCount = Scale(Plan.BaddieCount, 0.9f); break;
        case 2: Plan.BaddieCount = Scale(Plan.BaddieCount, 1.3f); break;
        case 3: Plan.BaddieCount = Scale(Plan.BaddieCount, 1.7f); break;
        case 4:
            Plan.BaddieCount *= 2;
            // Friday the 13th quadruples the count.
            if (PlayDate == 13) Plan.BaddieCount *= 2;
            break;
        case 5:
            BuildTrace("Saturday Stroll");
            Plan.BaddieCount /= 5;
            break;
        case 6:
            BuildTrace("Sunday Shorts");
            Plan.TokenCount /= 2;
            Plan.ItemCount /= 3;
            Plan.BaddieCount /= 6;
            if (level == 1) Plan.BaddieCount = Scale(Plan.BaddieCount, 0.7f);
            break;
        default: break;
    }
    // This floor covers only the weekday rules; later date rules set BaddieCount again.
    if (Plan.BaddieCount < 30) Plan.BaddieCount = 30;
}

// Most worlds draw the rows again in ParamWorldTerrain, so these row values stand only for world
// 10. zspd scales the fixed enemy speeds in SpawnMotion.
void ParamRowsAndColours() {
    Plan.RowA = RandInt(2, 6);
    Plan.RowC = RandInt(4, 10);
    Plan.RowB = RandInt(8, 12);
    Plan.RowCOn = RandInt(0, 1);
    Plan.RowBOn = 1;
    zspd = 0.75f;
    Plan.BackInk = RandInt(1, 24);
    static constexpr int floorInks[7] = {0, 8, 20, 24, 18, 11, 6};
    // Index 0 is never drawn, so the floor colour is one of the six later entries.
    Plan.FloorInk = floorInks[RandInt(1, 6)];
}

void ParamDateWorlds(int level) {
    if (IsDate(31, 10)) {
        // The tune name was already formed in LevelSetUp from the drawn world and keeps it.
        world = 2;
        Plan.FloorInk = 15;
        // Example: CountBase 18 on level 2 gives 24*4 = 96; any result below 90 is raised to 90.
        Plan.BaddieCount = (Plan.CountBase + 6) * 2 * level;
        if (Plan.BaddieCount < 90) Plan.BaddieCount = 90;
    }
    if (IsDate(17, 3)) {
        world = 2;
        Plan.FloorInk = 18;
        Plan.BaddieCount = (Plan.CountBase + 3) * 2 * level;
        if (Plan.BaddieCount < 90) Plan.BaddieCount = 90;
    }
    if (IsDate(16, 6)) world = 3;
    if (IsDate(11, 8)) world = 1;
    // This check comes after the date rules, so a date that replaced world 10 also skips this
    // colour.
    if (world == 10) Plan.FloorInk = 26;
}

void ParamWater(int level) {
    Plan.LadderChance = 30;
    // The draw is made even when Wednesday or the date below forces water, so the stream is the
    // same either way.
    Plan.WaterDraw = RandInt(level - 5, 1);
    if (PlayDay == 2) {
        BuildTrace("Watery Wednesday");
        Plan.WaterDraw = 1;
    }
    if (IsDate(19, 9)) {
        BuildTrace("YAaaarrrgg..");
        Plan.WaterDraw = 1;
    }
    Plan.GapA = 0;
    Plan.GapB = 0;
    Plan.GapC = 0;
    Plan.GapChance = 80;
    // Copied after the overrides; ABoss reads hasWater to bar boss 2.
    hasWater = Plan.WaterDraw;
}

namespace {

// Draws the floor rows anew with these bounds for rows C and B, then row C's switch.
void DrawRows(int cLo, int cHi, int bLo, int bHi) {
    Plan.RowA = RandInt(2, 6);
    Plan.RowC = RandInt(cLo, cHi);
    Plan.RowB = RandInt(bLo, bHi);
    Plan.RowCOn = RandInt(0, 1);
}

// The ground worlds put all three rows at 13 but still draw RowC's switch.
void GroundRows() {
    Plan.RowA = 13;
    Plan.RowC = 13;
    Plan.RowB = 13;
    Plan.RowCOn = RandInt(0, 1);
}

void TerrainSet(int step, int spanMin, int spanMax, int ladder, int gap) {
    Plan.RowStep = step;
    Plan.SpanMin = spanMin;
    Plan.SpanMax = spanMax;
    Plan.LadderChance = ladder;
    Plan.GapChance = gap;
}

}  // namespace

// Replaces ParamWater's ladder and gap chances and the span defaults from LevelSetUp.
// LevelHandOver later adds 0..2 to the row step set here.
void ParamWorldTerrain() {
    switch (world) {
        case 1: DrawRows(4, 10, 8, 12); TerrainSet(5, 4, 10, 30, 300000); break;
        case 2: GroundRows(); TerrainSet(1, 10, 20, 100000, 16000); break;
        case 3: DrawRows(4, 8, 6, 10); TerrainSet(2, 1, 3, 60, 60); break;
        case 4: DrawRows(4, 8, 6, 10); TerrainSet(4, 4, 14, 40, 40); break;
        case 5: GroundRows(); TerrainSet(3, 10, 20, 80, 14); break;
        case 6: DrawRows(4, 8, 6, 10); TerrainSet(2, 3, 5, 60, 6); break;
        case 7: DrawRows(4, 10, 8, 12); TerrainSet(3, 1, 14, 20, 15); break;
        default: break;  // world 10 keeps the defaults
    }
}

void ParamAprilChristmas() {
    Plan.AltLayout = 0;
    // Runs after every length bound and count, so 1 April always gets 250 columns. That means
    // CountBase 11, 45 items and (11+1)*2 = 24 baddies, which this phase does not raise to 30.
    if (IsDate(1, 4)) {
        LevelLong = 250;
        Plan.CountBase = LevelLong / 50 + 6;
        Plan.TokenCount = 5;
        Plan.ItemCount = (Plan.CountBase + 4) * 3;
        Plan.BaddieCount = (Plan.CountBase + 1) * 2;
        Plan.RowA = 13;
        Plan.RowC = 13;
        Plan.RowB = 13;
        Plan.RowCOn = RandInt(0, 1);
        Plan.RowStep = 1;
        Plan.SpanMin = 80;
        Plan.SpanMax = 100;
        Plan.PlatformChance = 80;
        Plan.RoomChance = 0;
        Plan.AltLayout = 1;
    }
    if (PlayDate > 23 && PlayDate < 27 && PlayMonth == 12) {
        // Both branches overwrite this draw, but it still advances the stream.
        Plan.BackInk = RandInt(1, 24);
        if (RandInt(1, 2) == 1) {
            Plan.FloorInk = 6;
            Plan.BackInk = 18;
        } else {
            Plan.FloorInk = 18;
            Plan.BackInk = 6;
        }
        // The palette turns pastel and is swept again, after the sweep in LevelSetUp.
        InkPastel();
        SweepInk(500);
    }
}

// Runs last, so these colours override every earlier colour rule for their dates.
void ParamDateColours() {
    if (IsDate(5, 11)) {
        Plan.BackInk = 15;
        Plan.FloorInk = 24;
    }
    if (IsDate(1, 1)) {
        Plan.FloorInk = 26;
        Plan.BackInk = 2;
        // LevelHandOver still adds 0..2 to this row step.
        Plan.RowStep = 1;
        Plan.RowA = 13;
        Plan.RowB = 13;
        Plan.RowC = 13;
    }
    if (IsDate(11, 8)) {
        Plan.FloorInk = 22;
        Plan.BackInk = 18;
    }
}

void LevelParameters(int level) {
    ParamLength(level);
    ParamCounts(level);
    ParamRowsAndColours();
    ParamDateWorlds(level);
    ParamWater(level);
    ParamWorldTerrain();
    ParamAprilChristmas();
    ParamDateColours();
    // Assigned before LevelHandOver changes Plan.RowStep.
    PlanParams = Plan;
}
