/*
 * Draws and describes the level most recently built, reading the shared cell tables grid, gridi
 * and gridbi along with LevelLong and evilat, so every function here must be called after a build
 * and before the next one. GridText writes the cells as characters through CellChar, and
 * ContentsText counts those same characters and lists the enemy spawners. SaveLevelPNG lays the
 * columns out in stacked bands, each with a ruler above it. It paints each cell with DrawCell,
 * adds a legend under the bands, and writes the picture with pf::SavePNG. Canvas drops any pixel
 * that falls outside the pixmap, so the drawing helpers may run past an edge.
 */
#include "tools/levelview/render.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "core/ink.h"
#include "level/celltext.h"
#include "level/getlevel.h"
#include "level/roster.h"
#include "level/world.h"
#include "platform/gfx.h"

namespace {

constexpr int S = 12;         // pixels a cell
constexpr int Band = 250;     // columns a band
constexpr int Ruler = 10;     // pixels of ruler over each band
// Each band is 10 + 20 * 12 = 250 pixels tall: the ruler and then twenty rows of cells.
constexpr int BandH = Ruler + 20 * S;

// Both bounds are inclusive.
bool In(int code, int lo, int hi) { return code >= lo && code <= hi; }
// Boss codes are the ones strictly between CellBoss and CellBig2.
bool IsBoss(int code) { return In(code, CellBoss + 1, CellBig2 - 1); }

struct Canvas {
    pf::Pixmap pm;
    void Dot(int x, int y, uint32_t c) {
        // Pixels outside the pixmap are silently dropped, which is what lets Fill, Frame and Glyph
        // clip at the edges.
        if (x >= 0 && y >= 0 && x < pm.w && y < pm.h) pm.px[static_cast<size_t>(y) * pm.w + x] = c;
    }
    void Fill(int x, int y, int w, int h, uint32_t c) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) Dot(x + i, y + j, c);
    }
    // Draws a one-pixel outline as four one-pixel fills; the corners are painted twice.
    void Frame(int x, int y, int w, int h, uint32_t c) {
        Fill(x, y, w, 1, c);
        Fill(x, y + h - 1, w, 1, c);
        Fill(x, y, 1, h, c);
        Fill(x + w - 1, y, 1, h, c);
    }
    // A glyph of rows of bits, the highest bit of `width` leftmost.
    void Glyph(int x, int y, const uint8_t* rows, int width, int height, uint32_t c) {
        // Bit (width - 1 - i) lights column i, so with width 3 a row value of 4 lights only the
        // leftmost pixel.
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i)
                if (rows[j] & (1 << (width - 1 - i))) Dot(x + i, y + j, c);
    }
};

// C R E D I T, 5 by 7.
constexpr uint8_t Letters[6][7] = {
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
};
// Digits, 3 by 5, for the ruler.
constexpr uint8_t Digits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};
// Capitals A..Z, 3 by 5, for the legend.
constexpr uint8_t Caps[26][5] = {
    {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7},
    {7, 4, 6, 4, 4}, {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2},
    {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7}, {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2},
    {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5}, {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2},
    {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5}, {5, 5, 2, 2, 2},
    {7, 1, 2, 4, 7},
};

uint32_t InkColour(int ink, float f) {
    // An ink outside 0..27 is drawn with ink 13, the same ink the legend uses.
    if (ink < 0 || ink > 27) ink = 13;
    // Each of the ink's three palette bytes is scaled by f and capped at 255; a component of 200
    // at BackDim becomes 24.
    const auto c = [&](int k) { return std::min(255, static_cast<int>(CPal[3 * ink + k] * f)); };
    return pf::RGBA(c(0), c(1), c(2), 255);
}

const uint32_t White = pf::RGBA(255, 255, 255, 255);
const uint32_t Black = pf::RGBA(0, 0, 0, 255);

// The back layer stays dim so that the cells in front read at a glance.
constexpr float BackDim = 0.12f;

