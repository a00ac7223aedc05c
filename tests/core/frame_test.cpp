// The frame routine: pacing, the frame rate, hot keys, slow-system frames, the pointer, the
// mouse state, the debug overlay, comments and the close request.
#include <climits>

#include "frame/assets.h"
#include "core/fonts.h"
#include "core/mouse.h"
#include "frame/options.h"
#include "records/popups.h"
#include "records/scores.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;

// Each test starts in the week folder with draw recording on, so every frame's calls can be read
// back.
class Frame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EnterWeekFolder();
        pf::RecordDraws(true);
    }
    // Draw calls of one frame.
    std::vector<pf::DrawCall> OneFrame(int showCursor = 0) {
        // CLS3d(1) clears the screen and zeroes the per-frame counts before the frame runs.
        pf::ClearRecordedDraws();
        CLS3d(1);
        fps(60, 0, showCursor);
        return pf::RecordedDraws();
    }
    static std::vector<pf::DrawCall> Of(const std::vector<pf::DrawCall>& all, pf::DrawCall::Kind k) {
        std::vector<pf::DrawCall> out;
        for (const pf::DrawCall& c : all)
            if (c.kind == k) out.push_back(c);
        return out;
    }
};

// Whatever rate is passed, each call takes exactly 15 ms of the virtual clock, and 1000 / 15 = 66
// bounds the running rate; 30 frames bring it to at least 64 for each rate.
TEST_F(Frame, PacesToSixtyWhateverTheRate) {
    for (int rate : {30, 60, 250}) {
        // LastFrame is reset so that a new rate does not start with a long frame.
        LastFrame = pf::Millisecs();
        for (int i = 0; i < 30; ++i) {
            const uint32_t before = pf::Millisecs();
            fps(rate, 0, 0);
            EXPECT_EQ(pf::Millisecs() - before, 15u) << rate;
            EXPECT_EQ(Frametook, 15);
            EXPECT_LE(FramesPerSec, 66);
        }
        EXPECT_GE(FramesPerSec, 64);
    }
}

TEST_F(Frame, ASlowFrameSleepsOnceAndTheRateRecovers) {
    for (int i = 0; i < 20; ++i) fps(60, 0, 0);
    const int steady = FramesPerSec;
    // 40 ms of work plus the single 1 ms sleep makes a frame of 41 ms.
    pf::AdvanceClock(40);
    fps(60, 0, 0);
    EXPECT_EQ(Frametook, 41);
    // A long blocking step: 1000 div Frametook is 0, and the average falls by a third.
    pf::AdvanceClock(3000);
    fps(60, 0, 0);
    EXPECT_EQ(Frametook, 3001);
    const int fallen = FramesPerSec;
    EXPECT_LT(fallen, steady);
    // Twenty normal frames bring the average back to 64 or more.
    for (int i = 0; i < 20; ++i) fps(60, 0, 0);
    EXPECT_GE(FramesPerSec, 64);
}

TEST_F(Frame, AWrappingOrBackwardClockNeverStallsPacing) {
    // 15 ms on, across the turn to negative signed readings and across the 32-bit wrap.
    for (uint32_t start : {0x7FFFFFF8u, 0xFFFFFFF8u}) {
        pf::UseVirtualClock(true, start);
        LastFrame = pf::Millisecs();
        fps(60, 0, 0);
        EXPECT_EQ(pf::Millisecs(), start + 15) << start;
        EXPECT_EQ(Frametook, 15) << start;
    }
    // A reading below LastFrame counts as a long frame: one step of 1 ms, no division by 0.
    LastFrame = pf::Millisecs() + 5000;
    const uint32_t before = pf::Millisecs();
    fps(60, 0, 0);
    EXPECT_EQ(pf::Millisecs() - before, 1u);
    EXPECT_GT(Frametook, 1000);
}

// CLS3d resets DrawCount slots 1 to 10 whatever its argument, leaves slot 0 alone, and records a
// screen clear only when the argument is 1.
TEST_F(Frame, ClsClearsOnlyWhenAskedAndAlwaysResetsTheCounts) {
    DrawCount.fill(9);
    pf::ClearRecordedDraws();
    CLS3d(0);
    EXPECT_TRUE(Of(pf::RecordedDraws(), pf::DrawCall::ClsCall).empty());
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(DrawCount[static_cast<size_t>(i)], 0);
    EXPECT_EQ(DrawCount[0], 9);
    CLS3d(1);
    EXPECT_EQ(Of(pf::RecordedDraws(), pf::DrawCall::ClsCall).size(), 1u);
}

