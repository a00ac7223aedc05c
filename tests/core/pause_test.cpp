// The pause screen: opened by Escape in a game, its menu and results, the seeded title
// layout, the walkers, the generator afterwards, and a picture of it.
#include <cmath>

#include "core/controls.h"
#include "core/fonts.h"
#include "core/globals.h"
#include "core/pause.h"
#include "core/random.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;
using pf::ScriptEvent;

// What the test does in pause frame n (1 = the first frame shown), before that frame's
// input is read: keys to press or release.
struct Step {
    int frame;
    int vk;
    bool down;
};
std::vector<Step> gSteps;
int gPauseStart = 0;
std::vector<int> gInGameSeen;
int gWaitPasses = 0;

// Scripts the steps of the pause frame that follows the flip of `frame`.
void ApplySteps(int frame) {
    const int n = frame - gPauseStart + 1;
    for (const Step& s : gSteps)
        if (s.frame == n)
            pf::ScriptAt(frame, ScriptEvent{s.down ? ScriptEvent::KeyDownEv : ScriptEvent::KeyUpEv, s.vk});
}

class Pause : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EnterWeekFolder();
        Fontb.fill(0);
        Font.fill(0);
        gSteps.clear();
        gInGameSeen.clear();
        gWaitPasses = 0;
        GameName = "#51 : Quillop Vizezuzozi";
        InGame = 1;
        KeyV[CtlButton1] = 90;
        KeyV[CtlButton2] = 88;
        // While the pause waits for Escape to be let go, let go of it.
        PauseWaitHook = [] {
            ++gWaitPasses;
            pf::ScriptAt(pf::FrameNumber(), ScriptEvent{ScriptEvent::KeyUpEv, 27});
        };
        pf::OnFlip([](int frame) {
            gInGameSeen.push_back(InGame);
            ApplySteps(frame);
        });
    }
    void TearDown() override {
        PauseWaitHook = nullptr;
        GameFixture::TearDown();
    }
    // A game frame with Escape held: fps opens the pause. Returns what fps returns.
    int EscapeInGame() {
        gPauseStart = pf::FrameNumber();
        pf::ScriptAt(pf::FrameNumber(), ScriptEvent{ScriptEvent::KeyDownEv, 27});
        // Steps for pause frame 1 apply before its input is read.
        for (const Step& s : gSteps)
            if (s.frame == 1)
                pf::ScriptAt(pf::FrameNumber(), ScriptEvent{s.down ? ScriptEvent::KeyDownEv : ScriptEvent::KeyUpEv, s.vk});
        return fps(60, 0, 0);
    }
    static void Tap(int frame, int vk) {
        gSteps.push_back({frame, vk, true});
        gSteps.push_back({frame + 1, vk, false});
    }
    // Menu items drawn in the last frame: (text, x, red+green+blue).
    static std::vector<std::tuple<std::string, float, int>> Items(const std::vector<pf::DrawCall>& calls) {
        std::vector<std::tuple<std::string, float, int>> out;
        for (const pf::DrawCall& c : calls)
            if (c.kind == pf::DrawCall::TextCall && (c.text == "Continue" || c.text == "Quit"))
                out.emplace_back(c.text, c.x, c.r + c.g + c.b);
        return out;
    }
};

TEST_F(Pause, EscapeInAGameOpensItAndContinueGoesBack) {
    Tap(2, 90);  // frame 1 lets the latch go; frame 2 chooses the item under the cursor
    EXPECT_EQ(EscapeInGame(), 1);
    EXPECT_EQ(InGame, 1);
    ASSERT_GE(gInGameSeen.size(), 2u);
    EXPECT_EQ(gInGameSeen[0], 2);  // the pause's own frames run with InGame 2
    EXPECT_EQ(pf::FrameNumber() - gPauseStart, 3);  // two pause frames and the game's
    EXPECT_GE(gWaitPasses, 1);
}

TEST_F(Pause, DownThenActionQuits) {
    Tap(2, 40);
    Tap(4, 88);
    EXPECT_EQ(EscapeInGame(), 99);
    EXPECT_EQ(InGame, 1);
}

TEST_F(Pause, EscapeChoosesByTheCursor) {
    Tap(2, 40);  // to "Quit"
    gSteps.push_back({4, 27, true});
    EXPECT_EQ(EscapeInGame(), 99);
    // The pause waited for Escape to be let go, so the game's next frame opens no pause.
    EXPECT_FALSE(pf::KeyDown(27));
    gSteps.clear();
    gSteps.push_back({3, 27, true});
    EXPECT_EQ(EscapeInGame(), 1);
}

