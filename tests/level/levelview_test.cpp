// The level inspection tool, run as a program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/gfx.h"

namespace {

// The tool is looked for as a program named levelview in the folder above QV_DATA_DIR; each test
// skips itself when no such file exists, so a build without the tool still passes.
std::string ToolPath() { return std::string(QV_DATA_DIR) + "/../levelview"; }

// Runs the tool through the shell with the arguments as one string, which the shell splits on
// spaces, and drops its error output. It collects all standard output into out, which is cleared
// first, and returns true only when pclose reports exit status 0. A failed popen returns false
// with out empty.
bool RunTool(const std::string& args, std::string& out) {
    out.clear();
    FILE* p = popen((ToolPath() + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return false;
    // Reads in 4096-byte chunks until fread returns 0, so output of any length is kept whole.
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    return pclose(p) == 0;
}

TEST(LevelView, JsonOfADay) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    std::string out;
    ASSERT_TRUE(RunTool("--json 2011-06-13", out));
    // rfind with position 0 can only match at the very start, so this returns 0 only when the JSON
    // opens with the date followed by level 1.
    EXPECT_EQ(out.rfind("{\"date\": \"2011-06-13\", \"levels\": [{\"level\": 1, ", 0), 0u) << out;
    // These two lists are slots 1..5 that the roster tests expect GetLevelBaddies to give for
    // levels 1 and 4 of this date, so the tool and the level code must agree.
    EXPECT_NE(out.find("\"enemies\": [8, 25, 7, 1, 38]"), std::string::npos) << out;
    EXPECT_NE(out.find("\"enemies\": [15, 2, 19, 13, 30]"), std::string::npos) << out;
    EXPECT_NE(out.find("{\"level\": 4, "), std::string::npos);
}

TEST(LevelView, ParamsOfALevel) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    std::string out;
    ASSERT_TRUE(RunTool("--json 2026-12-14", out));
    // The first "params" object in the output belongs to level 1. The cut stops at the first
    // closing brace, so it works only while params holds no nested object.
    const size_t first = out.find("\"params\": {");
    ASSERT_NE(first, std::string::npos);
    const std::string level1 = out.substr(first, out.find('}', first) - first);
    // Each wanted pair keeps its trailing comma or closing quote, so "world": 3 cannot match
    // "world": 30.
    for (const char* want : {"\"world\": 3,", "\"LevelLong\": 228,", "\"MidFrom\": 85,", "\"MidTo\": 147,",
                             "\"RowStep\": 2,", "\"RowStepAfterHandOver\": 3,", "\"FloorInk\": 8,",
                             "\"BackInk\": 10,", "\"hasWater\": 1,", "\"tunename\": \"World_03\""})
        EXPECT_NE(level1.find(want), std::string::npos) << want << " in " << level1;
}

TEST(LevelView, GridTextAndPicture) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    std::string out;
    ASSERT_TRUE(RunTool("--level 4 --grid 2026-12-11", out));
    // Twenty rows, each the same length; the exit ladder stands in every row above the ground.
    std::vector<std::string> rows;
    size_t at = 0;
    for (int r = 0; r < 20; ++r) {
        const size_t nl = out.find('\n', at);
        ASSERT_NE(nl, std::string::npos);
        // Skipping three characters drops the row label at the start of each dump line and keeps
        // only the cells.
        rows.push_back(out.substr(at + 3, nl - at - 3));
        at = nl + 1;
    }
    EXPECT_EQ(rows[0].size(), rows[19].size());
    // The rows run from column 0 through LevelLong + 30, so their length is LevelLong + 31. The
    // exit column is therefore the length minus 11. For example, LevelLong 228 gives 259
    // characters and exit column 248.
    const size_t exitCol = rows[0].size() - 11;  // LevelLong + 20, shown up to LevelLong + 30
    // Rows 0..12 are checked here, one row more than the builder's own exit check.
    for (int r = 0; r <= 12; ++r) EXPECT_EQ(rows[r][exitCol], 'H') << r;
    // The summary line must name the same column that the grid text shows.
    EXPECT_NE(out.find("exit column " + std::to_string(exitCol)), std::string::npos);

