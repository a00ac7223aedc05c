#include "play/movers/dispatch.h"

#include "level/world.h"
#include "play/movers/movers.h"
#include "play/rowvalues.h"

namespace {

using Mover = void (*)(int);

// By movement type 0..29.
constexpr Mover kByType[30] = {
    movers::Straight, movers::Bounce,   movers::Walk,      movers::Hop,      movers::Leap,
    movers::Still,    movers::ShootLeft, movers::ShootRight, movers::Chase,  movers::Sink,
    movers::PlatH,    movers::PlatV,    movers::GiftLeap,  movers::Pace,     movers::Surge,
    movers::Step,     movers::Burrow,   movers::BossLob,   movers::Lob,      movers::BossShoot,
    movers::Home,     movers::Bomber,   movers::Bomb,      movers::ChaseHop, movers::BossToss,
    movers::HopWalk,  movers::BossDrop, movers::Hover,     movers::Dash,     movers::Return,
};

}  // namespace

void MovementStep(int fo) {
    // Something riding a platform lands on it rather than on the cells below.
    if (objrow.platTop < 5000) objrow.landY1 = objrow.platTop;

    const float m = Obj[fo * ObjFields + omove];
    // Only whole numbers name a type; fractions, NaN and the gaps run nothing.
    if (m >= 0.0f && m <= 29.0f && m == static_cast<float>(static_cast<int>(m))) {
        kByType[static_cast<int>(m)](fo);
    } else if (m == static_cast<float>(MoveRise)) {
        movers::Rise(fo);
    } else if (m == static_cast<float>(MoveDebris)) {
        movers::Debris(fo);
    } else if (m == static_cast<float>(MoveDebrisFall)) {
        movers::DebrisFall(fo);
    }
}
