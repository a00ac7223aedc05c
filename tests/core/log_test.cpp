// The log when two programs write it: the second empties it at its start while the first
// goes on writing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "core/log.h"
#include "platform/files.h"
#include "tests/test_files.h"

namespace {

// The first copy's later lines follow the second copy's, whole, with no hole before them.
TEST(Log, ASecondWriterEmptiesItAndBothWriteAtTheEnd) {
    qvtest::TempFolder temp;
    ASSERT_TRUE(temp.Make("qv_log_"));
    const std::string was = pf::CurrentDir();
    ASSERT_TRUE(pf::ChangeDir(temp.Path("")));
    ASSERT_TRUE(OpenLog());
    for (int i = 0; i < 50; ++i) Debug("first copy, start-up line " + std::to_string(i));
    // The second copy is another process: its own file, its own place in it.
    int toSecond[2], toFirst[2];
    ASSERT_EQ(pipe(toSecond), 0);
    ASSERT_EQ(pipe(toFirst), 0);
    const pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        char c = 0;
        OpenLog();
        Debug("second copy, start-up");
        if (write(toFirst[1], "x", 1) != 1 || read(toSecond[0], &c, 1) != 1) _exit(1);
        Debug("second copy, closing");
        CloseLog();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(toFirst[0], &c, 1), 1);
    Debug("first copy, closing");
    ASSERT_EQ(write(toSecond[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(second, &status, 0), second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    CloseLog();
    for (int fd : {toSecond[0], toSecond[1], toFirst[0], toFirst[1]}) close(fd);
    EXPECT_EQ(qvtest::ReadFile("Debug.txt"),
              "second copy, start-up\r\nfirst copy, closing\r\nsecond copy, closing\r\n");
    ASSERT_TRUE(pf::ChangeDir(was));
}

}  // namespace
