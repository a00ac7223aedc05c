/*
 * Puts every program-wide value the score and award tests touch back to a known start before each
 * test, and undoes the working-folder change after it. SetUp empties the award flags, counters,
 * titles and score lists, registers the roster, then seeds the generator. UseTempFolder is
 * optional; TearDown acts only when it was called.
 */
#include "tests/records/fixture.h"

#include "core/random.h"
#include "level/roster.h"
#include "online/scores.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/player.h"
#include "platform/files.h"
#include "records/awards.h"
#include "records/badges.h"
#include "records/scorefile.h"
#include "records/scores.h"
#include "records/scramble.h"

// The generator is seeded and its draw count zeroed last, so any draws made by the calls above are
// not counted and tests can expect RandDraws() to start at 0.
void RecordsTest::SetUp() {
    Achieve.fill(0);
    Achieved.fill(0);
    AchName.fill("");
    AchInfo.fill("");
    AchTo = 0;
    MyBest.fill(0);
    ThisBest.fill(0);
    Highscores.clear();
    comments.clear();
    scoreget.clear();
    High.reset();
    com.reset();
    RegName.clear();
    RegPass.clear();
    MyName = "Player";
    ResetScoreFileState();
    score = 0;
    pPower = 0;
    Mybadges = 0;
    scrx = scry = 0;
    BadgeT.fill("");
    // Kinds 1..50 with their names and hardness, as start-up registers them.
    BadName.fill("");
    BadHard.fill(0);
    RegisterBaddies();
    GetUniqueKey();
    SeedRandom(1234);
    ResetRandDraws();
}

// An ASSERT here only leaves this helper, so the calling test carries on after a failure.
void RecordsTest::UseTempFolder() {
    ASSERT_TRUE(folder_.Make("qv_records_"));
    oldDir_ = pf::CurrentDir();
    ASSERT_TRUE(pf::ChangeDir(folder_.path().string()));
}

// An empty path means UseTempFolder was never called; the old folder is restored before removal so
// the temporary one is not the working folder when it is deleted.
void RecordsTest::TearDown() {
    if (!folder_.path().empty()) {
        pf::ChangeDir(oldDir_);
        folder_.Remove();
    }
}
