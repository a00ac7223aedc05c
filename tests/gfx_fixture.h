// Shared set-up for the tests of the platform's drawing: one 320x240 display for the whole
// suite (the window lives to the end of the run anyway) and a known drawing state before
// every test.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/gfx.h"

class GfxFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(pf::OpenDisplay(320, 240, 0, 60, false));
        pf::SetVirtualResolution(320, 240);
    }
    void SetUp() override { ResetDrawing(); }
    // White, opaque, unscaled, upright, alpha blend, handles at the top-left corner, the
    // built-in font, and the screen cleared to black.
    static void ResetDrawing() {
        pf::SetColor(255, 255, 255);
        pf::SetAlpha(1);
        pf::SetScale(1, 1);
        pf::SetRotation(0);
        pf::SetBlend(pf::BlendMode::Alpha);
        pf::SetOrigin(0, 0);
        pf::SetClearColor(0, 0, 0);
        pf::AutoMidHandle(false);
        pf::SetFont(0);
        pf::Cls();
    }
    // The back buffer's pixel at (x, y).
    static uint32_t At(int x, int y) { return pf::GrabPixmap(x, y, 1, 1).at(0, 0); }
    // Largest channel difference between two grabs (999 when their sizes differ).
    static int MaxDiff(const pf::Pixmap& a, const pf::Pixmap& b) {
        if (a.w != b.w || a.h != b.h) return 999;
        int worst = 0;
        for (size_t i = 0; i < a.px.size(); ++i)
            for (int sh = 0; sh < 32; sh += 8)
                worst = std::max(worst, std::abs(static_cast<int>((a.px[i] >> sh) & 255) -
                                                 static_cast<int>((b.px[i] >> sh) & 255)));
        return worst;
    }
};
