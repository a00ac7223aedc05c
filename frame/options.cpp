#include "frame/options.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "state/program.h"
#include "state/assets.h"
#include "core/controls.h"
#include "frame/display.h"
#include "frame/frame.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/mouse.h"
#include "core/num.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/gfx.h"
#include "platform/input.h"

namespace {
constexpr int VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40;

constexpr int Slide = 32;
constexpr int Hidden = -400;  // at or below this nothing of the panel shows

// Icon frames of the common icon sheet.
constexpr int IconKey = 3, IconHat = 8, IconAxis = 9, IconButton = 10;
constexpr int IconTrackLeft = 21, IconTrackRight = 22, IconKnob = 23;

// Arrow presses since the panel last looked; presses made while it was hidden (a game's
// running about) are dropped when it appears, so they never step the display mode.
struct Arrows {
    int left = 0, up = 0, right = 0, down = 0;
};
bool shownLastFrame = false;

Arrows ReadArrows() {
    Arrows a;
    a.left = pf::KeyHit(VkLeft);
    a.up = pf::KeyHit(VkUp);
    a.right = pf::KeyHit(VkRight);
    a.down = pf::KeyHit(VkDown);
    return a;
}

// The panel works with this frame's pointer; the frame routine's own mx, my (and so wx, wy,
// a frame behind) are left as they were for it to move on after the panel.
struct KeepPointer {
    int x = mx, y = my;
    ~KeepPointer() {
        mx = x;
        my = y;
    }
};

// The binding names as fitted into their keys, by KeyV slot. Fitting measures every glyph
// of a name in up to ten sizes, for each of the 32 buttons: it runs again only when a
// slot's name, the font it starts from or the loaded fonts change.
struct KeyLabelFit {
    std::string caption;
    pf::Font from = 0;
    int fontSteps = -1;
    FittedLabel label;
};
std::array<KeyLabelFit, std::tuple_size_v<decltype(KeyV)>> gKeyLabels;

const FittedLabel& KeyLabel(size_t slot, const std::string& caption) {
    KeyLabelFit& k = gKeyLabels[slot];
    const pf::Font from = pf::GetFont();
    if (k.fontSteps != FontSteps() || k.from != from || k.caption != caption) {
        k.caption = caption;
        k.from = from;
        k.fontSteps = FontSteps();
        k.label = FitLabel(caption, KeyLabelW, KeyLabelH);
    }
    return k.label;
}

void Rect(int x, int y, int w, int h) {
    pf::DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                 static_cast<float>(h));
}

void PanelFont() { pf::SetFont(Font[2]); }

void StepMode(int by) {
    if (MostResses < 1) return;  // no mode listed: nothing to step through
    Options[OptRes] += by;
    if (Options[OptRes] > MostResses) Options[OptRes] = 1;
    if (Options[OptRes] < 1) Options[OptRes] = MostResses;
    const auto r = static_cast<size_t>(std::clamp(Options[OptRes], 1, MostResses));
    Options[OptWidth] = ResolutionW[r];
    Options[OptHeight] = ResolutionH[r];
}

