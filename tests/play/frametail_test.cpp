// The end of every game frame: the wave phase, the pause screen's Quit and the run-out it
// starts, the F5 + K lives pair, the award rows and the CREDIT award with its one sound.
#include <vector>

#include "frame/pause.h"
#include "core/sound.h"
#include "play/camera.h"
#include "play/frametail.h"
#include "play/game.h"
#include "play/gameend.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/core/screen_fixture.h"
#include "tests/play/play_fixture.h"
#include "tests/play/player_section_fixture.h"

namespace {
using namespace qvtest;

constexpr int VkEscape = 27, VkSpace = 32, VkDown = 40, VkF5 = 116, VkK = 75;

int NoCredits() { return 0; }

class FrameTailTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Highscores.clear();
        credits_ = GameCredits;
        GameCredits = NoCredits;
    }
    void TearDown() override {
        GameCredits = credits_;
        PauseWaitHook = nullptr;
        pf::FlushKeys();
        PlayFixture::TearDown();
    }
    // One game frame in which Escape opens the pause screen and Down, then Space, pick
    // "Quit" (or Space alone "Continue").
    void PauseFrame(bool quit) {
        const int g = pf::FrameNumber();
        PauseWaitHook = [] { Release(VkEscape); };
        const auto at = [g](int pauseFrame, int vk, bool down) {
            pf::ScriptAt(g + pauseFrame - 1,
                         {down ? pf::ScriptEvent::KeyDownEv : pf::ScriptEvent::KeyUpEv, vk});
        };
        if (quit) {
            at(3, VkDown, true);
            at(4, VkDown, false);
        }
        at(6, VkSpace, true);
        at(7, VkSpace, false);
        Hold(VkEscape);
        Frames(1);
        PauseWaitHook = nullptr;
    }
    int (*credits_)() = nullptr;
    // Frames until the loop would end (at most `limit`); the number run.
    int RunOut(int limit = 400) {
        int n = 0;
        while (GameGoesOn() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(FrameTailTest, WavePhaseStepsByFourAndFallsBy3600Once) {
    struct Case {
        int from;
        std::vector<int> want;  // after steps 1, 2, ...
    };
    const Case cases[] = {
        {3592, {3596, 3600, 4, 8}},
        {14400, {10804, 7208, 3612, 16, 20}},
        {3594, {3598, 2, 6}},
    };
    for (const Case& c : cases) {
        wavewimbletoe = c.from;
        for (size_t i = 0; i < c.want.size(); ++i) {
            WaveStep();
            EXPECT_EQ(wavewimbletoe, c.want[i]) << "from " << c.from << " step " << i + 1;
        }
    }
    // A whole cycle from 0 is 900 frames and never passes 0 or 3600.
    wavewimbletoe = 0;
    for (int k = 1; k <= 900; ++k) {
        WaveStep();
        ASSERT_EQ(wavewimbletoe, 4 * k) << k;
    }
    WaveStep();
    EXPECT_EQ(wavewimbletoe, 4);
    // From 2 the values keep their parity: 3600 never comes, 3598 is followed by 2.
    wavewimbletoe = 2;
    for (int k = 1; k <= 900; ++k) {
        WaveStep();
        ASSERT_GT(wavewimbletoe, 0);
        ASSERT_NE(wavewimbletoe, 3600);
    }
    EXPECT_EQ(wavewimbletoe, 2);
}

TEST_F(FrameTailTest, F5WithKSetsFiveLives) {
    struct Case {
        std::vector<int> held;
        int lives, want;
    };
    const Case cases[] = {
        {{VkF5}, 7, 7}, {{VkK}, 1, 1}, {{}, 0, 0}, {{VkF5, VkK}, 7, 5}, {{VkF5, VkK}, 1, 5},
        {{VkF5, VkK}, -3, 5},
    };
    for (const Case& c : cases) {
        pf::FlushKeys();
        for (int vk : c.held) Hold(vk);
        pf::PollEvents();
        lives = c.lives;
        LivesKeys();
        EXPECT_EQ(lives, c.want) << c.held.size() << " keys, " << c.lives << " lives";
    }
}

TEST_F(FrameTailTest, AwardRowsAreAskedForInTableOrder) {
    // The comments of first grants queue in the order the awards were asked for.
    const auto granted = [] {
        std::vector<int> out;
        for (const auto& c : comments)
            for (int n = 160; n <= 179; ++n)
                if (!AchName[static_cast<size_t>(n)].empty() &&
                    c->txt == AchName[static_cast<size_t>(n)] + " - " + AchInfo[static_cast<size_t>(n)])
                    out.push_back(n);
        return out;
    };
    score = 10000;
    Achieved[TotScore] = 99999;
    MyBest[StatTokens] = 250;
    Achieved[TotTokens] = 15000;
    MyBest[StatLives] = 5;
    Achieved[TotLives] = 999;
    comments.clear();
    AwardChecks();
    EXPECT_EQ(granted(), (std::vector<int>{162, 163, 167, 168, 169, 170, 174, 175}));
    // Asked again every frame; held awards say nothing more.
    comments.clear();
    AwardChecks();
    EXPECT_TRUE(comments.empty());

    // Thresholds are "at least"; one below asks for nothing, negative totals meet nothing.
    Achieve.fill(0);
    score = 999;
    Achieved[TotScore] = -5;
    Achieved[TotTokens] = 4999;
    Achieved[TotLives] = -1000;
    MyBest[StatTokens] = 49;
    MyBest[StatLives] = 0;
    comments.clear();
    AwardChecks();
    EXPECT_TRUE(granted().empty());
    score = 1000;
    Achieved[TotScore] = 1000000;
    Achieved[TotTokens] = 250000;
    MyBest[StatLives] = 25;
    Achieved[TotLives] = 1000;
    AwardChecks();
    EXPECT_EQ(granted(), (std::vector<int>{162, 164, 165, 169, 170, 171, 172, 174, 175, 176,
                                           177, 178}));
}

TEST_F(FrameTailTest, AllSixLettersPlayTheHatSoundOncePerCompletedSet) {
    for (int n = 1; n <= 200; ++n) sfx[static_cast<size_t>(n)] = 9000 + n;
    score = 0;
    const auto hatSounds = [] {
        int n = 0;
        for (const SoundEvent& e : SoundLog()) n += e.kind == SoundEvent::Cue && e.sound == 9000 + SfxHatOn;
        return n;
    };
    noitwasnt = 0;
    SoundLog().clear();
    CreditCollect = 63;
    AwardChecks();
    EXPECT_EQ(GetAchieve(209), 1);
    EXPECT_EQ(noitwasnt, 1);
    AwardChecks();
    EXPECT_EQ(hatSounds(), 1);
    // A frame with a letter missing arms the latch again.
    CreditCollect = 62;
    AwardChecks();
    EXPECT_EQ(noitwasnt, 0);
    CreditCollect = 63;
    AwardChecks();
    AwardChecks();
    EXPECT_EQ(hatSounds(), 2);
    // The hat sound at rate 1, centred (the award's own sound varies its rate).
    int cued = 0, checked = 0;
    for (const SoundEvent& e : SoundLog()) {
        if (e.kind == SoundEvent::Cue) cued = e.sound - 9000;
        if (cued != SfxHatOn) continue;
        if (e.kind == SoundEvent::Rate || e.kind == SoundEvent::Pan) {
            EXPECT_FLOAT_EQ(e.value, e.kind == SoundEvent::Rate ? 1.0f : 0.0f);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 4);
    sfx.fill(0);
}

TEST_F(FrameTailTest, QuitFromThePauseEndsTheGame71FramesLater) {
    StartOn(2026, 12, 14);
    Frames(5);
    PauseFrame(true);
    EXPECT_EQ(ending, 99);
    EXPECT_EQ(endhow, 3);
    EXPECT_EQ(endtick, 90);
    EXPECT_EQ(InGame, 1);
    EXPECT_EQ(RunOut(), 71);
    EXPECT_EQ(endtick, 161);

    // A second Quit restarts the 71; "Continue" changes nothing; F5 with K held through the
    // run-out gives five lives and the game still ends as a quit.
    StartOn(2026, 12, 14);
    Frames(5);
    lives = 0;  // a lost game's run-out is under way
    Frames(100);
    ASSERT_EQ(ending, 1);
    ASSERT_EQ(endtick, 100);
    PauseFrame(true);
    ASSERT_EQ(endtick, 90);
    Frames(30);
    PauseFrame(false);
    EXPECT_EQ(endtick, 121);
    EXPECT_EQ(ending, 99);
    PauseFrame(true);
    EXPECT_EQ(endtick, 90);
    Hold(VkF5);
    Hold(VkK);
    EXPECT_EQ(RunOut(), 71);
    EXPECT_EQ(lives, 5);
    EXPECT_EQ(ending, 99);
    EXPECT_EQ(endhow, 3);
    CloseGame();
    ASSERT_FALSE(Highscores.empty());
    EXPECT_EQ(Highscores.front()->Quit, 1);
}

}  // namespace
