// Sample banks, stopping and stereo width.
#include <string>

#include "core/log.h"
#include "core/sound.h"
#include "music/backend.h"
#include "music/internal.h"
#include "music/music.h"
#include "platform/files.h"

void QVRM_LoadSlot(int slot, const std::string& path) {
    const pf::Sound s = QVRM_Audio.LoadSound(path);
    if (s == 0) LogLoadFailure(path);
    const pf::Sound old = QVRM_inst[slot];
    QVRM_inst[slot] = s;
    if (old != 0 && old != s) QVRM_Audio.FreeSound(old);
}

int QVRM_Load() {
    static const char* const kBanks[4] = {nullptr, "bass", "lead", "accompany"};
    for (int n = 1; n <= 8; ++n) {
        const std::string num = std::to_string(n);
        QVRM_LoadSlot(n, "music/d1-" + num + ".wav");
        QVRM_LoadSlot(10 + n, "music/d3-" + num + ".wav");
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
