// The contact section of an object row: the stomp, the pixel touch and what a touch does
// (the harm rules, the Blockman rescue, the frozen break), then the pick-up rules.
#include "play/touch.h"

#include <cmath>

#include "state/display.h"
#include "core/draw.h"
#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "platform/gfx.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/hats.h"
#include "play/rowvalues.h"
#include "state/hero.h"
#include "records/awards.h"
#include "records/popups.h"

namespace {

float& F(int fo, int field) { return Obj[fo * ObjFields + field]; }

constexpr int kHeroGlowSheet = 26;
constexpr int kBlockmanHat = 13;  // rescues enemies instead of being hurt by them
constexpr int kZazod = 14;        // breaks for three frozen counts
constexpr int kMaxFollowers = 7;

// The player's point as a world x, for pop-ups and bursts at the player.
double HeroWorldX() { return pdx + static_cast<double>(scrx); }

}  // namespace

void ContactSection(int fo, bool stompTest) {
    if (stompTest) Stomp(fo);
    // Stomped or not, the row is tested pixel by pixel; without a touch nothing else runs.
    if (!PixelTouch(fo)) return;
    TouchRules(fo);
}

void Stomp(int fo) {
    const int size = objrow.sizefactor;
    if (!(std::fabs(pdx - (static_cast<double>(F(fo, ox)) - scrx)) < 40 * size)) return;
    if (!(std::fabs(pdy - (static_cast<double>(F(fo, oy)) - objrow.sizeoffset)) < 30 * size))
        return;
    F(fo, ostate) = StateSquashed;
    GiveAchieve(242);
    PlaySFX(SfxStomp, 1.0f, 1.0f, 0.0f);
    Gimme(100, TruncInt(HeroWorldX()), pdy, scorer, scoreg, scoreb);
    Smash(F(fo, ox), F(fo, oy), 20, 16.0f, 2);
    // A player already in a jump keeps it; one falling bounces high, uncut.
    if (pjump < 1.0f) {
        pjump = 1.0f;
        jumpboost = -40;
    }
}

bool PixelTouch(int fo) {
    const TouchFrames t = TouchFramesOf(fo);
    return pf::ImagesCollide(t.objectImage, t.objectFrame, t.object, t.heroImage, t.heroFrame,
                             t.hero);
}

TouchFrames TouchFramesOf(int fo) {
    const int size = objrow.sizefactor;
    TouchFrames t;
    // Small objects touch with their glow, which the eye reads as their body; large ones
    // with their plain frame, whose glow would reach too far.
    const int sheet = size <= 2 ? objrow.spritesheet + 25 : objrow.spritesheet;
    t.objectImage = sprt[static_cast<size_t>(sheet)];
    t.objectFrame = objrow.spriteframe;
    t.object.x = static_cast<float>(TruncInt(static_cast<double>(F(fo, ox)) - scrx));
    t.object.y = static_cast<float>(TruncInt(static_cast<double>(F(fo, oy)) - objrow.sizeoffset));
    t.object.rot = F(fo, oang);
    t.object.sx = static_cast<float>(objrow.facing * size);
    t.object.sy = static_cast<float>(size);
    // The hero touches with glow frame 0 whatever pose is drawn, never turned.
    t.heroImage = sprt[kHeroGlowSheet];
    t.heroFrame = 0;
    t.hero.x = static_cast<float>(pdx);
    t.hero.y = static_cast<float>(pdy);
    t.hero.rot = 0.0f;
    t.hero.sx = psz * static_cast<float>(pd);
    t.hero.sy = psz;
    return t;
}

bool HarmfulKind(float kind) {
    return (kind > 0 && kind < 100) || (kind > 155 && kind < 159) || (kind > 160 && kind < 169);
}

void TouchRules(int fo) {
    if (HarmfulKind(F(fo, okind))) {
        // Each rule tests the row as the one before left it; none ends the sequence.
        BananaAward(fo);
        LifeLossTouch(fo);
        FollowerLossTouch(fo);
        HatRescue(fo);
        FrozenBreak(fo);
    }
    ItemTouch(fo);  // takes no harmful kind and no freed row
}

