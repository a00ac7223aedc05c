// The name entry screen and its editing step, on scripted input and the virtual clock.
#include "frontend/nameentry.h"

#include "frame/display.h"
#include "core/draw.h"
#include "frame/enginetest.h"
#include "core/random.h"
#include "core/timeutil.h"
#include "records/scorefile.h"
#include "tests/core/game_fixture.h"
#include "tests/recorded_draws.h"

namespace {
using namespace qvtest;

constexpr int VkBackspace = 8, VkReturn = 13, VkEscape = 27;

void At(int frame, pf::ScriptEvent::Kind kind, int a) { pf::ScriptAt(frame, {kind, a}); }
void Type(int frame, int code) { At(frame, pf::ScriptEvent::TypeChar, code); }
void Press(int frame, int vk) {
    At(frame, pf::ScriptEvent::KeyDownEv, vk);
    At(frame, pf::ScriptEvent::KeyUpEv, vk);
}

class NameEntry : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EnterWeekFolder();
        CreateDrawBudgets();
        UseFPS = 60;
        MyName = "Player";
        NameWaitHook = nullptr;
    }
    void TearDown() override {
        NameWaitHook = nullptr;
        MyName = "Player";
        GameFixture::TearDown();
    }
    // Scripts the events for the current frame and takes one editing step.
    static std::string Step(const std::string& text) { return Inputter(text); }
};

TEST_F(NameEntry, EditingStep) {
    const int f = pf::FrameNumber();
    Type(f, 'X');
    EXPECT_EQ(Step("Player"), "PlayerX");

    std::string name = "Player";
    for (int i = 0; i < 5; ++i) {
        Press(f, VkBackspace);
        name = Step(name);
    }
    EXPECT_EQ(name, "P");
    Press(f, VkBackspace);
    EXPECT_EQ(Step(name), "");
    Press(f, VkBackspace);
    EXPECT_EQ(Step(""), "");

    // A character and a Backspace in one step: appended, then taken off again.
    Type(f, 'Q');
    Press(f, VkBackspace);
    EXPECT_EQ(Step("Ann"), "Ann");

    // Control codes are dropped; one byte up to 255, nothing beyond.
    for (int code : {1, 8, 9, 13, 27, 31, 0x263A}) {
        Type(f, code);
        EXPECT_EQ(Step("Ann"), "Ann") << code;
    }
    Type(f, 0xE9);
    EXPECT_EQ(Step("Ann"), std::string("Ann\xE9"));
    // One character a step; the rest wait their turn; a flush forgets them.
    Type(f, 'a');
    Type(f, 'b');
    EXPECT_EQ(Step(""), "a");
    EXPECT_EQ(Step("a"), "ab");
    Type(f, 'c');
    pf::FlushKeys();
    EXPECT_EQ(Step(""), "");
}

TEST_F(NameEntry, TypedNameEndsOnReturnOrEscape) {
    // One character a frame, then Return.
    int g = pf::FrameNumber();
    Type(g + 1, 'A');
    Type(g + 2, 'n');
    Type(g + 3, 'n');
    Press(g + 4, VkReturn);
    pf::RecordDraws(true);
    pf::ClearRecordedDraws();
    EXPECT_EQ(GetPlayerName(), 0);
    pf::RecordDraws(false);
    EXPECT_EQ(MyName, "PlayerAnn");
    EXPECT_EQ(pf::FrameNumber() - g, 5);
    const std::vector<pf::DrawCall> texts = RecordedCalls(pf::DrawCall::TextCall);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "Enter Your Name");
    EXPECT_EQ(std::make_tuple(texts[0].r, texts[0].g, texts[0].b), std::make_tuple(0, 255, 0));
    EXPECT_EQ(texts.back().text.substr(0, 9), "PlayerAnn");

    // Escape keeps the edits too; its release ends the wait after the loop.
    g = pf::FrameNumber();
    Type(g + 1, 'X');
    At(g + 2, pf::ScriptEvent::KeyDownEv, VkEscape);
    At(g + 3, pf::ScriptEvent::KeyUpEv, VkEscape);
    GetPlayerName();
    EXPECT_EQ(MyName, "PlayerAnnX");
    EXPECT_EQ(pf::FrameNumber() - g, 3);
}

TEST_F(NameEntry, HeldMouseDelaysTheFirstFrameAndTheGeneratorIsReseeded) {
    At(pf::FrameNumber(), pf::ScriptEvent::MouseDownEv, 1);
    int passes = 0;
    static int* count = nullptr;
    count = &passes;
    NameWaitHook = [] {
        if (++*count == 5) pf::ScriptAt(pf::FrameNumber(), {pf::ScriptEvent::MouseUpEv, 1});
    };
    const uint32_t t0 = MMillisecs();
    uint32_t firstFlip = 0;
    pf::OnFlip([&](int) {
        if (firstFlip == 0) firstFlip = MMillisecs();
    });
    Press(pf::FrameNumber() + 1, VkReturn);
    GetPlayerName();
    pf::OnFlip(nullptr);
    EXPECT_EQ(passes, 5);
    EXPECT_GE(firstFlip - t0, 5u);
    // Reseeded from the clock as it stood at the end.
    const int32_t state = RandState();
    SeedRandom(MMillisecs());
    EXPECT_EQ(RandState(), state);
}

TEST_F(NameEntry, ACloseRequestInEitherWaitEndsTheProgram) {
    // Before the first frame: the mouse is held and the window is closed.
    const int f = pf::FrameNumber();
    At(f, pf::ScriptEvent::MouseDownEv, 1);
    NameWaitHook = [] { pf::ScriptAt(pf::FrameNumber(), {pf::ScriptEvent::Close}); };
    GetPlayerName();
    EXPECT_TRUE(Ended);
    EXPECT_EQ(pf::FrameNumber(), f);

    // After the loop: the mouse button that ended it stays down.
    Ended = false;
    pf::ClearCloseRequest();
    pf::ClearScript();
    pf::FlushMouse();
    NameWaitHook = nullptr;
    const int g = pf::FrameNumber();
    At(g + 1, pf::ScriptEvent::MouseDownEv, 1);
    int passes = 0;
    static int* count = nullptr;
    count = &passes;
    NameWaitHook = [] {
        if (++*count == 3) pf::ScriptAt(pf::FrameNumber(), {pf::ScriptEvent::Close});
    };
    GetPlayerName();
    EXPECT_TRUE(Ended);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(pf::FrameNumber() - g, 2);
}

}  // namespace
