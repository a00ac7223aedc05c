/*
 * Picks and opens the display. The list of offered resolutions comes from the modes the platform
 * reports, and the virtual screen size follows the screen's shape. ChangeRes reopens the display
 * and then reloads every asset. Display holds three functions, the platform's by default, and can
 * be replaced as a whole. ChangeRes refuses a second call while ChangingRes is set, writes a
 * marker file for the length of the switch and falls back to an 800x600 window.
 */
#include "frame/display.h"

#include <string>

#include "frame/assets.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/quit.h"
#include "platform/files.h"
#include "core/messages.h"
#include "records/scorefile.h"

namespace {
bool OpenPlatform(int w, int h, int depth, int hz, bool fullscreen) {
    return pf::OpenDisplay(w, h, depth, hz, fullscreen);
}
const DisplayOps kPlatform{pf::ListModes, pf::ModeExists, OpenPlatform};

constexpr const char* kRule = "-=-=-=-=-=-=-=-=-=-=-=-=-=-";
constexpr const char* kMarker = "crash.dat";

bool KeptShape(long long w, long long h) {
    // Accepts 16:10, 16:9 and 4:3 by integer division: 1280x800 passes because 1280*10/16 = 800.
    return w * 10 / 16 == h || w * 9 / 16 == h || w * 3 / 4 == h;
}
}  // namespace

DisplayOps Display = kPlatform;
const DisplayOps& PlatformDisplay() { return kPlatform; }

void BuildModeList(const std::vector<pf::DisplayMode>& modes) {
    MostResses = 0;
    for (const pf::DisplayMode& m : modes) {
        if (!KeptShape(m.w, m.h)) continue;
        bool seen = false;
        // The list starts at index 1; a size the platform reports more than once (e.g. at several
        // depths) is listed once.
        for (int i = 1; i <= MostResses && !seen; ++i)
            seen = ResolutionW[static_cast<size_t>(i)] == m.w &&
                   ResolutionH[static_cast<size_t>(i)] == m.h;
        if (seen) continue;
        // Stops when the table is full; its last index is size - 1.
        if (MostResses >= static_cast<int>(ResolutionW.size()) - 1) break;
        ++MostResses;
        ResolutionW[static_cast<size_t>(MostResses)] = m.w;
        ResolutionH[static_cast<size_t>(MostResses)] = m.h;
        // The mode matching the saved size becomes the selected one; with no match MyScrw and
        // MyScrh keep their values.
        if (m.w == Options[OptWidth] && m.h == Options[OptHeight]) {
            Options[OptRes] = MostResses;
            MyScrw = m.w;
            MyScrh = m.h;
        }
    }
}

void SetVirtualScreen() {
    Options[OptWide] = 0;
    JScrw = 1280;
    JScrh = 960;
    const long long w = MyScrw;
    // 1920x1080 passes here (1920*9/16 = 1080) and gets 1600x900; 1680x1050 passes the next test
    // and gets 1440x900.
    if (w * 9 / 16 == MyScrh) {
        Options[OptWide] = 1;
        JScrw = 1600;
        JScrh = 900;
        Debug("\tWidescreen mode!");
    }
    if (w * 10 / 16 == MyScrh) {
        Options[OptWide] = 1;
        JScrw = 1440;
        JScrh = 900;
        Debug("\tWidescreen mode B (10:16)!");
    }
    pf::SetVirtualResolution(JScrw, JScrh);
}

int ChangeRes() {
    // The options panel keeps reacting while it slides out: a second Apply waits its turn.
    if (ChangingRes) return 0;
    ChangingRes = true;
    // The score file is read again below; what this run has not written yet is kept.
    if (FirstRun == 1) SaveScores();

    BuildModeList(Display.ListModes());
    Options[OptWidth] = MyScrw;
    Options[OptHeight] = MyScrh;

    Debug("");
    Debug(kRule);
    Debug("Applying Graphical Settings");
    if (FirstRun == 1) {
        pf::CloseDisplay();
        Debug("\tChanged Graphics Mode ingame.");
    }
    Options[OptEngine] = 0;
    Debug("\tUsing OpenGL Driver");

    int depth = 0;
    if (Options[OptFullscreen] == 1) {
        // Deepest depth first; with none found depth stays 0, and the Open below then asks for a
        // window.
        for (int d : {32, 24, 16})
            if (Display.ModeExists(MyScrw, MyScrh, d)) {
                depth = d;
                break;
            }
        if (depth == 0) AddComment("Can't set to fullscreen in this resolution.", 1);
    }
    Debug("\tResolution : " + std::to_string(MyScrw) + "x" + std::to_string(MyScrh) + "," +
          std::to_string(depth));

    {
        pf::TextFile marker;
        // The marker exists only during the switch, so it is still there if the program dies
        // mid-change; its full path is kept because LoadCommon changes folders before
        // RemoveModeMarker runs.
        if (marker.OpenWrite(kMarker)) marker.Close();
        const std::string here = pf::CurrentDir();
        ModeMarkerPath = here.empty() ? std::string(kMarker) : here + "/" + kMarker;
    }

    if (!Display.Open(MyScrw, MyScrh, depth, 60, depth != 0)) {
        Debug("\tThe display did not open; trying a window of 800x600.");
        MyScrw = 800;
        MyScrh = 600;
        Options[OptWidth] = MyScrw;
        Options[OptHeight] = MyScrh;
        if (!Display.Open(MyScrw, MyScrh, 0, 60, false)) {
            // Cleared before FailAndEnd, so the flag is not left set when the program ends.
            ChangingRes = false;
            FailAndEnd("The display could not be opened, not even as a window of 800x600.");
            return 0;
        }
    }
    SetVirtualScreen();

    LoadCommon();
    if (!Ended) LoadGame();

    Debug(kRule);
    RemoveModeMarker();
    ChangingRes = false;
    return 0;
}
