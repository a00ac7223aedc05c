// The generated pictures in the build's Files/ folder: every PNG at its exact path and size,
// loading through the game's loader with the frames the game asks for; hit-mask glow frames
// with a solid core; no visible pure black; unused frames empty; seamless tiles and murals;
// and the contact-sheet tool rendering every sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/gfx.h"
#include "tests/test_files.h"

namespace {

using qvtest::DataCommon;
using qvtest::DataWeek;
using qvtest::DataWeekName;

struct ImageSpec {
    std::string path;
    int w, h;          // exact size; w 0 = any width
    int cell, frames;  // cell 0: one image
};

std::vector<ImageSpec> AllImages() {
    std::vector<ImageSpec> v = {
        {DataCommon() + "/icons.png", 128, 128, 16, 64},
        {DataCommon() + "/logo.png", 256, 160, 0, 1},
        {DataCommon() + "/Pemblish.png", 256, 160, 0, 1},
        {DataWeek() + "/logo.png", 0, 300, 0, 1},
        {DataWeek() + "/stars_32.png", 320, 320, 32, 100},
        {DataWeek() + "/arc.png", 1280, 1280, 128, 100},
        {DataWeek() + "/grid.png", 512, 512, 128, 16},
        {DataWeek() + "/badges.png", 256, 256, 64, 16},
    };
    for (const char* stem : {"Plat", "Pickup", "BG01", "BG02", "BG03", "BG04", "BG05", "BG06", "BG07", "BG10", "NME01",
                             "NME02", "NME03", "NME04", "NME05", "Font"})
        for (const char* layer : {"Raw", "Glow"})
            v.push_back({DataWeek() + "/" + stem + layer + ".png", 640, 640, 64, 100});
    return v;
}

pf::Pixmap Load(const std::string& path) {
    pf::Pixmap pm;
    EXPECT_TRUE(pf::LoadPNG(path, pm)) << path;
    return pm;
}

int Alpha(const pf::Pixmap& pm, int x, int y) { return pf::A(pm.at(x, y)); }

// Pixels of one 64 x 64 frame of a 10-wide sheet.
template <class F>
void ForFrame(int frame, F fn) {
    const int x0 = (frame % 10) * 64, y0 = (frame / 10) * 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) fn(x0 + x, y0 + y);
}

int CountSolid(const pf::Pixmap& pm, int frame) {
    int n = 0;
    ForFrame(frame, [&](int x, int y) { n += Alpha(pm, x, y) >= 128; });
    return n;
}

TEST(DataImages, EveryFileAtItsSizeLoadsWithItsFrames) {
    for (const ImageSpec& s : AllImages()) {
        SCOPED_TRACE(s.path);
        pf::Pixmap pm = Load(s.path);
        if (s.w) {
            EXPECT_EQ(pm.w, s.w);
        }
        EXPECT_EQ(pm.h, s.h);
        if (s.cell) {
            EXPECT_EQ(pm.w % s.cell, 0);
            EXPECT_EQ(pm.h % s.cell, 0);
        }
        // Through the game's own loader, with the cells and count it asks for.
        pf::Image img = s.cell ? pf::LoadImage(s.path, s.cell, s.cell, 0, s.frames) : pf::LoadImage(s.path);
        ASSERT_NE(img, 0);
        EXPECT_EQ(pf::ImageFrames(img), s.frames);
        EXPECT_EQ(pf::ImageWidth(img), s.cell ? s.cell : pm.w);
        pf::FreeImage(img);
    }
    // The icons are also loaded unfiltered.
    pf::Image raw = pf::LoadImage(DataCommon() + "/icons.png", 16, 16, 0, 64, pf::ImgMasked);
    EXPECT_NE(raw, 0);
    pf::FreeImage(raw);
}

