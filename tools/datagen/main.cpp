// Writes every data file the game reads: datagen FILES_DIR DATA_DIR
#include <cstdio>
#include <map>

#include "build_settings.h"
#include "platform/files.h"
#include "tools/datagen/generator.h"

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

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: datagen FILES_DIR DATA_DIR\n");
        return 2;
    }
    datagen::Paths paths{argv[1], argv[2]};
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
