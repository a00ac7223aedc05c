// Writes every data file the game reads: datagen FILES_DIR DATA_DIR
#include <cstdio>
#include <map>

#include "build_settings.h"
#include "platform/files.h"
#include "tools/datagen/generator.h"
#include "tools/shared/cli.h"

namespace datagen {
namespace {
std::map<std::string, Step>& Steps() {
    static std::map<std::string, Step> steps;
    return steps;
}
}  // namespace

Register::Register(const std::string& name, Step step) { Steps()[name] = std::move(step); }

std::string Paths::Week() const {
    char buf[8];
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
    if (cli.Left() < 2) cli.Fail("needs FILES_DIR and DATA_DIR");
    const std::string files = cli.Plain();
    const std::string data = cli.Plain();
    cli.NoMore();
    datagen::Paths paths{files, data};
    for (const std::string& dir : {paths.files, paths.Common(), paths.Week(), paths.Week() + "/music"}) {
        if (!pf::MakeFolder(dir)) {
            std::fprintf(stderr, "datagen: cannot make %s\n", dir.c_str());
            return 1;
        }
    }
    int failed = 0;
    for (auto& [name, step] : datagen::Steps()) {
        if (!step(paths)) {
            std::fprintf(stderr, "datagen: step %s failed\n", name.c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
