// TrueType text through FreeType, with glyphs cached as coverage in shared atlas pages,
// and a built-in bitmap font for text in font 0.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace pf {

using namespace gfxi;

namespace {

#include "platform/gfx_font.inc"

constexpr int kAtlas = 1024;    // atlas page size
constexpr int kBuiltinSize = 16;  // line height of font 0

struct Glyph {
    bool loaded = false;
    bool placed = false;
    int page = -1, ax = 0, ay = 0;  // place in the atlas (inside a one-pixel clear border)
    int w = 0, h = 0;               // bitmap size
    int left = 0, top = 0;          // bitmap offset from the pen: right, and up from baseline
    long adv = 0;                   // advance, 26.6 fixed point
    unsigned index = 0;             // FreeType glyph index (kerning)
};

struct FontRec {
    bool used = false;
    uint16_t gen = 0;
    int refs = 0;
    std::string path;  // empty for the built-in font
    int size = 0;
    int line = 0;  // the line height asked for, 0 when sized by the em
    FT_Face face = nullptr;
    int ascent = 0, lineH = 0;
    bool kerning = false;
    std::array<Glyph, 256> low{};
    std::unordered_map<uint32_t, Glyph> high;
    long em = 0;  // the em asked of FreeType, 26.6 pixels
    // On a display smaller than the virtual screen, unscaled text is set from a second face
    // sized for the display's own pixels (see DrawText); its glyphs, hinted, are cached here.
    FT_Face dispFace = nullptr;
    double dispKx = 0, dispKy = 0;
    std::array<Glyph, 256> dispLow{};
    std::unordered_map<uint32_t, Glyph> dispHigh;
};

// A page of 8-bit coverage. Pages are never freed: queued draws read them until the next
// flush, whatever becomes of the font.
struct Page {
    std::unique_ptr<uint8_t[]> px;
    int x = 1, shelfY = 1, shelfH = 0;
};

FT_Library gFt = nullptr;
std::vector<FontRec> gFonts(1);  // slot 0: font 0, the built-in font
std::vector<int> gFreeFonts;
Font gCurrent = 0;
std::vector<Page> gPages;

// One bit per builtin cell, by character code.
struct BuiltinBits {
    std::array<std::array<uint8_t, 9>, 128> rows{};
    std::array<bool, 128> has{};
    BuiltinBits() {
        for (const BuiltinGlyph& g : kBuiltinGlyphs) {
            const int c = static_cast<unsigned char>(g.c);
            has[c] = true;
            for (int r = 0; r < 9; ++r)
                if (g.rows[r])
                    for (int x = 0; x < 5 && g.rows[r][x]; ++x)
                        if (g.rows[r][x] == '#') rows[c][r] |= uint8_t(1) << x;
        }
    }
};
const BuiltinBits& Bits() {
    static const BuiltinBits b;
    return b;
}

float BuiltinUnit(const FontRec& f) { return f.size / 10.0f; }

void InitBuiltin(FontRec& f, int size) {
    f.used = true;
    f.size = std::max(size, 1);
    const float u = BuiltinUnit(f);
    f.ascent = static_cast<int>(std::lround(8 * u));
    f.lineH = f.size;
}

FontRec& Builtin() {
    FontRec& f = gFonts[0];
    if (!f.used) InitBuiltin(f, kBuiltinSize);
    return f;
}

FontRec* FindFont(Font h) {
    if (h == 0) return &Builtin();
    if (h < 0) return nullptr;
    const size_t idx = static_cast<size_t>(h) & 0xFFFF;
    if (idx == 0 || idx >= gFonts.size()) return nullptr;
    FontRec& f = gFonts[idx];
    if (!f.used || f.gen != (h >> 16)) return nullptr;
    return &f;
}

FontRec& Current() {
    FontRec* f = FindFont(gCurrent);
    return f ? *f : Builtin();
}

// UTF-8 where the bytes form it; any other byte is one Latin-1 character.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2
                : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
    if (n == 0 || i + n >= s.size()) {
        ++i;
        return c;
    }
    uint32_t cp = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        cp = cp << 6 | (d & 0x3F);
    }
    i += n + 1;
    return cp;
}

