/*
 * Option runs the panel each frame. It reads the mouse, slides optin 32 pixels toward open or
 * closed, and draws the band. It then draws the graphics controls (title screen only), the
 * frame-skip button, Apply, up to four binding sets and the right column. Every control places
 * itself relative to optin, so it slides with the band. The controls write Options and KeyV
 * directly, and only Apply saves them and changes the display mode.
 */
#include "core/options.h"

#include <array>

#include "core/app.h"
#include "core/assets.h"
#include "core/controls.h"
#include "core/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/mouse.h"
#include "core/settings.h"
#include "core/shutdown.h"
#include "core/text.h"
#include "platform/gfx.h"
#include "platform/input.h"

int OptionScreen = 0;
int optin = -300;

namespace {
// Virtual key codes read through pf::KeyHit, pf::KeyDown and GetKey.
constexpr int VkBackspace = 8, VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40;

void Colour(int r, int g, int b) { SetCol(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1); }

// Steps the mode number and wraps it within 1..MostResses, then copies that mode's width and
// height. With MostResses=4, stepping up from 4 gives 1 and stepping down from 1 gives 4.
void StepMode(int by) {
    if (MostResses < 1) return;
    Options[OptRes] += by;
    if (Options[OptRes] > MostResses) Options[OptRes] = 1;
    if (Options[OptRes] < 1) Options[OptRes] = MostResses;
    Options[OptWidth] = ResolutionW[static_cast<size_t>(Options[OptRes])];
    Options[OptHeight] = ResolutionH[static_cast<size_t>(Options[OptRes])];
}

void DisplayControls() {
    Colour(80, 255, 80);
    OptionButton(OptFullscreen, 20, 30, 13, "Windowed", "Fullscreen");
    const int over = OptionButton(OptWide, 20, 70, 11, "Resolution");
    // While the pointer is on the button or the 200x70 area below it, the arrows or either mouse
    // button step the mode.
    if (over == 1 || Mousein(20, optin + 70, 200, 70) == 1) {
        if (pf::KeyHit(VkRight) > 0 || pf::KeyHit(VkUp) > 0 || mh1 != 0) StepMode(1);
        if (pf::KeyHit(VkLeft) > 0 || pf::KeyHit(VkDown) > 0 || mh2 != 0) StepMode(-1);
    }
    Colour(80, 255, 80);
    Text(20, optin + 108, std::to_string(Options[OptWidth]) + "x" + std::to_string(Options[OptHeight]));
    const int h = Options[OptHeight];
    // The note depends on height: under 900 is small, 900 to 960 is native, and above 960 is
    // bigger.
    if (h < 900) {
        Colour(255, 180, 80);
        Text(80, optin + 128, "Small (Bit blurry)");
    } else if (h <= 960) {
        Colour(255, 255, 80);
        Text(80, optin + 128, "Native (Crisp, Clear)");
    } else {
        Colour(180, 255, 80);
        Text(80, optin + 128, "Bigger! (High-Definition!)");
    }
}

void ApplyButton() {
    SetSize(1);
    SetCol(0, 120, 0, 0.5f);
    const int w = pf::TextWidth("Apply") + 4, h = pf::TextHeight("Apply") + 4;
    // The background shows only on hover. A click clears mh1 so no other control reacts to it this
    // frame, closes the panel, saves, and changes the mode.
    if (Mousein(18, optin + 358, w, h) == 1) {
        pf::DrawRect(18, static_cast<float>(optin + 358), static_cast<float>(w), static_cast<float>(h));
        if (mh1 != 0) {
            mh1 = 0;
            OptionScreen = 0;
            SaveIni();
            ChangeRes();
            // If ChangeRes ended the program, the function returns before any drawing state is
            // touched.
            if (Ended) return;
            pf::SetFont(Font[2]);
        }
    }
    Colour(80, 255, 80);
    Text(20, optin + 360, "Apply");
}

// Sets 1 and 2 sit at x=250 and sets 3 and 4 at x=650; odd sets are on top and even sets 150
// pixels lower. Each set's slots start at (n-1)*KeySet in KeyV.
void BindingSet(int n) {
    const int ax = n <= 2 ? 250 : 650;
    const int ay = optin + (n % 2 == 1 ? 10 : 160);
    const int base = (n - 1) * KeySet;
    struct Spot {
        int control, dx, dy, r, g, b;
    };
    // The four directions form a cross on the left and the four buttons a diamond on the right.
    static const Spot kSpots[8] = {
        {CtlUp, 50, 0, 80, 255, 80},        {CtlLeft, 0, 50, 80, 255, 80},
        {CtlRight, 100, 50, 80, 255, 80},   {CtlDown, 50, 50, 80, 255, 80},
        {CtlButton4, 190, 0, 255, 255, 80}, {CtlButton3, 155, 30, 80, 80, 255},
        {CtlButton2, 225, 30, 255, 80, 80}, {CtlButton1, 190, 60, 80, 255, 80},
    };
    for (const Spot& s : kSpots) {
        SetCol(static_cast<float>(s.r), static_cast<float>(s.g), static_cast<float>(s.b));
        ControlButton(base + s.control, ax + s.dx, ay + s.dy);
    }
}

// Rows are 15 pixels apart from optin+330 and are highlighted while pf::JoyDown(0, n - 1) reports
// down. Colour resets alpha to 1 on each row before a disabled stick is dimmed, so the dimming
// does not carry to the next row.
void StickNames(int rx) {
    for (int n = 1; n <= StickCount; ++n) {
        const int y = optin + 330 + 15 * (n - 1);
        if (pf::JoyDown(0, n - 1)) Colour(255, 255, 80);
        else Colour(80, 255, 80);
        if (StickOn[static_cast<size_t>(n)] == 0) pf::SetAlpha(0.2f);
        const std::string& name = Stick[static_cast<size_t>(n)];
        // A click on a name flips its StickOn entry between 0 and 1 and clears mh1.
        if (Mousein(rx, y, pf::TextWidth(name), 14) == 1 && mh1 != 0) {
            mh1 = 0;
            StickOn[static_cast<size_t>(n)] = 1 - StickOn[static_cast<size_t>(n)];
        }
        Text(rx, y, name);
    }
}

void RightColumn() {
    const int rx = JScrw - 280;
    Colour(80, 255, 80);
    OptionButton(OptDriver, rx, 20, 24, "AUDIO");
    Colour(255, 180, 180);
    Text(rx, optin + 50, "Changes require a Restart");
    // Each slider's value passes through SnapVolume before it is stored.
    Options[OptMaster] = SnapVolume(OptionSlider(Options[OptMaster], rx, optin + 70, "Master Volume"));
    Options[OptSound] = SnapVolume(OptionSlider(Options[OptSound], rx, optin + 120, "Sounds"));
    Options[OptMusic] = SnapVolume(OptionSlider(Options[OptMusic], rx, optin + 170, "Music"));
    Options[OptGlow] = SnapVolume(OptionSlider(Options[OptGlow], rx, optin + 220, "Glowyness"));
    SetCol(100, 255, 100);
    OptionButton(OptRun, JScrw / 2, 270, 18, "Button 3 = Run", "Button 1 = Run and Throw",
                 "There is no Run!");
    StickNames(rx);
}
}  // namespace

