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
#include "tools/shared/cli.h"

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

const char* const kHelp =
    "usage: songwav NAME SEED TEMPO OUT.wav [SECONDS] [--data WEEK_FOLDER] [--master N] [--music N]\n"
    "Renders a song of the game's music player to a 16-bit stereo WAV file, headless, with the\n"
    "game's own player and mixer; one command line always gives the same file.\n"
    "\n"
    "arguments:\n"
    "  NAME                 the song file music/NAME.ini of the week folder (World_01, BossBattle...),\n"
    "                       or a file NAME.ogg of the week folder (Theme.ogg, Closure.ogg) played as\n"
    "                       the title and the credits play it (SEED and TEMPO are then not used)\n"
    "  SEED                 the song's seed (a whole number)\n"
    "  TEMPO                the tempo, above 0\n"
    "  OUT.wav              the file to write\n"
    "  SECONDS              the length, above 0 and at most 3600 (default 30)\n"
    "options:\n"
    "  --data WEEK_FOLDER   the week folder (default: Files/<week> beside the program)\n"
    "  --master N           the master volume, 0 to 100 (default 50)\n"
    "  --music N            the music volume, 0 to 100 (default 50)\n"
    "  -h, --help           this help\n"
    "\n"
    "example:\n"
    "  ./songwav World_01 7 120 world1.wav 10\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> pos;
    char week[8];
    std::snprintf(week, sizeof week, "%03d", build::GameWeek % 1000);
    std::string data = pf::ProgramDir() + "/Files/" + week;
    int master = 50, musicLevel = 50;
    tools::Cli cli(argc, argv, "songwav", kHelp);
    while (!cli.Done()) {
        const std::string a = cli.Word();
        if (a == "--data") {
            data = cli.Value(a, "a folder");
        } else if (a == "--master") {
            master = static_cast<int>(cli.NumberOf(a, 0, 100, "volumes are 0 to 100", "a volume"));
        } else if (a == "--music") {
            musicLevel = static_cast<int>(cli.NumberOf(a, 0, 100, "volumes are 0 to 100", "a volume"));
        } else if (tools::Cli::IsOption(a)) {
            cli.Fail(a + ": no such option");
        } else {
            pos.push_back(a);
        }
    }
    if (pos.size() < 4) cli.Fail("needs NAME SEED TEMPO OUT.wav");
    if (pos.size() > 5) cli.Fail(pos[5] + ": one word too many");
    const std::string name = pos[0];
    const int seed = static_cast<int>(cli.Number("SEED", pos[1], -2147483647L - 1, 2147483647L, "not a whole number"));
    const int tempo = static_cast<int>(cli.Number("TEMPO", pos[2], 1, 100000, "a tempo above 0"));
    const std::string out = std::filesystem::absolute(pos[3]).string();
    double seconds = 30.0;
    if (pos.size() == 5) {
        char* end = nullptr;
        seconds = std::strtod(pos[4].c_str(), &end);
        if (end == pos[4].c_str() || *end != 0 || !(seconds > 0.0 && seconds <= 3600.0))
            cli.Fail("SECONDS " + pos[4] + ": a length above 0 and at most 3600");
    }

    if (!pf::ChangeDir(data)) {
        std::fprintf(stderr, "songwav: no week folder %s\n", data.c_str());
        return 1;
    }
    pf::UseVirtualClock(true, 0);
    Options[OptMaster] = master;
    Options[OptMusic] = musicLevel;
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
