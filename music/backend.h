// The music player's way to the mixer: a table of the few audio operations it uses. It
// points at the platform mixer; tests put a recording back end in its place.
#pragma once
#include <string>

#include "platform/audio.h"

struct QVRM_AudioOps {
    pf::Sound (*LoadSound)(const std::string& path);
    void (*FreeSound)(pf::Sound s);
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

// The operations in use.
extern QVRM_AudioOps QVRM_Audio;
// The platform mixer's operations.
const QVRM_AudioOps& QVRM_PlatformAudio();
