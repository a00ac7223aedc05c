// The end credits' stage and its back layer: the stars, the floor and the parade written
// into the cell grid, the clocks that recolour and reshuffle the back layer, and the
// back layer's drawing with its colour waves and wobble.
#include <cmath>

#include "state/display.h"
#include "core/draw.h"
#include "frame/frame.h"
#include "core/ink.h"
#include "core/num.h"
#include "core/random.h"
#include "core/stars.h"
#include "core/timeutil.h"
#include "frontend/credits.h"
#include "state/title.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"

namespace {
constexpr int LayerCols = 61;  // the back layer: columns 0..60, rows 0..18, fixed on screen
constexpr int LayerRows = 19;
constexpr int BaseInk = 11;
constexpr int AccentInk = 15;
constexpr int ShufflePeriod = 250;
constexpr int InkPeriod = 2000;
constexpr int PatternPeriod = 8000;
// The screen y of the last of the 123 text lines, relative to credscroll.
constexpr float LastLine = 3416;

// The back layer's angles are whole degrees. Reduced to 0..359 first, the ones whose sine or
// cosine is 0, 1/2 or 1 (signed) come out exact: a residue such as sin(180) = 1e-16 would
// otherwise truncate a wobble offset of -64 to -63.
constexpr double kDeg = 3.14159265358979323846 / 180.0;
int Reduce(int deg) {
    const int d = deg % 360;
    return d < 0 ? d + 360 : d;
}
double Sin(int deg) {
    const int d = Reduce(deg);
    switch (d) {
        case 0: case 180: return 0.0;
        case 90: return 1.0;
        case 270: return -1.0;
        case 30: case 150: return 0.5;
        case 210: case 330: return -0.5;
        default: return std::sin(d * kDeg);
    }
}
double Cos(int deg) {
    const int d = Reduce(deg);
    switch (d) {
        case 90: case 270: return 0.0;
        case 0: return 1.0;
        case 180: return -1.0;
        case 60: case 300: return 0.5;
        case 120: case 240: return -0.5;
        default: return std::cos(d * kDeg);
    }
}

// A clock fires once its due time has passed; the test is a difference, so a wrapping
// millisecond clock does not stop it. A firing moves the due time on by one period.
bool Fires(uint32_t& due, int period) {
    if (static_cast<int32_t>(MMillisecs() - due) <= 0) return false;
    due += static_cast<uint32_t>(period);
    return true;
}

void Reshuffle() {
    for (int c = 0; c < LayerCols; ++c)
        for (int r = 0; r < LayerRows; ++r) gridb[static_cast<size_t>(GridAt(c, r))] = RandInt(0, 19);
}

void PatternStep(CreditsRun& run) {
    ++run.patterncount;
    Jumpy[JumpyPattern] += 1;
    if (run.patterncount < 4) Jumpy[JumpyPattern] = 1;
    if (Jumpy[JumpyPattern] == 10) Jumpy[JumpyPattern] = 2;
    if (run.patterncount > 11) Jumpy[JumpyColourWave] = RandInt(0, 4);
    if (run.patterncount > 15) {
        Jumpy[JumpyWobble] += 1;
        if (Jumpy[JumpyWobble] == 7) Jumpy[JumpyWobble] = 1;
    }
    if (run.patterncount == 6) {
        Jumpy[JumpyBounce] = 1;
        Jumpy[JumpyBounceStep] = 8;
    }
    const int pattern = Jumpy[JumpyPattern];
    for (int c = 0; c < LayerCols; ++c)
        for (int r = 0; r < LayerRows; ++r)
            gridbi[static_cast<size_t>(GridAt(c, r))] = PatternAccent(pattern, c, r) ? AccentInk : BaseInk;
}

// What a colour-wave mode adds to the three channels of tile (c, r); s is Sin(w).
void ColourWave(int mode, int c, int r, double s, double& dr, double& dg, double& db) {
    switch (mode) {
        case 1:
            dr = 35 * Sin(4 * c + 7 * r) * s - 55 * Cos(8 * r - 3 * c) * s;
            dg = -45 * Sin(7 * c + 4 * r) * s + 45 * Cos(8 * c - 3 * r) * s;
            db = 55 * Cos(4 * c + 7 * r) * s - 35 * Sin(8 * r - 3 * c) * s;
            break;
        case 2:
            dr = -45 * Sin(3 * c + 7 * r) * s + 45 * Cos(8 * r - 4 * c) * s;
            dg = 55 * Sin(7 * c + 3 * r) * s - 35 * Cos(8 * c - 4 * r) * s;
            db = -35 * Cos(3 * c + 7 * r) * s + 55 * Sin(8 * r - 4 * c) * s;
            break;
        case 3:
            dr = -55 * Sin(2 * c + 12 * r) * s - 35 * Cos(16 * r - c) * s;
            dg = 35 * Sin(12 * c + 2 * r) * s + 55 * Cos(16 * c - r) * s;
            db = -45 * Cos(2 * c + 12 * r) * s - 45 * Sin(16 * r - c) * s;
            break;
        case 4:
            dr = 45 * Sin(6 * c + 2 * r) * s + 35 * Cos(4 * r - 16 * c) * s;
            dg = -45 * Sin(2 * c + 6 * r) * s - 35 * Cos(4 * c - 16 * r) * s;
            db = 45 * Cos(6 * c + 2 * r) * s + 35 * Sin(4 * r - 16 * c) * s;
            break;
        default: dr = dg = db = 0; break;
    }
}

// The wobble terms of tile (c, r) at phase w; a mode that leaves an axis at rest adds 0.
void Wobble(int mode, int c, int r, int w, double& tx, double& ty) {
    tx = ty = 0;
    switch (mode) {
        case 1: tx = 32 * Sin(w + 8 * r); break;
        case 2: ty = 32 * Sin(w + 8 * c); break;
        case 3:
            tx = 32 * Sin(w - 3 * c);
            ty = -32 * Cos(w + 3 * r);
            break;
        case 4:
            tx = 32 * Sin(w + 3 * c);
            ty = -32 * Sin(w - 3 * r);
            break;
        case 5:
            tx = 32 * Sin(w + 6 * c - 6 * r);
            ty = -32 * Cos(w + 6 * c - 6 * r);
            break;
        case 6:
            tx = 32 * Sin(w - 6 * c - 6 * r);
            ty = -32 * Cos(w - 6 * c - 6 * r);
            break;
        default: break;
    }
}
}  // namespace