TEST_F(Pause, MenuCursorMovesAndWraps) {
    pf::RecordDraws(true);
    // Up on "Continue" goes to "Quit" in the same frame.
    gPauseStart = pf::FrameNumber();
    static std::vector<std::vector<std::tuple<std::string, float, int>>> frames;
    frames.clear();
    pf::OnFlip([](int frame) {
        frames.push_back(Items(pf::RecordedDraws()));
        pf::ClearRecordedDraws();
        ApplySteps(frame);
    });
    Tap(2, 38);   // up: to Quit
    Tap(4, 40);   // down from Quit: no highlight for a frame
    gSteps.push_back({7, 27, true});
    EXPECT_EQ(PauseMe(), 1);
    ASSERT_GE(frames.size(), 6u);
    const int yellow = 255 + 255, white = 765;
    auto at = [&](size_t f, int item) { return std::get<2>(frames[f][static_cast<size_t>(item)]); };
    EXPECT_EQ(at(0, 0), yellow);  // frame 1: Continue
    EXPECT_EQ(at(1, 1), yellow);  // frame 2: Quit
    EXPECT_EQ(std::get<1>(frames[1][1]), 158);
    EXPECT_EQ(std::get<1>(frames[1][0]), 138);
    EXPECT_EQ(at(3, 0), white);   // frame 4: neither
    EXPECT_EQ(at(3, 1), white);
    EXPECT_EQ(at(4, 0), yellow);  // frame 5: Continue again
}

TEST_F(Pause, AMenuKeyHeldAtTheOpeningWaitsForARelease) {
    // The jump button is held from before the pause: nothing is chosen until it is let go
    // and pressed again.
    pf::ScriptAt(pf::FrameNumber(), ScriptEvent{ScriptEvent::KeyDownEv, 88});
    gSteps.push_back({5, 88, false});
    gSteps.push_back({6, 88, true});
    gPauseStart = pf::FrameNumber();
    EXPECT_EQ(PauseMe(), 1);
    EXPECT_EQ(pf::FrameNumber() - gPauseStart, 6);
    pf::ScriptAt(pf::FrameNumber(), ScriptEvent{ScriptEvent::KeyUpEv, 88});
}

TEST_F(Pause, DirectionAndActionTogetherOnlyMove) {
    gSteps.push_back({2, 40, true});
    gSteps.push_back({2, 90, true});
    gSteps.push_back({3, 40, false});
    gSteps.push_back({3, 90, false});
    gSteps.push_back({4, 90, true});
    gPauseStart = pf::FrameNumber();
    EXPECT_EQ(PauseMe(), 99);
    EXPECT_EQ(pf::FrameNumber() - gPauseStart, 4);
}

TEST_F(Pause, TitleTextsKeepTheirSeededPlaces) {
    pf::RecordDraws(true);
    static std::vector<std::vector<pf::DrawCall>> titles;
    titles.clear();
    pf::OnFlip([](int frame) {
        std::vector<pf::DrawCall> t;
        for (const pf::DrawCall& c : pf::RecordedDraws())
            if (c.kind == pf::DrawCall::TextCall && c.text == GameName) t.push_back(c);
        titles.push_back(t);
        pf::ClearRecordedDraws();
        if (titles.size() == 3) pf::ScriptAt(frame, ScriptEvent{ScriptEvent::KeyDownEv, 27});
    });
    EXPECT_EQ(PauseMe(), 1);
    ASSERT_EQ(titles.size(), 3u);
    ASSERT_EQ(titles[0].size(), 20u);
    pf::SetFont(0);
    const int w = pf::TextWidth(GameName), h = pf::TextHeight(GameName);
    struct Want {
        int r, g, b, x, y;
    };
    const Want want[3] = {{250, 100, 100, 823, 394}, {100, 200, 200, 1254, 779}, {250, 50, 200, 532, 841}};
    for (int i = 0; i < 3; ++i) {
        const pf::DrawCall& c = titles[0][static_cast<size_t>(i)];
        EXPECT_EQ(c.r, want[i].r) << i;
        EXPECT_EQ(c.g, want[i].g) << i;
        EXPECT_EQ(c.b, want[i].b) << i;
        EXPECT_EQ(c.x, want[i].x - w / 2) << i;
        EXPECT_EQ(c.y, want[i].y - h / 2) << i;
        EXPECT_FLOAT_EQ(c.alpha, 0.4f);
    }
    // Every frame the same places and colours; only the turn and the scale move.
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(titles[2][i].x, titles[0][i].x);
        EXPECT_EQ(titles[2][i].r, titles[0][i].r);
    }
    EXPECT_NE(titles[2][0].sx, titles[0][0].sx);
    // Text n turns by 32 sin(turn + 6n): frame 1 has turn 0.1.
    EXPECT_NEAR(titles[0][0].rot, 32 * std::sin((0.1 + 6) * M_PI / 180), 1e-3);
}

