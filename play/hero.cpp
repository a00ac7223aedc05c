#include "play/hero.h"

#include <cmath>

#include "core/draw.h"
#include "core/ink.h"
#include "core/num.h"
#include "core/sound.h"
#include "state/day.h"
#include "state/level.h"
#include "level/world.h"
#include "music/music.h"
#include "state/camera.h"
#include "play/friend.h"
#include "state/game.h"
#include "state/hero.h"
#include "platform/gfx.h"
#include "records/awards.h"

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
    // The contact point is where the sprite is drawn: the single-precision position put
    // takes, truncated, so a rounding case cannot leave it a pixel off the sprite.
    const float x = static_cast<float>(sx);
    const float y = py - lift;
    if (pPower == 29) {
        // The rider sits 12 px up and 4 px back; the mount is drawn over him later.
        put(sheet, static_cast<float>(sx - 4.0 * pd), py - 12.0f, 0, 1.2f);
    } else if (pPower != 39) {
        put(sheet, x, y, walking, 1.2f);
    }
    pdx = TruncInt(x);
    pdy = TruncInt(y);
}

void HeroSize() {
    // 32-bit steps with strict limits: a size landing on its limit stays as it is.
    if (pPower == 41) {
        psz += 0.3f;
        if (psz > 3.0f) psz = 3.0f;
    } else if (pPower == 35) {
        psz -= 0.1f;
        if (psz < 0.4f) psz = 0.4f;
    } else if (psz > 1.0f) {
        psz -= 0.3f;
        if (psz < 1.0f) psz = 1.0f;
    } else if (psz < 1.0f) {
        psz += 0.3f;
        if (psz > 1.0f) psz = 1.0f;
    }
}

namespace {
// Stretch of the entrance and exit streaks: (n + 1)^2 / 6, never below 1.
float Streak(int n) {
    const float v = static_cast<float>((n + 1) * (n + 1)) / 6.0f;
    return v < 1.0f ? 1.0f : v;
}
// Opaque up to 60, fading out over the next 60.
float StreakAlpha(int n) {
    float w = static_cast<float>(n - 60) / 60.0f;
    if (w < 0.0f) w = 0.0f;
    if (w > 1.0f) w = 1.0f;
    return 1.0f - w;
}
}  // namespace

void HeroAppear() {
    const float facing = static_cast<float>(pd) * psz;
    if (intro > 0) {
        SetSize(facing, Streak(intro) * psz);
        pf::SetAlpha(StreakAlpha(intro));  // the colour in force stays
    }
    if (outro > 0) {
        SetSize(Streak(outro) * facing, psz);
        pf::SetAlpha(StreakAlpha(outro));
    }
    // Out of sight while the game ends.
    if (endtick != 0) py = -200.0f;
}

namespace {
constexpr double DegToRad = 3.14159265358979323846 / 180.0;
}

void HeldAbove() {
    if (BHeld <= 0 || outro != 0 || intro > 0) return;
    Ink(bHeldCol, static_cast<float>(bHeldX), static_cast<float>(bheldY), 1.0f);
    SetSize(static_cast<float>(pd), 1.0f);
    // It bobs on a 3 px circle behind the head, turning with the walk.
    const double t = 24.0 * panim * DegToRad;
    const double x = static_cast<double>(px) - scrx - 12.0 * pd - 3.0 * pd * std::cos(t);
    const double y = static_cast<double>(py) - 26.0 + 3.0 * std::sin(t);
    put(2, static_cast<float>(x), static_cast<float>(y), BHeld - 1, 1.2f);
}

void HatOverlays() {
    const float x = static_cast<float>(static_cast<double>(px) - scrx);
    if (pPower == 29) {
        SetCol(255, 255, 255, 1);
        put(17, x, py, 80, 1.2f);  // the mount under the rider
    }
    if (pPower == 30) {
        SetCol(100, 255, 100, 0.6f);
        SetSize(2, 2);
        put(2, x, py, 2, 1.2f);  // the bubble
        SetSize(1);
    }
    if (pPower == 39) {
        SetCol(255, 255, 255, 1);
        const int sheet = 15 + pCloak / 10;
        const int offset = TruncInt(std::fmod(std::fabs(panim / 2.0f), 7.0f));
        put(sheet, x, py, (pCloak % 10) * 10 + offset, 1.2f);
        pshield = 100;  // the disguise keeps the hero safe while it is worn
    }
}

HeroCellVerdict herocell;

void SpringsAndEating() {
    ResetDraw();
    herocell = HeroCellVerdict{};
    // Only rows 0..15 are tested; a column left of the grid (hat 22) names no cell.
    const bool inGrid = pmy >= 0 && pmy <= 15 && pmx >= 0 && pmx < GridCols;
    if (!inGrid) return;
    const int cell = pmy * GridCols + pmx;
    herocell.cell = cell;
    const int code = grid[static_cast<size_t>(cell)];
    if (code == CellSpring) {
        // Every frame in the spring is a launch of its own, counted and heard.
        Add2(TotSprings, 1);
        if (Achieved[TotSprings] >= 1000) GiveAchieve(253);
        pjump = 1.0f;
        pjs = pxs * 3.0f;
        pjkey = 1;
        jumpboost = 40;
        PlaySFXS(SfxSpring, 1.0f);
    }
    herocell.eat = isSolid(code, 0) != 0 && pPower == 28;
}
