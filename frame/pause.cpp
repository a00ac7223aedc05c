#include "frame/pause.h"

#include <cmath>
#include <cstdlib>

#include "core/controls.h"
#include "state/display.h"
#include "core/draw.h"
#include "frame/enginetest.h"
#include "core/fonts.h"
#include "frame/frame.h"
#include "state/globals.h"
#include "core/num.h"
#include "core/random.h"
#include "frame/shutdown.h"
#include "core/timeutil.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"

void (*PauseWaitHook)() = nullptr;

namespace {
constexpr int VkEscape = 27, VkSpace = 32, VkUp = 38, VkDown = 40;

double SinDeg(double deg) { return std::sin(deg * 3.14159265358979323846 / 180.0); }

// Waits for Escape to be let go, drawing nothing; a close request ends the program here.
void WaitEscapeUp() {
    while (!Ended && pf::KeyDown(VkEscape)) {
        if (pf::CloseRequested()) {
            Finish();
            return;
        }
        if (PauseWaitHook) PauseWaitHook();
        pf::Delay(1);
    }
}

bool Held(int control) {
    for (int p = 1; p <= 4; ++p)
        if (PlayKey(control, p) == 1) return true;
    return false;
}

// One pause: the copy of the game frame, the menu and its key latch.
struct Pause {
    pf::Image copy = 0;
    float phase = 0;  // degrees, drives the common scale
    float turn = 0;   // degrees, turns the copy and the title texts
    int cursor = 0;   // 0 "Continue", 1 "Quit"
    int latch = 1;
    int result = 0;
    float sx = 1, sy = 1;  // the common scale of this frame

    // The back buffer holds the picture at the virtual size; the copy stands for the real
    // display's pixels, so it is shown at the real mode's size in virtual units.
    void Grab() {
        copy = pf::GrabImage(0, 0, JScrw, JScrh);
        pf::MidHandleImage(copy);
    }

    void CommonScale() {
        sx = static_cast<float>(1.5 + 0.5 * SinDeg(phase));
        sy = static_cast<float>(1.5 + 0.5 * SinDeg(1.3 * phase));
        SetSize(sx, sy);
    }

    // Each frame of either screen starts alike: cleared, the scale swelling and the turn
    // moving on a step.
    void FrameStart() {
        CLS3d(1);
        ResetDraw();
        Blend(1);
        phase += 0.4f;
        CommonScale();
        turn += 0.1f;
        SetRot(turn);
    }

    void DrawCopy(float alpha) {
        const float fx = JScrw > 0 ? static_cast<float>(MyScrw) / static_cast<float>(JScrw) : 1;
        const float fy = JScrh > 0 ? static_cast<float>(MyScrh) / static_cast<float>(JScrh) : 1;
        pf::SetAlpha(alpha);
        pf::SetScale(sx * fx, sy * fy);
        pf::DrawImage(copy, static_cast<float>(JScrw / 2), static_cast<float>(JScrh / 2));
        pf::SetScale(sx, sy);
    }

    // The menu over a backing box of the given opacity, and its keys.
    void Menu(float boxAlpha) {
        MenuBox(boxAlpha);
        MenuKeys();
        MenuItems();
    }

    void MenuBox(float alpha) {
        ResetDraw();
        Blend(1);
        SetRot(0);
        SetSize(1);
        SetCol(0, 0, 0, alpha);
        pf::DrawRect(0.1f * static_cast<float>(JScrw), 0.375f * static_cast<float>(JScrh),
                     static_cast<float>(JScrw / 6), static_cast<float>(JScrh / 4));
    }

    void MenuKeys() {
        const bool up = Held(CtlUp) || pf::KeyDown(VkUp);
        if (up && latch == 0) {
            cursor -= 1;
            latch = 1;
        }
        const bool down = Held(CtlDown) || pf::KeyDown(VkDown);
        if (down && latch == 0) {
            cursor += 1;
            latch = 1;
        }
        if (!Held(CtlButton1) && !Held(CtlButton2) && !pf::KeyDown(VkSpace) &&
            !Held(CtlDown) && !pf::KeyDown(VkDown) && !Held(CtlUp) && !pf::KeyDown(VkUp))
            latch = 0;
        if (cursor < 0) cursor = 1;
    }

    void MenuItems() {
        pf::SetFont(Font[7]);
        const int y0 = TruncInt(0.375 * JScrh);
        const char* const items[2] = {"Continue", "Quit"};
        const int results[2] = {PauseContinue, PauseQuit};
        for (int i = 0; i < 2; ++i) {
            int indent = 0;
            if (cursor == i) {
                SetCol(255, 255, 0, 1);
                indent = 20;
                const bool action = Held(CtlButton1) || Held(CtlButton2) || pf::KeyDown(VkSpace);
                if (action && latch == 0) {
                    latch = 1;
                    result = results[i];
                }
            } else {
                SetCol(255, 255, 255, 1);
            }
            Text(TruncInt(0.1 * JScrw + 10 + indent), y0 + 60 * (i + 1), items[i]);
        }
        if (cursor > 1) cursor = 0;
    }