void LeftColumn(const Arrows& arrows) {
    SetCol(80, 255, 80, 1);
    Text(20, optin + 4, "Graphics");
    if (InGame != 0) {
        SetCol(255, 180, 80, 1);
        Text(10, optin + 50, "No res-change ingame.");
        SetCol(255, 255, 80, 1);
        Text(10, optin + 70, "Too lazy to fix!");
    } else {
        SetCol(80, 255, 80, 1);
        OptionButton(OptFullscreen, 20, 30, 13, "Windowed", "Fullscreen");
        SetCol(80, 255, 80, 1);
        const int over = OptionButton(OptWide, 20, 70, 11, "Resolution");
        if (over == 1 || Mousein(20, optin + 70, 200, 70) == 1) {
            if (arrows.right > 0 || arrows.up > 0 || mh1 != 0) StepMode(1);
            if (arrows.left > 0 || arrows.down > 0 || mh2 != 0) StepMode(-1);
        }
        SetSize(1);  // the buttons leave their icons' scale
        SetCol(80, 255, 80, 1);
        Text(20, optin + 108,
             std::to_string(Options[OptWidth]) + "x" + std::to_string(Options[OptHeight]));
        const int h = Options[OptHeight];
        if (h < 900) {
            SetCol(255, 180, 80, 1);
            Text(80, optin + 128, "Small (Bit blurry)");
        } else if (h <= 960) {
            SetCol(255, 255, 80, 1);
            Text(80, optin + 128, "Native (Crisp, Clear)");
        } else {
            SetCol(180, 255, 80, 1);
            Text(80, optin + 128, "Bigger! (High-Definition!)");
        }
    }
    SetCol(80, 255, 80, 1);
    OptionButton(OptSlow, 20, InGame != 0 ? 128 : 146, 18, "Draw all Frames|Decent System",
                 "Frameskip|Slow System");
}

// Apply hands the display settings to ChangeRes, which reopens the display and reloads
// every asset, the score file included. It stands in a game too: ChangeRes saves the scores
// before it reads them back and keeps memory when that save failed, and leaves the game's
// own state alone.
void ApplyButton() {
    SetSize(1);
    SetCol(0, 120, 0, 0.5f);
    const int w = pf::TextWidth("Apply") + 4;
    const int h = pf::TextHeight("Apply") + 4;
    if (Mousein(18, optin + 358, w, h) == 1) {
        Rect(18, optin + 358, w, h);
        if (mh1 != 0) {
            mh1 = 0;
            OptionScreen = 0;
            SaveIni();
            ChangeRes();
            PanelFont();
            ResetDraw();
        }
    }
    SetCol(80, 255, 80, 1);
    Text(20, optin + 360, "Apply");
}

void BindingSets() {
    struct Place {
        int control, dx, dy, r, g, b;
    };
    static const Place kPlaces[] = {
        {CtlUp, 50, 0, 80, 255, 80},          {CtlLeft, 0, 50, 80, 255, 80},
        {CtlRight, 100, 50, 80, 255, 80},     {CtlDown, 50, 50, 80, 255, 80},
        {CtlButton4, 190, 0, 255, 255, 80},   {CtlButton3, 155, 30, 80, 80, 255},
        {CtlButton2, 225, 30, 255, 80, 80},   {CtlButton1, 190, 60, 80, 255, 80},
    };
    static const int kAnchorX[4] = {250, 250, 650, 650};
    static const int kAnchorY[4] = {10, 160, 10, 160};
    const int sets = std::clamp(AvailablePlayers, 0, 4);
    for (int n = 1; n <= sets; ++n) {
        const int ax = kAnchorX[n - 1];
        const int ay = optin + kAnchorY[n - 1];
        for (const Place& p : kPlaces) {
            SetCol(static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b));
            ControlButton((n - 1) * KeySet + p.control, ax + p.dx, ay + p.dy);
        }
    }
}

void RightColumn() {
    const int rx = JScrw - 280;
    SetCol(80, 255, 80, 1);
    OptionButton(OptDriver, rx, 20, 24, "AUDIO");
    SetSize(1);
    SetCol(255, 180, 180, 1);
    Text(rx, optin + 50, "Changes require a Restart");
    Options[OptMaster] = SnapSlider(OptionSlider(Options[OptMaster], rx, optin + 70, "Master Volume"));
    Options[OptSound] = SnapSlider(OptionSlider(Options[OptSound], rx, optin + 120, "Sounds"));
    Options[OptMusic] = SnapSlider(OptionSlider(Options[OptMusic], rx, optin + 170, "Music"));
    Options[OptGlow] = SnapSlider(OptionSlider(Options[OptGlow], rx, optin + 220, "Glowyness"));
    SetCol(100, 255, 100);
    OptionButton(OptRun, JScrw / 2, 270, 18, "Button 3 = Run", "Button 1 = Run and Throw",
                 "There is no Run!");
    SetSize(1);
    const int sticks = std::clamp(StickCount, 0, 4);
    for (int n = 1; n <= sticks; ++n) {
        const auto e = static_cast<size_t>(n);
        const int y = optin + 330 + 15 * (n - 1);
        if (pf::JoyDown(0, n - 1))
            SetCol(255, 255, 80, 1);
        else
            SetCol(80, 255, 80, 1);
        if (StickOn[e] == 0) pf::SetAlpha(0.2f);
        if (Mousein(rx, y, pf::TextWidth(Stick[e]), 14) == 1 && mh1 != 0) {
            mh1 = 0;
            StickOn[e] = 1 - StickOn[e];
        }
        Text(rx, y, Stick[e]);
    }
}
}  // namespace