void BananaAward(int fo) {
    if (F(fo, okind) != KindBanana) return;
    // Struck by a banana in the first frame after its boss left the window.
    if (bossnow != 0) return;
    if (bosswas != 1) return;
    if (!(static_cast<double>(BossX) < static_cast<double>(px) - 800)) return;
    if (!(F(fo, oy) > 32)) return;
    if (!(F(fo, oy) < static_cast<float>(JScrh))) return;
    GiveAchieve(251);
}

bool HarmGetsThrough(int fo) {
    if (F(fo, ostate) == StateFrozen) return false;
    if (F(fo, ostate) == StateSquashed) return false;
    // A Dizudi hurts only a player standing on something.
    if (!(F(fo, okind) != 8 || pfall < 1.0f)) return false;
    if (pshield != 0) return false;
    return pPower != kBlockmanHat;
}

void LifeLossTouch(int fo) {
    if (!HarmGetsThrough(fo)) return;
    // Followers take the hits, except a boss's.
    if (!(TrailTo == 0 || F(fo, ostate) == StateBoss)) return;
    // The shield before the burst, the pop-up after the sound: this touch's own order.
    BookLostLife();
    pshield = 300;
    Smash(static_cast<float>(HeroWorldX()), static_cast<float>(pdy), 6, 16.0f, 6);
    PlaySFXS(SfxLifeLost, 1.0f);
    pLostLife = 1;
}

void FollowerLossTouch(int fo) {
    if (!HarmGetsThrough(fo)) return;
    if (!(TrailTo > 0)) return;
    if (F(fo, ostate) == StateBoss) return;
    --TrailTo;  // the last to join leaves
    F(fo, okind) = 0;
    PlaySFXS(SfxTrailLost, 1.0f);
    Smash(static_cast<float>(HeroWorldX()), static_cast<float>(pdy), 26, 16.0f, 6);
    pshield = 60;
}

void HatRescue(int fo) {
    if (pPower != kBlockmanHat) return;
    if (F(fo, ostate) == StateFrozen) return;
    if (F(fo, ostate) == StateSquashed) return;
    if (!(TrailTo < kMaxFollowers)) return;
    if (!(F(fo, okind) < 100)) return;  // harmful items neither hurt nor join
    if (F(fo, ostate) != StateBoss) {
        ++TrailTo;
        TrailB[static_cast<size_t>(TrailTo)] = TruncInt(F(fo, okind));
        F(fo, okind) = 0;
        PlaySFXS(SfxJoin, 1.0f);
    } else {
        // A boss does not join: it knocks the hat off.
        pPower = 0;
        pPowerTime = 0;
        PlaySFX(SfxHatOff, 1.0f, 1.0f, 0.0f);
    }
}

void FrozenBreak(int fo) {
    if (F(fo, ostate) != StateFrozen) return;
    Gimme(25, TruncInt(HeroWorldX()), pdy, scorer, scoreg, scoreb);
    Smash(F(fo, ox), F(fo, oy), 20, 16.0f, 2);  // the row is still taken: no spark lands in it
    const double rate = RandFloat(0.7, 1.3);
    PlaySFX(SfxBreak, static_cast<float>(rate), 1.0f, 0.0f);
    FrozenCount();
    if (F(fo, okind) == kZazod) {
        // Each step is tested on its own, so a Zazod never steps over a sixth.
        FrozenCount();
        FrozenCount();
    }
    F(fo, okind) = 0;
}

void BookLostLife() {
    flawless = 0;
    --lives;
    Add(StatLost, 1);
}

void LoseLife() {
    BookLostLife();
    pLostLife = 1;
    pshield = 300;
}

void FrozenCount() {
    Add(StatFrozen, 1);
    if (ThisBest[StatFrozen] % 6 != 0) return;
    pLostLife = -1;
    pExtraTime = 180;
    pExtrab = "FROZEN";
    ++lives;
    Add2(TotLives, 1);
    Add(StatLives, 1);
    GiveAchieve(181);
    PlaySFX(SfxExtraLife, 1.0f, 1.5f, 0.0f);
}
