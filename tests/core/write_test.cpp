/*
 * Tests that Write draws each visible character as a glow layer followed by a plain layer, from a
 * sheet of 64-pixel cells. The tests cover placement by alignment and size, tinting by cycle, and
 * per-layer draw limits. The fixture points two sprite slots at known handles and resets the
 * palette and ink state before each test. Each test then reads the recorded draws back through
 * Images() and tells the two layers apart by image handle.
 */
#include <gtest/gtest.h>

#include "core/ink.h"
#include "core/write.h"
#include "draw_fixture.h"

namespace {

// Two distinct handles, so every recorded draw shows which font layer it came from.
constexpr pf::Image kFontPlain = 2401, kFontGlow = 4901;

class WriteTest : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        // Zeroing the whole sprite table leaves slots 24 and 49 as the only fonts Write can find.
        sprt.fill(0);
        sprt[24] = kFontPlain;
        sprt[49] = kFontGlow;
        CPal.fill(0);
        InkCPC();
        SweepInk(5000);
    }
    struct Glyph {
        float x, y;
        int frame, r, g, b;
    };
    // The glow layers drawn, one per visible letter.
    static std::vector<Glyph> GlowGlyphs() {
        // Keeps the order of the recorded draws, so index 0 is the first drawn letter.
        std::vector<Glyph> out;
        for (const auto& c : Images())
            if (c.image == kFontGlow) out.push_back({c.x, c.y, c.frame, c.r, c.g, c.b});
        return out;
    }
};

TEST_F(WriteTest, CycleColoursSkipDarkInks) {
    SetCol(255, 255, 255, 0.5f);
    Write(1, 100, 200, "ABC", 0, 1, 1);
    const auto d = Images();
    ASSERT_EQ(d.size(), 6u);  // glow + core for each letter, nothing for cell 0
    struct Want { float x; int frame; int r, g, b; };
    // At size 1 and align 0, letter i lands at x = 100 + 64 * (i + 1): 164, 228, 292. Its frame is
    // the character code minus 32, so 'A' (65) gives 33.
    const Want want[] = {{164, 33, 255, 128, 0}, {228, 34, 128, 255, 255}, {292, 35, 128, 0, 255}};
    for (int i = 0; i < 3; ++i) {
        const auto& glow = d[static_cast<size_t>(2 * i)];
        const auto& core = d[static_cast<size_t>(2 * i + 1)];
        EXPECT_EQ(glow.image, kFontGlow);
        EXPECT_EQ(core.image, kFontPlain);
        for (const auto* c : {&glow, &core}) {
            EXPECT_FLOAT_EQ(c->x, want[i].x) << i;
            // The letter is raised by half a cell: 200 - 32 = 168.
            EXPECT_FLOAT_EQ(c->y, 168) << i;
            EXPECT_EQ(c->frame, want[i].frame);
            EXPECT_EQ(c->r, want[i].r) << i;
            EXPECT_EQ(c->g, want[i].g) << i;
            EXPECT_EQ(c->b, want[i].b) << i;
            // The caller's alpha of 0.5 is scaled by 0.7 on both layers.
            EXPECT_FLOAT_EQ(c->alpha, 0.5f * 0.7f);
            EXPECT_EQ(c->blend, static_cast<int>(pf::BlendMode::Light));
        }
    }
    EXPECT_EQ(DrawCount[DrawGlow], 3);
    EXPECT_EQ(DrawCount[DrawMain], 3);
    // Cycle 27 runs the same way as cycle 1.
    pf::ClearRecordedDraws();
    Write(1, 100, 200, "ABC", 0, 1, 27);
    const auto again = GlowGlyphs();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].r, 255);
    EXPECT_EQ(again[2].b, 255);
}

TEST_F(WriteTest, EmptyTextStillChoosesOneColour) {
    SetCol(1, 2, 3, 1);
    Write(1, 100, 200, "", 1, 1, 1);
    EXPECT_TRUE(Images().empty());
    int r, g, b;
    pf::GetColor(r, g, b);
    EXPECT_EQ(r, 128);  // ink 21, the first cell's colour
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 0);
}

