/*
 * Fills the audio operations table with the platform mixer's functions. QVRM_Audio starts as a
 * copy that tests may replace, and QVRM_PlatformAudio returns the platform table.
 */
#include "music/backend.h"

namespace {
pf::Sound Load(const std::string& path) { return pf::LoadSound(path); }
const QVRM_AudioOps kPlatform = {
    Load,
    pf::FreeSound,
    pf::AllocChannel,
    pf::FreeChannel,
    pf::CueSound,
    pf::ResumeChannel,
    pf::StopChannel,
    pf::ChannelPlaying,
    pf::SetChannelVolume,
    pf::SetChannelPan,
    pf::SetChannelRate,
};
}  // namespace

QVRM_AudioOps QVRM_Audio = kPlatform;

const QVRM_AudioOps& QVRM_PlatformAudio() { return kPlatform; }
