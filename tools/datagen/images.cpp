// The image step: writes every PNG the game loads (sheet pairs, icons, logos, stars, arcs,
// calendar grid and badges). Sheets render in parallel; each file is independent, so the
// output does not depend on the order they finish in.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tools/datagen/art.h"
#include "tools/datagen/generator.h"

namespace {

struct Job {
    std::string name;  // for messages and the QV_ART_ONLY filter
    std::function<bool()> run;
};

bool SavePair(const art::SheetArt& s, const std::string& raw, const std::string& glow) {
    art::Canvas plain = art::RenderPlain(s);
    art::Canvas halo = art::RenderGlow(s, plain);
    return art::SaveCanvas(plain, raw) && art::SaveCanvas(halo, glow);
}

std::vector<Job> Jobs(const datagen::Paths& paths) {
    const std::string common = paths.Common() + "/";
    const std::string week = paths.Week() + "/";
    std::vector<Job> jobs;
    auto pair = [&](const std::string& stem, std::function<art::SheetArt()> make) {
        jobs.push_back({stem, [=] { return SavePair(make(), week + stem + "Raw.png", week + stem + "Glow.png"); }});
    };
    // Sheets the game also draws at 2x and more get their plain layer at 2x and 4x as well,
    // for the drawing to magnify less (the glow is a soft blur: it has nothing to sharpen).
    auto larger = [&](const std::string& path, std::function<art::SheetArt()> make) {
        const std::string stem = path.substr(0, path.size() - 4);
        for (int k : {2, 4})
            jobs.push_back({stem + "@" + std::to_string(k) + "x", [=] {
                                return art::SaveCanvas(art::RenderPlain(art::ScaledSheet(make(), k)),
                                                       stem + "@" + std::to_string(k) + "x.png");
                            }});
    };
    auto largePair = [&](const std::string& stem, std::function<art::SheetArt()> make) {
        pair(stem, make);
        larger(week + stem + "Raw.png", make);
    };
    auto single = [&](const std::string& path, std::function<art::Canvas()> make) {
        jobs.push_back({path, [=] { return art::SaveCanvas(make(), path); }});
    };
    auto sheet = [&](const std::string& path, std::function<art::SheetArt()> make) {
        jobs.push_back({path, [=] { return art::SaveCanvas(art::RenderPlain(make()), path); }});
    };

    largePair("Plat", art::HeroSheet);
    largePair("Pickup", art::PickupSheet);
    for (int w : {1, 2, 3, 4, 5, 6, 7, 10}) {
        char stem[8];
        std::snprintf(stem, sizeof stem, "BG%02d", w);
        pair(stem, [w] { return art::WorldSheet(w); });
    }
    for (int n = 1; n <= 5; ++n) {
        char stem[8];
        std::snprintf(stem, sizeof stem, "NME%02d", n);
        largePair(stem, [n] { return art::CreatureSheet(n); });
    }
    largePair("Font", art::FontSheet);
    sheet(common + "icons.png", art::IconSheet);
    larger(common + "icons.png", art::IconSheet);
    single(common + "logo.png", art::CommonLogo);
    single(common + "Pemblish.png", art::PemblishLogo);
    single(week + "logo.png", art::GameLogo);
    single(week + "stars_32.png", art::StarImage);
    single(week + "arc.png", art::ArcImage);
    single(week + "grid.png", art::GridImage);
    sheet(week + "badges.png", art::BadgeSheet);
    return jobs;
}

bool MakeImages(const datagen::Paths& paths) {
    std::vector<Job> jobs = Jobs(paths);
    if (const char* only = std::getenv("QV_ART_ONLY")) {
        std::vector<Job> kept;
        for (Job& j : jobs)
            if (j.name.find(only) != std::string::npos) kept.push_back(std::move(j));
        jobs = std::move(kept);
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            if (!jobs[i].run()) {
                std::fprintf(stderr, "datagen: could not write %s\n", jobs[i].name.c_str());
                ok = false;
            }
        }
    };
    unsigned n = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < n; ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
    return ok;
}

const datagen::Register kImages("images", MakeImages);

}  // namespace
