// Text lines with the game's rules, folders, and the virtual clock and fixed date.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "tests/test_files.h"

namespace {
using namespace std::string_literals;
namespace fs = std::filesystem;

class PlatioFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp_.Make("qv_files_")); }
    void TearDown() override { temp_.Remove(); }
    std::string Path(const std::string& name) const { return temp_.Path(name); }
    // Writes a file in the folder; its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string p = Path(name);
        qvtest::WriteFile(p, bytes);
        return p;
    }
    // Every line up to the end of the file, read as the game reads them.
    static std::vector<std::string> Lines(const std::string& path) {
        pf::TextFile t;
        EXPECT_TRUE(t.OpenRead(path));
        std::vector<std::string> out;
        while (!t.Eof()) out.push_back(t.ReadLine());
        EXPECT_EQ(t.ReadLine(), "");  // reading past the end gives empty lines
        EXPECT_TRUE(t.Close());
        return out;
    }
    qvtest::TempFolder temp_;
};

TEST_F(PlatioFiles, LineReader) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string bytes;
        V lines;
    };
    const Case cases[] = {
        {"crlf", "first\r\nsecond\r\n"s, V{"first", "second"}},
        {"nul", "ab\0cd\nef\n"s, V{"ab", "cd", "ef"}},
        {"no final lf", "one\ntwo"s, V{"one", "two"}},
        {"empty", ""s, V{}},
        {"lone cr dropped", "a\rb\r\r\n\rc"s, V{"ab", "c"}},
        {"empty lines", "\n\r\n\n"s, V{"", "", ""}},
        {"nul at end", "x\0"s, V{"x"}},
        {"high bytes", "\xe9t\xe9\xff\n"s, V{"\xe9t\xe9\xff"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(Write("in.txt", c.bytes)), c.lines) << c.name;

    // An empty file still gives one (empty) line to a reader that reads before it asks.
    pf::TextFile t;
    ASSERT_TRUE(t.OpenRead(Write("empty.txt", "")));
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.ReadLine(), "");
}

TEST_F(PlatioFiles, WriterEndsLinesInCrLfAndReadsBack) {
    const std::string p = Path("out.txt");
    {
        pf::TextFile t;
        ASSERT_TRUE(t.OpenWrite(p));
        EXPECT_TRUE(t.WriteLine("Key=0,38"));
        EXPECT_TRUE(t.WriteLine(""));
        EXPECT_TRUE(t.WriteLine("\xe9"));
        EXPECT_TRUE(t.Close());
    }
    EXPECT_EQ(qvtest::ReadFile(p), "Key=0,38\r\n\r\n\xe9\r\n");
    EXPECT_EQ(Lines(p), (std::vector<std::string>{"Key=0,38", "", "\xe9"}));
    // Rewriting replaces the old content.
    {
        pf::TextFile t;
        ASSERT_TRUE(t.OpenWrite(p));
        t.WriteLine("x");
    }  // closed by the destructor
    EXPECT_EQ(qvtest::ReadFile(p), "x\r\n");
}

TEST_F(PlatioFiles, FailuresAndFolders) {
    pf::TextFile t;
    EXPECT_FALSE(t.OpenRead(Path("missing.txt")));
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.ReadLine(), "");
    EXPECT_FALSE(t.WriteLine("nowhere"));
    EXPECT_FALSE(t.OpenWrite(Path("no/such/folder/file.txt")));
    EXPECT_FALSE(t.OpenRead(temp_.path().string()));  // a folder is not a text file

    const std::string f = Write("a.txt", "1\n");
    EXPECT_TRUE(pf::IsFile(f));
    EXPECT_FALSE(pf::IsFolder(f));
    EXPECT_TRUE(pf::IsFolder(temp_.path().string()));
    EXPECT_FALSE(pf::IsFile(temp_.path().string()));
    EXPECT_FALSE(pf::IsFile(Path("missing.txt")));

    EXPECT_TRUE(pf::MakeFolder(Path("sub")));
    EXPECT_TRUE(pf::MakeFolder(Path("sub")));  // already there
    EXPECT_FALSE(pf::DeleteFile(Path("sub")));  // folders are not deleted as files
    EXPECT_TRUE(pf::IsFolder(Path("sub")));
    EXPECT_TRUE(pf::RenameFile(f, Path("sub/b.txt")));
    EXPECT_TRUE(pf::DeleteFile(Path("sub/b.txt")));
    EXPECT_FALSE(pf::DeleteFile(Path("sub/b.txt")));

    const std::string was = pf::CurrentDir();
    ASSERT_TRUE(pf::ChangeDir(Path("sub")));
    EXPECT_EQ(fs::path(pf::CurrentDir()), fs::canonical(Path("sub")));
    EXPECT_TRUE(pf::ChangeDir(".."));
    EXPECT_EQ(fs::path(pf::CurrentDir()), fs::canonical(temp_.path()));
    EXPECT_FALSE(pf::ChangeDir("no such folder"));
    ASSERT_TRUE(pf::ChangeDir(was));

    // The program's folder holds the running program.
    EXPECT_TRUE(pf::IsFolder(pf::ProgramDir()));
    EXPECT_TRUE(pf::IsFile(pf::ProgramDir() + "/quillop_tests"));
}

TEST(PlatioClock, VirtualClockAndFixedDate) {
    pf::UseVirtualClock(true, 0xFFFFFF00u);
    EXPECT_TRUE(pf::VirtualClock());
    pf::Delay(0x80);
    EXPECT_EQ(pf::Millisecs(), 0xFFFFFF80u);
    pf::Delay(0x100);  // the 32-bit clock wraps
    EXPECT_EQ(pf::Millisecs(), 0x80u);
    pf::Delay(-5);
    EXPECT_EQ(pf::Millisecs(), 0x80u);

    pf::FixNow(pf::LocalTime{2023, 12, 31, 23, 59, 58, 0});
    EXPECT_EQ(pf::CurrentDate(), "31 Dec 2023");
    EXPECT_EQ(pf::CurrentTime(), "23:59:58");
    EXPECT_EQ(pf::Now().weekday, 0);  // a Sunday
    pf::AdvanceClock(2500);  // the fixed moment moves with the clock
    EXPECT_EQ(pf::CurrentDate(), "01 Jan 2024");
    EXPECT_EQ(pf::CurrentTime(), "00:00:00");
    EXPECT_EQ(pf::Now().weekday, 1);

    pf::FixNow(pf::LocalTime{2024, 2, 28, 12, 0, 0, 0});
    pf::AdvanceClock(24u * 3600 * 1000);
    EXPECT_EQ(pf::CurrentDate(), "29 Feb 2024");
    pf::FixNow(pf::LocalTime{5, 3, 7, 9, 4, 3, 0});
    EXPECT_EQ(pf::CurrentDate(), "07 Mar 0005");
    EXPECT_EQ(pf::CurrentTime(), "09:04:03");

    pf::UnfixNow();
    pf::UseVirtualClock(false);
    EXPECT_FALSE(pf::VirtualClock());
    const pf::LocalTime now = pf::Now();
    EXPECT_GE(now.year, 2020);
    EXPECT_EQ(pf::CurrentDate().size(), 11u);
    EXPECT_EQ(pf::CurrentTime().size(), 8u);
}

}  // namespace