// Renders a glyph's coverage (one byte a pixel, w*h). Fills the metrics when asked.
bool RenderBuiltin(const FontRec& f, uint32_t cp, Glyph& g, std::vector<uint8_t>* cov) {
    const BuiltinBits& bits = Bits();
    if (cp >= 128 || !bits.has[cp]) cp = '?';
    const float u = BuiltinUnit(f);
    g.adv = std::lround(6 * u * 64);
    g.w = static_cast<int>(std::ceil(5 * u));
    g.h = static_cast<int>(std::ceil(9 * u));
    g.left = 0;
    g.top = f.ascent - static_cast<int>(std::lround(u));
    g.index = cp;
    if (!cov) return true;
    cov->assign(static_cast<size_t>(g.w) * g.h, 0);
    constexpr int ss = 4;  // supersamples per axis
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            int hits = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const int cx = static_cast<int>((x + (i + 0.5f) / ss) / u);
                    const int cy = static_cast<int>((y + (j + 0.5f) / ss) / u);
                    if (cx < 5 && cy < 9 && ((bits.rows[cp][cy] >> cx) & 1)) ++hits;
                }
            (*cov)[static_cast<size_t>(y) * g.w + x] =
                static_cast<uint8_t>(hits * 255 / (ss * ss));
        }
    return true;
}