int SnapSlider(int value) {
    if (value < 6) return 0;
    if (value > 94) return 100;
    return value;
}

// The panel fps runs in every frame.
int (*OptionPanel)() = Option;

int Option() {
    const KeepPointer kept;
    // 1. The mouse, every frame, open or not.
    mh1 = pf::MouseHit(1);
    mh2 = pf::MouseHit(2);
    mx = pf::MouseX();
    my = pf::MouseY();
    // 2. Slide.
    if (OptionScreen == 1 && optin < 0) optin += Slide;
    if (OptionScreen == 0 && optin > Hidden) optin -= Slide;
    // 3. Hidden: nothing drawn, nothing else read.
    if (optin <= Hidden) {
        shownLastFrame = false;
        return 0;
    }
    if (!shownLastFrame) ReadArrows();  // drop presses made while hidden
    shownLastFrame = true;
    const Arrows arrows = ReadArrows();
    // 4. The band.
    PanelFont();
    ResetDraw();
    Blend(2);
    SetCol(40, 40, 40, 0.8f);
    Rect(0, 0, JScrw, optin + 400);
    Blend(1);
    SetCol(80, 80, 80, 0.4f);
    Rect(0, 0, JScrw, optin + 398);
    SetCol(180, 255, 180, 1);
    Rect(0, optin + 398, JScrw, 2);
    // 5. The panel's icons never fall to the frame's sprite budgets.
    DrawCount[DrawMain] = 0;
    DrawCount[DrawGlow] = 0;
    // 6.
    LeftColumn(arrows);
    ApplyButton();
    BindingSets();
    RightColumn();
    return 0;
}

int OptionButton(int slot, int x, int y, int firstIcon, const std::string& label1,
                 const std::string& label2, const std::string& label3,
                 const std::string& label4, const std::string& label5,
                 const std::string& label6) {
    std::array<std::string, 6> labels{label1, label2, label3, label4, label5, label6};
    // 1. The audio drivers by name, at most six.
    if (label1 == "AUDIO" && !AuxDrivers.empty()) {
        labels.fill("");
        for (size_t i = 0; i < AuxDrivers.size() && i < labels.size(); ++i)
            labels[i] = "Audio Driver|" + AuxDrivers[i];
    }
    // 2. The value, the number of states and the label shown.
    const size_t s = static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(Options.size()) - 1));
    const int v = Options[s];
    int k = 1;
    for (int i = 2; i <= 6; ++i)
        if (!labels[static_cast<size_t>(i - 1)].empty()) k = i;
    const std::string& shown =
        (v >= 1 && v <= 5 && !labels[static_cast<size_t>(v)].empty()) ? labels[static_cast<size_t>(v)]
                                                                     : labels[0];
    // 3. The label, one line or two.
    SetSize(1);
    PanelFont();
    std::string first = shown;
    if (Instr(shown, "|") > 0) {
        first = SplitText(shown, "|", 1);
        Text(x + 38, y + optin + 8, first, 0, 1);
        Text(x + 38, y + optin + 24, SplitText(shown, "|", 2), 0, 1);
    } else {
        Text(x + 38, y + optin + 16, shown, 0, 1);
    }
    // 4. The box.
    SetSize(2);
    const int boxW = 38 + pf::TextWidth(first);
    // A hand-edited value can lie far past the sheet: its frame draws nothing, and the sum
    // is held within an int so that it cannot wrap.
    const int icon = TruncInt(static_cast<double>(firstIcon) + v);
    // 5. and 6.
    if (Mousein(x, y + optin, boxW, 32) == 0) {
        drawimg(CommonIcons, x, y + optin, icon, DrawMain);
        return 0;
    }
    GlowImage(CommonIcons, x, y + optin, icon, CommonIconsF, 1.1f, 0.8f);
    if (mh1 != 0) {
        // Any hand-edited value comes back into range, the largest too (no wrap at v + 1).
        long long next = (static_cast<long long>(v) + 1) % k;
        if (next < 0) next += k;
        Options[s] = static_cast<int>(next);
    }
    return 1;
}

