/*
 * PauseMe waits for Escape to be released, grabs the current frame, and fills walker rows in
 * counters. It then runs its own loop that draws a rotating, breathing copy of the frame, 20 title
 * texts, the walkers and a menu, and shows each frame through fps. The loop ends on a menu choice,
 * on Escape, or when the program ends. Close reseeds the random generator from the clock, waits
 * for Escape again and frees the copy. OldPauseMe follows the same steps with more title text.
 */
#include "core/pause.h"

#include <cmath>
#include <cstdlib>

#include "core/controls.h"
#include "core/display.h"
#include "core/draw.h"
#include "core/enginetest.h"
#include "core/fonts.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/num.h"
#include "core/random.h"
#include "core/shutdown.h"
#include "core/timeutil.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"

// When set, it runs on each pass of WaitEscapeReleased.
void (*PauseWaitHook)() = nullptr;

namespace {
constexpr int VkEscape = 27, VkSpace = 32, VkUp = 38, VkDown = 40;
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Walker rows: the hero (0), then enemy kinds 1..4 and 8..25.
constexpr int kWalkers[] = {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14,
                            15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
// Walker row r lives in counters[10r .. 10r + 5].
enum { WSize = 0, WX = 1, WY = 2, WSpeed = 3, WSpare = 4, WStep = 5 };
// Field f of row r is counters[10r+f]; PauseMe overwrites counters 0..505 with walker data.
int& Walker(int row, int field) { return counters[static_cast<size_t>(10 * row + field)]; }

// Waits, polling, while Escape is held; a close request ends the program instead.
void WaitEscapeReleased() {
    while (!Ended && pf::KeyDown(VkEscape)) {
        if (PauseWaitHook) PauseWaitHook();
        // A close request calls Finish and returns; callers then check Ended.
        if (pf::CloseRequested()) {
            Finish();
            return;
        }
        pf::Delay(1);
    }
}

// True when any of players 1 to 4 holds the control.
bool Held(int control) {
    for (int player = 1; player <= 4; ++player)
        if (PlayKey(control, player) == 1) return true;
    return false;
}

struct Pause {
    pf::Image copy = 0;
    float phase = 0, turn = 0;
    // The cursor is 0 for Continue and 1 for Quit. The latch starts at 1, so input held on entry
    // does nothing until every menu input is released. A result of 1 or 99 ends the loop.
    int cursor = 0, latch = 1, result = 0;
    // The copy is the whole virtual frame; it shows at the size of the real mode, as a grab
    // of a real-sized back buffer would.
    float fitX = 1, fitY = 1;

    void Open() {
        copy = pf::GrabImage(0, 0, JScrw, JScrh);
        pf::MidHandleImage(copy);
        // The ratio of the real mode to the virtual screen: a 1920-wide mode over a 1280-wide
        // virtual screen gives 1.5.
        fitX = static_cast<float>(MyScrw) / static_cast<float>(JScrw);
        fitY = static_cast<float>(MyScrh) / static_cast<float>(JScrh);
    }

    void DrawCopy(float alpha) {
        pf::SetAlpha(alpha);
        pf::SetScale(JSizeX * fitX, JSizeY * fitY);
        pf::DrawImage(copy, static_cast<float>(JScrw / 2), static_cast<float>(JScrh / 2), 0);
        pf::SetScale(JSizeX, JSizeY);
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
        // The latch clears only when no up, down or action input is held, so each press moves or
        // acts once.
        if (!Held(CtlButton1) && !Held(CtlButton2) && !pf::KeyDown(VkSpace) && !Held(CtlDown) &&
            !pf::KeyDown(VkDown) && !Held(CtlUp) && !pf::KeyDown(VkUp))
            latch = 0;
        // Above the top the cursor wraps to Quit; going below Quit wraps in MenuItems after the
        // items are drawn.
        if (cursor < 0) cursor = 1;
    }

    void MenuItems() {
        pf::SetFont(Font[7]);
        const int y0 = TruncInt(0.375 * JScrh);
        const char* const items[2] = {"Continue", "Quit"};
        for (int i = 0; i < 2; ++i) {
            int indent = 0;
            if (cursor == i) {
                SetCol(255, 255, 0, 1);
                indent = 20;
                const bool action = Held(CtlButton1) || Held(CtlButton2) || pf::KeyDown(VkSpace);
                // The selected item acts once per press: Continue gives 1 and Quit gives 99.
                if (action && latch == 0) {
                    latch = 1;
                    result = i == 0 ? 1 : 99;
                }
            } else {
                SetCol(255, 255, 255, 1);
            }
            Text(TruncInt(0.1 * JScrw + 10 + indent), y0 + 60 * (i + 1), items[i]);
        }
        if (cursor > 1) cursor = 0;
    }

    void MenuBox(float alpha) {
        ResetDraw();
        Blend(1);
        SetRot(0);
        SetSize(1);
        SetCol(0, 0, 0, alpha);
        // The box starts at 10% of the width and 37.5% of the height, and is 1/6 of the width by
        // 1/4 of the height.
        pf::DrawRect(static_cast<float>(0.1 * JScrw), static_cast<float>(0.375 * JScrh),
                     static_cast<float>(JScrw / 6), static_cast<float>(JScrh / 4));
    }

    int Close() {
        SeedRandom(MMillisecs());
        // Waiting here keeps the Escape that closed the pause from being read again after return.
        WaitEscapeReleased();
        pf::FreeImage(copy);
        return result;
    }
};

void Walkers() {
    for (int row : kWalkers) {
        int& x = Walker(row, WX);
        int& speed = Walker(row, WSpeed);
        x += speed;
        // When RandInt(0, 250) gives 1 the speed is redrawn from -2..2; within 64 pixels of an
        // edge the speed is forced back inward.
        if (RandInt(0, 250) == 1) speed = RandInt(-2, 2);
        if (x < 64) speed = RandInt(1, 2);
        if (x > JScrw - 64) speed = -RandInt(1, 2);
        Blend(1);
        ResetDraw();
        pf::SetAlpha(0.5f);
        const float size = static_cast<float>(Walker(row, WSize));
        // A negative x scale mirrors walkers moving left.
        SetSize(speed < 0 ? -size : size, size);
        int& step = Walker(row, WStep);
        // The step advances by |speed|+1 and wraps past 54, so step/8 runs 0..6.
        step += std::abs(speed) + 1;
        if (step > 54) step = 0;
        const int sheet = row == 0 ? 1 : 15 + (row - 1) / 10;
        // Row 0 uses sheet 1. Row 12 uses sheet 15 + 11/10 = 16 and frame 10 + step/8.
        const int frame = row == 0 ? step / 8 : ((row - 1) % 10) * 10 + step / 8;
        put(sheet, static_cast<float>(x), static_cast<float>(Walker(row, WY)), frame, 1.2f);
    }
}
}  // namespace

int PauseMe() {
    WaitEscapeReleased();
    if (Ended) return 1;
    Pause p;
    p.Open();
    const int W = JScrw, H = JScrh;
    // Rows 0..50 are all filled, but only the rows in kWalkers move.
    for (int row = 0; row <= 50; ++row) {
        Walker(row, WSize) = RandInt(1, 3);
        Walker(row, WX) = RandInt(TruncInt(0.2 * W), TruncInt(0.8 * W));
        Walker(row, WY) = RandInt(TruncInt(0.1 * H), TruncInt(0.9 * H));
        Walker(row, WSpeed) = RandInt(-2, 2);
        Walker(row, WSpare) = 0;
        Walker(row, WStep) = RandInt(0, 25);
    }

    while (p.result == 0 && !Ended) {
        CLS3d(1);
        ResetDraw();
        Blend(1);
        p.phase += 0.4f;
        SetSize(static_cast<float>(1.5 + 0.5 * std::sin(p.phase * kDeg)),
                static_cast<float>(1.5 + 0.5 * std::sin(1.3 * p.phase * kDeg)));
        p.turn += 0.1f;
        SetRot(p.turn);
        p.DrawCopy(0.4f);

        // The fixed seed puts the title texts in the same places every frame; only their sway
        // changes. The clock reseed afterwards keeps the walkers random.
        SeedRandom(PauseTitleSeed);
        for (int n = 1; n <= 20; ++n) {
            const int s = RandInt(2, 4);
            const int f = RandInt(1, 2);
            UseFont(f, s);
            // Each text sways up to 32 degrees, offset 6 degrees per text.
            SetRot(static_cast<float>(32 * std::sin((p.turn + 6 * n) * kDeg)));
            const int blue = 50 * RandInt(1, 5);
            const int green = 50 * RandInt(1, 5);
            const int red = 50 * RandInt(1, 5);
            SetCol(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue), 0.4f);
            const int y = RandInt(0, H);
            const int x = RandInt(0, W);
            Text(x, y, GameName, 1, 1);
        }
        SeedRandom(MMillisecs());

        Walkers();
        p.MenuBox(0.7f);
        p.MenuKeys();
        p.MenuItems();
        fps(UseFPS, 1, 1);
        // Escape chooses by the cursor: on Quit it gives 99, anywhere else 1.
        if (pf::KeyDown(VkEscape)) p.result = p.cursor == 1 ? 99 : 1;
    }
    // When the program ended, the copy is freed without Close's waiting, and 1 is returned.
    if (Ended) {
        pf::FreeImage(p.copy);
        return 1;
    }
    return p.Close();
}

