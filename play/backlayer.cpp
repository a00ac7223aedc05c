/*
 * Draws the back tiles of a window of columns, each moved left by 0.6 of the scroll, one row above
 * the front tiles. BackLayerWindow picks the columns from that same shift, and DrawBackLayer walks
 * them with every grid row. Nothing is drawn while hat 24 is worn.
 */
#include "play/backlayer.h"

#include "core/draw.h"
#include "core/ink.h"
#include "core/num.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "state/hero.h"

namespace {
constexpr float kDepth = 0.6f;  // the back layer moves at this share of the camera
}

void BackLayerWindow(int& first, int& last) {
    // With scrx 1000 the start is 1000 * 0.6 / 64 - 2 = 7.375 before TruncInt, and the window
    // spans 31 columns; both ends are then clamped into 0..GridCols-1.
    first = TruncInt(static_cast<double>(scrx) * kDepth / 64.0 - 2.0);
    last = first + 30;
    if (first < 0) first = 0;
    if (last < 0) last = 0;
    if (first > GridCols - 1) first = GridCols - 1;
    if (last > GridCols - 1) last = GridCols - 1;
}

void DrawBackLayer() {
    if (pPower == 24) return;  // the squiggly hat hides it
    int first = 0, last = 0;
    BackLayerWindow(first, last);
    const double shift = static_cast<double>(scrx) * kDepth;
    for (int x = first; x <= last; ++x) {
        const float sx = static_cast<float>(TruncInt(64.0 * x - shift));
        // Rows 0 through 16, 17 in all; row 0 lands 64 px above cy.
        for (int y = 0; y <= 16; ++y) {
            const int at = GridAt(x, y);
            Inkb(gridbi[static_cast<size_t>(at)], static_cast<float>(3 * x),
                 static_cast<float>(2 * y), 1.0f);
            // One row higher than the front tiles.
            putb(world + 2, sx, static_cast<float>((y - 1) * 64 + cy),
                 gridb[static_cast<size_t>(at)] + 50);
        }
    }
}
