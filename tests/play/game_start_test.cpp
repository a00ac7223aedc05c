// The start of a game: its set-up table, the start awards, and a day that builds the same
// level whatever the awards did to the random generator.
#include <string>
#include <vector>

#include "core/random.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "driver.h"
#include "play/game.h"
#include "play/player.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/play/play_fixture.h"

namespace {
using namespace qvtest;

class GameStart : public PlayFixture {
protected:
    // Every value the set-up writes, set to junk first.
    static void Junk() {
        for (int* v : {&bossnow, &bosswas, &fezcount, &catcount, &jumpboost, &leaplevel,
                       &throwkey, &edgefloors, &endtick, &tokencount, &ending, &lives, &deadx,
                       &deady, &forks, &endhow, &Mybadges, &CreditCollect, &Level, &ThisDay})
            *v = 77;
        score = 77;
        showscore = 77;
        psz = 7;
        MyBest.fill(77);
    }
    static std::vector<std::string> Comments() {
        std::vector<std::string> out;
        for (const auto& c : comments) out.push_back(c->txt);
        return out;
    }
};

TEST_F(GameStart, EveryGameStartsFromTheSameTable) {
    Junk();
    StartOn(2026, 12, 16);
    for (int v : {bossnow, bosswas, fezcount, catcount, jumpboost, leaplevel, throwkey, edgefloors,
                  endtick, tokencount, ending, deadx, deady, forks, endhow, Mybadges, CreditCollect})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(lives, 5);
    EXPECT_EQ(psz, 1.0f);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(showscore, 0.0f);
    EXPECT_EQ(MyBest[0], 77);  // slot 0 is not the game's
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(MyBest[static_cast<size_t>(n)], 0) << n;
    EXPECT_EQ(Level, 1);
    EXPECT_EQ(ThisDay, GameMode);
    EXPECT_EQ(intro, 120);  // level 1 is built
}

TEST_F(GameStart, StartAwardsAreAnnouncedOnceInGrantOrder) {
    struct Case {
        int y, m, d;
        std::vector<std::string> first;
    };
    const std::string hadAGo = "Had a Go - You found the Start button! :D";
    const Case cases[] = {
        {2026, 12, 16, {hadAGo}},  // a Wednesday
        {2026, 12, 19, {hadAGo, "Long Walk - Went for a nice long walk on a Saturday."}},
        {2026, 12, 20, {hadAGo, "Quicker to Find - Tackled a short Sunday."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Achieve.fill(0);
        comments.clear();
        StartOn(c.y, c.m, c.d);
        EXPECT_EQ(Comments(), c.first);
        comments.clear();
        StartOn(c.y, c.m, c.d);
        EXPECT_TRUE(Comments().empty());  // the flags are set now
    }
}

TEST_F(GameStart, TheAwardSoundsLeaveTheFirstLevelAlone) {
    // Awards unheld: their sounds draw from the generator before the build.
    Achieve.fill(0);
    StartOn(2026, 12, 19);
    const auto g = grid, gi = gridi, gb = gridb, gbi = gridbi;
    const int32_t state = RandState();
    StartOn(2026, 12, 19);  // now held: no sound, no draws
    EXPECT_EQ(grid, g);
    EXPECT_EQ(gridi, gi);
    EXPECT_EQ(gridb, gb);
    EXPECT_EQ(gridbi, gbi);
    EXPECT_EQ(RandState(), state);
}

TEST_F(GameStart, TheLoopRunsUntilTheEndCounterPasses160) {
    StartOn(2026, 12, 14);
    Frames(10);
    EXPECT_TRUE(GameGoesOn());
    endtick = 160;
    EXPECT_TRUE(GameGoesOn());
    endtick = 161;
    EXPECT_FALSE(GameGoesOn());
}

}  // namespace
