// Sample banks, stopping and stereo width.
#include <array>
#include <string>

#include "core/log.h"
#include "core/sound.h"
#include "music/backend.h"
#include "music/internal.h"
#include "music/music.h"
#include "platform/files.h"

// Every drum kit is decoded once and kept: a song start then only points its drum slots at
// two kits instead of reading sixteen files in the frame its tune starts. The drum slots
// borrow these sounds; only the kit table frees them.
std::array<std::array<pf::Sound, 9>, 5> QVRM_Kit{};

namespace {

pf::Sound KitSound(int kit, int n) {
    pf::Sound& s = QVRM_Kit[static_cast<size_t>(kit)][static_cast<size_t>(n)];
    if (s == 0) {
        const std::string path = "music/d" + std::to_string(kit) + "-" + std::to_string(n) + ".wav";
        s = QVRM_Audio.LoadSound(path);
        if (s == 0) LogLoadFailure(path);
    }
    return s;
}

void FreeKits() {
    for (auto& kit : QVRM_Kit)
        for (pf::Sound& s : kit) {
            if (s != 0) QVRM_Audio.FreeSound(s);
            s = 0;
        }
}

}  // namespace

void QVRM_UseKit(int base, int kit) {
    for (int n = 1; n <= 8; ++n) QVRM_inst[static_cast<size_t>(base + n)] = KitSound(kit, n);
}

void QVRM_LoadSlot(int slot, const std::string& path) {
    const pf::Sound s = QVRM_Audio.LoadSound(path);
    if (s == 0) LogLoadFailure(path);
    const pf::Sound old = QVRM_inst[slot];
    QVRM_inst[slot] = s;
    if (old != 0 && old != s) QVRM_Audio.FreeSound(old);
}

int QVRM_Load() {
    static const char* const kBanks[4] = {nullptr, "bass", "lead", "accompany"};
    // A second pass (new data) decodes every kit afresh.
    FreeKits();
    for (int kit = 1; kit <= 4; ++kit)
        for (int n = 1; n <= 8; ++n) KitSound(kit, n);
    QVRM_UseKit(0, 1);
    QVRM_UseKit(10, 3);
    for (int n = 1; n <= 8; ++n) {
        const std::string num = std::to_string(n);
        const std::string nn = (n < 10 ? "0" : "") + num;
        for (int k = 1; k <= 3; ++k) {
            const std::string path = std::string("music/") + kBanks[k] + nn + ".wav";
            // Anything at the path counts, even when it will not load.
            if (!pf::IsFile(path) && !pf::IsFolder(path)) continue;
            QVRM_PatternHave[k] = n;
            QVRM_LoadSlot(10 * (k + 1) + n, path);
        }
    }
    return 0;
}

int QVRM_Stop() {
    QVRM_Playing = 0;
    for (int slot = 0; slot < 20; ++slot) {
        const pf::Channel c = Channel[slot];
        if (c == 0) continue;
        if (QVRM_Audio.ChannelPlaying(c)) QVRM_Audio.StopChannel(c);
        QVRM_Audio.FreeChannel(c);
        Channel[slot] = 0;
    }
    return 0;
}

int QVRM_Pan(float separation) {
    QVRM_StereoSeperation = separation;
    return 0;
}
