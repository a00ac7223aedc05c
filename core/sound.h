// Sound-effect helpers and the audio channel slots. Effects rotate through the channel
// slots 20..255; slots 0..4 are the music player's tracks and 256 the first-opening splash.
#pragma once
#include <array>

#include "platform/audio.h"

constexpr int ChanDrumA = 0;
constexpr int ChanDrumB = 1;
constexpr int ChanBass = 2;
constexpr int ChanLead = 3;
constexpr int ChanAccomp = 4;
constexpr int ChanSfx = 20;
constexpr int ChanSplash = 256;

extern std::array<pf::Channel, 260> Channel;  // channel handles by slot, 0 = none yet
extern std::array<pf::Sound, 201> sfx;        // effect n (1..200) from "nnn.wav", 0 absent
extern int LChan;                             // the effect slot used last (20 at start)
extern pf::Channel MusicChannel;              // the channel PlayMusic started last, or 0

// Effect numbers.
constexpr int SfxJump = 1;
constexpr int SfxLand = 2;
constexpr int SfxAirJump = 3;
constexpr int SfxBreak = 4;
constexpr int SfxPickUp = 5;
constexpr int SfxThrow = 6;
constexpr int SfxCapture = 7;
constexpr int SfxTurn = 8;
constexpr int SfxLetter = 10;
constexpr int SfxToken = 11;
constexpr int SfxCrumble = 12;
constexpr int SfxLifeLost = 13;
constexpr int SfxSpit = 14;
constexpr int SfxFreeze = 17;
constexpr int SfxStomp = 19;
constexpr int SfxShot = 20;
constexpr int SfxSpring = 22;
constexpr int SfxHatOn = 23;
constexpr int SfxExtraLife = 24;
constexpr int SfxEat = 25;
constexpr int SfxBossThrow = 26;
constexpr int SfxBlip = 27;
constexpr int SfxLevelStart = 28;
constexpr int SfxLevelEnd = 29;
constexpr int SfxJoin = 30;
constexpr int SfxTrailLost = 31;
constexpr int SfxHatOn2 = 32;
constexpr int SfxHatOff = 33;
constexpr int SfxBoom = 34;
constexpr int SfxBossDown = 35;
constexpr int SfxBossHit = 36;
constexpr int SfxHpOut = 37;
constexpr int SfxGift = 38;
constexpr int SfxAward = 39;
constexpr int SfxHatBurst = 40;
constexpr int SfxSplat = 41;
constexpr int SfxSelect = 98;
constexpr int SfxCursor = 99;

// Plays effect n on the next effect channel. Makes no random draws.
int PlaySFX(int n, float rate, float vol, float pan);
// Plays effect n at about rate with a random pan: draws the pan RandFloat(-0.4, 0.4), then
// the rate jitter RandFloat(-0.001, 0.001), whether or not sound is on.
int PlaySFXS(int n, float rate);
// The channel steps of PlaySFX without its gates: the next effect slot in turn (a channel
// still playing there is cut off), the sound cued and started at the effect volume, which
// is 0 while effects are off. A missing sound (0) takes the slot and plays nothing. The
// badge sound goes out this way.
int PlaySFXSound(pf::Sound s, float rate, float vol, float pan);
// Stops a channel that is playing and forgets its handle; a silent one keeps its handle.
void StopIfPlaying(pf::Channel& ch);
// Plays a whole piece of music on the music channel, replacing the one playing.
int PlayMusic(pf::Sound sound);
// Two volume settings multiplied, as every volume is made. The settings file may hold any
// size of number, so the product is taken in 64 bits where 32 would wrap; a level above 1
// is the mixer's to hold.
inline long long VolumeProduct(int a, int b) { return static_cast<long long>(a) * b; }

// The audio operations the helpers use; tests put a recorder in their place.
struct SoundOps {
    pf::Channel (*AllocChannel)();
    void (*FreeChannel)(pf::Channel c);
    void (*CueSound)(pf::Sound s, pf::Channel c);
    void (*ResumeChannel)(pf::Channel c);
    void (*StopChannel)(pf::Channel c);
    bool (*ChannelPlaying)(pf::Channel c);
    void (*SetChannelVolume)(pf::Channel c, float v);
    void (*SetChannelPan)(pf::Channel c, float p);
    void (*SetChannelRate)(pf::Channel c, float r);
};
extern SoundOps SoundAudio;
const SoundOps& PlatformSound();
