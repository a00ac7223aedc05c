// Sound-effect helpers.
#pragma once
#include "platform/audio.h"

constexpr int SfxLevelStart = 28;
constexpr int SfxGift = 38;
constexpr int SfxAward = 39;

// Plays effect n on the next effect channel. Makes no random draws.
void PlaySFX(int n, float rate, float vol, float pan);
// Plays effect n at about rate with a random pan: draws the pan RandFloat(-0.4, 0.4), then
// the rate jitter RandFloat(-0.001, 0.001), whether or not sound is on.
void PlaySFXS(int n, float rate);
// Plays a loaded sound (rather than an effect number) on the next effect channel by the
// same channel steps and volume scaling as PlaySFX; the badge sound goes out this way.
void PlaySFXSound(pf::Sound s, float rate, float vol, float pan);
