// The values of one object row (size, lift, facing, sheet and frame), the Varu push, the
// player's ride on platforms and the player's contact window.
#include <cmath>

#include "core/num.h"
#include "level/world.h"
#include "state/camera.h"
#include "play/rowvalues.h"
#include "state/hero.h"

int rideY = 5000;
float rideXs = 0.0f;
RowValues objrow;

namespace {

float& F(int fo, int field) { return Obj[fo * ObjFields + field]; }

}  // namespace

// Any state not listed gives size 1.
int SizeFactor(float state) {
    int size = 1;
    if (state == StateBoss) size = 4;
    if (state == StateBig4) size = 4;
    if (state == StateBig3) size = 3;
    if (state == StateBig2) size = 2;
    return size;
}

// Size 3 lifts the drawing 64 px; size 1 gives 0.
int SizeOffset(int sizefactor) { return (sizefactor - 1) * 32; }

int Facing(float xs, float move) {
    int facing = 1;
    if (xs < 0) facing = -1;  // -0.0 is not below 0
    // A left shooter faces left even while moving right, so xs 2 still gives -1.
    if (move == MoveShootLeft) facing = -1;
    return facing;
}

int SpriteSheet(float kind) {
    if (!(kind > 0 && kind < 100)) return 2;  // the pickup sheet
    // Kinds 1..99 take a creature sheet by tens: kinds 1..10 sheet 15, 11..20 sheet 16, 99 sheet
    // 24.
    return TruncInt(15 + std::floor((static_cast<double>(kind) - 1) / 10));
}

int SpriteFrame(float kind, float anim) {
    // Other kinds pick the frame as the kind less 101: kind 150 gives frame 49.
    if (!(kind > 0 && kind < 100)) return TruncInt(static_cast<double>(kind) - 101);
    // Summed in double: a counter just below 4 must not round up into the next frame.
    const double at = (static_cast<double>(kind) - 1) * 10 + static_cast<double>(anim) / 4;
    // Ten frames per kind, one per 4 anim ticks, kept below 100: kind 3 at anim 9 gives 22.25,
    // frame 22.
    return TruncInt(std::fmod(at, 100.0));
}

void RowValuesOf(int fo) {
    objrow.sizefactor = SizeFactor(F(fo, ostate));
    objrow.sizeoffset = SizeOffset(objrow.sizefactor);
    objrow.platTop = 5000;
    objrow.facing = Facing(F(fo, oxs), F(fo, omove));
    const float kind = F(fo, okind);
    objrow.spritesheet = SpriteSheet(kind);
    objrow.spriteframe = SpriteFrame(kind, F(fo, oanim));
    if (kind > 0 && kind < 100) VaruPush(fo);
}

// Pushes a creature within 500 px away from the player by pushbads squared over 2.6, about 9.6 px
// at pushbads 5, and points its speed away from him; bosses stay.
void VaruPush(int fo) {
    if (pPower != 19) return;
    if (!(pushbads > 0)) return;
    if (!(std::fabs(static_cast<double>(F(fo, ox)) - px) < 500)) return;
    if (F(fo, ostate) == StateBoss) return;
    const double push = pushbads * (pushbads / static_cast<double>(2.6f));
    if (F(fo, ox) < px) {
        F(fo, ox) = static_cast<float>(F(fo, ox) - push);
        F(fo, oxs) = -std::fabs(F(fo, oxs));
    } else {
        F(fo, ox) = static_cast<float>(F(fo, ox) + push);
        F(fo, oxs) = std::fabs(F(fo, oxs));
    }
}

// The last true test sets the factor: x at lo + 10 fails only the 8 px test, giving 0.5; the hi
// tests come last, so they win when both ends are near.
float PlatEdgeFactor(float x, float lo, float hi) {
    const double at = x;
    float f = 1.0f;
    if (at < lo + 64.0) f = 0.9f;
    if (at < lo + 32.0) f = 0.7f;
    if (at < lo + 16.0) f = 0.5f;
    if (at < lo + 8.0) f = 0.3f;
    if (at > hi - 64.0) f = 0.9f;
    if (at > hi - 32.0) f = 0.7f;
    if (at > hi - 16.0) f = 0.5f;
    if (at > hi - 8.0) f = 0.3f;
    return f;
}

void RidePlatform(int fo) {
    // Needs the player's point within 36 px sideways, a platform kind above 5000, and his foot
    // line py + 52 within 10 px of the platform's y.
    if (!(std::fabs(pdx - (static_cast<double>(F(fo, ox)) - scrx)) < 36)) return;
    if (!(F(fo, okind) > 5000)) return;
    if (!(std::fabs(static_cast<double>(py) + 52 - F(fo, oy)) < 10)) return;
    rideY = TruncInt(static_cast<double>(F(fo, oy)) - 54);  // the player stands 2 px higher
    // Example: xs -3 with factor 0.7 carries him -2.1 px a frame.
    if (F(fo, okind) == KindPlatH)
        rideXs = static_cast<float>(
            static_cast<double>(PlatEdgeFactor(F(fo, ox), F(fo, olo), F(fo, ohi))) * F(fo, oxs));
}

bool ContactBox(int fo) {
    const double half = objrow.sizefactor * 50 * static_cast<double>(psz);
    if (!(std::fabs(pdx - (static_cast<double>(F(fo, ox)) - scrx)) < half)) return false;
    if (!(std::fabs(pdy - (static_cast<double>(F(fo, oy)) - objrow.sizeoffset)) < half))
        return false;
    return F(fo, okind) < 500;  // sparks, blocks and platforms never touch
}

bool DizudiPreTest(int fo) {
    return F(fo, okind) == 8 && F(fo, ostate) != StateFrozen &&
           F(fo, ostate) != StateSquashed && pfall > 1;
}
