// The end of a game: the record it leaves at the head of the score list and in the score
// file, the Hiscore tab's selection, and the end credits after a completed Friday only.
#include <memory>

#include "app.h"
#include "frontend/calendar.h"
#include "frontend/title.h"
#include "level/leveldate.h"
#include "platform/clock.h"
#include "play/game.h"
#include "play/gameend.h"
#include "records/awards.h"
#include "records/scorefile.h"
#include "records/scores.h"
#include "tests/play/play_fixture.h"
#include "play/player.h"
#include "tests/play/pool_rows.h"

namespace {
using namespace qvtest;

// 5 Jan 2011 12:34:56 on the game's calendar of 31-day months.
constexpr int64_t kStamp = 64638304496LL;

int creditsRun = 0;
bool savedBeforeCredits = false;
int CountCredits() {
    ++creditsRun;
    // The record is already in the saved file and the tab told to select it.
    savedBeforeCredits = pf::IsFile(ScoreFileName) && HoldMe == -98 && InGame == 0;
    return 0;
}

class GameEnd : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        credits_ = GameCredits;
        GameCredits = CountCredits;
        creditsRun = 0;
        savedBeforeCredits = false;
        Highscores.clear();
        GameLevel = 0;
        GameFlags = 0;
    }
    void TearDown() override {
        GameCredits = credits_;
        PlayFixture::TearDown();
    }
    // The state a game of 5 Jan 2011 leaves when its loop ends, and the clock at 12:34:56.
    void GameEndsAs(int endingValue, int how, int day) {
        ChooseDay(2011, 1, 5);
        PlayDay = day;
        ending = endingValue;
        endhow = how;
        score = 123456;
        Mybadges = 0;
        for (size_t n = 1; n <= 30; ++n) MyBest[n] = static_cast<int32_t>(7 * n);
        InGame = 1;
        MyName = "Player";
        HoldMe = -99;
        pf::FixNow(pf::LocalTime{2011, 1, 5, 12, 34, 56, 3});
    }
    int (*credits_)() = nullptr;
};

TEST_F(GameEnd, TheRecordHeadsTheListAndTheFile) {
    const auto older = std::make_shared<Scores>();
    older->Timestamp = kStamp - 1;
    older->GameMode = DayKeyOf(2011, 1, 4);
    const auto same = std::make_shared<Scores>();
    same->Timestamp = kStamp;
    same->GameMode = DayKeyOf(2011, 1, 3);
    Highscores = {older, same};

    GameEndsAs(1, 2, 2);
    CloseGame();
    EXPECT_EQ(InGame, 0);
    EXPECT_EQ(MyName, " ");
    EXPECT_EQ(HoldMe, -98);
    EXPECT_EQ(creditsRun, 0);
    // Behind the record of the same second, ahead of the older one.
    ASSERT_EQ(Highscores.size(), 3u);
    auto it = Highscores.begin();
    EXPECT_EQ(*it++, same);
    const std::shared_ptr<Scores> rec = *it++;
    EXPECT_EQ(*it, older);

    const auto fieldsOk = [](const Scores& r, const std::string& name) {
        EXPECT_EQ(r.Score, 123456);
        EXPECT_EQ(r.Timestamp, kStamp);
        EXPECT_EQ(r.Badges, 0);
        EXPECT_EQ(r.Name, name);
        EXPECT_EQ(r.Best[0], 0);
        for (size_t n = 1; n <= 30; ++n) EXPECT_EQ(r.Best[n], static_cast<int32_t>(7 * n)) << n;
        EXPECT_EQ(r.Level, 0);
        EXPECT_EQ(r.GameMode, DayKeyOf(2011, 1, 5));
        EXPECT_EQ(r.GameFlags, 0);
        EXPECT_EQ(r.Quit, 0);
    };
    fieldsOk(*rec, " ");
    // The saved file gives the same records back (the file keeps no player name).
    Highscores.clear();
    LoadScores();
    ASSERT_EQ(Highscores.size(), 3u);
    fieldsOk(**std::next(Highscores.begin()), "QVR");
    EXPECT_EQ(Highscores.front()->GameMode, DayKeyOf(2011, 1, 3));

    // A new second puts the next game's record first.
    GameEndsAs(99, 3, 2);
    pf::FixNow(pf::LocalTime{2011, 1, 5, 12, 34, 57, 3});
    CloseGame();
    EXPECT_EQ(Highscores.front()->Timestamp, kStamp + 1);
    EXPECT_EQ(Highscores.front()->Quit, 1);
}

TEST_F(GameEnd, ADefeatOfAKindPastTheRosterIsKeptInTheScoreFile) {
    // A game of the day: a creature of kind 51 in the pool runs out of hit points in the
    // object pass, then the game ends and saves.
    StartOn(2011, 1, 5);
    Row(900, 51, px + 200, py);
    F(900, ohp) = -1;
    Frames(1);
    EXPECT_EQ(F(900, okind) == 51, false);
    EXPECT_EQ(Achieved[802], 1);
    GameEndsAs(1, 2, 2);
    CloseGame();
    // What the file holds, read into cleared tables.
    Achieve.fill(0);
    Achieved.fill(0);
    Highscores.clear();
    LoadScores();
    EXPECT_EQ(GetAchieve(802), 1);
    EXPECT_EQ(Achieved[802], 1);
}

TEST_F(GameEnd, EndCreditsFollowACompletedFridayOnly) {
    struct Case {
        const char* what;
        int ending, endhow, day;
        int credits;
    };
    const Case cases[] = {
        {"completed Friday", 1, 1, 4, 1},
        {"Friday quit after its completion", 99, 3, 4, 0},
        {"Friday lost", 1, 2, 4, 0},
        {"completed Monday", 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        creditsRun = 0;
        savedBeforeCredits = false;
        GameEndsAs(c.ending, c.endhow, c.day);
        CloseGame();
        EXPECT_EQ(creditsRun, c.credits) << c.what;
        if (c.credits == 1) {
            EXPECT_TRUE(savedBeforeCredits) << c.what;
        }
        // Every record here has the same second: the newest stays last.
        EXPECT_EQ(Highscores.back()->Quit, c.ending == 99 ? 1 : 0) << c.what;
    }
}

}  // namespace
