// The score file: its lines as written, reading them back, refused and damaged lines, and
// a save that fails half-way.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <climits>
#include <string>
#include <vector>

#include "build_settings.h"
#include "core/log.h"
#include "online/scores.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "records/awards.h"
#include "records/scorefile.h"
#include "records/scores.h"
#include "records/scramble.h"
#include "tests/records/fixture.h"

namespace {
class ScoreFileTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        UseTempFolder();
    }
};

std::shared_ptr<Scores> Rec(int64_t ts, int day, int64_t points) {
    auto s = std::make_shared<Scores>();
    s->Timestamp = ts;
    s->GameMode = day;
    s->Score = points;
    s->Name = " ";
    for (int k = 1; k <= 30; ++k) s->Best[k] = k * 3 + static_cast<int>((points % 7 + 7) % 7);
    return s;
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(bytes.substr(start));
            break;
        }
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// A file of plain lines, each scrambled as the writer would.
void WritePlainFile(const std::vector<std::string>& plain, bool scrambleRecords = true) {
    std::string bytes;
    for (size_t i = 0; i < plain.size(); ++i) {
        const std::string& p = plain[i];
        std::string line;
        if (i == 0)
            line = Scramble(p, build::RegKey);
        else if (i < 42 || scrambleRecords)
            line = Scramble(p, "");
        else
            line = p;
        bytes += line + "\r\n";
    }
    qvtest::WriteFile(ScoreFileName, bytes);
}

std::string Counters(int first) {
    std::string t;
    for (int k = 0; k < 25; ++k) t += std::to_string(first + k) + "|";
    return t;
}

// Account, flags and counters of a sound file; record lines follow.
std::vector<std::string> Head() {
    std::vector<std::string> p = {"me|secret", "1|2|3|"};
    for (int m = 0; m < 40; ++m) p.push_back(Counters(m * 25));
    return p;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::vector<int64_t> Points() {
    std::vector<int64_t> v;
    for (const auto& r : Highscores) v.push_back(r->Score);
    return v;
}

// The one copy kept of a damaged file ("" when there is none or more than one).
std::string Backup() {
    const std::vector<std::string> kept = ScoreFileBackups();
    return kept.size() == 1 ? qvtest::ReadFile(kept[0]) : "";
}

// A save with room for only `room` bytes in any file, as on a disk that fills.
bool SaveWithRoom(rlim_t room) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = room;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) return true;
    const bool ok = SaveScores();
    setrlimit(RLIMIT_FSIZE, &saved);
    return ok;
}

void FillState() {
    SetAccount("somebody", "pw");
    for (int w = 0; w < 30; ++w) Achieve[w] = w * 1000 + 7;
    for (int n = 0; n < 1000; ++n) Achieved[n] = n * 11;
    Achieved[TotScore] = INT_MAX;
    Highscores = {Rec(64000000100, 752000, 150), Rec(64000000300, 752001, -40),
                  Rec(64000000200, 752001, 9000000000LL), Rec(-5, 0, 1)};
    Highscores.back()->Quit = 1;
    Highscores.back()->Badges = 4;
}

TEST_F(ScoreFileTest, WrittenLinesAndFields) {
    Highscores = {Rec(100, 5, 1), Rec(300, -1, 2), Rec(200, 0, 3)};
    Highscores.front()->Name = "Somebody|Else";
    ASSERT_TRUE(SaveScores());
    const std::string bytes = qvtest::ReadFile(ScoreFileName);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (const char c : bytes)
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == 13 || c == 10);
    const std::vector<std::string> lines = Lines(bytes);
    ASSERT_EQ(lines.size(), 44u);  // the record of day key -1 is not written
    EXPECT_EQ(lines[0].size(), 26u);
    EXPECT_EQ(Unscramble(lines[0], build::RegKey), "|");
    const std::string flags = Unscramble(lines[1], "");
    EXPECT_EQ(flags, Repeat("0|", 27));
    for (int m = 0; m < 40; ++m)
        EXPECT_EQ(Unscramble(lines[2 + m], ""), Repeat("0|", 25));
    // Newest first; the name is never stored.
    EXPECT_EQ(Unscramble(lines[42], ""),
              "3|QVR|0|200|0|0|0|0|6|9|12|15|18|21|24|27|30|33|36|39|42|45|48|51|54|57|60|63|"
              "66|69|72|75|78|81|84|87|90|93|");
    EXPECT_EQ(Unscramble(lines[43], "").substr(0, 16), "1|QVR|0|100|0|5|");
    // The list keeps the order it was sorted into, the unwritten record included.
    EXPECT_EQ(Points(), (std::vector<int64_t>{2, 3, 1}));
}

