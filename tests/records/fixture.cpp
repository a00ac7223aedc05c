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

void FillRoster() {
    static const struct { const char* name; int hard; } rows[50] = {
        {"Bat", 1},      {"Jack", 1},        {"J-Walker", 1},     {"Spinner", 0},
        {"Duckie", 2},   {"Duckie", 0},      {"Fred", 1},         {"Dizudi", 1},
        {"Dazuzor", 3},  {"Didar", 0},       {"Crab", 5},         {"Rudud", 3},
        {"Blockman", 2}, {"Zazod", 0},       {"Steve", 4},        {"Unicorn", 5},
        {"Idigidragon", 0}, {"Munky", 0},    {"Varu", 4},         {"Mr Dezuzi", 6},
        {"Sticky", 5},   {"Sheepy", 6},      {"Wooly", 4},        {"Squiggly", 6},
        {"Key", 2},      {"Bo", 3},          {"Ard", 4},          {"Ze Rudo", 4},
        {"Gee", 5},      {"Skippy", 3},      {"Dez", 7},          {"Derove", 6},
        {"Terry", 4},    {"Vuzuv", 0},       {"Elf", 5},          {"FruitFace", 7},
        {"Hobrin", 0},   {"Hoppit", 2},      {"Cloaky", 5},       {"Vallic", 1},
        {"Plumby", 4},   {"Zombie", 8},      {"Carmel", 5},       {"Vevarevad Avidu", 0},
        {"Dozozadov", 0}, {"Duzuvidud", 0},  {"Dazavadar", 4},    {"Rododuzir", 4},
        {"Bad Santa", 0}, {"Hat", 3},
    };
    BadName.fill("");
    BadHard.fill(0);
    for (int k = 1; k <= 50; ++k) {
        BadName[k] = rows[k - 1].name;
        BadHard[k] = rows[k - 1].hard;
    }
}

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
    score = 0;
    pPower = 0;
    Mybadges = 0;
    scrx = scry = 0;
    BadgeT.fill("");
    FillRoster();
    GetUniqueKey();
    SeedRandom(1234);
    ResetRandDraws();
}

void RecordsTest::UseTempFolder() {
    ASSERT_TRUE(folder_.Make("qv_records_"));
    oldDir_ = pf::CurrentDir();
    ASSERT_TRUE(pf::ChangeDir(folder_.path().string()));
}

void RecordsTest::TearDown() {
    if (!folder_.path().empty()) {
        pf::ChangeDir(oldDir_);
        folder_.Remove();
    }
}