// For example, 5 becomes 0, 95 becomes 100, and 50 stays 50.
int SnapVolume(int v) {
    if (v < 6) return 0;
    if (v > 94) return 100;
    return v;
}

// Label v+1 shows for value v, falling back to label 1 when that label is empty or v is outside
// 1..5. A click sets (v+1)%k, where k is the highest index of a non-empty label. With two labels
// the value cycles 0, 1, 0; with one label it stays 0. The icon drawn is firstIcon+v.
int OptionButton(int slot, int x, int y, int firstIcon, const std::string& l1,
                 const std::string& l2, const std::string& l3, const std::string& l4,
                 const std::string& l5, const std::string& l6) {
    std::array<std::string, 7> label{"", l1, l2, l3, l4, l5, l6};
    // For "AUDIO" the labels become the driver names, and the first gets a heading line.
    if (label[1] == "AUDIO" && !AuxDrivers.empty()) {
        for (int i = 1; i <= 6; ++i) {
            const size_t d = static_cast<size_t>(i - 1);
            label[static_cast<size_t>(i)] = d < AuxDrivers.size() ? AuxDrivers[d] : "";
        }
        label[1] = "Audio Driver|" + label[1];
    }
    const int v = Options[static_cast<size_t>(slot)];
    int k = 1;
    for (int i = 2; i <= 6; ++i)
        if (!label[static_cast<size_t>(i)].empty()) k = i;
    const std::string& shown =
        (v >= 1 && v <= 5 && !label[static_cast<size_t>(v + 1)].empty()) ? label[static_cast<size_t>(v + 1)]
                                                                         : label[1];
    SetSize(1);
    pf::SetFont(Font[2]);
    std::string first = shown;
    // A "|" splits the text into two lines; only the first line's width sets the hover box.
    if (Instr(shown, "|") > 0) {
        first = SplitText(shown, "|", 1);
        Text(x + 38, y + optin + 8, first, 0, 1);
        Text(x + 38, y + optin + 24, SplitText(shown, "|", 2), 0, 1);
    } else {
        Text(x + 38, y + optin + 16, shown, 0, 1);
    }
    SetSize(2);
    const int w = 38 + pf::TextWidth(first);
    const bool over = Mousein(x, y + optin, w, 32) == 1;
    if (!over) drawimg(CommonIcons, x, y + optin, firstIcon + v, DrawMain);
    else GlowImage(CommonIcons, x, y + optin, firstIcon + v, CommonIconsF, 1.1f, 0.8f);
    // Every text of the panel stands at scale 1; only the icons are doubled.
    SetSize(1);
    if (!over) return 0;
    if (mh1 != 0) Options[static_cast<size_t>(slot)] = (v + 1) % k;
    return 1;
}

