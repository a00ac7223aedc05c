// A boss coming into view in a running game: the boss song, the palette, the camera held
// on the boss, and the level's song again once the boss is gone.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "frame/display.h"
#include "core/ink.h"
#include "core/settings.h"
#include "level/getlevel.h"
#include "level/world.h"
#include "music/music.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/objects.h"
#include "play/player.h"
#include "tests/play/play_fixture.h"

namespace {
using namespace qvtest;
namespace fs = std::filesystem;

float& F(int row, int field) { return Obj[row * ObjFields + field]; }

class BossArrivalRun : public PlayFixture {
protected:
    // The generated song files, so a song start reseeds as in the game.
    void CopySongs() {
        const fs::path from = fs::path(QV_DATA_DIR) / WeekFolder() / "music";
        const fs::path to = fs::path(Path("Files/" + WeekFolder())) / "music";
        fs::create_directories(to);
        for (const char* name : {"BossBattle.ini", "World_01.ini", "World_02.ini", "World_03.ini",
                                 "World_04.ini", "World_05.ini", "World_06.ini", "World_07.ini",
                                 "World_10.ini", "Incidental_01.ini"})
            // The fixture's data may already hold them (or link to these very files).
            if (!fs::exists(to / name)) fs::copy_file(from / name, to / name);
    }
};

TEST_F(BossArrivalRun, BossSongCameraAndTheLevelSongAfter) {
    CopySongs();
    StartOn(2024, 2, 5);
    JScrw = 1280;
    Frames(170);  // past the level song's start
    px = 3000;    // the camera well right of its left bound
    aimx = scrx = 2000;
    Frames(1);
    ASSERT_EQ(bossnow, 0);

    const int row = FreeObj();
    ASSERT_GE(row, 0);
    F(row, okind) = 10;
    F(row, ostate) = StateBoss;
    F(row, ox) = std::floor(scrx) + 400.5f;
    F(row, oy) = cy + 640;
    F(row, omove) = MoveStill;
    F(row, ohp) = 3;
    F(row, oalpha) = 1;
    std::array<int, 84> targets{};
    for (int i = 0; i < 84; ++i) targets[i] = CPal[200 + i];

    QVRM_SongSeed = -5;
    Frames(1);
    EXPECT_EQ(QVRM_SongSeed, 2 * PickedTune);
    EXPECT_EQ(CPal[200 + 81], 255);
    EXPECT_EQ(CPal[200 + 82], 100);
    EXPECT_EQ(CPal[200 + 83], 100);
    bool changed = false;
    for (int i = 0; i < 81; ++i) changed |= targets[i] != CPal[200 + i];
    EXPECT_TRUE(changed);
    EXPECT_EQ(bossnow, 1);
    EXPECT_EQ(bosshad, 1);
    EXPECT_EQ(BossTick, 180);
    EXPECT_EQ(aimx, F(row, ox) - 640.0f);

    QVRM_SongSeed = -5;
    Frames(150);
    EXPECT_EQ(QVRM_SongSeed, -5) << "the song starts once";
    EXPECT_EQ(scrx, aimx);
    EXPECT_NEAR(F(row, ox) - scrx, 640.0f, 0.001f);

    F(row, okind) = 0;  // the boss is gone before frame e
    Frames(1);
    EXPECT_EQ(bossnow, 0);
    EXPECT_EQ(QVRM_SongSeed, -5);
    Frames(1);  // e + 1: the level's song again
    EXPECT_EQ(QVRM_SongSeed, PickedTune);
    QVRM_SongSeed = -5;
    Frames(10);
    EXPECT_EQ(QVRM_SongSeed, -5);
}

}  // namespace