TEST_F(Frame, TabTogglesThePanelOncePerFrameAndWritesTheSettings) {
    const int f = pf::FrameNumber();
    // Two presses and releases of key code 9 in one frame toggle the panel only once.
    for (pf::ScriptEvent::Kind k : {pf::ScriptEvent::KeyDownEv, pf::ScriptEvent::KeyUpEv,
                                    pf::ScriptEvent::KeyDownEv, pf::ScriptEvent::KeyUpEv})
        pf::ScriptAt(f, pf::ScriptEvent{k, 9});
    // The glow option is a percentage: 33 becomes a Glowy of 0.33, and the frame that opens the
    // panel writes it to Setup.ini as Glowy = 33.
    Options[OptGlow] = 33;
    fps(60, 0, 0);
    EXPECT_EQ(OptionScreen, 1);
    EXPECT_FLOAT_EQ(Glowy, 0.33f);
    const std::vector<std::string> ini = ReadLines(Path("Files/Setup.ini"));
    EXPECT_NE(std::find(ini.begin(), ini.end(), "Glowy = 33"), ini.end());
    // With the file removed, a frame in which the panel stays open writes nothing; closing the
    // panel writes it again.
    fs::remove(Path("Files/Setup.ini"));
    fps(60, 0, 0);
    EXPECT_EQ(OptionScreen, 1);
    EXPECT_FALSE(fs::exists(Path("Files/Setup.ini")));
    pf::ScriptKey(pf::FrameNumber(), 9);
    fps(60, 0, 0);
    EXPECT_EQ(OptionScreen, 0);
    EXPECT_TRUE(fs::exists(Path("Files/Setup.ini")));
}

TEST_F(Frame, SlowSystemModePresentsEveryOtherFrame) {
    // In slow mode only every other pass presents a frame: 10 passes advance the frame number by 5
    // and leave SkipDraw at 0, and 10 normal passes then add 10.
    Options[OptSlow] = 1;
    SkipDraw = 0;
    const int f0 = pf::FrameNumber();
    for (int i = 0; i < 10; ++i) fps(60, 0, 0);
    EXPECT_EQ(pf::FrameNumber() - f0, 5);
    EXPECT_EQ(SkipDraw, 0);
    Options[OptSlow] = 0;
    for (int i = 0; i < 10; ++i) fps(60, 0, 0);
    EXPECT_EQ(pf::FrameNumber() - f0, 15);
    // Passes per second are counted, not presented frames.
    EXPECT_GE(FramesPerSec, 64);
}

TEST_F(Frame, EscapeOpensNoPauseOutsideAGame) {
    pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{pf::ScriptEvent::KeyDownEv, 27});
    // For InGame 0 and 3 the key code 27 event leaves the state as it is, and fps returns 0.
    for (int state : {0, 3}) {
        InGame = state;
        EXPECT_EQ(fps(60, 0, 0), 0);
        EXPECT_EQ(InGame, state);
    }
    // Nor while the display mode changes.
    InGame = 1;
    ChangingRes = true;
    EXPECT_EQ(fps(60, 0, 0), 0);
    ChangingRes = false;
    InGame = 0;
}

TEST_F(Frame, PointerIsDrawnWhenAskedOrWhileThePanelIsOpen) {
    CommonIconsF = 4242;  // a handle the recorder notes; nothing is drawn
    optin = -428;         // the panel's band starts closed: only its icons use the sheet too
    pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{pf::ScriptEvent::MouseMove, 0, 100, 200});
    struct Case {
        int showCursor, panel;
        bool drawn;
    };
    // Each case gives showCursor, whether the panel is open, and whether the pointer (frame 63 of
    // CommonIconsF) is drawn. showCursor 1 or an open panel draws it; showCursor 0 or 2 with the
    // panel closed does not.
    for (const Case c : {Case{1, 0, true}, Case{0, 0, false}, Case{0, 1, true}, Case{2, 0, false}}) {
        OptionScreen = c.panel;
        std::vector<pf::DrawCall> pointer;
        for (const pf::DrawCall& d : Of(OneFrame(c.showCursor), pf::DrawCall::ImageCall))
            if (d.image == 4242 && d.frame == 63) pointer.push_back(d);
        ASSERT_EQ(pointer.size(), c.drawn ? 1u : 0u) << c.showCursor << c.panel;
        if (!c.drawn) continue;
        EXPECT_EQ(pointer[0].frame, 63);
        // The pointer sits 12 pixels right of and below the mouse at 100, 200, white and opaque,
        // at scale 1.5.
        EXPECT_FLOAT_EQ(pointer[0].x, 112);
        EXPECT_FLOAT_EQ(pointer[0].y, 212);
        EXPECT_FLOAT_EQ(pointer[0].sx, 1.5f);
        EXPECT_EQ(pointer[0].r + pointer[0].g + pointer[0].b, 765);
        EXPECT_FLOAT_EQ(pointer[0].alpha, 1);
    }
    OptionScreen = 0;
    CommonIconsF = 0;
}

