// Audio: output drivers, sounds loaded to PCM, and our own software mixer of channels
// (volume, pan, rate, pause) running on the device's callback. Music uses the same mixer.
#pragma once
#include <string>
#include <vector>

namespace pf {

// Names of the output drivers that can actually open.
std::vector<std::string> AudioDrivers();
bool AudioDriverExists(const std::string& name);
// Opens the device on that driver ("" = default). False when it cannot.
bool SetAudioDriver(const std::string& name);
// Stops the device (its callback no longer runs once this returns) and lets the driver go.
void CloseAudio();
bool AudioDeviceOpen();

using Sound = int;  // 0 = empty
Sound LoadSound(const std::string& path);  // WAV or Ogg Vorbis, by content
// A sound made from mono 16-bit samples (tests, generated music).
Sound CreateSound(const std::vector<short>& mono, int rate);
void FreeSound(Sound s);
// The decoded samples of a loaded sound as the mixer holds them: 16-bit, interleaved, one or
// two channels. False for no sound.
bool SoundSamples(Sound s, std::vector<short>& pcm, int& channels, int& rate);

using Channel = int;  // 0 = none
Channel AllocChannel();
void FreeChannel(Channel c);
// Cues a sound on a channel, paused (nothing sounds until ResumeChannel).
void CueSound(Sound s, Channel c);
void ResumeChannel(Channel c);
void PauseChannel(Channel c);
void StopChannel(Channel c);
bool ChannelPlaying(Channel c);
void SetChannelVolume(Channel c, float v);  // 0..1
void SetChannelPan(Channel c, float p);     // -1 left .. 1 right
void SetChannelRate(Channel c, float r);    // playback rate factor; 0 is silent

// Mixes frames*2 interleaved stereo float samples at 44100 Hz, as the device callback does.
// Lets tests render the mixer offline.
void MixAudio(float* out, int frames);
constexpr int MixRate = 44100;

}  // namespace pf
