// Shared set-up for tests of the drawing helpers: a known drawing state, generous budgets,
// and the draw recorder switched on.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "frame/display.h"
#include "core/draw.h"
#include "core/settings.h"
#include "platform/gfx.h"
#include "platform/testhooks.h"
#include "tests/recorded_draws.h"

class DrawFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!pf::DisplayIsOpen()) pf::OpenDisplay(640, 480, 0, 60, false);
        pf::SetVirtualResolution(1280, 960);
    }
    void SetUp() override {
        Options.fill(0);
        SkipDraw = 0;
        Glowy = 0.7f;
        CreateDrawBudgets();
        DrawMax[DrawParticle] = 50000;
        MyScrw = 1280;
        MyScrh = 960;
        JScrw = 1280;
        JScrh = 960;
        ResetDraw();
        pf::ClearRecordedDraws();
        pf::RecordDraws(true);
    }
    void TearDown() override {
        pf::RecordDraws(false);
        pf::ClearRecordedDraws();
    }
    // The image draws recorded since the last clear.
    static std::vector<pf::DrawCall> Images() { return qvtest::RecordedCalls(pf::DrawCall::ImageCall); }
    static std::vector<pf::DrawCall> Calls(pf::DrawCall::Kind kind) { return qvtest::RecordedCalls(kind); }
    // A real image of `frames` frames of w x h, for helpers that read the image's size.
    static pf::Image MakeImage(int w, int h, int frames) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h * frames, 0xFFFFFFFFu);
        return pf::CreateImage(w, h, px.data(), frames);
    }
};
