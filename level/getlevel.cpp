/*
 * Builds one level through stages that share the program-wide state and one random generator.
 * LevelSetUp resets play state, picks the enemy set and palette, then reseeds and draws the world,
 * tune and base length. LevelParameters turns these into Plan, LevelHandOver places the player and
 * camera, and the terrain and contents passes follow. Each draw's place in the stream shapes the
 * layout, so adding, dropping or moving one changes every later level built for that day.
 */
#include "level/getlevel.h"

#include <cassert>

#include "state/display.h"
#include "core/ink.h"
#include "core/random.h"
#include "core/stars.h"
#include "core/text.h"
#include "core/timeutil.h"
#include "state/day.h"
#include "level/contents.h"
#include "level/roster.h"
#include "level/terrain.h"
#include "level/titles.h"
#include "level/trace.h"
#include "state/camera.h"
#include "state/game.h"
#include "state/hero.h"

namespace {
// Discards 50 draws so the stream moves on by a fixed amount.
void WarmUp() {
    for (int i = 0; i < 50; ++i) RandInt(1, 1);
}

// Example: level 3 on the 5th gives "5, ", the month name, the year and " : 3/4". 10 March gets
// its own wording.
std::string Caption(int level) {
    const std::string tail = " : " + std::to_string(level) + "/4";
    if (MyM == 3 && MyD == 10) return "Mar10, " + std::to_string(MyY) + tail;
    return std::to_string(MyD) + ", " + MonthName(MyM, 0) + " " + std::to_string(MyY) + tail;
}
}  // namespace

void LevelSetUp(int day, int level) {
    assert(level >= 1 && level <= 4);
    Plan = LevelPlan{};
    flawless = 1;
    deadx = 0;
    deady = 0;
    endhow = 0;
    // GetLevelBaddies reseeds the generator itself, so the palette draws below continue its
    // stream.
    GetLevelBaddies(day, level, PlayDay);
    bossHP = 6;
    bossHPW = 0;
    bossHPWT = 0;
    bosshad = 0;
    pExtraTime = 0.0f;
    pPower = 0;
    pPowerTime = 0;
    BHeld = HeldNone;
    psz = 1.0f;
    pSub = GetLevelTitle(day, level);
    pTitle = Caption(level);
    pTick = 180.0f;
    pSlow = 1;

    // Palette: the standard cube, maybe pastel, maybe tinted greys; shown at once.
    InkCPC();
    if (RandInt(1, 6) == 1) InkPastel();
    if (RandInt(1, 12) == 1) {
        const int blue = RandInt(80, 1);
        const int green = RandInt(80, 1);
        const int red = RandInt(80, 1);
        InkGrey(red, green, blue);
    }
    SweepInk(500);

    ScatterStars();

    // Zeroing each row's kind field empties the object pool before any of the new level's objects
    // are made.
    for (int r = 0; r < ObjRows; ++r) Obj[r * ObjFields + okind] = 0.0f;
    TrailX.fill(-100);
    TrailY.fill(-100);
    TrailD.fill(1);
    TrailB.fill(0);
    TrailTo = 0;

    // From here on the stream depends on the day key and the level alone.
    SeedRandom(static_cast<int64_t>(day) * 67 + level * 3);
    WarmUp();
    BHeld = HeldNone;
    BuildTrace("Start Tune");
    // After the seed, these draws come in a fixed order: world, tune, speed (90..110 in steps of
    // 5), then length. On Friday's fourth level, world 10 replaces the drawn world.
    world = RandInt(1, 7);
    if (PlayDay == 4 && level == 4) world = 10;
    tunename = "World_" + Digits(world, 2);
    if (PlayDate == 10 && PlayMonth == 3) tunename = "Incidental_01";
    PickedTune = RandInt(0, 37171650);
    PickedSpeed = 90 + 5 * RandInt(0, 4);
    BuildTrace("Day : " + std::to_string(PlayDay));
    BuildTrace("Build - 1");
    Plan.SpanMin = 4;
    Plan.PlatformChance = 20;
    Plan.RoomChance = 20;
    Plan.SpanMax = 10;

    // Base length by weekday; the first draw is made on every day.
    LevelLong = RandInt(30, 50) * (2 * level + 4);
    // Example: level 2 on Monday keeps 30..50 times 8, so a draw of 40 gives 320. Sunday
    // multiplies by 2*level, so level 1 gets 90..154.
    switch (PlayDay) {
        case 1: LevelLong = RandInt(35, 55) * (2 * level + 4); break;
        case 2: LevelLong = RandInt(40, 60) * (2 * level + 4); break;
        case 3: LevelLong = RandInt(45, 65) * (2 * level + 4); break;
        case 4: LevelLong = RandInt(50, 70) * (2 * level + 4); break;
        case 5: LevelLong = RandInt(55, 77) * (2 * level + 4); break;
        case 6:
            LevelLong = RandInt(45, 77) * (2 * level);
            BuildTrace("Sunday Shorts");
            break;
        default: break;
    }
}

void LevelHandOver() {
    // PlanParams was already assigned, so only Plan gets this 0..2.
    Plan.RowStep += RandInt(0, 2);
    ColA = Plan.FloorInk;
    ColB = Plan.BackInk;
    BuildTrace("Build - 2");
    WarmUp();
    // Every level starts the same way, whatever the last one left behind.
    scorer = 100;
    scoreg = 255;
    scoreb = 255;
    scrx = 0.0f;
    scry = 0.0f;
    aimx = 0.0f;
    AimXFar = 0;
    pshield = 0;
    // py lies 768 px (12 cells) below cy, the origin AddBad uses for rows, so the player starts on
    // row 12.
    cy = JScrh / 2 - 416;
    px = 96.0f;
    py = static_cast<float>(cy + 768);
    pxs = 0.0f;
    panim = 0.0f;
    pd = 1;
    pmax = 12.0f;
    pjump = 0.0f;
    pfloor = 1;
    pfall = 0.0f;
    pjs = 0.0f;
    pjkey = 0;
    BHeld = HeldNone;
}

int GetLevel(int day, int level) {
    // Each stage reads what the one before it left. Always returns 0.
    LevelSetUp(day, level);
    LevelParameters(level);
    LevelHandOver();
    TerrainPass();
    LevelContents(day, level);
    return 0;
}
