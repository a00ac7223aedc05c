#include "core/quit.h"

#include <cstdio>
#include <cstdlib>

#include "core/log.h"
#include "platform/audio.h"
#include "platform/gfx.h"

namespace {
[[noreturn]] void ExitProcess(int status) { std::exit(status); }
}  // namespace

void (*EndProgram)(int status) = ExitProcess;
bool Ended = false;
int EndStatus = 0;

void FailAndEnd(const char* message) {
    if (Ended) return;
    Debug(message);
    std::fprintf(stderr, "Quillop Vizezuzozi: %s\n", message);
    pf::CloseAudio();
    pf::ShowMessage("Quillop Vizezuzozi", message);
    pf::CloseDisplay();
    CloseLog();
    Ended = true;
    EndStatus = 1;
    EndProgram(1);
}