TEST_F(ScoreFileTest, SaveLoadSaveIsByteIdentical) {
    FillState();
    ASSERT_TRUE(SaveScores());
    const std::string first = qvtest::ReadFile(ScoreFileName);
    EXPECT_EQ(Lines(first).size(), 46u);

    RecordsTest::SetUp();  // everything back to start-up values
    Achieve[29] = 99;      // words past 26 are not stored and stay as they are
    LoadScores();
    EXPECT_EQ(RegName, "somebody");
    EXPECT_EQ(RegPass, "pw");
    for (int w = 0; w < 27; ++w) EXPECT_EQ(Achieve[w], w * 1000 + 7);
    EXPECT_EQ(Achieve[29], 99);
    EXPECT_EQ(Achieved[999], 999 * 11);
    EXPECT_EQ(Achieved[TotScore], INT_MAX);
    EXPECT_EQ(Points(), (std::vector<int64_t>{-40, 9000000000LL, 150, 1}));
    for (const auto& r : Highscores) {
        EXPECT_EQ(r->Name, "QVR");
        EXPECT_EQ(r->Best[0], 0);
    }
    EXPECT_EQ(Highscores.back()->Timestamp, -5);
    EXPECT_EQ(Highscores.back()->Quit, 1);
    EXPECT_EQ(Highscores.back()->Badges, 4);
    EXPECT_EQ(Highscores.front()->Best[30], 30 * 3 + 2);  // -40 mod 7
    EXPECT_EQ(MyName, "QVR");

    Achieve[29] = 0;
    ASSERT_TRUE(SaveScores());
    EXPECT_TRUE(qvtest::ReadFile(ScoreFileName) == first);
    ASSERT_TRUE(SaveScores());
    EXPECT_TRUE(qvtest::ReadFile(ScoreFileName) == first);
}

TEST_F(ScoreFileTest, NoFileChangesNothing) {
    FillState();
    LoadScores();
    EXPECT_EQ(RegName, "somebody");
    EXPECT_EQ(Achieve[3], 3007);
    EXPECT_EQ(Highscores.size(), 4u);
    EXPECT_EQ(MyName, "Player");
    // A folder of that name counts as no file.
    ASSERT_TRUE(pf::MakeFolder(ScoreFileName));
    LoadScores();
    EXPECT_EQ(Highscores.size(), 4u);
}

TEST_F(ScoreFileTest, EmptyFileReadsAsRefusedLines) {
    FillState();
    qvtest::WriteFile(ScoreFileName, "");
    LoadScores();
    EXPECT_EQ(RegName, "XXX");
    EXPECT_EQ(RegPass, "XXX");
    for (int w = 0; w < 27; ++w) EXPECT_EQ(Achieve[w], 0);
    for (const int v : Achieved) EXPECT_EQ(v, 0);
    EXPECT_TRUE(Highscores.empty());
    EXPECT_EQ(MyName, "Player");
    // Saving now would write zeros over what the file held: a copy is kept first.
    EXPECT_EQ(ScoreFileBackups().size(), 1u);
}

