// The level inspection tool, run as a program.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/files.h"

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

TEST(LevelView, RejectsBadDates) {
    if (!pf::IsFile(ToolPath())) GTEST_SKIP() << "levelview not built";
    std::string out;
    for (const char* bad : {"2013-02-30", "2013-13-01", "13-02-2013", "", "2013-02-1x", "--bogus 2013-02-01"})
        EXPECT_FALSE(RunTool(bad, out)) << bad;
}

}  // namespace