TEST_F(Frame, MouseStateKeepsThePreviousPositionAndCountsPresses) {
    const int f = pf::FrameNumber();
    // The move to 10.9, 20.2 is cut to whole pixels, 10 and 20.
    pf::ScriptAt(f, pf::ScriptEvent{pf::ScriptEvent::MouseMove, 0, 10.9f, 20.2f});
    pf::ScriptAt(f, pf::ScriptEvent{pf::ScriptEvent::MouseDownEv, 1});
    pf::ScriptAt(f, pf::ScriptEvent{pf::ScriptEvent::MouseUpEv, 1});
    pf::ScriptAt(f, pf::ScriptEvent{pf::ScriptEvent::MouseDownEv, 1});
    pf::ScriptAt(f, pf::ScriptEvent{pf::ScriptEvent::MouseDownEv, 2});
    fps(60, 0, 0);
    EXPECT_EQ(mx, 10);
    EXPECT_EQ(my, 20);
    // The options panel read the presses earlier in the frame; none came after.
    EXPECT_EQ(mh1, 0);
    EXPECT_EQ(mh2, 0);
    pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{pf::ScriptEvent::MouseMove, 0, 300, 400});
    fps(60, 0, 0);
    // wx and wy keep the position from the previous frame.
    EXPECT_EQ(wx, 10);
    EXPECT_EQ(wy, 20);
    EXPECT_EQ(mx, 300);
    EXPECT_EQ(mh1, 0);
}

TEST_F(Frame, F12ShowsTheDebugOverlay) {
    DrawMax[DrawMain] = 1200;
    DrawMax[DrawGlow] = 800;
    DrawMax[DrawParticle] = 500;
    // Key code 123 toggles DebugMode, and the overlay's text lines are collected with their y
    // positions.
    pf::ScriptKey(pf::FrameNumber(), 123);
    const std::vector<pf::DrawCall> texts = Of(OneFrame(), pf::DrawCall::TextCall);
    EXPECT_EQ(DebugMode, 1);
    std::vector<std::pair<float, std::string>> lines;
    for (const pf::DrawCall& t : texts) lines.emplace_back(t.y, t.text);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].first, 2);
    // Each count line shows the count drawn this frame over its DrawMax.
    EXPECT_EQ(lines[1], (std::pair<float, std::string>{40, "Collection : 0"}));
    EXPECT_EQ(lines[2].second.rfind("Used Memory : ", 0), 0u);
    EXPECT_EQ(lines[3], (std::pair<float, std::string>{80, "Drawn Images : 0/1200"}));
    EXPECT_EQ(lines[4], (std::pair<float, std::string>{100, "Drawn Glow : 0/800"}));
    EXPECT_EQ(lines[5], (std::pair<float, std::string>{120, "Drawn Particles : 0/500"}));
    EXPECT_EQ(lines[6], (std::pair<float, std::string>{140, "Moving Objects : 0/999"}));
    EXPECT_EQ(lines[7], (std::pair<float, std::string>{170, "Hit F12 to remove this"}));
    // Every line at the frame's scale of 1.5 (the options panel's tests load the real fonts
    // and see the lines stay apart).
    for (const pf::DrawCall& t : texts) {
        EXPECT_EQ(t.x, 2);
        EXPECT_FLOAT_EQ(t.sx, 1.5f);
        EXPECT_FLOAT_EQ(t.sy, 1.5f);
    }
    // A second press turns the overlay off, and no text is drawn.
    pf::ScriptKey(pf::FrameNumber(), 123);
    EXPECT_TRUE(Of(OneFrame(), pf::DrawCall::TextCall).empty());
    EXPECT_EQ(DebugMode, 0);
}

