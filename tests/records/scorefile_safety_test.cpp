// The score file under harm: a file that cannot be read and the scores saved beside it,
// copies of the game saving at the same time, damaged and shifted lines.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/log.h"
#include "online/scores.h"
#include "platform/files.h"
#include "records/awards.h"
#include "records/scorefile.h"
#include "records/scores.h"
#include "records/scramble.h"
#include "tests/records/fixture.h"

namespace {
namespace fs = std::filesystem;

class ScoreFileSafety : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        UseTempFolder();
    }
    // A fresh run of the game on the same folder: every value back at its start-up state.
    void NextRun() { RecordsTest::SetUp(); }
};

// A list of n records with their own points, times and statistics, and counters to match.
void FillList(int n, int salt) {
    SetAccount("player" + std::to_string(salt), "pw");
    for (int w = 0; w < 27; ++w) Achieve[w] = w * 100 + salt;
    for (int k = 0; k < 1000; ++k) Achieved[k] = k * 7 + salt;
    Highscores.clear();
    for (int i = 0; i < n; ++i) {
        auto s = std::make_shared<Scores>();
        s->Timestamp = 64000000000LL + i * 97 + salt;
        s->GameMode = 750000 + i % 40;
        s->Score = i * 13 + salt;
        for (int k = 1; k <= 30; ++k) s->Best[k] = (i + k) % 50;
        Highscores.push_back(s);
    }
}

std::vector<int64_t> Points() {
    std::vector<int64_t> v;
    for (const auto& r : Highscores) v.push_back(r->Score);
    return v;
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    return bytes;
}

