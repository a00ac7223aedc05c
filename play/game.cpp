/*
 * Runs one game. StartGame resets the per-game counters and builds level 1 of the day in GameMode.
 * PlayFrame then repeats its steps in fixed order, each drawing on state the earlier ones left,
 * until endtick passes 160, and CloseGame follows. PlayStartValues keeps the values that only
 * program start resets.
 */
#include "play/game.h"

#include "state/program.h"
#include "frame/enginetest.h"
#include "frame/frame.h"
#include "state/day.h"
#include "level/getlevel.h"
#include "play/backlayer.h"
#include "play/camera.h"
#include "play/endings.h"
#include "play/framehead.h"
#include "play/frametail.h"
#include "play/friend.h"
#include "play/headsup.h"
#include "play/hero.h"
#include "play/objects.h"
#include "play/overlay.h"
#include "play/player.h"
#include "play/tiles.h"
#include "records/awards.h"

void PlayStartValues() {
    tweewop = 0;
    wavewimbletoe = 0;
    FriendX = -100;
    FriendY = -100;
    FriendAimX = -100;
    FriendAimY = -100;
    pdx = 0;
    pdy = 0;
    pplayer = 0;
    bossis = 0;
    BossX = 0;
    BossY = 0;
    BossTick = 0;
    pushbads = 0;
    screenfall = 0;
    ocofall = 0;
    pLostLife = 0;
    pExtrab.clear();
    pCloak = 0;
    noitwasnt = 0;
}

void StartGame() {
    bossnow = 0;
    bosswas = 0;
    fezcount = 0;
    catcount = 0;
    jumpboost = 0;
    leaplevel = 0;
    throwkey = 0;
    edgefloors = 0;
    endtick = 0;
    tokencount = 0;
    lives = 5;
    psz = 1.0f;
    deadx = 0;
    deady = 0;
    forks = 0;
    endhow = 0;
    GiveAchieve(2);
    if (PlayDay == 5) GiveAchieve(12);
    if (PlayDay == 6) GiveAchieve(14);
    ending = 0;
    score = 0;
    showscore = 0.0f;
    Mybadges = 0;
    // Only slots 1 to 30 are cleared; slot 0 keeps its value.
    for (int n = 1; n <= 30; ++n) MyBest[static_cast<size_t>(n)] = 0;
    Level = 1;
    // Must be set before GetLevel reads it; Retry rebuilds from this same ThisDay.
    ThisDay = GameMode;
    GetLevel(ThisDay, Level);
    CreditCollect = 0;
}

void PlayFrame() {
    FrameStart();
    MoveCamera();
    DrawBackLayer();
    TilePass();
    FriendStep();
    ObjectPass();
    PlayerStep();
    HeroStage();
    GameOverFade();
    LevelExit();
    HeadsUpPrelude();
    Overlay();
    HeadsUp();
    Endings();
    FrameTail();
}

// Endings raises endtick by one each frame once ending is set. A quit sets it to 90, so 71 more
// frames run before it reaches 161.
bool GameGoesOn() { return endtick <= 160; }

int PlayGame() {
    StartGame();
    do {
        PlayFrame();
    } while (GameGoesOn());
    CloseGame();
    return 0;
}
