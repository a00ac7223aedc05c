// Display state: the real display mode, the virtual screen every position is given in, the
// list of display modes the options panel steps through, and the switch between modes.
#pragma once
#include <array>
#include <vector>

#include "platform/gfx.h"
#include "state/display.h"

// How the display is reached; tests put a display of their own choosing here.
struct DisplayOps {
    std::vector<pf::DisplayMode> (*ListModes)();
    bool (*ModeExists)(int w, int h, int depth);
    bool (*Open)(int w, int h, int depth, int hz, bool fullscreen);
};
extern DisplayOps Display;
const DisplayOps& PlatformDisplay();

// Rebuilds the mode list from the modes as the display reports them: sizes of 16:10, 16:9
// and 4:3 shape, each once, in report order. A listed mode matching the wanted size
// (OptWidth x OptHeight) sets OptRes, MyScrw and MyScrh.
void BuildModeList(const std::vector<pf::DisplayMode>& modes);
// Sets JScrw/JScrh and OptWide for the real mode MyScrw x MyScrh; logs the widescreen lines.
void SetVirtualScreen();

// Opens the display (or reopens it) in the mode the settings ask for and loads every asset
// again. Returns 0.
int ChangeRes();
