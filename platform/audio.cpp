// Our own software mixer on SDL's audio callback.
//
// Sounds are kept as 16-bit PCM (mono or stereo) at their own sample rate and resampled
// on the fly (linear interpolation) by the channel's playback rate. A channel handle is
// only a number: the game allocates a fresh one for every music note and keeps effect
// channels for good, so handles are bound to a fixed table of voices while they hold a
// sound, and a voice whose sound has ended can be taken over by another handle. A handle
// that lost its voice simply reports not playing, and cueing on it binds a new voice.
//
// The voice table is shared with the device callback under one mutex; the callback holds
// it only while it mixes one buffer and never allocates or frees. Sample memory is never
// freed under that mutex either: letting go of a long sound takes a while, and the
// callback would wait for it (a gap in the sound). A call that drops a sound's last hold
// moves it out and lets it go once the mutex is released.
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/quiet_stderr.h"
#include "platform/testhooks.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

namespace pf {
namespace {

// Set while this thread holds gMix, so that releases under it can be counted for tests.
thread_local bool tMixHeld = false;
std::atomic<int> gReleased{0};
std::atomic<int> gReleasedUnderLock{0};

struct SoundData {
    std::vector<int16_t> pcm;  // interleaved frames
    int channels = 1;          // 1 or 2
    int rate = MixRate;
    int64_t frames = 0;

