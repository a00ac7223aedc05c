#include "tests/play/play_fixture.h"

#include "core/draw.h"
#include "core/enginetest.h"
#include "core/options.h"
#include "core/random.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/roster.h"
#include "music/music.h"
#include "play/game.h"
#include "play/player.h"
#include "records/awards.h"
#include "records/popups.h"
#include "records/scores.h"

namespace qvtest {

void PlayFixture::SetUp() {
    GameFixture::SetUp();
    EnterWeekFolder();
    Achieve.fill(0);
    Achieved.fill(0);
    AchName.fill("");
    AchInfo.fill("");
    AchTo = 0;
    MyBest.fill(0);
    ThisBest.fill(0);
    BadName.fill("");
    BadHard.fill(0);
    Bosses.fill(0);
    RegisterBaddies();
    DefineAwards();
    AddHatPages();
    CreateDrawBudgets();
    QVRM_CreateTables();
    scoreget.clear();
    UseFPS = 60;
    Options[OptGlow] = 100;
}

void PlayFixture::TearDown() {
    QVRM_Stop();
    InGame = 0;
    GameFixture::TearDown();
}

void PlayFixture::StartOn(int year, int month, int day) {
    ChooseDay(year, month, day);
    PlayStartValues();
    InGame = 1;
    StartGame();
}

void PlayFixture::ReachLevel(int level) {
    while (Level < level) {
        ++Level;
        GetLevel(ThisDay, Level);
    }
}

void PlayFixture::Frames(int n, float walk) {
    for (int i = 0; i < n; ++i) {
        if (walk != 0.0f) WalkStandIn(walk);
        PlayFrame();
    }
}

std::vector<pf::DrawCall> PlayFixture::RecordFrame(float walk) {
    pf::ClearRecordedDraws();
    pf::RecordDraws(true);
    Frames(1, walk);
    pf::RecordDraws(false);
    return pf::RecordedDraws();
}

}  // namespace qvtest
