// Sound-effect helpers, and the audio channel slots shared by the effects and the music.
#pragma once
#include <array>

#include "platform/audio.h"

constexpr int SfxLevelStart = 28;
constexpr int SfxGift = 38;
constexpr int SfxAward = 39;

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

// Plays effect n on the next effect channel. Makes no random draws.
void PlaySFX(int n, float rate, float vol, float pan);
// Plays effect n at about rate with a random pan: draws the pan RandFloat(-0.4, 0.4), then
// the rate jitter RandFloat(-0.001, 0.001), whether or not sound is on.
void PlaySFXS(int n, float rate);
// Plays a loaded sound (rather than an effect number) on the next effect channel by the
// same channel steps and volume scaling as PlaySFX; the badge sound goes out this way.
void PlaySFXSound(pf::Sound s, float rate, float vol, float pan);
