// The player's grid cell, and the fall out of the bottom of the playfield: back in at the
// top, the fall awards, and a life lost over water.
#include "core/num.h"
#include "core/sound.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "state/hero.h"
#include "play/player_step.h"
#include "play/touch.h"
#include "records/awards.h"

namespace {

constexpr int kWaterRow = 14;  // the top row of a level's water

void Drown() {
    if (!(pmx > -1 && pmx < GridCols)) return;
    if (grid[GridAt(pmx, kWaterRow)] != CellWater || pshield != 0) return;
    LoseLife();
    const float x = static_cast<float>(pdx) + scrx;
    Smash(x, static_cast<float>(pdy), 6, 8.0f, 4);
    Smash(x, 10.0f, 6, 8.0f, 4);  // where he comes back in
    PlaySFX(SfxLifeLost, 1.0f, 1.0f, 0.0f);
}

}  // namespace

void PlayerCell() {
    // Both quotients in double from the float position, truncated toward zero.
    pmx = TruncInt((static_cast<double>(px) + 32.0) / 64.0);
    pmy = TruncInt((static_cast<double>(py) - cy) / 64.0);
    if (pmy <= 13) return;
    py = -100.0f;
    ++screenfall;
    if (screenfall == 2) GiveAchieve(248);
    if (screenfall == 5) GiveAchieve(249);
    if (screenfall == 15) GiveAchieve(250);
    Drown();
}
