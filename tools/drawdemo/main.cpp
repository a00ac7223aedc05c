// Draws every blend mode, turned, scaled and mirrored sprites and turned text into the
// back buffer and saves it as a PNG. Runs headless (SDL_VIDEODRIVER=dummy).
//   drawdemo [out.png] [font.ttf]
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/gfx.h"
#include "tools/shared/cli.h"
#include "tools/shared/outfolder.h"

namespace {

using namespace pf;

// Picture size in virtual pixels; the window opens at half this and every coordinate below is in
// this 960x720 space.
constexpr int kW = 960, kH = 720;

// White line art on black, 64x64: a ring with an arrow pointing right (so that mirroring
// and turning show).
std::vector<uint32_t> ArrowArt() {
    // Opaque black everywhere; only the pixels set below turn white.
    std::vector<uint32_t> px(64 * 64, RGBA(0, 0, 0, 255));
    // Drops writes outside the 64x64 grid, so a shape may reach past the edges.
    auto set = [&](int x, int y) {
        if (x >= 0 && x < 64 && y >= 0 && y < 64) px[y * 64 + x] = RGBA(255, 255, 255, 255);
    };
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Distance of each pixel centre from the image centre; distances between 19 and 23
            // make the ring.
            const float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > 19 && d < 23) set(x, y);
        }
    // Shaft covers columns 18..37 and rows 29..34, across the ring's middle.
    for (int x = 18; x < 38; ++x)
        for (int y = 29; y < 35; ++y) set(x, y);  // shaft
    // Each edge is five pixels thick (t = -2..2); at t = 0 the upper edge runs from 36,23 to 44,31
    // and the lower from 36,40 to 44,32, so they meet at the right-hand tip.
    for (int i = 0; i < 9; ++i)
        for (int t = -2; t <= 2; ++t) {
            set(36 + i - t / 2, 32 - 9 + i + t);  // head, upper edge
            set(36 + i - t / 2, 32 + 8 - i + t);  // head, lower edge
        }
    return px;
}

// A soft blur of the art (the glow layer), brighter than the art so it shows when added.
std::vector<uint32_t> Glow(const std::vector<uint32_t>& art) {
    std::vector<float> v(64 * 64);
    // Only the red channel is read; the art is black and white, so red carries the whole value.
    for (int i = 0; i < 64 * 64; ++i) v[i] = R(art[i]) / 255.0f;
    // Three passes of a 7-tap box blur, rows then columns, smooth the result toward a bell shape;
    // clamped indices repeat the edge pixel instead of reading outside the grid.
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<float> t(64 * 64, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float s = 0;
                for (int k = -3; k <= 3; ++k) s += v[y * 64 + std::clamp(x + k, 0, 63)];
                t[y * 64 + x] = s / 7;
            }
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float s = 0;
                for (int k = -3; k <= 3; ++k) s += t[std::clamp(y + k, 0, 63) * 64 + x];
                v[y * 64 + x] = s / 7;
            }
    }
    std::vector<uint32_t> out(64 * 64);
    for (int i = 0; i < 64 * 64; ++i) {
        // Blurring spreads the white thin, so the value is lifted by 2.2 and capped at 255; v =
        // 0.3 gives 168.
        const int c = std::min(255, static_cast<int>(v[i] * 2.2f * 255));
        out[i] = RGBA(c, c, c, 255);
    }
    return out;
}

// Drawing state persists between calls, so this returns to plain alpha drawing, no turn, unit
// scale, full opacity and a white tint before each group sets its own.
void Reset() {
    SetBlend(BlendMode::Alpha);
    SetRotation(0);
    SetScale(1, 1);
    SetAlpha(1);
    SetColor(255, 255, 255);
}

// Because this calls Reset, any blend, turn, alpha or scale set before a label is lost; row 1 sets
// its blend only after its label.
void Label(const std::string& s, float x, float y) {
    Reset();
    DrawText(s, x - TextWidth(s) / 2, y);
}

}  // namespace

