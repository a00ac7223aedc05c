// While SDL tries its audio and video drivers, the libraries under it (ALSA, PulseAudio,
// PipeWire, Wayland) print their complaints about a missing device or session straight to
// standard error. For the life of a QuietStderr, standard error goes nowhere.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace pf {

class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace pf
