// The cost of one game frame (update, draw submission and present; the pacing wait costs
// nothing on the virtual clock) on a busy level: level 4 of a Saturday, reached the way a
// game reaches it, the hero running right (Right held) so the camera sweeps on and the
// spawners fire as they come into reach, and jumping now and then. Prints the median and
// the worst of 2,000 frames.
// Run from the build folder (it reads Files/), in a release build, on two cores:
//   SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c 0,1 ./bench_game [frames]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/controls.h"
#include "platform/testhooks.h"
#include "play/driver.h"
#include "play/game.h"

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    const std::string folder = HeadlessStartUp("Files", 2026, 12, 19);
    if (folder.empty()) {
        std::fprintf(stderr, "bench_game: run it from the build folder (no Files/?)\n");
        return 1;
    }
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
        const auto t0 = Clock::now();
        PlayFrame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        mostLive = std::max(mostLive, LiveRows());
    }
    CloseGame();
    HeadlessCleanUp(folder);
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf("game frame over %zu frames of a Saturday level 4 (most live objects %d):\n",
                ms.size(), mostLive);
    // The 99th percentile shows whether a bad worst frame is the level or the machine.
    std::printf("  median %.3f ms, 99th percentile %.3f ms, worst %.3f ms at frame %td "
                "(budget 16.7 ms; aim below 4.2 ms)\n",
                sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100], sorted.back(),
                std::max_element(ms.begin(), ms.end()) - ms.begin());
    return 0;
}
