// The Hiscore tab's score panel with a chosen game: the best-score table, the history and the
// detail panel with all four stage rows titled (twelve reseeds of the level builder) and every
// enemy icon shown. 5,000 records sit in Highscores. Each frame calls Graph, waits for the
// drawing threads and presents, without the pacing wait. Prints the median, 99th and worst.
// "mixed": 100 days of 50 games, the shown day among them (nothing pruned, the list stays at
// 5,000). "oneday": all 5,000 games on the shown day, the list put back before every frame,
// so every call prunes it to the 50 newest and the table (a file that grew unseen).
// Run from the build folder (it reads Files/):
//   SDL_VIDEODRIVER=dummy taskset -c 0,1 ./bench_panel [WxH] [frames]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/mouse.h"
#include "core/settings.h"
#include "frontend/graph.h"
#include "frontend/title.h"
#include "frontend/titlestart.h"
#include "level/roster.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "bench/screen.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tools/shared/cli.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kDay = 744176;  // 10 March 2011, a Thursday
constexpr int kWeekday = 3;
constexpr int kRecords = 5000;

// Newest first; scores and statistics from a fixed pattern, no game draws.
RecordList<Scores> MakeRecords(bool oneDay) {
    RecordList<Scores> list;
    for (int i = 0; i < kRecords; ++i) {
        auto r = std::make_shared<Scores>();
        r->GameMode = oneDay ? kDay : kDay - i % 100;
        r->Timestamp = 2000000000LL - i * 600LL;
        r->Score = 1000 + (i * 7919LL) % 250000;
        r->Best[StatLevel] = i % 4;
        r->Best[StatTokens] = i % 97;
        r->Best[StatThrown] = i % 311;
        r->Best[StatStruck] = i % 13, r->Best[StatIced] = i % 7, r->Best[StatCaptured] = i % 5;
        r->Best[StatLost] = i % 6;
        for (int n = 11; n <= 14; ++n) r->Best[static_cast<size_t>(n)] = (i * 37 + n) % 64;
        list.push_back(r);
    }
    // The chosen game (the shown day's newest) reached the last stage.
    list.front()->Best[StatLevel] = 3;
    list.front()->Best[StatContinues] = 1;
    return list;
}

struct Result {
    std::vector<double> graph, frame;
    size_t listAfter = 0;
    bool chosen = false;
};

Result Run(bool oneDay, int frames) {
    const RecordList<Scores> all = MakeRecords(oneDay);
    Result res;
    Highscores = all;
    for (int f = 0; f < 60 + frames; ++f) {
        if (oneDay) Highscores = all;  // outside the timing
        for (auto& s : HighTable) s.reset();
        drawscore.reset();
        HoldMe = 1;
        fscroll = 0;
        const auto start = Clock::now();
        Graph(panelx, panelw, kDay, 0, 0, 1, kWeekday);
        const auto mid = Clock::now();
        pf::SubmitDraws(true);
        (void)pf::GrabPixmap(0, 0, 1, 1);  // waits for the drawing threads
        pf::Flip(false);
        const auto end = Clock::now();
        if (f >= 60) {
            res.graph.push_back(std::chrono::duration<double, std::milli>(mid - start).count());
            res.frame.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        res.chosen = drawscore == all.front();
    }
    res.listAfter = Highscores.size();
    Highscores.clear();
    return res;
}

void Print(const char* name, const Result& r) {
    std::printf("%s: list after %zu records, chosen game shown: %s\n", name, r.listAfter,
                r.chosen ? "yes" : "NO");
    std::printf("  Graph call ms:       median %.3f, 99th %.3f, worst %.3f\n", bench::Pct(r.graph, 0.5),
                bench::Pct(r.graph, 0.99), bench::Pct(r.graph, 1.0));
    std::printf("  with flush+present:  median %.3f, 99th %.3f, worst %.3f\n", bench::Pct(r.frame, 0.5),
                bench::Pct(r.frame, 0.99), bench::Pct(r.frame, 1.0));
}
}  // namespace

const char* const kHelp =
    "usage: bench_panel [WxH] [FRAMES]\n"
    "The Hiscore tab's score panel with 5,000 records, \"mixed\" (100 days of 50 games) and\n"
    "\"oneday\" (all on the shown day, pruned each call): median, 99th percentile and worst.\n"
    "Run it from the build folder (it reads Files/).\n"
    "\n"
    "arguments:\n"
    "  WxH          the window size (default 1024x768)\n"
    "  FRAMES       frames to time, at least 60 (default 600)\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  SDL_VIDEODRIVER=dummy ./bench_panel 1024x768 60\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_panel", kHelp);
    int winW = 1024, winH = 768, frames = 600;
    cli.SizeAndFrames(winW, winH, frames);
    cli.NoMore();
    if (!bench::OpenScreen("bench_panel", winW, winH, true)) return 1;
    const std::string home = pf::CurrentDir();
    pf::ChangeDir("Files/" + WeekFolder());
    for (int s = 15; s <= 19; ++s) bench::LoadSheet(s, "NME0" + std::to_string(s - 14));
    pf::ChangeDir(home);
    if (!CommonIconsF || !sprt[15] || !sprt[19]) {
        std::fprintf(stderr, "bench_panel: icons or sprite sheets missing in Files/\n");
        return 1;
    }
    SetDefaultOptions();
    CreateDrawBudgets();
    RegisterBaddies();
    ShowCheat = 1;  // every enemy icon in the stage rows
    mx = my = -1;   // the pointer off the panel
    panelw = MyScrw < 900 ? 415 : 335;
    panelx = JScrw - (panelw + 5);

    std::printf("renderer: %s, window %dx%d, virtual %dx%d, %d frames, %d records\n",
                pf::RendererName().c_str(), winW, winH, JScrw, JScrh, frames, kRecords);
    Print("mixed (100 days x 50)", Run(false, frames));
    Print("oneday (all 5,000 pruned each call)", Run(true, frames));
    return 0;
}