int OptionSlider(int value, int x, int y, const std::string& label) {
    SetCol(80, 255, 80);
    SetSize(3.1f, 1.5f);
    drawimg(CommonIcons, x - 2, y, 21, DrawMain);
    drawimg(CommonIcons, x + 48, y, 22, DrawMain);
    SetCol(255, 80, 80);
    SetSize(1, 1.5f);
    drawimg(CommonIcons, x + value - 9, y, 23, DrawMain);
    SetCol(80, 180, 255);
    // The hit box is strict, so a drag gives value = mx - (x-2) in 1..99. SnapVolume then moves
    // 1..5 to 0 and 95..99 to 100.
    if (Mousein(x - 2, y - 4, 100, 24) == 1 && pf::MouseDown(1)) value = mx - (x - 2);
    SetSize(1, 1);
    Text(x, y + 20, label + " : " + std::to_string(value));
    return value;
}

// While hovered with the panel at optin 0 or more, a key code above 8 from GetKey rebinds the slot
// and 8 clears it to 0. The button glows on hover or while the bound control is held.
int ControlButton(int slot, int x, int y) {
    int& bound = KeyV[static_cast<size_t>(slot)];
    const int b = bound;
    float glow = 0;
    if (Mousein(x, y, 48, 48) == 1 && optin >= 0) {
        glow = 1;
        const int c = GetKey();
        if (c > VkBackspace) bound = c;
        if (c == VkBackspace) bound = 0;
    }
    if (key(bound) == 1) glow = 1;

    int icon = -1;
    bool corner = false;  // the stick's axis and hat names sit on the top-left corner
    // The icon comes from the binding as it was before this frame's change. A value of 0 or 9..254
    // draws the key icon. For 300 and up the value mod 50 decides: 0..11 gives icon 9, 20..29
    // gives icon 8 (both labelled at the corner), and 30..49 gives icon 10. For example, 325 gives
    // 25 and so icon 8. Any other value draws nothing.
    if (b == 0 || (b >= 9 && b <= 254)) {
        icon = 3;
    } else if (b >= 300) {
        const int p = b % 50;
        if (p <= 11) {
            icon = 9;
            corner = true;
        } else if (p >= 20 && p <= 29) {
            icon = 8;
            corner = true;
        } else if (p >= 30) {
            icon = 10;
        }
    }
    if (icon < 0) return 0;
    SetSize(3);
    GlowImg(CommonIcons, x, y, icon, CommonIconsF, 1.1f, glow);
    SetSize(1);
    // The label names the new binding, or "?!" when the old one was 0.
    const std::string text = b == 0 ? "?!" : KeyName(bound);
    if (corner) Text(x, y, text, 1, 1);
    else Text(x + 24, y + 24, text, 1, 1);
    return 0;
}

int Option() {
    mh1 = pf::MouseHit(1);
    mh2 = pf::MouseHit(2);
    mx = pf::MouseX();
    my = pf::MouseY();
    // Opening runs -300, -268, … up to 20, then stops because 20 is not below 0. Closing from 20
    // steps down until it reaches -400 or less, ending at -428, which is when drawing stops.
    if (OptionScreen == 1 && optin < 0) optin += 32;
    if (OptionScreen == 0 && optin > -400) optin -= 32;
    if (optin <= -400) return 0;

    pf::SetFont(Font[2]);
    ResetDraw();
    const float w = static_cast<float>(JScrw);
    // A dark layer is drawn with blend 2, then a lighter grey with blend 1, and a 2-pixel green
    // line at the band's lower edge.
    Blend(2);
    SetCol(40, 40, 40, 0.8f);
    pf::DrawRect(0, 0, w, static_cast<float>(optin + 400));
    Blend(1);
    SetCol(80, 80, 80, 0.4f);
    pf::DrawRect(0, 0, w, static_cast<float>(optin + 398));
    SetCol(180, 255, 180, 1);
    pf::DrawRect(0, static_cast<float>(optin + 398), w, 2);
    DrawCount[DrawMain] = 0;
    DrawCount[DrawGlow] = 0;

    Colour(80, 255, 80);
    Text(20, optin + 4, "Graphics");
    if (InGame != 0) {
        // Display modes change on the title only.
        Colour(255, 180, 80);
        Text(10, optin + 50, "No res-change ingame.");
        Colour(255, 255, 80);
        Text(10, optin + 70, "Too lazy to fix!");
    } else {
        DisplayControls();
    }
    Colour(80, 255, 80);
    // The button sits at 128 in a game and 146 on the title, below the resolution text.
    OptionButton(OptSlow, 20, InGame != 0 ? 128 : 146, 18, "Draw all Frames|Decent System",
                 "Frameskip|Slow System");
    if (InGame == 0) {
        ApplyButton();
        if (Ended) return 0;
    }
    for (int n = 1; n <= AvailablePlayers && n <= 4; ++n) BindingSet(n);
    RightColumn();
    return 0;
}
