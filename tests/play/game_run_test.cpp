// Whole game frames in a row: the camera after a walking player, the random draws a frame
// makes, and a run that ends in the same state every time.
#include "core/random.h"
#include "core/stars.h"
#include "frame/display.h"
#include "level/getlevel.h"
#include "level/world.h"
#include "play/camera.h"
#include "driver.h"
#include "play/game.h"
#include "play/player.h"
#include "play/tiles.h"
#include "records/awards.h"
#include "tests/play/play_fixture.h"
#include "tests/play/player_section_fixture.h"

namespace {
using namespace qvtest;

class GameRun : public PlayFixture {
protected:
    // Random draws of each of n frames.
    std::vector<uint64_t> DrawsPerFrame(int n) {
        std::vector<uint64_t> out;
        for (int i = 0; i < n; ++i) {
            ResetRandDraws();
            Frames(1);
            out.push_back(RandDraws());
        }
        return out;
    }
};

TEST_F(GameRun, TheCameraFollowsAPlayerHoldingRight) {
    StartOn(2026, 12, 14);
    // No wall may stop him: he does not jump here.
    for (int& c : grid)
        if (isSolid(c, 1) != 0) c = CellEmpty;
    Keys({VkRight});
    for (int k = 1; k <= 600; ++k) {
        Frames(1);
        // The intro holds him; after it he stays between the screen's edges.
        if (k <= 120) {
            ASSERT_EQ(px, 96.0f) << k;
        }
        ASSERT_GE(px, aimx + 4) << k;
        ASSERT_LE(px, aimx + static_cast<float>(JScrw) - 4) << k;
    }
    EXPECT_GT(px, 1000.0f);
    EXPECT_GT(aimx, 0.0f);
    EXPECT_LE(scrx, aimx);
}

TEST_F(GameRun, RandomDrawsOfAFrame) {
    // 14 December 2026, level 1: no drips. Once the hero has dropped onto the floor (its
    // landing sound draws), nothing draws before the tune starts.
    StartOn(2026, 12, 14);
    ASSERT_NE(tweedoo, 1);
    Frames(5);
    for (uint64_t d : DrawsPerFrame(95)) ASSERT_EQ(d, 0u);
    // The squiggly hat's stars: three draws for each of the 50.
    WearHat(24);
    for (uint64_t d : DrawsPerFrame(20)) ASSERT_EQ(d, 150u);
}

TEST_F(GameRun, SnowDrawsOncePerFlakeAndOncePerFlakeThatLeavesTheScreen) {
    StartOn(2026, 12, 24);
    // Only the snow may draw: no creature or platform spawners, nothing live in the pool.
    for (int& c : grid)
        if ((c > CellBad && c < CellPickup) || c >= CellBoss) c = CellEmpty;
    Obj.fill(0);
    Frames(5);  // the hero's landing sound
    for (int i = 0; i < 100; ++i) {
        std::array<float, 50> y{};
        for (int k = 0; k < 50; ++k) y[static_cast<size_t>(k)] = bgstar[static_cast<size_t>(10 * k + 2)];
        ResetRandDraws();
        Frames(1);
        uint64_t left = 0;
        for (int k = 0; k < 50; ++k)
            if (bgstar[static_cast<size_t>(10 * k + 2)] < y[static_cast<size_t>(k)]) ++left;
        ASSERT_EQ(RandDraws(), 50 + left) << i;
    }
}

TEST_F(GameRun, TheSameStartEndsInTheSameState) {
    struct End {
        float px, scrx, aimx;
        int intro, tweewop, wave;
        uint32_t pool, grid;
        int32_t random;
        bool operator==(const End&) const = default;
    };
    const auto run = [this] {
        StartOn(2026, 12, 19);
        ReachLevel(4);
        WearHat(24);
        Keys({VkRight});
        Frames(250);
        return End{px, scrx, aimx, intro, tweewop, wavewimbletoe, PoolHash(), GridHash(), RandState()};
    };
    const End a = run();
    const End b = run();
    EXPECT_TRUE(a == b);
    EXPECT_EQ(Level, 4);
    EXPECT_TRUE(BrokenState().empty());
}

}  // namespace

namespace {
TEST_F(GameRun, AGameWithNoLivesLeftRunsOutAndEnds) {
    StartOn(2026, 12, 14);
    Frames(5);
    ASSERT_TRUE(GameGoesOn());
    lives = 0;
    int frames = 0;
    while (GameGoesOn() && frames < 400) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(ending, 1);
    EXPECT_EQ(endhow, 2);
    EXPECT_EQ(frames, 161);  // the counter is k + 1 after frame k; the loop ends above 160
}
}  // namespace