    void EscapeRule() {
        if (pf::KeyDown(VkEscape)) result = cursor == 1 ? PauseQuit : PauseContinue;
    }

    int Close() {
        SeedRandom(MMillisecs());
        WaitEscapeUp();
        pf::FreeImage(copy);
        copy = 0;
        return Ended ? PauseQuit : result;
    }
};

// Walker row r lives in counters at 10r: size, x, y, speed, a spare entry, step counter.
int& Walker(int row, int field) { return counters[static_cast<size_t>(10 * row + field)]; }
constexpr int WSize = 0, WX = 1, WY = 2, WSpeed = 3, WSpare = 4, WStep = 5;

void FillWalkers() {
    const int W = JScrw, H = JScrh;
    for (int r = 0; r <= 50; ++r) {
        const int size = RandInt(1, 3);
        const int x = RandInt(TruncInt(0.2 * W), TruncInt(0.8 * W));
        const int y = RandInt(TruncInt(0.1 * H), TruncInt(0.9 * H));
        const int speed = RandInt(-2, 2);
        const int step = RandInt(0, 25);
        Walker(r, WSize) = size;
        Walker(r, WX) = x;
        Walker(r, WY) = y;
        Walker(r, WSpeed) = speed;
        Walker(r, WSpare) = 0;
        Walker(r, WStep) = step;
    }
}

void StepWalkers() {
    const int W = JScrw;
    for (int r : PauseWalkers) {
        Walker(r, WX) += Walker(r, WSpeed);
        if (RandInt(0, 250) == 1) Walker(r, WSpeed) = RandInt(-2, 2);
        if (Walker(r, WX) < 64) Walker(r, WSpeed) = RandInt(1, 2);
        if (Walker(r, WX) > W - 64) Walker(r, WSpeed) = -RandInt(1, 2);
        Blend(1);
        ResetDraw();
        pf::SetAlpha(0.5f);
        const float size = static_cast<float>(Walker(r, WSize));
        SetSize(Walker(r, WSpeed) < 0 ? -size : size, size);
        Walker(r, WStep) += std::abs(Walker(r, WSpeed)) + 1;
        if (Walker(r, WStep) > 54) Walker(r, WStep) = 0;
        const int step = Walker(r, WStep);
        const int sheet = r == 0 ? 1 : 15 + (r - 1) / 10;
        const int frame = r == 0 ? step / 8 : ((r - 1) % 10) * 10 + step / 8;
        put(sheet, static_cast<float>(Walker(r, WX)), static_cast<float>(Walker(r, WY)), frame,
            1.2f);
    }
}

// The game's name in a drawn colour at a drawn place, draws in the game's order.
void ScatteredTitle() {
    const int blue = 50 * RandInt(1, 5);
    const int green = 50 * RandInt(1, 5);
    const int red = 50 * RandInt(1, 5);
    SetCol(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue), 0.4f);
    const int y = RandInt(0, JScrh);
    const int x = RandInt(0, JScrw);
    Text(x, y, GameName, 1, 1);
}

// Title text n of the scattered layout, with its draws in the game's order.
void TitleText(int n, float turn) {
    const int s = RandInt(2, 4);
    const int f = RandInt(1, 2);
    UseFont(f, s);
    SetRot(static_cast<float>(32 * SinDeg(turn + 6.0 * n)));
    ScatteredTitle();
}

// The older screen's texts: one font, turned by the angle alone.
void OldTitleText(int n, float turn) {
    SetRot(turn + 2.0f * static_cast<float>(n));
    ScatteredTitle();
}
}  // namespace

// The screen fps opens on Escape during a game.
int (*PauseScreen)() = PauseMe;

int PauseMe() {
    // Opening.
    WaitEscapeUp();
    if (Ended) return PauseQuit;
    Pause p;
    p.Grab();
    FillWalkers();
    // Frames.
    while (p.result == 0 && !Ended) {
        p.FrameStart();
        p.DrawCopy(0.4f);
        SeedRandom(PauseTitleSeed);
        for (int n = 1; n <= 20; ++n) TitleText(n, p.turn);
        SeedRandom(MMillisecs());
        StepWalkers();
        p.Menu(0.7f);
        fps(UseFPS, 1, 1);
        if (Ended) break;
        p.EscapeRule();
    }
    return p.Close();
}

int OldPauseMe() {
    WaitEscapeUp();
    if (Ended) return PauseQuit;
    Pause p;
    p.Grab();
    while (p.result == 0 && !Ended) {
        p.FrameStart();
        p.DrawCopy(1.0f);
        SeedRandom(PauseTitleSeed);
        pf::SetFont(Font[7]);
        for (int n = 1; n <= 140; ++n) OldTitleText(n, p.turn);
        p.Menu(0.5f);
        SetSize(p.sx, p.sy);
        pf::SetFont(Font[7]);
        for (int n = 141; n <= 180; ++n) OldTitleText(n, p.turn);
        fps(UseFPS, 1, 1);
        if (Ended) break;
        p.EscapeRule();
    }
    return p.Close();
}
