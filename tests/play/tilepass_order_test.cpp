// The tile pass visits its window column by column, rows 0..14 in each: enemy spawners in
// every cell take pool rows in visiting order, so row k holds the (k + 1)-th cell visited.
#include <gtest/gtest.h>

#include "frame/display.h"
#include "level/world.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/player.h"
#include "play/tiles.h"
#include "tests/play/play_fixture.h"

namespace {

class TilePassOrderTest : public qvtest::PlayFixture {};

TEST_F(TilePassOrderTest, VisitsColumnMajorUpToTheRightLimit) {
    StartOn(2026, 12, 9);
    struct Case {
        int width, first, last;
    };
    for (const Case c : {Case{1280, 977, 999}, Case{1440, 975, 999}, Case{1600, 972, 999}}) {
        JScrw = c.width;
        scrx = static_cast<float>(63972 - c.width);
        pPower = 0;
        grid.fill(0);
        for (int x = 0; x < GridCols; ++x)
            for (int y = 0; y < 20; ++y) grid[GridAt(x, y)] = CellBad + 4;  // a still creature
        Obj.fill(0.0f);
        TilePass();
        EXPECT_EQ(tilefirst, c.first);
        EXPECT_EQ(tilelast, c.last);
        const int visits = (c.last - c.first + 1) * 15;
        int k = 0;
        for (int x = c.first; x <= c.last; ++x) {
            for (int y = 0; y <= 14; ++y, ++k) {
                ASSERT_EQ(Obj[k * ObjFields + okind], 4.0f) << c.width << " visit " << k;
                EXPECT_EQ(Obj[k * ObjFields + ox], static_cast<float>(x * 64 - 8));
                EXPECT_EQ(Obj[k * ObjFields + oy], static_cast<float>(y * 64 + cy));
                EXPECT_EQ(grid[GridAt(x, y)], 0);
            }
            EXPECT_EQ(grid[GridAt(x, 15)], CellBad + 4);  // row 15 is never visited
        }
        EXPECT_EQ(Obj[visits * ObjFields + okind], 0.0f);
        EXPECT_EQ(grid[GridAt(c.first - 1, 0)], CellBad + 4);
    }
    JScrw = 1280;
}

}  // namespace