TEST(DataImages, NoVisiblePixelIsPureBlackAndClearPixelsAreZero) {
    // The loader keys pure black to transparent: it would punch holes in art and masks.
    for (const ImageSpec& s : AllImages()) {
        SCOPED_TRACE(s.path);
        pf::Pixmap pm = Load(s.path);
        int black = 0, dirtyClear = 0;
        for (uint32_t p : pm.px) {
            if (pf::A(p) > 0 && pf::R(p) == 0 && pf::G(p) == 0 && pf::B(p) == 0) ++black;
            if (pf::A(p) == 0 && p != 0) ++dirtyClear;
        }
        EXPECT_EQ(black, 0);
        EXPECT_EQ(dirtyClear, 0);
    }
}

// Every glow frame used in a pixel-exact hit test: the creature frames of offsets 0-8, hero
// frame 0 and the thrown objects of the item sheet.
struct MaskSheet {
    std::string stem;
    std::vector<int> frames;
};

std::vector<MaskSheet> MaskFrames() {
    std::vector<MaskSheet> v = {{"Plat", {0}}, {"Pickup", {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 77, 78}}};
    for (int s = 1; s <= 5; ++s) {
        MaskSheet m{"NME0" + std::to_string(s), {}};
        for (int k = 0; k < 10; ++k)
            for (int off = 0; off <= 8; ++off) m.frames.push_back(k * 10 + off);
        v.push_back(m);
    }
    return v;
}

TEST(DataImages, HitMaskGlowFramesHaveASolidCoreInsideASoftHalo) {
    for (const MaskSheet& m : MaskFrames()) {
        pf::Pixmap raw = Load(DataWeek() + "/" + m.stem + "Raw.png");
        pf::Pixmap glow = Load(DataWeek() + "/" + m.stem + "Glow.png");
        ASSERT_EQ(raw.w, 640);
        ASSERT_EQ(glow.w, 640);
        for (int f : m.frames) {
            SCOPED_TRACE(m.stem + " frame " + std::to_string(f));
            int holes = 0, core = 0, halfway = 0;
            ForFrame(f, [&](int x, int y) {
                const int g = Alpha(glow, x, y);
                if (Alpha(raw, x, y) >= 128 && g != 255) ++holes;
                core += g == 255;
                // Solid is all or nothing: a halo at or over one half would widen the mask.
                halfway += g >= 128 && g < 255;
            });
            EXPECT_EQ(holes, 0) << "silhouette pixels not solid in the glow";
            EXPECT_EQ(halfway, 0);
            EXPECT_GE(core, 150) << "too small to be hit";
        }
    }
}

TEST(DataImages, PlainCreatureFramesAreSolidBodiesForLargeSizes) {
    // At sizes 3 and 4 and for bosses the plain frames are the masks.
    for (int s = 1; s <= 5; ++s) {
        pf::Pixmap raw = Load(DataWeek() + "/NME0" + std::to_string(s) + "Raw.png");
        for (int k = 0; k < 10; ++k)
            for (int off = 0; off <= 8; ++off) {
                SCOPED_TRACE("NME0" + std::to_string(s) + " frame " + std::to_string(k * 10 + off));
                EXPECT_GE(CountSolid(raw, k * 10 + off), 150);
            }
    }
}

