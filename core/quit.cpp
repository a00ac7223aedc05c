/*
 * Every ending goes through one path. FailAndEnd reports its message to the log, stderr and a
 * message box, then calls CloseAndEnd. CloseAndEnd closes the display and the log, deletes the
 * mode marker, records Ended and the status, and calls EndProgram, which exits the process unless
 * it has been replaced.
 */
#include "core/quit.h"

#include <cstdio>
#include <cstdlib>

#include "core/log.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/gfx.h"

namespace {
[[noreturn]] void ExitProcess(int status) { std::exit(status); }
}  // namespace

// A replacement that returns lets CloseAndEnd return, so callers must check Ended.
void (*EndProgram)(int status) = ExitProcess;
bool Ended = false;
int EndStatus = 0;
std::string ModeMarkerPath;

void RemoveModeMarker() {
    // The path is cleared after deletion, so a second call does nothing.
    if (ModeMarkerPath.empty()) return;
    pf::DeleteFile(ModeMarkerPath);
    ModeMarkerPath.clear();
}

void FailAndEnd(const char* message) {
    // Once Ended is set, later failures are ignored.
    if (Ended) return;
    Debug(message);
    std::fprintf(stderr, "Quillop Vizezuzozi: %s\n", message);
    pf::CloseAudio();
    pf::ShowMessage("Quillop Vizezuzozi", message);
    // The failure has its message: the marker would only be left for nobody to read.
    CloseAndEnd(1);
}

void CloseAndEnd(int status) {
    pf::CloseDisplay();
    CloseLog();
    RemoveModeMarker();
    Ended = true;
    EndStatus = status;
    EndProgram(status);
}
