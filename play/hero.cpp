#include "play/hero.h"

#include <cmath>

#include "core/draw.h"
#include "core/num.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "music/music.h"
#include "play/camera.h"
#include "play/friend.h"
#include "play/game.h"
#include "play/player.h"

void HeroStage() {
    PlayerTimers();
    HatExpiry();
    HeroSize();
    HeroAppear();
    HeroSprite();
    HeldAbove();
    HatOverlays();
    SpringsAndEating();
    EatStep();
    CrumbleStep();
}

void HatExpiry() {
    // Whatever drained the hat's time (below 0 too), the hat comes off here.
    if (pPowerTime < 1) {
        pPowerTime = 0;
        pPower = 0;
        FriendAimX = -100;
        FriendAimY = -100;
    }
    SetSize(static_cast<float>(pd) * psz, psz);
    if (intro > -90) --intro;
    if (intro == -40) QVRM_NewSong(tunename, PickedTune, PickedSpeed);
}

namespace {
// How far the hats lift the hero's sprite and contact point.
float HatLift() {
    if (pPower == 41) return 32.0f;
    if (pPower == 35) return -16.0f;
    return 0.0f;
}
}  // namespace

void HeroSprite() {
    // On 10 March of the chosen day the hero walks as kind 41.
    const bool plumby = PlayDate == 10 && PlayMonth == 3;
    const int sheet = plumby ? 19 : 1;
    const float half = panim / 2.0f;
    const int walking = plumby ? TruncInt(std::fmod(half, 7.0f)) : TruncInt(half);
    const float lift = HatLift();
    const double sx = static_cast<double>(px) - scrx;
    if (pPower == 29) {
        // The rider sits 12 px up and 4 px back; the mount is drawn over him later.
        put(sheet, static_cast<float>(sx - 4.0 * pd), py - 12.0f, 0, 1.2f);
    } else if (pPower != 39) {
        put(sheet, static_cast<float>(sx), py - lift, walking, 1.2f);
    }
    pdx = TruncInt(sx);
    pdy = TruncInt(static_cast<double>(py) - lift);
}