bool RenderFtFace(FT_Face face, uint32_t cp, Glyph& g, std::vector<uint8_t>* cov, FT_Int32 hinting) {
    g.index = FT_Get_Char_Index(face, cp);
    if (FT_Load_Glyph(face, g.index, (cov ? FT_LOAD_RENDER : FT_LOAD_DEFAULT) | hinting) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    g.adv = slot->advance.x;
    if (!cov) return true;
    const FT_Bitmap& bm = slot->bitmap;
    g.w = static_cast<int>(bm.width);
    g.h = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    cov->assign(static_cast<size_t>(g.w) * g.h, 0);
    for (int y = 0; y < g.h; ++y) {
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.w; ++x) {
            uint8_t v;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                v = (row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
            else
                v = row[x];
            (*cov)[static_cast<size_t>(y) * g.w + x] = v;
        }
    }
    return true;
}

bool RenderFt(const FontRec& f, uint32_t cp, Glyph& g, std::vector<uint8_t>* cov) {
    return RenderFtFace(f.face, cp, g, cov, FT_LOAD_DEFAULT);
}

// Finds room for a w x h bitmap (plus a clear border) and copies it in.
bool PlaceInAtlas(Glyph& g, const std::vector<uint8_t>& cov) {
    if (g.w == 0 || g.h == 0) {
        g.placed = true;
        return true;
    }
    const int w = g.w + 2, h = g.h + 2;
    if (w > kAtlas - 1 || h > kAtlas - 1) return false;
    if (gPages.empty() || [&] {
            Page& p = gPages.back();
            if (p.x + w > kAtlas) {
                p.shelfY += p.shelfH;
                p.x = 1;
                p.shelfH = 0;
            }
            return p.shelfY + h > kAtlas;
        }()) {
        Page np;
        np.px = std::make_unique<uint8_t[]>(static_cast<size_t>(kAtlas) * kAtlas);  // zeroed
        gPages.push_back(std::move(np));
    }
    Page& p = gPages.back();
    for (int y = 0; y < g.h; ++y)
        std::copy_n(&cov[static_cast<size_t>(y) * g.w], g.w,
                    &p.px[static_cast<size_t>(p.shelfY + 1 + y) * kAtlas + p.x + 1]);
    g.page = static_cast<int>(gPages.size()) - 1;
    g.ax = p.x + 1;
    g.ay = p.shelfY + 1;
    p.x += w;
    p.shelfH = std::max(p.shelfH, h);
    g.placed = true;
    return true;
}

// The cached glyph, loaded (metrics) and, when asked and possible, placed in the atlas.
Glyph& GetGlyph(FontRec& f, uint32_t cp, bool place) {
    Glyph& g = cp < 256 ? f.low[cp] : f.high[cp];
    if (g.loaded && (g.placed || !place)) return g;
    std::vector<uint8_t> cov;
    const bool need = place && !g.placed;
    const bool ok = f.face ? RenderFt(f, cp, g, need ? &cov : nullptr)
                           : RenderBuiltin(f, cp, g, need ? &cov : nullptr);
    g.loaded = true;
    if (!ok) {
        g.adv = 0;
        g.w = g.h = 0;
        g.placed = true;  // nothing to draw
        return g;
    }
    if (need && !PlaceInAtlas(g, cov)) g.placed = true;  // too big: never drawn
    return g;
}

// The display face at the scale display / virtual, made or resized when that changes; false
// when it cannot be had (the text then draws as it would at full size).
bool DisplayFace(FontRec& f, double kx, double ky) {
    if (!f.face || f.em <= 0) return false;
    if (f.dispFace && f.dispKx == kx && f.dispKy == ky) return true;
    if (!f.dispFace && FT_New_Face(gFt, f.path.c_str(), 0, &f.dispFace) != 0) {
        f.dispFace = nullptr;
        return false;
    }
    f.dispLow = {};
    f.dispHigh.clear();
    f.dispKx = kx;
    f.dispKy = ky;
    const long w = std::max(1L, std::lround(static_cast<double>(f.em) * kx));
    const long h = std::max(1L, std::lround(static_cast<double>(f.em) * ky));
    if (FT_Set_Char_Size(f.dispFace, w, h, 72, 72) != 0) {
        FT_Done_Face(f.dispFace);
        f.dispFace = nullptr;
        return false;
    }
    return true;
}

// A glyph of the display face, hinted for that size (light hinting: stems and heights on
// whole pixels, shapes kept), placed in the atlas.
const Glyph& DisplayGlyph(FontRec& f, uint32_t cp) {
    Glyph& g = cp < 256 ? f.dispLow[cp] : f.dispHigh[cp];
    if (g.loaded) return g;
    std::vector<uint8_t> cov;
    g.loaded = true;
    if (!RenderFtFace(f.dispFace, cp, g, &cov, FT_LOAD_TARGET_LIGHT)) {
        g.w = g.h = 0;
        g.placed = true;
        return g;
    }
    if (!PlaceInAtlas(g, cov)) g.placed = true;
    return g;
}

// The scale display / virtual when unscaled, upright text is set from display faces there
// (see DrawText); false when it is set at full size.
bool DisplayScale(double& kx, double& ky) {
    kx = DisplayWidth() > 0 && VirtualWidth() > 0 ? static_cast<double>(DisplayWidth()) / VirtualWidth() : 1;
    ky = DisplayHeight() > 0 && VirtualHeight() > 0 ? static_cast<double>(DisplayHeight()) / VirtualHeight() : 1;
    return kx < 0.999 && ky < 0.999;
}

// The display face of a font and its printable ASCII glyphs, made while loading for the
// same reason as the full-size glyphs: on first use they would all land in one frame.
void PrepareDisplayGlyphs(FontRec& f) {
    double kx = 1, ky = 1;
    if (!DisplayScale(kx, ky) || !DisplayFace(f, kx, ky)) return;
    for (uint32_t cp = 32; cp < 127; ++cp) DisplayGlyph(f, cp);
}

// A placed glyph's coverage in its atlas page, from the corner of its clear border.
Texture GlyphTexture(const Glyph& g, bool filtered) {
    Texture t;
    t.base = &gPages[static_cast<size_t>(g.page)].px[static_cast<size_t>(g.ay - 1) * kAtlas + (g.ax - 1)];
    t.stride = kAtlas;
    t.w = g.w;
    t.h = g.h;
    t.cover = true;
    t.filtered = filtered;
    return t;
}

long Kerning(const FontRec& f, unsigned prev, unsigned cur) {
    if (!f.kerning || !prev || !cur) return 0;
    FT_Vector d{0, 0};
    if (FT_Get_Kerning(f.face, prev, cur, FT_KERNING_DEFAULT, &d) != 0) return 0;
    return d.x;
}

// Walks the text's glyphs, calling fn(glyph, pen, codepoint) with the pen (26.6) at the
// glyph's origin after kerning; returns the pen after the last advance.
template <class Fn>
long EachGlyph(FontRec& f, const std::string& text, bool place, Fn&& fn) {
    long pen = 0;
    unsigned prev = 0;
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = NextCodepoint(text, i);
        if (cp < 32) continue;
        const Glyph& g = GetGlyph(f, cp, place);
        pen += Kerning(f, prev, g.index);
        prev = g.index;
        fn(g, pen, cp);
        pen += g.adv;
    }
    return pen;
}

