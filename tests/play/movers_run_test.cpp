// The movers in running games: the hero's path record, staged walkers on a real level, and
// vertical platforms under the Floaty hat.
#include <cmath>

#include "core/num.h"
#include "level/getlevel.h"
#include "level/spawn.h"
#include "level/world.h"
#include "driver.h"
#include "play/game.h"
#include "play/player.h"
#include "tests/play/play_fixture.h"
#include "tests/play/pool_rows.h"

namespace {
using namespace qvtest;

class MoversRun : public PlayFixture {
protected:
    // A vertical platform as the tile pass makes one, 128 px each way.
    static int PlatV(int column, int row) {
        const int r = FreeObj();
        F(r, okind) = KindPlatV;
        F(r, ox) = static_cast<float>(column * 64);
        F(r, oy) = static_cast<float>(row * 64 + cy);
        F(r, oys) = -3 * zspd;
        F(r, omove) = static_cast<float>(MovePlatV);
        F(r, ostate) = StatePlatform;
        F(r, oalpha) = 1;
        F(r, olo) = F(r, oy) - 128;
        F(r, ohi) = F(r, oy) + 128;
        return r;
    }
    // Row r within reach of a moving platform's top (which may have moved since).
    static bool OnPlatform(int r) {
        for (int p = 0; p < ObjRows; ++p)
            if (F(p, okind) > 5000 && std::fabs(F(p, ox) - F(r, ox)) < 36 &&
                std::fabs(F(r, oy) + 52 - F(p, oy)) < 10)
                return true;
        return false;
    }
};

TEST_F(MoversRun, TheTrailStartsEmptyAndFollowsTheHero) {
    StartOn(2024, 2, 5);
    for (int n = 0; n < 100; ++n) {
        ASSERT_EQ(TrailX[n], -100);
        ASSERT_EQ(TrailY[n], -100);
        ASSERT_EQ(TrailD[n], 1);
    }
    Frames(1);
    const int first = TrailX[0];
    EXPECT_EQ(first, TruncInt(px));
    EXPECT_EQ(TrailY[0], TruncInt(py));
    EXPECT_EQ(TrailX[1], -100);
    Frames(1);
    EXPECT_EQ(TrailX[0], TruncInt(px));
    EXPECT_EQ(TrailX[1], first);
    EXPECT_EQ(TrailX[2], -100);
}

TEST_F(MoversRun, FloatyHatLeavesFallingPlatformsCrawling) {
    StartOn(2024, 2, 5);
    const int a = PlatV(12, 6);
    const int b = PlatV(14, 8);
    WearHat(9);
    // A walker dropped from row 2 falls slowly under the hat.
    AddBad(5, 2, 3, 0, 0, 0);
    int walker = -1;
    for (int r = 0; r < ObjRows; ++r)
        if (F(r, okind) == 3) walker = r;
    ASSERT_GE(walker, 0);
    // Each platform rises at its pace until it turns down; the hat cuts it to 0.5 then,
    // and it keeps 0.5 both ways after the hat is gone.
    bool slow[2] = {false, false};
    for (int f = 0; f < 700; ++f) {
        if (f == 600) pPower = 0;
        const float y = F(walker, oy);
        Frames(1);
        for (int i = 0; i < 2; ++i) {
            const float s = std::fabs(F(i == 0 ? a : b, oys));
            if (!slow[i] && s == 0.5f) slow[i] = true;
            ASSERT_EQ(s, slow[i] ? 0.5f : 2.25f) << f << " platform " << i;
        }
        if (f > 2 && f < 40 && F(walker, oys) != 0) {
            ASSERT_LE(F(walker, oy) - y, 2.5f) << f;
        }
    }
    EXPECT_TRUE(slow[0] && slow[1]);
    EXPECT_TRUE(BrokenState().empty()) << BrokenState();
}

TEST_F(MoversRun, WalkersStayOnTheFloorsOfARealLevel) {
    StartOn(2024, 2, 5);
    for (int c : {5, 9, 16}) AddBad(c, 2, 3, 0, 0, 0);
    int landed = 0;
    for (int f = 0; f < 400; ++f) {
        Frames(1);
        for (int r = 0; r < ObjRows; ++r) {
            if (F(r, okind) != 3 || F(r, oys) != 0) continue;
            // Standing: on the standing line of a row, or riding a moving platform.
            const float m = std::fmod(F(r, oy) - static_cast<float>(cy) + 56.0f, 64.0f);
            if (!OnPlatform(r)) {
                ASSERT_EQ(m, 0.0f) << f << " row " << r << " y " << F(r, oy);
            }
            ++landed;
        }
    }
    EXPECT_GT(landed, 3 * 300);
    EXPECT_TRUE(BrokenState().empty()) << BrokenState();
}

}  // namespace