int OptionSlider(int value, int x, int y, const std::string& label) {
    SetCol(80, 255, 80);
    SetSize(3.1f, 1.5f);
    drawimg(CommonIcons, x - 2, y, IconTrackLeft, DrawMain);
    drawimg(CommonIcons, x + 48, y, IconTrackRight, DrawMain);
    SetCol(255, 80, 80);
    SetSize(1, 1.5f);
    // A value past 100 puts the knob past the track's end; held within an int, no wrap.
    drawimg(CommonIcons, TruncInt(static_cast<double>(x) + value - 9), y, IconKnob, DrawMain);
    SetCol(80, 180, 255);
    if (Mousein(x - 2, y - 4, 100, 24) == 1 && pf::MouseDown(1)) value = mx - (x - 2);
    SetSize(1, 1);
    Text(x, y + 20, label + " : " + std::to_string(value));
    return value;
}

int ControlButton(int slot, int x, int y) {
    if (slot < 0 || slot >= static_cast<int>(KeyV.size())) return 0;
    const auto s = static_cast<size_t>(slot);
    // 1.
    const int b = KeyV[s];
    float glow = 0;
    // 2. Learn while the pointer rests here on the fully open panel.
    if (Mousein(x, y, 48, 48) == 1 && optin >= 0) {
        glow = 1;
        const int c = GetKey();
        if (c > 8) KeyV[s] = c;
        if (c == 8) KeyV[s] = 0;
    }
    // 3.
    if (key(KeyV[s]) == 1) glow = 1;
    // 4. Icon and caption by the binding as it stood. A value no branch draws keeps frame 0,
    // the sheet's empty cell: the box stays empty but its glow still shows.
    int icon = 0;
    bool atCorner = false;
    if (b == 0 || (b >= 9 && b <= 254)) {
        icon = IconKey;
    } else if (b >= 300) {
        const int part = b % 50;
        if (part <= 11) {
            icon = IconAxis;
            atCorner = true;
        } else if (part >= 20 && part <= 29) {
            icon = IconHat;
            atCorner = true;
        } else if (part >= 30) {
            icon = IconButton;
        }
    }
    SetSize(3);
    GlowImg(CommonIcons, x, y, icon, CommonIconsF, 1.1f, glow);
    SetSize(1);
    if (icon == 0) return 0;
    const std::string caption = b == 0 ? "?!" : KeyName(KeyV[s]);
    if (atCorner) {
        Text(x, y, caption, 1, 1);
        return 0;
    }
    // Inside the key's outline: a long name takes a smaller size, or two lines.
    const FittedLabel& label = KeyLabel(s, caption);
    const pf::Font panel = pf::GetFont();
    pf::SetFont(label.font);
    const int lines = static_cast<int>(label.lines.size());
    const int lineH = pf::TextHeight(caption);
    for (int i = 0; i < lines; ++i) Text(x + 24, y + 24 + (2 * i - (lines - 1)) * lineH / 2, label.lines[static_cast<size_t>(i)], 1, 1);
    pf::SetFont(panel);
    return 0;
}
