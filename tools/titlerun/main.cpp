// Runs the whole program headless on a copy of a data folder: virtual clock, a fixed date
// and time, a display mode of our choosing, input from a script, pictures and a state line
// at chosen title frames. Ends with the program's exit status.
//   titlerun [--data DIR] [--mode WxH] [--date YYYY-MM-DD] [--time HH:MM:SS]
//            [--script FILE] [--shots DIR] [--at N,N,...] [--frames N]
// Title frames count from 1, the first frame of the title loop. The run ends when the
// program does, or with a close request after --frames title frames (default 600).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "frame/display.h"
#include "frame/pause.h"
#include "frame/shutdown.h"
#include "frontend/title.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/testhooks.h"
#include "tools/shared/cli.h"
#include "tools/shared/inputscript.h"
#include "tools/shared/outfolder.h"
#include "tools/shared/tempfolder.h"

namespace fs = std::filesystem;

namespace {
int gW = 1024, gH = 768;
std::set<int> gAt;
std::string gShots;
tools::OutputFolder gShotsFolder;
bool gShotFailed = false;  // a picture could not be written: the run fails
int gFrames = 600;
int gBase = -1;  // the flip that ended title frame 1
tools::InputScript gScript;
int gTaken = 0;  // the last title frame whose script events were handed over

// The pause screen waits for Escape's release without presenting: it takes the script's
// next events then, so that a scripted release reaches it.
void TakeNextEvents() {
    const auto next = gScript.upper_bound(gTaken);
    if (next == gScript.end()) return;
    gTaken = next->first;
    auto [from, to] = gScript.equal_range(gTaken);
    for (auto it = from; it != to; ++it) pf::ScriptAt(pf::FrameNumber(), it->second);
}

std::vector<pf::DisplayMode> Modes() {
    return {{gW, gH, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}};
}
bool Exists(int w, int h, int depth) {
    for (const pf::DisplayMode& m : Modes())
        if (m.w == w && m.h == h && m.depth == depth) return true;
    return false;
}
// Always a window of the mode's size: a headless driver has no other modes.
bool Open(int w, int h, int, int hz, bool) { return pf::OpenDisplay(w, h, 0, hz, false); }

void Ending(int) {}

void Digest(int t) {
    std::printf("frame %d sidetab=%d slidein=%g panelx=%d stripx=%d stripwave=%d tablatch=%d "
                "k1down=%d\n",
                t, sidetab, static_cast<double>(slidein), panelx, stripx, stripwave, tablatch,
                k1down);
    if (gShots.empty()) return;
    char name[64];
    std::snprintf(name, sizeof name, "/title_%05d.png", t);
    std::string why;
    if (!tools::SavePicture(pf::PresentedPicture(), gShots + name, why) && !gShotFailed) {
        std::fprintf(stderr, "titlerun: %s\n", why.c_str());
        gShotFailed = true;
    }
}

// Title frame t has just been presented: its state line and picture, then the input of
// the script for the next frame.
void OnFlip(int frame) {
    if (gBase < 0 && slidein == 0.5f) gBase = frame;
    if (gBase < 0) return;
    const int t = frame - gBase + 1;
    if (gAt.count(t)) Digest(t);
    if (t + 1 > gTaken) {
        auto [from, to] = gScript.equal_range(t + 1);
        for (auto it = from; it != to; ++it) pf::ScriptAt(frame, it->second);
        gTaken = t + 1;
    }
    if (t >= gFrames) pf::ScriptAt(frame, pf::ScriptEvent{pf::ScriptEvent::Close});
}

// "N,N,...", each a whole number from 1; nothing else, not even an empty item.
bool ParseList(const std::string& s, std::set<int>& out) {
    for (size_t p = 0;;) {
        const size_t q = s.find(',', p);
        long v = 0;
        if (!tools::ReadWhole(s.substr(p, q == std::string::npos ? std::string::npos : q - p), 1, 100000000, v))
            return false;
        out.insert(static_cast<int>(v));
        if (q == std::string::npos) return true;
        p = q + 1;
    }
}

const char* const kHelp =
    "usage: titlerun [--data DIR] [--mode WxH] [--date YYYY-MM-DD] [--time HH:MM:SS]\n"
    "                [--script FILE] [--shots DIR] [--at N,N,...] [--frames N]\n"
    "Runs the whole program headless on a copy of a data folder (in a temporary folder that\n"
    "goes again at the end), on the virtual clock, and prints a state line of the title at\n"
    "each listed title frame. Title frames count from 1, the first frame of the title loop.\n"
    "The run ends when the program does, or with a close request after --frames title\n"
    "frames; titlerun ends with the program's exit status.\n"
    "\n"
    "options:\n"
    "  --data DIR         the data folder (default: Files/ beside the program)\n"
    "  --mode WxH         the display mode (default 1024x768)\n"
    "  --date YYYY-MM-DD  today's date for the run (default 2026-12-14)\n"
    "  --time HH:MM:SS    the time of day (default 12:00:00)\n"
    "  --script FILE      input, one event a line: \"<frame> key <vk> down|up\",\n"
    "                     \"<frame> mouse <x> <y>\", \"<frame> button <1|2> down|up\" or\n"
    "                     \"<frame> close\"; \"#\" starts a comment\n"
    "  --shots DIR        save the picture of each listed frame into DIR\n"
    "  --at N,N,...       the title frames that print a state line (and a picture)\n"
    "  --frames N         title frames before the close request (default 600)\n"
    "  -h, --help         this help\n"
    "\n"
    "example:\n"
    "  ./titlerun --at 1,64 --frames 100\n";
}  // namespace

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "titlerun", kHelp);
    fs::path data = fs::path(pf::ProgramDir()) / "Files";
    pf::LocalTime when{2026, 12, 14, 12, 0, 0, 1};
    while (!cli.Done()) {
        const std::string a = cli.Word();
        if (a == "--data") {
            data = cli.Value(a, "a folder");
        } else if (a == "--mode") {
            cli.Mode(a, cli.Value(a, "a mode WxH"), gW, gH);
        } else if (a == "--date") {
            const tools::Day d = cli.Date(a, cli.Value(a, "a date"));
            when.year = d.year;
            when.month = d.month;
            when.day = d.day;
        } else if (a == "--time") {
            const std::string v = cli.Value(a, "a time HH:MM:SS");
            char tail = 0;
            if (std::sscanf(v.c_str(), "%d:%d:%d%c", &when.hour, &when.minute, &when.second, &tail) != 3 ||
                when.hour < 0 || when.hour > 23 || when.minute < 0 || when.minute > 59 || when.second < 0 ||
                when.second > 59)
                cli.Fail(a + " " + v + ": no such time (HH:MM:SS)");
        } else if (a == "--script") {
            const std::string v = cli.Value(a, "a file");
            std::string error;
            if (!tools::ReadInputScript(v, gScript, error)) cli.Fail(a + " " + v + ": " + error);
        } else if (a == "--shots") {
            gShots = fs::absolute(cli.Value(a, "a folder")).string();
        } else if (a == "--at") {
            const std::string v = cli.Value(a, "a list of frames");
            if (!ParseList(v, gAt))
                cli.Fail(a + " " + v + ": not a list of title frames N,N,..., each a whole number from 1 to 100000000");
        } else if (a == "--frames") {
            gFrames = static_cast<int>(cli.NumberOf(a, 1, 100000000, "", "a number of frames"));
        } else {
            cli.Fail(a + ": no such option");
        }
    }
    if (!fs::is_directory(data)) cli.Fail("--data " + data.string() + ": no such folder");
    std::string why;
    if (!gShots.empty() && !gShotsFolder.Make(gShots, why)) cli.Fail("--shots " + gShots + ": " + why);
    // The run works on a copy in a temporary folder of its own, removed however the run
    // ends: it writes its settings, log and score file there.
    const fs::path root = tools::RunInPrivateTemp("titlerun", "titlerun_");
    std::error_code ec;
    fs::copy(data, root / "Files", fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "titlerun: cannot copy %s: %s\n", data.string().c_str(), ec.message().c_str());
        gShotsFolder.Discard();
        return 1;
    }
    {
        FILE* ini = std::fopen((root / "Files" / "Setup.ini").string().c_str(), "wb");
        if (!ini) {
            std::fprintf(stderr, "titlerun: cannot write the settings file: %s\n", std::strerror(errno));
            gShotsFolder.Discard();
            return 1;
        }
        const bool written =
            std::fprintf(ini, "[Graphics]\r\nFullscreen = False\r\nWidth=%d\r\nHeight=%d\r\n", gW, gH) > 0;
        if (std::fclose(ini) != 0 || !written) {
            std::fprintf(stderr, "titlerun: cannot write the settings file: %s\n", std::strerror(errno));
            gShotsFolder.Discard();
            return 1;
        }
    }
    fs::current_path(root);

    pf::UseVirtualClock(true, 1000);
    pf::FixNow(when);
    Display = DisplayOps{Modes, Exists, Open};
    EndProgram = Ending;
    PauseWaitHook = TakeNextEvents;
    pf::OnFlip(OnFlip);
    RunGame();
    std::printf("ended after %d title frames, status %d\n", gBase < 0 ? 0 : pf::FrameNumber() - gBase + 1,
                EndStatus);
    if (gShotFailed) {
        gShotsFolder.Discard();
        return EndStatus != 0 ? EndStatus : 1;
    }
    return EndStatus;
}
