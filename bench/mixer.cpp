// Cost of the software mixer: 40 channels at mixed rates, stereo and mono sounds, mixed in
// device-sized blocks. Prints the time per block and the share of real time it takes.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio.h"
#include "tools/shared/cli.h"

const char* const kHelp =
    "usage: bench_mixer\n"
    "Cost of the software mixer: 40 channels at mixed rates, mixed in device-sized blocks;\n"
    "prints the time per block and the share of real time it takes.\n"
    "\n"
    "options:\n"
    "  -h, --help   this help\n"
    "\n"
    "example:\n"
    "  ./bench_mixer\n";

int main(int argc, char** argv) {
    tools::Cli cli(argc, argv, "bench_mixer", kHelp);
    cli.NoMore("takes no arguments");
    constexpr int kChannels = 40;
    constexpr int kBlock = 1024;
    constexpr int kSeconds = 20;
    // These are 30 seconds of samples at 44,100 a second (1,323,000). Created at 22,050 Hz below,
    // that is 60 seconds of sound.
    std::vector<short> tone(44100 * 30);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<short>(12000 * std::sin(static_cast<double>(i) * 0.05));
    const pf::Sound s = pf::CreateSound(tone, 22050);
    std::vector<pf::Channel> ch;
    for (int i = 0; i < kChannels; ++i) {
        const pf::Channel c = pf::AllocChannel();
        pf::CueSound(s, c);
        pf::SetChannelVolume(c, 0.3f);
        // i % 5 gives pans of -0.8, -0.4, 0, 0.4 and 0.8.
        pf::SetChannelPan(c, (i % 5 - 2) * 0.4f);
        // i % 8 gives eight rates, from 0.5 to 2.25 in steps of 0.25.
        pf::SetChannelRate(c, 0.5f + 0.25f * (i % 8));
        pf::ResumeChannel(c);
        ch.push_back(c);
    }
    // Two floats for each of the block's frames, for the stereo output.
    std::vector<float> out(kBlock * 2);
    // Whole blocks for 20 seconds of output: at a MixRate of 44,100 that is 882,000 / 1,024 = 861
    // blocks after integer division.
    const int blocks = kSeconds * pf::MixRate / kBlock;
    const auto t0 = std::chrono::steady_clock::now();
    for (int b = 0; b < blocks; ++b) pf::MixAudio(out.data(), kBlock);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const double blockMs = ms / blocks;
    // One block's length in real time: 1,024 frames at 44,100 Hz is about 23.2 ms, so the printed
    // percentage is the share of that spent mixing.
    const double realMs = 1000.0 * kBlock / pf::MixRate;
    std::printf("%d channels: %.4f ms per %d-frame block (%.2f%% of real time)\n", kChannels, blockMs,
                kBlock, 100.0 * blockMs / realMs);
    int playing = 0;
    for (pf::Channel c : ch) playing += pf::ChannelPlaying(c);
    std::printf("still playing: %d\n", playing);
    return 0;
}