    const std::string png = std::string(QV_DATA_DIR) + "/../levelview_test.png";
    ASSERT_TRUE(RunTool("--level 1 --png " + png + " 2026-12-14", out));
    pf::Pixmap pm;
    ASSERT_TRUE(pf::LoadPNG(png, pm));
    // Columns 0..268 in bands of 250 columns, 12 pixels a cell under a 10-pixel ruler, and
    // a legend of two rows of 16 pixels under them.
    EXPECT_EQ(pm.w, 250 * 12);
    // Each of the two bands is a 10-pixel ruler plus 20 rows of 12 pixels, 250 pixels in all. The
    // full height is 2 × 250 + 8 + 32 = 540.
    EXPECT_EQ(pm.h, 2 * (10 + 20 * 12) + 8 + 2 * 16);
    // The picture is removed so a later run cannot pass on a stale file; the result of the delete
    // is not checked.
    pf::DeleteFile(png);
}

TEST(LevelView, PicturesAndTextOfADay) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    const std::string dir = std::string(QV_DATA_DIR) + "/..";
    std::string out;
    // --out writes a .png and a .txt for each of the four levels, named date-level-N, and prints
    // the png paths.
    ASSERT_TRUE(RunTool("--out " + dir + " 2026-12-11", out));
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const std::string stem = dir + "/2026-12-11-level-" + std::to_string(level);
        EXPECT_NE(out.find(stem + ".png"), std::string::npos);
        std::string text;
        {
            FILE* f = std::fopen((stem + ".txt").c_str(), "rb");
            ASSERT_NE(f, nullptr);
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
            std::fclose(f);
        }
        // One boss in the grid dump, in the column the summary gives; no unknown code.
        const size_t b = text.find("in column ");
        ASSERT_NE(b, std::string::npos);
        // atoi reads the digits that follow each label and stops at the first non-digit.
        const int bossCol = std::atoi(text.c_str() + b + 10);
        const int exitCol = std::atoi(text.c_str() + text.find("exit column ") + 12);
        int bosses = 0;
        // The walk starts at the line labelled " 0 " and moves one line at a time. It stops at the
        // last line or at the first line that lacks a space as the fourth character after its
        // newline, which ends the grid dump. The cells start after that space.
        for (size_t at = text.find("\n 0 "); at != std::string::npos; at = text.find('\n', at + 1)) {
            const size_t end = text.find('\n', at + 1);
            if (end == std::string::npos || text.compare(at + 3, 1, " ") != 0) break;
            const std::string row = text.substr(at + 4, end - at - 4);
            for (size_t x = 0; x < row.size(); ++x) {
                // In the dump 'B' marks a boss cell and '?' a code the tool could not name.
                if (row[x] == 'B') {
                    ++bosses;
                    EXPECT_EQ(static_cast<int>(x), bossCol);
                }
                EXPECT_NE(row[x], '?');
            }
        }
        EXPECT_EQ(bosses, 1);
        EXPECT_EQ(text.find("UNKNOWN"), std::string::npos);
        // The ruler marks the boss column red and the exit column white.
        pf::Pixmap pm;
        ASSERT_TRUE(pf::LoadPNG(stem + ".png", pm));
        // The sample is taken at the middle of the 12-pixel cell, x = (col % 250) × 12 + 6, and in
        // the middle of the 10-pixel ruler of that column's band, y = band × 250 + 5. For example,
        // column 260 lies in band 1, giving y 255 and x 126.
        const auto ruler = [&](int col) { return pm.px[static_cast<size_t>((col / 250) * 250 + 5) * pm.w + (col % 250) * 12 + 6]; };
        EXPECT_EQ(ruler(bossCol), pf::RGBA(255, 0, 0, 255));
        EXPECT_EQ(ruler(exitCol), pf::RGBA(255, 255, 255, 255));
        pf::DeleteFile(stem + ".png");
        pf::DeleteFile(stem + ".txt");
    }
}

// The numbers of one flat array named `key` in the tool's JSON.
std::vector<int> JsonArray(const std::string& out, const std::string& key) {
    // It finds the first "key": [ and reads one integer with atoi after the '[' and after each
    // comma until the closing ']'. An absent key or an empty array gives an empty vector. Because
    // the quotes and colon are part of the search, "grid" never matches "gridi".
    std::vector<int> v;
    size_t at = out.find("\"" + key + "\": [");
    if (at == std::string::npos) return v;
    at = out.find('[', at) + 1;
    const size_t end = out.find(']', at);
    while (at < end) {
        v.push_back(std::atoi(out.c_str() + at));
        at = out.find_first_of(",]", at) + 1;
    }
    return v;
}

