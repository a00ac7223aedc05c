// Clean-up of the finished terrain, then tokens, CREDIT letters, items, springs and platform
// spawners. Each phase draws from the shared generator in a fixed order: the same day and
// level always give the same cells.
#include <string>

#include "core/ink.h"
#include "core/random.h"
#include "state/day.h"
#include "level/build_cells.h"
#include "level/contents.h"
#include "state/level.h"
#include "level/trace.h"
#include "level/world.h"

void BuildReseed(int day, int level, int k) {
    // The seed wraps like a 32-bit int; SeedRandom keeps the low 31 bits, which are the same.
    SeedRandom(static_cast<int64_t>(day) * 67 + level * 3 + k);
    for (int i = 0; i < 50; ++i) RandInt(1, 1);
}

void OverhangCleanUp() {
    BuildTrace("Build - 3b");
    // In place: a cell emptied here is seen by the tests of the next column, so a run of
    // overhangs is taken from its left end.
    for (int c = 2; c <= 999; ++c) {
        for (int r = 1; r <= 18; ++r) {
            if (!Solid(Cell(c, r))) continue;
            const bool upperLeft = Solid(Cell(c - 1, r - 1));
            const bool lowerLeft = Floor(Cell(c - 1, r + 1));
            const bool left = Solid(Cell(c - 1, r));
            if (upperLeft && lowerLeft && !left) {
                Cell(c - 1, r + 1) = CellEmpty;
                Cell(c, r) = CellEmpty;
            }
        }
    }
}

Spot FloorPlace(int limit) {
    for (int tries = 1;; ++tries) {
        const int c = RandInt(5, LevelLong);
        const int r = RandInt(1, 13);
        const bool ok = Cell(c, r - 1) == CellEmpty && Floor(Cell(c, r));
        // The try past the limit gives up even when it found a place.
        if (tries > limit) return Spot{0, 16};
        if (ok) return Spot{c, r};
    }
}

void PlaceTokens() {
    BuildTrace("Build - 4");
    const int letterCount = LevelLong < 240 ? 6 : 12;
    const int total = Plan.TokenCount + letterCount;
    for (int i = 1; i <= total; ++i) {
        const Spot s = FloorPlace(25000);
        if (s.y >= 14) continue;  // given up: this token or letter is lost
        Cell(s.x, s.y - 1) = CellToken;
        CellInk(s.x, s.y - 1) = LightCol();
        if (i > Plan.TokenCount) {
            // The letters run through C R E D I T by placement number.
            Cell(s.x, s.y - 1) = CellCredit + 1 + i % 6;
            CellInk(s.x, s.y - 1) = 26;
        }
    }
}

int SpotClear(const Spot& s) {
    int clear = 1;
    for (int k = s.y - 6; k <= s.y; ++k)
        if (k > 0 && Solid(Cell(s.x, k - 1))) clear = 0;
    return clear;
}

void ItemCell(const Spot& s) {
    int& code = Cell(s.x, s.y - 1);
    int& ink = CellInk(s.x, s.y - 1);
    code = RandInt(201, 203);
    ink = LightCol();
    if (PlayDate == 11 && PlayMonth == 8) code = CellPickup + HeldFlower;  // flowers only
    if (code == CellPickup + HeldIce) ink = RandInt(18, 19);
    if (code == CellPickup + HeldSphere) ink = 11;
}

void SpringRules(const Spot& s, int spotClear) {
    int& code = Cell(s.x, s.y - 1);
    int& ink = CellInk(s.x, s.y - 1);
    if (s.y > 7) {
        const int d = RandInt(0, 6);
        if (d == 1 && spotClear == 1) {
            code = CellSpring;
            ink = LightCol();
        }
    }
    if (s.y > 5 && RandInt(0, 8) == 0) {
        const int n = RandInt(3, 5);
        code = CellPlatH + n;
        ink = LightCol();
    }
    if (s.y > 1 && s.y < 12 && RandInt(0, 8) == 0) {
        const int n = RandInt(1, 3);
        code = CellPlatV + n;
        ink = LightCol();
    }
}

void ZoneRules(const Spot& s) {
    // Only a stretch of temporary floors (style 1) gets platforms of its own.
    if (Plan.MidStyle != 1) return;
    if (s.x <= Plan.MidFrom || s.x >= Plan.MidTo) return;
    int& code = Cell(s.x, s.y - 1);
    int& ink = CellInk(s.x, s.y - 1);
    const int a = RandInt(0, 1);
    if (a == 1 && s.y > 5) {
        const int n = RandInt(3, 5);
        code = CellPlatH + n;
        ink = LightCol();
        BuildTrace("WTF!?");
    }
    const int b = RandInt(0, 3);
    if (b == 1 && s.y > 4) {
        const int n = RandInt(3, 5);
        code = CellPlatV + n;
        ink = LightCol();
        BuildTrace("WTF!?");
    }
}

void PlaceItems() {
    BuildTrace("Build - 5 (" + std::to_string(Plan.MidStyle) + ")");
    const int count = Plan.ItemCount;
    for (int i = 1; i <= count; ++i) {
        const Spot s = FloorPlace(250);
        if (s.y >= 14) continue;
        const int clear = SpotClear(s);
        ItemCell(s);
        SpringRules(s, clear);
        ZoneRules(s);
    }
}
