// Prints the levels of a day as a game builds them; shows one level's grid as text or PNG.
//   levelview [--json] [--trace] YYYY-MM-DD
//   levelview --level N [--grid] [--png FILE] YYYY-MM-DD
#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "core/ink.h"
#include "frontend/calendar.h"
#include "platform/gfx.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/roster.h"
#include "level/trace.h"
#include "play/game.h"
#include "play/player.h"

namespace {

struct LevelInfo {
    int level = 0;
    std::string title;
    int enemies[5] = {};
    int boss = 0;  // 0 while the enemy phase does not exist
    LevelPlan plan;
    int handOverStep = 0;  // RowStep once the hand-over widened it
    int world = 0, levelLong = 0, hasWater = 0, tweedoo = 0, colA = 0, colB = 0;
    int pickedTune = 0, pickedSpeed = 0;
    std::string tunename;
};

// Every value of the build parameters, by name.
std::string ParamsJson(const LevelInfo& l) {
    const LevelPlan& p = l.plan;
    const std::pair<const char*, int> values[] = {
        {"CountBase", p.CountBase},   {"TokenCount", p.TokenCount},   {"ItemCount", p.ItemCount},
        {"BaddieCount", p.BaddieCount}, {"MidFrom", p.MidFrom},       {"MidTo", p.MidTo},
        {"MidStyle", p.MidStyle},     {"RowA", p.RowA},               {"RowB", p.RowB},
        {"RowC", p.RowC},             {"RowBOn", p.RowBOn},           {"RowCOn", p.RowCOn},
        {"RowStep", p.RowStep},       {"RowStepAfterHandOver", l.handOverStep},
        {"GapA", p.GapA},             {"GapB", p.GapB},               {"GapC", p.GapC},
        {"GapChance", p.GapChance},   {"LadderChance", p.LadderChance}, {"SpanMin", p.SpanMin},
        {"SpanMax", p.SpanMax},       {"PlatformChance", p.PlatformChance},
        {"RoomChance", p.RoomChance}, {"AltLayout", p.AltLayout},     {"WaterDraw", p.WaterDraw},
        {"FloorInk", p.FloorInk},     {"BackInk", p.BackInk},         {"world", l.world},
        {"LevelLong", l.levelLong},   {"hasWater", l.hasWater},       {"tweedoo", l.tweedoo},
        {"ColA", l.colA},             {"ColB", l.colB},               {"PickedTune", l.pickedTune},
        {"PickedSpeed", l.pickedSpeed},
    };
    std::string out = "{";
    for (const auto& [name, v] : values) out += "\"" + std::string(name) + "\": " + std::to_string(v) + ", ";
    return out + "\"tunename\": \"" + l.tunename + "\"}";
}

bool ParseDate(const std::string& s, int& y, int& m, int& d) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (s[i] < '0' || s[i] > '9') return false;
    y = std::atoi(s.substr(0, 4).c_str());
    m = std::atoi(s.substr(5, 2).c_str());
    d = std::atoi(s.substr(8, 2).c_str());
    return m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

std::string JsonText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

int Usage() {
    std::fprintf(stderr,
                 "usage: levelview [--json] [--trace] YYYY-MM-DD\n"
                 "       levelview --level N [--grid] [--png FILE] YYYY-MM-DD\n");
    return 2;
}

// One character per cell code.
char CellChar(int code) {
    switch (code) {
        case CellEmpty: return '.';
        case CellFloor: return '=';
        case CellCrumble: return '~';
        case CellLadder: return 'H';
        case CellWall: return '#';
        case CellSlab: return 'X';
        case CellSpring: return 'S';
        case CellWater: return 'w';
        case CellToken: return 'o';
        case CellTempFloor: return '-';
        default: break;
    }
    if (code >= 21 && code <= 24) return '^';
    if (code >= 31 && code <= 34) return 'M';
    if (code >= 41 && code <= 44) return 'W';
    if (code > CellBad && code < 200) return 'e';
    if (code > CellPickup && code < 204) return 'i';
    if (code > CellCredit && code < 228) return "CREDIT"[code - 222];
    if (code > CellBoss && code < 3600) return code < 3200 ? '!' : 'E';
    if (code > CellPlatH && code < 5010) return 'p';
    if (code > CellPlatV && code < 5020) return 'v';
    return '?';
}

// The grid of rows 0..19 up to a little past the exit.
void PrintGrid() {
    const int last = std::min(999, LevelLong + 30);
    for (int y = 0; y < 20; ++y) {
        std::string line;
        for (int x = 0; x <= last; ++x) line += CellChar(grid[GridAt(x, y)]);
        std::printf("%2d %s\n", y, line.c_str());
    }
    std::printf("exit column %d; legend: = floor ~ crumble H ladder # wall X slab ^M W room w water\n"
                "  - temporary floor, p/v platform spawners, e enemy, ! boss, i item, o token, S spring\n",
                LevelLong + 20);
}

uint32_t PaletteColour(int ink, float f) {
    if (ink < 0 || ink > 27) ink = 13;
    const auto c = [&](int k) { return static_cast<int>(CPal[3 * ink + k] * f); };
    return pf::RGBA(c(0), c(1), c(2), 255);
}

// Every cell up to a little past the exit as an 8x8 block: the back layer dimmed, terrain
// in its tile colour.
bool SaveGridPNG(const std::string& path) {
    constexpr int S = 8;
    const int cols = std::min(GridCols, LevelLong + 41);
    pf::Pixmap pm;
    pm.w = cols * S;
    pm.h = 20 * S;
    pm.px.assign(static_cast<size_t>(pm.w) * pm.h, pf::RGBA(0, 0, 0, 255));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < cols; ++x) {
            const int code = grid[GridAt(x, y)];
            const int ink = gridi[GridAt(x, y)];
            for (int dy = 0; dy < S; ++dy) {
                for (int dx = 0; dx < S; ++dx) {
                    uint32_t p = PaletteColour(gridbi[GridAt(x, y)], 0.25f);
                    const bool edge = dx == 0 || dy == 0 || dx == S - 1 || dy == S - 1;
                    if (code == CellFloor || code == CellCrumble || code == CellTempFloor) {
                        if (dy < 3 && (code != CellCrumble || (dx + dy) % 2 == 0)) p = PaletteColour(ink, 1.0f);
                        if (code == CellTempFloor && dy < 3) p = pf::RGBA(128, 128, 128, 255);
                    } else if (code == CellLadder) {
                        if (dx == 1 || dx == S - 2 || dy % 3 == 0) p = PaletteColour(ink, 1.0f);
                    } else if (code == CellWater) {
                        p = PaletteColour(ink, dy < 2 ? 1.0f : 0.5f);
                    } else if (isSolid(code, 0)) {
                        p = PaletteColour(ink, edge ? 0.6f : 1.0f);
                    } else if (code != CellEmpty) {
                        // Spawners, items and the like: a bright dot.
                        if (dx > 1 && dx < S - 2 && dy > 1 && dy < S - 2)
                            p = code > CellBoss && code < 3600 ? pf::RGBA(255, 0, 0, 255) : pf::RGBA(255, 0, 255, 255);
                    }
                    if (x == LevelLong + 20 && dx == 0) p = pf::RGBA(255, 255, 255, 255);
                    pm.px[static_cast<size_t>(y * S + dy) * pm.w + x * S + dx] = p;
                }
            }
        }
    }
    return pf::SavePNG(pm, path);
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    bool showGrid = false;
    int onlyLevel = 0;
    std::string png;
    std::string date;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--json") json = true;
        else if (a == "--grid") showGrid = true;
        else if (a == "--level" && i + 1 < argc) {
            const std::string n = argv[++i];
            if (n.size() != 1 || n[0] < '1' || n[0] > '4') return Usage();
            onlyLevel = n[0] - '0';
        } else if (a == "--png" && i + 1 < argc) png = argv[++i];
        else if (a == "--trace") SetBuildTrace([](const std::string& t) { std::fprintf(stderr, "%s\n", t.c_str()); });
        else if (date.empty() && a.size() && a[0] != '-') date = a;
        else return Usage();
    }
    int y = 0, m = 0, d = 0;
    if (!ParseDate(date, y, m, d)) return Usage();
    if ((showGrid || !png.empty()) && onlyLevel == 0) return Usage();

    RegisterBaddies();
    ChooseDay(y, m, d);
    std::vector<LevelInfo> levels;
    const int lastLevel = onlyLevel ? onlyLevel : 4;
    for (int level = 1; level <= lastLevel; ++level) {
        Level = level;
        LevelInfo info;
        info.level = level;
        GetLevel(GameMode, level);
        info.title = pSub;
        for (int s = 0; s < 5; ++s) info.enemies[s] = BadSel[s + 1];
        info.plan = PlanParams;
        info.handOverStep = Plan.RowStep;
        info.world = world;
        info.levelLong = LevelLong;
        info.hasWater = hasWater;
        info.tweedoo = tweedoo;
        info.colA = ColA;
        info.colB = ColB;
        info.pickedTune = PickedTune;
        info.pickedSpeed = PickedSpeed;
        info.tunename = tunename;
        levels.push_back(info);
    }

    if (onlyLevel) {
        // The earlier levels were built first, as in a game; show the one asked for.
        levels.erase(levels.begin(), levels.end() - 1);
        if (showGrid) PrintGrid();
        if (!png.empty() && !SaveGridPNG(png)) {
            std::fprintf(stderr, "levelview: cannot write %s\n", png.c_str());
            return 1;
        }
        if (showGrid || !png.empty()) return 0;
    }

    if (json) {
        std::printf("{\"date\": \"%s\", \"levels\": [", date.c_str());
        for (size_t i = 0; i < levels.size(); ++i) {
            const LevelInfo& l = levels[i];
            std::printf("%s{\"level\": %d, \"title\": %s, \"enemies\": [%d, %d, %d, %d, %d], \"boss\": ",
                        i ? ", " : "", l.level, JsonText(l.title).c_str(), l.enemies[0], l.enemies[1],
                        l.enemies[2], l.enemies[3], l.enemies[4]);
            if (l.boss) std::printf("%d", l.boss);
            else std::printf("null");
            std::printf(", \"params\": %s}", ParamsJson(l).c_str());
        }
        std::printf("]}\n");
        return 0;
    }
    static const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    std::printf("%s (%s), day key %d\n", date.c_str(), days[PlayDay], GameMode);
    for (const LevelInfo& l : levels) {
        std::printf("level %d: %s\n  enemies:", l.level, l.title.c_str());
        for (int k : l.enemies) std::printf(" %d %s,", k, BadName[k].c_str());
        if (l.boss) std::printf("\n  boss: %d %s\n", l.boss, BadName[l.boss].c_str());
        else std::printf("\n  boss: (not chosen yet)\n");
        const LevelPlan& p = l.plan;
        std::printf("  world %d, song %s, length %d, water %s, drips %s\n", l.world, l.tunename.c_str(),
                    l.levelLong, l.hasWater == 1 ? "yes" : "no", l.tweedoo == 1 ? "yes" : "no");
        std::printf("  tokens %d, items %d, baddies %d; middle %d..%d style %d\n", p.TokenCount, p.ItemCount,
                    p.BaddieCount, p.MidFrom, p.MidTo, p.MidStyle);
        std::printf("  rows A %d, B %d (%s), C %d (%s); step %d (%d after hand-over)\n", p.RowA, p.RowB,
                    p.RowBOn ? "on" : "off", p.RowC, p.RowCOn ? "on" : "off", p.RowStep, l.handOverStep);
        std::printf("  spans %d..%d, platforms 1 in %d, rooms 1 in %d, ladders 1 in %d, gaps 1 in %d\n",
                    p.SpanMin, p.SpanMax, p.PlatformChance + 1, p.RoomChance + 1, p.LadderChance + 2,
                    p.GapChance + 1);
        std::printf("  inks floor %d, back %d%s\n", p.FloorInk, p.BackInk, p.AltLayout ? "; 1 April layout" : "");
    }
    return 0;
}
