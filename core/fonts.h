// The fonts: TrueType handles by role slot, and three families in nine size steps. Sizes
// follow the real display width, growing on small displays.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/gfx.h"

// Font handles by role slot 1..7: 1 the frame routine's, 2 the options panel's, 3 the score
// graph and pop-ups', 4 an unused graph's, 5 and 6 the title and notices', 7 the title and
// the pause screen's.
extern std::array<pf::Font, 20> Font;
// Family f (1..3) at size step s (0..8) at (f - 1) * 10 + s.
extern std::array<pf::Font, 100> Fontb;
extern std::string MainFont;  // "SVBasicManual" up to 800 pixels wide, else "November"
extern std::string SubFont;   // "Blue Highway"

// Selects a family (1..3, others count as 1) at a step (0..8, others count as 0) for
// drawing and measuring text. Returns 0.
int UseFont(int family, int step);

// Size factors for a real display width: 1 from 900 up, 1.2 below, 1.5 below 600; the
// second factor (two role slots only) 1, 1.4, 2.0.
float SizeFactor(int width);
float SecondFactor(int width);

// One font the font step loads: into Font (role) or Fontb (byFamily), at its index.
struct FontLoad {
    bool byFamily;
    int index;
    std::string file;
    int size;
    int line = 0;  // line height the face is scaled to; 0: sized by its em
};
// Every load of the font step for a real display width, in load order.
std::vector<FontLoad> FontPlan(int width);
// The font step: loads the plan for MyScrw from the current folder ("Common/").
void LoadFonts();
// How many font steps have run: whatever was measured in the fonts of an earlier step is
// measured again.
int FontSteps();

// A label set to fit a box: the font and one or two lines.
struct FittedLabel {
    pf::Font font = 0;
    std::vector<std::string> lines;
};
// The label in the current font when it fits w x h there; otherwise in the largest of the
// main font's smaller sizes (lines 15 down to 6 pixels high) that holds it, on one line or
// on two, split where a word or a capital begins. Nothing holds it: the smallest size.
FittedLabel FitLabel(const std::string& text, int w, int h);