// Free-standing frames keep off their cell's border, plain and glow alike: a drawing or a
// halo that reaches it shows as a straight cut in play. The world tiles, the water and the
// cat's trail join their neighbours and are left out; the hero and the letter boards stand
// on the bottom edge, so their feet (and the hero's hit mask) may touch that one.
TEST(DataImages, FreeStandingFramesStayOffTheirCellBorder) {
    const auto none = [](int) { return false; };
    struct Sheet {
        const char* stem;
        std::function<bool(int)> stands, joins;
    };
    const Sheet sheets[] = {
        {"Plat", [](int f) { return f < 8; }, none},
        {"Pickup", [](int f) { return f >= 21 && f <= 26; }, [](int f) { return f == 47 || f == 48; }},
        {"NME01", none, none}, {"NME02", none, none}, {"NME03", none, none},
        {"NME04", none, none}, {"NME05", none, none}, {"Font", none, none}};
    std::string cut;
    for (const Sheet& sh : sheets)
        for (const char* layer : {"Raw", "Glow"}) {
            const pf::Pixmap pm = Load(DataWeek() + "/" + sh.stem + layer + ".png");
            const bool glow = std::string(layer) == "Glow";
            for (int f = 0; f < 100; ++f) {
                if (sh.joins(f)) continue;
                std::string edges;
                const int x0 = (f % 10) * 64, y0 = (f / 10) * 64;
                for (int i = 0; i < 64; ++i) {
                    const struct {
                        char edge;
                        int x, y;
                    } at[] = {{'l', 0, i}, {'r', 63, i}, {'t', i, 0}, {'b', i, 63}};
                    for (const auto& p : at) {
                        const uint32_t c = pm.at(x0 + p.x, y0 + p.y);
                        const int a = pf::A(c), bright = std::max({pf::R(c), pf::G(c), pf::B(c)});
                        const bool solid = a >= 128;
                        if (sh.stands(f) && p.edge == 'b' && (!glow || solid)) continue;
                        // Plain: any pixel that shows. Glow: the light it adds.
                        const bool shows = glow && !solid ? a * bright >= 10 * 255 : a >= 24 && bright >= 24;
                        if (shows && edges.find(p.edge) == std::string::npos) edges += p.edge;
                    }
                }
                if (!edges.empty()) cut += std::string(" ") + sh.stem + layer + ":" + std::to_string(f) + edges;
            }
        }
    EXPECT_EQ(cut, "") << "frames reaching their cell border (frame, edges)";
}

// The back layers (frames 50..99 of a world sheet) stay dim, so the creatures and items in
// front of them read: the light of every frame and of the whole layer, alpha times the
// brightest channel, averaged over the cell.
TEST(DataImages, BackLayersStayDim) {
    for (const char* stem : {"BG01", "BG02", "BG03", "BG04", "BG05", "BG06", "BG07", "BG10"}) {
        SCOPED_TRACE(stem);
        const pf::Pixmap pm = Load(DataWeek() + "/" + stem + "Raw.png");
        double sum = 0, most = 0;
        int frames = 0;
        for (int f = 50; f < 100; ++f) {
            double lit = 0;
            ForFrame(f, [&](int x, int y) {
                const uint32_t c = pm.at(x, y);
                lit += pf::A(c) * std::max({pf::R(c), pf::G(c), pf::B(c)}) / 255.0;
            });
            lit /= 64 * 64;
            if (lit <= 0) continue;
            most = std::max(most, lit);
            sum += lit;
            ++frames;
        }
        ASSERT_GT(frames, 0);
        EXPECT_LE(sum / frames, 40.0);
        EXPECT_LE(most, 64.0);
    }
}

TEST(DataImages, HeroMaskIsABodyStandingOnTheBottomEdge) {
    pf::Pixmap glow = Load(DataWeek() + "/PlatGlow.png");
    int minX = 64, maxX = -1, minY = 64, maxY = -1;
    ForFrame(0, [&](int x, int y) {
        if (Alpha(glow, x, y) == 255) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    });
    EXPECT_GE(maxY, 62);                  // feet on the bottom edge
    EXPECT_NEAR(maxY - minY + 1, 56, 6);  // about 56 high
    EXPECT_NEAR(maxX - minX + 1, 44, 8);  // about 40 wide
    // The hat-item capsule hits over its whole disc, although its middle is see-through.
    pf::Pixmap items = Load(DataWeek() + "/PickupGlow.png");
    pf::Pixmap itemsRaw = Load(DataWeek() + "/PickupRaw.png");
    const int cx = 3 * 64 + 32, cy = 5 * 64 + 32;
    EXPECT_EQ(Alpha(items, cx, cy), 255);
    EXPECT_LT(Alpha(itemsRaw, cx, cy), 40);
}