// Paints the dim back ink first, then the cell's shape in its own ink. The order of the tests
// decides what is drawn, so a floor, crumble, temporary floor, ladder or water code gets its own
// picture whatever isSolid would say about it.
void DrawCell(Canvas& cv, int px, int py, int code, int ink, int back) {
    cv.Fill(px, py, S, S, InkColour(back, BackDim));
    const uint32_t tile = InkColour(ink, 1.0f);
    if (code == CellEmpty) return;
    if (code == CellFloor || code == CellCrumble) {
        // Only the top four pixel rows are drawn; crumble keeps every other 2 by 2 block, giving a
        // checkerboard.
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < S; ++i)
                if (code == CellFloor || (i / 2 + j / 2) % 2 == 0) cv.Dot(px + i, py + j, tile);
    } else if (code == CellTempFloor) {
        // Dashes 2 wide and 3 tall start at x = 0, 3, 6 and 9.
        for (int i = 0; i < S; i += 3) cv.Fill(px + i, py, 2, 3, pf::RGBA(150, 150, 150, 255));
    } else if (code == CellLadder) {
        cv.Fill(px + 2, py, 1, S, tile);
        cv.Fill(px + S - 3, py, 1, S, tile);
        // Rungs sit at pixel rows 1, 5 and 9.
        for (int j = 1; j < S; j += 4) cv.Fill(px + 2, py + j, S - 4, 1, tile);
    } else if (code == CellWater) {
        cv.Fill(px, py, S, S, pf::RGBA(20, 60, 170, 255));
        cv.Fill(px, py, S, 2, pf::RGBA(90, 150, 255, 255));
    } else if (isSolid(code, 0)) {
        cv.Fill(px, py, S, S, tile);
        cv.Frame(px, py, S, S, InkColour(ink, 0.55f));
        if (code == CellWall)
            for (int j = 3; j < S; j += 4) cv.Fill(px, py + j, S, 1, InkColour(ink, 0.55f));
        if (code == CellSlab) cv.Fill(px + 2, py + S / 2, S - 4, 1, InkColour(ink, 0.55f));
    } else if (code == CellSpring) {
        const uint32_t g = pf::RGBA(60, 230, 60, 255);
        for (int j = 3; j < S; j += 3) cv.Fill(px + 2, py + j, S - 4, 2, g);
    } else if (code == CellToken) {
        cv.Frame(px + 3, py + 3, S - 6, S - 6, pf::RGBA(255, 220, 0, 255));
        cv.Frame(px + 4, py + 2, S - 8, S - 4, pf::RGBA(255, 220, 0, 255));
    } else if (In(code, CellCredit + 1, CellCredit + 6)) {
        cv.Fill(px, py, S, S, pf::RGBA(110, 0, 160, 255));
        // CellCredit + 1 takes the first glyph in Letters, and each code after it takes the next.
        cv.Glyph(px + 3, py + 2, Letters[code - CellCredit - 1], 5, 7, White);
    } else if (code == CellPickup + HeldFlower) {
        const uint32_t p = pf::RGBA(255, 90, 200, 255);
        cv.Fill(px + 5, py + 2, 2, 8, p);
        cv.Fill(px + 2, py + 5, 8, 2, p);
        cv.Fill(px + 5, py + 5, 2, 2, pf::RGBA(255, 255, 0, 255));
    } else if (code == CellPickup + HeldIce) {
        // A diamond.
        const uint32_t c = pf::RGBA(150, 240, 255, 255);
        // Row j is 2 + 2j pixels wide, drawn from both the top and the bottom, so the widths grow
        // from 2 to 10 toward the middle.
        for (int j = 0; j < 5; ++j) {
            cv.Fill(px + 5 - j, py + 1 + j, 2 + 2 * j, 1, c);
            cv.Fill(px + 5 - j, py + 10 - j, 2 + 2 * j, 1, c);
        }
    } else if (code == CellPickup + HeldSphere) {
        cv.Fill(px + 3, py + 2, 6, 8, White);
        cv.Fill(px + 2, py + 3, 8, 6, White);
    } else if (In(code, CellBad + 1, CellBad + 99)) {
        cv.Fill(px + 3, py + 3, 6, 6, pf::RGBA(255, 120, 0, 255));
    } else if (IsBoss(code)) {
        cv.Fill(px, py, S, S, pf::RGBA(255, 0, 0, 255));
        cv.Frame(px, py, S, S, pf::RGBA(255, 255, 0, 255));
        cv.Frame(px + 1, py + 1, S - 2, S - 2, pf::RGBA(255, 255, 0, 255));
    } else if (In(code, CellBig2 + 1, CellBig4 + 99)) {
        // Bigger variants, bigger squares.
        const int n = 6 + 2 * ((code - CellBig2) / 100 + 1);
        // The square is centred in the cell; an 8-pixel square starts at offset (12 - 8) / 2 = 2.
        cv.Fill(px + (S - n) / 2, py + (S - n) / 2, n, n, pf::RGBA(255, 160, 40, 255));
        cv.Frame(px + (S - n) / 2, py + (S - n) / 2, n, n, pf::RGBA(160, 60, 0, 255));
    } else if (In(code, CellTough + 1, CellTough + 99)) {
        cv.Fill(px + 2, py + 2, 8, 8, pf::RGBA(140, 0, 0, 255));
        cv.Frame(px + 2, py + 2, 8, 8, White);
    } else if (In(code, CellPlatH + 1, CellPlatH + 9)) {
        cv.Fill(px + 1, py + 4, S - 2, 3, pf::RGBA(0, 220, 220, 255));
        // One white dot is drawn per unit above CellPlatH, capped at five; CellPlatH + 3 shows
        // three dots.
        for (int k = 0; k < code - CellPlatH && k < 5; ++k) cv.Dot(px + 2 + 2 * k, py + 8, White);
    } else if (In(code, CellPlatV + 1, CellPlatV + 9)) {
        cv.Fill(px + 4, py + 1, 3, S - 2, pf::RGBA(0, 220, 220, 255));
        for (int k = 0; k < code - CellPlatV && k < 5; ++k) cv.Dot(px + 8, py + 2 + 2 * k, White);
    } else {
        // A code no phase should leave: loud.
        for (int j = 0; j < S; ++j)
            for (int i = 0; i < S; ++i) cv.Dot(px + i, py + j, (i + j) % 2 ? White : pf::RGBA(255, 0, 255, 255));
    }
}