TEST_F(WriteTest, AlignmentAndScaleSetThePositions) {
    SetCol(10, 20, 30, 1);
    struct Case { int align; float size; float firstX, lastX, y; };
    // Centred, the middle letter sits on x = 100, so the first is at 100 - 64 = 36. At half size
    // the step is 32, so the first letter is at 100 + 32 = 132 and y is 200 - 16 = 184.
    const Case cases[] = {
        {0, 1, 164, 292, 168},   // first letter one cell right of x
        {1, 1, 36, 164, 168},    // letters centred on x
        {2, 1, -92, 36, 168},    // last letter one cell left of x
        {0, 0.5f, 132, 196, 184},  // half size: 32 pixels a character
    };
    for (const Case& c : cases) {
        pf::ClearRecordedDraws();
        SetSize(c.size);
        Write(0, 100, 200, "ABC", c.align, 1, 0);
        const auto g = GlowGlyphs();
        ASSERT_EQ(g.size(), 3u);
        EXPECT_FLOAT_EQ(g.front().x, c.firstX) << c.align << " " << c.size;
        EXPECT_FLOAT_EQ(g.back().x, c.lastX) << c.align << " " << c.size;
        EXPECT_FLOAT_EQ(g.front().y, c.y);
        EXPECT_EQ(g.front().r, 10);  // cycle 0 keeps the caller's colour
        EXPECT_EQ(g.front().b, 30);
        for (const auto& call : Images()) EXPECT_FLOAT_EQ(call.sx, c.size);
    }
}

TEST_F(WriteTest, EmptyCellsStillAdvance) {
    SetCol(255, 255, 255, 1);
    // Nine bytes and five drawn letters; the step of 128 shows that each skipped byte in between
    // still takes one 64-pixel cell.
    const std::string text = std::string("A B\x01") + "C" + '\x84' + "D" + '\xff' + "E";
    Write(0, 0, 100, text, 0, 0, 0);
    const auto g = GlowGlyphs();
    ASSERT_EQ(g.size(), 5u);
    const float want[] = {64, 192, 320, 448, 576};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(g[i].x, want[i]) << i;
    EXPECT_EQ(g[4].frame, 'E' - 32);
    Write(0, 0, 100, "\x83", 0, 0, 0);  // code 131: the last frame of the sheet
    EXPECT_EQ(GlowGlyphs().back().frame, 99);
}

TEST_F(WriteTest, NarrowDisplayDrawsGlowOnly) {
    // At a display width of 800, only the glow layer is drawn.
    MyScrw = 800;
    Write(1, 0, 0, "HI", 0, 1, 0);
    const auto d = Images();
    ASSERT_EQ(d.size(), 2u);
    for (const auto& c : d) EXPECT_EQ(c.image, kFontGlow);
}

TEST_F(WriteTest, BudgetsCutGlowAndCoreSeparately) {
    // Each layer stops at its own limit, so one letter gets a glow but two get a core.
    DrawMax[DrawGlow] = 1;
    DrawMax[DrawMain] = 2;
    Write(1, 0, 0, "ABCD", 0, 1, 0);
    int glow = 0, core = 0;
    for (const auto& c : Images()) (c.image == kFontGlow ? glow : core)++;
    EXPECT_EQ(glow, 1);
    EXPECT_EQ(core, 2);
}

TEST_F(WriteTest, DarkPaletteSearchEndsAndKeepsTheLastInk) {
    // All inks black: the colour search would never find a light ink.
    CPal.fill(0);
    SetCol(255, 255, 255, 1);
    Write(0, 0, 0, "AB", 0, 1, 1);
    const auto g = GlowGlyphs();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].r + g[0].g + g[0].b, 0);

    // Light inks only of the other parity: still bounded.
    for (int n = 0; n < 28; ++n) AddInk(n, n % 2 ? 255 : 0, n % 2 ? 255 : 0, 0);
    SweepInk(5000);
    pf::ClearRecordedDraws();
    Write(0, 0, 0, "AB", 0, 1, 2);
    EXPECT_EQ(GlowGlyphs().size(), 2u);
}

}  // namespace