TEST_F(ScoreFileTest, DamagedLinesKeepACopyAndLoseNoReadableRecord) {
    FillState();
    ASSERT_TRUE(SaveScores());
    std::string bytes = qvtest::ReadFile(ScoreFileName);
    std::vector<std::string> lines = Lines(bytes);
    // Damage counter line 5 (file line 8) and the second record line.
    auto damage = [](std::string& line) { line[10] = line[10] == '0' ? '1' : '0'; };
    damage(lines[7]);
    damage(lines[43]);
    std::string damaged;
    for (const auto& l : lines) damaged += l + "\r\n";
    qvtest::WriteFile(ScoreFileName, damaged);

    RecordsTest::SetUp();
    LoadScores();
    EXPECT_TRUE(Backup() == damaged);
    EXPECT_EQ(RegName, "somebody");
    for (int n = 0; n < 1000; ++n) {
        const bool lost = n >= 125 && n < 150;
        EXPECT_EQ(Achieved[n], lost ? 0 : (n == TotScore ? INT_MAX : n * 11)) << n;
    }
    // The records before and after the refused one are read.
    EXPECT_EQ(Points(), (std::vector<int64_t>{-40, 150, 1}));
}

TEST_F(ScoreFileTest, RefusedRecordLinesKeepACopyToo) {
    std::vector<std::string> p = Head();
    WritePlainFile(p);
    std::string bytes = qvtest::ReadFile(ScoreFileName) + "0123456789ABCDEF0123456789ABCDEF\r\n";
    qvtest::WriteFile(ScoreFileName, bytes);
    LoadScores();
    EXPECT_EQ(RegName, "me");
    EXPECT_EQ(Achieve[2], 3);
    EXPECT_EQ(Achieved[999], 999);
    EXPECT_TRUE(Highscores.empty());
    EXPECT_TRUE(Backup() == bytes);
}

TEST_F(ScoreFileTest, OnlyTheNewestCopiesAreKept) {
    pf::FixNow({2026, 12, 15, 10, 30, 5, 2});
    const std::string damaged = "not a score file\r\n";
    for (int n = 0; n < ScoreBackupsKept + 3; ++n) {
        qvtest::WriteFile(ScoreFileName, damaged + std::to_string(n));
        LoadScores();
    }
    pf::UnfixNow();
    const std::vector<std::string> kept = ScoreFileBackups();
    ASSERT_EQ(kept.size(), static_cast<size_t>(ScoreBackupsKept));
    EXPECT_EQ(kept.front(), "nuscores-20261215-103005-04.bad");
    for (int k = 0; k < ScoreBackupsKept; ++k)
        EXPECT_EQ(qvtest::ReadFile(kept[k]), damaged + std::to_string(k + 3));
}

TEST_F(ScoreFileTest, ReaderRules) {
    std::vector<std::string> p = Head();
    p[2] = "-5|0|2147483647|" + Counters(3).substr(0, Counters(3).size());
    p.push_back("7|  Pat  |-4|1000|-1|-2|-3|-4|-5|-6|-7|-8|-9|-10|-11|-12|-13|-14|-15|-16|-17|"
                "-18|-19|-20|-21|-22|-23|-24|-25|-26|-27|-28|-29|-30|-31|-32|-33|-34|extra|");
    p.push_back("-8|B|0|-2000|");
    p.push_back("9|C|0|1000|");                     // same time as the first: read order stays
    p.push_back(std::string("10|S|0|500|") + PartSeparator + "1|2|3|4|5|6|7|8|11|12|");
    WritePlainFile(p);
    LoadScores();
    EXPECT_EQ(Achieved[0], TonsMarker);
    EXPECT_EQ(Achieved[1], 0);
    EXPECT_EQ(Achieved[2], INT_MAX);
    EXPECT_EQ(RegPass, "secret");
    ASSERT_EQ(Highscores.size(), 4u);
    EXPECT_EQ(Points(), (std::vector<int64_t>{7, 9, 10, -8}));
    const Scores& a = *Highscores.front();
    EXPECT_EQ(a.Name, "Pat");
    EXPECT_EQ(MyName, "Pat");
    EXPECT_EQ(a.Badges, 4);
    EXPECT_EQ(a.Level, 1);
    EXPECT_EQ(a.GameMode, 2);
    EXPECT_EQ(a.GameFlags, 3);
    EXPECT_EQ(a.Quit, 4);
    EXPECT_EQ(a.Best[1], 5);
    EXPECT_EQ(a.Best[30], 34);
    EXPECT_EQ(Highscores.back()->Timestamp, -2000);
    // Fields before the marker make the record, fields 9 on after it make the statistics.
    const Scores& s = **std::next(Highscores.begin(), 2);
    EXPECT_EQ(s.Timestamp, 500);
    EXPECT_EQ(s.Best[1], 11);
    EXPECT_EQ(s.Best[2], 12);
    EXPECT_EQ(s.Best[3], 0);
}

