// End-credits frames at their busiest: after the 16th pattern step (colour wave, wobble,
// full bounce), with the parade and a screen of text in view. Each frame runs the credits'
// steps, waits for the drawing threads and presents, without the pacing wait. Prints the
// median and worst frame times, the draws of one frame by class, and, with "engine", the
// main-draw budget the engine test gives on this machine against the frame's draws.
// Run from the build folder (it reads Files/):
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x960x24" ./bench_credits 1024x768 [frames] [engine]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/display.h"
#include "core/draw.h"
#include "frame/enginetest.h"
#include "core/fonts.h"
#include "frame/frame.h"
#include "core/ink.h"
#include "core/settings.h"
#include "core/stars.h"
#include "core/timeutil.h"
#include "frontend/credits.h"
#include "frontend/title.h"
#include "level/roster.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "bench/screen.h"
#include "play/camera.h"
#include "play/game.h"
#include "tools/shared/cli.h"

namespace {
using Clock = std::chrono::steady_clock;

}  // namespace

const char* const kHelp =
    "usage: bench_credits [WxH] [FRAMES] [engine]\n"
    "End-credits frames at their busiest: median and worst frame times, the draws of one frame\n"
    "by class, and with \"engine\" the main-draw budget the engine test gives on this machine.\n"
    "Run it from the build folder (it reads Files/).\n"
    "\n"
    "arguments:\n"
    "  WxH          the window size (default 1024x768)\n"
    "  FRAMES       frames to time, at least 60 (default 600)\n"
    "  engine       also run the engine test\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  SDL_VIDEODRIVER=dummy ./bench_credits 1024x768 120\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_credits", kHelp);
    int winW = 1024, winH = 768, frames = 600;
    cli.SizeAndFrames(winW, winH, frames);
    const bool engine = cli.Keyword("engine");
    cli.NoMore();
    if (!bench::OpenScreen("bench_credits", winW, winH, false)) return 1;
    const std::string home = pf::CurrentDir();
    pf::ChangeDir("Files/" + WeekFolder());
    const std::pair<int, const char*> sheets[] = {{1, "Plat"},   {3, "BG01"},   {7, "BG05"},
                                                  {15, "NME01"}, {16, "NME02"}, {17, "NME03"},
                                                  {18, "NME04"}, {19, "NME05"}, {24, "Font"}};
    for (const auto& [slot, name] : sheets) bench::LoadSheet(slot, name);
    stars = pf::LoadImage("stars_32.png", 32, 32, 0, 100, pf::ImgMasked | pf::ImgFiltered);
    pf::ChangeDir(home);
    if (!sprt[7] || !sprt[15] || !sprt[24]) {
        std::fprintf(stderr, "bench_credits: sprite sheets missing in Files/%s\n", WeekFolder().c_str());
        return 1;
    }
    SetDefaultOptions();
    CreateDrawBudgets();
    DrawMax[DrawParticle] = 500;  // the engine test's star budget
    RegisterBaddies();
    for (int n = 251; n <= 373; ++n)
        Credit[static_cast<size_t>(n)] = n % 4 == 0 ? "" : "A line of the credits, number " + std::to_string(n);
    cy = JScrh / 2 - 416;

    // The stage, then the state of a run just after its 16th pattern step.
    InkCPC();
    CreditsStage();
    SweepInk(255);
    CreditsRun run;
    for (int step = 0; step < 16; ++step) {
        run.patterndue = MMillisecs() - 1;
        run.inkdue = run.shuffledue = MMillisecs() + 100000000;
        CreditsHead(run);
    }
    run.patterndue = run.inkdue = run.shuffledue = MMillisecs() + 100000000;
    Jumpy[JumpyColourWave] = 3;
    Jumpy[JumpyBounce] = 100;
    run.captiony = -128;
    const float startScroll = 1130 - 0.285f * 7260;
    scrx = 2.3f * 7260;
    wavewimbletoe = 14520;

    std::printf("renderer: %s, window %dx%d, virtual %dx%d, %d frames\n", pf::RendererName().c_str(),
                winW, winH, JScrw, JScrh, frames);
    std::vector<double> ms;
    int drawsMain = 0, drawsGlow = 0, drawsStars = 0;
    for (int f = 0; f < 60 + frames; ++f) {
        credscroll = startScroll;  // the same screen of text in every frame
        const auto start = Clock::now();
        CreditsHead(run);
        BackLayer();
        Parade(run);
        RollText(run);
        pf::SubmitDraws(true);
        (void)pf::GrabPixmap(0, 0, 1, 1);  // waits for the drawing threads
        pf::Flip(false);
        const auto end = Clock::now();
        if (f >= 60) ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        drawsMain = DrawCount[DrawMain];
        drawsGlow = DrawCount[DrawGlow];
        drawsStars = DrawCount[DrawParticle];
    }
    std::printf("credits frame ms: median %.2f, 95th %.2f, worst %.2f\n", bench::Pct(ms, 0.5), bench::Pct(ms, 0.95),
                bench::Pct(ms, 1.0));
    std::printf("draws in one frame: main %d (back layer 1159), glow %d, particle %d\n", drawsMain,
                drawsGlow, drawsStars);
    if (engine) {
        AimFor(60, 0);
        std::printf("engine test budgets: main %d, glow %d; the frame needs main %d%s\n", DrawMax[DrawMain],
                    DrawMax[DrawGlow], drawsMain,
                    DrawMax[DrawMain] >= drawsMain ? " (fits)" : " (floor and parade cut)");
    }
    return 0;
}
