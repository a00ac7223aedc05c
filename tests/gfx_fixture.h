// Shared set-up for the tests of the platform's drawing: one 320x240 display for the whole
// suite (the window lives to the end of the run anyway) and a known drawing state before
// every test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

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
};
