// A private temporary folder for a tool's run that goes again however the run ends: the
// run goes on in a child process while this one waits, removes the folder and passes the
// child's status on, so that a crash, a sanitizer report, an exit from inside the game or
// an interrupt leaves nothing behind.
#pragma once
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace tools {

namespace detail {
inline volatile sig_atomic_t gRunChild = 0;
inline volatile sig_atomic_t gStopSignal = 0;  // the first signal passed on, 0 for none
// Passes the signal on to the run; a run that has not ended two seconds later is killed.
inline void ForwardSignal(int sig) {
    if (gRunChild <= 0) return;
    if (sig == SIGALRM) {
        ::kill(gRunChild, SIGKILL);
        return;
    }
    if (gStopSignal == 0) {
        gStopSignal = sig;
        ::alarm(2);
    }
    ::kill(gRunChild, sig);
}
}  // namespace detail

// Makes a new folder "<prefix>XXXXXX" in the system's temporary folder and returns its path
// in a child process, which is the rest of the run; TMPDIR names the folder there, so what
// the run puts in "the temporary folder" goes inside it too. The calling process never
// returns: it waits for the child, removes the folder with everything in it and ends with
// the child's exit status, or 128 + the signal that ended the child. Interrupts and
// termination requests are passed on to the child, which ends on them at once (its output
// is line-buffered, so every line it printed is there); the run then ends with 128 + that
// signal (130 for Ctrl-C, 143 for a plain kill), so a caller can tell it from a finished one.
inline std::string RunInPrivateTemp(const char* tool, const char* prefix) {
    std::error_code ec;
    std::string dir = (std::filesystem::temp_directory_path(ec) / (std::string(prefix) + "XXXXXX")).string();
    if (ec || !::mkdtemp(dir.data())) {
        std::fprintf(stderr, "%s: cannot make a temporary folder %s: %s\n", tool, dir.c_str(),
                     ec ? ec.message().c_str() : std::strerror(errno));
        std::exit(1);
    }
    std::fflush(nullptr);
    // Held back until the parent forwards them, so an interrupt in between cannot end the
    // parent before it removes the folder.
    sigset_t forwarded, before;
    sigemptyset(&forwarded);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&forwarded, sig);
    ::sigprocmask(SIG_BLOCK, &forwarded, &before);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        std::fprintf(stderr, "%s: cannot start the run: %s\n", tool, std::strerror(errno));
        std::filesystem::remove_all(dir, ec);
        std::exit(1);
    }
    if (child == 0) {
        // The run does not outlive a killed parent.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) std::_Exit(1);
        ::setenv("TMPDIR", dir.c_str(), 1);
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        return dir;
    }
    detail::gRunChild = child;
    struct sigaction sa {};
    sa.sa_handler = detail::ForwardSignal;
    sigfillset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM}) {
        // What nohup ignores stays ignored, for the run too.
        struct sigaction was {};
        if ((sig == SIGTERM || sig == SIGHUP) && ::sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_IGN)
            continue;
        ::sigaction(sig, &sa, nullptr);
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            status = 1 << 8;
            break;
        }
    }
    std::filesystem::remove_all(dir, ec);
    if (ec) std::fprintf(stderr, "%s: could not remove %s: %s\n", tool, dir.c_str(), ec.message().c_str());
    if (WIFSIGNALED(status)) {
        // Killed after a stop request: the request is what ended it.
        const int sig = detail::gStopSignal != 0 ? static_cast<int>(detail::gStopSignal) : WTERMSIG(status);
        std::fprintf(stderr, "%s: the run ended by signal %d (%s)\n", tool, sig, strsignal(sig));
        std::_Exit(128 + sig);
    }
    std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

}  // namespace tools