TEST(DataImages, FramesNeverShownAreEmptyAndDrawnOnesAreNot) {
    auto empty = [](const pf::Pixmap& pm, int f) {
        int n = 0;
        ForFrame(f, [&](int x, int y) { n += Alpha(pm, x, y) > 0; });
        return n == 0;
    };
    pf::Pixmap hero = Load(DataWeek() + "/PlatRaw.png");
    for (int f = 0; f < 100; ++f) EXPECT_EQ(empty(hero, f), f >= 8) << "hero frame " << f;
    pf::Pixmap font = Load(DataWeek() + "/FontRaw.png");
    pf::Pixmap fontGlow = Load(DataWeek() + "/FontGlow.png");
    for (int f = 0; f < 100; ++f) {
        const bool blank = f == 0 || f >= 95;
        EXPECT_EQ(empty(font, f), blank) << "font frame " << f;
        EXPECT_EQ(empty(fontGlow, f), blank) << "font glow frame " << f;
    }
    pf::Pixmap items = Load(DataWeek() + "/PickupRaw.png");
    const std::vector<int> used = {0, 1, 2, 3, 8, 9, 21, 22, 23, 24, 25, 26, 27, 28, 29, 45, 46, 47, 48, 49,
                                   50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 77, 78};
    for (int f = 0; f < 100; ++f) {
        const bool isUsed = std::find(used.begin(), used.end(), f) != used.end();
        EXPECT_EQ(empty(items, f), !isUsed) << "item frame " << f;
    }
    for (int s = 1; s <= 5; ++s) {
        pf::Pixmap nme = Load(DataWeek() + "/NME0" + std::to_string(s) + "Raw.png");
        for (int k = 0; k < 10; ++k)
            for (int off = 0; off < 10; ++off)
                EXPECT_EQ(empty(nme, k * 10 + off), off == 9) << "NME0" << s << " frame " << k * 10 + off;
    }
    struct World {
        const char* stem;
        int lastBack;  // last back-layer frame in use
    };
    for (World w : {World{"BG01", 99}, {"BG02", 99}, {"BG03", 99}, {"BG04", 69}, {"BG05", 69}, {"BG06", 99},
                    {"BG07", 61}, {"BG10", 99}}) {
        pf::Pixmap pm = Load(DataWeek() + "/" + w.stem + "Raw.png");
        for (int f = 0; f < 100; ++f) {
            const bool blank = f == 9 || f == 49 || f > w.lastBack;
            EXPECT_EQ(empty(pm, f), blank) << w.stem << " frame " << f;
        }
    }
}

// Frame n of a sheet of square cells, cols across: how many pixels are visible, and how far
// right and down they reach inside the cell.
struct CellInk {
    int count = 0, right = -1, bottom = -1;
};
CellInk Ink(const pf::Pixmap& pm, int cell, int n) {
    CellInk k;
    const int cols = pm.w / cell, x0 = (n % cols) * cell, y0 = (n / cols) * cell;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
            if (pf::A(pm.at(x0 + x, y0 + y)) > 0) {
                ++k.count;
                k.right = std::max(k.right, x);
                k.bottom = std::max(k.bottom, y);
            }
    return k;
}

TEST(DataImages, SmallSheetsHoldTheirFramesAndNothingElse) {
    // Sparks 0-51; 52-99 never drawn.
    pf::Pixmap stars = Load(DataWeek() + "/stars_32.png");
    for (int f = 0; f < 100; ++f) EXPECT_EQ(Ink(stars, 32, f).count > 0, f <= 51) << "spark " << f;
    // Timer arcs: frame 1 nearly a whole ring, shrinking to a sliver at 99.
    pf::Pixmap arcs = Load(DataWeek() + "/arc.png");
    int last = 1 << 30;
    for (int f = 1; f < 100; ++f) {
        const int n = Ink(arcs, 128, f).count;
        EXPECT_GT(n, 0) << "arc " << f;
        EXPECT_LE(n, last) << "arc " << f;
        last = n;
    }
    // Calendar cells: 0, 1, 4, 5 and their glows 8, 9, 12, 13, all inside 120 x 80.
    pf::Pixmap grid = Load(DataWeek() + "/grid.png");
    for (int f = 0; f < 16; ++f) {
        const CellInk k = Ink(grid, 128, f);
        const bool used = f == 0 || f == 1 || f == 4 || f == 5 || f == 8 || f == 9 || f == 12 || f == 13;
        EXPECT_EQ(k.count > 0, used) << "grid " << f;
        EXPECT_LT(k.right, 120) << "grid " << f;
        EXPECT_LT(k.bottom, 80) << "grid " << f;
    }
    pf::Pixmap badges = Load(DataWeek() + "/badges.png");
    for (int f = 0; f < 16; ++f) EXPECT_GT(Ink(badges, 64, f).count, 500) << "badge " << f;
    // Option icons: only the frames the panel and the pointer use.
    pf::Pixmap icons = Load(DataCommon() + "/icons.png");
    const std::vector<int> used = {3, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 63};
    for (int f = 0; f < 64; ++f) {
        const bool isUsed = std::find(used.begin(), used.end(), f) != used.end();
        EXPECT_EQ(Ink(icons, 16, f).count > 0, isUsed) << "icon " << f;
    }
    // The pointer's tip is its top-left pixel.
    EXPECT_GT(pf::A(icons.at(7 * 16, 7 * 16)), 100);
}

