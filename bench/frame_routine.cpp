// What the frame routine itself costs per frame, apart from its sleep and the present:
// the hot-key checks, the panel hook, the pointer, the mouse, the comments and the debug
// overlay, measured on the virtual clock (so the pacing wait costs nothing) with no window
// (so presenting costs nothing). Prints the mean per call with and without the overlay.
//   bench_frame_routine
#include <chrono>
#include <cstdio>

#include "app.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "frame/frame.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "records/popups.h"
#include "tools/shared/cli.h"

namespace {
double PerFrameUs(int frames) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        CLS3d(1);
        if (i % 60 == 0) AddComment("A comment to show", 1);
        fps(60, 0, 1);
    }
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
}
}  // namespace

const char* const kHelp =
    "usage: bench_frame_routine\n"
    "What the frame routine itself costs per frame, apart from its sleep and the present,\n"
    "with and without the debug overlay, on the virtual clock with no window.\n"
    "\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  SDL_VIDEODRIVER=dummy ./bench_frame_routine\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_frame_routine", kHelp);
    cli.NoMore("takes no arguments");
    pf::UseVirtualClock(true, 0);
    SetDefaultOptions();
    CreateDrawBudgets();
    std::printf("fps(), plain:        %8.2f us per frame\n", PerFrameUs(3000));
    DebugMode = 1;
    std::printf("fps(), with overlay: %8.2f us per frame\n", PerFrameUs(3000));
    return 0;
}
