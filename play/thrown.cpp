#include "play/thrown.h"

#include "core/num.h"
#include "core/sound.h"
#include "level/roster.h"
#include "level/spawn.h"
#include "level/world.h"
#include "play/game.h"
#include "records/awards.h"
#include "records/popups.h"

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
    const float st = c[ostate];
    if (st != StateBoss && st != StateBig3 && st != StateBig4 && st != StateBig2) {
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
