// The song files of the level music, hand-written in data/music/ and copied as they are
// into the week folder's music/ after a check against the player's reading rules.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/datagen/generator.h"
#include "tools/datagen/song_rules.h"

namespace {

const char* const kSongs[] = {"World_01", "World_02", "World_03", "World_04", "World_05",
                              "World_06", "World_07", "World_10", "Incidental_01", "BossBattle"};

bool CopySongs(const datagen::Paths& paths) {
    bool ok = true;
    for (const char* song : kSongs) {
        const std::string from = paths.data + "/music/" + song + ".ini";
        const std::string to = paths.Week() + "/music/" + song + ".ini";
        std::ifstream in(from, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "datagen: missing song %s\n", from.c_str());
            ok = false;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        const std::vector<std::string> problems = songrules::Check(songrules::Read(text.str()));
        for (const std::string& p : problems) std::fprintf(stderr, "datagen: %s.ini: %s\n", song, p.c_str());
        if (!problems.empty()) {
            ok = false;
            continue;
        }
        std::ofstream out(to, std::ios::binary);
        out << text.str();
        if (!out.flush()) {
            std::fprintf(stderr, "datagen: cannot write %s\n", to.c_str());
            ok = false;
        }
    }
    return ok;
}

const datagen::Register reg("music_songs", CopySongs);

}  // namespace
