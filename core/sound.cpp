/*
 * Effects take the channel slots 20 to 255 in turn through LChan, while music keeps one channel of
 * its own in MusicChannel. Every audio call goes through the SoundAudio table, which starts as the
 * platform's functions and can be swapped for a recorder. Each volume multiplies a setting by the
 * master setting and scales the product down to a fraction.
 */
#include "core/sound.h"

#include <cmath>

#include "core/random.h"
#include "core/settings.h"

std::array<pf::Channel, 260> Channel{};
std::array<pf::Sound, 201> sfx{};
int LChan = ChanSfx;
pf::Channel MusicChannel = 0;

namespace {
const SoundOps kPlatform{pf::AllocChannel,   pf::FreeChannel,      pf::CueSound,
                         pf::ResumeChannel,  pf::StopChannel,      pf::ChannelPlaying,
                         pf::SetChannelVolume, pf::SetChannelPan,  pf::SetChannelRate};

// A value that is not a number becomes the lower bound.
float Clamp(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;
    return v > hi ? hi : v;
}
}  // namespace

SoundOps SoundAudio = kPlatform;
const SoundOps& PlatformSound() { return kPlatform; }

void StopIfPlaying(pf::Channel& ch) {
    if (ch == 0 || !SoundAudio.ChannelPlaying(ch)) return;
    SoundAudio.StopChannel(ch);
    SoundAudio.FreeChannel(ch);
    ch = 0;
}

int PlaySFXSound(pf::Sound s, float rate, float vol, float pan) {
    // LChan moves before use, so the first effect goes to slot 21 and the one after slot 255 goes
    // to 20; slot 256 is never reached.
    LChan += 1;
    if (LChan >= 256) LChan = ChanSfx;
    vol = Clamp(vol, 0, 1);
    rate = Clamp(rate, 0.25f, 4);
    pan = Clamp(pan, -1, 1);
    pf::Channel& ch = Channel[static_cast<size_t>(LChan)];
    StopIfPlaying(ch);
    // A channel that has gone silent keeps its handle and is reused without a new allocation.
    if (ch == 0) ch = SoundAudio.AllocChannel();
    if (ch == 0 || s == 0) return 0;
    SoundAudio.CueSound(s, ch);
    // With Sound 50, Master 50 and vol 1, this gives 2500 / 10000 = 0.25.
    const float v = static_cast<float>(VolumeProduct(Options[OptSound], Options[OptMaster])) / 100.0f / 100.0f * vol;
    SoundAudio.SetChannelVolume(ch, v);
    SoundAudio.SetChannelPan(ch, pan);
    SoundAudio.SetChannelRate(ch, rate);
    SoundAudio.ResumeChannel(ch);
    return 0;
}

int PlaySFX(int n, float rate, float vol, float pan) {
    if (n < 1 || n > 200) return 0;
    // Effects off or the file absent: the slot rotation does not move either.
    if (Options[OptSound] <= 0 || sfx[static_cast<size_t>(n)] == 0) return 0;
    return PlaySFXSound(sfx[static_cast<size_t>(n)], rate, vol, pan);
}

int PlaySFXS(int n, float rate) {
    const double pan = RandFloat(-0.4, 0.4);
    const double jitter = RandFloat(-0.001, 0.001);
    return PlaySFX(n, static_cast<float>(rate + jitter), 1.0f, static_cast<float>(pan));
}

int PlayMusic(pf::Sound sound) {
    // With music off this returns before the stop, so a piece that is already playing is left as
    // it is.
    if (Options[OptMusic] <= 0) return 0;
    if (MusicChannel != 0) {
        SoundAudio.StopChannel(MusicChannel);
        SoundAudio.FreeChannel(MusicChannel);
        MusicChannel = 0;
    }
    MusicChannel = SoundAudio.AllocChannel();
    if (MusicChannel == 0) return 0;
    SoundAudio.CueSound(sound, MusicChannel);
    // The divisor here is 90, not 100: Music 50 and Master 50 give 2500 / 9000 ≈ 0.28.
    const float v = static_cast<float>(VolumeProduct(Options[OptMusic], Options[OptMaster])) / 100.0f / 90.0f;
    SoundAudio.SetChannelVolume(MusicChannel, v);
    SoundAudio.ResumeChannel(MusicChannel);
    return 0;
}
