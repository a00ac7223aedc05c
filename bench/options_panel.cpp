// Cost of one frame of the open options panel over a screen: 64 binding buttons with their
// glow, the cycling buttons, four sliders and the texts, with the pointer resting on a
// binding button so that the binding search runs too. Run from the build folder (it reads
// Files/Common for the fonts and icons); SDL_VIDEODRIVER=dummy draws in software.
#include <chrono>
#include <cstdio>

#include "app.h"
#include "frame/assets.h"
#include "core/controls.h"
#include "frame/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "frame/options.h"
#include "core/settings.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/testhooks.h"
#include "tools/shared/cli.h"

const char* const kHelp =
    "usage: bench_options_panel\n"
    "Cost of one frame of the open options panel over a screen, the pointer on a binding\n"
    "button. Run it from the build folder (it reads Files/Common).\n"
    "\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  SDL_VIDEODRIVER=dummy ./bench_options_panel\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_options_panel", kHelp);
    cli.NoMore("takes no arguments");
    MyScrw = 800;
    MyScrh = 600;
    JScrw = 1280;
    JScrh = 960;
    if (!pf::OpenDisplay(MyScrw, MyScrh, 0, 60, false)) {
        std::printf("no display\n");
        return 1;
    }
    pf::SetVirtualResolution(JScrw, JScrh);
    pf::AutoMidHandle(true);
    const std::string home = pf::CurrentDir();
    if (pf::ChangeDir("Files/Common/")) {
        LoadFonts();
        CommonIconsF = pf::LoadImage("icons.png", 16, 16, 0, 64, pf::ImgMasked | pf::ImgFiltered);
        CommonIcons = pf::LoadImage("icons.png", 16, 16, 0, 64, pf::ImgMasked);
        pf::ChangeDir(home);
    }
    CreateDrawBudgets();
    SetDefaultOptions();
    CreateSticks();
    AvailablePlayers = 4;
    AuxDrivers = {"pulse", "alsa"};
    OptionScreen = 1;
    optin = 20;
    // The pointer on set 1's up button.
    pf::ScriptAt(pf::FrameNumber(), {pf::ScriptEvent::MouseMove, 0, 324, 54});

    constexpr int kFrames = 300;
    // The same frames without the panel, for the cost of clearing and presenting alone.
    const auto e0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
        pf::Cls();
        pf::Flip(false);
    }
    const double emptyMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - e0).count();
    double panelMs = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
        pf::Cls();
        const auto a = std::chrono::steady_clock::now();
        Option();
        panelMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
        pf::Flip(false);
    }
    const double frameMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("options panel: %.3f ms per frame to build, %.3f ms with the present "
                "(%.3f ms for an empty frame)\n",
                panelMs / kFrames, frameMs / kFrames, emptyMs / kFrames);
    return 0;
}