TEST_F(Frame, CommentsShowForThreeSecondsInTwoColourSchemes) {
    AddComment("older", 1);
    AddComment("newer", 1);
    // For their first 59 drawings the box and text use the first colour pair, then the second. On
    // its 180th drawing a comment is removed, so the 181st frame draws no box.
    for (int tick = 1; tick <= 181; ++tick) {
        const std::vector<pf::DrawCall> all = OneFrame();
        const std::vector<pf::DrawCall> boxes = Of(all, pf::DrawCall::RectCall);
        const std::vector<pf::DrawCall> texts = Of(all, pf::DrawCall::TextCall);
        if (tick == 181) {
            EXPECT_TRUE(boxes.empty());
            break;
        }
        ASSERT_EQ(boxes.size(), 2u) << tick;
        ASSERT_EQ(texts.size(), 2u) << tick;
        const bool fresh = tick < 60;
        for (int i = 0; i < 2; ++i) {
            const pf::DrawCall& b = boxes[static_cast<size_t>(i)];
            const pf::DrawCall& t = texts[static_cast<size_t>(i)];
            EXPECT_EQ(b.r, fresh ? 255 : 0) << tick;
            EXPECT_EQ(b.g, fresh ? 255 : 128) << tick;
            EXPECT_EQ(b.b, fresh ? 100 : 255) << tick;
            EXPECT_FLOAT_EQ(b.alpha, 0.6f);
            EXPECT_EQ(t.r, fresh ? 0 : 255) << tick;
            EXPECT_EQ(t.b, fresh ? 255 : 100) << tick;
            EXPECT_FLOAT_EQ(t.alpha, 1);
            EXPECT_FLOAT_EQ(t.sx, 1);
        }
        EXPECT_EQ(texts[0].text, "older");
        EXPECT_EQ(texts[1].text, "newer");
        // The older one lowest, the newer one a line step above it.
        const float step = boxes[0].y - boxes[1].y;
        EXPECT_GT(step, 8);
        EXPECT_FLOAT_EQ(boxes[0].y + boxes[0].h, JScrh - 8 - step + boxes[0].h);
        // The text width is the box width less 16; the box starts 8 pixels left of where that text
        // width would start if centred.
        EXPECT_EQ(boxes[0].x, JScrw / 2 - (static_cast<int>(boxes[0].w) - 16) / 2 - 8);
        // Removed in the frame of its 180th drawing.
        if (tick < 180) EXPECT_EQ(comments.front()->tick, tick);
        else EXPECT_TRUE(comments.empty());
    }
}

TEST_F(Frame, CloseRequestOrAltF4EndsTheProgramFromAnyFrame) {
    // A close request ends the program within the same frame, writes the closing lines to
    // Debug.txt and writes Setup.ini.
    pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{pf::ScriptEvent::Close});
    fps(60, 0, 0);
    EXPECT_TRUE(Ended);
    const std::vector<std::string> log = ReadLines(Path("Files/Debug.txt"));
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()),
              (std::vector<std::string>{"Closing Up", "", "Bye!", "", "Play again, soon!!"}));
    EXPECT_TRUE(fs::exists(Path("Files/Setup.ini")));

    // Key codes 164 and 165, each held with 115, also end the program. The releases are queued so
    // that the next case starts with no key held.
    for (int alt : {164, 165}) {
        Ended = false;
        pf::ClearCloseRequest();
        const int f = pf::FrameNumber();
        pf::ScriptAt(f, pf::ScriptEvent{pf::ScriptEvent::KeyDownEv, alt});
        pf::ScriptAt(f, pf::ScriptEvent{pf::ScriptEvent::KeyDownEv, 115});
        fps(60, 0, 0);
        EXPECT_TRUE(Ended) << alt;
        pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{pf::ScriptEvent::KeyUpEv, alt});
        pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{pf::ScriptEvent::KeyUpEv, 115});
    }
    // F4 alone does nothing.
    Ended = false;
    // Key code 115 without either of the others leaves the program running.
    pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{pf::ScriptEvent::KeyDownEv, 115});
    fps(60, 0, 0);
    EXPECT_FALSE(Ended);
}

}  // namespace
