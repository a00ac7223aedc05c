#include "play/thrown.h"

#include <cmath>

#include "core/draw.h"
#include "core/num.h"
#include "core/sound.h"
#include "level/roster.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/rowvalues.h"
#include "state/hero.h"
#include "records/awards.h"
#include "records/popups.h"

namespace {

float& F(int r, int field) { return Obj[r * ObjFields + field]; }

constexpr int kGlowSheets = 25;  // a sheet's glow layer sits this many slots above it

// Normal, grown and boss creatures can be hit; frozen, shot, falling, squashed, tough and
// appearing ones cannot.
bool Hittable(float state) {
    return state == StateNormal || state == StateBig2 || state == StateBig3 ||
           state == StateBig4 || state == StateBoss;
}

// Grown and boss creatures are hit, not killed or frozen.
bool NormalSize(float state) {
    return state != StateBoss && state != StateBig3 && state != StateBig4 && state != StateBig2;
}

pf::Image GlowSheet(int sheet) {
    const int slot = sheet + kGlowSheets;
    if (slot < 0 || slot >= static_cast<int>(sprt.size())) return 0;
    return sprt[static_cast<size_t>(slot)];
}

}  // namespace

bool PlatformRest(int fo, int r) {
    // Cheapest test first: most rows are far away across.
    if (!(std::fabs(static_cast<double>(F(fo, ox)) - F(r, ox)) < 36)) return false;
    if (!(F(r, okind) > 5000)) return false;
    if (!(std::fabs(static_cast<double>(F(fo, oy)) + 52 - F(r, oy)) < 10)) return false;
    objrow.platTop = TruncInt(static_cast<double>(F(r, oy)) - 52);
    return true;
}

void CreaturePlatformProbe(int fo) {
    const float kind = F(fo, okind);
    if (!(kind > 0 && kind < 100)) return;
    for (int r = 0; r < ObjRows; ++r) PlatformRest(fo, r);
}

void ThrownPass(int fo) {
    const float kind = F(fo, okind);
    if (!(kind > 100 && kind < 500)) return;
    if (!(kind < 154 || kind > 159)) return;  // hat items, gifts, fireballs ... bombs
    // No early end: a used-up object still rests on platforms, and its kind (read afresh
    // at every touch) has no outcome any more.
    for (int r = 0; r < ObjRows; ++r) {
        PlatformRest(fo, r);
        if (ThrownHits(fo, r)) HitOutcome(fo, r);
    }
}

bool ThrownTarget(int fo, int r) {
    const float kind = F(r, okind);
    if (!(kind > 0 && kind < 100)) return false;
    if (!Hittable(F(r, ostate))) return false;
    const int size = SizeFactor(F(r, ostate));
    // A capture earlier in the pass can change the thrown object's state, so its size is
    // taken again; the drawing after the pass uses it.
    objrow.sizefactor = SizeFactor(F(fo, ostate));
    const int lift = SizeOffset(size);
    const double half = size * 50 * objrow.sizefactor;
    if (!(std::fabs(static_cast<double>(F(r, ox)) - F(fo, ox)) < half)) return false;
    // Only the target's lift: the thrown object's own is left to the pixel test.
    return std::fabs(static_cast<double>(F(r, oy)) - lift - F(fo, oy)) < half;
}

bool ThrownHits(int fo, int r) {
    if (!ThrownTarget(fo, r)) return false;
    const HitFrames h = HitFramesOf(fo, r);
    // A sheet that is not loaded has no solid pixel and so touches nothing.
    return pf::ImagesCollide(h.thrownImage, h.thrownFrame, h.thrown, h.targetImage,
                             h.targetFrame, h.target);
}

HitFrames HitFramesOf(int fo, int r) {
    HitFrames h;
    // Glow sheets at every size: the glow is the outline the eye takes for the body.
    h.thrownImage = GlowSheet(objrow.spritesheet);
    h.thrownFrame = objrow.spriteframe;
    h.thrown.x = static_cast<float>(TruncInt(static_cast<double>(F(fo, ox)) - scrx));
    h.thrown.y = static_cast<float>(TruncInt(static_cast<double>(F(fo, oy)) - objrow.sizeoffset));
    h.thrown.rot = F(fo, oang);
    h.thrown.sx = static_cast<float>(objrow.facing * objrow.sizefactor);
    h.thrown.sy = static_cast<float>(objrow.sizefactor);
    const float kind = F(r, okind);
    const int size = SizeFactor(F(r, ostate));
    const int facing = Facing(F(r, oxs), F(r, omove));
    h.targetImage = GlowSheet(SpriteSheet(kind));
    h.targetFrame = SpriteFrame(kind, F(r, oanim));
    h.target.x = static_cast<float>(TruncInt(static_cast<double>(F(r, ox)) - scrx));
    h.target.y = static_cast<float>(TruncInt(static_cast<double>(F(r, oy)) - SizeOffset(size)));
    h.target.rot = F(r, oang);
    h.target.sx = static_cast<float>(facing * size);
    h.target.sy = static_cast<float>(size);
    return h;
}

