// The rasteriser's cost per drawing path, on one thread and in CPU time (so that other
// work on the machine barely moves it): microseconds per frame drawn (64x64 unless
// named), and nanoseconds per pixel covered.
//   SDL_VIDEODRIVER=dummy bench_raster [words a case's name must hold]
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include "bench/sprite_art.h"
#include "platform/gfx.h"
#include "tools/shared/cli.h"

namespace {

using namespace pf;

constexpr int kW = 1280, kH = 960;

// Reads the CPU time used by the calling thread alone, in milliseconds, so time spent by other
// processes does not count.
double CpuMs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec * 1e-6;
}

// CPU milliseconds to run n draws (the least of a few runs: other work on the machine
// only ever adds).
double Cost(int n, const std::function<void(int)>& draw) {
    std::vector<double> t;
    for (int rep = 0; rep < 9; ++rep) {
        // The clear and the first GrabPixmap run before t0, so the clear finishes outside the
        // timing. The second GrabPixmap, after the draws, makes the queued draws count inside it.
        Cls();
        (void)GrabPixmap(0, 0, 1, 1);
        const double t0 = CpuMs();
        for (int i = 0; i < n; ++i) draw(i);
        (void)GrabPixmap(0, 0, 1, 1);
        t.push_back(CpuMs() - t0);
    }
    return *std::min_element(t.begin(), t.end());
}

}  // namespace

