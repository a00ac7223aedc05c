/*
 * Holds the creature roster and chooses the creatures of each level. RegisterBaddies fills the
 * name and hardness tables in kind order. GetLevelBaddies seeds its own stream and fills BadSel
 * slots 1..5 by repeated rejection draws, then applies Friday and date overrides and sets slot 6.
 * ABaddy draws a placement's kind from the slots its column unlocks, and ABoss picks a boss not
 * used on a lower level, remembering it in Bosses.
 */
#include "level/roster.h"

#include <cassert>
#include <cstdlib>

#include "core/random.h"
#include "state/day.h"
#include "level/world.h"
#include "state/level.h"
#include "state/game.h"

std::array<std::string, 100> BadName{};
std::array<int, 100> BadHard{};
int tBad = 0;
std::array<int, 20> BadSel{};
std::array<int, 10> Bosses{};

void NewBad(const std::string& name, int hardness) {
    // Kinds are numbered from 1, so index 0 stays unused; registrations past 99 are dropped
    // without notice.
    if (tBad >= 99) return;  // the tables hold kinds 1..99
    ++tBad;
    BadHard[tBad] = hardness;
    BadName[tBad] = name;
}

void RegisterBaddies() {
    // Resetting tBad renumbers from 1, so call order sets each kind number: Hobrin lands at 37 and
    // Bad Santa at 49, matching KindHobrin and KindBadSanta.
    tBad = 0;  // the tables were just created
    NewBad("Bat", 1);
    NewBad("Jack", 1);
    NewBad("J-Walker", 1);
    NewBad("Spinner", 0);
    NewBad("Duckie", 2);
    NewBad("Duckie", 0);
    NewBad("Fred", 1);
    NewBad("Dizudi", 1);
    NewBad("Dazuzor", 3);
    NewBad("Didar", 0);
    NewBad("Crab", 5);
    NewBad("Rudud", 3);
    NewBad("Blockman", 2);
    NewBad("Zazod", 0);
    NewBad("Steve", 4);
    NewBad("Unicorn", 5);
    NewBad("Idigidragon", 0);
    NewBad("Munky", 0);
    NewBad("Varu", 4);
    NewBad("Mr Dezuzi", 6);
    NewBad("Sticky", 5);
    NewBad("Sheepy", 6);
    NewBad("Wooly", 4);
    NewBad("Squiggly", 6);
    NewBad("Key", 2);
    NewBad("Bo", 3);
    NewBad("Ard", 4);
    NewBad("Ze Rudo", 4);
    NewBad("Gee", 5);
    NewBad("Skippy", 3);
    NewBad("Dez", 7);
    NewBad("Derove", 6);
    NewBad("Terry", 4);
    NewBad("Vuzuv", 0);
    NewBad("Elf", 5);
    NewBad("FruitFace", 7);
    NewBad("Hobrin", 0);
    NewBad("Hoppit", 2);
    NewBad("Cloaky", 5);
    NewBad("Vallic", 1);
    NewBad("Plumby", 4);
    NewBad("Zombie", 8);
    NewBad("Carmel", 5);
    NewBad("Vevarevad Avidu", 0);
    NewBad("Dozozadov", 0);
    NewBad("Duzuvidud", 0);
    NewBad("Dazavadar", 4);
    NewBad("Rododuzir", 4);
    NewBad("Bad Santa", 0);
    NewBad("Hat", 3);
}

int iScore(int kind) {
    // Example: Zombie (kind 42) scores 8. Spinner (kind 4, hardness 0) and out-of-range kinds
    // score 10.
    if (kind >= 0 && kind < 100 && BadHard[kind] >= 1) return BadHard[kind];
    return 10;
}

namespace {
// Fixed sets of special dates; 0 keeps the chosen kind.
struct DateSet {
    int date, month;
    std::array<int, 6> slots;  // slots 1..5 at 1..5
};
constexpr DateSet DateSets[] = {
    {24, 12, {0, 23, 33, 35, 33, 23}}, {25, 12, {0, 23, 33, 35, 33, 23}},
    {26, 12, {0, 23, 33, 35, 33, 23}}, {31, 10, {0, 36, 42, 36, 42, 36}},
    {17, 3, {0, 35, 35, 25, 35, 25}},  {4, 7, {0, 43, 47, 32, 47, 32}},
    {5, 11, {0, 43, 47, 32, 47, 32}},  {1, 5, {0, 33, 5, 20, 31, 32}},
    {14, 2, {0, 14, 11, 0, 0, 0}},     {19, 9, {0, 42, 42, 42, 42, 42}},
    {16, 11, {0, 5, 5, 5, 5, 5}},
};
}  // namespace

