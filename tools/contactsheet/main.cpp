// Renders each generated sheet as the game shows it, for review: the plain layer alpha-blended,
// then the glow layer added on top at 0.7 and at the sheet's glow scale, once per tint.
//   contactsheet FILES_DIR OUT_DIR [--only TEXT] [--zoom N] [--tints N] [--rows FIRST,COUNT]
//                [--cols FIRST,COUNT] [--scenes]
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
#include "tools/shared/cli.h"
#include "tools/shared/outfolder.h"

namespace {

// Why the last picture could not be read or written.
std::string gWhy;

// Problem() names the file and the reason when this fails.
bool Load(const std::string& path, pf::Pixmap& pm) {
    // LoadPNG is tried first, and the reason is worked out only when it fails. A missing file is
    // reported first. Otherwise pf::LoadProblem's own text is used, or a generic one when that
    // text is empty.
    if (pf::LoadPNG(path, pm)) return true;
    gWhy = path + ": " +
           (!pf::IsFile(path)                ? std::string("no such file")
            : pf::LoadProblem().empty() ? std::string("not a readable PNG image")
                                        : pf::LoadProblem());
    return false;
}

// gWhy is handed to tools::SavePicture, the same slot that Load fills and Problem() reads, so a
// failed save is reported the same way as a failed load.
bool Save(const pf::Pixmap& pm, const std::string& path) { return tools::SavePicture(pm, path, gWhy); }

// ": <why>" for the last failure, then forgotten.
std::string Problem() {
    // An empty reason gives an empty string, so callers can append Problem() to a message
    // unconditionally. Clearing it keeps a stale reason from being attached to the next, unrelated
    // failure.
    const std::string why = gWhy.empty() ? "" : ": " + gWhy;
    gWhy.clear();
    return why;
}

// Chooses in Render which layers are drawn and how. Sprite blends the plain layer, then adds the
// glow at 0.7 and glowScale. Font adds both layers at 0.7. Additive adds only the plain layer.
// Blend only blends the plain layer.
enum class Mode { Sprite, Font, Additive, Blend };

// raw and glow are paths under the files folder. cell is the frame side in pixels, and 0 marks a
// single image that main pads to a square before rendering. glowScale is read only in Sprite mode.
struct SheetInfo {
    std::string raw, glow;  // glow empty: single image
    int cell;
    float glowScale;
    Mode mode;
};

struct Rgbf {
    float r, g, b;
};

// One tint per panel, indexed by panel number, so --tints is limited to 1..4 to match the four
// entries. The first entry is white and leaves colours unchanged.
const Rgbf kTints[] = {{1, 1, 1}, {0.45f, 1, 0.55f}, {1, 0.65f, 0.35f}, {0.5f, 0.65f, 1}};

// Bilinear sample of one cell, in straight RGBA 0..1; outside the cell is transparent.
void Sample(const pf::Pixmap& pm, int cx, int cy, int cell, float x, float y, float out[4]) {
    // Stays all zero, which means fully transparent, when all four taps fall outside the cell or
    // are transparent.
    out[0] = out[1] = out[2] = out[3] = 0;
    // Shifting by half a pixel puts texel centres on whole numbers. For example, x = 3.5 becomes
    // 3.0, so ix = 3 and fx = 0, and only texel 3 is read.
    x -= 0.5f;
    y -= 0.5f;
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    float pr = 0, pg = 0, pb = 0, pa = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            int sx = ix + dx, sy = iy + dy;
            // Taps outside the cell are skipped rather than clamped. Frame edges therefore fade to
            // transparent, and neighbouring frames of the sheet never bleed in.
            if (sx < 0 || sy < 0 || sx >= cell || sy >= cell) continue;
            uint32_t p = pm.at(cx + sx, cy + sy);
            // Bilinear weight. With fx = 0.25 and fy = 0.5, the top-left tap gets 0.75 × 0.5 =
            // 0.375.
            float w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            // Colour is summed weighted by alpha and divided by the total alpha below. Transparent
            // texels therefore do not darken the edges, and the result is straight colour with
            // coverage pa.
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
    // Output pixels per source pixel: a 64 px cell drawn at cellOut 128 gives 2.
    const float zoom = static_cast<float>(cellOut) / cell;
    const float half = cellOut * 0.5f;
    // A scale above 1 widens the scan so an enlarged glow can spill past its cell. For example,
    // cellOut 64 and scale 1.2 give half 32 and reach ceil(38.4) = 39, so offsets run from -39 to
    // 38.
    const int reach = static_cast<int>(std::ceil(half * std::max(scale, 1.f)));
    for (int y = -reach; y < reach; ++y)
        for (int x = -reach; x < reach; ++x) {
            int px = ox + static_cast<int>(half) + x, py = oy + static_cast<int>(half) + y;
            // Only the width is passed in, so the bottom limit is taken from the buffer size:
            // three floats per pixel.
            if (px < 0 || py < 0 || px >= dw || static_cast<size_t>(py) * dw + px >= dst.size() / 3)
                continue;
            // Maps the output pixel centre back into the cell, measured from the cell centre. With
            // zoom 2, scale 1, cell 64 and x = -64, the result is -63.5 / 2 + 32 = 0.25.
            float sx = (x + 0.5f) / (zoom * scale) + cell * 0.5f;
            float sy = (y + 0.5f) / (zoom * scale) + cell * 0.5f;
            float s[4];
            Sample(pm, cx, cy, cell, sx, sy, s);
            // Transparent samples leave the backdrop untouched.
            if (s[3] <= 0) continue;
            float a = s[3] * alpha;
            float* d = &dst[(static_cast<size_t>(py) * dw + px) * 3];
            float c[3] = {s[0] * tint.r, s[1] * tint.g, s[2] * tint.b};
            // Additive adds the tinted colour times alpha, which may exceed 1 until SaveRgb clamps
            // it. Otherwise the colour is blended over the existing pixel.
            for (int k = 0; k < 3; ++k) d[k] = additive ? d[k] + c[k] * a : c[k] * a + d[k] * (1 - a);
        }
}

// Saves a float RGB picture as an opaque PNG.
bool SaveRgb(const std::vector<float>& img, int W, int H, const std::string& out) {
    pf::Pixmap pm;
    pm.w = W;
    pm.h = H;
    // One packed pixel per float RGB triple.
    pm.px.resize(static_cast<size_t>(W) * H);
    for (size_t i = 0; i < pm.px.size(); ++i) {
        // Clamps to 0..1 and rounds to 0..255. For example, 0.5 gives 127.5, which rounds to 128.
        auto q = [&](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        pm.px[i] = pf::RGBA(q(img[i * 3]), q(img[i * 3 + 1]), q(img[i * 3 + 2]), 255);
    }
    return Save(pm, out);
}

// Loads the layers, picks the window of rows and columns, paints the backdrop for the tint panels
// side by side, draws every cell in its mode, then saves.
bool Render(const std::string& files, const SheetInfo& info, const std::string& out, int zoom, int tints,
            int rowFirst = 0, int rowCount = 1000, int colFirst = 0, int colCount = 1000) {
    pf::Pixmap raw, glow;
    if (!Load(files + "/" + info.raw, raw)) return false;
    // The glow is loaded only when named. Sheets without one use Blend or Additive, which never
    // draw it.
    if (!info.glow.empty() && !Load(files + "/" + info.glow, glow)) return false;
    // The first column is clamped to the last existing one, and the count is cut to what remains.
    // For example, a 640 px wide sheet with 64 px cells has 10 columns, so --cols 12,5 gives
    // colFirst 9 and cols 1.
    colFirst = std::clamp(colFirst, 0, raw.w / info.cell - 1);
    const int cols = std::min(raw.w / info.cell - colFirst, colCount);
    rowFirst = std::clamp(rowFirst, 0, raw.h / info.cell - 1);
    const int rows = std::min(raw.h / info.cell - rowFirst, rowCount);
    const int cellOut = info.cell * zoom;
    // The gap is an eighth of a cell, but at least 4 px: cellOut 128 gives 16.
    const int gap = std::max(4, cellOut / 8);
    const int panelW = cols * cellOut, panelH = rows * cellOut;
    // A gap sits before, between and after the panels. For example, 3 tints, 10 columns of 64 and
    // gap 8 give W = 3 × 640 + 4 × 8 = 1952.
    const int W = tints * panelW + (tints + 1) * gap, H = panelH + 2 * gap;
    std::vector<float> img(static_cast<size_t>(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The game's dark backdrop, with a faint cell grid to show frame edges.
            float* d = &img[(static_cast<size_t>(y) * W + x) * 3];
            // Blue rises from 0.09 at the top toward 0.14 at the bottom.
            d[0] = 0.04f, d[1] = 0.035f, d[2] = 0.09f + 0.05f * y / H;
        }
    for (int t = 0; t < tints; ++t) {
        const int px0 = gap + t * (panelW + gap), py0 = gap;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const int ox = px0 + c * cellOut, oy = py0 + r * cellOut;
                // Lightens the top row and left column of pixels of each cell. The next cell's
                // lines then mark the right and bottom edges.
                for (int k = 0; k < cellOut; ++k) {
                    float* a = &img[(static_cast<size_t>(oy) * W + ox + k) * 3];
                    float* b = &img[(static_cast<size_t>(oy + k) * W + ox) * 3];
                    a[0] += 0.03f, a[1] += 0.03f, a[2] += 0.05f;
                    b[0] += 0.03f, b[1] += 0.03f, b[2] += 0.05f;
                }
                // The source cell's top-left corner in the sheet, shifted by the first selected
                // row and column.
                const int cx = (c + colFirst) * info.cell, cy = (r + rowFirst) * info.cell;
                switch (info.mode) {
                    case Mode::Sprite:
                        // The plain layer is drawn at full alpha at scale 1, then the glow is
                        // added over it at the sheet's glow scale.
                        DrawLayer(img, W, ox, oy, cellOut, raw, cx, cy, info.cell, 1, kTints[t], 1, false);
                        DrawLayer(img, W, ox, oy, cellOut, glow, cx, cy, info.cell, info.glowScale,
                                  kTints[t], 0.7f, true);
                        break;
                    case Mode::Font:
                        // Both layers are added at 0.7, so their order does not change the sum.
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
    return SaveRgb(img, W, H, out);
}

// ---- scene previews: a made-up stretch of level per world, drawn as the game would -------

struct Layer {
    // The plain and glow pixmaps of one sheet, loaded together by LoadPair.
    pf::Pixmap raw, glow;
};

bool LoadPair(const std::string& files, const std::string& stem, Layer& l) {
    // && stops at the first failed load, so gWhy names that file.
    return Load(files + "/" + stem + "Raw.png", l.raw) && Load(files + "/" + stem + "Glow.png", l.glow);
}

// Draws frame f of a 64-cell sheet pair centred at (x, y): plain blended, glow added.
void Put(std::vector<float>& img, int W, const Layer& l, int f, float x, float y, Rgbf tint, float glowScale,
         bool plainOnly = false, float alpha = 1) {
    // Frames run 10 to a row of 64 px cells. For example, f = 23 gives column 3, row 2, so the
    // cell starts at (192, 128).
    const int cx = (f % 10) * 64, cy = (f / 10) * 64;
    // (x, y) is the centre, so half a cell is taken off to get the corner that DrawLayer centres
    // from.
    const int ox = static_cast<int>(std::lround(x - 32)), oy = static_cast<int>(std::lround(y - 32));
    DrawLayer(img, W, ox, oy, 64, l.raw, cx, cy, 64, 1, tint, alpha, false);
    // plainOnly skips the glow. The glow's 0.7 is also scaled by the overall alpha.
    if (!plainOnly) DrawLayer(img, W, ox, oy, 64, l.glow, cx, cy, 64, glowScale, tint, 0.7f * alpha, true);
}

// Loads the world's background pair, the shared pickup, hero and five creature pairs. It paints a
// gradient, a back layer, tiles from a character map, then the hero and three creatures, and
// saves.
bool Scene(const std::string& files, const std::string& week, int world, const std::string& out) {
    char stem[8];
    // "BG" plus two digits fits the 8 bytes.
    std::snprintf(stem, sizeof stem, "BG%02d", world);
    Layer bg, items, hero, nme[5];
    if (!LoadPair(files, week + stem, bg) || !LoadPair(files, week + "Pickup", items) ||
        !LoadPair(files, week + "Plat", hero))
        return false;
    for (int i = 0; i < 5; ++i)
        if (!LoadPair(files, week + "NME0" + std::to_string(i + 1), nme[i])) return false;
    const int cols = 15, rows = 10, W = cols * 64, H = rows * 64;
    std::vector<float> img(static_cast<size_t>(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float* d = &img[(static_cast<size_t>(y) * W + x) * 3];
            float t = static_cast<float>(y) / H;
            d[0] = 0.02f + 0.05f * t, d[1] = 0.02f + 0.02f * t, d[2] = 0.08f + 0.10f * t;
        }
    const Rgbf floorInk[] = {{0.4f, 0.9f, 0.5f}, {0.8f, 0.8f, 0.9f}, {0.6f, 0.5f, 1}, {1, 0.8f, 0.45f},
                             {0.5f, 0.85f, 0.45f}, {1, 0.6f, 0.85f}, {0.55f, 0.65f, 1}, {1, 1, 1}};
    // Worlds 1 to 7 take entries 0 to 6, and world 10 takes the last entry, 7.
    const int wi = world == 10 ? 7 : world - 1;
    const Rgbf ink = floorInk[wi];
    // Rotates ink's channels and dims them to 40%. For example, (0.4, 0.9, 0.5) becomes (0.2,
    // 0.16, 0.36).
    const Rgbf backInk = {ink.b * 0.4f, ink.r * 0.4f, ink.g * 0.4f};
    const Rgbf white{1, 1, 1}, yellow{1, 0.9f, 0.3f}, red{1, 0.35f, 0.3f}, block{0.4f, 0.7f, 1}, light{1, 1, 0.8f};
    // World 10 draws its own tiles in white instead of in the world's colours.
    const bool own = world == 10;
    // Back layer, one row higher than the tiles.
    unsigned seed = 12345u + world;
    // Linear congruential generator seeded from the world number, so each world's scene comes out
    // the same every run as long as the calls keep their order. It returns 0..n-1 taken from the
    // high bits.
    auto rnd = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % n);
    };
    // One extra row and column. Since cells are centred on multiples of 64, this covers the half
    // cells that would otherwise stay bare at the right and bottom edges.
    for (int y = 0; y < rows + 1; ++y)
        for (int x = 0; x < cols + 1; ++x) {
            // Uses frames 50 to 99: column x % 10 and row y % 5 of the back part of the sheet.
            int f = 50 + (x % 10) + 10 * (y % 5);
            Rgbf t = backInk;
            if (world == 4) {
                f = 50 + (x % 10);
                // In world 4, roughly one cell in 13 switches to a random frame from 60 to 69.
                // Every cell gets its own random colour, dimmed to 40%.
                if (rnd(13) == 1) f = 60 + rnd(10);
                Rgbf k{0.2f + rnd(80) / 100.f, 0.2f + rnd(80) / 100.f, 0.2f + rnd(80) / 100.f};
                t = {k.r * 0.4f, k.g * 0.4f, k.b * 0.4f};
            } else if (world == 5) {
                f = 50 + rnd(20);
            } else if (world == 7) {
                // s runs from 5 to 8 per column. Above s the normal frames are used, at s frame
                // 61, and below it frame 60 with a violet-grey tint.
                const int s = 5 + (x * 7) % 4;
                f = y < s ? 50 + (x % 10) : (y == s ? 61 : 60);
                if (y >= s) t = {0.3f, 0.25f + 0.05f * (x % 3), 0.4f};
            }
            // Back cells are drawn plain only, so the glow scale passed here is not used.
            Put(img, W, bg, f, x * 64.f, (y - 1) * 64.f, t, 1, true);
        }
    // Tiles, by map character.
    const char* map[10] = {
        "...............",
        "...........T...",
        "...h.......abcd",
        "...........efgi",
        "..L.....S..jklm",
        "..L............",
        "FFFFFCFF...FFFF",
        "..L.....P......",
        "..L.FFFFFFFvR..",
        "wwwwwwwwwwwwwww",
    };
    // Letters a to m (without h) build a 4 × 3 block of frames, the other characters are handled
    // by the switch, and '.' draws nothing.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const char ch = map[y][x];
            const float px = x * 64.f, py = y * 64.f;
            const char* room = std::strchr("abcdefgijklm", ch);
            if (room) {
                const int idx = static_cast<int>(room - "abcdefgijklm");
                // idx 0 to 11 maps to frames 20–23, 30–33 and 40–43. For example, 'e' is idx 4,
                // giving frame 30.
                const int f = 20 + (idx / 4) * 10 + idx % 4;
                // Room and floor tiles are raised 8 px above their cell.
                Put(img, W, bg, f, px, py - 8, own ? white : block, 1);
                continue;
            }
            switch (ch) {
                case 'F': Put(img, W, bg, 0, px, py - 8, own ? white : ink, 1); break;
                case 'C': Put(img, W, bg, 1, px, py - 8, own ? white : ink, 1); break;
                case 'L': Put(img, W, bg, 2, px, py, own ? white : yellow, 1); break;
                case 'W': Put(img, W, bg, 4, px, py, own ? white : red, 1); break;
                case 'S': Put(img, W, bg, 6, px, py, own ? white : block, 1); break;
                case 'P': Put(img, W, bg, 8, px, py, own ? white : light, 1); break;
                case 'h': Put(img, W, bg, 18, px, py, own ? white : light, 1.2f); break;
                case 'v': Put(img, W, bg, 19, px, py - 30, own ? white : light, 1.2f); break;
                case 'T': Put(img, W, items, 49, px, py, light, 1.25f); break;
                case 'R': Put(img, W, items, 0, px, py - 24, light, 1.25f); break;
                case 'w': Put(img, W, items, 47, px, py - 40, {0.4f, 0.6f, 1}, 1); break;
                default: break;
            }
        }
    // The hero and a few creatures standing 56 px above their floor cell's origin.
    Put(img, W, hero, 0, 6 * 64.f, 6 * 64.f - 56, white, 1.2f);
    // Each creature kind is from 1 to 50 and derived from the world. World 1 gives 8, 17 and 35.
    const int kinds[3] = {(world * 7) % 50 + 1, (world * 13 + 3) % 50 + 1, (world * 29 + 5) % 50 + 1};
    const float spots[3][2] = {{12, 6}, {14, 6}, {9, 8}};
    for (int i = 0; i < 3; ++i) {
        const int k = kinds[i];
        // Kind k picks sheet (k-1)/10 and row (k-1)%10 of it. The column is i × 2, so the three
        // creatures show different frames. For example, k = 35 gives nme[3], frame 44.
        Put(img, W, nme[(k - 1) / 10], ((k - 1) % 10) * 10 + i * 2, spots[i][0] * 64, spots[i][1] * 64 - 56, white, 1.2f);
    }
    return SaveRgb(img, W, H, out);
}

// The hero with what is drawn on it: a worn hat (every creature's offset 0 at 0.75, 44 px
// above), riding the giraffe (hero 4 px behind and 12 px up, the mount over it), the bubble.
bool Overlays(const std::string& files, const std::string& week, const std::string& out) {
    Layer hero, items, nme[5];
    if (!LoadPair(files, week + "Plat", hero) || !LoadPair(files, week + "Pickup", items)) return false;
    for (int i = 0; i < 5; ++i)
        if (!LoadPair(files, week + "NME0" + std::to_string(i + 1), nme[i])) return false;
    // 13 slots of 80 px across and rows of 120 px. Kinds 1 to 50 fill up to column 10 of row 3,
    // which leaves columns 11 and 12 of that row for the giraffe and the bubble.
    const int W = 13 * 80, H = 5 * 120;
    // Every channel starts at 0.05, a flat dark grey.
    std::vector<float> img(static_cast<size_t>(W) * H * 3, 0.05f);
    const Rgbf white{1, 1, 1};
    for (int k = 1; k <= 50; ++k) {
        // Kinds are laid out 13 to a row. For example, k = 14 lands at (50, 190).
        const float x = 50 + ((k - 1) % 13) * 80.f, y = 70 + ((k - 1) / 13) * 120.f;
        Put(img, W, hero, 0, x, y, white, 1.2f);
        const Layer& sheet = nme[(k - 1) / 10];
        const int f = ((k - 1) % 10) * 10;
        // Column 0 of the kind's row, plain layer only, at scale 0.75, centred 44 px above the
        // hero's centre.
        DrawLayer(img, W, static_cast<int>(x - 32), static_cast<int>(y - 44 - 32), 64, sheet.raw, (f % 10) * 64,
                  (f / 10) * 64, 64, 0.75f, white, 1, false);
    }
    // Riding the giraffe, and the bubble.
    {
        const float x = 50 + 11 * 80.f, y = 70 + 3 * 120.f;
        // The hero is drawn before the mount so the mount covers it.
        Put(img, W, hero, 0, x - 4, y - 12, white, 1.2f);
        Put(img, W, nme[2], 80, x, y, white, 1.2f);
        const float bx = x + 80;
        Put(img, W, hero, 0, bx, y, white, 1.2f);
        // Frame 2 of the pickup sheet, plain only, at twice its size in green at 0.6 alpha, over a
        // second hero.
        DrawLayer(img, W, static_cast<int>(bx - 32), static_cast<int>(y - 32), 64, items.raw, 2 * 64, 0, 64, 2,
                  {0.4f, 1, 0.4f}, 0.6f, false);
    }
    return SaveRgb(img, W, H, out);
}

const char* const kHelp =
    "usage: contactsheet FILES_DIR OUT_DIR [--only TEXT] [--zoom N] [--tints N]\n"
    "                    [--rows FIRST,COUNT] [--cols FIRST,COUNT] [--scenes]\n"
    "Renders each generated sheet of FILES_DIR as the game shows it, for review, into OUT_DIR\n"
    "(made if missing, and taken away again when the run fails): the plain layer, then the\n"
    "glow layer added on top, once per tint.\n"
    "\n"
    "options:\n"
    "  --only TEXT          only the sheets whose file name holds TEXT\n"
    "  --zoom N             cells drawn N times their size, 1 to 8 (default 1)\n"
    "  --tints N            tints side by side, 1 to 4 (default 3)\n"
    "  --rows FIRST,COUNT   only these rows of cells\n"
    "  --cols FIRST,COUNT   only these columns of cells\n"
    "  --scenes             scene previews of each world instead of the sheets\n"
    "  -h, --help           this help\n"
    "\n"
    "example:\n"
    "  ./contactsheet Files sheets --only NME01\n";

// "FIRST,COUNT", both whole numbers, FIRST from 0 and COUNT from 1.
void Range(tools::Cli& cli, const std::string& opt, int& first, int& count) {
    // The value needs a comma. FIRST must be 0 to 100000 and COUNT 1 to 100000; otherwise the
    // option is reported through cli.Fail.
    const std::string v = cli.Value(opt, "FIRST,COUNT");
    const size_t comma = v.find(',');
    long f = 0, c = 0;
    if (comma == std::string::npos || !tools::ReadWhole(v.substr(0, comma), 0, 100000, f) ||
        !tools::ReadWhole(v.substr(comma + 1), 1, 100000, c))
        cli.Fail(opt + " " + v + ": not FIRST,COUNT (FIRST from 0, COUNT from 1)");
    first = static_cast<int>(f);
    count = static_cast<int>(c);
}

}  // namespace

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "contactsheet", kHelp);
    std::vector<std::string> pos;
    std::string only;
    int zoom = 1, tints = 3, rowFirst = 0, rowCount = 1000, colFirst = 0, colCount = 1000;
    bool scenes = false;
    while (!cli.Done()) {
        const std::string a = cli.Word();
        if (a == "--scenes") {
            scenes = true;
        } else if (a == "--only") {
            only = cli.Value(a, "a text");
        } else if (a == "--zoom") {
            zoom = static_cast<int>(cli.NumberOf(a, 1, 8));
        } else if (a == "--tints") {
            tints = static_cast<int>(cli.NumberOf(a, 1, 4));
        } else if (a == "--rows") {
            Range(cli, a, rowFirst, rowCount);
        } else if (a == "--cols") {
            Range(cli, a, colFirst, colCount);
        } else if (!a.empty() && a[0] == '-') {
            cli.Fail(a + ": no such option");
        } else if (pos.size() < 2) {
            pos.push_back(a);
        } else {
            cli.Fail(a + ": one word too many");
        }
    }
    if (pos.size() < 2) cli.Fail("needs FILES_DIR and OUT_DIR");
    const std::string files = pos[0], out = pos[1];
    if (!pf::IsFolder(files)) cli.Fail("FILES_DIR " + files + ": no such folder");
    char week[8];
    // The last three digits of build::GameWeek form a folder prefix such as "007/", which fits the
    // 8 bytes.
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
    // cell 0 marks single images, which are padded to a square in the loop below.
    sheets.push_back({"Common/icons.png", "", 16, 1, Mode::Blend});
    sheets.push_back({"Common/logo.png", "", 0, 1, Mode::Additive});
    sheets.push_back({"Common/Pemblish.png", "", 0, 1, Mode::Additive});
    sheets.push_back({w + "logo.png", "", 0, 1, Mode::Blend});
    sheets.push_back({w + "stars_32.png", "", 32, 1, Mode::Additive});
    sheets.push_back({w + "arc.png", "", 128, 1, Mode::Additive});
    sheets.push_back({w + "grid.png", "", 128, 1, Mode::Blend});
    sheets.push_back({w + "badges.png", "", 64, 1, Mode::Blend});
    const int worlds[] = {1, 2, 3, 4, 5, 6, 7, 10};
    // The leading slash lets the name be appended to the output folder. Messages skip it with + 1.
    const auto sceneName = [](int wld) {
        char name[32];
        std::snprintf(name, sizeof name, "/scene_BG%02d.png", wld);
        return std::string(name);
    };
    // Text that picks nothing is a mistake, named before anything is made.
    if (!only.empty()) {
        bool any = false;
        if (scenes) {
            // Uses the same names as the writing loops, so --only text that picks nothing fails
            // before any folder is made.
            any = std::string("/scene_overlays.png").find(only) != std::string::npos;
            for (int wld : worlds) any = any || sceneName(wld).find(only) != std::string::npos;
        } else {
            for (const SheetInfo& s : sheets) any = any || s.raw.find(only) != std::string::npos;
        }
        if (!any) cli.Fail("--only " + only + ": no " + (scenes ? "scene's" : "sheet's") + " name holds it");
    }
    // Made before any rendering so that Discard can remove it again when a picture fails, as the
    // help text promises.
    tools::OutputFolder folder;
    std::string why;
    if (!folder.Make(out, why)) {
        std::fprintf(stderr, "contactsheet: cannot make %s: %s\n", out.c_str(), why.c_str());
        return 1;
    }
    int failed = 0, made = 0;
    // Scene previews of each world (only with --scenes).
    if (scenes) {
        for (int wld : worlds) {
            const std::string name = sceneName(wld);
            if (!only.empty() && name.find(only) == std::string::npos) continue;
            if (Scene(files, w, wld, out + name)) {
                ++made;
            } else {
                // + 1 drops the leading slash.
                std::fprintf(stderr, "contactsheet: cannot render %s%s\n", name.c_str() + 1, Problem().c_str());
                ++failed;
            }
        }
        if (Overlays(files, w, out + "/scene_overlays.png")) {
            ++made;
        } else {
            std::fprintf(stderr, "contactsheet: cannot render scene_overlays.png%s\n", Problem().c_str());
            ++failed;
        }
        // One failed scene discards the whole folder, including the pictures already written.
        if (failed) {
            folder.Discard();
            return 1;
        }
        std::printf("contactsheet: %d scenes written to %s\n", made, out.c_str());
        return 0;
    }
    for (SheetInfo& s : sheets) {
        if (!only.empty() && s.raw.find(only) == std::string::npos) continue;
        std::string name = s.raw;
        // A path under the files folder becomes a flat file name: "Common/icons.png" becomes
        // "Common_icons.png".
        std::replace(name.begin(), name.end(), '/', '_');
        name = out + "/" + name;
        bool ok;
        if (s.cell == 0) {
            // Single images: show as is over the backdrop, once per tint.
            pf::Pixmap pm;
            ok = Load(files + "/" + s.raw, pm);
            if (ok) {
                // Pads to a square of the larger side, centred with transparent borders. For
                // example, a 300 × 100 image fills rows 100 to 199 of a 300 × 300 square.
                const int side = std::max(pm.w, pm.h);
                pf::Pixmap sq;
                sq.w = sq.h = side;
                sq.px.assign(static_cast<size_t>(side) * side, 0);
                for (int y = 0; y < pm.h; ++y)
                    for (int x = 0; x < pm.w; ++x)
                        sq.px[static_cast<size_t>(y + (side - pm.h) / 2) * side + x + (side - pm.w) / 2] =
                            pm.at(x, y);
                // The square is saved inside the output folder and rendered from there with out as
                // the files folder, as one cell covering the whole square.
                std::string tmp = out + "/.square.png";
                ok = Save(sq, tmp);
                SheetInfo one{".square.png", "", side, 1, s.mode};
                // No row or column range is passed, so single images are always shown whole.
                ok = ok && Render(out, one, name, zoom, tints);
                // The temporary square is removed whether or not rendering worked.
                std::remove(tmp.c_str());
            }
        } else {
            ok = Render(files, s, name, zoom, tints, rowFirst, rowCount, colFirst, colCount);
        }
        if (!ok) {
            // Problem() adds the saved reason, if any, and clears it for the next sheet.
            std::fprintf(stderr, "contactsheet: cannot render %s%s\n", s.raw.c_str(), Problem().c_str());
            ++failed;
        } else {
            ++made;
        }
    }
    // Any failed sheet discards the whole folder, so a failed run leaves no partial output.
    if (failed) {
        folder.Discard();
        return 1;
    }
    std::printf("contactsheet: %d sheets written to %s\n", made, out.c_str());
    return 0;
}