// Mean difference of alpha between two columns (or rows) of a region: small when they join.
double EdgeGap(const pf::Pixmap& pm, int x0, int y0, int w, int h, bool across) {
    double sum = 0;
    const int n = across ? h : w;
    for (int i = 0; i < n; ++i) {
        uint32_t a = across ? pm.at(x0, y0 + i) : pm.at(x0 + i, y0);
        uint32_t b = across ? pm.at(x0 + w - 1, y0 + i) : pm.at(x0 + i, y0 + h - 1);
        sum += std::abs(pf::A(a) - pf::A(b)) + std::abs(pf::R(a) - pf::R(b)) * pf::A(a) / 255.0;
    }
    return sum / n;
}

TEST(DataImages, TilesAndMuralsJoinWithoutSeams) {
    for (const char* stem : {"BG01", "BG02", "BG03", "BG04", "BG05", "BG06", "BG07", "BG10"}) {
        SCOPED_TRACE(stem);
        pf::Pixmap pm = Load(DataWeek() + "/" + stem + "Raw.png");
        // Floor (frame 0) and the room's inside pieces left to right; ladder top to bottom.
        EXPECT_LT(EdgeGap(pm, 0, 0, 64, 64, true), 12);
        EXPECT_LT(EdgeGap(pm, 2 * 64, 0, 64, 64, false), 12);
        EXPECT_LT(EdgeGap(pm, 1 * 64 + 0, 3 * 64, 64, 64, true), 12);  // room wall inside A
    }
    // The murals of worlds 1, 2, 3 and 6 repeat as one 640 x 320 picture.
    for (const char* stem : {"BG01", "BG02", "BG03", "BG06"}) {
        SCOPED_TRACE(stem);
        pf::Pixmap pm = Load(DataWeek() + "/" + stem + "Raw.png");
        EXPECT_LT(EdgeGap(pm, 0, 320, 640, 320, true), 14);
        EXPECT_LT(EdgeGap(pm, 0, 320, 640, 320, false), 14);
    }
}

TEST(DataImages, ContactSheetToolRendersEverySheet) {
    const std::string tool = std::string(QV_DATA_DIR) + "/../contactsheet";
    qvtest::TempFolder temp;
    ASSERT_TRUE(temp.Make("qv_contactsheets_"));
    const std::string out = temp.Path("sheets");
    // One tint keeps the run short; the tool's default shows three side by side.
    const std::string cmd = "'" + tool + "' '" + QV_DATA_DIR + "' '" + out + "' --tints 1 > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    pf::Pixmap pm;
    ASSERT_TRUE(pf::LoadPNG(out + "/" + DataWeekName() + "_PlatRaw.png", pm));
    EXPECT_GT(pm.w, 640);
    EXPECT_GT(pm.h, 640);
    for (const char* name : {"NME05Raw", "BG10Raw", "FontRaw", "PickupRaw", "badges", "arc"})
        EXPECT_TRUE(pf::LoadPNG(out + "/" + DataWeekName() + "_" + name + ".png", pm)) << name;
    EXPECT_TRUE(pf::LoadPNG(out + "/Common_icons.png", pm));
}

}  // namespace
