// The command-line tools and benchmarks, run as programs: help, argument errors, exit
// statuses, script order, and nothing left in the temporary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "tests/test_files.h"

namespace {

namespace fs = std::filesystem;

std::string Tool(const std::string& name) { return std::string(QV_DATA_DIR) + "/../" + name; }

// Runs a shell command; its standard output (and standard error with 2>&1 in the command)
// and its exit status, -1 when it did not exit.
int Shell(const std::string& cmd, std::string& out) {
    out.clear();
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Programs() {
    std::vector<std::string> out;
    for (const char* t : {"autoplay", "titlerun", "levelview", "wavmeter", "songwav", "contactsheet", "drawdemo",
                          "datagen"})
        if (pf::IsFile(Tool(t))) out.push_back(t);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(QV_DATA_DIR).parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("bench_", 0) == 0 && e.is_regular_file()) out.push_back(name);
    }
    return out;
}

// What a folder holds, by name.
std::vector<std::string> Held(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

TEST(Tools, EveryProgramAnswersHelpWithItsUsageAndAnExample) {
    const std::vector<std::string> programs = Programs();
    ASSERT_GE(programs.size(), 8u);
    for (const std::string& p : programs) {
        SCOPED_TRACE(p);
        for (const char* flag : {"--help", "-h"}) {
            std::string out;
            EXPECT_EQ(Shell(Tool(p) + " " + flag + " 2>/dev/null", out), 0) << flag;
            EXPECT_EQ(out.rfind("usage: " + p, 0), 0u) << out;
            EXPECT_NE(out.find("example:\n  "), std::string::npos) << out;
        }
        // After other words too, and before anything runs.
        std::string out;
        EXPECT_EQ(Shell(Tool(p) + " 2026-01-01 --help 2>/dev/null", out), 0);
    }
}

// Status 2 for a bad argument, 1 for a run that fails; either way the first line names the
// problem, and the run leaves nothing beside its inputs. In the arguments and the message,
// "{T}" stands for a private folder that holds the inputs and "{D}" for the game's data.
TEST(Tools, ABadArgumentIsNamedWithTheReason) {
    const struct {
        const char* tool;
        const char* args;
        int status;
        const char* says;
    } cases[] = {
        {"autoplay", "--date 2026-13-01", 2, "autoplay: --date 2026-13-01: no such date"},
        {"autoplay", "--date 2026-03-10 --level 5", 2, "autoplay: --level 5: levels are 1 to 4"},
        {"autoplay", "--date 2026-03-10 --random", 2, "autoplay: --random: needs a seed"},
        {"autoplay", "--date 2026-03-10 --frames ten", 2, "autoplay: --frames ten: "},
        {"autoplay", "--date 2026-03-10 --wings 2", 2, "autoplay: --wings: no such option"},
        {"autoplay", "--level 2", 2, "autoplay: --date: "},
        // Script lines: a frame that is not a whole number from 0, a control or a state that
        // is none, a word too few or too many; comments and blank lines before are skipped.
        {"autoplay", "--date 2026-12-14 --frames 5 --script {T}/letter.txt", 2,
         "autoplay: {T}/letter.txt:4: frame \"l50\" is not a whole number"},
        {"autoplay", "--date 2026-12-14 --frames 5 --script {T}/tail.txt", 2,
         "autoplay: {T}/tail.txt:1: frame \"5x\" is not a whole number"},
        {"autoplay", "--date 2026-12-14 --frames 5 --script {T}/negative.txt", 2,
         "autoplay: {T}/negative.txt:1: frame \"-1\" is not a whole number"},
        {"autoplay", "--date 2026-12-14 --frames 5 --script {T}/key.txt", 2,
         "autoplay: {T}/key.txt:1: control \"65x\" is none of "},
        {"autoplay", "--date 2026-12-14 --frames 5 --script {T}/state.txt", 2,
         "autoplay: {T}/state.txt:1: \"pressed\" is neither down nor up"},
        {"autoplay", "--date 2026-12-14 --frames 5 --script {T}/more.txt", 2,
         "autoplay: {T}/more.txt:1: expected \"<frame> <control> <down|up>\""},
        {"autoplay", "--date 2026-12-14 --frames 5 --script {T}/none.txt", 2,
         "autoplay: --script {T}/none.txt: No such file"},
        {"autoplay", "--date 2026-12-14 --trace-player 9 5", 2,
         "autoplay: --trace-player 9 5: the last frame comes after the first"},
        {"autoplay", "--date 2026-12-14 --strip {T}/s.png 9 5 1", 2,
         "autoplay: --strip 9 5: the last frame comes after the first"},
        {"autoplay", "--date 2026-12-14 --put 10:5:nan:1", 2, "autoplay: --put 10:5:nan:1: \"nan\": not a finite"},
        {"autoplay", "--date 2026-12-14 --put 10:5:1:1:-inf", 2, "autoplay: --put 10:5:1:1:-inf: \"-inf\": "},
        {"autoplay", "--date 2026-12-14 --put 10x:5:1:1", 2, "autoplay: --put 10x:5:1:1: \"10x\": "},
        {"autoplay", "--date 2026-12-14 --put 10:5:1:1:", 2, "autoplay: --put 10:5:1:1:: \"\": "},
        {"autoplay", "--date 2026-12-14 --shots {T}/letter.txt --every 5", 2,
         "autoplay: --shots {T}/letter.txt: "},
        // A strip of frames the game never played, with the pictures' folder it made.
        {"autoplay", "--date 2026-12-14 --frames 5 --strip {T}/s.png 10 20 1 --shots {T}/shots --every 1", 1,
         "autoplay: --strip {T}/s.png: the game played none of the frames 10 to 20"},
        {"levelview", "2026-02-30", 2, "levelview: 2026-02-30: no such date"},
        {"levelview", "--level 0 2026-02-03", 2, "levelview: --level 0: levels are 1 to 4"},
        {"titlerun", "--mode 100x100", 2, "titlerun: --mode 100x100: "},
        {"titlerun", "--time 25:00:00", 2, "titlerun: --time 25:00:00: no such time"},
        {"titlerun", "--at 5x", 2, "titlerun: --at 5x: not a list of title frames"},
        {"titlerun", "--at 1,,2", 2, "titlerun: --at 1,,2: not a list of title frames"},
        {"titlerun", "--at 1,2,", 2, "titlerun: --at 1,2,: not a list of title frames"},
        {"titlerun", "--at ''", 2, "titlerun: --at : not a list of title frames"},
        {"titlerun", "--at 0", 2, "titlerun: --at 0: not a list of title frames"},
        {"titlerun", "--at 99999999999", 2, "titlerun: --at 99999999999: not a list of title frames"},
        {"titlerun", "--script {T}/title.txt", 2, "titlerun: --script {T}/title.txt: line 2: \"5x\" is not a frame"},
        {"titlerun", "--script {T}/titlemore.txt", 2,
         "titlerun: --script {T}/titlemore.txt: line 1: cannot read \"5 key 65 down now\""},
        {"titlerun", "--script {T}/titlemouse.txt", 2,
         "titlerun: --script {T}/titlemouse.txt: line 1: cannot read \"5 mouse 10 20x\""},
        {"wavmeter", "", 2, "wavmeter: no file named"},
        {"songwav", "World_01 7 0 out.wav", 2, "songwav: TEMPO 0: "},
        {"contactsheet", "a b --zoom 9", 2, "contactsheet: --zoom 9: "},
        {"contactsheet", "{D} {T}/out --rows 1,2x", 2, "contactsheet: --rows 1,2x: not FIRST,COUNT"},
        {"contactsheet", "{D} {T}/out --only NOSUCH", 2, "contactsheet: --only NOSUCH: no sheet's name holds it"},
        {"contactsheet", "{D} {T}/out --only NOSUCH --scenes", 2,
         "contactsheet: --only NOSUCH: no scene's name holds it"},
        {"contactsheet", "{T}/none {T}/out", 2, "contactsheet: FILES_DIR {T}/none: no such folder"},
        // A data folder without the sheets: the output folder it made goes again.
        {"contactsheet", "{T}/empty {T}/out/sheets", 1, "contactsheet: cannot render "},
        {"drawdemo", "{T}/out.png {T}/none.ttf", 2, "drawdemo: FONT.ttf {T}/none.ttf: no such file"},
        {"drawdemo", "{T}/out.png {T}/empty", 2, "drawdemo: FONT.ttf {T}/empty: a folder, not a font file"},
        {"drawdemo", "{T}/out.png {T}/letter.txt", 1, "drawdemo: cannot load the font {T}/letter.txt: "},
        {"datagen", "--bogus", 2, "datagen: --bogus: no such option"},
        {"datagen", "{T}/files {D} --bogus", 2, "datagen: --bogus: no such option"},
        {"datagen", "{T}/files {T}/none", 2, "datagen: DATA_DIR {T}/none: no such folder"},
        {"datagen", "{T}/files", 2, "datagen: needs FILES_DIR and DATA_DIR"},
        {"bench_game", "many", 2, "bench_game: FRAMES many: "},
        {"bench_mixer", "fast", 2, "bench_mixer: fast: takes no arguments"},
        {"bench_raster", "NoSuchCase", 2, "bench_raster: NoSuchCase: no case's name holds it"},
    };
    qvtest::TempFolder temp;
    ASSERT_TRUE(temp.Make("qv_tools_"));
    fs::create_directories(temp.path() / "empty");
    qvtest::WriteFile(temp.Path("letter.txt"), "# a comment\n\n   \n l50 right down\n125 right down # go\n");
    qvtest::WriteFile(temp.Path("tail.txt"), "5x right down\n");
    qvtest::WriteFile(temp.Path("negative.txt"), "-1 right down\n");
    qvtest::WriteFile(temp.Path("key.txt"), "5 65x down\n");
    qvtest::WriteFile(temp.Path("state.txt"), "5 b1 pressed\n");
    qvtest::WriteFile(temp.Path("more.txt"), "5 b1 down now\n");
    qvtest::WriteFile(temp.Path("title.txt"), "# comment\n5x key 65 down\n");
    qvtest::WriteFile(temp.Path("titlemore.txt"), "5 key 65 down now\n");
    qvtest::WriteFile(temp.Path("titlemouse.txt"), "5 mouse 10 20x\n");
    // What a folder holds, in name order (a folder lists in no set order).
    const auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> inputs = sorted(Held(temp.path()));
    const auto fill = [&](std::string s) {
        for (const auto& [mark, with] : {std::pair<std::string, std::string>{"{T}", temp.path().string()},
                                         {"{D}", QV_DATA_DIR}})
            for (size_t at; (at = s.find(mark)) != std::string::npos;) s.replace(at, mark.size(), with);
        return s;
    };
    for (const auto& c : cases) {
        if (!pf::IsFile(Tool(c.tool))) continue;
        const std::string args = fill(c.args);
        SCOPED_TRACE(std::string(c.tool) + " " + args);
        std::string out;
        EXPECT_EQ(Shell(Tool(c.tool) + " " + args + " 2>&1 >/dev/null", out), c.status);
        EXPECT_EQ(out.rfind(fill(c.says), 0), 0u) << out;
        EXPECT_EQ(sorted(Held(temp.path())), inputs);
        EXPECT_EQ(Held(temp.path() / "empty"), std::vector<std::string>{});
        // What a faulty run left goes, so that the next case starts as this one did.
        for (const auto& e : fs::directory_iterator(temp.path()))
            if (!std::binary_search(inputs.begin(), inputs.end(), e.path().filename().string()))
                fs::remove_all(e.path());
        for (const auto& e : fs::directory_iterator(temp.path() / "empty")) fs::remove_all(e.path());
    }
}

// Its copy of the data goes again whether the program ends well or not.
TEST(Tools, TitlerunEndsWithTheProgramsStatusAndLeavesNothing) {
    if (!pf::IsFile(Tool("titlerun"))) GTEST_SKIP() << "titlerun not built";
    qvtest::TempFolder temp;
    ASSERT_TRUE(temp.Make("qv_tools_"));
    fs::create_directories(temp.path() / "broken" / qvtest::DataWeekName());  // no Common/
    fs::create_directories(temp.path() / "tmp");
    const std::string run = "TMPDIR=" + temp.Path("tmp") + " " + Tool("titlerun");
    std::string out;
    EXPECT_EQ(Shell(run + " --data " + temp.Path("broken") + " --frames 5 2>/dev/null", out), 1) << out;
    EXPECT_NE(out.find("status 1"), std::string::npos) << out;
    EXPECT_EQ(Shell(run + " --frames 3 --at 1 2>/dev/null", out), 0) << out;
    EXPECT_NE(out.find("ended after 3 title frames, status 0"), std::string::npos) << out;
    EXPECT_EQ(Held(temp.path() / "tmp"), std::vector<std::string>{});
}

// An unsorted script plays as the sorted one; lines of one frame keep their order.
TEST(Tools, AutoplayTakesScriptLinesInFrameOrder) {
    if (!pf::IsFile(Tool("autoplay"))) GTEST_SKIP() << "autoplay not built";
    qvtest::TempFolder temp;
    ASSERT_TRUE(temp.Make("qv_tools_"));
    // The hero takes presses once the level's opening is over (about frame 120).
    qvtest::WriteFile(temp.Path("sorted.txt"),
                      "125 right down\n140 b1 down\n140 b1 up\n141 b1 down\n160 b1 up\n170 right up\n"
                      "175 left down\n190 left up\n");
    qvtest::WriteFile(temp.Path("unsorted.txt"),
                      "# later frames first\n175 left down\n140 b1 down\n170 right up\n140 b1 up\n"
                      "190 left up\n125 right down\n160 b1 up\n141 b1 down\n");
    const std::string run = Tool("autoplay") + " --date 2026-12-14 --frames 200 --trace-player 120 200";
    std::string sorted, unsorted;
    ASSERT_EQ(Shell(run + " --script " + temp.Path("sorted.txt") + " 2>&1", sorted), 0) << sorted;
    ASSERT_EQ(Shell(run + " --script " + temp.Path("unsorted.txt") + " 2>&1", unsorted), 0) << unsorted;
    EXPECT_EQ(unsorted, sorted);
    EXPECT_NE(sorted.find("\nfinal frame 200 level 1 px "), std::string::npos) << sorted;
    EXPECT_EQ(sorted.find("\nfinal frame 200 level 1 px 96.000 "), std::string::npos) << sorted;  // he moved
}

TEST(Tools, AutoplayEndsWithinItsFramesWhenThePauseHolds) {
    if (!pf::IsFile(Tool("autoplay"))) GTEST_SKIP() << "autoplay not built";
    qvtest::TempFolder temp;
    ASSERT_TRUE(temp.Make("qv_tools_"));
    // Quitting while the random player holds keys; Escape down with nothing to pick.
    qvtest::WriteFile(temp.Path("escape.txt"), "10 27 down\n");
    const std::string run = "timeout 300 " + Tool("autoplay") + " --date 2026-03-10 --level 1";
    std::string out;
    EXPECT_EQ(Shell(run + " --frames 400 --quit 30 --random 5 2>&1", out), 0) << out;
    EXPECT_NE(out.find("\nend endhow 3 "), std::string::npos) << out;
    EXPECT_EQ(Shell(run + " --frames 100 --script " + temp.Path("escape.txt") + " 2>&1", out), 0) << out;
    EXPECT_NE(out.find("\ndigest "), std::string::npos) << out;
}

TEST(Tools, AutoplayTracesTheCamera) {
    if (!pf::IsFile(Tool("autoplay"))) GTEST_SKIP() << "autoplay not built";
    std::string out;
    ASSERT_EQ(Shell(Tool("autoplay") + " --date 2026-12-14 --frames 2 --trace-player 1 2 2>&1", out), 0);
    EXPECT_NE(out.find("player frame 2 px "), std::string::npos) << out;
    EXPECT_NE(out.find(" aimx 0 scrx 0 sfx "), std::string::npos) << out;
}

TEST(Tools, WavmeterReadsOggVorbisAndSaysWhyAFileDoesNotRead) {
    if (!pf::IsFile(Tool("wavmeter"))) GTEST_SKIP() << "wavmeter not built";
    const std::string open = qvtest::DataCommon() + "/open.ogg";
    std::string out;
    EXPECT_EQ(Shell(Tool("wavmeter") + " " + open + " 2>&1", out), 0) << out;
    EXPECT_NE(out.find(open + " "), std::string::npos) << out;
    qvtest::TempFolder temp;
    ASSERT_TRUE(temp.Make("qv_tools_"));
    qvtest::WriteFile(temp.Path("text.wav"), "not a sound at all");
    EXPECT_EQ(Shell(Tool("wavmeter") + " " + temp.Path("none.ogg") + " " + temp.Path("text.wav") + " 2>&1", out), 1);
    EXPECT_NE(out.find("wavmeter: cannot read " + temp.Path("none.ogg") + ": No such file or directory"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("wavmeter: cannot read " + temp.Path("text.wav") + ": neither a WAV nor an Ogg Vorbis sound"),
              std::string::npos)
        << out;
}

// Runs of autoplay that end well, are stopped or crash leave nothing in the temporary folder.
TEST(Tools, AutoplayLeavesNothingInTheTemporaryFolder) {
    if (!pf::IsFile(Tool("autoplay"))) GTEST_SKIP() << "autoplay not built";
    qvtest::TempFolder temp;
    ASSERT_TRUE(temp.Make("qv_tools_"));
    fs::create_directories(temp.path() / "tmp");
    const std::string env = "TMPDIR=" + temp.Path("tmp") + " ";
    std::string out;
    EXPECT_EQ(Shell(env + Tool("autoplay") + " --date 2026-12-14 --frames 2 >/dev/null 2>&1", out), 0);
    // Stopped in the middle of a run that would go on for hours (the pause screen open), once
    // its folder is there: asked to end, or crashing.
    qvtest::WriteFile(temp.Path("escape.txt"), "10 27 down\n");
    const std::string start = env + Tool("autoplay") + " --date 2026-12-14 --frames 100000000 --script " +
                              temp.Path("escape.txt") + " >/dev/null 2>&1 & pid=$!; " +
                              "for i in $(seq 1 600); do [ -n \"$(ls -A " + temp.Path("tmp") +
                              ")\" ] && break; sleep 0.1; done; sleep 1; ";
    EXPECT_EQ(Shell(start + "kill -TERM $pid; wait $pid; echo $?", out), 0);
    EXPECT_EQ(out, "143\n");
    EXPECT_EQ(Shell(start + "kill -SEGV $(ps -o pid= --ppid $pid); wait $pid; echo $?", out), 0);
    EXPECT_NE(out, "0\n");
    EXPECT_NE(out, "143\n");
    EXPECT_EQ(Held(temp.path() / "tmp"), std::vector<std::string>{});
}

// A run cut short by Ctrl-C or a termination request ends at once with 128 + the signal,
// keeps the lines it printed and removes its folder, so a caller can tell it from a run
// that finished. Started in the background from a script, as here, the interrupt is one
// the shell has told the program to ignore.
TEST(Tools, AStoppedRunEndsAtOnceWithTheSignalsStatus) {
    const struct {
        const char* tool;
        const char* args;
        const char* printed;  // a line the run prints before it is stopped
    } runs[] = {
        {"autoplay", "--date 2026-12-14 --frames 100000000", "\ngame 2026-12-14 level 1\n"},
        {"titlerun", "--frames 100000000 --at 1", "frame 1 sidetab="},
    };
    for (const auto& r : runs) {
        if (!pf::IsFile(Tool(r.tool))) continue;
        for (const auto& [sig, status] : {std::pair{"INT", 130}, std::pair{"TERM", 143}}) {
            SCOPED_TRACE(std::string(r.tool) + " SIG" + sig);
            qvtest::TempFolder temp;
            ASSERT_TRUE(temp.Make("qv_tools_"));
            fs::create_directories(temp.path() / "tmp");
            // Stopped once its first line is out; the time from the signal to its end in ms.
            const std::string cmd = "TMPDIR=" + temp.Path("tmp") + " " + Tool(r.tool) + " " + r.args + " >" +
                                    temp.Path("out.txt") + " 2>" + temp.Path("err.txt") + " & pid=$!; " +
                                    "for i in $(seq 1 1200); do [ -s " + temp.Path("out.txt") +
                                    " ] && break; sleep 0.05; done; sleep 0.5; t0=$(date +%s%N); kill -" + sig +
                                    " $pid; wait $pid; s=$?; echo $s $(( ($(date +%s%N) - t0) / 1000000 ))";
            std::string out;
            ASSERT_EQ(Shell(cmd, out), 0);
            int got = -1, ms = -1;
            ASSERT_EQ(std::sscanf(out.c_str(), "%d %d", &got, &ms), 2) << out;
            EXPECT_EQ(got, status);
            EXPECT_LT(ms, 3000) << "ms from the signal to the end";
            const std::string printed = "\n" + qvtest::ReadFile(temp.Path("out.txt"));
            EXPECT_NE(printed.find(r.printed), std::string::npos) << printed;
            EXPECT_NE(qvtest::ReadFile(temp.Path("err.txt")).find(": the run ended by signal"), std::string::npos);
            EXPECT_EQ(Held(temp.path() / "tmp"), std::vector<std::string>{});
        }
    }
}

// Two copies of the game on one data folder, both closed: the second empties the log at
// its start while the first goes on writing, yet the log holds whole lines only, both
// copies' last lines among them, and no hole of NUL bytes.
TEST(Program, TwoCopiesOnOneDataFolderLeaveAWholeLog) {
    if (!pf::IsFile(Tool("quillop"))) GTEST_SKIP() << "the game not built";
    qvtest::TempFolder temp;
    ASSERT_TRUE(temp.Make("qv_tools_"));
    std::error_code ec;
    fs::copy_file(Tool("quillop"), temp.path() / "quillop", ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::copy(QV_DATA_DIR, temp.path() / "Files", fs::copy_options::recursive, ec);
    ASSERT_FALSE(ec) << ec.message();
    for (const char* stale : {"Debug.txt", "Setup.ini"}) fs::remove(temp.path() / "Files" / stale, ec);
    const std::string log = temp.Path("Files/Debug.txt");
    // Each copy is closed (SIGTERM, a close request to the game) once the title is up; the
    // second one's title is up when its own log, begun anew, says so.
    const auto until = [&](const std::string& line) {
        return "for i in $(seq 1 1200); do grep -q '" + line + "' " + log + " 2>/dev/null && break; sleep 0.05; done; ";
    };
    const std::string cmd = "cd " + temp.Path("") + " && ./quillop >/dev/null 2>&1 & a=$!; " +
                            until("Finished Loading") + "sleep 0.5; " +
                            "cd " + temp.Path("") + " && ./quillop >/dev/null 2>&1 & b=$!; " +
                            until("Another copy of the game") + until("Finished Loading") + "sleep 0.5; " +
                            "kill -TERM $a; wait $a; sa=$?; kill -TERM $b; wait $b; echo $sa $?";
    std::string out;
    ASSERT_EQ(Shell(cmd, out), 0);
    EXPECT_EQ(out, "0 0\n");
    const std::string text = qvtest::ReadFile(log);
    EXPECT_EQ(text.find('\0'), std::string::npos) << "NUL bytes in the log";
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::vector<std::string> lines;
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
    }
    const auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
    EXPECT_EQ(count("Another copy of the game is running on this data folder; score saves take turns.\r"), 1);
    EXPECT_EQ(count("Play again, soon!!\r"), 2) << text;
    EXPECT_EQ(count("Finished Loading\r"), 1) << text;  // the second copy's: the first's went with the emptying
    EXPECT_EQ(count("Closing Up\r"), 2) << text;
    for (const std::string& l : lines) EXPECT_TRUE(!l.empty() && l.back() == '\r') << "a broken line: " << l;
}

}  // namespace
