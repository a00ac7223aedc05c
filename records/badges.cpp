#include "records/badges.h"

#include "state/assets.h"
#include "core/flags.h"
#include "core/sound.h"
#include "state/game.h"
#include "core/messages.h"

std::array<std::string, BadgeCount> BadgeT;
int GameBadges = BadgeCount;

void GiveBadge(int n) {
    if (n < 1 || n > BadgeCount) return;
    Mybadges = SetFlag(Mybadges, n, 1);
    // Badge n has its name at n when there is one; badge 16 has none.
    const std::string name = n < BadgeCount ? BadgeT[n] : std::string();
    AddComment(name + " : " + std::to_string(n), 1);
    PlaySFXSound(BadgeGet, 1.0f, 1.0f, 0.0f);
}
