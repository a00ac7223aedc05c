#include "core/fonts.h"

#include <algorithm>
#include <cmath>

#include "state/display.h"
#include "core/log.h"

std::array<pf::Font, 20> Font{};
std::array<pf::Font, 100> Fontb{};
std::string MainFont = "SVBasicManual";
std::string SubFont = "Blue Highway";

namespace {
constexpr const char* kDisplayFontFile = "Acknowledge TT Quorl.ttf";
constexpr int kStepBase[9] = {8, 12, 18, 24, 32, 40, 52, 64, 96};

int Pixels(int base, float factor) { return static_cast<int>(static_cast<float>(base) * factor); }

// The main font is sized by its line, not its em, so a size-16 line fits the panel's 16-pixel
// rows. On narrow screens its sizes grow, but the panel's rows do not: there its glyphs are
// set in the size over the second factor, so every text keeps the line it is laid out on.
int MainLine(int width, int size) {
    return static_cast<int>(std::lround(static_cast<float>(size) / SecondFactor(width)));
}
}  // namespace

int UseFont(int family, int step) {
    if (family < 1 || family > 3) family = 1;
    if (step < 0 || step > 8) step = 0;
    pf::SetFont(Fontb[static_cast<size_t>((family - 1) * 10 + step)]);
    return 0;
}

float SizeFactor(int width) {
    if (width < 600) return 1.5f;
    if (width < 900) return 1.2f;
    return 1.0f;
}

float SecondFactor(int width) {
    if (width < 600) return 2.0f;
    if (width < 900) return 1.4f;
    return 1.0f;
}

std::vector<FontLoad> FontPlan(int width) {
    const float f = SizeFactor(width), f2 = SecondFactor(width);
    const std::string main = (width > 800 ? "November" : "SVBasicManual") + std::string(".ttf");
    const std::string sub = SubFont + ".ttf";
    auto mainAt = [&](bool byFamily, int index, int size) {
        return FontLoad{byFamily, index, main, size, MainLine(width, size)};
    };
    std::vector<FontLoad> plan = {
        mainAt(false, 1, Pixels(24, f)),  mainAt(false, 2, Pixels(16, f2)),
        mainAt(false, 3, Pixels(16, f2)), mainAt(false, 4, Pixels(20, f)),
        {false, 5, sub, Pixels(96, f)},   {false, 6, sub, Pixels(72, f)},
        {false, 7, sub, Pixels(32, f)},
    };
    for (int s = 0; s <= 8; ++s) plan.push_back(mainAt(true, s, Pixels(kStepBase[s], f)));
    const std::string others[2] = {sub, kDisplayFontFile};
    for (int fam = 1; fam < 3; ++fam)
        for (int s = 0; s <= 8; ++s)
            plan.push_back({true, fam * 10 + s, others[fam - 1], Pixels(kStepBase[s], f)});
    return plan;
}

void LoadFonts() {
    MainFont = MyScrw > 800 ? "November" : "SVBasicManual";
    std::vector<std::string> missed;  // each file named once in the log
    for (const FontLoad& l : FontPlan(MyScrw)) {
        pf::Font& slot = l.byFamily ? Fontb[static_cast<size_t>(l.index)]
                                    : Font[static_cast<size_t>(l.index)];
        // Load before letting go of the old one: the same file at the same size is shared.
        const pf::Font loaded = pf::LoadFont(l.file, l.size, l.line);
        if (loaded == 0 && std::find(missed.begin(), missed.end(), l.file) == missed.end()) {
            missed.push_back(l.file);
            LogLoadFailure(l.file);
        }
        pf::FreeFont(slot);
        slot = loaded;
    }
}
