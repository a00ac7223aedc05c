// Renders each generated sheet as the game shows it, for review: the plain layer alpha-blended,
// then the glow layer added on top at 0.7 and at the sheet's glow scale, once per tint.
//   contactsheet FILES_DIR OUT_DIR [--only TEXT] [--zoom N] [--tints N] [--rows FIRST,COUNT] [--cols FIRST,COUNT]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/files.h"
#include "platform/gfx.h"

namespace {

enum class Mode { Sprite, Font, Additive, Blend };

struct SheetInfo {
    std::string raw, glow;  // glow empty: single image
    int cell;
    float glowScale;
    Mode mode;
};

struct Rgbf {
    float r, g, b;
};

const Rgbf kTints[] = {{1, 1, 1}, {0.45f, 1, 0.55f}, {1, 0.65f, 0.35f}, {0.5f, 0.65f, 1}};

// Bilinear sample of one cell, in straight RGBA 0..1; outside the cell is transparent.
void Sample(const pf::Pixmap& pm, int cx, int cy, int cell, float x, float y, float out[4]) {
    out[0] = out[1] = out[2] = out[3] = 0;
    x -= 0.5f;
    y -= 0.5f;
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    float pr = 0, pg = 0, pb = 0, pa = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            int sx = ix + dx, sy = iy + dy;
            if (sx < 0 || sy < 0 || sx >= cell || sy >= cell) continue;
            uint32_t p = pm.at(cx + sx, cy + sy);
            float w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            float a = pf::A(p) / 255.f * w;
            pr += pf::R(p) / 255.f * a;
            pg += pf::G(p) / 255.f * a;
            pb += pf::B(p) / 255.f * a;
            pa += a;
        }
    if (pa > 0) {
        out[0] = pr / pa;
        out[1] = pg / pa;
        out[2] = pb / pa;
        out[3] = pa;
    }
}

// Draws one layer of a cell into the output (float RGB), centred and scaled about the centre.
void DrawLayer(std::vector<float>& dst, int dw, int ox, int oy, int cellOut, const pf::Pixmap& pm,
               int cx, int cy, int cell, float scale, Rgbf tint, float alpha, bool additive) {
    const float zoom = static_cast<float>(cellOut) / cell;
    const float half = cellOut * 0.5f;
    const int reach = static_cast<int>(std::ceil(half * std::max(scale, 1.f)));
    for (int y = -reach; y < reach; ++y)
        for (int x = -reach; x < reach; ++x) {
            int px = ox + static_cast<int>(half) + x, py = oy + static_cast<int>(half) + y;
            if (px < 0 || py < 0 || px >= dw || static_cast<size_t>(py) * dw + px >= dst.size() / 3)
                continue;
            float sx = (x + 0.5f) / (zoom * scale) + cell * 0.5f;
            float sy = (y + 0.5f) / (zoom * scale) + cell * 0.5f;
            float s[4];
            Sample(pm, cx, cy, cell, sx, sy, s);
            if (s[3] <= 0) continue;
            float a = s[3] * alpha;
            float* d = &dst[(static_cast<size_t>(py) * dw + px) * 3];
            float c[3] = {s[0] * tint.r, s[1] * tint.g, s[2] * tint.b};
            for (int k = 0; k < 3; ++k) d[k] = additive ? d[k] + c[k] * a : c[k] * a + d[k] * (1 - a);
        }
}