bool PatternAccent(int pattern, int c, int r) {
    switch (pattern) {
        case 2: return r % 4 < 2;
        case 3: return c % 4 < 2;
        case 4: return r % 2 == 0;
        case 5: return c % 2 == 0;
        case 6: return (r + c) % 4 < 2;
        case 7: return (r + 1000 - c) % 4 < 2;
        case 8: return (r + c) % 2 == 0;
        case 9: return (r / 2 + c / 2) % 2 == 1;
        default: return false;
    }
}

int CreditsStage() {
    ScatterStars();
    // Kinds 1..4 and 6..50 every tenth column from 77; kind 5 shares its name with 6.
    int parade = -6;
    wavewimbletoe = 0;
    for (int c = 0; c < GridCols; ++c) {
        for (int r = 0; r <= 18; ++r) {
            const size_t i = static_cast<size_t>(GridAt(c, r));
            grid[i] = CellEmpty;
            if (r == 12) grid[i] = CellFloor;
            if (r == 11 && c % 10 == 7) {
                ++parade;
                if (parade == 6) parade = 7;
                if (parade > 1 && parade < 52) grid[i] = parade + 99;
            }
            gridb[i] = RandInt(0, 19);
            gridbi[i] = BaseInk;
        }
    }
    for (int i = 0; i <= 90; ++i) CPal[static_cast<size_t>(i)] = 0;
    return 0;
}

int CreditsHead(CreditsRun& run) {
    CLS3d(1);
    scrx += 2.3f * run.timefactor;
    if (++run.paradeanim > 26) run.paradeanim = 0;
    ResetDraw();
    SweepInk(run.sweepstep);
    int& bounce = Jumpy[JumpyBounce];
    if (bounce > 0 && bounce < 100 && credscroll + LastLine > 64) ++bounce;

    if (Fires(run.shuffledue, ShufflePeriod) && run.inkcount > 28) Reshuffle();
    if (Fires(run.inkdue, InkPeriod)) {
        ++run.inkcount;
        inkRND();
        if (run.inkcount < 13) {
            InkCPC();
            run.sweepstep = 7;
        }
    }
    if (Fires(run.patterndue, PatternPeriod)) PatternStep(run);
    return 0;
}

int BackLayer() {
    const int w = wavewimbletoe;
    const double s = Sin(w);
    const int wave = Jumpy[JumpyColourWave];
    const int wobble = Jumpy[JumpyWobble];
    for (int c = 0; c < LayerCols; ++c) {
        for (int r = 0; r < LayerRows; ++r) {
            const size_t i = static_cast<size_t>(GridAt(c, r));
            int n = gridbi[i];
            if (n < 0 || n > 27) n = 13;
            const float r0 = 0.4f * static_cast<float>(CPal[static_cast<size_t>(3 * n)]);
            const float g0 = 0.4f * static_cast<float>(CPal[static_cast<size_t>(3 * n + 1)]);
            const float b0 = 0.4f * static_cast<float>(CPal[static_cast<size_t>(3 * n + 2)]);
            double dr, dg, db;
            ColourWave(wave, c, r, s, dr, dg, db);
            SetCol(static_cast<float>(r0 + dr), static_cast<float>(g0 + dg),
                   static_cast<float>(b0 + db), 1);
            double tx, ty;
            Wobble(wobble, c, r, w, tx, ty);
            const int xo = TruncInt(-64 + tx);
            const int yo = TruncInt(-64 + ty);
            putb(7, static_cast<float>(64 * c - 64 + xo), static_cast<float>(64 * r - 128 + cy + yo),
                 gridb[i] + 50);
        }
    }
    return 0;
}
