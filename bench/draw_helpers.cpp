// Cost of the per-sprite helpers the game frame calls most: an ink with its shimmer, then
// put (plain + glow through the budget). Drawing itself is left to the platform, so this
// measures our own overhead per sprite.
#include <chrono>
#include <cstdio>

#include "core/draw.h"
#include "core/ink.h"
#include "core/write.h"
#include "tools/shared/cli.h"

const char* const kHelp =
    "usage: bench_draw_helpers\n"
    "Cost of the per-sprite helpers the game frame calls most: an ink with its shimmer, then put\n"
    "(plain and glow through the budget), our own overhead per sprite.\n"
    "\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  SDL_VIDEODRIVER=dummy ./bench_draw_helpers\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_draw_helpers", kHelp);
    cli.NoMore("takes no arguments");
    CreateDrawBudgets();
    DrawMax[DrawMain] = DrawMax[DrawGlow] = 1 << 30;
    InkCPC();
    SweepInk(5000);
    constexpr int kSprites = 200000;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kSprites; ++i) {
        Ink(i % 28, static_cast<float>(i % 1280), static_cast<float>(i % 960), 1);
        put(1, static_cast<float>(i % 1280), static_cast<float>(i % 960), i % 100, 1.2f);
    }
    const auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < kSprites / 20; ++i) Write(1, 100, 100, "SCORE 1234567", 1, 1, 1);
    const auto t2 = std::chrono::steady_clock::now();
    const double spriteNs = std::chrono::duration<double, std::nano>(t1 - t0).count() / kSprites;
    const double writeUs =
        std::chrono::duration<double, std::micro>(t2 - t1).count() / (kSprites / 20);
    std::printf("ink + put: %.1f ns per sprite\n", spriteNs);
    std::printf("Write of 13 characters: %.2f us\n", writeUs);
    return 0;
}
