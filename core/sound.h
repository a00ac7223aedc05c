// Audio channel slots shared by the sound effects and the music player.
#pragma once
#include <array>

#include "platform/audio.h"

// Slots 0..4 are the music player's five tracks, 20..255 rotate through the effects,
// 256 holds the first-opening splash. Nothing uses 5..19.
constexpr int ChanDrumA = 0;
constexpr int ChanDrumB = 1;
constexpr int ChanBass = 2;
constexpr int ChanLead = 3;
constexpr int ChanAccomp = 4;
constexpr int ChanSfx = 20;
constexpr int ChanSplash = 256;

extern std::array<pf::Channel, 260> Channel;
