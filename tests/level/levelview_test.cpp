// The level inspection tool, run as a program.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/gfx.h"

namespace {

std::string ToolPath() { return std::string(QV_DATA_DIR) + "/../levelview"; }

bool RunTool(const std::string& args, std::string& out) {
    out.clear();
    FILE* p = popen((ToolPath() + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return false;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    return pclose(p) == 0;
}

TEST(LevelView, JsonOfADay) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    std::string out;
    ASSERT_TRUE(RunTool("--json 2011-06-13", out));
    EXPECT_EQ(out.rfind("{\"date\": \"2011-06-13\", \"levels\": [{\"level\": 1, ", 0), 0u) << out;
    EXPECT_NE(out.find("\"enemies\": [8, 25, 7, 1, 38]"), std::string::npos) << out;
    EXPECT_NE(out.find("\"enemies\": [15, 2, 19, 13, 30]"), std::string::npos) << out;
    EXPECT_NE(out.find("{\"level\": 4, "), std::string::npos);
}

TEST(LevelView, ParamsOfALevel) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    std::string out;
    ASSERT_TRUE(RunTool("--json 2026-12-14", out));
    const size_t first = out.find("\"params\": {");
    ASSERT_NE(first, std::string::npos);
    const std::string level1 = out.substr(first, out.find('}', first) - first);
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
        rows.push_back(out.substr(at + 3, nl - at - 3));
        at = nl + 1;
    }
    EXPECT_EQ(rows[0].size(), rows[19].size());
    const size_t exitCol = rows[0].size() - 11;  // LevelLong + 20, shown up to LevelLong + 30
    for (int r = 0; r <= 12; ++r) EXPECT_EQ(rows[r][exitCol], 'H') << r;
    EXPECT_NE(out.find("exit column " + std::to_string(exitCol)), std::string::npos);

    const std::string png = std::string(QV_DATA_DIR) + "/../levelview_test.png";
    ASSERT_TRUE(RunTool("--level 1 --png " + png + " 2026-12-14", out));
    pf::Pixmap pm;
    ASSERT_TRUE(pf::LoadPNG(png, pm));
    EXPECT_EQ(pm.h, 160);
    EXPECT_EQ(pm.w, (228 + 41) * 8);
    pf::DeleteFile(png);
}

TEST(LevelView, RejectsBadDates) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    std::string out;
    for (const char* bad : {"2013-02-30", "2013-13-01", "13-02-2013", "", "2013-02-1x", "--bogus 2013-02-01",
                            "--level 5 --grid 2013-02-01", "--grid 2013-02-01", "--level 2"})
        EXPECT_FALSE(RunTool(bad, out)) << bad;
}

}  // namespace
