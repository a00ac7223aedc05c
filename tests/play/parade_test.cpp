// The parade of rescued enemies, through the draw recorder.
#include <gtest/gtest.h>

#include "core/draw.h"
#include "play/camera.h"
#include "tests/play/player_section_fixture.h"

namespace qvtest {
namespace {

// Fixture for the parade: Draw records the calls made while ResetDraw and DrawParade run, so each
// test sees the calls of one parade pass and nothing else.
class Parade : public PlayerSection {
protected:
    static std::vector<pf::DrawCall> Draw() {
        return Record([] {
            ResetDraw();
            DrawParade();
        });
    }
};

TEST_F(Parade, FollowersTakeTheirSheetFramePlaceAndFacing) {
    for (int i = 0; i < 100; ++i) {
        TrailX[static_cast<size_t>(i)] = 1000 + i;
        TrailY[static_cast<size_t>(i)] = 500 + i;
        TrailD[static_cast<size_t>(i)] = i < 10 ? 1 : -1;
    }
    // The half pixel in scrx checks that positions are cut to whole pixels. Entry 6 lands at 1006
    // - 300.5 = 705.5 and is drawn at 705.
    scrx = 300.5f;
    TrailTo = 3;
    TrailB = {0, 7, 0, 23};
    // A counter of 20 gives phase 1, since 20 / 16 is 1 (see the phase table in the next test).
    wavewimbletoe = 20;
    const auto calls = Draw();
    ASSERT_EQ(calls.size(), 4u);  // two followers, plain and glow each
    const pf::DrawCall& a = calls[0];
    EXPECT_EQ(a.image, SheetHandle(15));
    EXPECT_EQ(a.frame, 61);
    // Entry 6 is among the first ten trail entries, which face right (TrailD 1), so its scale
    // stays positive.
    EXPECT_EQ(a.sx, 0.5f);
    EXPECT_EQ(a.sy, 0.5f);
    EXPECT_EQ(calls[1].image, SheetHandle(40));
    EXPECT_FLOAT_EQ(calls[1].sx, 0.6f);
    const pf::DrawCall& b = calls[2];
    EXPECT_EQ(b.image, SheetHandle(17));
    EXPECT_EQ(b.frame, 21);
    EXPECT_EQ(b.sx, -0.5f);  // entry 18 faced left
    EXPECT_EQ(b.blend, 1);   // restored after the first follower's glow
    EXPECT_EQ(b.alpha, 1.0f);
    // Entry 6 at 1006 - 300.5 and 506 + 16; entry 18 likewise (both cut to whole pixels).
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Entry 6 is drawn at x 705 and entry 18 at 717 (1018 - 300.5, cut). Their y values are 522
    // and 534. Both differences are therefore -12.
    EXPECT_EQ(dx, -12.0f);
    EXPECT_EQ(dy, -12.0f);
    EXPECT_EQ(pf::GetAlpha(), 1.0f);
}

TEST_F(Parade, PhaseFollowsTheCounterAndCountZeroDrawsNothing) {
    TrailTo = 1;
    TrailB = {0, 1};
    // The phase is (counter / 16) mod 7. For example, 112 gives 7, which wraps to 0, and 3600
    // gives 225 = 32 * 7 + 1, so phase 1.
    const std::pair<int, int> cases[] = {{0, 0},   {15, 0}, {16, 1},  {31, 1},
                                         {96, 6},  {111, 6}, {112, 0}, {3600, 1}};
    for (auto [counter, phase] : cases) {
        wavewimbletoe = counter;
        const auto calls = Draw();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].frame, phase) << counter;
    }
    // With TrailTo 0 there are no followers, so not even the glow pass makes a call.
    TrailTo = 0;
    EXPECT_TRUE(Draw().empty());
    EXPECT_EQ(JSizeX, 1.0f);
}

}  // namespace
}  // namespace qvtest
