#include "core/screenshot.h"

#include <algorithm>

#include "core/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "records/popups.h"

std::string ScreenshotName(const std::string& date, const std::string& time) {
    return SFW(GameName1 + " " + GameName2 + " (Screenshot_" + date + "_" + time + ")") + ".png";
}

pf::Pixmap ResizePixmap(const pf::Pixmap& src, int w, int h) {
    if (src.w == w && src.h == h) return src;
    pf::Pixmap out;
    if (w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0) return out;
    out.w = w;
    out.h = h;
    out.px.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const int y0 = static_cast<int>(static_cast<long long>(y) * src.h / h);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * src.h / h));
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(static_cast<long long>(x) * src.w / w);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * src.w / w));
            unsigned r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint32_t p = src.at(sx, sy);
                    r += pf::R(p);
                    g += pf::G(p);
                    b += pf::B(p);
                    a += pf::A(p);
                    ++n;
                }
            out.px[static_cast<size_t>(y) * w + x] =
                pf::RGBA(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n),
                         static_cast<int>(a / n));
        }
    }
    return out;
}

int SaveScreenshot() {
    Debug("");
    Debug("\tScreenshot");
    pf::ChangeDir("..");
    Debug("\tGrabbing Screenshot");
    // The back buffer holds the virtual screen; the picture is the size of the real mode,
    // as the player sees it.
    pf::Pixmap shot = ResizePixmap(pf::GrabPixmap(0, 0, JScrw, JScrh), MyScrw, MyScrh);
    ResetDraw();
    for (uint32_t& p : shot.px) p |= 0xFF000000u;

    pf::SetFont(Font[5]);
    Text(JScrw / 2, JScrh / 2 - 30, "Saving Screenshot", 1, 1);
    pf::SetFont(Font[6]);
    Text(JScrw / 2, JScrh / 2 + 30, "Sometimes, this takes a while!", 1, 1);
    pf::Flip(true);
    pf::Flip(true);

    const std::string time = pf::CurrentTime();
    const std::string date = pf::CurrentDate();
    const std::string first = ScreenshotName(date, time);
    // A second shot within the same second gets a number rather than replacing the first.
    std::string name = first;
    for (int n = 2; pf::IsFile(name) || pf::IsFolder(name); ++n)
        name = Left(first, static_cast<int>(first.size()) - 4) + " " + std::to_string(n) + ".png";
    Debug("\tSaving Screenshot : " + name);
    const bool saved = !shot.px.empty() && pf::SavePNG(shot, name);
    Debug(std::string("\tSaved Screenshot ") + (saved ? "1" : "0"));
    Debug("");
    pf::ChangeDir(WeekFolder());
    AddComment(saved ? "Saved Screenshot" : "Screenshot failed", 1);
    return 0;
}
