// Score pop-ups and comments as the frame routine draws them, through the draw recorder.
#include <gtest/gtest.h>

#include <vector>

#include "frame/display.h"
#include "platform/gfx.h"
#include "platform/testhooks.h"
#include "play/camera.h"
#include "records/popups.h"
#include "records/scores.h"
#include "tests/recorded_draws.h"
#include "tests/records/fixture.h"

namespace {
// Turns the draw recorder on after the records reset and off before the base tear-down, clearing
// its log at both ends so calls from one test never reach the next.
class PopupsDrawTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        pf::ClearRecordedDraws();
        pf::RecordDraws(true);
    }
    void TearDown() override {
        pf::RecordDraws(false);
        pf::ClearRecordedDraws();
        RecordsTest::TearDown();
    }
    static std::vector<pf::DrawCall> Calls(pf::DrawCall::Kind kind) { return qvtest::RecordedCalls(kind); }
};

// The pop-up is drawn 100 left of its x because scrx is 100, and centred on that point. Its stored
// y starts at 468 and falls 0.25 a frame, so it is 467.75 after frame 1 and 438 after frame 120.
// Alpha is (120 - frame) / 120, so the last frame draws at alpha 0 and removes the pop-up in the
// same call. Holding the shared_ptr keeps it readable after removal.
TEST_F(PopupsDrawTest, PopUpRisesAndFadesFor120Frames) {
    scrx = 100;
    Gimme(10, 300, 500, 255, 128, 0);
    const std::shared_ptr<ore> o = scoreget.front();
    const int w = pf::TextWidth("10"), h = pf::TextHeight("10");
    for (int frame = 1; frame <= 120; ++frame) {
        pf::ClearRecordedDraws();
        DrawScores();
        const auto texts = Calls(pf::DrawCall::TextCall);
        ASSERT_EQ(texts.size(), 1u) << frame;
        const pf::DrawCall& t = texts[0];
        EXPECT_EQ(t.text, "10");
        EXPECT_FLOAT_EQ(t.alpha, (120 - frame) / 120.0f) << frame;
        EXPECT_EQ(t.r * 65536 + t.g * 256 + t.b, 255 * 65536 + 128 * 256);
        EXPECT_EQ(t.x, 200 - w / 2);
        // For frame 4 the text top is static_cast<int>(467.0) minus half the text height.
        EXPECT_EQ(t.y, static_cast<int>(468 - 0.25f * frame) - h / 2) << frame;
        if (frame == 1) {
            EXPECT_EQ(o->y, 467.75f);
        }
        EXPECT_EQ(scoreget.empty(), frame == 120) << frame;
    }
    EXPECT_EQ(o->y, 438.0f);
    EXPECT_EQ(o->t, 0);
}

// Three pop-ups made in the same frame share one age. They are drawn in the order made and all
// survive 119 calls. The 120th call removes all three.
TEST_F(PopupsDrawTest, PopUpsOfOneFrameDrawInOrderAndExpireTogether) {
    Gimme(5, 10, 100, 1, 2, 3);
    Gimme(15, 10, 100, 1, 2, 3);
    Gimme(25, 10, 100, 1, 2, 3);
    DrawScores();
    const auto texts = Calls(pf::DrawCall::TextCall);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "5");
    EXPECT_EQ(texts[2].text, "25");  // the last made is drawn on top
    for (int i = 2; i <= 119; ++i) DrawScores();
    EXPECT_EQ(scoreget.size(), 3u);
    DrawScores();
    EXPECT_TRUE(scoreget.empty());
}

// Older is already 10 ticks old when Newer is added, so Older's tick equals the loop's frame and
// Newer's is frame - 10. Older sits on the bottom line until it is dropped after its tick 180
// (frame 180); Newer then moves down to that line. Below tick 60 a comment has a yellow box and
// blue text, then the colours swap. At frame 65, Older (tick 65) is blue-boxed while Newer (tick
// 55) is still yellow.
TEST_F(PopupsDrawTest, CommentsStackUpwardsAndSwapColoursAfter59Frames) {
    AddComment("Older comment", 1);
    for (int i = 0; i < 10; ++i) DrawComments();
    AddComment("Newer", 1);
    // Line spacing: the height of a tall sample string plus an 8-pixel gap.
    const int step = pf::TextHeight("!_'|Gg") + 8;
    for (int frame = 11; frame <= 190; ++frame) {
        pf::ClearRecordedDraws();
        DrawComments();
        const auto boxes = Calls(pf::DrawCall::RectCall);
        const auto texts = Calls(pf::DrawCall::TextCall);
        ASSERT_EQ(boxes.size(), texts.size());
        const size_t shown = frame <= 180 ? 2 : 1;
        ASSERT_EQ(texts.size(), shown) << frame;
        for (size_t i = 0; i < shown; ++i) {
            const int tick = (frame <= 180 && i == 0) ? frame : frame - 10;
            const bool fresh = tick < 60;
            const pf::DrawCall& box = boxes[i];
            const pf::DrawCall& txt = texts[i];
            const int w = pf::TextWidth(txt.text), h = pf::TextHeight(txt.text);
            // Index 0 takes the lowest line, JScrh - 8 - step, and each later comment sits one
            // step higher.
            const int line = JScrh - 8 - step * static_cast<int>(i + 1);
            EXPECT_EQ(box.x, JScrw / 2 - (w / 2 + 8));
            EXPECT_EQ(box.y, line);
            EXPECT_EQ(box.w, w + 16);
            EXPECT_EQ(box.h, h + 4);
            EXPECT_FLOAT_EQ(box.alpha, 0.6f);
            EXPECT_FLOAT_EQ(txt.alpha, 1.0f);
            EXPECT_EQ(txt.x, JScrw / 2 - w / 2);
            EXPECT_EQ(txt.y, line + 1);
            const int boxRgb = box.r * 65536 + box.g * 256 + box.b;
            const int txtRgb = txt.r * 65536 + txt.g * 256 + txt.b;
            const int yellow = 255 * 65536 + 255 * 256 + 100, blue = 128 * 256 + 255;
            EXPECT_EQ(boxRgb, fresh ? yellow : blue) << frame << " " << i;
            EXPECT_EQ(txtRgb, fresh ? blue : yellow) << frame << " " << i;
        }
        if (frame <= 180) {
            EXPECT_EQ(texts[0].text, "Older comment");
        }
    }
    // Newer reaches tick 180 at frame 190 and is removed there, leaving no comments.
    EXPECT_TRUE(comments.empty());
}
}  // namespace
