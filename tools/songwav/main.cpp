// Renders a song of the music player to a WAV file, headless, with the game's own player and
// mixer: songwav NAME SEED TEMPO OUT.wav [SECONDS] [--data WEEK_FOLDER] [--master N] [--music N]
// A NAME ending in ".ogg" is a file of the week folder (Theme.ogg, Closure.ogg) played as the
// title and the credits play it, at their music volume; SEED and TEMPO are then not used.
// The week folder defaults to Files/<week> beside this program. The drum kits are drawn from
// the random generator before the song seeds it, so the tool seeds it with the song seed
// first: one command line always gives the same file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "build_settings.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/sound.h"
#include "music/music.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace {

void Put16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
void Put32(std::FILE* f, uint32_t v) {
    Put16(f, static_cast<uint16_t>(v & 0xFFFF));
    Put16(f, static_cast<uint16_t>(v >> 16));
}

bool WriteWav(const std::string& path, const std::vector<float>& stereo) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t bytes = static_cast<uint32_t>(stereo.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    Put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 2);
    Put32(f, pf::MixRate);
    Put32(f, pf::MixRate * 4);
    Put16(f, 4);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, bytes);
    for (float x : stereo) {
        const float c = x > 1.0f ? 1.0f : x < -1.0f ? -1.0f : x;
        Put16(f, static_cast<uint16_t>(static_cast<int16_t>(c * 32767.0f)));
    }
    const bool ok = std::ferror(f) == 0;
    return std::fclose(f) == 0 && ok;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: songwav NAME SEED TEMPO OUT.wav [SECONDS] [--data WEEK_FOLDER] [--master N] [--music N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> pos;
    char week[8];
    std::snprintf(week, sizeof week, "%03d", build::GameWeek % 1000);
    std::string data = pf::ProgramDir() + "/Files/" + week;
    int master = 50, musicLevel = 50;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--data" || a == "--master" || a == "--music") && i + 1 < argc) {
            const std::string v = argv[++i];
            if (a == "--data") data = v;
            if (a == "--master") master = std::atoi(v.c_str());
            if (a == "--music") musicLevel = std::atoi(v.c_str());
        } else {
            pos.push_back(a);
        }
    }
    if (pos.size() < 4 || pos.size() > 5) return Usage();
    const std::string name = pos[0];
    const int seed = std::atoi(pos[1].c_str());
    const int tempo = std::atoi(pos[2].c_str());
    const std::string out = std::filesystem::absolute(pos[3]).string();
    const double seconds = pos.size() == 5 ? std::atof(pos[4].c_str()) : 30.0;
    if (tempo <= 0 || !(seconds > 0.0 && seconds <= 3600.0)) return Usage();

    if (!pf::ChangeDir(data)) {
        std::fprintf(stderr, "songwav: no week folder %s\n", data.c_str());
        return 1;
    }
    pf::UseVirtualClock(true, 0);
    Options[OptMaster] = master < 0 ? 0 : master > 100 ? 100 : master;
    Options[OptMusic] = musicLevel < 0 ? 0 : musicLevel > 100 ? 100 : musicLevel;
    const bool ogg = name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0;
    pf::Sound track = 0;
    if (ogg) {
        track = pf::LoadSound(name);
        if (track == 0) {
            std::fprintf(stderr, "songwav: cannot read %s in %s\n", name.c_str(), data.c_str());
            return 1;
        }
        PlayMusic(track);
    } else {
        QVRM_CreateTables();
        QVRM_Load();
        SeedRandom(seed);
        QVRM_NewSong(name, seed, tempo);
        if (QVRM_Playing == 0) {
            std::fprintf(stderr, "songwav: no song file music/%s.ini in %s\n", name.c_str(), data.c_str());
            return 1;
        }
    }

    // One game frame at 60 frames a second: the tick, then that frame's share of samples.
    const int64_t frames = static_cast<int64_t>(seconds * 60.0);
    std::vector<float> stereo;
    stereo.reserve(static_cast<size_t>(seconds * pf::MixRate * 2) + 4096);
    std::vector<float> block;
    for (int64_t n = 0; n < frames; ++n) {
        pf::AdvanceClock(static_cast<uint32_t>((n + 1) * 1000 / 60 - n * 1000 / 60));
        if (!ogg) QVRM_Play();
        const int count = static_cast<int>((n + 1) * pf::MixRate / 60 - n * pf::MixRate / 60);
        block.assign(static_cast<size_t>(count) * 2, 0.0f);
        pf::MixAudio(block.data(), count);
        stereo.insert(stereo.end(), block.begin(), block.end());
    }
    if (!ogg) QVRM_Stop();
    if (!WriteWav(out, stereo)) {
        std::fprintf(stderr, "songwav: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %s seed %d tempo %d, %.1f s\n", out.c_str(), name.c_str(), seed, tempo, seconds);
    return 0;
}
