// The pause screen, opened by Escape in a game's frame: its picture, the seeded title
// texts, the walkers, the menu and its key latch, the results and the Escape waits.
#include <cmath>

#include "build_settings.h"
#include "app.h"
#include "core/controls.h"
#include "core/fonts.h"
#include "state/globals.h"
#include "frame/pause.h"
#include "frame/shutdown.h"
#include "tests/core/screen_fixture.h"

namespace {
using namespace qvtest;

constexpr int VkEscape = 27, VkSpace = 32, VkUp = 38, VkDown = 40, VkZ = 90, VkX = 88;

struct Key {
    int frame;  // pause frame, from 1; 0 is the game frame that opens the pause
    int vk;
    bool down;
};

class PauseScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // No frame passes while the pause waits for Escape to be let go: let go there.
        PauseWaitHook = [] { Release(VkEscape); };
    }
    void TearDown() override {
        pf::OnFlip(nullptr);
        ScreenFixture::TearDown();
    }

    // A game frame with Escape pressed, the keys scripted by pause frame; the game frame's
    // result. pauseFrames_ counts the pause's own frames; perFrame_ keeps each one's draws.
    int PauseWith(const std::vector<Key>& keys, bool record = false) {
        const int g = pf::FrameNumber();
        for (const Key& k : keys)
            pf::ScriptAt(g + std::max(k.frame - 1, 0),
                         {k.down ? pf::ScriptEvent::KeyDownEv : pf::ScriptEvent::KeyUpEv, k.vk});
        perFrame_.clear();
        inGame_.clear();
        pf::RecordDraws(record);
        pf::ClearRecordedDraws();
        pf::OnFlip([this](int) {
            perFrame_.push_back(pf::RecordedDraws());
            inGame_.push_back(InGame);
            pf::ClearRecordedDraws();
        });
        Hold(VkEscape);
        const int r = GameFrame();
        pf::OnFlip(nullptr);
        pf::RecordDraws(false);
        pauseFrames_ = pf::FrameNumber() - g - 1;
        return r;
    }
    // The draws of pause frame i (from 1): those after the frame's clear.
    std::vector<pf::DrawCall> PauseFrame(int i) const {
        const std::vector<pf::DrawCall>& all = perFrame_.at(static_cast<size_t>(i - 1));
        size_t from = 0;
        for (size_t k = 0; k < all.size(); ++k)
            if (all[k].kind == pf::DrawCall::ClsCall) from = k;
        return {all.begin() + static_cast<long>(from), all.end()};
    }
    static std::vector<pf::DrawCall> Texts(const std::vector<pf::DrawCall>& calls,
                                           const std::string& text) {
        std::vector<pf::DrawCall> out;
        for (const pf::DrawCall& c : calls)
            if (c.kind == pf::DrawCall::TextCall && c.text == text) out.push_back(c);
        return out;
    }

    int pauseFrames_ = 0;
    std::vector<std::vector<pf::DrawCall>> perFrame_;
    std::vector<int> inGame_;
};

