// The end block: how long every end of a game runs, the continue screen's retry, and the
// captions drawn over the last frames.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/display.h"
#include "core/draw.h"
#include "core/ink.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "platform/clock.h"
#include "play/endings.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/play/player_section_fixture.h"

namespace {
using namespace qvtest;
using Call = pf::DrawCall;

class EndingsTest : public PlayerSection {
protected:
    void SetUp() override {
        PlayerSection::SetUp();
        StartOn(2026, 12, 14);  // a Monday
        JScrw = 1280;
        JScrh = 960;
        MyScrw = 1280;
        comments.clear();
        glowy = Glowy;
    }
    void TearDown() override {
        comments.clear();
        Glowy = glowy;
        PlayerSection::TearDown();
    }
    float glowy = 0.7f;

    // The last life goes before the next frame, which becomes frame 0 of the game over.
    static void LoseGame(int credits) {
        lives = 0;
        CreditCollect = credits;
    }
    // endtick at the end of each frame, until the loop ends or cap frames have run.
    std::vector<int> RunOut(int cap) {
        std::vector<int> out;
        while (static_cast<int>(out.size()) < cap) {
            Frames(1);
            out.push_back(endtick);
            if (!GameGoesOn()) break;
        }
        return out;
    }
    static std::vector<int> Counting(int from, int n) {
        std::vector<int> out;
        for (int k = 0; k < n; ++k) out.push_back(from + k);
        return out;
    }
    static void Quit() {  // what the frame tail does with the pause screen's "Quit"
        ending = 99;
        endhow = 3;
        endtick = 90;
    }
    static std::vector<std::string> Comments() {
        std::vector<std::string> out;
        for (const auto& c : comments) out.push_back(c->txt.substr(0, c->txt.find(" - ")));
        return out;
    }
};

TEST_F(EndingsTest, RunOutsLast161FramesWithoutTheOffer) {
    // A game over without all six letterboards.
    LoseGame(62);
    Keys({VkLeft, VkRight});  // no choice is offered: neither control counts
    EXPECT_EQ(RunOut(400), Counting(1, 161));
    EXPECT_EQ(endhow, 2);
    // A completed day (the level end sets these in frame 0).
    StartOn(2026, 12, 14);
    Keys({});
    ending = 1;
    endhow = 1;
    outro = 460;
    EXPECT_EQ(RunOut(400), Counting(1, 161));
    EXPECT_EQ(outro, 1);
    EXPECT_EQ(intro, 0);
}

TEST_F(EndingsTest, TheContinueScreenWaitsForAChoice) {
    LoseGame(63);
    std::vector<int> want = Counting(1, 121);
    want.resize(400, 131);
    EXPECT_EQ(RunOut(400), want);
    EXPECT_TRUE(GameGoesOn());
    // CtlLeft now: the loop ends after this frame.
    Keys({VkLeft});
    EXPECT_EQ(RunOut(10), std::vector<int>{171});

    // CtlLeft held since the loss: taken in the first frame that takes a choice.
    StartOn(2026, 12, 14);
    LoseGame(63);
    Keys({VkLeft});
    want = Counting(1, 121);
    want.push_back(171);
    EXPECT_EQ(RunOut(400), want);
    EXPECT_EQ(ending, 1);
}

TEST_F(EndingsTest, AQuitRunsOut71FramesFromAnyState) {
    struct Case {
        const char* what;
        int credits;  // a game over, with or without the offer
        int before;   // frames run before the quit
        int held;     // the key held until the quit (0 none)
    };
    const Case cases[] = {
        {"early in a game over", 62, 30, 0},
        {"late in a game over", 62, 150, 0},
        {"on the wait", 63, 200, 0},
        {"in the frame of CtlLeft", 63, 122, VkLeft},
        {"in the frame of a retry", 63, 122, VkRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOn(2026, 12, 14);
        LoseGame(c.credits);
        Keys({});
        if (c.held != 0) Keys({c.held});
        Frames(c.before);
        Keys({});
        Quit();
        const int forks0 = forks;
        std::vector<int> run = RunOut(400);
        EXPECT_EQ(run, Counting(91, 71));
        EXPECT_EQ(ending, 99);
        EXPECT_EQ(forks, forks0);  // no retry on the quit screen
    }
    // A second quit restarts the 71 frames.
    StartOn(2026, 12, 14);
    Quit();
    Frames(40);
    Quit();
    EXPECT_EQ(RunOut(400), Counting(91, 71));
}

TEST_F(EndingsTest, ARetryRebuildsTheLevelAndTheGameGoesOn) {
    for (int livesThen : {7, 1}) {
        SCOPED_TRACE(livesThen);
        StartOn(2026, 12, 14);
        Achieve.fill(0);
        score = 4321;
        LoseGame(63);
        Frames(121);
        ASSERT_EQ(endtick, 121);
        comments.clear();  // the frame tail's own awards (score, all six letters) came before
        lives = livesThen;
        px = 5000;
        Keys({VkRight});
        Frames(1);
        EXPECT_EQ(lives, 5);
        EXPECT_EQ(score, 4321);
        EXPECT_EQ(forks, 1);
        EXPECT_EQ(MyBest[StatContinues], 1);
        EXPECT_EQ(Comments(), std::vector<std::string>{"Continued"});
        EXPECT_EQ(CreditCollect, 0);
        EXPECT_EQ(ending, 0);
        EXPECT_EQ(endhow, 0);
        EXPECT_EQ(endtick, 1);
        EXPECT_EQ(intro, 120);
        EXPECT_EQ(px, 96.0f);  // rebuilt, under the limit
        // The next frame: the hero is still held above the screen, then play goes on.
        Keys({});
        Frames(1);
        EXPECT_EQ(endtick, 0);
        EXPECT_EQ(px, 96.0f);
        EXPECT_EQ(py, -200.0f);

        // The second retry of the game: both awards in the same frame.
        Achieve.fill(0);
        LoseGame(63);
        Frames(121);
        comments.clear();
        Keys({VkLeft, VkRight});  // both: the retry wins
        Frames(1);
        EXPECT_EQ(forks, 2);
        EXPECT_EQ(MyBest[StatContinues], 2);
        EXPECT_EQ(Comments(), (std::vector<std::string>{"Continued", "Try, try again"}));
        EXPECT_EQ(ending, 0);
        EXPECT_EQ(endtick, 1);
        EXPECT_TRUE(GameGoesOn());
    }
}

TEST_F(EndingsTest, TheSecondContinueAwardWaitsForTheChoice) {
    ending = 1;
    endhow = 2;
    CreditCollect = 63;
    forks = 2;
    Achieve.fill(0);
    for (int e : {0, 120}) {
        endtick = e;
        Endings();
        EXPECT_EQ(GetAchieve(211), 0) << e;
    }
    endtick = 121;
    Endings();
    EXPECT_EQ(GetAchieve(211), 1);
    EXPECT_EQ(endtick, 131);
    EXPECT_EQ(GetAchieve(210), 0);
}

TEST_F(EndingsTest, TheContinueScreenKeepsTheHeroShortOfTheExit) {
    struct Case {
        int credits, levelLong;
        float px, want;
    };
    const Case cases[] = {
        {63, 120, 9000, 8640}, {63, 120, 8640, 8640}, {63, 120, 8639.5f, 8639.5f},
        {63, 950, 70000, 61760}, {63, 950, 61760, 61760},
        {62, 120, 9000, 9000},  // no continue screen, no limit
    };
    for (const Case& c : cases) {
        for (int e : {0, 200}) {
            ending = 1;
            endhow = 2;
            CreditCollect = c.credits;
            LevelLong = c.levelLong;
            endtick = e;
            px = c.px;
            Endings();
            EXPECT_EQ(px, c.want) << c.levelLong << " " << c.px << " " << e;
        }
    }
}

TEST_F(EndingsTest, NothingRunsWhilePlaying) {
    ending = 0;
    endhow = 1;
    outro = 33;
    intro = -90;
    endtick = 7;
    EXPECT_TRUE(Record(Endings).empty());
    EXPECT_EQ(outro, 33);
    EXPECT_EQ(intro, -90);
    EXPECT_EQ(endtick, 7);  // the hold at 0 comes earlier in the frame
    // A completed Friday: no banner, the Level Complete card runs on.
    ending = 1;
    PlayDay = 4;
    EXPECT_TRUE(Glyphs(Record(Endings)).empty());
    EXPECT_EQ(outro, 33);
    EXPECT_EQ(endtick, 8);
}

class EndingCaptions : public EndingsTest {
protected:
    void SetUp() override {
        EndingsTest::SetUp();
        // Every ink light, and its index readable from the red.
        for (int n = 0; n < 28; ++n) {
            CPal[static_cast<size_t>(3 * n)] = 200 + n;
            CPal[static_cast<size_t>(3 * n + 1)] = 200;
            CPal[static_cast<size_t>(3 * n + 2)] = 0;
        }
        ending = 1;
        endtick = 0;
        PlayDay = 0;
        Glowy = 0.7f;
    }
    struct At {
        float x, y;
        bool operator==(const At&) const = default;
    };
    // Centres of a row of n cells from x0 in steps, the blank cell (1-based) left out.
    static std::vector<At> Row(float x0, float step, int n, float y, int blank = 0) {
        std::vector<At> out;
        for (int k = 1; k <= n; ++k)
            if (k != blank) out.push_back({x0 + step * static_cast<float>(k - 1), y});
        return out;
    }
    static std::vector<At> Centres(const std::vector<Call>& g) {
        std::vector<At> out;
        for (const Call& c : g) out.push_back({c.x, c.y});
        return out;
    }
    static std::vector<At> Join(std::vector<At> a, const std::vector<At>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(EndingCaptions, CaptionsStandWhereTheyBelong) {
    const std::vector<At> gameOverLow = Row(128, 128, 9, 416, 5);
    const std::vector<At> gameOverHigh = Row(128, 128, 9, 288, 5);
    const std::vector<At> menu = Row(448, 64, 7, 568, 3);
    const std::vector<At> retry = Row(416, 64, 8, 688, 6);
    const std::vector<At> sad = Row(608, 64, 2, 512);
    struct Case {
        const char* what;
        int endhow, credits;
        std::vector<At> want;
    };
    const Case cases[] = {
        {"game over", 2, 62, gameOverLow},
        {"continue", 2, 63, Join(Join(gameOverHigh, menu), retry)},
        {"quit", 3, 0, Join(gameOverHigh, sad)},
        {"quit on the continue screen", 3, 63, Join(gameOverHigh, sad)},
    };
    for (const Case& c : cases) {
        endhow = c.endhow;
        CreditCollect = c.credits;
        EXPECT_EQ(Centres(Glyphs(Record(Endings))), c.want) << c.what;
    }
    // The day-complete banner: anchored on (640, 352) and (640, 544).
    endhow = 1;
    const std::vector<Call> day = Glyphs(Record(Endings));
    ASSERT_EQ(day.size(), 16u + 11u);
    EXPECT_EQ(Centres({day.begin(), day.begin() + 16}), Row(40, 80, 16, 312));
    EXPECT_NEAR((day[16].x + day[26].x) / 2, 640.0f, 1.0f);
    EXPECT_EQ(day[16].y, 518.0f);  // 544 less 32 x 0.8, cut to a pixel
    EXPECT_FLOAT_EQ(day[0].alpha, 0.7f);
    EXPECT_NEAR(day[16].alpha, 0.49f, 1e-6f);
    EXPECT_EQ(outro, 1);
    EXPECT_EQ(intro, 0);
}

TEST_F(EndingCaptions, InksOfTheCaptions) {
    auto inks = [](const std::vector<Call>& g) {
        std::vector<int> out;
        for (const Call& c : g) out.push_back(c.r - 200);
        return out;
    };
    // Cycle 27: the blank cells take 9 and 23 and draw nothing.
    const std::vector<int> gameOver{17, 25, 7, 15, 5, 13, 21, 3};
    endhow = 2;
    CreditCollect = 62;
    EXPECT_EQ(inks(Glyphs(Record(Endings))), gameOver);
    endhow = 3;
    std::vector<int> quit = gameOver;
    quit.insert(quit.end(), {17, 25});
    EXPECT_EQ(inks(Glyphs(Record(Endings))), quit);
    // The choice captions: glow squared and cubed.
    endhow = 2;
    CreditCollect = 63;
    const std::vector<Call> cont = Glyphs(Record(Endings));
    ASSERT_EQ(cont.size(), 8u + 6u + 7u);
    EXPECT_NEAR(cont[8].alpha, 0.49f, 1e-6f);
    EXPECT_NEAR(cont[14].alpha, 0.343f, 1e-6f);
    // A clock reading of -180: cycle -35, so the day-complete letters keep the yellow.
    pf::UseVirtualClock(true, static_cast<uint32_t>(-180));
    endhow = 1;
    for (const Call& c : Glyphs(Record(Endings))) {
        EXPECT_EQ(c.r, 255);
        EXPECT_EQ(c.g, 255);
        EXPECT_EQ(c.b, 0);
    }
}

}  // namespace