void DrawNumber(Canvas& cv, int x, int y, int n, uint32_t c) {
    const std::string s = std::to_string(n);
    // Digits are drawn 4 pixels apart: 3 pixels for the glyph and 1 for the gap.
    for (size_t i = 0; i < s.size(); ++i) cv.Glyph(x + 4 * static_cast<int>(i), y, Digits[s[i] - '0'], 3, 5, c);
}

// Capitals, digits and blanks, 4 pixels a character.
void DrawWord(Canvas& cv, int x, int y, const std::string& s, uint32_t c) {
    for (size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        const int at = x + 4 * static_cast<int>(i);
        // Lower case is drawn with the capital glyphs; any other character, such as a space,
        // leaves a blank gap.
        if (ch >= 'A' && ch <= 'Z') cv.Glyph(at, y, Caps[ch - 'A'], 3, 5, c);
        else if (ch >= 'a' && ch <= 'z') cv.Glyph(at, y, Caps[ch - 'a'], 3, 5, c);
        else if (ch >= '0' && ch <= '9') cv.Glyph(at, y, Digits[ch - '0'], 3, 5, c);
    }
}

// One sample cell of each kind with its name, in rows under the bands.
void DrawLegend(Canvas& cv, int top) {
    struct Entry {
        int code;
        const char* name;
    };
    const Entry entries[] = {
        {CellFloor, "floor"},       {CellCrumble, "crumble"},      {CellTempFloor, "temp floor"},
        {CellLadder, "ladder"},     {CellWall, "wall"},            {CellSlab, "slab"},
        {CellWater, "water"},       {CellSpring, "spring"},        {CellToken, "token"},
        {CellCredit + 1, "letter"}, {CellPickup + HeldFlower, "flower"}, {CellPickup + HeldIce, "ice"},
        {CellPickup + HeldSphere, "sphere"}, {CellBad + 1, "enemy"}, {CellBig2 + 1, "bigger"},
        {CellTough + 1, "tough"},   {CellBoss + 1, "boss"},        {CellPlatH + 1, "platform h"},
        {CellPlatV + 1, "platform v"},
    };
    constexpr int Slot = 16 * S;  // width of one entry
    // Each entry is 192 pixels wide, and at least one fits per row; a 3000-pixel picture holds 15
    // entries per row.
    const int perRow = std::max(1, cv.pm.w / Slot);
    int k = 0;
    for (const Entry& e : entries) {
        const int x = 4 + (k % perRow) * Slot;
        const int y = top + 4 + (k / perRow) * (S + 4);
        // Samples are drawn with ink 13 for both the cell and its back.
        DrawCell(cv, x, y, e.code, 13, 13);
        DrawWord(cv, x + S + 4, y + (S - 5) / 2, e.name, pf::RGBA(220, 220, 220, 255));
        ++k;
    }
    // The exit and boss-column samples carry on the same slot numbering after the 19 table
    // entries, making 21 in all, which is the count LegendHeight assumes.
    const int x = 4 + (k % perRow) * Slot, y = top + 4 + (k / perRow) * (S + 4);
    cv.Fill(x + S / 2, y, 1, S, White);
    DrawWord(cv, x + S + 4, y + (S - 5) / 2, "exit", pf::RGBA(220, 220, 220, 255));
    ++k;
    const int bx = 4 + (k % perRow) * Slot, byy = top + 4 + (k / perRow) * (S + 4);
    cv.Fill(bx + S / 2, byy, 1, S, pf::RGBA(255, 0, 0, 255));
    DrawWord(cv, bx + S + 4, byy + (S - 5) / 2, "boss column", pf::RGBA(220, 220, 220, 255));
}