TEST_F(PauseScreenTest, EscapeInAGameShowsTheCopyTheTitleTextsAndTheMenu) {
    for (int f = 0; f < 3; ++f) EXPECT_EQ(GameFrame(), 0);
    pf::OnFlip(nullptr);
    const int r = PauseWith({{40, VkX, true}, {41, VkX, false}}, true);
    EXPECT_EQ(r, PauseContinue);
    EXPECT_EQ(pauseFrames_, 40);
    EXPECT_EQ(InGame, 1);
    ASSERT_EQ(inGame_.size(), 41u);
    EXPECT_EQ(inGame_[0], 2);
    EXPECT_EQ(inGame_[39], 2);

    // Frame 1: the copy of the game frame, dimmed, turning and breathing.
    const std::vector<pf::DrawCall> f1 = PauseFrame(1);
    ASSERT_GE(f1.size(), 2u);
    EXPECT_EQ(f1[0].kind, pf::DrawCall::ClsCall);
    const pf::DrawCall& copy = f1[1];
    EXPECT_EQ(copy.kind, pf::DrawCall::ImageCall);
    EXPECT_NE(copy.image, 0);
    EXPECT_EQ(copy.x, 640);
    EXPECT_EQ(copy.y, 480);
    EXPECT_FLOAT_EQ(copy.alpha, 0.4f);
    EXPECT_NEAR(copy.rot, 0.1f, 1e-6);
    const double sx = 1.5 + 0.5 * std::sin(0.4 * M_PI / 180);
    const double sy = 1.5 + 0.5 * std::sin(0.52 * M_PI / 180);
    EXPECT_NEAR(copy.sx, sx * 800 / 1280, 1e-4);
    EXPECT_NEAR(copy.sy, sy * 600 / 960, 1e-4);

    // Twenty title texts from the fixed seed; the first three as the game places them.
    ASSERT_EQ(GameName, "#" + std::to_string(build::GameWeek) + " : Quillop Vizezuzozi");
    struct Title {
        int family, step, r, g, b, x, y;
    };
    const Title first[3] = {{1, 2, 250, 100, 100, 823, 394},
                            {1, 4, 100, 200, 200, 1254, 779},
                            {1, 2, 250, 50, 200, 532, 841}};
    for (int frame : {0, 1, 29}) {
        const std::vector<pf::DrawCall> titles = Texts(PauseFrame(frame + 1), GameName);
        ASSERT_EQ(titles.size(), 20u) << frame;
        for (int n = 0; n < 3; ++n) {
            const Title& t = first[n];
            const pf::DrawCall& c = titles[static_cast<size_t>(n)];
            UseFont(t.family, t.step);
            const int w = pf::TextWidth(GameName), h = pf::TextHeight(GameName);
            EXPECT_EQ(c.x, t.x - w / 2) << "text " << n + 1 << " in frame " << frame + 1;
            EXPECT_EQ(c.y, t.y - h / 2) << "text " << n + 1 << " in frame " << frame + 1;
            EXPECT_EQ(c.r, t.r);
            EXPECT_EQ(c.g, t.g);
            EXPECT_EQ(c.b, t.b);
            EXPECT_FLOAT_EQ(c.alpha, 0.4f);
            const float turn = 0.1f * static_cast<float>(frame + 1);
            EXPECT_NEAR(c.rot, 32 * std::sin((turn + 6.0 * (n + 1)) * M_PI / 180), 1e-3);
        }
    }

    // The walkers: 23 sprites with their glow, between the texts and the menu box; the
    // hero first, then enemy kinds 1..4 and 8..25 in the first seven frames of each kind.
    std::vector<pf::DrawCall> walkers;
    bool afterTitles = false;
    int titlesSeen = 0;
    const pf::DrawCall* box = nullptr;
    for (const pf::DrawCall& c : f1) {
        if (c.kind == pf::DrawCall::TextCall && c.text == GameName && ++titlesSeen == 20) {
            afterTitles = true;
            continue;
        }
        if (!afterTitles) continue;
        if (c.kind == pf::DrawCall::RectCall) {
            box = &c;
            break;
        }
        if (c.kind == pf::DrawCall::ImageCall) walkers.push_back(c);
    }
    ASSERT_EQ(walkers.size(), 46u);
    for (int i = 0; i < 23; ++i) {
        const pf::DrawCall& plain = walkers[static_cast<size_t>(2 * i)];
        const int row = PauseWalkers[i];
        EXPECT_FLOAT_EQ(plain.alpha, 0.5f);
        EXPECT_EQ(std::abs(plain.sx), std::abs(plain.sy));
        if (row == 0) {
            EXPECT_LE(plain.frame, 6);
        } else {
            EXPECT_EQ(plain.frame / 10, (row - 1) % 10) << row;
            EXPECT_LE(plain.frame % 10, 6) << row;
        }
        EXPECT_EQ(walkers[static_cast<size_t>(2 * i + 1)].blend, 3);  // its glow
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x, 128);
    EXPECT_EQ(box->y, 360);
    EXPECT_EQ(box->w, 213);
    EXPECT_EQ(box->h, 240);
    EXPECT_FLOAT_EQ(box->alpha, 0.7f);
    EXPECT_EQ(box->r + box->g + box->b, 0);

    const std::vector<pf::DrawCall> cont = Texts(f1, "Continue"), quit = Texts(f1, "Quit");
    ASSERT_EQ(cont.size(), 1u);
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(cont[0].x, 158);
    EXPECT_EQ(cont[0].y, 420);
    EXPECT_EQ(cont[0].b, 0);  // yellow: under the cursor
    EXPECT_EQ(quit[0].x, 138);
    EXPECT_EQ(quit[0].y, 480);
    EXPECT_EQ(quit[0].b, 255);

    // The walker table sits in the scratch table: rows 0 to 50 written.
    for (int row = 0; row <= 50; ++row) {
        EXPECT_GE(counters[static_cast<size_t>(10 * row)], 1);
        EXPECT_LE(counters[static_cast<size_t>(10 * row)], 3);
    }

    // A second pause lays the titles out alike.
    const std::vector<pf::DrawCall> before = Texts(PauseFrame(1), GameName);
    PauseWith({{2, VkX, true}, {3, VkX, false}}, true);
    const std::vector<pf::DrawCall> again = Texts(PauseFrame(1), GameName);
    ASSERT_EQ(again.size(), before.size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].x, before[i].x);
        EXPECT_EQ(again[i].y, before[i].y);
        EXPECT_EQ(again[i].r, before[i].r);
    }
}

