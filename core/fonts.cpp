#include "core/fonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "state/display.h"
#include "core/log.h"

std::array<pf::Font, 20> Font{};
std::array<pf::Font, 100> Fontb{};
std::string MainFont = "SVBasicManual";
std::string SubFont = "Blue Highway";

namespace {
// The main font at line heights 15 down to 6, for labels that would not fit their boxes.
constexpr int kLabelLines = 10;
std::array<pf::Font, kLabelLines> gLabelFonts{};
int gFontSteps = 0;
int LabelLine(int i) { return 15 - i; }
}  // namespace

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
    // Slot 2 also sets the F12 overlay, drawn at 1.5 on rows 20 px apart: a 13 px line keeps
    // those rows apart and still fits the panel's 16 px rows.
    constexpr int kPanelLine = 13;
    std::vector<FontLoad> plan = {
        mainAt(false, 1, Pixels(24, f)),  {false, 2, main, Pixels(16, f2), kPanelLine},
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
    const std::string main = MainFont + ".ttf";
    for (int i = 0; i < kLabelLines; ++i) {
        const int line = LabelLine(i);
        const pf::Font loaded = pf::LoadFont(main, Pixels(line, SecondFactor(MyScrw)), line);
        pf::FreeFont(gLabelFonts[static_cast<size_t>(i)]);
        gLabelFonts[static_cast<size_t>(i)] = loaded;
    }
    ++gFontSteps;
}

int FontSteps() { return gFontSteps; }

namespace {
// Where a label may break in two: before the word after a blank, else before a capital
// that follows a small letter ("ScrollLock"); 0 when nowhere.
size_t BreakAt(const std::string& t) {
    const size_t blank = t.find(' ');
    if (blank != std::string::npos && blank > 0 && blank + 1 < t.size()) return blank;
    for (size_t i = 1; i < t.size(); ++i)
        if (std::islower(static_cast<unsigned char>(t[i - 1])) && std::isupper(static_cast<unsigned char>(t[i])))
            return i;
    return 0;
}

// Each line centred by its width: its glyphs (which may reach past the advances) inside w,
// the lines' height inside h.
bool Fits(const std::vector<std::string>& lines, int w, int h) {
    for (const std::string& l : lines) {
        const int width = pf::TextWidth(l);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (width > w) return false;
        if (pf::TextInk(l, x0, y0, x1, y1) && (2 * x0 < width - w || 2 * x1 > width + w)) return false;
    }
    return pf::TextHeight(lines.front()) * static_cast<int>(lines.size()) <= h;
}
}  // namespace

FittedLabel FitLabel(const std::string& text, int w, int h) {
    const pf::Font was = pf::GetFont();
    FittedLabel out{was, {text}};
    if (Fits(out.lines, w, h)) return out;
    std::vector<std::vector<std::string>> ways = {{text}};
    if (const size_t at = BreakAt(text)) {
        const size_t next = text[at] == ' ' ? at + 1 : at;
        ways.push_back({text.substr(0, at), text.substr(next)});
    }
    bool found = false;
    for (int i = 0; i < kLabelLines && !found; ++i) {
        const pf::Font f = gLabelFonts[static_cast<size_t>(i)];
        if (f == 0) continue;
        pf::SetFont(f);
        for (const std::vector<std::string>& lines : ways) {
            out = {f, lines};
            if (Fits(lines, w, h)) {
                found = true;
                break;
            }
        }
    }
    pf::SetFont(was);
    return out;
}

