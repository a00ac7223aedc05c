// Fuzzes the song-file reader, then builds patterns from whatever it stored.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "music/music.h"

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The memory file is made once and reused. Each run truncates and rewrites it, and the reader
    // opens it by its /proc path, so nothing is written to disk.
    static const int fd = memfd_create("songfile", 0);
    if (fd < 0) return 0;
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;

    // Both presets already lie inside the checked ranges, so the checks below pass or fail on what
    // the reader stored.
    QVRM_Many.fill(0);
    QVRM_Stretch.fill(-1);
    Check(QVRM_ReadSongFile("/proc/self/fd/" + std::to_string(fd)));
    for (int s = 0; s < 5; ++s) {
        Check(QVRM_Many[s] >= 0 && QVRM_Many[s] <= QVRM_MaxLines);
        const int m = QVRM_Stretch[s];
        Check(m == -2 || m == -1 || m == 0 || m == 1 || m == 2);
    }

    // A song's first few patterns from the lines just read.
    QVRM_SongSeed = static_cast<int>(size * 2654435761u);
    QVRM_SongAt = -1;
    QVRM_PatternAt = -1;
    QVRM_Chord.clear();
    // Reset the song's position state so each run starts with the same pattern sequence.
    QVRM_PatternTwo = {0, 0, 1, 2, 1, 2, 1, 2, 0, 0};
    for (int i = 0; i < 4; ++i) {
        QVRM_NextPattern();
        Check(QVRM_PatternAt >= 1);
        for (int t = 0; t < 5; ++t)
            for (int r = 0; r < 64; ++r) {
                // Each column t is stored 70 entries apart, and only its first 64 rows are
                // checked. Columns 0 and 1 must hold 0..9, the rest 0..3.
                const float v = QVRM_Pattern[70 * t + r];
                Check(t < 2 ? (v >= 0.0f && v <= 9.0f) : (v >= 0.0f && v <= 3.0f));
            }
    }
    return 0;
}