TEST_F(PauseScreenTest, PictureOfThePause) {
    for (int f = 0; f < 2; ++f) GameFrame();
    const int g = pf::FrameNumber();
    pf::OnFlip([this, g](int frame) {
        if (InGame == 2 && frame == g + 150) Shot("pause");
    });
    pf::ScriptAt(g + 160, {pf::ScriptEvent::KeyDownEv, VkX});
    Hold(VkEscape);
    EXPECT_EQ(GameFrame(), PauseContinue);
    pf::OnFlip(nullptr);
    EXPECT_TRUE(pf::IsFile(shots_ + "/pause.png"));
}

TEST_F(PauseScreenTest, MenuKeysAndResults) {
    pf::FakeJoysticks({"Pad"}, 12);
    CreateSticks();
    KeyV[3 * KeySet + CtlButton1] = 332;  // set 4, button 1: the stick's button 2
    struct Row {
        const char* what;
        std::vector<Key> keys;
        int result;
        int frames;
    };
    const std::vector<Row> rows = {
        {"button 2 continues", {{3, VkX, true}, {4, VkX, false}}, PauseContinue, 3},
        {"down, then button 1 quits",
         {{3, VkDown, true}, {4, VkDown, false}, {6, VkZ, true}, {7, VkZ, false}}, PauseQuit, 6},
        {"up from Continue wraps to Quit, Space quits",
         {{3, VkUp, true}, {4, VkUp, false}, {6, VkSpace, true}, {7, VkSpace, false}},
         PauseQuit, 6},
        // Escape is looked at after each frame's fps: pressed once frame 3 has been shown,
        // it ends the pause there.
        {"Escape on Continue", {{4, VkEscape, true}}, PauseContinue, 3},
        {"Escape on Quit", {{3, VkDown, true}, {4, VkDown, false}, {5, VkEscape, true}},
         PauseQuit, 4},
        {"a key held from the opening acts only once let go",
         {{0, VkX, true}, {5, VkX, false}, {8, VkX, true}, {9, VkX, false}}, PauseContinue, 8},
        {"down past Quit comes round to Continue",
         {{3, VkDown, true}, {4, VkDown, false}, {5, VkDown, true}, {6, VkDown, false},
          {8, VkX, true}, {9, VkX, false}},
         PauseContinue, 8},
        {"up and down together move up",
         {{3, VkUp, true}, {3, VkDown, true}, {4, VkUp, false}, {4, VkDown, false},
          {6, VkX, true}, {7, VkX, false}},
         PauseQuit, 6},
        {"a move and an action together only move",
         {{3, VkDown, true}, {3, VkX, true}, {4, VkDown, false}, {4, VkX, false},
          {6, VkX, true}, {7, VkX, false}},
         PauseQuit, 6},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PauseWith(r.keys), r.result) << r.what;
        EXPECT_EQ(pauseFrames_, r.frames) << r.what;
        pf::ClearScript();
        pf::FlushKeys();
        // Escape is up again: the next game frame opens no second pause.
        const int g = pf::FrameNumber();
        EXPECT_EQ(GameFrame(), 0) << r.what;
        EXPECT_EQ(pf::FrameNumber(), g + 1) << r.what;
    }

    // A stick's button bound in set 4 confirms as well.
    const int g = pf::FrameNumber();
    pf::ScriptEvent push{pf::ScriptEvent::JoyButtonDown, 2};
    pf::ScriptAt(g + 2, push);
    push.kind = pf::ScriptEvent::JoyButtonUp;
    pf::ScriptAt(g + 3, push);
    EXPECT_EQ(PauseWith({}), PauseContinue);
    EXPECT_EQ(pauseFrames_, 3);
}

