// Prints the levels of a day as a game builds them; shows one level's grid as text or PNG,
// or writes a picture and a text dump of each of the day's four levels into a folder.
//   levelview [--json] [--trace] YYYY-MM-DD
//   levelview --level N [--grid] [--png FILE] YYYY-MM-DD
//   levelview --out DIR YYYY-MM-DD              (DIR is created when missing)
//   levelview --json --after terrain|contents --level N YYYY-MM-DD
//     the four cell tables (rows 0..19) as the terrain pass or the whole build leaves them,
//     with the random generator's state at that moment
#include <cstdio>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <string>
#include <vector>

#include "core/ink.h"
#include "core/random.h"
#include "frontend/calendar.h"
#include "platform/gfx.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/contents.h"
#include "level/roster.h"
#include "level/terrain.h"
#include "level/trace.h"
#include "play/game.h"
#include "play/player.h"
#include "tools/levelview/render.h"
#include "tools/shared/cli.h"

namespace {

// Everything printed about one level, copied out of the builder's globals right after that level
// is built, because building the next level overwrites them.
struct LevelInfo {
    int level = 0;
    std::string title;
    int enemies[5] = {};
    int boss = 0;        // kind of the boss spawner
    int bossColumn = 0;  // evilat
    std::string contents;
    LevelPlan plan;
    int handOverStep = 0;  // RowStep once the hand-over widened it
    int world = 0, levelLong = 0, hasWater = 0, tweedoo = 0, colA = 0, colB = 0;
    int pickedTune = 0, pickedSpeed = 0;
    std::string tunename;
};

// Every value of the build parameters, by name.
std::string ParamsJson(const LevelInfo& l) {
    // Build parameters are taken from the saved plan, and the world, length, water, drip, colour
    // and tune values are taken from the LevelInfo fields beside it.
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
    // Each pair is written as "name": value followed by ", ", so tunename, which is appended last,
    // closes the object without a trailing comma.
    for (const auto& [name, v] : values) out += "\"" + std::string(name) + "\": " + std::to_string(v) + ", ";
    return out + "\"tunename\": \"" + l.tunename + "\"}";
}

std::string JsonText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            // Here c lies in 0..31, so %04x always gives exactly four hex digits.
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const char* const kHelp =
    "usage: levelview [--json] [--trace] YYYY-MM-DD\n"
    "       levelview --level N [--grid] [--png FILE] YYYY-MM-DD\n"
    "       levelview --out DIR YYYY-MM-DD\n"
    "       levelview --json --after terrain|contents --level N YYYY-MM-DD\n"
    "Builds the four levels of a day as a game builds them and prints what they hold: titles,\n"
    "enemies, boss, world, song and the build's values; or one level's grid as text or PNG.\n"
    "\n"
    "options:\n"
    "  --json                the same as JSON\n"
    "  --trace               the level builder's trace lines on standard error\n"
    "  --level N             one level, 1 to 4 (the earlier ones are built first, as in a game)\n"
    "  --grid                that level's cells as text, a row a line, then its contents\n"
    "  --png FILE            that level as a picture\n"
    "  --out DIR             a picture and a text dump of each level into DIR (made if missing)\n"
    "  --after terrain|contents\n"
    "                        with --json and --level: the four cell tables as the terrain pass\n"
    "                        or the whole build leaves them, with the random generator's state\n"
    "  -h, --help            this help\n"
    "\n"
    "example:\n"
    "  ./levelview --level 1 --grid 2026-12-14\n";

// Rows 0..19 of a cell table, row by row, as one flat array.
std::string TableJson(const std::array<int, GridCols * GridRows>& t) {
    std::string out = "[";
    // Only the first 20 * GridCols entries are read, joined by commas with none after the last.
    for (int i = 0; i < 20 * GridCols; ++i) {
        if (i) out += ',';
        out += std::to_string(t[static_cast<size_t>(i)]);
    }
    return out + "]";
}

// Builds levels 1..level-1 of the chosen day as a game does, then level `level` up to the
// end of the terrain pass or of the whole build, and prints its cells.
int PrintCellsAfter(const std::string& date, int level, bool contents) {
    // The earlier levels are built in full so that the state they leave behind, the random
    // generator's included, reaches level `level` as it would in a game.
    for (int l = 1; l < level; ++l) {
        Level = l;
        GetLevel(GameMode, l);
    }
    Level = level;
    // The build steps are called one at a time so that the output can stop right after
    // TerrainPass; LevelContents runs only for --after contents.
    LevelSetUp(GameMode, level);
    LevelParameters(level);
    LevelHandOver();
    TerrainPass();
    if (contents) LevelContents(GameMode, level);
    // RandState() is printed as an int, taken at the moment the chosen pass ends.
    std::printf("{\"date\": \"%s\", \"level\": %d, \"after\": \"%s\", \"rand\": %d, \"rows\": 20, "
                "\"columns\": %d, \"grid\": %s, \"gridi\": %s, \"gridb\": %s, \"gridbi\": %s}\n",
                date.c_str(), level, contents ? "contents" : "terrain", static_cast<int>(RandState()), GridCols,
                TableJson(grid).c_str(), TableJson(gridi).c_str(), TableJson(gridb).c_str(),
                TableJson(gridbi).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    bool showGrid = false;
    int onlyLevel = 0;
    std::string png;
    std::string outDir;
    std::string after;
    std::string date;
    // The Cli constructor scans every word for -h or --help first, printing kHelp and exiting 0,
    // so help wins wherever it appears.
    tools::Cli cli(argc, argv, "levelview", kHelp);
    while (!cli.Done()) {
        const std::string a = cli.Word();
        if (a == "--json") {
            json = true;
        } else if (a == "--grid") {
            showGrid = true;
        } else if (a == "--level") {
            // Any text that is not a whole number from 1 to 4 ends the run with status 2 and the
            // message "levels are 1 to 4".
            onlyLevel = static_cast<int>(cli.NumberOf(a, 1, 4, "levels are 1 to 4", "a level"));
        } else if (a == "--png") {
            png = cli.Value(a, "a file");
        } else if (a == "--out") {
            outDir = cli.Value(a, "a folder");
        } else if (a == "--after") {
            after = cli.Value(a, "terrain or contents");
            if (after != "terrain" && after != "contents") cli.Fail(a + " " + after + ": terrain or contents");
        } else if (a == "--trace") {
            // The trace callback is installed as soon as the option is read, before any level is
            // built, so it catches every line of the build.
            SetBuildTrace([](const std::string& t) { std::fprintf(stderr, "%s\n", t.c_str()); });
        } else if (!a.empty() && a[0] == '-') {
            cli.Fail(a + ": no such option");
        } else if (!date.empty()) {
            cli.Fail(a + ": one date only (" + date + " came first)");
        } else {
            date = a;
        }
    }
    if (date.empty()) cli.Fail("a date YYYY-MM-DD is needed");
    // The empty option name makes a bad date's message name only the text itself.
    const tools::Day day = cli.Date("", date);
    const int y = day.year, m = day.month, d = day.day;
    // The message names --grid when both options are given, because only one is reported.
    if ((showGrid || !png.empty()) && onlyLevel == 0) cli.Fail(std::string(showGrid ? "--grid" : "--png") + ": needs --level N");
    // These checks come after the whole command line has been read, so options can appear in any
    // order.
    if (!outDir.empty() && (onlyLevel || json)) cli.Fail("--out: shows all four levels, without --level or --json");
    if (!after.empty() && (!json || onlyLevel == 0)) cli.Fail("--after: needs --json and --level N");
    if (!after.empty() && (showGrid || !png.empty())) cli.Fail("--after: not with --grid or --png");
    if (!outDir.empty()) {
        std::error_code ec;
        // Passing an error_code stops the call from throwing; the is_directory test also rejects a
        // path that exists but is not a folder.
        std::filesystem::create_directories(outDir, ec);
        if (ec || !std::filesystem::is_directory(outDir)) {
            std::fprintf(stderr, "levelview: cannot make the folder %s\n", outDir.c_str());
            return 1;
        }
    }

    // These two calls run once, before any build and before the --after branch, so every mode
    // builds the same day.
    RegisterBaddies();
    ChooseDay(y, m, d);
    // The --after mode prints its own JSON and returns without collecting any LevelInfo.
    if (!after.empty()) return PrintCellsAfter(date, onlyLevel, after == "contents");
    std::vector<LevelInfo> levels;
    // With --level 3, levels 1, 2 and 3 are all built in order and all three are collected;
    // otherwise all four are built.
    const int lastLevel = onlyLevel ? onlyLevel : 4;
    for (int level = 1; level <= lastLevel; ++level) {
        Level = level;
        LevelInfo info;
        info.level = level;
        GetLevel(GameMode, level);
        info.title = pSub;
        for (int s = 0; s < 5; ++s) info.enemies[s] = BadSel[s + 1];
        info.plan = PlanParams;
        // The plan is copied from PlanParams, while handOverStep is read separately from
        // Plan.RowStep, so both step values can be printed.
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
        // BossInGrid and ContentsText read the grid, which at this point still holds the level
        // just built.
        info.boss = BossInGrid();
        info.bossColumn = evilat;
        info.contents = ContentsText();
        levels.push_back(info);
        if (!outDir.empty()) {
            // With --out out, date 2026-12-14 and level 2, stem is "out/2026-12-14-level-2", which
            // gets both .txt and .png added to it.
            const std::string stem = outDir + "/" + date + "-level-" + std::to_string(level);
            FILE* f = std::fopen((stem + ".txt").c_str(), "wb");
            if (!f) {
                std::fprintf(stderr, "levelview: cannot write %s.txt\n", stem.c_str());
                return 1;
            }
            // The text file holds the title line, then the contents summary, then the grid rows
            // with their legend.
            const std::string text = pTitle + ": " + pSub + "\n" + info.contents + GridText();
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
            if (!SaveLevelPNG(stem + ".png")) {
                std::fprintf(stderr, "levelview: cannot write %s.png\n", stem.c_str());
                return 1;
            }
            std::printf("%s.png\n%s.txt\n", stem.c_str(), stem.c_str());
        }
    }
    // The --out mode writes files only and prints nothing beyond the file paths.
    if (!outDir.empty()) return 0;

    if (onlyLevel) {
        // The earlier levels were built first, as in a game; show the one asked for.
        levels.erase(levels.begin(), levels.end() - 1);
        if (showGrid) std::printf("%s%s", GridText().c_str(), levels.back().contents.c_str());
        if (!png.empty() && !SaveLevelPNG(png)) {
            std::fprintf(stderr, "levelview: cannot write %s\n", png.c_str());
            return 1;
        }
        // If neither --grid nor --png was given, the single level falls through to the JSON or
        // text summary below.
        if (showGrid || !png.empty()) return 0;
    }

    if (json) {
        std::printf("{\"date\": \"%s\", \"levels\": [", date.c_str());
        for (size_t i = 0; i < levels.size(); ++i) {
            const LevelInfo& l = levels[i];
            // The title goes through JsonText; the date is printed raw, since ReadDay accepted
            // only digits and dashes.
            std::printf("%s{\"level\": %d, \"title\": %s, \"enemies\": [%d, %d, %d, %d, %d], \"boss\": ",
                        i ? ", " : "", l.level, JsonText(l.title).c_str(), l.enemies[0], l.enemies[1],
                        l.enemies[2], l.enemies[3], l.enemies[4]);
            std::printf("%d, \"bossColumn\": %d", l.boss, l.bossColumn);
            std::printf(", \"params\": %s}", ParamsJson(l).c_str());
        }
        std::printf("]}\n");
        return 0;
    }
    static const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // PlayDay indexes the day-name table, and GameMode is shown as the day key.
    std::printf("%s (%s), day key %d\n", date.c_str(), days[PlayDay], GameMode);
    for (const LevelInfo& l : levels) {
        std::printf("level %d: %s\n  enemies:", l.level, l.title.c_str());
        // BadName is indexed by the enemy kind stored for each slot.
        for (int k : l.enemies) std::printf(" %d %s,", k, BadName[k].c_str());
        std::printf("\n  boss: %d %s in column %d\n", l.boss, BadName[l.boss].c_str(), l.bossColumn);
        const LevelPlan& p = l.plan;
        std::printf("  world %d, song %s, length %d, water %s, drips %s\n", l.world, l.tunename.c_str(),
                    l.levelLong, l.hasWater == 1 ? "yes" : "no", l.tweedoo == 1 ? "yes" : "no");
        std::printf("  tokens %d, items %d, baddies %d; middle %d..%d style %d\n", p.TokenCount, p.ItemCount,
                    p.BaddieCount, p.MidFrom, p.MidTo, p.MidStyle);
        std::printf("  rows A %d, B %d (%s), C %d (%s); step %d (%d after hand-over)\n", p.RowA, p.RowB,
                    p.RowBOn ? "on" : "off", p.RowC, p.RowCOn ? "on" : "off", p.RowStep, l.handOverStep);
        // Chances are shown as "1 in" the stored value plus one, and plus two for ladders; a
        // PlatformChance of 3 prints "1 in 4", and a LadderChance of 3 prints "1 in 5".
        std::printf("  spans %d..%d, platforms 1 in %d, rooms 1 in %d, ladders 1 in %d, gaps 1 in %d\n",
                    p.SpanMin, p.SpanMax, p.PlatformChance + 1, p.RoomChance + 1, p.LadderChance + 2,
                    p.GapChance + 1);
        std::printf("  inks floor %d, back %d%s\n", p.FloorInk, p.BackInk, p.AltLayout ? "; 1 April layout" : "");
    }
    return 0;
}
