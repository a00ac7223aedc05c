// The start of a game and its frame loop driven through the fixture.
#include "level/getlevel.h"
#include "play/game.h"
#include "play/player.h"
#include "tests/play/play_fixture.h"

namespace {
using namespace qvtest;

class GameStart : public PlayFixture {};

TEST_F(GameStart, AGameStartsOnLevelOneAndRunsFrames) {
    StartOn(2026, 12, 14);
    EXPECT_EQ(Level, 1);
    EXPECT_EQ(lives, 5);
    Frames(10);
    EXPECT_TRUE(GameGoesOn());
}

}  // namespace
