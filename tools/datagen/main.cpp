// Writes every data file the game reads: datagen FILES_DIR DATA_DIR
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/files.h"
#include "tools/datagen/generator.h"
#include "tools/shared/cli.h"
#include "tools/shared/outfolder.h"

namespace datagen {
namespace {
// One map shared by every Register. As a function-local static it is built on first use, so static
// Register objects in other files can add to it whatever order they start in. As a std::map it
// yields the steps sorted by name, which is the order main runs them in.
std::map<std::string, Step>& Steps() {
    static std::map<std::string, Step> steps;
    return steps;
}
}  // namespace

// A second step registered under an existing name replaces the first.
Register::Register(const std::string& name, Step step) { Steps()[name] = std::move(step); }

std::string Paths::Week() const {
    char buf[8];
    // Only the last three digits of the week are kept, zero-padded: week 51 gives "051", and so
    // does 1051.
    std::snprintf(buf, sizeof buf, "%03d", build::GameWeek % 1000);
    return files + "/" + buf;
}

}  // namespace datagen

namespace {
const char* const kHelp =
    "usage: datagen FILES_DIR DATA_DIR\n"
    "Writes every data file the game reads (sheets, sounds, songs, fonts, texts) into\n"
    "FILES_DIR, from code and from the hand-written files of DATA_DIR. The build runs it.\n"
    "\n"
    "arguments:\n"
    "  FILES_DIR    the game's data folder to fill (made if missing)\n"
    "  DATA_DIR     the source tree's data/ folder\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  ./datagen Files ../data\n";
}  // namespace

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "datagen", kHelp);
    std::vector<std::string> pos;
    while (!cli.Done()) {
        const std::string a = cli.Plain();
        // Only two plain words are taken: the files folder first, then the data folder.
        if (pos.size() == 2) cli.Fail(a + ": one word too many");
        pos.push_back(a);
    }
    if (pos.size() < 2) cli.Fail("needs FILES_DIR and DATA_DIR");
    const std::string files = pos[0], data = pos[1];
    if (!pf::IsFolder(data)) cli.Fail("DATA_DIR " + data + ": no such folder");
    datagen::Paths paths{files, data};
    // A run that fails takes away the folder it made: a half-made data folder is no use.
    tools::OutputFolder made;
    std::string why;
    if (!made.Make(files, why)) {
        std::fprintf(stderr, "datagen: cannot make %s: %s\n", files.c_str(), why.c_str());
        return 1;
    }
    // The shared, week and music folders are made before any step runs, so steps write straight
    // into them.
    for (const std::string& dir : {paths.Common(), paths.Week(), paths.Week() + "/music"}) {
        if (!pf::MakeFolder(dir)) {
            std::fprintf(stderr, "datagen: cannot make %s: %s\n", dir.c_str(), std::strerror(errno));
            made.Discard();
            return 1;
        }
    }
    // Every step runs even after one fails, so one run reports all failing steps. Any failure then
    // discards the whole output folder.
    int failed = 0;
    for (auto& [name, step] : datagen::Steps()) {
        if (!step(paths)) {
            std::fprintf(stderr, "datagen: step %s failed\n", name.c_str());
            ++failed;
        }
    }
    if (failed) made.Discard();
    return failed ? 1 : 0;
}
