// How many 64x64 sprites, each a plain layer plus an additive glow layer at 1.2 times its
// size (the game's usual sprite), fit in one 60 fps frame. Prints the count for upright
// sprites and for turned ones, with the renderer in use, and where a frame's time goes:
// the drawing calls, running them into the back buffer, and presenting.
//   bench_sprites                        (window surface with SDL_VIDEODRIVER=dummy)
//   xvfb-run -a bench_sprites            (window surface on llvmpipe, the GL renderer on a GPU)
//   QV_PRESENT=texture xvfb-run -a bench_sprites   (the GL renderer in any case)
// QV_DRAW_THREADS=n sets the number of drawing threads (default: the cores, at most 4).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/sprite_art.h"
#include "platform/gfx.h"
#include "tools/shared/cli.h"

namespace {

using namespace pf;
using Clock = std::chrono::steady_clock;

constexpr int kW = 1280, kH = 960;
constexpr double kBudgetMs = 1000.0 / 60.0;

struct Sprite {
    float x, y, rot;
    int r, g, b;
};

struct Times {
    double draw = 0, raster = 0, present = 0;
    double total() const { return draw + raster + present; }
};

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// One frame of n sprites, split into its parts (medians of a few frames).
Times Frame(Image plain, Image glow, const std::vector<Sprite>& all, int n, bool turned) {
    std::vector<double> draw, raster, present, total;
    for (int rep = 0; rep < 15; ++rep) {
        const auto t0 = Clock::now();
        Cls();
        for (int i = 0; i < n; ++i) {
            const Sprite& s = all[i % all.size()];
            SetColor(s.r, s.g, s.b);
            SetRotation(turned ? s.rot : 0);
            SetAlpha(1);
            SetBlend(BlendMode::Alpha);
            SetScale(1, 1);
            DrawImage(plain, s.x, s.y);
            SetBlend(BlendMode::Light);
            SetAlpha(0.8f);
            SetScale(1.2f, 1.2f);
            DrawImage(glow, s.x, s.y);
        }
        const auto t1 = Clock::now();
        (void)GrabPixmap(0, 0, 1, 1);  // every queued draw is in the back buffer now
        const auto t2 = Clock::now();
        Flip();
        const auto t3 = Clock::now();
        draw.push_back(Ms(t0, t1));
        raster.push_back(Ms(t1, t2));
        present.push_back(Ms(t2, t3));
        total.push_back(Ms(t0, t3));
    }
    auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    Times t;
    t.draw = median(draw);
    t.raster = median(raster);
    t.present = median(present);
    // Scale the parts to the median total, so that they add up.
    const double sum = t.total(), med = median(total);
    if (sum > 0) {
        t.draw *= med / sum;
        t.raster *= med / sum;
        t.present *= med / sum;
    }
    return t;
}

int MostInBudget(Image plain, Image glow, const std::vector<Sprite>& all, bool turned) {
    int lo = 0, hi = 64;
    while (Frame(plain, glow, all, hi, turned).total() <= kBudgetMs && hi < 1 << 20) {
        lo = hi;
        hi *= 2;
    }
    while (hi - lo > std::max(8, lo / 50)) {
        const int mid = (lo + hi) / 2;
        (Frame(plain, glow, all, mid, turned).total() <= kBudgetMs ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace

const char* const kHelp =
    "usage: bench_sprites\n"
    "How many 64x64 sprites with their glow fit in one 60 fps frame, upright and turned, and\n"
    "where a frame's time goes. QV_DRAW_THREADS=n sets the drawing threads.\n"
    "\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  SDL_VIDEODRIVER=dummy ./bench_sprites\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_sprites", kHelp);
    cli.NoMore("takes no arguments");
    if (!OpenDisplay(kW, kH, 0, 60, false)) {
        std::fprintf(stderr, "bench_sprites: cannot open a display\n");
        return 1;
    }
    SetVirtualResolution(kW, kH);
    AutoMidHandle(true);
    const auto plainPx = Art(false), glowPx = Art(true);
    const Image plain = CreateImage(64, 64, plainPx.data(), 1, ImgMasked | ImgFiltered);
    const Image glow = CreateImage(64, 64, glowPx.data(), 1, ImgMasked | ImgFiltered);

    std::vector<Sprite> all;
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFF;
    };
    for (int i = 0; i < 4096; ++i)
        all.push_back({static_cast<float>(next() % kW), static_cast<float>(next() % kH),
                       static_cast<float>(next() % 360), 128 + static_cast<int>(next() % 128),
                       128 + static_cast<int>(next() % 128), 128 + static_cast<int>(next() % 128)});

    std::printf("renderer: %s, back buffer %dx%d\n", RendererName().c_str(), kW, kH);
    (void)Frame(plain, glow, all, 200, false);  // warm up
    const Times base = Frame(plain, glow, all, 0, false);
    std::printf("empty frame (clear, upload, present): %.2f ms\n", base.total());
    for (bool turned : {false, true}) {
        const int n = MostInBudget(plain, glow, all, turned);
        const Times t = Frame(plain, glow, all, n, turned);
        const double per = n ? (t.total() - base.total()) * 1000.0 / n : 0.0;
        std::printf("%s: %d sprites + glow in one 60 fps frame (%.1f us each; draw calls %.2f ms, "
                    "rasterising %.2f ms, present %.2f ms)\n",
                    turned ? "turned " : "upright", n, per, t.draw, t.raster, t.present);
    }
    FreeImage(plain);
    FreeImage(glow);
    CloseDisplay();
    return 0;
}