// At a width of 3000, 15 entries fit per row, so 21 entries need 2 rows, giving 8 + 2 * 16 = 40
// pixels.
int LegendHeight(int width) {
    constexpr int Entries = 21;
    const int perRow = std::max(1, width / (16 * S));
    return 8 + ((Entries + perRow - 1) / perRow) * (S + 4);
}

const char* VariantName(int code) {
    if (IsBoss(code)) return "boss";
    if (In(code, CellBig2 + 1, CellBig2 + 99)) return "double";
    if (In(code, CellBig3 + 1, CellBig3 + 99)) return "triple";
    if (In(code, CellBig4 + 1, CellBig4 + 99)) return "fourfold";
    if (In(code, CellTough + 1, CellTough + 99)) return "tough";
    return "normal";
}

// The picture runs 20 columns past the exit at LevelLong + 20, and the text dump runs only 10.
int LastColumn() { return std::min(GridCols - 1, LevelLong + 40); }

}  // namespace

std::string GridText() {
    const int last = std::min(GridCols - 1, LevelLong + 30);
    std::string out;
    char head[8];
    for (int y = 0; y < 20; ++y) {
        // The row number is right-aligned in two characters, followed by a space.
        std::snprintf(head, sizeof head, "%2d ", y);
        out += head;
        for (int x = 0; x <= last; ++x) out += CellChar(grid[GridAt(x, y)]);
        out += '\n';
    }
    out += "exit column " + std::to_string(LevelLong + 20) + "; legend: = floor ~ crumble - temporary floor H ladder\n"
           "  # wall X slab ^ M W room w water S spring o token CREDIT letters f flower i ice @ sphere\n"
           "  e enemy 2 3 4 bigger t tough B boss p v platform spawners (horizontal, vertical) ? unknown\n";
    return out;
}

// Scans row by row and returns the first boss code found minus CellBoss, so 0 means no boss.
int BossInGrid() {
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < GridCols; ++x)
            if (IsBoss(grid[GridAt(x, y)])) return grid[GridAt(x, y)] - CellBoss;
    return 0;
}

