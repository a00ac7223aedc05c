// Sinking blocks and the moving platforms.
#include <cmath>

#include "play/movers/movers.h"
#include "play/movers/rules.h"

namespace movers {

void Sink(int fo) {
    float* const o = RowOf(fo);
    // No floor holds a crumbled block: it falls out of the level.
    Gravity(o, 0.2f);
    FallCap(o, 12.0f);
}

void PlatH(int fo) {
    float* const o = RowOf(fo);
    // Eases near the ends of its range; the hero riding it was carried by the same factor.
    const float f = PlatEdgeFactor(o[ox], o[olo], o[ohi]);
    o[ox] += f * o[oxs];
    if (o[ox] < o[olo]) o[oxs] = std::fabs(o[oxs]);
    if (o[ox] > o[ohi]) o[oxs] = -std::fabs(o[oxs]);
}

void PlatV(int fo) {
    float* const o = RowOf(fo);
    if (o[oy] < o[olo]) o[oys] = std::fabs(o[oys]);
    if (o[oy] > o[ohi]) o[oys] = -std::fabs(o[oys]);
}

}  // namespace movers