TEST_F(ScoreFileTest, ShortLinesInTheRecordSection) {
    std::vector<std::string> p = Head();
    p.push_back("ab");
    p.push_back("");
    p.push_back("|");
    WritePlainFile(p, false);
    LoadScores();
    ASSERT_EQ(Highscores.size(), 1u);
    const Scores& r = *Highscores.front();
    EXPECT_EQ(r.Score, 0);
    EXPECT_EQ(r.Name, "");
    EXPECT_EQ(MyName, "");
}

TEST_F(ScoreFileTest, AccountTextsSplitBack) {
    SetAccount("a|b", "p|q");
    EXPECT_EQ(RegName, "a_b");
    EXPECT_EQ(RegPass, "p_q");
    ASSERT_TRUE(SaveScores());
    RegName = RegPass = "";
    LoadScores();
    EXPECT_EQ(RegName, "a_b");
    EXPECT_EQ(RegPass, "p_q");

    // The password is the account line's second field: it ends at the next "|".
    const struct {
        const char* line;
        const char* name;
        const char* pass;
    } cases[] = {
        {"nm|pw|zz", "nm", "pw"},
        {"nm|pw", "nm", "pw"},
        {"  nm|pw  ", "nm", "pw"},
        {"nm||zz", "nm", ""},
        {"nm|pw |zz", "nm", "pw "},  // only the line's ends are trimmed
        {"solo", "solo", "solo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> p = Head();
        p[0] = c.line;
        WritePlainFile(p);
        LoadScores();
        EXPECT_EQ(RegName, c.name);
        EXPECT_EQ(RegPass, c.pass);
    }
}

TEST_F(ScoreFileTest, FailedSaveKeepsTheOldFile) {
    FillState();
    ASSERT_TRUE(SaveScores());
    const std::string old = qvtest::ReadFile(ScoreFileName);
    Highscores.push_back(Rec(64000009999, 752009, 77));
    for (int n = 0; n < 1000; ++n) Achieved[n] = 1234567;

    // The disk fills half-way through the write, or before its first byte.
    for (const rlim_t room : {rlim_t{2000}, rlim_t{0}}) {
        EXPECT_FALSE(SaveWithRoom(room));
        EXPECT_TRUE(qvtest::ReadFile(ScoreFileName) == old);
        EXPECT_EQ(pf::ListFolder("."), std::vector<std::string>{ScoreFileName});
    }

    // The file's place is taken by a folder: the save fails and the folder stays.
    ASSERT_TRUE(pf::RenameFile(ScoreFileName, "old.dat"));
    ASSERT_TRUE(pf::MakeFolder(ScoreFileName));
    ASSERT_TRUE(pf::MakeFolder(std::string(ScoreFileName) + "/keep"));
    EXPECT_FALSE(SaveScores());
    EXPECT_TRUE(pf::IsFolder(std::string(ScoreFileName) + "/keep"));

    // And the next good save goes through.
    ASSERT_EQ(std::system(("rm -rf " + std::string(ScoreFileName)).c_str()), 0);
    ASSERT_TRUE(pf::RenameFile("old.dat", ScoreFileName));
    EXPECT_TRUE(SaveScores());
    EXPECT_FALSE(qvtest::ReadFile(ScoreFileName) == old);
}

TEST_F(ScoreFileTest, AFileThatCannotBeReadIsKeptAndSavesGoBesideIt) {
    ASSERT_TRUE(OpenLog());
    FillState();
    // A folder where the file should be: it exists, and it cannot be read.
    ASSERT_TRUE(pf::MakeFolder(ScoreFileName));
    ASSERT_TRUE(pf::MakeFolder(std::string(ScoreFileName) + "/inside"));
    LoadScores();
    EXPECT_TRUE(ScoreFileBlocked);
    EXPECT_EQ(Highscores.size(), 4u);  // what memory held stays
    ASSERT_TRUE(SaveScores());
    EXPECT_TRUE(pf::IsFolder(std::string(ScoreFileName) + "/inside"));
    EXPECT_TRUE(pf::IsFile(ScoreFileAside));
    // Later reads in this run read the file beside it as they would read the file itself,
    // and saves go there again.
    Highscores.push_back(Rec(64000009999, 752009, 77));
    LoadScores();
    EXPECT_EQ(Highscores.size(), 4u);
    Highscores.push_back(Rec(64000009999, 752009, 77));
    ASSERT_TRUE(SaveScores());
    LoadScores();
    EXPECT_EQ(Highscores.size(), 5u);
    CloseLog();
    const std::vector<std::string> log = qvtest::ReadLines("Debug.txt");
    auto has = [&](const std::string& part) {
        for (const std::string& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("nuscores.dat could not be read"));
    EXPECT_TRUE(has("Scores saved as nuscores.new"));
    // What was saved beside it reads back whole.
    ResetScoreFileState();
    ASSERT_TRUE(pf::RenameFile(ScoreFileAside, "plain.dat"));
    ASSERT_EQ(std::system(("rm -rf " + std::string(ScoreFileName)).c_str()), 0);
    ASSERT_TRUE(pf::RenameFile("plain.dat", ScoreFileName));
    Highscores.clear();
    LoadScores();
    EXPECT_EQ(Highscores.size(), 5u);
}

TEST_F(ScoreFileTest, AfterAFailedSaveTheFileIsNotReadBack) {
    FillState();
    ASSERT_TRUE(SaveScores());
    Highscores.push_back(Rec(64000009999, 752009, 77));
    Achieved[5] = 4242;
    EXPECT_FALSE(SaveWithRoom(100));
    EXPECT_TRUE(ScoreSaveFailed);
    LoadScores();  // as a display-mode change does after its save
    EXPECT_EQ(Highscores.size(), 5u);
    EXPECT_EQ(Achieved[5], 4242);
    // Once a save goes through, the file holds it all and is read again.
    ASSERT_TRUE(SaveScores());
    Highscores.clear();
    Achieved[5] = 0;
    LoadScores();
    EXPECT_EQ(Highscores.size(), 5u);
    EXPECT_EQ(Achieved[5], 4242);
}

TEST_F(ScoreFileTest, ANulByteRefusesItsLineWithoutShiftingTheOthers) {
    FillState();
    ASSERT_TRUE(SaveScores());
    std::vector<std::string> lines = Lines(qvtest::ReadFile(ScoreFileName));
    ASSERT_EQ(lines.size(), 46u);
    // NUL bytes inside the flags line (file line 2) and inside one record line.
    lines[1].insert(20, std::string(1, '\0'));
    lines[1].insert(8, std::string(2, '\0'));
    lines[44].insert(30, std::string(1, '\0'));
    std::string damaged;
    for (const auto& l : lines) damaged += l + "\r\n";
    qvtest::WriteFile(ScoreFileName, damaged);

    RecordsTest::SetUp();
    LoadScores();
    EXPECT_EQ(RegName, "somebody");
    for (int w = 0; w < 27; ++w) EXPECT_EQ(Achieve[w], 0) << w;
    for (int n = 0; n < 1000; ++n) EXPECT_EQ(Achieved[n], n == TotScore ? INT_MAX : n * 11) << n;
    // Three records of four: the damaged one is refused, and no phantom appears.
    EXPECT_EQ(Highscores.size(), 3u);
    EXPECT_TRUE(Backup() == damaged);
}
}  // namespace