const char* const kHelp =
    "usage: drawdemo [OUT.png] [FONT.ttf]\n"
    "Draws every blend mode, turned, scaled and mirrored sprites and turned text into the back\n"
    "buffer and saves it as a PNG, headless (SDL_VIDEODRIVER=dummy).\n"
    "\n"
    "arguments:\n"
    "  OUT.png      the picture to write (default drawdemo.png)\n"
    "  FONT.ttf     the font (default /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf, or\n"
    "               the built-in one when that is missing)\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  SDL_VIDEODRIVER=dummy ./drawdemo demo.png\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "drawdemo", kHelp);
    std::vector<std::string> pos;
    while (!cli.Done()) {
        const std::string a = cli.Plain();
        // A third plain word is refused.
        if (pos.size() == 2) cli.Fail(a + ": one word too many");
        pos.push_back(a);
    }
    const std::string out = pos.size() > 0 ? pos[0] : "drawdemo.png";
    const std::string fontPath = pos.size() > 1 ? pos[1] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Only the default font may be missing: a font named is drawn with or not at all.
    const bool fontNamed = pos.size() > 1;
    // Only a named font is checked here; a missing default font is allowed and falls back later.
    if (fontNamed && pf::IsFolder(fontPath)) cli.Fail("FONT.ttf " + fontPath + ": a folder, not a font file");
    if (fontNamed && !pf::IsFile(fontPath)) cli.Fail("FONT.ttf " + fontPath + ": no such file");
    // Window at half the picture size, 480x360.
    if (!OpenDisplay(kW / 2, kH / 2, 0, 60, false)) {
        std::fprintf(stderr, "drawdemo: cannot open a display\n");
        return 1;
    }
    SetVirtualResolution(kW, kH);  // drawn at twice the window size
    AutoMidHandle(true);
    const std::vector<uint32_t> art = ArrowArt();
    const Image plain = CreateImage(64, 64, art.data(), 1, ImgMasked | ImgFiltered);
    const std::vector<uint32_t> glowPx = Glow(art);
    const Image glow = CreateImage(64, 64, glowPx.data(), 1, ImgMasked | ImgFiltered);
    const Font font = LoadFont(fontPath, 22);
    // A failing default font leaves font empty and the run goes on; the final message then reports
    // it as missing.
    if (!font && fontNamed) {
        std::string why = LoadProblem().empty() ? "not a font that can be loaded" : LoadProblem();
        // Opening the file again tells an unreadable file from one that opened but did not load:
        // only when fopen fails does the errno text replace the loader's reason.
        if (FILE* f = std::fopen(fontPath.c_str(), "rb")) std::fclose(f);
        else why = std::strerror(errno);
        std::fprintf(stderr, "drawdemo: cannot load the font %s: %s\n", fontPath.c_str(), why.c_str());
        FreeImage(plain);
        FreeImage(glow);
        CloseDisplay();
        return 1;
    }
    const Font small = LoadFont(fontPath, 16);
    SetFont(font);

    SetClearColor(12, 8, 40);
    Cls();
    // Background bands so the blend modes have something to work on.
    for (int y = 0; y < kH; y += 8) {
        SetColor(20 + y / 8, 10, 60 + y / 6);
        DrawRect(0, static_cast<float>(y), kW, 8);
    }

    // Row 1: the four blend modes, three tinted sprites over a grey and white panel.
    const char* names[] = {"Solid", "Alpha", "Shade", "Light"};
    // The cast relies on BlendMode's first four values following the order of names.
    for (int m = 0; m < 4; ++m) {
        // Panel centres at x = 120, 360, 600 and 840.
        const float cx = 120.0f + m * 240, cy = 150;
        Reset();
        SetColor(128, 128, 128);
        DrawRect(cx - 100, cy - 90, 200, 180);
        SetColor(230, 230, 230);
        // White quarters top-left and bottom-right, so each mode shows over both grey and white.
        DrawRect(cx - 100, cy - 90, 100, 90);
        DrawRect(cx, cy, 100, 90);
        Label(names[m], cx, cy - 125);
        SetBlend(static_cast<BlendMode>(m));
        SetAlpha(0.6f);
        const int tint[3][3] = {{255, 60, 60}, {60, 255, 60}, {80, 120, 255}};
        for (int k = 0; k < 3; ++k) {
            SetColor(tint[k][0], tint[k][1], tint[k][2]);
            SetScale(1.6f, 1.6f);
            // The middle sprite sits 40 lower, so the three overlap in a triangle.
            DrawImage(plain, cx - 30 + k * 30, cy - 20 + (k == 1 ? 40 : 0));
        }
        SetColor(255, 200, 0);
        DrawRect(cx - 90, cy + 60, 60, 20);
    }

    // Row 2: turned, scaled and mirrored sprites, each with its additive glow on top.
    Reset();
    SetFont(small);
    for (int i = 0; i < 8; ++i) {
        // x runs from 70 to 875, turn from 0 to 315 degrees and scale from 0.6 to 1.65.
        const float x = 70.0f + i * 115, y = 360;
        const float rot = i * 45.0f;
        const float sc = 0.6f + i * 0.15f;
        const bool mirror = i % 2 == 1;
        SetColor(255, 160 - i * 15, 40 + i * 25);
        SetAlpha(1);
        SetBlend(BlendMode::Alpha);
        SetRotation(rot);
        // A negative x scale mirrors the sprite; odd i are mirrored.
        SetScale(mirror ? -sc : sc, sc);
        DrawImage(plain, x, y);
        SetBlend(BlendMode::Light);
        SetAlpha(0.7f);
        // The glow is drawn 1.2 times larger, with the same mirroring, so its blur reaches past
        // the sprite.
        SetScale((mirror ? -sc : sc) * 1.2f, sc * 1.2f);
        DrawImage(glow, x, y);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%d\xC2\xB0 x%.2f", static_cast<int>(rot), sc);
        Label(buf, x, y + 62);
        if (mirror) Label("mirrored", x, y + 80);
    }

    // Row 3: turned text about its top-left corner, turned rectangles, ovals and lines.
    Reset();
    SetFont(font);
    // Eight copies at 45-degree steps fan around the shared corner 200,560, marked by the small
    // oval below.
    for (int i = 0; i < 8; ++i) {
        SetColor(255, 255 - i * 25, 100 + i * 20);
        SetRotation(i * 45.0f);
        DrawText("Turned text", 200, 560);
    }
    SetRotation(0);
    SetColor(255, 255, 255);
    DrawOval(196, 556, 8, 8);
    SetFont(0);
    SetColor(200, 255, 200);
    DrawText("Built-in font when a font is missing 0123456789", 420, 490);
    const Font big = BuiltinFont(32);
    SetFont(big);
    SetRotation(-10);
    SetColor(255, 220, 120);
    DrawText("Fallback, turned", 430, 545);
    // big is freed after its one use; font and small are freed at the end.
    FreeFont(big);
    Reset();
    for (int i = 0; i < 6; ++i) {
        SetColor(80 + i * 30, 200, 255 - i * 30);
        SetAlpha(0.7f);
        SetRotation(i * 15.0f);
        DrawRect(500 + i * 70.0f, 610, 50, 20);
    }
    SetAlpha(1);
    SetRotation(30);
    SetColor(255, 120, 200);
    DrawOval(880, 600, 60, 30);
    SetRotation(0);
    for (int i = 0; i < 20; ++i) {
        SetColor(255, i * 12, 0);
        // Twenty lines fan from 420,700, their ends alternating between heights 680 and 660.
        DrawLine(420, 700, 420 + i * 27.0f, 680 - (i % 2) * 20.0f);
    }

    Flip();
    Pixmap pm = GrabPixmap(0, 0, kW, kH);
    // Sets the top byte of every pixel so the saved picture comes out opaque whatever the back
    // buffer held there.
    for (uint32_t& p : pm.px) p |= 0xFF000000u;
    std::string why;
    const bool ok = tools::SavePicture(pm, out, why);
    if (ok)
        std::printf("drawdemo: wrote %s (%dx%d, %s, font %s)\n", out.c_str(), kW, kH, RendererName().c_str(),
                    font ? "loaded" : "missing: built-in");
    else
        std::fprintf(stderr, "drawdemo: %s\n", why.c_str());
    // Freed whether or not the save worked; the exit code alone reports the outcome.
    FreeImage(plain);
    FreeImage(glow);
    FreeFont(font);
    FreeFont(small);
    CloseDisplay();
    return ok ? 0 : 1;
}
