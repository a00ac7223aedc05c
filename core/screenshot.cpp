/*
 * SaveScreenshot grabs the back buffer at the virtual size JScrw by JScrh and has ScreenPicture
 * scale it to the display size MyScrw by MyScrh. It then shows a notice, picks a free file name
 * from ScreenshotName and writes the PNG. It works from the week folder: it steps up to "Files/"
 * to write, and re-enters the week folder before it queues the result comment. If either folder
 * change fails, EnterFolder ends the program and the function returns at once.
 */
#include "core/screenshot.h"

#include <algorithm>
#include <cmath>

#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "state/globals.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "core/messages.h"

std::string ScreenshotName(const std::string& date, const std::string& time) {
    // SFW drops ':' and '.', among other characters, so "14:30:05" becomes "143005"; the extension
    // is added after SFW so that its dot survives.
    return SFW(GameName1 + " " + GameName2 + " (Screenshot_" + date + "_" + time + ")") + ".png";
}

pf::Pixmap ScreenPicture(const pf::Pixmap& back, int w, int h) {
    pf::Pixmap out;
    out.w = std::max(w, 0);
    out.h = std::max(h, 0);
    // Every pixel starts as opaque black, and that is all an empty source or a zero size gives
    // back.
    out.px.assign(static_cast<size_t>(out.w) * static_cast<size_t>(out.h), pf::RGBA(0, 0, 0, 255));
    if (back.w <= 0 || back.h <= 0 || out.w == 0 || out.h == 0) return out;
    const bool same = back.w == out.w && back.h == out.h;
    // The display stretches the picture with smoothing: sample it the same way.
    const float fx = static_cast<float>(back.w) / static_cast<float>(out.w);
    const float fy = static_cast<float>(back.h) / static_cast<float>(out.h);
    for (int y = 0; y < out.h; ++y) {
        for (int x = 0; x < out.w; ++x) {
            uint32_t p;
            if (same) {
                p = back.at(x, y);
            } else {
                // Pixel centres are mapped onto the source. With back 400 wide and out 800, fx is
                // 0.5: x = 1 lands at 0.25 and mixes 75% of source pixel 0 with 25% of pixel 1,
                // while x = 0 lands at −0.25 and is clamped to 0.
                const float sx = std::clamp((static_cast<float>(x) + 0.5f) * fx - 0.5f, 0.0f,
                                            static_cast<float>(back.w - 1));
                const float sy = std::clamp((static_cast<float>(y) + 0.5f) * fy - 0.5f, 0.0f,
                                            static_cast<float>(back.h - 1));
                const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
                const int x1 = std::min(x0 + 1, back.w - 1), y1 = std::min(y0 + 1, back.h - 1);
                const float ax = sx - static_cast<float>(x0), ay = sy - static_cast<float>(y0);
                const uint32_t a = back.at(x0, y0), b = back.at(x1, y0);
                const uint32_t c = back.at(x0, y1), d = back.at(x1, y1);
                // This blends one channel, read by the function passed in, along x on both rows
                // and then along y, and rounds to the nearest integer.
                auto mix = [&](uint8_t (*ch)(uint32_t)) {
                    const float top = ch(a) + (ch(b) - ch(a)) * ax;
                    const float bottom = ch(c) + (ch(d) - ch(c)) * ax;
                    return static_cast<int>(std::lround(top + (bottom - top) * ay));
                };
                p = pf::RGBA(mix(pf::R), mix(pf::G), mix(pf::B), 0);
            }
            // Opaque whatever the back buffer held.
            out.px[static_cast<size_t>(y) * static_cast<size_t>(out.w) + static_cast<size_t>(x)] =
                (p & 0x00FFFFFFu) | 0xFF000000u;
        }
    }
    return out;
}

int SaveScreenshot() {
    Debug("");
    Debug("\tScreenshot");
    if (!EnterFolder("../")) return 0;
    Debug("\tGrabbing Screenshot");
    const pf::Pixmap back = pf::GrabPixmap(0, 0, JScrw, JScrh);
    ResetDraw();
    const pf::Pixmap shot = ScreenPicture(back, MyScrw, MyScrh);
    // The notice goes into the back buffer after the grab, so the picture never holds it.
    pf::SetFont(Font[5]);
    Text(JScrw / 2, JScrh / 2 - 30, "Saving Screenshot", 1, 1);
    pf::SetFont(Font[6]);
    Text(JScrw / 2, JScrh / 2 + 30, "Sometimes, this takes a while!", 1, 1);
    pf::Flip(true);
    pf::Flip(true);
    const std::string time = pf::CurrentTime();
    const std::string date = pf::CurrentDate();
    const std::string first = ScreenshotName(date, time);
    std::string name = first;
    // A second shot within the same second is numbered rather than written over the first.
    for (int n = 2; pf::IsFile(name) && n < 1000; ++n)
        name = Left(first, static_cast<int>(first.size()) - 4) + "_" + std::to_string(n) + ".png";
    Debug("\tSaving Screenshot : " + name);
    const bool saved = pf::SavePNG(shot, name);
    Debug(std::string("\tSaved Screenshot ") + (saved ? "1" : "0"));
    Debug("");
    if (!EnterFolder(WeekFolder())) return 0;
    AddComment(saved ? "Saved Screenshot" : "Could not save Screenshot", 1);
    return 0;
}
