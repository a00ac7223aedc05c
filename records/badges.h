// Badges: per-game distinctions, one bit each of the game's badge word Mybadges.
#pragma once
#include <array>
#include <string>

inline constexpr int BadgeCount = 16;
extern std::array<std::string, BadgeCount> BadgeT;  // names by badge number; nothing fills them
extern int GameBadges;                              // number of badges

// Sets badge n (1..16) in Mybadges, queues its comment and plays the badge sound, every
// time it is called. Other numbers do nothing.
void GiveBadge(int n);