int GetLevelBaddies(int day, int level, int weekday) {
    // Without these the attempts below might never accept a kind.
    assert(level >= 1 && level <= 4);
    assert(weekday >= 0 && weekday <= 6);
    assert(tBad >= 50);  // a filled roster
    // The enemy set has its own seed, apart from the layout seed used in LevelSetUp.
    SeedRandom(static_cast<int64_t>(day) * 43 + level * 56);
    for (int i = 0; i < 30; ++i) RandInt(1, 1);
    for (int m = 1; m <= 5; ++m) BadSel[m] = 0;
    // Friday to Sunday share t = 4. Example: level 2 on Wednesday gives t 2, bound 5, and targets
    // 3, 4, 4, 5, 5 for slots 1..5.
    const int t = weekday > 4 ? 4 : weekday;
    const int bound = level + t + 1;
    for (int m = 1; m <= 5; ++m) {
        RandInt(1, t);
        RandInt(t - 2, t);
        const int target = m / 2 + level / 2 + t;
        for (;;) {
            // Every check runs even after a rejection: their draws are part of the set.
            int c = RandInt(1, tBad);
            // A rejected c becomes 0, and BadHard[0] is 0, so the later checks still run their
            // draws and reject it again.
            if (BadHard[c] > bound) c = 0;
            if (std::abs(BadHard[c] - target) > 2) {
                if (RandInt(0, 10) < 10) c = 0;
            }
            if (BadHard[c] == 0) c = 0;
            // Only a draw of 62 or more lets a candidate through.
            if (RandInt(0, 64) < 62) c = 0;
            for (int j = 1; j < m; ++j)
                if (c == BadSel[j]) c = 0;
            if (c != 0) {
                BadSel[m] = c;
                break;
            }
        }
    }
    // Friday replaces slot 2 after the random picks, and a date set may replace it again.
    if (weekday == 4) {
        const int r = RandInt(0, 2);
        BadSel[2] = r == 0 ? 7 : (r == 1 ? 11 : 13);
    }
    for (const DateSet& d : DateSets) {
        if (d.date != PlayDate || d.month != PlayMonth) continue;
        for (int m = 1; m <= 5; ++m)
            if (d.slots[m] != 0) BadSel[m] = d.slots[m];
        break;
    }
    BadSel[6] = 14;
    return 0;
}

int ABaddy(int column) {
    const int w = LevelLong / 15;
    assert(w > 0);
    int s = column / w;
    if (s < 1) s = 1;
    if (s > 5) s = 5;
    // Example: LevelLong 600 gives w 40, so column 100 gives s 2 and uses only slots 1..2; from
    // column 200 all five are used. Each call makes two or three draws.
    if (RandInt(0, 100) == 1) return 14;
    if (RandInt(0, 75) == 1) return 4;
    return BadSel[RandInt(1, s)];
}

int ABoss() {
    // World 10 and 24..26 December return without drawing and leave Bosses unchanged.
    if (world == 10) return KindHobrin;
    if (PlayDate >= 24 && PlayDate <= 26 && PlayMonth == 12) return KindBadSanta;
    assert(Level >= 1 && Level <= 4);
    // Clearing this level's slot first stops an older pick in it from blocking the draw; only
    // lower levels' picks are excluded.
    Bosses[Level] = 0;
    int n = 0;
    for (;;) {
        n = RandInt(1, 6);
        bool ok = true;
        // Levels 1 and 2 choose among bosses 1, 3, 5 and 6, and water removes boss 2 on any level.
        if (Level < 3 && (n == 4 || n == 2)) ok = false;
        if ((PlayDay == 2 || hasWater == 1) && n == 2) ok = false;
        for (int j = 1; j <= Level; ++j)
            if (n == Bosses[j]) ok = false;
        if (ok) break;
    }
    Bosses[Level] = n;
    return BossKind[n];
}