// Like PauseMe, but the copy is drawn fully opaque and 180 texts tilt 2 degrees apart. Texts
// 1..140 are drawn under the menu and 141..180 over it, with no walkers.
int OldPauseMe() {
    WaitEscapeReleased();
    if (Ended) return 1;
    Pause p;
    p.Open();
    const int W = JScrw, H = JScrh;
    auto titleText = [&](int n) {
        SetRot(p.turn + 2.0f * n);
        const int blue = 50 * RandInt(1, 5);
        const int green = 50 * RandInt(1, 5);
        const int red = 50 * RandInt(1, 5);
        SetCol(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue), 0.4f);
        const int y = RandInt(0, H);
        const int x = RandInt(0, W);
        Text(x, y, GameName, 1, 1);
    };
    while (p.result == 0 && !Ended) {
        CLS3d(1);
        ResetDraw();
        Blend(1);
        p.phase += 0.4f;
        const float sx = static_cast<float>(1.5 + 0.5 * std::sin(p.phase * kDeg));
        const float sy = static_cast<float>(1.5 + 0.5 * std::sin(1.3 * p.phase * kDeg));
        SetSize(sx, sy);
        p.turn += 0.1f;
        SetRot(p.turn);
        p.DrawCopy(1.0f);
        SeedRandom(PauseTitleSeed);
        pf::SetFont(Font[7]);
        for (int n = 1; n <= 140; ++n) titleText(n);
        p.MenuBox(0.5f);
        p.MenuKeys();
        p.MenuItems();
        // MenuBox reset the size to 1, so the breathing size is set again for the upper texts.
        SetSize(sx, sy);
        pf::SetFont(Font[7]);
        for (int n = 141; n <= 180; ++n) titleText(n);
        fps(UseFPS, 1, 1);
        if (pf::KeyDown(VkEscape)) p.result = p.cursor == 1 ? 99 : 1;
    }
    if (Ended) {
        pf::FreeImage(p.copy);
        return 1;
    }
    return p.Close();
}