TEST_F(Pause, WalkersParadeTheHeroAndTwentyTwoEnemies) {
    for (int s : {1, 15, 16, 17}) {
        sprt[static_cast<size_t>(s)] = 9000 + s;
        sprt[static_cast<size_t>(s + 25)] = 9100 + s;
    }
    DrawMax.fill(100000);
    pf::RecordDraws(true);
    static std::vector<pf::DrawCall> walkers;
    walkers.clear();
    pf::OnFlip([](int frame) {
        if (walkers.empty())
            for (const pf::DrawCall& c : pf::RecordedDraws())
                if (c.kind == pf::DrawCall::ImageCall && c.image >= 9000 && c.image < 9100) walkers.push_back(c);
        pf::ScriptAt(frame, ScriptEvent{ScriptEvent::KeyDownEv, 27});
    });
    SeedRandom(5);
    EXPECT_EQ(PauseMe(), 1);
    ASSERT_EQ(walkers.size(), 23u);
    EXPECT_EQ(walkers[0].image, 9001);
    EXPECT_LE(walkers[0].frame, 6);
    const int rows[] = {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    for (size_t i = 1; i < 23; ++i) {
        const int k = rows[i];
        EXPECT_EQ(walkers[i].image, 9000 + 15 + (k - 1) / 10) << k;
        EXPECT_EQ(walkers[i].frame / 10, (k - 1) % 10) << k;
        EXPECT_LE(walkers[i].frame % 10, 6);
    }
    for (size_t i = 0; i < 23; ++i) {
        const pf::DrawCall& c = walkers[i];
        const int row = rows[i];
        const int speed = counters[static_cast<size_t>(10 * row + 3)];
        EXPECT_FLOAT_EQ(std::fabs(c.sx), static_cast<float>(counters[static_cast<size_t>(10 * row)]));
        EXPECT_EQ(c.sx < 0, speed < 0) << row;
        EXPECT_FLOAT_EQ(c.alpha, 0.5f);
        EXPECT_GE(c.y, static_cast<int>(0.1 * JScrh));
        EXPECT_LE(c.y, static_cast<int>(0.9 * JScrh));
    }
    for (int s : {1, 15, 16, 17}) {
        sprt[static_cast<size_t>(s)] = 0;
        sprt[static_cast<size_t>(s + 25)] = 0;
    }
}

TEST_F(Pause, TheGameDrawsFromAClockSeedAfterwards) {
    pf::OnFlip([](int frame) { pf::ScriptAt(frame, ScriptEvent{ScriptEvent::KeyDownEv, 27}); });
    SeedRandom(77);
    pf::AdvanceClock(12345);
    PauseMe();
    const int32_t after = RandState();
    // Seeded as the pause closed, before its wait for Escape to be let go (one pass, 1 ms).
    SeedRandom(pf::Millisecs() - 1);
    EXPECT_EQ(RandState(), after);
}

TEST_F(Pause, SlowSystemModeActsOnEscapeInTheNextDrawnFrame) {
    Options[OptSlow] = 1;
    SkipDraw = 1;  // an odd frame: not drawn
    Tap(1, 90);
    gPauseStart = pf::FrameNumber() + 1;
    pf::ScriptAt(pf::FrameNumber(), ScriptEvent{ScriptEvent::KeyDownEv, 27});
    EXPECT_EQ(fps(60, 0, 0), 0);
    EXPECT_EQ(InGame, 1);
    // Escape still held: the drawn frame opens the pause. Frame 1's steps apply at once.
    pf::ScriptAt(pf::FrameNumber(), ScriptEvent{ScriptEvent::KeyDownEv, 90});
    pf::OnFlip([](int frame) {
        pf::ScriptAt(frame, ScriptEvent{ScriptEvent::KeyUpEv, 90});
        pf::ScriptAt(frame, ScriptEvent{ScriptEvent::KeyDownEv, 27});
    });
    EXPECT_EQ(fps(60, 0, 0), 1);
}

TEST_F(Pause, ACloseDuringThePauseEndsTheProgram) {
    pf::OnFlip([](int frame) { pf::ScriptAt(frame, ScriptEvent{ScriptEvent::Close}); });
    EscapeInGame();
    EXPECT_TRUE(Ended);
    // And while the pause waits for Escape, too.
    Ended = false;
    pf::ClearCloseRequest();
    PauseWaitHook = [] { pf::ScriptAt(pf::FrameNumber(), ScriptEvent{ScriptEvent::Close}); };
    pf::ScriptAt(pf::FrameNumber(), ScriptEvent{ScriptEvent::KeyDownEv, 27});
    EXPECT_EQ(PauseMe(), 1);
    EXPECT_TRUE(Ended);
}

TEST_F(Pause, TheOlderVariantHasTheSameMenu) {
    pf::RecordDraws(true);
    static int titleTexts = 0;
    titleTexts = 0;
    pf::OnFlip([](int frame) {
        if (titleTexts == 0)
            for (const pf::DrawCall& c : pf::RecordedDraws())
                if (c.kind == pf::DrawCall::TextCall && c.text == GameName) ++titleTexts;
        ApplySteps(frame);
    });
    Tap(2, 40);
    Tap(4, 90);
    gPauseStart = pf::FrameNumber();
    EXPECT_EQ(OldPauseMe(), 99);
    EXPECT_EQ(titleTexts, 180);
}

TEST_F(Pause, PictureOfThePause) {
    const fs::path data = QV_DATA_DIR;
    if (!fs::exists(data / "Common" / "November.ttf")) GTEST_SKIP() << "no generated data";
    RealDisplay() = true;
    MyScrw = 1280;
    MyScrh = 960;
    ASSERT_TRUE(Display.Open(MyScrw, MyScrh, 0, 60, false));
    SetVirtualScreen();
    pf::ChangeDir((data / "Common").string());
    LoadFonts();
    pf::ChangeDir(data / WeekFolder());
    pf::AutoMidHandle(true);
    sprt[1] = pf::LoadImage("PlatRaw.png", 64, 64, 0, 100);
    sprt[26] = pf::LoadImage("PlatGlow.png", 64, 64, 0, 100);
    for (int s = 15; s <= 17; ++s) {
        sprt[static_cast<size_t>(s)] = pf::LoadImage("NME0" + std::to_string(s - 14) + "Raw.png", 64, 64, 0, 100);
        sprt[static_cast<size_t>(s + 25)] = pf::LoadImage("NME0" + std::to_string(s - 14) + "Glow.png", 64, 64, 0, 100);
    }
    pf::ChangeDir(root_ / "Files" / WeekFolder());
    DrawMax.fill(100000);
    // A game frame behind the pause.
    CLS3d(1);
    for (int i = 0; i < 12; ++i) {
        SetCol(static_cast<float>(40 + 15 * i), 90, static_cast<float>(200 - 12 * i), 1);
        pf::DrawRect(static_cast<float>(i * 110), static_cast<float>(500 + (i % 3) * 60), 100, 460);
    }
    SeedRandom(2010);
    static std::string shotPath;
    shotPath = std::string(QV_DATA_DIR) + "/../pause_screen.png";
    static bool saved = false;
    saved = false;
    pf::OnFlip([](int frame) {
        static int n = 0;
        if (++n == 8) {
            saved = pf::SavePNG(pf::GrabPixmap(0, 0, JScrw, JScrh), shotPath);
            pf::ScriptAt(frame, ScriptEvent{ScriptEvent::KeyDownEv, 27});
        }
    });
    EXPECT_EQ(PauseMe(), 1);
    EXPECT_TRUE(saved);
    for (pf::Image& img : sprt) {
        pf::FreeImage(img);
        img = 0;
    }
    for (pf::Font& f : Font) pf::FreeFont(f);
    for (pf::Font& f : Fontb) pf::FreeFont(f);
    Font.fill(0);
    Fontb.fill(0);
}

}  // namespace