TEST(LevelView, CellsAfterTheTerrainPassAndAfterTheWholeBuild) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    std::string terrain, contents, grid;
    // --after stops the build after the named pass and dumps the four tables. Each table has 20
    // rows of 1000 columns, 20000 numbers, and the indexing below assumes rows are stored one
    // after another.
    ASSERT_TRUE(RunTool("--json --after terrain --level 3 2026-12-11", terrain));
    ASSERT_TRUE(RunTool("--json --after contents --level 3 2026-12-11", contents));
    ASSERT_TRUE(RunTool("--level 3 --grid 2026-12-11", grid));
    for (const char* key : {"grid", "gridi", "gridb", "gridbi"}) {
        EXPECT_EQ(JsonArray(terrain, key).size(), 20000u) << key;
        EXPECT_EQ(JsonArray(contents, key).size(), 20000u) << key;
    }
    // Each dump names its pass and then the random state at that point.
    EXPECT_NE(terrain.find("\"after\": \"terrain\", \"rand\": "), std::string::npos);
    EXPECT_NE(contents.find("\"after\": \"contents\", \"rand\": "), std::string::npos);
    // The finished cells are the level the grid dump shows (the one a game builds);
    // the terrain pass left no tokens, items or enemies yet.
    const std::vector<int> done = JsonArray(contents, "grid"), bare = JsonArray(terrain, "grid");
    ASSERT_EQ(done.size(), 20000u);
    ASSERT_EQ(bare.size(), 20000u);
    // This is the text of grid row 5: everything after its "\n 5 " label up to the next newline.
    const std::string row5 = grid.substr(grid.find("\n 5 ") + 4, grid.find('\n', grid.find("\n 5 ") + 1) - grid.find("\n 5 ") - 4);
    int tokensDone = 0, tokensBare = 0;
    for (int i = 0; i < 20000; ++i) {
        tokensDone += done[static_cast<size_t>(i)] == 250;  // a token
        tokensBare += bare[static_cast<size_t>(i)] == 250;  // a token
    }
    EXPECT_EQ(tokensBare, 0);
    EXPECT_GT(tokensDone, 0);
    int sameAsDump = 0;
    // A column counts when both sides agree: either the finished cell is 0 and the dump shows '.',
    // or the cell is non-zero and the dump shows anything else. Every shown column of row 5 must
    // agree.
    for (size_t x = 0; x < row5.size(); ++x) sameAsDump += (done[5 * 1000 + x] == 0) == (row5[x] == '.');
    EXPECT_EQ(sameAsDump, static_cast<int>(row5.size()));
}

TEST(LevelView, OutMakesItsFolder) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    // Neither a nor b needs to exist beforehand; only the files are removed afterwards, and the
    // folders stay.
    const std::string dir = std::string(QV_DATA_DIR) + "/../levelview_out/a/b";
    std::string out;
    ASSERT_TRUE(RunTool("--out " + dir + " 2026-12-11", out));
    EXPECT_TRUE(pf::IsFile(dir + "/2026-12-11-level-4.png"));
    for (int level = 1; level <= 4; ++level) {
        pf::DeleteFile(dir + "/2026-12-11-level-" + std::to_string(level) + ".png");
        pf::DeleteFile(dir + "/2026-12-11-level-" + std::to_string(level) + ".txt");
    }
}

TEST(LevelView, RejectsBadDates) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    std::string out;
    // Every case must make the tool exit non-zero. They are: impossible or malformed dates; an
    // empty argument list; an unknown option; level 5; --grid without --level; a missing date;
    // --out combined with --level or --json; a folder that cannot be made; --after without --json
    // or without --level; and an unknown pass name.
    for (const char* bad : {"2013-02-30", "2013-13-01", "13-02-2013", "", "2013-02-1x", "--bogus 2013-02-01",
                            "--level 5 --grid 2013-02-01", "--grid 2013-02-01", "--level 2",
                            "--out . --level 2 2013-02-01", "--out . --json 2013-02-01",
                            "--out /dev/null/folder 2013-02-01", "--after terrain --level 2 2013-02-01",
                            "--json --after terrain 2013-02-01", "--json --after sky --level 1 2013-02-01"})
        EXPECT_FALSE(RunTool(bad, out)) << bad;
}

}  // namespace