const char* const kHelp =
    "usage: bench_raster [TEXT]\n"
    "The rasteriser's cost per drawing path, on one thread and in CPU time: microseconds per\n"
    "frame drawn and nanoseconds per pixel covered, then text and clearing.\n"
    "\n"
    "arguments:\n"
    "  TEXT         only the cases whose name holds TEXT (and nothing else)\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  SDL_VIDEODRIVER=dummy ./bench_raster turned\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_raster", kHelp);
    const std::string only = cli.Done() ? "" : cli.Plain();
    cli.NoMore();
    // The third argument 1 overwrites any QV_DRAW_THREADS already in the environment. It is set
    // before OpenDisplay, asking for a single drawing thread.
    setenv("QV_DRAW_THREADS", "1", 1);
    if (!OpenDisplay(kW, kH, 0, 60, false)) {
        std::fprintf(stderr, "bench_raster: cannot open a display\n");
        return 1;
    }
    SetVirtualResolution(kW, kH);
    AutoMidHandle(true);
    const auto plainPx = Art(false), glowPx = Art(true);
    const Image plain = CreateImage(64, 64, plainPx.data(), 1, ImgMasked | ImgFiltered);
    const Image glow = CreateImage(64, 64, glowPx.data(), 1, ImgMasked | ImgFiltered);
    // The glow pixels again but without ImgFiltered, for the nearest-sampling cases set against
    // the filtered glow.
    const Image sharp = CreateImage(64, 64, glowPx.data(), 1, ImgMasked);
    std::vector<uint32_t> full(64 * 64, RGBA(200, 150, 100, 255));
    // Every pixel is the same colour with alpha 255 and there is no ImgMasked, so the whole 64x64
    // square is covered.
    const Image opaque = CreateImage(64, 64, full.data(), 1, ImgFiltered);
    std::vector<uint32_t> dot(12 * 12);
    for (int i = 0; i < 144; ++i) {
        // Distance from the 12x12 centre at 5.5: a centre pixel (d ≈ 0.71) gets 255 - 28 = 227,
        // while a corner (d ≈ 7.78) goes below zero and is clamped to 0.
        const float dx = i % 12 - 5.5f, dy = i / 12 - 5.5f;
        const int c = std::max(0, 255 - static_cast<int>(40 * std::sqrt(dx * dx + dy * dy)));
        dot[i] = RGBA(c, c, c, 255);
    }
    const Image spark = CreateImage(12, 12, dot.data(), 1, ImgMasked | ImgFiltered);

    constexpr int kN = 2000;
    // x = i*397 mod 1216 + 32 and y = i*211 mod 896 + 32 keep positions 32 pixels from each edge;
    // i = 5 gives (801, 191).
    auto pos = [](int i, float& x, float& y) {
        x = static_cast<float>((i * 397) % (kW - 64) + 32);
        y = static_cast<float>((i * 211) % (kH - 64) + 32);
    };
    struct Case {
        const char* name;
        Image img;
        BlendMode mode;
        float scale, rot, alpha;
        bool tint;
    };
    const Case cases[] = {
        {"upright 1:1, Alpha, line art", plain, BlendMode::Alpha, 1, 0, 1, true},
        {"upright 1:1, Alpha, opaque", opaque, BlendMode::Alpha, 1, 0, 0.5f, true},
        {"upright 1:1, Solid, opaque", opaque, BlendMode::Solid, 1, 0, 1, false},
        {"upright 1:1, Light, glow", glow, BlendMode::Light, 1, 0, 0.8f, true},
        {"mirrored 1:1, Alpha, line art", plain, BlendMode::Alpha, -1, 0, 1, true},
        {"upright x1.2, Light, glow, filtered", glow, BlendMode::Light, 1.2f, 0, 0.8f, true},
        {"upright x1.2, Light, glow, nearest", sharp, BlendMode::Light, 1.2f, 0, 0.8f, true},
        {"upright x1.2, Alpha, opaque, filtered", opaque, BlendMode::Alpha, 1.2f, 0, 0.5f, true},
        {"turned, Alpha, line art, filtered", plain, BlendMode::Alpha, 1, 30, 1, true},
        {"turned x1.2, Light, glow, filtered", glow, BlendMode::Light, 1.2f, 30, 0.8f, true},
        {"turned x1.2, Light, glow, nearest", sharp, BlendMode::Light, 1.2f, 30, 0.8f, true},
        {"turned, Shade, opaque, filtered", opaque, BlendMode::Shade, 1, 30, 1, true},
        {"particle 12x12 upright, Light", spark, BlendMode::Light, 1, 0, 0.8f, true},
        {"particle 12x12 x1.5, Light", spark, BlendMode::Light, 1.5f, 0, 0.8f, true},
        {"particle 12x12 turned x1.5, Light", spark, BlendMode::Light, 1.5f, 30, 0.8f, true},
    };
    // A filter that matches no case stops the run before any timing.
    if (!only.empty() && std::none_of(std::begin(cases), std::end(cases),
                                      [&](const Case& c) { return std::strstr(c.name, only.c_str()); }))
        cli.Fail(only + ": no case's name holds it");
    std::printf("one drawing thread, CPU time; %d draws a case\n", kN);
    for (const Case& c : cases) {
        if (!only.empty() && !std::strstr(c.name, only.c_str())) continue;
        SetBlend(c.mode);
        // The vertical scale is the absolute value, so a negative scale mirrors horizontally only.
        SetScale(c.scale, std::fabs(c.scale));
        SetRotation(c.rot);
        SetAlpha(c.alpha);
        // Tinted cases draw with colour (220, 180, 255), the others with white.
        SetColor(c.tint ? 220 : 255, c.tint ? 180 : 255, 255);
        const double ms = Cost(kN, [&](int i) {
            float x, y;
            pos(i, x, y);
            DrawImage(c.img, x, y);
        });
        // Pixels covered is the image area times scale squared, which ignores rotation and keeps
        // mirrored cases positive: 64x64 at 1.2 is 5,898, and 12x12 at 1.5 is 324.
        const double px = ImageWidth(c.img) * ImageHeight(c.img) * c.scale * c.scale;
        // ms * 1000 / kN is microseconds a draw and ms * 1e6 / kN / px nanoseconds a pixel; 10 ms
        // for 2,000 upright 64x64 draws gives 5 us and about 1.22 ns.
        std::printf("%-40s %6.2f us a frame, %5.2f ns a pixel\n", c.name, ms * 1000 / kN,
                    ms * 1e6 / kN / px);
    }
    // A filtered run ends after its cases, without the text and clearing timings.
    if (!only.empty()) return 0;
    // Drawing state goes back to unscaled, unrotated, opaque, Alpha and white, so the last case's
    // settings do not carry into the text timing.
    SetScale(1, 1);
    SetRotation(0);
    SetAlpha(1);
    SetBlend(BlendMode::Alpha);
    SetColor(255, 255, 255);
    const double text = Cost(200, [&](int i) {
        DrawText("The quick brown fox jumps over 13 lazy dogs", 10, static_cast<float>(i % 900));
    });
    std::printf("%-40s %6.2f us a line of 43 characters\n", "text, built-in font", text * 1000 / 200);
    // One timed Cls per repetition; Cost has already cleared outside the timing just before it.
    const double cls = Cost(1, [&](int) { Cls(); });
    std::printf("%-40s %6.2f ms\n", "clear", cls);
    return 0;
}
