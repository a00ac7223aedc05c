// The four TrueType fonts, copied from Debian font packages under the names the game asks
// for, with each package's copyright file beside them. Family 1 is monospaced: the lit
// FROZEN and CREDIT letters are drawn over dim copies and must line up.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "tools/datagen/generator.h"

namespace {

struct Font {
    const char* target;
    const char* source;
    const char* package;
};

const char* const kDir = "/usr/share/fonts/truetype/dejavu/";

const Font kFonts[] = {
    {"SVBasicManual.ttf", "DejaVuSansMono.ttf", "fonts-dejavu-core"},         // family 1, <= 800 px
    {"November.ttf", "DejaVuSansMono-Bold.ttf", "fonts-dejavu-core"},         // family 1, > 800 px
    {"Blue Highway.ttf", "DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra"},  // family 2
    {"Acknowledge TT Quorl.ttf", "DejaVuSans-Bold.ttf", "fonts-dejavu-core"},  // family 3
};

bool Copy(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
    return static_cast<bool>(out.flush());
}

bool CopyFonts(const datagen::Paths& paths) {
    bool ok = true;
    const std::string licences = paths.Common() + "/font-licences";
    if (!pf::MakeFolder(licences)) return false;
    for (const Font& f : kFonts) {
        const std::string from = std::string(kDir) + f.source;
        if (!Copy(from, paths.Common() + "/" + f.target)) {
            std::fprintf(stderr, "datagen: cannot copy %s (install the Debian package %s)\n", from.c_str(), f.package);
            ok = false;
            continue;
        }
        const std::string doc = std::string("/usr/share/doc/") + f.package + "/copyright";
        if (!Copy(doc, licences + "/" + f.package + ".copyright")) {
            std::fprintf(stderr, "datagen: cannot copy %s\n", doc.c_str());
            ok = false;
        }
    }
    return ok;
}

const datagen::Register reg("fonts", CopyFonts);

}  // namespace
