#include "play/objdraw.h"

#include <cmath>

#include "core/draw.h"
#include "core/ink.h"
#include "core/num.h"
#include "level/world.h"
#include "platform/gfx.h"
#include "state/camera.h"
#include "play/rowvalues.h"

namespace {
constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr float kGlow = 1.2f;
constexpr int kPickupSheet = 2;

// Kinds 51..99 have no sheet; nothing makes them.
bool IsRosterKind(float kind) { return kind > 0.0f && kind < 51.0f; }
}  // namespace

void ObjectTint(int fo) {
    const float* const o = &Obj[fo * ObjFields];
    if (o[ostate] == StateFrozen) {
        Ink(20, 0.0f, 0.0f, 1.0f);
        return;
    }
    int c = TruncInt(o[ocol]);
    if (c < 0 || c > 27) c = 13;  // as Ink reads a colour it does not have
    const int p = TruncInt(o[ocolx]), q = TruncInt(o[ocoly]);
    float r = static_cast<float>(CPal[3 * c]);
    float g = static_cast<float>(CPal[3 * c + 1]);
    float b = static_cast<float>(CPal[3 * c + 2]);
    // Colour 26 is the plain creature colour and never shimmers; 27 does here.
    if ((p != 0 || q != 0) && c != 26) {
        r = static_cast<float>(static_cast<double>(r) + 55.0 * std::sin((4 * p + 7 * q) * kDeg) -
                               65.0 * std::cos((8 * q - 3 * p) * kDeg));
        g = static_cast<float>(static_cast<double>(g) - 75.0 * std::sin((4 * q + 7 * p) * kDeg) +
                               75.0 * std::cos((8 * p - 3 * q) * kDeg));
        b = static_cast<float>(static_cast<double>(b) + 65.0 * std::cos((4 * p + 7 * q) * kDeg) -
                               55.0 * std::sin((8 * q - 3 * p) * kDeg));
    }
    SetCol(r, g, b, 1.0f);
}

void DrawObject(int fo) {
    float* const o = &Obj[fo * ObjFields];
    const int size = objrow.sizefactor, facing = objrow.facing;
    SetSize(static_cast<float>(facing * size), static_cast<float>(size));
    // Worked out again: the hit scan may have changed the size since the row's head.
    const int lift = SizeOffset(size);
    SetRot(o[oang]);
    const float x = o[ox] - scrx;
    const float y = o[oy] - static_cast<float>(lift);

    // The appear: a spinning ghost at full size, the creature growing under it.
    if (o[ostate] < 0.0f) {
        o[ostate] = o[ostate] + 0.5f;
        const float shrink = static_cast<float>(1.0 - std::fabs(o[ostate]) / 60.0);
        const float f = static_cast<float>(size) * shrink;
        SetRot(0.0f - o[ostate] * 32.0f);
        SetCol(255, 255, 255, 0.5f);
        if (IsRosterKind(o[okind]))
            put(SpriteSheet(o[okind]), x, y, SpriteFrame(o[okind], o[oanim]), kGlow);
        SetRot(o[ostate] * 8.0f);
        SetSize(static_cast<float>(facing) * f, f);
    }

    // A hat item carries the picture of the creature it was, unlifted.
    if (o[okind] == KindHat) {
        Ink(255, 255.0f, 255.0f, 1.0f);
        const float hat = o[ostate] - StateHatItem;
        put(SpriteSheet(hat), x, o[oy], SpriteFrame(hat, 0.0f), kGlow);
    }

    ObjectTint(fo);

    if (o[omove] == MoveDebris || o[omove] == MoveDebrisFall) pf::SetAlpha(o[oalpha] * 0.8f);

    const float k = o[okind];
    if (k > 5000.0f && k < 5100.0f) put(world + 2, x, y, TruncInt(k - 5001.0f), kGlow);
    if (k > 1000.0f && k < 1100.0f) put(world + 2, x, y, TruncInt(k - 1001.0f), kGlow);
    if (k > 500.0f && k < 600.0f) star(x, y, TruncInt(k - 501.0f));
    if (k > 100.0f && k < 200.0f && k != KindWimbletoe)
        put(kPickupSheet, x, y, TruncInt(k - 101.0f), kGlow);
    if (k == KindWimbletoe) {
        const double bob = static_cast<double>(y) + 6.0 * std::sin(wavewimbletoe * kDeg);
        put(kPickupSheet, x, static_cast<float>(bob), KindWimbletoe - 101, kGlow);
    }
    if (IsRosterKind(k)) put(SpriteSheet(k), x, y, SpriteFrame(k, o[oanim]), kGlow);
}
