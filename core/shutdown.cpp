#include "core/shutdown.h"

#include <cstdio>
#include <cstdlib>

#include "core/display.h"
#include "core/log.h"
#include "core/settings.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "records/scorefile.h"

namespace {
[[noreturn]] void ExitProcess(int status) { std::exit(status); }
}  // namespace

void (*EndProgram)(int status) = ExitProcess;
bool Ended = false;
int EndStatus = 0;

void Finish() {
    if (Ended) return;
    pf::ShowPointer(true);
    SaveIni();
    if (Ended) return;  // the week folder has gone: nothing more is written
    SaveScores();
    // The device's callback mixes the loaded sounds: it stops before anything is freed.
    pf::CloseAudio();
    Debug("Closing Up");
    Debug("");
    Debug("Bye!");
    Debug("");
    Debug("Play again, soon!!");
    pf::CloseDisplay();
    CloseLog();
    // A close during a display-mode change is still a clean end: no marker stays behind.
    RemoveModeMarker();
    Ended = true;
    EndStatus = 0;
    EndProgram(0);
}

void FailAndEnd(const char* message) {
    if (Ended) return;
    Debug(message);
    std::fprintf(stderr, "Quillop Vizezuzozi: %s\n", message);
    pf::CloseAudio();
    pf::ShowMessage("Quillop Vizezuzozi", message);
    pf::CloseDisplay();
    CloseLog();
    // The failure has its message: the marker would only be left for nobody to read.
    RemoveModeMarker();
    Ended = true;
    EndStatus = 1;
    EndProgram(1);
}