std::vector<std::string> Names(const std::string& folder = ".") {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The copies kept of damaged files, whatever their names.
std::vector<std::string> Backups() {
    std::vector<std::string> out;
    for (const std::string& n : Names())
        if (n.rfind("nuscores", 0) == 0 && n.size() > 4 && n.substr(n.size() - 4) == ".bad") out.push_back(n);
    return out;
}

bool LogHas(const std::string& part) {
    for (const std::string& l : qvtest::ReadLines("Debug.txt"))
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(ScoreFileSafety, ScoresSavedAsideComeBackAtTheNextRun) {
    ASSERT_TRUE(OpenLog());
    // A folder where the score file should be: it can be neither read nor replaced.
    ASSERT_TRUE(pf::MakeFolder(ScoreFileName));
    ASSERT_TRUE(pf::MakeFolder(std::string(ScoreFileName) + "/inside"));
    LoadScores();
    FillList(50, 1);
    ASSERT_TRUE(SaveScores());
    ASSERT_TRUE(pf::IsFile(ScoreFileAside));

    NextRun();
    LoadScores();
    EXPECT_EQ(Highscores.size(), 50u);
    EXPECT_EQ(Achieved[10], 71);
    EXPECT_EQ(RegName, "player1");
    // A game ends in this run: its record joins the fifty.
    auto s = std::make_shared<Scores>();
    s->Timestamp = 65000000000LL;
    s->GameMode = 750100;
    s->Score = 4242;
    Highscores.push_back(s);
    ASSERT_TRUE(SaveScores());

    NextRun();
    LoadScores();
    EXPECT_EQ(Highscores.size(), 51u);
    EXPECT_EQ(Highscores.front()->Score, 4242);
    EXPECT_TRUE(pf::IsFolder(std::string(ScoreFileName) + "/inside"));
    CloseLog();
    EXPECT_TRUE(LogHas("nuscores.new"));
}

TEST_F(ScoreFileSafety, ConcurrentSavesLeaveOneWholeList) {
    // The two lists as one save writes them, each made in a folder of its own.
    std::string whole[2];
    for (int which = 0; which < 2; ++which) {
        const std::string sub = which ? "b" : "a";
        ASSERT_TRUE(pf::MakeFolder(sub));
        ASSERT_TRUE(pf::ChangeDir(sub));
        FillList(which ? 2000 : 3000, which);
        ASSERT_TRUE(SaveScores());
        whole[which] = qvtest::ReadFile(ScoreFileName);
        ASSERT_TRUE(pf::ChangeDir(".."));
    }
    ASSERT_NE(whole[0], whole[1]);

    // Ten rounds of ten copies of the game that save into one folder together.
    constexpr int Rounds = 10, Copies = 10;
    for (int round = 0; round < Rounds; ++round) {
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        std::vector<pid_t> children;
        for (int c = 0; c < Copies; ++c) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                close(go[1]);
                FillList(c % 2 ? 2000 : 3000, c % 2);
                char byte;
                (void)!read(go[0], &byte, 1);  // all start when the pipe closes
                _exit(SaveScores() ? 0 : 3);
            }
            children.push_back(pid);
        }
        close(go[0]);
        close(go[1]);
        for (const pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const std::string now = qvtest::ReadFile(ScoreFileName);
        EXPECT_TRUE(now == whole[0] || now == whole[1])
            << "round " << round << ": " << Lines(now).size() << " lines";
    }
    // Nothing of the saves is left beside the file.
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", ScoreFileName}));
    NextRun();
    LoadScores();
    EXPECT_TRUE(Highscores.size() == 3000u || Highscores.size() == 2000u);
}

TEST_F(ScoreFileSafety, AFlippedRecordByteIsLoggedAndTheFileKept) {
    ASSERT_TRUE(OpenLog());
    FillList(600, 5);
    ASSERT_TRUE(SaveScores());
    const std::vector<int64_t> all = Points();
    std::vector<std::string> lines = Lines(qvtest::ReadFile(ScoreFileName));
    ASSERT_EQ(lines.size(), 642u);
    std::string& hit = lines[42 + 300];
    hit[40] = hit[40] == 'A' ? 'B' : 'A';
    const std::string damaged = Join(lines);
    qvtest::WriteFile(ScoreFileName, damaged);

    NextRun();
    LoadScores();
    // Every other record reads, no more and no less.
    std::vector<int64_t> expect = all;
    expect.erase(expect.begin() + 300);
    EXPECT_EQ(Points(), expect);
    EXPECT_EQ(Achieved[999], 999 * 7 + 5);
    const std::vector<std::string> kept = Backups();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(qvtest::ReadFile(kept[0]) == damaged);
    CloseLog();
    EXPECT_TRUE(LogHas("refused")) << "no log line for the refused record";
}

TEST_F(ScoreFileSafety, LinesAddedOrLostKeepEveryWholeLine) {
    FillList(600, 9);
    ASSERT_TRUE(SaveScores());
    const std::vector<int64_t> all = Points();
    const std::vector<std::string> good = Lines(qvtest::ReadFile(ScoreFileName));
    ASSERT_EQ(good.size(), 642u);
    const std::string junk = "0123456789ABCDEF0123456789ABCDEF0123";
    auto same = [](int m) { return m; };

    struct Case {
        const char* what;
        int at;                // the file line (from 0) that is added before, or removed
        std::string added;     // "" removes the line; "=" changes nothing
        std::function<int(int)> source;  // the stored counter line counter line m reads; -1: zeros
        int extraRecord;       // the record a copied record line adds again, or -1
        const char* logged;    // nullptr: the file is whole, nothing logged or copied
    };
    const Case cases[] = {
        {"a whole file", 0, "=", same, -1, nullptr},
        {"junk after the account line", 1, junk, same, -1, "out of place"},
        {"junk among the counters", 20, junk, same, -1, "out of place"},
        // Where the records start, junk is one more damaged record line.
        {"junk before the first record", 42, junk, same, -1, "refused"},
        {"a flag line twice", 2, good[1], same, -1, "out of place"},
        {"a flag line among the records", 300, good[1], same, -1, "out of place"},
        {"a counter line among the records", 300, good[20], same, -1, "out of place"},
        {"a record line among the counters", 20, good[42 + 250], same, 250, "out of place"},
        // Counter lines carry no number: past a line lost or doubled, each is read at its place.
        {"a counter line twice", 10, good[9], [](int m) { return m < 8 ? m : m - 1; }, -1, "out of place"},
        {"a counter line lost", 30, "", [](int m) { return m < 28 ? m : m < 39 ? m + 1 : -1; }, -1,
         "out of place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& b : Backups()) std::remove(b.c_str());
        std::vector<std::string> lines = good;
        if (c.added.empty())
            lines.erase(lines.begin() + c.at);
        else if (c.added != "=")
            lines.insert(lines.begin() + c.at, c.added);
        const std::string changed = Join(lines);
        qvtest::WriteFile(ScoreFileName, changed);
        ASSERT_TRUE(OpenLog());

        NextRun();
        LoadScores();
        std::vector<int64_t> expect = all;
        if (c.extraRecord >= 0) expect.insert(expect.begin() + c.extraRecord, all[c.extraRecord]);
        EXPECT_EQ(Points(), expect);  // no phantom record, none lost
        for (const auto& r : Highscores) EXPECT_EQ(r->Name, "QVR");
        EXPECT_EQ(RegName, "player9");
        for (int w = 0; w < 27; ++w) EXPECT_EQ(Achieve[w], w * 100 + 9) << w;
        for (int m = 0; m < 40; ++m) {
            const int s = c.source(m);
            for (int j = 0; j < 25; ++j)
                ASSERT_EQ(Achieved[m * 25 + j], s < 0 ? 0 : (s * 25 + j) * 7 + 9) << "line " << m;
        }
        const std::vector<std::string> kept = Backups();
        CloseLog();
        if (c.logged) {
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_TRUE(qvtest::ReadFile(kept[0]) == changed);
            EXPECT_TRUE(LogHas(c.logged));
        } else {
            EXPECT_TRUE(kept.empty());
            EXPECT_FALSE(LogHas("Score file"));
        }
        // What the next save writes reads back the same.
        ASSERT_TRUE(SaveScores());
        NextRun();
        LoadScores();
        EXPECT_EQ(Points(), expect);
    }
}

}  // namespace