std::string ContentsText() {
    std::map<char, int> count;
    std::string spawners;
    // Scanning by column first lists the spawners in column order, and by row within each column.
    for (int x = 0; x < GridCols; ++x) {
        for (int y = 0; y < 20; ++y) {
            const int code = grid[GridAt(x, y)];
            ++count[CellChar(code)];
            // Normal enemies are matched, plus every code from CellBoss + 1 to CellTough + 99
            // taken as one range.
            if (In(code, CellBad + 1, CellBad + 99) || In(code, CellBoss + 1, CellTough + 99)) {
                // The last two decimal digits of the code are used as the index into BadName.
                const int kind = code % 100;
                spawners += "    " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(code) + " " +
                            BadName[kind] + " (" + VariantName(code) + ")\n";
            }
        }
    }
    const int boss = BossInGrid();
    std::string out;
    out += "  tokens " + std::to_string(count['o']) + ", letters ";
    // Each letter is written followed by its count, for example C1 R0 E1.
    for (char c : std::string("CREDIT")) out += c + std::to_string(count[c]) + " ";
    out += "\n  items: flowers " + std::to_string(count['f']) + ", ice " + std::to_string(count['i']) + ", spheres " +
           std::to_string(count['@']) + "; springs " + std::to_string(count['S']) + "; platform spawners " +
           std::to_string(count['p']) + " horizontal, " + std::to_string(count['v']) + " vertical\n";
    out += "  boss " + std::to_string(boss) + " " + BadName[boss] + " in column " + std::to_string(evilat) +
           "; exit column " + std::to_string(LevelLong + 20) + "\n";
    // '?' is the character CellChar gives an unknown code, as the grid legend lists it.
    if (count['?']) out += "  UNKNOWN CODES: " + std::to_string(count['?']) + "\n";
    out += "  enemy spawners (column,row: code kind):\n" + spawners;
    return out;
}

bool SaveLevelPNG(const std::string& path) {
    // If LastColumn is 299, there are 300 columns in 2 bands, and the picture is 3000 pixels wide
    // and 500 + 40 pixels tall.
    const int cols = LastColumn() + 1;
    const int bands = (cols + Band - 1) / Band;
    Canvas cv;
    cv.pm.w = std::min(cols, Band) * S;
    cv.pm.h = bands * BandH + LegendHeight(cv.pm.w);
    cv.pm.px.assign(static_cast<size_t>(cv.pm.w) * cv.pm.h, Black);
    for (int x = 0; x < cols; ++x) {
        const int bx = (x % Band) * S;
        const int by = (x / Band) * BandH;
        // Ruler: a tick every ten columns, a number every fifty; exit and boss columns marked.
        uint32_t tick = pf::RGBA(110, 110, 110, 255);
        int tickH = x % 10 == 0 ? 3 : 0;
        // The boss test runs second, so when the boss sits in the exit column its red mark wins.
        if (x == LevelLong + 20) tick = White, tickH = Ruler;
        if (x == evilat) tick = pf::RGBA(255, 0, 0, 255), tickH = Ruler;
        cv.Fill(bx, by + Ruler - tickH, S, tickH, tick);
        // Numbers are left off the exit and boss columns so they do not cover those marks.
        if (x % 50 == 0 && x != evilat && x != LevelLong + 20) DrawNumber(cv, bx + 2, by + 1, x, pf::RGBA(200, 200, 200, 255));
        for (int y = 0; y < 20; ++y) {
            const int i = GridAt(x, y);
            DrawCell(cv, bx, by + Ruler + y * S, grid[i], gridi[i], gridbi[i]);
        }
        // The exit line is drawn after that column's cells so that it stays on top of them.
        if (x == LevelLong + 20) cv.Fill(bx, by + Ruler, 1, 20 * S, White);
    }
    DrawLegend(cv, bands * BandH);
    return pf::SavePNG(cv.pm, path);
}
