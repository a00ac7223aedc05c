// Runs the whole program headless on a copy of a data folder: virtual clock, a fixed date
// and time, a display mode of our choosing, input from a script, pictures and a state line
// at chosen title frames.
//   titlerun [--data DIR] [--mode WxH] [--date YYYY-MM-DD] [--time HH:MM:SS]
//            [--script FILE] [--shots DIR] [--at N,N,...] [--frames N]
// Title frames count from 1, the first frame of the title loop. The run ends when the
// program does, or with a close request after --frames title frames (default 600).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "app.h"
#include "frame/display.h"
#include "frame/pause.h"
#include "frame/shutdown.h"
#include "frontend/title.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/testhooks.h"
#include "tools/shared/inputscript.h"

namespace fs = std::filesystem;

namespace {
int gW = 1024, gH = 768;
std::set<int> gAt;
std::string gShots;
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
    pf::SavePNG(pf::PresentedPicture(), gShots + name);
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

bool ParseList(const std::string& s, std::set<int>& out) {
    size_t p = 0;
    while (p < s.size()) {
        size_t q = s.find(',', p);
        if (q == std::string::npos) q = s.size();
        const int v = std::atoi(s.substr(p, q - p).c_str());
        if (v < 1) return false;
        out.insert(v);
        p = q + 1;
    }
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: titlerun [--data DIR] [--mode WxH] [--date YYYY-MM-DD] "
                 "[--time HH:MM:SS] [--script FILE] [--shots DIR] [--at N,N,...] [--frames N]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    fs::path data = fs::canonical(fs::path(argv[0])).parent_path() / "Files";
    pf::LocalTime when{2026, 12, 14, 12, 0, 0, 1};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string v = argv[++i];
        if (a == "--data") {
            data = v;
        } else if (a == "--mode") {
            if (std::sscanf(v.c_str(), "%dx%d", &gW, &gH) != 2 || gW < 320 || gH < 200) return Usage();
        } else if (a == "--date") {
            if (std::sscanf(v.c_str(), "%d-%d-%d", &when.year, &when.month, &when.day) != 3) return Usage();
        } else if (a == "--time") {
            if (std::sscanf(v.c_str(), "%d:%d:%d", &when.hour, &when.minute, &when.second) != 3) return Usage();
        } else if (a == "--script") {
            std::string error;
            if (!tools::ReadInputScript(v, gScript, error)) {
                std::fprintf(stderr, "titlerun: %s\n", error.c_str());
                return 2;
            }
        } else if (a == "--shots") {
            gShots = fs::absolute(v).string();
            fs::create_directories(gShots);
        } else if (a == "--at") {
            if (!ParseList(v, gAt)) return Usage();
        } else if (a == "--frames") {
            gFrames = std::atoi(v.c_str());
        } else {
            return Usage();
        }
    }
    if (!fs::is_directory(data)) {
        std::fprintf(stderr, "titlerun: no data folder %s\n", data.string().c_str());
        return 2;
    }
    // The run works on a copy: it writes its settings, log and score file there.
    const fs::path root = fs::temp_directory_path() / ("titlerun_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(data, root / "Files", fs::copy_options::recursive);
    {
        FILE* ini = std::fopen((root / "Files" / "Setup.ini").string().c_str(), "wb");
        if (!ini) return 2;
        std::fprintf(ini, "[Graphics]\r\nFullscreen = False\r\nWidth=%d\r\nHeight=%d\r\n", gW, gH);
        std::fclose(ini);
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
    std::printf("left in %s\n", root.string().c_str());
    return 0;
}
