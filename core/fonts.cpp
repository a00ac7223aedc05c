#include "core/fonts.h"

#include <algorithm>

#include "core/display.h"
#include "core/log.h"

std::array<pf::Font, 20> Font{};
std::array<pf::Font, 100> Fontb{};
std::string MainFont = "SVBasicManual";
std::string SubFont = "Blue Highway";

namespace {
constexpr const char* kDisplayFontFile = "Acknowledge TT Quorl.ttf";
constexpr int kStepBase[9] = {8, 12, 18, 24, 32, 40, 52, 64, 96};

int Pixels(int base, float factor) { return static_cast<int>(static_cast<float>(base) * factor); }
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
    std::vector<FontLoad> plan = {
        {false, 1, main, Pixels(24, f)}, {false, 2, main, Pixels(16, f2)},
        {false, 3, main, Pixels(16, f2)}, {false, 4, main, Pixels(20, f)},
        {false, 5, sub, Pixels(96, f)},  {false, 6, sub, Pixels(72, f)},
        {false, 7, sub, Pixels(32, f)},
    };
    const std::string families[3] = {main, sub, kDisplayFontFile};
    for (int fam = 0; fam < 3; ++fam)
        for (int s = 0; s <= 8; ++s)
            plan.push_back({true, fam * 10 + s, families[fam], Pixels(kStepBase[s], f)});
    return plan;
}

void LoadFonts() {
    MainFont = MyScrw > 800 ? "November" : "SVBasicManual";
    std::vector<std::string> missed;  // each file named once in the log
    for (const FontLoad& l : FontPlan(MyScrw)) {
        pf::Font& slot = l.byFamily ? Fontb[static_cast<size_t>(l.index)]
                                    : Font[static_cast<size_t>(l.index)];
        // Load before letting go of the old one: the same file at the same size is shared.
        const pf::Font loaded = pf::LoadFont(l.file, l.size);
        if (loaded == 0 && std::find(missed.begin(), missed.end(), l.file) == missed.end()) {
            missed.push_back(l.file);
            LogLoadFailure(l.file);
        }
        pf::FreeFont(slot);
        slot = loaded;
    }
}
