// Whole paced frames of the frame routine on the real clock, under a typical game load:
// CLS3d, the background gradient, ~800 sprites with their glow from the generated sheets
// (a screen of tiles, upright objects, turned and scaled ones), a line of bitmap-font
// text and a line of TrueType text, a comment now and then, and fps(). Prints the median
// and 95th percentile of Frametook (and of the measured frame period), and FramesPerSec.
// Run from the build folder (it reads Files/); the window size is the real display mode:
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x960x24" ./bench_frame 800x600
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x960x24" ./bench_frame 1280x960 [frames]
// QV_DRAW_THREADS=n sets the number of drawing threads.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app.h"
#include "frame/assets.h"
#include "core/controls.h"
#include "frame/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "frame/frame.h"
#include "core/ink.h"
#include "core/settings.h"
#include "core/write.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "bench/screen.h"
#include "records/popups.h"
#include "tools/shared/cli.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Thing {
    float x, y, vx, vy, rot, spin, size;
    int sheet, frame;
};

uint32_t gSeed = 2024;
int Next(int n) {
    gSeed = gSeed * 1103515245u + 12345u;
    return static_cast<int>((gSeed >> 8) % static_cast<uint32_t>(n));
}

}  // namespace

const char* const kHelp =
    "usage: bench_frame [WxH] [FRAMES] [split]\n"
    "Whole paced frames of the frame routine on the real clock under a typical game load; prints\n"
    "the median and 95th percentile of the frame's time and period, and the frame rate.\n"
    "Run it from the build folder (it reads Files/). QV_DRAW_THREADS=n sets the drawing threads.\n"
    "\n"
    "arguments:\n"
    "  WxH          the window size (default 800x600)\n"
    "  FRAMES       frames to time, at least 60 (default 600)\n"
    "  split        no pacing: time the draw calls, the rasterising and the present one by one\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  SDL_VIDEODRIVER=dummy ./bench_frame 800x600 120\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_frame", kHelp);
    int winW = 800, winH = 600, frames = 600;
    cli.SizeAndFrames(winW, winH, frames);
    // "split": no fps; times the draw calls, the rasterising and the present one by one.
    const bool split = cli.Keyword("split");
    cli.NoMore();
    if (!bench::OpenScreen("bench_frame", winW, winH, true)) return 1;
    const std::string home = pf::CurrentDir();
    pf::ChangeDir("Files/" + WeekFolder());
    bench::LoadSheet(1, "Plat");
    bench::LoadSheet(2, "Pickup");
    bench::LoadSheet(3, "BG01");
    bench::LoadSheet(15, "NME01");
    bench::LoadSheet(24, "Font");
    pf::ChangeDir(home);
    if (!sprt[1] || !sprt[3] || !sprt[24]) {
        std::fprintf(stderr, "bench_frame: sprite sheets missing in Files/%s\n",
                     WeekFolder().c_str());
        return 1;
    }
    CreateDrawBudgets();
    SetDefaultOptions();
    CreateSticks();
    InkCPC();
    SweepInk(5000);
    AvailablePlayers = 4;

    // 300 tiles (a screen of 64-pixel cells), 400 upright objects, 100 turned and scaled.
    std::vector<Thing> things;
    for (int i = 0; i < 300; ++i)
        things.push_back({static_cast<float>((i % 20) * 64 + 32), static_cast<float>((i / 20) * 64 + 32),
                          0, 0, 0, 0, 1, 3, Next(100)});
    for (int i = 0; i < 500; ++i) {
        const bool turned = i >= 400;
        things.push_back({static_cast<float>(Next(JScrw)), static_cast<float>(Next(JScrh)),
                          static_cast<float>(Next(7) - 3), static_cast<float>(Next(5) - 2),
                          turned ? static_cast<float>(Next(360)) : 0, turned ? 3.0f : 0,
                          turned ? 1.0f + static_cast<float>(Next(100)) / 100 : 1,
                          i % 3 == 0 ? 2 : (i % 3 == 1 ? 15 : 1), Next(100)});
    }

    std::printf("renderer: %s, window %dx%d, virtual %dx%d, %d frames\n",
                pf::RendererName().c_str(), winW, winH, JScrw, JScrh, frames);
    std::vector<int> took, rate;
    std::vector<double> period, work, splitRaster, splitPresent;
    LastFrame = pf::Millisecs();
    auto last = Clock::now();
    const int warm = 60;
    for (int f = 0; f < warm + frames; ++f) {
        const auto start = Clock::now();
        CLS3d(1);
        AddGradient();
        ResetDraw();
        for (Thing& t : things) {
            t.x += t.vx;
            t.y += t.vy;
            if (t.x < -32) t.x += JScrw + 64;
            if (t.x > JScrw + 32) t.x -= JScrw + 64;
            if (t.y < -32) t.y += JScrh + 64;
            if (t.y > JScrh + 32) t.y -= JScrh + 64;
            t.rot += t.spin;
            SetRot(t.rot);
            SetSize(t.size);
            SetCol(255, 255, 255, 1);
            put(t.sheet, t.x, t.y, t.frame, 1.2f);
        }
        ResetDraw();
        SetCol(255, 255, 255, 1);
        SetSize(0.5f);
        Write(1, 40, 40, "SCORE " + std::to_string(f * 10), 0, 0, 0);
        ResetDraw();
        pf::SetFont(Font[2]);
        Text(JScrw - 20, 20, "Frame " + std::to_string(f), 2, 0);
        if (f % 240 == 0) AddComment("A comment over the frame", 1);
        const auto drawn = Clock::now();
        if (split) {
            (void)pf::GrabPixmap(0, 0, 1, 1);
            const auto rastered = Clock::now();
            pf::Flip(false);
            const auto shown = Clock::now();
            if (f >= warm) {
                splitRaster.push_back(std::chrono::duration<double, std::milli>(rastered - drawn).count());
                splitPresent.push_back(std::chrono::duration<double, std::milli>(shown - rastered).count());
            }
        } else {
            fps(60, 0, 0);
        }
        const auto end = Clock::now();
        if (f >= warm) {
            took.push_back(Frametook);
            rate.push_back(FramesPerSec);
            period.push_back(std::chrono::duration<double, std::milli>(end - last).count());
            work.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
        }
        last = end;
    }
    if (split) {
        std::printf("draw calls %.2f ms, rasterising %.2f ms, present %.2f ms (medians)\n",
                    bench::Pct(work, 0.5), bench::Pct(splitRaster, 0.5), bench::Pct(splitPresent, 0.5));
        return 0;
    }
    const int below55 = static_cast<int>(std::count_if(rate.begin(), rate.end(), [](int r) { return r < 55; }));
    std::printf("Frametook ms: median %d, 95th %d, max %d\n", bench::Pct(took, 0.5), bench::Pct(took, 0.95),
                bench::Pct(took, 1.0));
    std::printf("frame period ms: median %.2f, 95th %.2f (draw calls before fps: median %.2f)\n",
                bench::Pct(period, 0.5), bench::Pct(period, 0.95), bench::Pct(work, 0.5));
    std::printf("FramesPerSec: median %d, 5th percentile %d, frames below 55: %d of %d\n",
                bench::Pct(rate, 0.5), bench::Pct(rate, 0.05), below55, frames);
    return 0;
}