Font NewFontSlot(FontRec&& rec) {
    size_t idx;
    if (!gFreeFonts.empty()) {
        idx = static_cast<size_t>(gFreeFonts.back());
        gFreeFonts.pop_back();
    } else {
        if (gFonts.size() > 0xFFFF) return 0;
        idx = gFonts.size();
        gFonts.emplace_back();
    }
    const uint16_t gen = static_cast<uint16_t>(gFonts[idx].gen % 0x7FFF + 1);
    gFonts[idx] = std::move(rec);
    gFonts[idx].gen = gen;
    gFonts[idx].used = true;
    gFonts[idx].refs = 1;
    return static_cast<Font>(static_cast<int>(gen) << 16 | static_cast<int>(idx));
}

Font HandleOf(size_t idx) { return static_cast<Font>(gFonts[idx].gen << 16 | static_cast<int>(idx)); }

}  // namespace

Font LoadFont(const std::string& name, int pixelSize, int lineHeight) {
    SetLoadProblem("");
    if (pixelSize <= 0 || pixelSize > 2000 || name.empty()) return 0;
    if (lineHeight < 0 || lineHeight > 2000) return 0;
    // The same file at the same size is shared (relative paths depend on the folder).
    char* real = ::realpath(name.c_str(), nullptr);
    if (!real) {
        SetLoadProblem(std::strerror(errno));
        return 0;
    }
    const std::string path = real;
    std::free(real);
    for (size_t i = 1; i < gFonts.size(); ++i)
        if (gFonts[i].used && gFonts[i].face && gFonts[i].path == path &&
            gFonts[i].size == pixelSize && gFonts[i].line == lineHeight) {
            ++gFonts[i].refs;
            PrepareDisplayGlyphs(gFonts[i]);  // the display may have changed since
            return HandleOf(i);
        }
    if (!gFt && FT_Init_FreeType(&gFt) != 0) {
        gFt = nullptr;
        return 0;
    }
    FT_Face face = nullptr;
    if (const FT_Error e = FT_New_Face(gFt, path.c_str(), 0, &face); e != 0) {
        SetLoadProblem(e == FT_Err_Unknown_File_Format ? std::string("not a font file FreeType knows")
                                                       : "FreeType cannot read it (error " + std::to_string(e) + ")");
        return 0;
    }
    const long span = static_cast<long>(face->ascender) - face->descender;
    bool sized = FT_IS_SCALABLE(face);
    long em = 0;
    if (sized && lineHeight > 0 && span > 0) {
        // The em that makes the face's line the height asked for, in 26.6 points at 72 dpi.
        em = static_cast<long>(std::lround(64.0 * lineHeight * face->units_per_EM / static_cast<double>(span)));
        sized = em > 0 && FT_Set_Char_Size(face, 0, em, 72, 72) == 0;
    } else if (sized) {
        em = 64L * pixelSize;
        sized = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0;
    }
    if (!sized) {
        SetLoadProblem("the font cannot be drawn at that size");
        FT_Done_Face(face);
        return 0;
    }
    FontRec rec;
    rec.path = path;
    rec.size = pixelSize;
    rec.line = lineHeight;
    rec.face = face;
    rec.ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    rec.lineH = static_cast<int>((face->size->metrics.height + 63) >> 6);
    if (lineHeight > 0 && span > 0) {
        rec.lineH = lineHeight;
        rec.ascent = static_cast<int>(std::lround(static_cast<double>(lineHeight) *
                                                  face->ascender / span));
    }
    rec.kerning = FT_HAS_KERNING(face);
    rec.em = em;
    const Font h = NewFontSlot(std::move(rec));
    if (!h) {
        FT_Done_Face(face);
        return h;
    }
    // The printable ASCII glyphs are rendered while loading: on first use they would all
    // land in one frame (a level's first, where the readouts first show).
    FontRec& loaded = gFonts[static_cast<size_t>(h) & 0xFFFF];
    for (uint32_t cp = 32; cp < 127; ++cp) GetGlyph(loaded, cp, true);
    PrepareDisplayGlyphs(loaded);
    return h;
}

Font BuiltinFont(int pixelSize) {
    if (pixelSize <= 0 || pixelSize > 2000) return 0;
    for (size_t i = 1; i < gFonts.size(); ++i)
        if (gFonts[i].used && !gFonts[i].face && gFonts[i].size == pixelSize) {
            ++gFonts[i].refs;
            return HandleOf(i);
        }
    FontRec rec;
    InitBuiltin(rec, pixelSize);
    return NewFontSlot(std::move(rec));
}