TEST_F(PauseScreenTest, DownPastQuitShowsOneFrameWithoutAHighlight) {
    PauseWith({{3, VkDown, true}, {4, VkDown, false}, {5, VkDown, true}, {6, VkDown, false},
               {8, VkX, true}, {9, VkX, false}},
              true);
    auto colourOf = [&](int frame, const char* item) {
        const std::vector<pf::DrawCall> t = Texts(PauseFrame(frame), item);
        return t.size() == 1 ? t[0].b : -1;  // blue 0: yellow, 255: white
    };
    EXPECT_EQ(colourOf(2, "Continue"), 0);
    EXPECT_EQ(colourOf(3, "Quit"), 0);
    EXPECT_EQ(colourOf(3, "Continue"), 255);
    EXPECT_EQ(colourOf(5, "Continue"), 255);
    EXPECT_EQ(colourOf(5, "Quit"), 255);
    EXPECT_EQ(colourOf(6, "Continue"), 0);
}

TEST_F(PauseScreenTest, CloseRequestsEndTheProgramInsideThePause) {
    // During its frames.
    const int g = pf::FrameNumber();
    pf::ScriptAt(g + 2, pf::ScriptEvent{pf::ScriptEvent::Close});
    EXPECT_EQ(PauseWith({}), PauseQuit);
    EXPECT_TRUE(Ended);
    EXPECT_EQ(pauseFrames_, 2);  // the close comes after frame 2 is shown

    // While it waits for Escape to be let go.
    Ended = false;
    pf::ClearCloseRequest();
    pf::OnFlip(nullptr);
    PauseWaitHook = [] { Now(pf::ScriptEvent{pf::ScriptEvent::Close}); };
    Hold(VkEscape);
    InGame = 2;
    EXPECT_EQ(PauseMe(), PauseQuit);
    EXPECT_TRUE(Ended);
}

TEST_F(PauseScreenTest, OlderVariant) {
    InGame = 2;
    const int g = pf::FrameNumber();
    pf::ScriptAt(g + 2, {pf::ScriptEvent::KeyDownEv, VkDown});
    pf::ScriptAt(g + 3, {pf::ScriptEvent::KeyUpEv, VkDown});
    pf::ScriptAt(g + 4, {pf::ScriptEvent::KeyDownEv, VkSpace});
    pf::RecordDraws(true);
    std::vector<pf::DrawCall> first;
    pf::OnFlip([&](int frame) {
        if (frame == g + 1) first = pf::RecordedDraws();
    });
    EXPECT_EQ(OldPauseMe(), PauseQuit);
    EXPECT_EQ(pf::FrameNumber(), g + 5);
    EXPECT_EQ(Texts(first, GameName).size(), 180u);
    ASSERT_GE(first.size(), 2u);
    EXPECT_FLOAT_EQ(first[1].alpha, 1);  // the copy at full strength
    for (const pf::DrawCall& c : first) {
        if (c.kind == pf::DrawCall::RectCall && c.x == 128 && c.y == 360) {
            EXPECT_FLOAT_EQ(c.alpha, 0.5f);
        }
    }
}

}  // namespace