bool Render(const std::string& files, const SheetInfo& info, const std::string& out, int zoom, int tints,
            int rowFirst = 0, int rowCount = 1000, int colFirst = 0, int colCount = 1000) {
    pf::Pixmap raw, glow;
    if (!pf::LoadPNG(files + "/" + info.raw, raw)) return false;
    if (!info.glow.empty() && !pf::LoadPNG(files + "/" + info.glow, glow)) return false;
    colFirst = std::clamp(colFirst, 0, raw.w / info.cell - 1);
    const int cols = std::min(raw.w / info.cell - colFirst, colCount);
    rowFirst = std::clamp(rowFirst, 0, raw.h / info.cell - 1);
    const int rows = std::min(raw.h / info.cell - rowFirst, rowCount);
    const int cellOut = info.cell * zoom;
    const int gap = std::max(4, cellOut / 8);
    const int panelW = cols * cellOut, panelH = rows * cellOut;
    const int W = tints * panelW + (tints + 1) * gap, H = panelH + 2 * gap;
    std::vector<float> img(static_cast<size_t>(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The game's dark backdrop, with a faint cell grid to show frame edges.
            float* d = &img[(static_cast<size_t>(y) * W + x) * 3];
            d[0] = 0.04f, d[1] = 0.035f, d[2] = 0.09f + 0.05f * y / H;
        }
    for (int t = 0; t < tints; ++t) {
        const int px0 = gap + t * (panelW + gap), py0 = gap;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const int ox = px0 + c * cellOut, oy = py0 + r * cellOut;
                for (int k = 0; k < cellOut; ++k) {
                    float* a = &img[(static_cast<size_t>(oy) * W + ox + k) * 3];
                    float* b = &img[(static_cast<size_t>(oy + k) * W + ox) * 3];
                    a[0] += 0.03f, a[1] += 0.03f, a[2] += 0.05f;
                    b[0] += 0.03f, b[1] += 0.03f, b[2] += 0.05f;
                }
                const int cx = (c + colFirst) * info.cell, cy = (r + rowFirst) * info.cell;
                switch (info.mode) {
                    case Mode::Sprite:
                        DrawLayer(img, W, ox, oy, cellOut, raw, cx, cy, info.cell, 1, kTints[t], 1, false);
                        DrawLayer(img, W, ox, oy, cellOut, glow, cx, cy, info.cell, info.glowScale,
                                  kTints[t], 0.7f, true);
                        break;
                    case Mode::Font:
                        DrawLayer(img, W, ox, oy, cellOut, glow, cx, cy, info.cell, 1, kTints[t], 0.7f, true);
                        DrawLayer(img, W, ox, oy, cellOut, raw, cx, cy, info.cell, 1, kTints[t], 0.7f, true);
                        break;
                    case Mode::Additive:
                        DrawLayer(img, W, ox, oy, cellOut, raw, cx, cy, info.cell, 1, kTints[t], 1, true);
                        break;
                    case Mode::Blend:
                        DrawLayer(img, W, ox, oy, cellOut, raw, cx, cy, info.cell, 1, kTints[t], 1, false);
                        break;
                }
            }
    }
    pf::Pixmap pm;
    pm.w = W;
    pm.h = H;
    pm.px.resize(static_cast<size_t>(W) * H);
    for (size_t i = 0; i < pm.px.size(); ++i) {
        auto q = [&](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        pm.px[i] = pf::RGBA(q(img[i * 3]), q(img[i * 3 + 1]), q(img[i * 3 + 2]), 255);
    }
    return pf::SavePNG(pm, out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: contactsheet FILES_DIR OUT_DIR [--only TEXT] [--zoom N] [--tints N] [--rows FIRST,COUNT] [--cols FIRST,COUNT]\n");
        return 2;
    }
    const std::string files = argv[1], out = argv[2];
    std::string only;
    int zoom = 1, tints = 3, rowFirst = 0, rowCount = 1000, colFirst = 0, colCount = 1000;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
        else if (!std::strcmp(argv[i], "--zoom")) zoom = std::clamp(std::atoi(argv[i + 1]), 1, 8);
        else if (!std::strcmp(argv[i], "--tints")) tints = std::clamp(std::atoi(argv[i + 1]), 1, 4);
        else if (!std::strcmp(argv[i], "--rows")) std::sscanf(argv[i + 1], "%d,%d", &rowFirst, &rowCount);
        else if (!std::strcmp(argv[i], "--cols")) std::sscanf(argv[i + 1], "%d,%d", &colFirst, &colCount);
    }
    char week[8];
    std::snprintf(week, sizeof week, "%03d/", build::GameWeek % 1000);
    const std::string w = week;
    std::vector<SheetInfo> sheets = {
        {w + "PlatRaw.png", w + "PlatGlow.png", 64, 1.2f, Mode::Sprite},
        {w + "PickupRaw.png", w + "PickupGlow.png", 64, 1.25f, Mode::Sprite},
    };
    for (const char* bg : {"BG01", "BG02", "BG03", "BG04", "BG05", "BG06", "BG07", "BG10"})
        sheets.push_back({w + bg + "Raw.png", w + bg + "Glow.png", 64, 1.0f, Mode::Sprite});
    for (const char* n : {"NME01", "NME02", "NME03", "NME04", "NME05"})
        sheets.push_back({w + n + "Raw.png", w + n + "Glow.png", 64, 1.2f, Mode::Sprite});
    sheets.push_back({w + "FontRaw.png", w + "FontGlow.png", 64, 1, Mode::Font});
    sheets.push_back({"Common/icons.png", "", 16, 1, Mode::Blend});
    sheets.push_back({"Common/logo.png", "", 0, 1, Mode::Additive});
    sheets.push_back({"Common/Pemblish.png", "", 0, 1, Mode::Additive});
    sheets.push_back({w + "logo.png", "", 0, 1, Mode::Blend});
    sheets.push_back({w + "stars_32.png", "", 32, 1, Mode::Additive});
    sheets.push_back({w + "arc.png", "", 128, 1, Mode::Additive});
    sheets.push_back({w + "grid.png", "", 128, 1, Mode::Blend});
    sheets.push_back({w + "badges.png", "", 64, 1, Mode::Blend});
    if (!pf::MakeFolder(out)) {
        std::fprintf(stderr, "contactsheet: cannot make %s\n", out.c_str());
        return 1;
    }
    int failed = 0, made = 0;
    for (SheetInfo& s : sheets) {
        if (!only.empty() && s.raw.find(only) == std::string::npos) continue;
        std::string name = s.raw;
        std::replace(name.begin(), name.end(), '/', '_');
        name = out + "/" + name;
        bool ok;
        if (s.cell == 0) {
            // Single images: show as is over the backdrop, once per tint.
            pf::Pixmap pm;
            ok = pf::LoadPNG(files + "/" + s.raw, pm);
            if (ok) {
                const int side = std::max(pm.w, pm.h);
                pf::Pixmap sq;
                sq.w = sq.h = side;
                sq.px.assign(static_cast<size_t>(side) * side, 0);
                for (int y = 0; y < pm.h; ++y)
                    for (int x = 0; x < pm.w; ++x)
                        sq.px[static_cast<size_t>(y + (side - pm.h) / 2) * side + x + (side - pm.w) / 2] =
                            pm.at(x, y);
                std::string tmp = out + "/.square.png";
                ok = pf::SavePNG(sq, tmp);
                SheetInfo one{".square.png", "", side, 1, s.mode};
                ok = ok && Render(out, one, name, zoom, tints);
                std::remove(tmp.c_str());
            }
        } else {
            ok = Render(files, s, name, zoom, tints, rowFirst, rowCount, colFirst, colCount);
        }
        if (!ok) {
            std::fprintf(stderr, "contactsheet: cannot render %s\n", s.raw.c_str());
            ++failed;
        } else {
            ++made;
        }
    }
    std::printf("contactsheet: %d sheets written to %s\n", made, out.c_str());
    return failed ? 1 : 0;
}
