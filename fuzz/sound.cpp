// Sound files from outside: any bytes given to the WAV and Ogg Vorbis loaders either load
// into a sound the mixer can play or give 0, without harm.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("qv_fuzz_sound_" + std::to_string(::getpid()))).string();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    const pf::Sound s = pf::LoadSound(path);
    if (s) {
        static std::vector<float> out(2 * 512);
        const pf::Channel c = pf::AllocChannel();
        pf::CueSound(s, c);
        pf::SetChannelRate(c, size % 2 ? 10.0f : 0.5f);
        pf::ResumeChannel(c);
        for (int i = 0; i < 4 && pf::ChannelPlaying(c); ++i) pf::MixAudio(out.data(), 512);
        pf::FreeChannel(c);
        pf::FreeSound(s);
    }
    std::remove(path.c_str());
    return 0;
}
