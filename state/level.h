// The values of the level being built (or built last) that the rest of the game reads, and
// the parameters it is built with; level/getlevel.h builds it.
#pragma once
#include <string>

// The parameters one GetLevel call builds its level with. Filled by the parameter phase,
// read by the terrain pass and the placement phases; nothing carries over between calls.
//
// Other names are in use for some of these values: LadderOdds (LadderChance), DriftStep
// (RowStep), GapOdds (GapChance), PlatformOdds (PlatformChance), RoomOdds (RoomChance),
// SectionType / SectionFrom / SectionTo (MidStyle / MidFrom / MidTo), WaterOn (WaterDraw),
// AprilMode (AltLayout). Mind that the same notes swap the letters B and C of the floor
// rows: their RowC, RowCOn and GapC are RowB, RowBOn and GapB here, and the other way round.
struct LevelPlan {
    // Placement counts.
    int CountBase = 0;    // LevelLong div 50 + 6; a working value of the parameter phase
    int TokenCount = 0;   // tokens; the letter boards follow them
    int ItemCount = 0;    // item placements
    int BaddieCount = 0;  // baddie placements (raised to 30 when placed)
    // Middle stretch: the columns strictly between MidFrom and MidTo (1000, 1000: none).
    int MidFrom = 0;
    int MidTo = 0;
    int MidStyle = 0;  // 1, 2, 3 shape the stretch; -3..0 leave it alone
    // Floor rows A (highest), C (middle) and B (lowest), their switches and gap counters.
    int RowA = 0;
    int RowB = 0;
    int RowC = 0;
    int RowBOn = 0;
    int RowCOn = 0;
    int RowStep = 0;  // largest move of a floor row
    int GapA = 0;
    int GapB = 0;
    int GapC = 0;
    int GapChance = 0;     // a gap starts when Rand(0, GapChance) gives 1
    int LadderChance = 0;  // each column draws Rand(-LadderChance, 1): 1 ladder, -2 wall
    int SpanMin = 0;       // platform length (halved) and room width bounds;
    int SpanMax = 0;       // SpanMin is also the row-move chance
    int PlatformChance = 0;
    int RoomChance = 0;
    int AltLayout = 0;  // 1: the floor rule of 1 April
    int WaterDraw = 0;  // exactly 1: rows 14..19 are water
    int FloorInk = 0;   // tile colour of the floors
    int BackInk = 0;    // colour of the back layer

    bool operator==(const LevelPlan&) const = default;
};

// The plan of the level being built (or built last).
extern LevelPlan Plan;
// The plan as the parameter phase left it, before the hand-over widened RowStep.
extern LevelPlan PlanParams;

extern int LevelLong;   // length in columns, 120..950 once the parameters are set
extern int hasWater;    // 1 when the level has water; any other value means none
extern float zspd;      // speed factor of play (0.75 from the first build on)
extern int evilat;      // column of the boss cell
extern int tweedoo;     // 1: the room bases of the level drip
extern int ColA, ColB;  // the level's two colours (the intro curtains)
extern std::string tunename;  // song of the level
extern int PickedTune;        // its seed
extern int PickedSpeed;       // its tempo