    SoundData() = default;
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;
    ~SoundData() {
        gReleased.fetch_add(1, std::memory_order_relaxed);
        if (tMixHeld) gReleasedUnderLock.fetch_add(1, std::memory_order_relaxed);
    }
};
using SoundRef = std::shared_ptr<const SoundData>;

constexpr int kVoices = 256;  // more than the game's 236 effect slots and 6 music channels
// Longest sound we agree to hold (about 50 minutes at 44.1 kHz); guards against files
// that would decode into an absurd amount of memory.
constexpr int64_t kMaxFrames = int64_t(1) << 27;

struct Voice {
    int owner = 0;  // channel handle bound to this voice, 0 = free
    // Shared with the sound table: a sound freed while a voice plays it goes on to its end
    // and is released with the voice's hold on it. The mixer never drops a hold (the memory
    // is let go by the game's thread, when the voice is bound again, stopped or freed).
    SoundRef snd;
    double pos = 0;  // position in source frames
    float vol = 1, pan = 0, rate = 1;
    bool paused = false;
    bool active = false;  // holds a sound that has not ended (paused or not)
};

std::mutex gMix;

// Holds gMix for a scope. A sound reference declared before it outlives it: whatever such
// a reference still holds is released after the unlock.
class MixLock {
public:
    MixLock() : lock_(gMix) { tMixHeld = true; }
    ~MixLock() { tMixHeld = false; }
    MixLock(const MixLock&) = delete;
    MixLock& operator=(const MixLock&) = delete;

private:
    std::lock_guard<std::mutex> lock_;
};

std::array<Voice, kVoices> gVoice;
// The loaded sounds, handle s at index s - 1. The mixing thread can still be running when
// the program exits, so the table silences every voice before its sounds go.
struct SoundTable : std::vector<SoundRef> {
    ~SoundTable() {
        std::array<SoundRef, kVoices> gone;
        const MixLock lock;
        for (size_t i = 0; i < gVoice.size(); ++i) {
            gVoice[i].active = false;
            gone[i] = std::move(gVoice[i].snd);
        }
    }
};
SoundTable gSounds;
int gLastChannel = 0;

SDL_AudioDeviceID gDevice = 0;
bool gAudioInit = false;  // SDL_AudioInit done by us
std::string gDriver;
bool gDriversKnown = false;
std::vector<std::string> gDrivers;

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// --- mixing (called with gMix held) --------------------------------------------------

// A limiter past full scale: while the mix stays within full scale it passes untouched;
// a frame over it pulls the gain down at once to just under full scale, the gain holds for
// 20 ms (so a steady loud tone is not pulled again at every crest) and then eases back to 1
// over some 100 ms: loud passages are turned down instead of clipped.
constexpr float kCeiling = 0.999f;
constexpr int kHold = MixRate / 50;
float gLimitGain = 1.0f;
int gLimitHold = 0;

void Limit(float* out, int frames) {
    static const float release = 1.0f - std::exp(-1.0f / (0.1f * MixRate));
    float g = gLimitGain;
    int hold = gLimitHold;
    for (int i = 0; i < frames; ++i) {
        float& l = out[2 * i];
        float& r = out[2 * i + 1];
        if (!std::isfinite(l)) l = 0;
        if (!std::isfinite(r)) r = 0;
        const float peak = std::max(std::abs(l), std::abs(r));
        if (hold > 0) --hold;
        else if (g < 1.0f) g = std::min(1.0f, g + (1.0f - g) * release + 1e-7f);
        if (peak > 1.0f && peak * g > kCeiling) {
            g = kCeiling / peak;
            hold = kHold;
        }
        if (g < 1.0f) {
            l *= g;
            r *= g;
        }
        // Within full scale after the gain, whatever the rounding did.
        l = std::clamp(l, -1.0f, 1.0f);
        r = std::clamp(r, -1.0f, 1.0f);
    }
    gLimitGain = g;
    gLimitHold = hold;
}

void MixLocked(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    constexpr float kScale = 1.0f / 32768.0f;
    bool sounding = false;
    for (Voice& v : gVoice) {
        if (!v.active || v.paused || !v.snd) continue;
        sounding = true;
        const SoundData& s = *v.snd;
        const double step = static_cast<double>(v.rate) * s.rate / MixRate;
        if (!(step > 0)) continue;  // rate 0: silent, holds its place
        const float gl = v.vol * std::min(1.0f, 1.0f - v.pan) * kScale;
        const float gr = v.vol * std::min(1.0f, 1.0f + v.pan) * kScale;
        const int16_t* pcm = s.pcm.data();
        const int64_t n = s.frames;
        double pos = v.pos;
        float* o = out;
        if (s.channels == 1) {
            for (int i = 0; i < frames; ++i, o += 2) {
                const int64_t k = static_cast<int64_t>(pos);
                if (k >= n) break;
                const float f = static_cast<float>(pos - static_cast<double>(k));
                const float a = pcm[k];
                const float b = k + 1 < n ? pcm[k + 1] : a;
                const float x = a + (b - a) * f;
                o[0] += x * gl;
                o[1] += x * gr;
                pos += step;
            }
        } else {
            for (int i = 0; i < frames; ++i, o += 2) {
                const int64_t k = static_cast<int64_t>(pos);
                if (k >= n) break;
                const float f = static_cast<float>(pos - static_cast<double>(k));
                const int16_t* p = pcm + k * 2;
                const int16_t* q = k + 1 < n ? p + 2 : p;
                o[0] += (p[0] + (q[0] - p[0]) * f) * gl;
                o[1] += (p[1] + (q[1] - p[1]) * f) * gr;
                pos += step;
            }
        }
        v.pos = pos;
        if (static_cast<int64_t>(pos) >= n) v.active = false;
    }
    // In silence the limiter lets go at once: nothing to hear, and the next sound starts clean.
    if (!sounding) {
        gLimitGain = 1.0f;
        gLimitHold = 0;
    }
    Limit(out, frames);
}

void SDLCALL Callback(void*, Uint8* stream, int len) {
    const MixLock lock;
    MixLocked(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * 2));
}

// --- voices (called with gMix held) --------------------------------------------------

// Once nothing sounds, the limiter lets go: the next sound starts at full gain.
void SettleIfSilent() {
    for (const Voice& v : gVoice)
        if (v.active) return;
    gLimitGain = 1.0f;
    gLimitHold = 0;
}

Voice* Find(Channel c) {
    if (c <= 0) return nullptr;
    for (Voice& v : gVoice)
        if (v.owner == c) return &v;
    return nullptr;
}

// The channel's voice, binding a free one (or one whose sound has ended) when it has none.
// A sound the taken voice still held is moved into `gone`.
Voice* Bind(Channel c, SoundRef& gone) {
    if (c <= 0) return nullptr;
    if (Voice* v = Find(c)) return v;
    Voice* pick = nullptr;
    for (Voice& v : gVoice) {
        if (v.owner == 0) {
            pick = &v;
            break;
        }
        if (!pick && !v.active) pick = &v;
    }
    if (!pick) return nullptr;
    gone = std::move(pick->snd);
    *pick = Voice{};
    pick->owner = c;
    return pick;
}

SoundRef SoundOf(Sound s) {
    if (s <= 0 || static_cast<size_t>(s) > gSounds.size()) return nullptr;
    return gSounds[static_cast<size_t>(s) - 1];
}

// --- loading -------------------------------------------------------------------------

Sound Store(std::unique_ptr<SoundData> d) {
    if (!d || d->frames <= 0) return 0;
    const MixLock lock;
    gSounds.push_back(std::move(d));
    return static_cast<Sound>(gSounds.size());
}

uint32_t Le32(const unsigned char* p) {
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// SDL's reader allocates what a format or data chunk claims before reading it: a chunk
// claiming more than the file holds is refused here first.
bool WavChunksFit(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    bool fit = size >= 12;
    for (long at = 12; fit && at + 8 <= size;) {
        unsigned char head[8];
        if (std::fseek(f, at, SEEK_SET) != 0 || std::fread(head, 1, 8, f) != 8) break;
        const uint32_t len = Le32(head + 4);
        const bool needed = std::memcmp(head, "fmt ", 4) == 0 || std::memcmp(head, "data", 4) == 0;
        if (static_cast<unsigned long long>(len) > static_cast<unsigned long long>(size - at - 8)) {
            if (needed) fit = false;
            break;
        }
        if (std::memcmp(head, "data", 4) == 0) break;
        at += 8 + static_cast<long>(len) + static_cast<long>(len & 1);
    }
    std::fclose(f);
    if (!fit) SetLoadProblem("sound data claims more than the file holds");
    return fit;
}

std::unique_ptr<SoundData> LoadWav(const std::string& path) {
    if (!WavChunksFit(path)) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_AudioSpec wav{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) {
        SetLoadProblem(std::string("not a readable WAV sound (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (len == 0) {  // an empty data chunk: SDL gives no buffer at all
        SDL_FreeWAV(buf);
        SetLoadProblem("the sound holds no samples");
        return nullptr;
    }
    std::unique_ptr<SoundData> d;
    const int outCh = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (wav.freq > 0 && wav.channels > 0 &&
        SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(outCh), wav.freq) >= 0) {
        std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(work.data(), buf, len);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
            const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
            d = std::make_unique<SoundData>();
            d->channels = outCh;
            d->rate = wav.freq;
            d->frames = std::min<int64_t>(static_cast<int64_t>(bytes / (2 * outCh)), kMaxFrames);
            d->pcm.resize(static_cast<size_t>(d->frames) * outCh);
            // Less than one frame leaves no samples, and no buffer to copy into.
            if (!d->pcm.empty()) std::memcpy(d->pcm.data(), work.data(), d->pcm.size() * 2);
        }
    }
    SDL_FreeWAV(buf);
    return d;
}

int16_t ToS16(float x) {
    if (!(x == x)) return 0;
    const float y = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
    return static_cast<int16_t>(std::lrint(y));
}

std::unique_ptr<SoundData> LoadOgg(const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        SetLoadProblem("not a readable Ogg Vorbis sound");
        return nullptr;
    }
    long fileSize = 0;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        if (std::fseek(f, 0, SEEK_END) == 0) fileSize = std::ftell(f);
        std::fclose(f);
    }
    std::unique_ptr<SoundData> d;
    const vorbis_info* info = ov_info(&vf, -1);
    if (info && info->channels > 0 && info->rate > 0 && info->rate <= 384000) {
        d = std::make_unique<SoundData>();
        d->channels = info->channels >= 2 ? 2 : 1;
        d->rate = static_cast<int>(info->rate);
        const ogg_int64_t total = ov_pcm_total(&vf, -1);
        // The length comes from the last page's header: room is made for no more than the
        // file could plausibly hold, and the rest grows as it decodes.
        const int64_t plausible = std::min<int64_t>(kMaxFrames, int64_t{fileSize} * 64);
        if (total > 0) d->pcm.reserve(static_cast<size_t>(std::min<int64_t>(total, plausible)) * d->channels);
        int section = 0;
        for (;;) {
            float** pcm = nullptr;
            const long got = ov_read_float(&vf, &pcm, 4096, &section);
            if (got == OV_HOLE) continue;
            if (got <= 0) break;
            const vorbis_info* si = ov_info(&vf, section);
            const int ch = si ? si->channels : 1;
            // Vorbis puts the centre second in 3- and 5+-channel layouts.
            const int right = ch >= 2 ? ((ch == 3 || ch >= 5) ? 2 : 1) : 0;
            for (long i = 0; i < got; ++i) {
                if (d->channels == 1) {
                    d->pcm.push_back(ToS16(pcm[0][i]));
                } else {
                    d->pcm.push_back(ToS16(pcm[0][i]));
                    d->pcm.push_back(ToS16(pcm[right][i]));
                }
            }
            if (static_cast<int64_t>(d->pcm.size()) / d->channels >= kMaxFrames) break;
        }
        d->frames = static_cast<int64_t>(d->pcm.size()) / d->channels;
    }
    ov_clear(&vf);
    return d;
}

