#include "frame/shutdown.h"

#include "core/log.h"
#include "core/settings.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "records/scorefile.h"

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
    // A close during a display-mode change is still a clean end: no marker stays behind.
    CloseAndEnd(0);
}
