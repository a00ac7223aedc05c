// The lobbing boss: it stands in its column, throws bananas and leaps with a gift.
#include "core/sound.h"
#include "level/world.h"
#include "state/game.h"
#include "play/movers/boss.h"
#include "play/movers/movers.h"
#include "play/movers/rules.h"

namespace movers {

void BossLob(int fo) {
    float* const o = RowOf(fo);
    Gravity(o, 0.3f);
    HeavyFall(o);
    FallCap(o, 14.0f);
    WallTurn(o, false);
    BossThrow(o, KindBanana, SfxBossThrow, -40.0f * static_cast<float>(objrow.sizefactor));
    if (ocofall < 0) ocofall = 0;
    PerchHold(o);
    BossLandings(o, HighLeapRule);
}

}  // namespace movers