void FreeFont(Font f) {
    if (f == 0) return;
    FontRec* rec = FindFont(f);
    if (!rec || --rec->refs > 0) return;
    // Its glyphs stay in the atlas pages; they are small and few.
    if (rec->face) FT_Done_Face(rec->face);
    if (rec->dispFace) FT_Done_Face(rec->dispFace);
    const uint16_t gen = rec->gen;
    *rec = FontRec{};
    rec->gen = gen;
    gFreeFonts.push_back(f & 0xFFFF);
    if (gCurrent == f) gCurrent = 0;
}

void SetFont(Font f) { gCurrent = f; }
Font GetFont() { return gCurrent; }

int TextWidth(const std::string& text) {
    const long pen = EachGlyph(Current(), text, false, [](const Glyph&, long, uint32_t) {});
    return static_cast<int>((pen + 32) >> 6);
}

int TextHeight(const std::string&) { return Current().lineH; }

bool TextInk(const std::string& text, int& x0, int& y0, int& x1, int& y1) {
    FontRec& f = Current();
    bool any = false;
    EachGlyph(f, text, true, [&](const Glyph& g, long pen, uint32_t) {
        if (g.w <= 0 || g.h <= 0) return;
        const int gx = static_cast<int>(pen >> 6) + g.left, gy = f.ascent - g.top;
        x0 = any ? std::min(x0, gx) : gx;
        y0 = any ? std::min(y0, gy) : gy;
        x1 = any ? std::max(x1, gx + g.w) : gx + g.w;
        y1 = any ? std::max(y1, gy + g.h) : gy + g.h;
        any = true;
    });
    return any;
}

void DrawText(const std::string& text, float x, float y) {
    if (gRecording)
        Record(DrawCall::TextCall, x, y, 0, 0, static_cast<int>(gCurrent), 0,
               &text);
    if (!gOpen || text.empty()) return;
    FontRec& f = Current();
    x += gState.ox;
    y += gState.oy;
    const bool plain = gState.rot == 0 && gState.sx == 1 && gState.sy == 1;
    if (plain) {
        // Whole pixels keep unscaled text sharp.
        x = std::round(x);
        y = std::round(y);
    }
    const double rad = gState.rot * (M_PI / 180.0);
    const double c = std::cos(rad), s = std::sin(rad);
    Affine line;  // the line's own coordinates on the screen
    line.tx = x;
    line.ty = y;
    line.m00 = c * gState.sx;
    line.m01 = -s * gState.sy;
    line.m10 = s * gState.sx;
    line.m11 = c * gState.sy;
    const Paint paint = StatePaint(true);
    // Shown on a display smaller than the virtual screen, text drawn at full size would be
    // squeezed into fewer pixels by the stretch and blur. Unscaled, upright text is set
    // there from glyphs hinted at the display's own size, each on a whole display pixel,
    // drawn unfiltered at the inverse scale: a virtual pixel takes the glyph pixel that its
    // display pixel reads, so the stretch gives the hinted glyph back nearly untouched. The
    // layout (widths, pen positions, the baseline) stays that of the full-size face.
    double kx = 1, ky = 1;
    if (plain && DisplayScale(kx, ky) && DisplayFace(f, kx, ky)) {
        const double base = std::round((y + f.ascent) * ky);  // the baseline, on a display row
        EachGlyph(f, text, false, [&](const Glyph&, long pen, uint32_t cp) {
            const Glyph& g = DisplayGlyph(f, cp);
            if (g.page >= 0 && g.w > 0) {
                const double gx = std::round((x + static_cast<double>(pen) / 64.0) * kx) + g.left;
                const double gy = base - g.top;
                const Texture t = GlyphTexture(g, false);
                Affine a;
                a.tx = gx / kx;
                a.ty = gy / ky;
                a.m00 = 1 / kx;
                a.m11 = 1 / ky;
                QueueTexture(t, a, paint);
            }
        });
        return;
    }
    EachGlyph(f, text, true, [&](const Glyph& g, long pen, uint32_t) {
        if (g.page >= 0 && g.w > 0) {
            const double gx = static_cast<double>(pen >> 6) + g.left;
            const double gy = static_cast<double>(f.ascent - g.top);
            const Texture t = GlyphTexture(g, true);
            Affine a = line;
            a.tx += gx * line.m00 + gy * line.m01;
            a.ty += gx * line.m10 + gy * line.m11;
            QueueTexture(t, a, paint);
        }
    });
}

}  // namespace pf
