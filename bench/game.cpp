// The cost of one game frame (update, draw submission and present; the pacing wait costs
// nothing on the virtual clock) on a busy level: level 4 of a Saturday, reached the way a
// game reaches it, the hero running right (Right held) so the camera sweeps on and the
// spawners fire as they come into reach, and jumping now and then. Prints the median, the
// 99th percentile and the worst of 2,000 frames, also as multiples of one full-screen copy
// timed in the same run, how many frames took over twice the median (and how many of those
// ran on one core: CPU time about the wall time, the drawing thread waiting for the main
// thread's core), and the five slowest frames with what they drew and the page faults they
// took; first of the level as it plays, then with 200 creatures and 24 pieces of ice kept
// live on screen (each piece sweeps all 1000 rows for hits every frame).
// Run from the build folder (it reads Files/), in a release build, on two cores:
//   SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c 0,1 ./bench_game [frames]
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// One full-screen copy (1280 x 960 pixels of 4 bytes), in ms: the unit the frame times are
// also given in, so that runs on other machines compare. The median of a few, timed here
// beside the frames.
double ScreenCopyMs() {
    using Clock = std::chrono::steady_clock;
    const size_t bytes = size_t{1280} * 960 * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
    std::vector<double> ms;
    for (int i = 0; i < 31; ++i) {
        from[static_cast<size_t>(i) * 4096 % bytes] = static_cast<unsigned char>(i);
        const auto t0 = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        asm volatile("" : : "r"(to.data()) : "memory");  // the copy is not optimised away
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// CPU time of the whole program: a frame that took long in wall time but not in CPU time
// waited for the machine.
double ProcessCpuMs() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Page faults of the whole program so far: a slow frame that faulted waited for memory
// the kernel had taken away or not yet given.
long PageFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

// What one frame cost and what it drew.
struct FrameCost {
    double ms = 0, cpu = 0;  // wall time, and CPU time of every thread of the program
    int live = 0;
    long faults = 0;
    long long sprites = 0, scaled = 0;
};

// Plays `frames` frames of a fresh Saturday level 4 and prints their median, 99th
// percentile and worst, in ms and in full-screen copies, and the five slowest frames.
void Measure(const char* what, int frames, double copyMs, const std::function<void()>& eachFrame) {
    StartDay(2026, 12, 19);
    ReachLevel(4);
    using Clock = std::chrono::steady_clock;
    std::vector<FrameCost> cost;
    cost.reserve(static_cast<size_t>(frames));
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
        const pf::DrawTally before = pf::DrawsQueued();
        const long f0 = PageFaults();
        const double c0 = ProcessCpuMs();
        const auto t0 = Clock::now();
        PlayFrame();
        const auto t1 = Clock::now();
        const double c1 = ProcessCpuMs();
        const long f1 = PageFaults();
        const pf::DrawTally after = pf::DrawsQueued();
        FrameCost f;
        f.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        f.cpu = c1 - c0;
        f.faults = f1 - f0;
        f.live = LiveRows();
        f.sprites = after.sprites - before.sprites;
        f.scaled = after.scaled - before.scaled;
        cost.push_back(f);
        mostLive = std::max(mostLive, f.live);
    }
    send(CtlRight, false);
    if (jumping) send(CtlButton2, false);
    CloseGame();
    InGame = 0;
    std::vector<double> sorted;
    for (const FrameCost& f : cost) sorted.push_back(f.ms);
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double p99 = sorted[sorted.size() * 99 / 100];
    const double worst = sorted.back();
    std::printf("game frame over %zu frames of a Saturday level 4, %s (most live objects %d):\n",
                cost.size(), what, mostLive);
    // The 99th percentile shows whether a bad worst frame is the level or the machine.
    std::printf("  median %.3f ms, 99th percentile %.3f ms, worst %.3f ms "
                "(budget 16.7 ms; aim below 4.2 ms); worst / median %.2f\n",
                median, p99, worst, worst / median);
    std::printf("  in full-screen copies (%.3f ms each): median %.1f, 99th percentile %.1f, "
                "worst %.1f\n",
                copyMs, median / copyMs, p99 / copyMs, worst / copyMs);
    // A slow frame that comes back at the same place from run to run is the game's; one that
    // moves is the machine's.
    std::vector<size_t> order(cost.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const size_t top = std::min<size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(top), order.end(),
                      [&](size_t a, size_t b) { return cost[a].ms > cost[b].ms; });
    // The typical frame, to read the slowest against.
    auto medianOf = [&](auto field) {
        std::vector<double> v;
        for (const FrameCost& f : cost) v.push_back(static_cast<double>(field(f)));
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    // A frame whose CPU time is about its wall time drew on one core: the drawing thread
    // waited for the cores the main thread had.
    int overTwice = 0, oneCore = 0;
    for (const FrameCost& f : cost) {
        if (f.ms <= 2 * median) continue;
        ++overTwice;
        oneCore += f.cpu < 1.3 * f.ms;
    }
    std::printf("  frames over twice the median: %d (%d of them on one core)\n", overTwice, oneCore);
    std::printf("  median frame: cpu %.2f ms, live rows %.0f, sprites %.0f, scaled %.0f\n",
                medianOf([](const FrameCost& f) { return f.cpu; }),
                medianOf([](const FrameCost& f) { return f.live; }),
                medianOf([](const FrameCost& f) { return f.sprites; }),
                medianOf([](const FrameCost& f) { return f.scaled; }));
    std::printf("  slowest frames:\n");
    for (size_t i = 0; i < top; ++i) {
        const FrameCost& f = cost[order[i]];
        std::printf("    frame %4zu  %6.2f ms (%5.1f copies, cpu %5.2f ms)  live rows %4d  "
                    "sprites %5lld  scaled %4lld  page faults %ld\n",
                    order[i], f.ms, f.ms / copyMs, f.cpu, f.live, f.sprites, f.scaled, f.faults);
    }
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
    // Timed before start-up: its copies stream far more memory than a frame touches, and
    // a game does nothing like it between its title screens and a level.
    const double copyMs = ScreenCopyMs();
    const std::string folder = HeadlessStartUp("Files", 2026, 12, 19);
    if (folder.empty()) {
        std::fprintf(stderr, "bench_game: run it from the build folder (no Files/?)\n");
        return 1;
    }
    // In a game the title and calendar run for seconds before a level, long enough for the
    // larger sprite sources asked for at start-up to load on their thread; here the level
    // follows at once, and its first frame would share the cores with their decoding.
    pf::WaitForLargerSources();
    Measure("as it plays", frames, copyMs, nullptr);
    Measure("200 creatures and 24 ice live", frames, copyMs, [] { Crowd(200, 24); });
    HeadlessCleanUp(folder);
    return 0;
}
