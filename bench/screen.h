// What the screen benchmarks share: a window on the 1280 x 960 virtual screen with the fonts
// loaded, sheets from the week folder, and percentiles of the timings.
#pragma once
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/display.h"
#include "core/fonts.h"
#include "core/settings.h"
#include "platform/files.h"
#include "platform/gfx.h"

namespace bench {

// Opens a w x h window and loads the fonts (and the icon sheet when asked) from
// Files/Common. False, said on stderr under the program's name, when the window or the data
// is missing. The current folder is left as it was.
inline bool OpenScreen(const char* name, int w, int h, bool icons) {
    MyScrw = w;
    MyScrh = h;
    JScrw = 1280;
    JScrh = 960;
    if (!pf::OpenDisplay(MyScrw, MyScrh, 0, 60, false)) {
        std::fprintf(stderr, "%s: cannot open a display\n", name);
        return false;
    }
    pf::SetVirtualResolution(JScrw, JScrh);
    pf::AutoMidHandle(true);
    const std::string home = pf::CurrentDir();
    if (!pf::ChangeDir("Files/Common/")) {
        std::fprintf(stderr, "%s: run it from the build folder (no Files/Common)\n", name);
        return false;
    }
    LoadFonts();
    if (icons) CommonIconsF = pf::LoadImage("icons.png", 16, 16, 0, 64, pf::ImgMasked | pf::ImgFiltered);
    pf::ChangeDir(home);
    return true;
}

// A sheet's plain frames into sprt[s] and its glow frames into sprt[s + 25], from the
// current folder.
inline void LoadSheet(int s, const std::string& name) {
    constexpr int flags = pf::ImgMasked | pf::ImgFiltered;
    sprt[static_cast<size_t>(s)] = pf::LoadImage(name + "Raw.png", 64, 64, 0, 100, flags);
    sprt[static_cast<size_t>(s + 25)] = pf::LoadImage(name + "Glow.png", 64, 64, 0, 100, flags);
}

template <class T>
T Pct(std::vector<T> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace bench