// --- device --------------------------------------------------------------------------

void QuitDriver() {
    if (gDevice) {
        SDL_CloseAudioDevice(gDevice);
        gDevice = 0;
    }
    if (gAudioInit) {
        SDL_AudioQuit();
        gAudioInit = false;
    }
    gDriver.clear();
}

// Opens the default device of the driver now initialised; 0 when it cannot.
SDL_AudioDeviceID OpenDevice(SDL_AudioCallback cb) {
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = MixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = cb;
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

void SDLCALL Silence(void*, Uint8* stream, int len) { std::memset(stream, 0, static_cast<size_t>(len)); }

bool DriverOpens(const char* name) {
    const QuietStderr quiet;
    if (SDL_AudioInit(name) != 0) return false;
    const SDL_AudioDeviceID dev = OpenDevice(Silence);
    if (dev) SDL_CloseAudioDevice(dev);
    SDL_AudioQuit();
    return dev != 0;
}

bool InList(const std::string& list, const std::string& name) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (list.compare(start, end - start, name) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::vector<std::string> AudioDrivers() {
    if (gDriversKnown) return gDrivers;
    // Probing re-initialises SDL's audio layer, so an open device is closed and reopened.
    const bool wasOpen = gDevice != 0;
    const std::string was = gDriver;
    if (wasOpen) QuitDriver();
    const char* env = std::getenv("SDL_AUDIODRIVER");
    const std::string only = env ? env : "";
    gDrivers.clear();
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const char* n = SDL_GetAudioDriver(i);
        if (!n) continue;
        const std::string name = n;
        // The disk driver writes a file into the working folder; never offer it.
        if (name == "disk") continue;
        // A run that names its drivers (headless tests) is held to them.
        if (!only.empty() && !InList(only, name)) continue;
        if (std::find(gDrivers.begin(), gDrivers.end(), name) != gDrivers.end()) continue;
        if (DriverOpens(n)) gDrivers.push_back(name);
    }
    gDriversKnown = true;
    if (wasOpen) SetAudioDriver(was);
    return gDrivers;
}

bool AudioDriverExists(const std::string& name) {
    const std::vector<std::string> all = AudioDrivers();
    return std::find(all.begin(), all.end(), name) != all.end();
}

namespace {
bool OpenOn(const char* name) {
    QuitDriver();
    const QuietStderr quiet;
    if (SDL_AudioInit(name) != 0) return false;
    gAudioInit = true;
    gDevice = OpenDevice(Callback);
    if (!gDevice) {
        QuitDriver();
        return false;
    }
    const char* cur = SDL_GetCurrentAudioDriver();
    gDriver = cur ? cur : (name ? name : "");
    SDL_PauseAudioDevice(gDevice, 0);
    return true;
}
}  // namespace

bool SetAudioDriver(const std::string& name) {
    if (!name.empty()) return OpenOn(name.c_str());
    // The default output: SDL's own choice, else the first driver that opens, so that a
    // machine without a sound card still has a mixer that plays sounds to their end.
    if (OpenOn(nullptr)) return true;
    for (const std::string& d : AudioDrivers())
        if (OpenOn(d.c_str())) return true;
    return false;
}

void CloseAudio() { QuitDriver(); }
bool AudioDeviceOpen() { return gDevice != 0; }

Sound LoadSound(const std::string& path) {
    SetLoadProblem("");
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    char magic[4] = {};
    const size_t got = std::fread(magic, 1, 4, f);
    std::fclose(f);
    if (got != 4) {
        SetLoadProblem("too short to be a sound");
        return 0;
    }
    if (std::memcmp(magic, "RIFF", 4) == 0) return Store(LoadWav(path));
    if (std::memcmp(magic, "OggS", 4) == 0) return Store(LoadOgg(path));
    SetLoadProblem("neither a WAV nor an Ogg Vorbis sound");
    return 0;
}

Sound CreateSound(const std::vector<short>& mono, int rate) {
    if (mono.empty() || rate <= 0) return 0;
    auto d = std::make_unique<SoundData>();
    d->channels = 1;
    d->rate = rate;
    d->frames = std::min<int64_t>(static_cast<int64_t>(mono.size()), kMaxFrames);
    d->pcm.assign(mono.begin(), mono.begin() + d->frames);
    return Store(std::move(d));
}

bool SoundSamples(Sound s, std::vector<short>& pcm, int& channels, int& rate) {
    SoundRef d;
    {
        const MixLock lock;
        d = SoundOf(s);
    }
    if (!d) return false;  // the copy below needs no lock: the data is never changed
    pcm.assign(d->pcm.begin(), d->pcm.end());
    channels = d->channels;
    rate = d->rate;
    return true;
}

void FreeSound(Sound s) {
    // The handle is gone at once; a voice still playing the sound keeps it to its end.
    SoundRef gone;
    {
        const MixLock lock;
        if (s <= 0 || static_cast<size_t>(s) > gSounds.size()) return;
        gone = std::move(gSounds[static_cast<size_t>(s) - 1]);
    }
}

Channel AllocChannel() {
    const MixLock lock;
    gLastChannel = gLastChannel >= INT_MAX - 1 ? 1 : gLastChannel + 1;
    return gLastChannel;
}

void FreeChannel(Channel c) {
    SoundRef gone;
    const MixLock lock;
    if (Voice* v = Find(c)) {
        gone = std::move(v->snd);
        *v = Voice{};
    }
    SettleIfSilent();
}

void CueSound(Sound s, Channel c) {
    SoundRef gone;
    SoundRef was;
    const MixLock lock;
    Voice* v = Bind(c, gone);
    if (!v) return;
    // A missing sound still ends what the channel was playing.
    was = std::exchange(v->snd, SoundOf(s));
    v->active = v->snd != nullptr;
    v->pos = 0;
    v->paused = true;
}

void ResumeChannel(Channel c) {
    const MixLock lock;
    if (Voice* v = Find(c)) v->paused = false;
}

void PauseChannel(Channel c) {
    const MixLock lock;
    if (Voice* v = Find(c)) v->paused = true;
}

void StopChannel(Channel c) {
    SoundRef gone;
    const MixLock lock;
    if (Voice* v = Find(c)) {
        v->active = false;
        gone = std::move(v->snd);
    }
    SettleIfSilent();
}

bool ChannelPlaying(Channel c) {
    const MixLock lock;
    const Voice* v = Find(c);
    return v && v->active;
}

void SetChannelVolume(Channel c, float vol) {
    SoundRef gone;
    const MixLock lock;
    if (Voice* v = Bind(c, gone)) v->vol = std::clamp(Finite(vol), 0.0f, 16.0f);
}

void SetChannelPan(Channel c, float p) {
    SoundRef gone;
    const MixLock lock;
    if (Voice* v = Bind(c, gone)) v->pan = std::clamp(Finite(p), -1.0f, 1.0f);
}

void SetChannelRate(Channel c, float r) {
    SoundRef gone;
    const MixLock lock;
    if (Voice* v = Bind(c, gone)) v->rate = std::clamp(Finite(r), 0.0f, 256.0f);
}

SoundReleaseCount SoundReleases() {
    return {gReleased.load(std::memory_order_relaxed), gReleasedUnderLock.load(std::memory_order_relaxed)};
}

void MixAudio(float* out, int frames) {
    if (!out || frames <= 0) return;
    const MixLock lock;
    MixLocked(out, frames);
}

}  // namespace pf