void HitOutcome(int o, int r) {
    const float key = F(o, okind) - 150.0f;
    if (key == 1.0f || key == 10.0f || key == 29.0f) {
        StrikeOutcome(o, r);
    } else if (key == 2.0f) {
        FreezeOutcome(o, r);
    } else if (key == 3.0f) {
        CaptureOutcome(o, r);
    }
}

void StrikeOutcome(int o, int r) {
    float* const t = &Obj[o * ObjFields];
    float* const c = &Obj[r * ObjFields];
    if (c[okind] == 4.0f) return;  // the spinner shrugs off everything but ice
    t[ocombo] += 1.0f;
    if (t[ocombo] == 3.0f) GiveAchieve(245);
    if (t[ocombo] == 5.0f) GiveAchieve(246);
    if (t[ocombo] == 10.0f) GiveAchieve(247);
    const int kind = TruncInt(c[okind]);
    const double points = static_cast<double>(iScore(kind)) * t[ocombo] * 10.0;
    Gimme(TruncInt(points), TruncInt(c[ox]), TruncInt(c[oy]), scorer, scoreg, scoreb);
    if (NormalSize(c[ostate])) {
        Killed(kind);
        c[okind] = 0.0f;  // the thrown object flies on
    }
    // A boomerang hat used up here leaves the hand "out"; the player step empties it
    // once no hat is worn.
    HitBossOrShrink(o, r);
    Smash(c[ox], c[oy], TruncInt(t[ocol]), 8.0f, 2);
    PlaySFX(SfxBreak, 0.6f, 1.0f, 0.0f);
    Add(StatStruck, 1);
}

void FreezeOutcome(int o, int r) {
    float* const t = &Obj[o * ObjFields];
    float* const c = &Obj[r * ObjFields];
    if (c[okind] == 4.0f) GiveAchieve(244);
    t[ocombo] += 1.0f;
    const int kind = TruncInt(c[okind]);
    const double points = static_cast<double>(iScore(kind)) * t[ocombo] * 25.0;
    Gimme(TruncInt(points), TruncInt(c[ox]), TruncInt(c[oy]), scorer, scoreg, scoreb);
    if (NormalSize(c[ostate])) {
        c[ostate] = StateFrozen;  // kept in its row, every other field as it was
        Killed(kind);
    }
    HitBossOrShrink(o, r);
    t[okind] = 0.0f;  // ice melts at its first hit
    Smash(c[ox], c[oy], 20, 8.0f, 2);
    PlaySFXS(SfxLetter, 1.0f);
    PlaySFX(SfxFreeze, 2.0f, 1.0f, 0.0f);
    Add(StatIced, 1);
}

void HitBossOrShrink(int o, int r) {
    float* const t = &Obj[o * ObjFields];
    float* const c = &Obj[r * ObjFields];
    if (c[ostate] == StateBoss) {
        c[ohp] -= 1.0f;
        t[okind] = 0.0f;
        PlaySFXS(SfxBossHit, 1.0f);
    }
    // One step at a time: each test sees the state the one before left.
    if (c[ostate] == StateBig2) {
        c[ostate] = StateNormal;
        t[okind] = 0.0f;
    }
    if (c[ostate] == StateBig3) {
        c[ostate] = StateBig2;
        t[okind] = 0.0f;
    }
    if (c[ostate] == StateBig4) {
        c[ostate] = StateBig3;
        t[okind] = 0.0f;
    }
}

void CaptureOutcome(int o, int r) {
    float* const s = &Obj[o * ObjFields];
    float* const c = &Obj[r * ObjFields];
    if (c[okind] == 4.0f) return;  // the spinner cannot be caught
    s[ocombo] += 1.0f;
    const int kind = TruncInt(c[okind]);
    const float points = static_cast<float>(iScore(kind)) * s[ocombo] * 10.0f;
    Gimme(TruncInt(points), TruncInt(c[ox]), TruncInt(c[oy]), scorer, scoreg, scoreb);
    s[okind] = KindHat;
    s[ostate] = StateHatItem + c[okind];
    if (NormalSize(c[ostate])) {
        Killed(kind);
        c[okind] = 0.0f;
    }
    HitBossOrShrink(o, r);
    // Written whatever became of the sphere: a hat item rises out of the catch.
    s[oxs] = 0.0f;
    s[omove] = MoveRise;
    s[oys] = -8.0f;
    Smash(c[ox], c[oy], TruncInt(s[ocol]), 4.0f, 2);
    PlaySFXS(SfxCapture, 1.0f);
    Add(StatCaptured, 1);
}
