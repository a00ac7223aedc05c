// The cost of one game frame (update, draw submission and present; the pacing wait costs
// nothing on the virtual clock) on a busy level: level 4 of a Saturday, reached the way a
// game reaches it, the hero running right (Right held) so the camera sweeps on and the
// spawners fire as they come into reach, and jumping now and then. Prints the median and the worst of 2,000 frames, first of the
// level as it plays, then with 200 creatures and 24 pieces of ice kept live on screen (each
// piece sweeps all 1000 rows for hits every frame).
// Run from the build folder (it reads Files/), in a release build, on two cores:
//   SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c 0,1 ./bench_game [frames]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "app.h"
#include "core/controls.h"
#include "frame/display.h"
#include "level/world.h"
#include "platform/testhooks.h"
#include "play/camera.h"
#include "driver.h"
#include "play/game.h"
#include "play/player.h"
#include "tools/shared/cli.h"

namespace {

float* Fields(int r) { return &Obj[static_cast<size_t>(r * ObjFields)]; }

// Tops the pool up to `creatures` live creatures and `ice` live pieces of ice, spread over
// the screen (no random draws: the game's own sequence is left alone).
void Crowd(int creatures, int ice) {
    int haveBad = 0, haveIce = 0;
    for (int r = 0; r < ObjRows; ++r) {
        const float k = Fields(r)[okind];
        haveBad += k > 0 && k < 100;
        haveIce += k == KindIce;
    }
    for (int i = haveBad; i < creatures; ++i) {
        const int r = FreeObj();
        if (r < 0) return;
        float* o = Fields(r);
        std::fill(o, o + ObjFields, 0.0f);
        o[okind] = static_cast<float>(1 + i % 40);
        o[ox] = scrx + 64 + static_cast<float>((i * 37) % (JScrw - 128));
        o[oy] = static_cast<float>(cy + 64 * (2 + i % 11));
        o[oxs] = i % 2 ? 1.0f : -1.0f;
        o[omove] = MoveWalk;
        o[ohp] = 3;
        o[oalpha] = 1;
        o[ocol] = 26;
    }
    for (int i = haveIce; i < ice; ++i) {
        const int r = FreeObj();
        if (r < 0) return;
        float* o = Fields(r);
        std::fill(o, o + ObjFields, 0.0f);
        o[okind] = KindIce;
        o[ox] = px;
        o[oy] = py - 26;
        o[oxs] = static_cast<float>((i % 2 ? 1 : -1) * (6 + i % 9));
        o[oys] = -8;
        o[ospin] = 6;
        o[omove] = MoveHop;
        o[ohp] = 20;
        o[oalpha] = 1;
        o[ocol] = 26;
    }
}

// Plays `frames` frames of a fresh Saturday level 4 and prints their median and worst.
void Measure(const char* what, int frames, const std::function<void()>& eachFrame) {
    StartDay(2026, 12, 19);
    ReachLevel(4);
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    int mostLive = 0;
    const auto send = [](int control, bool down) {
        pf::ScriptAt(pf::FrameNumber(), {down ? pf::ScriptEvent::KeyDownEv : pf::ScriptEvent::KeyUpEv,
                                         KeyV[static_cast<size_t>(control)]});
    };
    send(CtlRight, true);
    std::mt19937 gen(7);  // its own generator: the game's draws are untouched
    bool jumping = false;
    for (int i = 0; i < frames && GameGoesOn(); ++i) {
        if (std::uniform_int_distribution<int>(0, 9)(gen) == 0) {
            jumping = !jumping;
            send(CtlButton2, jumping);
        }
        if (eachFrame) eachFrame();
        const auto t0 = Clock::now();
        PlayFrame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        mostLive = std::max(mostLive, LiveRows());
    }
    send(CtlRight, false);
    if (jumping) send(CtlButton2, false);
    CloseGame();
    InGame = 0;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf("game frame over %zu frames of a Saturday level 4, %s (most live objects %d):\n",
                ms.size(), what, mostLive);
    // The 99th percentile shows whether a bad worst frame is the level or the machine.
    std::printf("  median %.3f ms, 99th percentile %.3f ms, worst %.3f ms at frame %td "
                "(budget 16.7 ms; aim below 4.2 ms)\n",
                sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100], sorted.back(),
                std::max_element(ms.begin(), ms.end()) - ms.begin());
    // A slow frame that comes back at the same place from run to run is the game's; one that
    // moves is the machine's.
    std::vector<size_t> order(ms.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const size_t top = std::min<size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(top), order.end(),
                      [&](size_t a, size_t b) { return ms[a] > ms[b]; });
    std::printf("  slowest frames:");
    for (size_t i = 0; i < top; ++i) std::printf(" %zu (%.2f ms)", order[i], ms[order[i]]);
    std::printf("\n");
}

}  // namespace

const char* const kHelp =
    "usage: bench_game [FRAMES]\n"
    "The cost of one game frame on a busy level (level 4 of a Saturday, the hero running right),\n"
    "as it plays and with 200 creatures and 24 pieces of ice live: median and worst. Run it from\n"
    "the build folder (it reads Files/), in a release build, on two cores.\n"
    "\n"
    "arguments:\n"
    "  FRAMES       frames to time, at least 10 (default 2000)\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c 0,1 ./bench_game 500\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_game", kHelp);
    const int frames = cli.Done() ? 2000 : static_cast<int>(cli.Number("FRAMES", cli.Plain(), 10, 10000000));
    cli.NoMore();
    const std::string folder = HeadlessStartUp("Files", 2026, 12, 19);
    if (folder.empty()) {
        std::fprintf(stderr, "bench_game: run it from the build folder (no Files/?)\n");
        return 1;
    }
    Measure("as it plays", frames, nullptr);
    Measure("200 creatures and 24 ice live", frames, [] { Crowd(200, 24); });
    HeadlessCleanUp(folder);
    return 0;
}
