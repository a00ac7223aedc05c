// The CPU rasteriser behind the drawing calls.
//
// A draw only appends a command (and its index to the list of every band of rows it
// touches). SubmitQueued hands everything queued so far to a few worker threads and returns
// at once, so the frame can go on queueing (or sleep) while they draw; FlushDraws waits
// until every draw is in the buffer. The workers take bands in turn and each runs its
// band's commands in order, clipped to the band; one submitted batch is finished before
// the next starts, so the result is the same as drawing one after another. Texels are
// premultiplied by their alpha, which makes filtering and every blend a multiply or two;
// the inner loops work on four pixels at a time with SSE2.
#include <emmintrin.h>
#include <immintrin.h>
#include <sched.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <type_traits>

#include "platform/gfx_internal.h"

namespace pf::gfxi {

namespace {

constexpr int kBandH = 32;                 // rows per band
constexpr size_t kMaxQueued = 1u << 18;    // run early past this many commands
// Queued draws go to idle drawing threads once there are this many, so that they draw
// while the frame goes on with its logic instead of all at the end of it.
constexpr size_t kEarlyBatch = 512;

enum Kind : uint8_t { KClear, KTexture, KRect, KOval, KLine, KPoint };
enum Path : uint8_t { PBlit, PScaled, PAffine };

struct Cmd {
    Kind kind = KClear;
    uint8_t op = OpOver;
    Path path = PBlit;
    bool cover = false, filtered = false, plain = false;  // plain: mod is 1 throughout
    int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;  // pixels it may touch, inside the buffer
    uint16_t mod[4] = {256, 256, 256, 256};
    uint32_t color = 0;  // shapes: the finished source pixel
    Texture tex;
    int ox = 0, oy = 0, dx = 1, dy = 1;  // blits: pixel of texel (0, 0), step per texel
    // Pixel centre (X, Y) to local: u = ua*X + ub*Y + uc, v = va*X + vb*Y + vc. A line keeps
    // its ends in ua, ub (first) and uc, va (second).
    double ua = 0, ub = 0, uc = 0, va = 0, vb = 0, vc = 0;
    double rua = 0, rva = 0;  // 1 / ua and 1 / va (0 where those are 0)
    double U0 = 0, V0 = 0, U1 = 0, V1 = 0;  // the local box drawn
};

// Memory for the back buffer in whole 2 MB pages, which the kernel may back with huge
// pages: every frame sweeps the whole buffer, and with 4 KB pages that is over a thousand
// pages (and page-table walks) a pass.
template <class T>
struct LargePageAlloc {
    using value_type = T;
    static constexpr size_t kPage = size_t{1} << 21;
    LargePageAlloc() = default;
    template <class U>
    LargePageAlloc(const LargePageAlloc<U>&) {}
    T* allocate(size_t n) {
        if (n > (SIZE_MAX - kPage) / sizeof(T)) throw std::bad_alloc();
        const bool large = n * sizeof(T) >= kPage;
        const size_t bytes = large ? (n * sizeof(T) + kPage - 1) / kPage * kPage : n * sizeof(T);
        void* p = large ? std::aligned_alloc(kPage, bytes) : std::malloc(bytes);
        if (!p) throw std::bad_alloc();
        if (large) madvise(p, bytes, MADV_HUGEPAGE);  // a hint: the buffer works the same without
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) { std::free(p); }
    template <class U>
    bool operator==(const LargePageAlloc<U>&) const { return true; }
};
std::vector<uint32_t, LargePageAlloc<uint32_t>> gBuf;
int gW = 0, gH = 0;

// Room made up front for the commands of a busy frame, in a batch and in a band: growing
// into fresh memory costs page faults and copies in the middle of a frame (a level's first
// frame queues more than any title screen before it).
constexpr size_t kRoomCmds = 2048;
constexpr size_t kRoomBandCmds = 512;

// Empties the vector keeping room for n elements, with the memory already touched.
template <class T>
void ClearWithRoom(std::vector<T>& v, size_t n) {
    if (v.size() < n) v.resize(n);
    v.clear();
}

// Commands and, per band of rows, the indices of those that touch it, in order.
struct Batch {
    std::vector<Cmd> cmds;
    std::vector<std::vector<uint32_t>> bands;
    std::vector<int> busy;  // bands with commands (filled when submitted)
    void Reset(size_t bandCount) {
        ClearWithRoom(cmds, kRoomCmds);
        bands.assign(bandCount, {});
        for (auto& b : bands) ClearWithRoom(b, kRoomBandCmds);
        ClearWithRoom(busy, bandCount);
    }
};
Batch gQueue;           // being filled by the drawing calls
Batch gFlight;          // with the workers
bool gInFlight = false;
std::vector<std::vector<uint32_t>> gKeep;
std::vector<std::vector<int16_t>> gKeepSpans;
bool gDirty = false;
int gChangedLo = 0, gChangedHi = 0;  // rows drawn on since TakeChangedRows
std::atomic<int> gBandsLeft{0};       // bands of the batch in flight still running
std::mutex gBandsMutex;               // with gBandsDone: the after tasks wait for the bands
std::condition_variable gBandsDone;
DrawTally gTally;

// ---- four pixels at a time -----------------------------------------------------------

inline __m128i Zero() { return _mm_setzero_si128(); }
inline __m128i Load4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store4(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// x / 255, rounded, for x up to 255 * 255.
inline __m128i Div255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}
// Each pixel's alpha in all four of its lanes (16-bit lanes, two pixels).
inline __m128i SplatAlpha(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF);
}

inline __m128i Modulate(__m128i s, __m128i mod) {
    const __m128i half = _mm_set1_epi16(128);
    __m128i lo = _mm_unpacklo_epi8(s, Zero()), hi = _mm_unpackhi_epi8(s, Zero());
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, mod), half), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, mod), half), 8);
    return _mm_packus_epi16(lo, hi);
}

template <int Op>
inline __m128i Blend(__m128i d, __m128i s) {
    if constexpr (Op == OpCopy) {
        return _mm_or_si128(s, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    } else if constexpr (Op == OpAdd) {
        return _mm_adds_epu8(d, s);
    } else if constexpr (Op == OpOver) {
        const __m128i k255 = _mm_set1_epi16(255);
        const __m128i slo = _mm_unpacklo_epi8(s, Zero()), shi = _mm_unpackhi_epi8(s, Zero());
        __m128i dlo = _mm_unpacklo_epi8(d, Zero()), dhi = _mm_unpackhi_epi8(d, Zero());
        dlo = Div255(_mm_mullo_epi16(dlo, _mm_sub_epi16(k255, SplatAlpha(slo))));
        dhi = Div255(_mm_mullo_epi16(dhi, _mm_sub_epi16(k255, SplatAlpha(shi))));
        return _mm_adds_epu8(_mm_packus_epi16(dlo, dhi), s);
    } else {  // OpMul: the buffer times the source, where the source is solid
        const __m128i k255 = _mm_set1_epi16(255);
        const __m128i slo = _mm_unpacklo_epi8(s, Zero()), shi = _mm_unpackhi_epi8(s, Zero());
        __m128i dlo = _mm_unpacklo_epi8(d, Zero()), dhi = _mm_unpackhi_epi8(d, Zero());
        const __m128i flo = _mm_min_epi16(_mm_add_epi16(slo, _mm_sub_epi16(k255, SplatAlpha(slo))), k255);
        const __m128i fhi = _mm_min_epi16(_mm_add_epi16(shi, _mm_sub_epi16(k255, SplatAlpha(shi))), k255);
        dlo = Div255(_mm_mullo_epi16(dlo, flo));
        dhi = Div255(_mm_mullo_epi16(dhi, fhi));
        return _mm_packus_epi16(dlo, dhi);
    }
}

template <int Op, bool Plain>
inline void Put4(uint32_t* d, __m128i s, __m128i mod) {
    // Clear texels change nothing in any blend but the opaque copy.
    if (Op != OpCopy && _mm_movemask_epi8(_mm_cmpeq_epi32(s, Zero())) == 0xFFFF) return;
    if constexpr (Op == OpOver) {
        // Four opaque texels hide what is under them: no need to read it (the mix gives
        // the same bytes, the buffer's share being 0). Tinted draws are seldom opaque.
        if constexpr (Plain) {
            const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            const bool opaque =
                _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xFFFF;
            Store4(d, opaque ? s : Blend<OpOver>(Load4(d), s));
        } else {
            // Tinted: the texels stay in 16-bit lanes from the tint to the mix.
            const __m128i half = _mm_set1_epi16(128), k255 = _mm_set1_epi16(255);
            __m128i lo = _mm_unpacklo_epi8(s, Zero()), hi = _mm_unpackhi_epi8(s, Zero());
            lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, mod), half), 8);
            hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, mod), half), 8);
            const __m128i dv = Load4(d);
            __m128i dlo = _mm_unpacklo_epi8(dv, Zero()), dhi = _mm_unpackhi_epi8(dv, Zero());
            dlo = Div255(_mm_mullo_epi16(dlo, _mm_sub_epi16(k255, SplatAlpha(lo))));
            dhi = Div255(_mm_mullo_epi16(dhi, _mm_sub_epi16(k255, SplatAlpha(hi))));
            // Both shares are at most 255: the saturating pack is the saturating add.
            Store4(d, _mm_packus_epi16(_mm_add_epi16(dlo, lo), _mm_add_epi16(dhi, hi)));
        }
        return;
    }
    if (!Plain) s = Modulate(s, mod);
    Store4(d, Blend<Op>(Load4(d), s));
}

// k < 4 pixels, in copies of fixed size: one of any length would be a library call.
inline void CopyFew(uint32_t* d, const uint32_t* s, int k) {
    if (k & 2) {
        std::memcpy(d, s, 8);
        d += 2;
        s += 2;
    }
    if (k & 1) *d = *s;
}

// n pixels from d on; fetch(i, k) gives the k (<= 4) source pixels from i on.
template <int Op, bool Plain, class F>
inline void Run(uint32_t* d, int n, __m128i mod, F&& fetch) {
    int i = 0;
    for (; i + 4 <= n; i += 4) Put4<Op, Plain>(d + i, fetch(i, 4), mod);
    if (i < n) {
        const int k = n - i;
        alignas(16) uint32_t t[4] = {0, 0, 0, 0};
        CopyFew(t, d + i, k);
        Put4<Op, Plain>(t, fetch(i, k), mod);
        CopyFew(d + i, t, k);
    }
}

// ---- eight pixels at a time, where the processor has AVX2 ------------------------------
// The same lane arithmetic as Put4 on twice the pixels (the 256-bit unpacks, shuffles and
// packs work within each 128-bit half, so every pixel gets exactly the bytes Put4 gives it).
}  // namespace

std::atomic<bool> gWideOff{false};

bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();  // may run before the library's own start-up fills the table
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

namespace {
// Eight texels from s[i] on (from s[-i] down when Mirror), in pixel order.
template <bool Mirror>
__attribute__((target("avx2"))) inline __m256i Texels8(const uint32_t* s, int i) {
    if constexpr (Mirror)
        return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s - i - 7)),
                                           _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
}
// 16-bit lanes times mod / 256, rounded.
__attribute__((target("avx2"))) inline __m256i Tint16(__m256i x, __m256i mod) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(x, mod), _mm256_set1_epi16(128)), 8);
}

// Source-over of n texels onto d, tinted by mod unless Plain: s[i] (s[-i] when Mirror) onto
// d[i]. Returns the pixels done (a multiple of eight), the rest is left to the four-pixel
// path. Fresh: d holds nothing yet and stands for pixels of colour `under` throughout, so
// it is not read and every pixel done is written.
template <bool Plain, bool Mirror, bool Fresh = false>
__attribute__((target("avx2"))) int Over8(uint32_t* d, const uint32_t* s, int n, __m128i mod4,
                                          uint32_t under = 0) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i half = _mm256_set1_epi16(128), k255 = _mm256_set1_epi16(255);
    const __m256i k257 = _mm256_set1_epi16(257);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i mod = _mm256_broadcastsi128_si256(mod4);
    const __m256i below = _mm256_set1_epi32(static_cast<int>(under));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = Texels8<Mirror>(s, i);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sv, zero)) == -1) {  // all clear
            if (Fresh) _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), below);
            continue;
        }
        __m256i lo = _mm256_unpacklo_epi8(sv, zero), hi = _mm256_unpackhi_epi8(sv, zero);
        if constexpr (Plain) {
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(sv, alpha), alpha)) == -1) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);  // all opaque
                continue;
            }
        } else {
            lo = Tint16(lo, mod);
            hi = Tint16(hi, mod);
        }
        const __m256i dv = Fresh ? below : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i dlo = _mm256_unpacklo_epi8(dv, zero), dhi = _mm256_unpackhi_epi8(dv, zero);
        const __m256i alo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(lo, 0xFF), 0xFF);
        const __m256i ahi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(hi, 0xFF), 0xFF);
        dlo = _mm256_mullo_epi16(dlo, _mm256_sub_epi16(k255, alo));
        dhi = _mm256_mullo_epi16(dhi, _mm256_sub_epi16(k255, ahi));
        dlo = _mm256_mulhi_epu16(_mm256_add_epi16(dlo, half), k257);  // / 255, rounded
        dhi = _mm256_mulhi_epu16(_mm256_add_epi16(dhi, half), k257);
        __m256i out;
        if constexpr (Plain)
            out = _mm256_adds_epu8(_mm256_packus_epi16(dlo, dhi), sv);
        else
            out = _mm256_packus_epi16(_mm256_add_epi16(dlo, lo), _mm256_add_epi16(dhi, hi));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
    }
    return i;
}

// The same for the additive blend: d[i] plus s[i] (s[-i] when Mirror), tinted unless Plain.
template <bool Plain, bool Mirror>
__attribute__((target("avx2"))) int Add8(uint32_t* d, const uint32_t* s, int n, __m128i mod4) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i mod = _mm256_broadcastsi128_si256(mod4);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i sv = Texels8<Mirror>(s, i);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sv, zero)) == -1) continue;  // all clear
        if constexpr (!Plain)
            sv = _mm256_packus_epi16(Tint16(_mm256_unpacklo_epi8(sv, zero), mod),
                                     Tint16(_mm256_unpackhi_epi8(sv, zero), mod));
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_adds_epu8(dv, sv));
    }
    return i;
}

// The scaled path's vertical mix with AVX2: n texels of rows s0 and s1 weighed per channel
// by w0 and w1 (s0 alone when copy) into four 16-bit lanes a texel at m, four texels to a
// register as the two-texel loop does them. Returns the texels done (a multiple of four).
__attribute__((target("avx2"))) int MixTexels8(const uint32_t* s0, const uint32_t* s1, int n, __m128i w0,
                                               __m128i w1, bool copy, uint16_t* m) {
    const __m256i v0 = _mm256_broadcastsi128_si256(w0), v1 = _mm256_broadcastsi128_si256(w1);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256i p0 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s0 + i)));
        __m256i r = p0;
        if (!copy) {
            const __m256i p1 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s1 + i)));
            r = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(p0, v0), _mm256_mullo_epi16(p1, v1)), 8);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(m + 4 * i), r);
    }
    return i;
}

inline __m128i Gather(const uint32_t* v, int k) {
    alignas(16) uint32_t t[4] = {0, 0, 0, 0};
    CopyFew(t, v, k);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(t));
}
inline __m128i Words(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    return _mm_setr_epi32(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                          static_cast<int>(d));
}
// Four coverage bytes (low first) as four white premultiplied pixels.
inline __m128i Expand(uint32_t cov) {
    __m128i x = _mm_cvtsi32_si128(static_cast<int>(cov));
    x = _mm_unpacklo_epi8(x, x);
    return _mm_unpacklo_epi16(x, x);
}

// Calls F with the blend and the modulation as compile-time values.
template <class F>
inline void Dispatch(const Cmd& c, F&& f) {
    auto withPlain = [&](auto op) {
        if (c.plain)
            f(op, std::true_type{});
        else
            f(op, std::false_type{});
    };
    switch (c.op) {
        case OpCopy: withPlain(std::integral_constant<int, OpCopy>{}); break;
        case OpOver: withPlain(std::integral_constant<int, OpOver>{}); break;
        case OpMul: withPlain(std::integral_constant<int, OpMul>{}); break;
        default: withPlain(std::integral_constant<int, OpAdd>{}); break;
    }
}

inline __m128i ModVector(const Cmd& c) {
    return _mm_setr_epi16(static_cast<short>(c.mod[0]), static_cast<short>(c.mod[1]),
                          static_cast<short>(c.mod[2]), static_cast<short>(c.mod[3]),
                          static_cast<short>(c.mod[0]), static_cast<short>(c.mod[1]),
                          static_cast<short>(c.mod[2]), static_cast<short>(c.mod[3]));
}

uint32_t* Row(int y) { return gBuf.data() + static_cast<size_t>(y) * gW; }

// ---- shapes --------------------------------------------------------------------------

// Columns [lo, hi) of row y whose pixel centres map into [U0, U1) x [V0, V1).
bool RowSpan(const Cmd& c, int y, int& lo, int& hi) {
    const double yc = y + 0.5;
    double xl = -INFINITY, xr = INFINITY;
    auto limit = [&](double a, double ra, double b, double top) {  // 0 <= a*X + b < top
        if (ra == 0) return b >= 0 && b < top;
        const double x1 = -b * ra, x2 = (top - b) * ra;
        if (a > 0) {
            xl = std::max(xl, x1);
            xr = std::min(xr, x2);
        } else {
            xl = std::max(xl, x2);
            xr = std::min(xr, x1);
        }
        return true;
    };
    if (!limit(c.ua, c.rua, c.ub * yc + c.uc - c.U0, c.U1 - c.U0) ||
        !limit(c.va, c.rva, c.vb * yc + c.vc - c.V0, c.V1 - c.V0))
        return false;
    lo = static_cast<int>(std::clamp(std::ceil(xl - 0.5), double(c.bx0), double(c.bx1)));
    hi = static_cast<int>(std::clamp(std::ceil(xr - 0.5), double(c.bx0), double(c.bx1)));
    return lo < hi;
}

// Columns of row y inside the unit disc of the local map.
bool OvalSpan(const Cmd& c, int y, int& lo, int& hi) {
    const double yc = y + 0.5;
    const double b1 = c.ub * yc + c.uc, b2 = c.vb * yc + c.vc;
    const double A = c.ua * c.ua + c.va * c.va;
    const double B = 2 * (c.ua * b1 + c.va * b2);
    const double C = b1 * b1 + b2 * b2 - 1;
    if (A < 1e-18) return false;
    const double disc = B * B - 4 * A * C;
    if (disc < 0) return false;
    const double r = std::sqrt(disc);
    const double xl = (-B - r) / (2 * A), xr = (-B + r) / (2 * A);
    lo = static_cast<int>(std::clamp(std::ceil(xl - 0.5), double(c.bx0), double(c.bx1)));
    hi = static_cast<int>(std::clamp(std::floor(xr - 0.5) + 1, double(c.bx0), double(c.bx1)));
    return lo < hi;
}

void RunShape(const Cmd& c, int y0, int y1) {
    const __m128i col = _mm_set1_epi32(static_cast<int>(c.color));
    Dispatch(c, [&](auto op, auto) {
        constexpr int Op = decltype(op)::value;
        for (int y = y0; y < y1; ++y) {
            int lo = c.bx0, hi = c.bx1;
            if (c.kind == KOval ? !OvalSpan(c, y, lo, hi)
                                : c.path == PAffine && !RowSpan(c, y, lo, hi))
                continue;
            uint32_t* d = Row(y) + lo;
            if (Op == OpCopy) {
                std::fill(d, d + (hi - lo), c.color | 0xFF000000u);
            } else {
                Run<Op, true>(d, hi - lo, Zero(), [&](int, int) { return col; });
            }
        }
    });
}

void PutPixel(const Cmd& c, int x, int y) {
    uint32_t* d = Row(y) + x;
    const __m128i col = _mm_cvtsi32_si128(static_cast<int>(c.color));
    Dispatch(c, [&](auto op, auto) {
        constexpr int Op = decltype(op)::value;
        alignas(16) uint32_t t[4] = {*d, 0, 0, 0};
        Put4<Op, true>(t, col, Zero());
        *d = t[0];
    });
}

void RunLine(const Cmd& c, int y0, int y1) {
    const double x1 = c.ua, yA = c.ub, x2 = c.uc, yB = c.va;
    const double dx = x2 - x1, dy = yB - yA;
    const int n = static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
    int lastX = INT32_MIN, lastY = INT32_MIN;
    for (int i = 0; i <= n; ++i) {
        const double t = n ? static_cast<double>(i) / n : 0.0;
        const int x = static_cast<int>(std::floor(x1 + dx * t));
        const int y = static_cast<int>(std::floor(yA + dy * t));
        if (x == lastX && y == lastY) continue;
        lastX = x;
        lastY = y;
        if (y >= y0 && y < y1 && x >= 0 && x < gW) PutPixel(c, x, y);
    }
}

// ---- textures ------------------------------------------------------------------------

const uint32_t* TexRow(const Texture& t, int py) {  // bordered row
    return reinterpret_cast<const uint32_t*>(t.base + static_cast<ptrdiff_t>(py) * t.stride);
}
const uint8_t* CovRow(const Texture& t, int py) { return t.base + static_cast<ptrdiff_t>(py) * t.stride; }

// Texels not clear on bordered row py, as interior texels [l, r).
void InteriorSpan(const Texture& t, int py, int& l, int& r) {
    l = 0;
    r = t.w;
    if (!t.spans) return;
    l = std::max(l, t.spans[2 * py] - 1);
    r = std::min(r, t.spans[2 * py + 1] - 1);
}

// A clear put off by the band being drawn: per row from y0, pixels [0, to[y - y0]) hold the
// clear or later draws, the rest is still to be cleared to `color`.
struct LateClear {
    int y0 = 0;
    uint32_t color = 0;
    int to[kBandH];
    // Clears rows [a, b) up to column x1.
    void Upto(int a, int b, int x1) {
        for (int y = a; y < b; ++y) {
            int& t = to[y - y0];
            if (t < x1) {
                std::fill(Row(y) + t, Row(y) + x1, color);
                t = x1;
            }
        }
    }
};

// late: the band's clear still to be done (only for forward source-over blits of texels).
void RunBlit(const Cmd& c, int y0, int y1, LateClear* late = nullptr) {
    const Texture& t = c.tex;
    const __m128i mod = ModVector(c);
    Dispatch(c, [&](auto op, auto plain) {
        constexpr int Op = decltype(op)::value;
        constexpr bool Plain = decltype(plain)::value;
        for (int y = y0; y < y1; ++y) {
            const int v = (y - c.oy) * c.dy;
            if (v < 0 || v >= t.h) continue;
            int ul = 0, ur = t.w;
            if (Op != OpCopy) InteriorSpan(t, v + 1, ul, ur);
            // Columns of those texels, clipped.
            int xl, xr;
            if (c.dx > 0) {
                xl = std::max(c.ox + ul, c.bx0);
                xr = std::min(c.ox + ur, c.bx1);
            } else {
                xl = std::max(c.ox - ur + 1, c.bx0);
                xr = std::min(c.ox - ul + 1, c.bx1);
            }
            if (xl >= xr) continue;
            uint32_t* d = Row(y) + xl;
            const int n = xr - xl;
            const int u0 = (xl - c.ox) * c.dx;  // texel under the first pixel
            if (!t.cover) {
                const uint32_t* s = TexRow(t, v + 1) + 1 + u0;
                if (c.dx > 0) {
                    int done = 0;
                    bool fresh = false;
                    if (Op == OpOver && late) {
                        // Pixels right of the cleared part are the clear colour under the
                        // texels: blended from it, not cleared first and read back.
                        int& to = late->to[y - late->y0];
                        if (to <= xl && Avx2()) {
                            std::fill(Row(y) + to, d, late->color);
                            done = Over8<Plain, false, true>(d, s, n, mod, late->color);
                            std::fill(d + done, d + n, late->color);
                            to = xr;
                            fresh = true;
                        } else {
                            late->Upto(y, y + 1, xr);
                        }
                    }
                    if (Op == OpOver && Avx2() && !fresh) done = Over8<Plain, false>(d, s, n, mod);
                    if (Op == OpAdd && Avx2()) done = Add8<Plain, false>(d, s, n, mod);
                    Run<Op, Plain>(d + done, n - done, mod, [&](int i, int k) {
                        return k == 4 ? Load4(s + done + i) : Gather(s + done + i, k);
                    });
                } else {
                    int done = 0;
                    if (Op == OpOver && Avx2()) done = Over8<Plain, true>(d, s, n, mod);
                    if (Op == OpAdd && Avx2()) done = Add8<Plain, true>(d, s, n, mod);
                    const uint32_t* r = s - done;
                    Run<Op, Plain>(d + done, n - done, mod, [&](int i, int k) {
                        if (k == 4) return _mm_shuffle_epi32(Load4(r - i - 3), _MM_SHUFFLE(0, 1, 2, 3));
                        return Words(r[-i], k > 1 ? r[-i - 1] : 0, k > 2 ? r[-i - 2] : 0, 0);
                    });
                }
            } else {
                const uint8_t* s = CovRow(t, v + 1) + 1 + u0;
                Run<Op, Plain>(d, n, mod, [&](int i, int k) {
                    uint32_t w = 0;
                    if (c.dx > 0) {
                        if (k == 4)
                            std::memcpy(&w, s + i, 4);
                        else
                            for (int j = 0; j < k; ++j) w |= uint32_t(s[i + j]) << (8 * j);
                    } else {
                        for (int j = 0; j < k; ++j) w |= uint32_t(s[-i - j]) << (8 * j);
                    }
                    return Expand(w);
                });
            }
        }
    });
}

// Per-thread scratch for the scaled path.
struct Scratch {
    std::vector<int> colX;        // bordered texel (left one when filtered) per column
    struct alignas(16) Weights {
        __m128i v;
    };
    std::vector<Weights> colW;    // horizontal weights per column: 256 - f (x4), f (x4)
    std::vector<uint16_t> mixed;  // one bordered row mixed vertically, four lanes a texel
    std::vector<int> firstCol;    // per bordered texel x (from -1): see RunScaled
};
thread_local Scratch tScratch;

void RunScaled(const Cmd& c, int y0, int y1) {
    const Texture& t = c.tex;
    const __m128i mod = ModVector(c);
    Scratch& sc = tScratch;
    const int n = c.bx1 - c.bx0;
    sc.colX.resize(static_cast<size_t>(n));
    if (c.filtered) {
        sc.colW.resize(static_cast<size_t>(n));
        sc.mixed.resize(static_cast<size_t>(t.w + 2) * 4 + 8);
    }
    // Sample positions along the row in bordered texels, 16.16 fixed point (filtered ones
    // half a texel back: the left texel of the two).
    const int64_t du = std::llround(c.ua * 65536.0);
    const int64_t u0 = std::llround((c.ua * (c.bx0 + 0.5) + c.uc + (c.filtered ? 0.5 : 1.0)) * 65536.0);
    for (int i = 0; i < n; ++i) {
        const int64_t su = u0 + i * du;
        if (!c.filtered) {
            sc.colX[i] = static_cast<int>(std::clamp<int64_t>(su >> 16, 1, t.w));
            continue;
        }
        int x = static_cast<int>(std::clamp<int64_t>(su >> 16, -1, t.w + 1));
        int f = static_cast<int>((su >> 8) & 255);
        if (x < 0) {
            x = 0;
            f = 0;
        } else if (x > t.w) {
            x = t.w;
            f = 256;
        }
        sc.colX[i] = x;
        sc.colW[i].v = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - f)),
                                          _mm_set1_epi16(static_cast<short>(f)));
    }
    const bool trim = c.op != OpCopy;
    // Where the rows are many for the width, the first column whose texel is at or past x
    // (before x when the columns run right to left), per bordered texel x from -1: each
    // row's run of columns is then two look-ups instead of two searches.
    const int* firstCol = nullptr;
    const int cw = t.w + 2;
    if (trim && t.spans && 16 * (y1 - y0) >= n + cw) {
        sc.firstCol.resize(static_cast<size_t>(cw) + 2);
        int* fc = sc.firstCol.data();
        int i = 0;
        if (du >= 0) {
            for (int x = -1; x <= cw; ++x) {
                while (i < n && sc.colX[i] < x) ++i;
                fc[x + 1] = i;
            }
        } else {
            for (int x = cw; x >= -1; --x) {
                while (i < n && sc.colX[i] >= x) ++i;
                fc[x + 1] = i;
            }
        }
        firstCol = fc;
    }
    // Plain pointers: the stores below may alias anything, so the thread's scratch would be
    // looked up again for every pixel.
    const int* const colX = sc.colX.data();
    const Scratch::Weights* const colW = sc.colW.data();
    uint16_t* const m = sc.mixed.data();
    Dispatch(c, [&](auto op, auto plain) {
        constexpr int Op = decltype(op)::value;
        constexpr bool Plain = decltype(plain)::value;
        for (int y = y0; y < y1; ++y) {
            const double v = c.vb * (y + 0.5) + c.vc;
            int r0, r1, fy = 0;  // bordered rows and the weight of the second
            if (!c.filtered) {
                r0 = r1 = std::clamp(static_cast<int>(std::floor(v)), 0, t.h - 1) + 1;
            } else {
                const double sv = v - 0.5;
                int yy = static_cast<int>(std::floor(sv));
                // lround of a value >= 0, without the library call: its fraction is exact.
                const double f = (sv - yy) * 256;
                fy = static_cast<int>(f);
                fy += f - fy >= 0.5;
                if (fy == 256) {
                    ++yy;
                    fy = 0;
                }
                if (yy < -1) {
                    yy = -1;
                    fy = 0;
                } else if (yy > t.h - 1) {
                    yy = t.h - 1;
                    fy = 256;
                }
                r0 = yy + 1;
                r1 = r0 + 1;
                if (fy == 0) r1 = r0;
                if (fy == 256) r0 = r1;
            }
            // Columns whose texels are all clear change nothing.
            int a = 0, b = n;
            if (trim && t.spans) {
                const int L = std::min(t.spans[2 * r0], t.spans[2 * r1]);
                const int R = std::max(t.spans[2 * r0 + 1], t.spans[2 * r1 + 1]);
                if (L >= R) continue;
                // The columns' texels run one way along the row, so the columns that read
                // [L - reach, R) are one run: looked up, or found by halving.
                const int reach = c.filtered ? 1 : 0;
                if (firstCol) {
                    auto at = [&](int x) { return firstCol[std::clamp(x, -1, cw) + 1]; };
                    a = du >= 0 ? at(L - reach) : at(R);
                    b = std::max(a, du >= 0 ? at(R) : at(L - reach));
                } else {
                    const int* col = colX;
                    auto firstOf = [](int lo, int hi, auto&& pred) {
                        while (lo < hi) {
                            const int mid = lo + (hi - lo) / 2;
                            if (pred(mid))
                                hi = mid;
                            else
                                lo = mid + 1;
                        }
                        return lo;
                    };
                    if (du >= 0) {
                        a = firstOf(0, n, [&](int i) { return col[i] + reach >= L; });
                        b = firstOf(a, n, [&](int i) { return col[i] >= R; });
                    } else {
                        a = firstOf(0, n, [&](int i) { return col[i] < R; });
                        b = firstOf(a, n, [&](int i) { return col[i] + reach < L; });
                    }
                }
                if (a >= b) continue;
            }
            uint32_t* d = Row(y) + c.bx0;
            if (!c.filtered) {
                if (!t.cover) {
                    const uint32_t* s = TexRow(t, r0);
                    Run<Op, Plain>(d + a, b - a, mod, [&](int i, int k) {
                        const int* x = colX + a + i;
                        return Words(s[x[0]], k > 1 ? s[x[1]] : 0, k > 2 ? s[x[2]] : 0,
                                     k > 3 ? s[x[3]] : 0);
                    });
                } else {
                    const uint8_t* s = CovRow(t, r0);
                    Run<Op, Plain>(d + a, b - a, mod, [&](int i, int k) {
                        uint32_t w = 0;
                        for (int j = 0; j < k; ++j) w |= uint32_t(s[colX[a + i + j]]) << (8 * j);
                        return Expand(w);
                    });
                }
                continue;
            }
            // Mix the two rows over the texels these columns read, tinted on the way.
            const int xa = std::min(colX[a], colX[b - 1]);
            const int xb = std::max(colX[a], colX[b - 1]) + 2;
            uint16_t wt0[4], wt1[4];
            for (int ch = 0; ch < 4; ++ch) {
                wt0[ch] = static_cast<uint16_t>(((256 - fy) * c.mod[ch] + 128) >> 8);
                wt1[ch] = static_cast<uint16_t>((fy * c.mod[ch] + 128) >> 8);
            }
            if (!t.cover) {
                const uint32_t* s0 = TexRow(t, r0);
                const uint32_t* s1 = TexRow(t, r1);
                const __m128i w0 = _mm_setr_epi16(wt0[0], wt0[1], wt0[2], wt0[3], wt0[0], wt0[1], wt0[2], wt0[3]);
                const __m128i w1 = _mm_setr_epi16(wt1[0], wt1[1], wt1[2], wt1[3], wt1[0], wt1[1], wt1[2], wt1[3]);
                const bool copy = Plain && r0 == r1;
                int x = xa;
                if (Avx2()) x += MixTexels8(s0 + xa, s1 + xa, xb - xa, w0, w1, copy, m + 4 * xa);
                for (; x < xb; x += 2) {
                    const int k = std::min(2, xb - x);
                    __m128i p0, p1;
                    if (k == 2) {
                        p0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s0 + x));
                        p1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s1 + x));
                    } else {
                        p0 = _mm_cvtsi32_si128(static_cast<int>(s0[x]));
                        p1 = _mm_cvtsi32_si128(static_cast<int>(s1[x]));
                    }
                    p0 = _mm_unpacklo_epi8(p0, Zero());
                    p1 = _mm_unpacklo_epi8(p1, Zero());
                    const __m128i r = copy ? p0
                                           : _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p0, w0),
                                                                          _mm_mullo_epi16(p1, w1)), 8);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(m + 4 * x), r);
                }
            } else {
                const uint8_t* s0 = CovRow(t, r0);
                const uint8_t* s1 = CovRow(t, r1);
                for (int x = xa; x < xb; ++x)
                    for (int ch = 0; ch < 4; ++ch)
                        m[4 * x + ch] = static_cast<uint16_t>((s0[x] * wt0[ch] + s1[x] * wt1[ch]) >> 8);
            }
            Run<Op, true>(d + a, b - a, mod, [&](int i, int k) {
                __m128i p[4];
                for (int j = 0; j < 4; ++j) {
                    if (j < k) {
                        const int col = a + i + j;
                        p[j] = _mm_mullo_epi16(
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 4 * colX[col])),
                            colW[col].v);
                    } else {
                        p[j] = Zero();
                    }
                }
                const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi64(p[0], p[1]), _mm_unpackhi_epi64(p[0], p[1]));
                const __m128i hi = _mm_add_epi16(_mm_unpacklo_epi64(p[2], p[3]), _mm_unpackhi_epi64(p[2], p[3]));
                return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
            });
        }
    });
}

// Every 7-bit weight in all eight 16-bit lanes.
struct WeightTable {
    __m128i w[129];
    WeightTable() {
        for (int i = 0; i <= 128; ++i) w[i] = _mm_set1_epi16(static_cast<short>(i));
    }
};
const WeightTable kWeights;

// One texel of a turned draw, bilinear, in the low half as 16-bit lanes.
inline __m128i Bilinear(const Texture& t, int32_t su, int32_t sv) {
    const uint8_t* p = t.base + static_cast<ptrdiff_t>(sv >> 16) * t.stride + (su >> 16) * 4;
    uint64_t q0, q1;
    std::memcpy(&q0, p, 8);
    std::memcpy(&q1, p + t.stride, 8);
    if ((q0 | q1) == 0) return Zero();  // clear all round: the common case for line art
    __m128i a = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(q0)), Zero());
    const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(q1)), Zero());
    a = _mm_add_epi16(a, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, a), kWeights.w[(sv >> 9) & 127]), 7));
    const __m128i h = _mm_unpackhi_epi64(a, a);
    return _mm_add_epi16(a, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(h, a), kWeights.w[(su >> 9) & 127]), 7));
}

// Bilinear of two texels at once with AVX2, one in each 128-bit half (its low four lanes),
// by the same lane arithmetic (clear texels give 0 there too).
__attribute__((target("avx2"))) inline __m256i Bilinear2(const Texture& t, int32_t suA, int32_t svA,
                                                         int32_t suB, int32_t svB) {
    const uint8_t* pA = t.base + static_cast<ptrdiff_t>(svA >> 16) * t.stride + (suA >> 16) * 4;
    const uint8_t* pB = t.base + static_cast<ptrdiff_t>(svB >> 16) * t.stride + (suB >> 16) * 4;
    uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, pA, 8);
    std::memcpy(&a1, pA + t.stride, 8);
    std::memcpy(&b0, pB, 8);
    std::memcpy(&b1, pB + t.stride, 8);
    __m256i a = _mm256_cvtepu8_epi16(_mm_set_epi64x(static_cast<long long>(b0), static_cast<long long>(a0)));
    const __m256i b = _mm256_cvtepu8_epi16(_mm_set_epi64x(static_cast<long long>(b1), static_cast<long long>(a1)));
    const __m256i wy = _mm256_setr_m128i(kWeights.w[(svA >> 9) & 127], kWeights.w[(svB >> 9) & 127]);
    const __m256i wx = _mm256_setr_m128i(kWeights.w[(suA >> 9) & 127], kWeights.w[(suB >> 9) & 127]);
    a = _mm256_add_epi16(a, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(b, a), wy), 7));
    const __m256i h = _mm256_unpackhi_epi64(a, a);
    return _mm256_add_epi16(a, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(h, a), wx), 7));
}

// The filtered texels of a turned draw along n pixels from d, four a step with AVX2, from
// (su, sv) by (du, dv) a pixel (left where the next pixel's sample is); returns the pixels
// done, the rest is left to the one-by-one fetch.
template <int Op, bool Plain>
__attribute__((target("avx2"))) int TurnedRow4(uint32_t* d, int n, __m128i mod, const Texture& t,
                                              int32_t& su, int32_t& sv, int32_t du, int32_t dv) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256i ab = Bilinear2(t, su, sv, su + du, sv + dv);
        const __m256i cd = Bilinear2(t, su + 2 * du, sv + 2 * dv, su + 3 * du, sv + 3 * dv);
        su += 4 * du;
        sv += 4 * dv;
        // [a, c | b, d] to [a, b | c, d], then to bytes as the four-pixel path packs them.
        const __m256i x = _mm256_permute4x64_epi64(_mm256_unpacklo_epi64(ab, cd), _MM_SHUFFLE(3, 1, 2, 0));
        Put4<Op, Plain>(d + i, _mm_packus_epi16(_mm256_castsi256_si128(x), _mm256_extracti128_si256(x, 1)), mod);
    }
    return i;
}

inline uint32_t BilinearCover(const Texture& t, int32_t su, int32_t sv) {
    const uint8_t* p = CovRow(t, sv >> 16) + (su >> 16);
    const int fx = (su >> 8) & 255, fy = (sv >> 8) & 255;
    const int top = p[0] * (256 - fx) + p[1] * fx;
    const int bot = p[t.stride] * (256 - fx) + p[t.stride + 1] * fx;
    const uint32_t c = static_cast<uint32_t>((top * (256 - fy) + bot * fy) >> 16);
    return c * 0x01010101u;
}

void RunAffine(const Cmd& c, int y0, int y1) {
    const Texture& t = c.tex;
    const __m128i mod = ModVector(c);
    // Sample positions in bordered texels, 16.16 fixed point; filtered ones half a texel
    // back (the left/top texel of the four). Anything inside these limits reads inside
    // the border, with a quarter texel to spare for the stepping's rounding.
    const double shift = c.filtered ? 0.5 : 1.0;
    const double margin = 16384;
    const double limX = (c.filtered ? t.w + 1 : t.w + 2) * 65536.0 - 1 - margin;
    const double limY = (c.filtered ? t.h + 1 : t.h + 2) * 65536.0 - 1 - margin;
    auto fixU = [&](int x, int y) { return (c.ua * (x + 0.5) + c.ub * (y + 0.5) + c.uc + shift) * 65536.0; };
    auto fixV = [&](int x, int y) { return (c.va * (x + 0.5) + c.vb * (y + 0.5) + c.vc + shift) * 65536.0; };
    auto inside = [&](int x, int y) {
        const double u = fixU(x, y), v = fixV(x, y);
        return u >= margin && u <= limX && v >= margin && v <= limY;
    };
    const int32_t du = static_cast<int32_t>(std::lround(std::clamp(c.ua * 65536.0, -1e9, 1e9)));
    const int32_t dv = static_cast<int32_t>(std::lround(std::clamp(c.va * 65536.0, -1e9, 1e9)));
    Dispatch(c, [&](auto op, auto plain) {
        constexpr int Op = decltype(op)::value;
        constexpr bool Plain = decltype(plain)::value;
        for (int y = y0; y < y1; ++y) {
            int lo, hi;
            if (!RowSpan(c, y, lo, hi)) continue;
            while (lo < hi && !inside(lo, y)) ++lo;
            while (hi > lo && !inside(hi - 1, y)) --hi;
            if (lo >= hi) continue;
            const int32_t u0 = static_cast<int32_t>(fixU(lo, y));
            const int32_t v0 = static_cast<int32_t>(fixV(lo, y));
            uint32_t* d = Row(y) + lo;
            if (c.filtered && !t.cover) {
                int32_t su = u0, sv = v0;  // stepped along as the pixels are fetched, in order
                const int done = Avx2() ? TurnedRow4<Op, Plain>(d, hi - lo, mod, t, su, sv, du, dv) : 0;
                d += done;
                Run<Op, Plain>(d, hi - lo - done, mod, [&](int, int k) {
                    __m128i p[4];
                    for (int j = 0; j < 4; ++j) {
                        if (j < k) {
                            p[j] = Bilinear(t, su, sv);
                            su += du;
                            sv += dv;
                        } else {
                            p[j] = Zero();
                        }
                    }
                    return _mm_packus_epi16(_mm_unpacklo_epi64(p[0], p[1]), _mm_unpacklo_epi64(p[2], p[3]));
                });
            } else {
                Run<Op, Plain>(d, hi - lo, mod, [&](int i, int k) {
                    uint32_t w[4] = {0, 0, 0, 0};
                    for (int j = 0; j < k; ++j) {
                        const int32_t su = u0 + (i + j) * du, sv = v0 + (i + j) * dv;
                        if (c.filtered)
                            w[j] = BilinearCover(t, su, sv);
                        else if (t.cover)
                            w[j] = CovRow(t, sv >> 16)[su >> 16] * 0x01010101u;
                        else
                            w[j] = TexRow(t, sv >> 16)[su >> 16];
                    }
                    return Words(w[0], w[1], w[2], w[3]);
                });
            }
        }
    });
}

void RunBand(const Batch& batch, int band) {
    const int y0 = band * kBandH, y1 = std::min(y0 + kBandH, gH);
    // A clear is put off, row by row, until a draw may reach its pixels (a draw touches
    // nothing right of its box): the background drawn first, left to right, then finds
    // them in the nearest cache instead of in rows cleared long before, or blends from the
    // clear colour without reading them.
    bool clearing = false;
    LateClear late;
    late.y0 = y0;
    for (const uint32_t idx : batch.bands[static_cast<size_t>(band)]) {
        const Cmd& c = batch.cmds[idx];
        const int a = std::max(y0, c.by0), b = std::min(y1, c.by1);
        if (a >= b) continue;
        if (c.kind == KClear) {
            if (!clearing) std::fill(late.to, late.to + kBandH, gW);
            clearing = true;
            late.color = c.color;
            std::fill(late.to + (a - y0), late.to + (b - y0), 0);
            continue;
        }
        if (clearing && c.kind == KTexture && c.path == PBlit && c.op == OpOver && !c.cover && c.dx > 0) {
            RunBlit(c, a, b, &late);
            continue;
        }
        if (clearing) late.Upto(a, b, c.bx1);
        switch (c.kind) {
            case KClear: break;
            case KTexture:
                if (c.path == PBlit)
                    RunBlit(c, a, b);
                else if (c.path == PScaled)
                    RunScaled(c, a, b);
                else
                    RunAffine(c, a, b);
                break;
            case KRect:
            case KOval: RunShape(c, a, b); break;
            case KLine: RunLine(c, a, b); break;
            case KPoint:
                if (c.oy >= a && c.oy < b) PutPixel(c, c.ox, c.oy);
                break;
        }
    }
    if (clearing) late.Upto(y0, y1, gW);
}

// ---- threads -------------------------------------------------------------------------

// The cores this process may run on (its affinity mask, not the machine's count).
int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

// Helper threads: with the caller, who works while it waits, one drawing thread per
// usable core (at most 4 in all); a thread more than there are cores only takes turns
// with the others and holds up the band it was halfway through. On a single core one
// helper still draws while the frame sleeps, and the caller only waits.
int ThreadCount() {
    if (const char* env = std::getenv("QV_DRAW_THREADS")) {
        const int n = std::atoi(env);
        if (n >= 1) return std::min(n, 16);
    }
    return std::clamp(UsableCores() - 1, 1, 3);
}

// Helper threads that sleep until given a run of tasks. Start hands them the tasks and
// returns; Finish has the caller take what is left and waits until every task is done
// (not for helpers that woke too late to find any).
class Workers {
public:
    ~Workers() {
        Finish();
        {
            std::lock_guard<std::mutex> lk(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    void Start(int tasks, std::function<void(int)> fn) {
        Finish();
        if (tasks <= 0) return;
        if (!started_) {
            started_ = true;
            const int n = ThreadCount();
            callerWorks_ = n < UsableCores();
            for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Loop(); });
        }
        job_ = std::move(fn);  // no helper reads it between runs
        done_.store(0);
        {
            std::lock_guard<std::mutex> lk(m_);
            ++round_;
            tasks_ = tasks;
            next_.store(static_cast<uint64_t>(round_) << 32);
        }
        running_ = true;
        wake_.notify_all();
    }
    // Every task of the last run is done (or none was started): Finish would not wait.
    bool Idle() const { return !running_ || done_.load(std::memory_order_acquire) == tasks_; }
    void Finish() {
        if (!running_) return;
        if (callerWorks_) Work(round_, tasks_);
        std::unique_lock<std::mutex> lk(m_);
        idle_.wait(lk, [this] { return done_.load() == tasks_; });
        running_ = false;
        job_ = nullptr;
    }

private:
    // The next task of that run, if any is left: the run number rides along with the
    // task number, so a helper late for one run never takes a task of the next.
    bool Take(uint32_t round, int tasks, int& i) {
        uint64_t v = next_.load();
        for (;;) {
            if (static_cast<uint32_t>(v >> 32) != round || static_cast<int>(v & 0xFFFFFFFFu) >= tasks)
                return false;
            if (next_.compare_exchange_weak(v, v + 1)) {
                i = static_cast<int>(v & 0xFFFFFFFFu);
                return true;
            }
        }
    }
    void Work(uint32_t round, int tasks) {
        for (int i; Take(round, tasks, i);) {
            job_(i);
            if (done_.fetch_add(1) + 1 == tasks) {
                std::lock_guard<std::mutex> lk(m_);
                idle_.notify_all();
            }
        }
    }
    void Loop() {
        uint32_t seen = 0;
        std::unique_lock<std::mutex> lk(m_);
        for (;;) {
            wake_.wait(lk, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
            const int tasks = tasks_;
            lk.unlock();
            Work(seen, tasks);
            lk.lock();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::function<void(int)> job_;
    uint32_t round_ = 0;
    int tasks_ = 0;
    std::atomic<uint64_t> next_{0};  // run number << 32 | next task
    std::atomic<int> done_{0};
    bool stop_ = false, started_ = false, running_ = false;
    bool callerWorks_ = true;  // the caller takes tasks too (not when that oversubscribes)
};
// Made on first use, after every namespace-scope object of the program: at exit it goes
// first, finishing its last draws while the glyph pages and images they read still exist.
Workers& Pool() {
    static Workers w;
    return w;
}

// ---- queueing ------------------------------------------------------------------------

// Queues the command clipped to the buffer; false when nothing of it is left.
bool Push(Cmd& c) {
    c.bx0 = std::max(c.bx0, 0);
    c.by0 = std::max(c.by0, 0);
    c.bx1 = std::min(c.bx1, gW);
    c.by1 = std::min(c.by1, gH);
    if (c.bx0 >= c.bx1 || c.by0 >= c.by1) return false;
    if (gQueue.cmds.size() >= kMaxQueued) SubmitQueued();
    const uint32_t idx = static_cast<uint32_t>(gQueue.cmds.size());
    gQueue.cmds.push_back(c);
    for (int b = c.by0 / kBandH, e = (c.by1 - 1) / kBandH; b <= e; ++b)
        gQueue.bands[static_cast<size_t>(b)].push_back(idx);
    if (gQueue.cmds.size() >= kEarlyBatch && Pool().Idle()) SubmitQueued();
    return true;
}

// Waits for the batch with the workers and empties it for reuse.
void FinishFlight() {
    if (!gInFlight) return;
    Pool().Finish();
    for (int b : gFlight.busy) gFlight.bands[static_cast<size_t>(b)].clear();
    gFlight.busy.clear();
    gFlight.cmds.clear();
    gInFlight = false;
}

// A double box edge as a pixel index kept well inside int range.
int Edge(double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); }

// The pixel box of the map's image of the command's local box, one pixel wider all round.
void MapBox(Cmd& c, const Affine& a) {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int k = 0; k < 4; ++k) {
        const double u = (k & 1) ? c.U1 : c.U0, v = (k & 2) ? c.V1 : c.V0;
        const double x = a.tx + u * a.m00 + v * a.m01, y = a.ty + u * a.m10 + v * a.m11;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    c.bx0 = Edge(std::floor(x0) - 1);
    c.by0 = Edge(std::floor(y0) - 1);
    c.bx1 = Edge(std::ceil(x1) + 1);
    c.by1 = Edge(std::ceil(y1) + 1);
}

bool Finite(const Affine& a) {
    return std::isfinite(a.tx) && std::isfinite(a.ty) && std::isfinite(a.m00) &&
           std::isfinite(a.m01) && std::isfinite(a.m10) && std::isfinite(a.m11);
}

// The inverse of the map into the command. False when it has none.
bool Invert(Cmd& c, const Affine& a) {
    const double det = a.m00 * a.m11 - a.m01 * a.m10;
    if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) return false;
    c.ua = a.m11 / det;
    c.ub = -a.m01 / det;
    c.uc = (a.m01 * a.ty - a.m11 * a.tx) / det;
    c.va = -a.m10 / det;
    c.vb = a.m00 / det;
    c.vc = (a.m10 * a.tx - a.m00 * a.ty) / det;
    c.rua = std::fabs(c.ua) < 1e-12 ? 0 : 1 / c.ua;
    c.rva = std::fabs(c.va) < 1e-12 ? 0 : 1 / c.va;
    return true;
}

bool Upright(const Affine& a) { return std::fabs(a.m01) <= 1e-6 && std::fabs(a.m10) <= 1e-6; }

// Pixels whose centres fall in [x, x + len) (len may be negative: (x + len, x]).
void CentreRange(double x, double len, int& lo, int& hi) {
    const double a = std::min(x, x + len), b = std::max(x, x + len);
    lo = Edge(std::ceil(a - 0.5));
    hi = Edge(std::ceil(b - 0.5));
}

uint32_t ShapeColor(const Paint& p) {
    // An opaque white texel through the paint.
    uint32_t out = 0;
    for (int ch = 0; ch < 4; ++ch)
        out |= static_cast<uint32_t>(std::min(255, (255 * p.mod[ch] + 128) >> 8)) << (8 * ch);
    return out;
}

}  // namespace

// ---- the interface -------------------------------------------------------------------

Paint StatePaint(bool text) {
    Paint p;
    float a = std::clamp(gState.alpha, 0.0f, 1.0f);
    switch (gState.blend) {
        case BlendMode::Solid: p.op = OpCopy; break;
        case BlendMode::Alpha: p.op = OpOver; break;
        case BlendMode::Shade: p.op = OpMul; break;
        case BlendMode::Light: p.op = OpAdd; break;
    }
    if (text && p.op != OpAdd) {
        // Coverage masks would paint or multiply their empty boxes: mix them instead.
        if (p.op == OpCopy) a = 1;
        p.op = OpOver;
    }
    if (p.op == OpCopy || p.op == OpMul) a = 1;  // neither reads the alpha
    auto scale = [&](int c) {
        return static_cast<uint16_t>(std::lround(static_cast<float>(c) * a * 256.0f / 255.0f));
    };
    p.mod[0] = scale(gState.r);
    p.mod[1] = scale(gState.g);
    p.mod[2] = scale(gState.b);
    p.mod[3] = static_cast<uint16_t>(std::lround(a * 256.0f));
    return p;
}

void QueueTexture(const Texture& t, const Affine& a, const Paint& p) {
    if (!t.base || t.w <= 0 || t.h <= 0 || !Finite(a) || gW == 0) return;
    Cmd c;
    c.kind = KTexture;
    c.op = p.op;
    c.cover = t.cover;
    c.filtered = t.filtered;
    c.tex = t;
    std::copy(std::begin(p.mod), std::end(p.mod), c.mod);
    c.plain = std::all_of(std::begin(p.mod), std::end(p.mod), [](uint16_t m) { return m == 256; });
    // Only an opaque copy changes anything where the texels are clear: the others need
    // only cover the ink (and, filtered, the half texel round it that still reads it).
    int ink[4] = {0, 0, t.w, t.h};
    if (t.inked && p.op != OpCopy) {
        if (t.ink[0] >= t.ink[2] || t.ink[1] >= t.ink[3]) return;
        std::copy_n(t.ink, 4, ink);
    }
    const double m = t.filtered ? 0.5 : 0.0;
    c.U0 = std::max(0.0, ink[0] - m);
    c.V0 = std::max(0.0, ink[1] - m);
    c.U1 = std::min(double(t.w), ink[2] + m);
    c.V1 = std::min(double(t.h), ink[3] + m);
    if (Upright(a) && std::fabs(std::fabs(a.m00) - 1) <= 1e-6 && std::fabs(std::fabs(a.m11) - 1) <= 1e-6) {
        // Whole pixels: texel u sits on column ox + u*dx.
        c.path = PBlit;
        c.dx = a.m00 > 0 ? 1 : -1;
        c.dy = a.m11 > 0 ? 1 : -1;
        const int sx = Edge(std::floor(a.tx + 0.5)), sy = Edge(std::floor(a.ty + 0.5));
        c.ox = c.dx > 0 ? sx : sx - 1;
        c.oy = c.dy > 0 ? sy : sy - 1;
        c.bx0 = c.dx > 0 ? c.ox + ink[0] : c.ox - ink[2] + 1;
        c.by0 = c.dy > 0 ? c.oy + ink[1] : c.oy - ink[3] + 1;
        c.bx1 = c.bx0 + (ink[2] - ink[0]);
        c.by1 = c.by0 + (ink[3] - ink[1]);
    } else if (Upright(a)) {
        c.path = PScaled;
        if (!Invert(c, a)) return;
        CentreRange(a.tx + c.U0 * a.m00, (c.U1 - c.U0) * a.m00, c.bx0, c.bx1);
        CentreRange(a.ty + c.V0 * a.m11, (c.V1 - c.V0) * a.m11, c.by0, c.by1);
    } else {
        c.path = PAffine;
        if (!Invert(c, a)) return;
        MapBox(c, a);
    }
    if (!Push(c)) return;
    ++gTally.sprites;
    gTally.scaled += c.path != PBlit;
}

void QueueRect(const Affine& a, double w, double h, const Paint& p) {
    if (!Finite(a) || !std::isfinite(w) || !std::isfinite(h) || gW == 0) return;
    Cmd c;
    c.kind = KRect;
    c.op = p.op;
    c.color = ShapeColor(p);
    c.U1 = w;
    c.V1 = h;
    if (Upright(a)) {
        c.path = PBlit;
        CentreRange(a.tx, w * a.m00, c.bx0, c.bx1);
        CentreRange(a.ty, h * a.m11, c.by0, c.by1);
    } else {
        c.path = PAffine;
        Affine m = a;
        if (w < 0) {  // the same shape from its other side
            m.m00 = -m.m00;
            m.m10 = -m.m10;
            c.U1 = -w;
        }
        if (h < 0) {
            m.m01 = -m.m01;
            m.m11 = -m.m11;
            c.V1 = -h;
        }
        if (!Invert(c, m)) return;
        MapBox(c, m);
    }
    Push(c);
}

void QueueOval(const Affine& a, const Paint& p) {
    if (!Finite(a) || gW == 0) return;
    Cmd c;
    c.kind = KOval;
    c.op = p.op;
    c.color = ShapeColor(p);
    if (!Invert(c, a)) return;
    c.U0 = c.V0 = -1;  // the unit disc's square
    c.U1 = c.V1 = 1;
    MapBox(c, a);
    Push(c);
}

void QueueLine(double x1, double y1, double x2, double y2, const Paint& p) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
        gW == 0)
        return;
    // Keep only the part near the buffer, so that the walk stays short.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    auto clip = [&](double q, double r) {  // keeps t with q*t <= r
        if (q == 0) return r >= 0;
        const double t = r / q;
        if (q < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!clip(-dx, x1 + 1) || !clip(dx, gW + 1 - x1) || !clip(-dy, y1 + 1) ||
        !clip(dy, gH + 1 - y1) || t0 > t1)
        return;
    Cmd c;
    c.kind = KLine;
    c.op = p.op;
    c.color = ShapeColor(p);
    c.ua = x1 + dx * t0;
    c.ub = y1 + dy * t0;
    c.uc = x1 + dx * t1;
    c.va = y1 + dy * t1;
    c.bx0 = 0;
    c.bx1 = gW;
    c.by0 = Edge(std::floor(std::min(c.ub, c.va)));
    c.by1 = Edge(std::floor(std::max(c.ub, c.va)) + 1);
    Push(c);
}

void QueuePoint(double x, double y, const Paint& p) {
    if (!std::isfinite(x) || !std::isfinite(y) || gW == 0) return;
    Cmd c;
    c.kind = KPoint;
    c.op = p.op;
    c.color = ShapeColor(p);
    c.ox = Edge(std::floor(x));
    c.oy = Edge(std::floor(y));
    c.bx0 = c.ox;
    c.by0 = c.oy;
    c.bx1 = c.ox + 1;
    c.by1 = c.oy + 1;
    Push(c);
}

void QueueClear(uint32_t color) {
    // Draws already with the workers are simply painted over.
    gQueue.cmds.clear();
    for (auto& b : gQueue.bands) b.clear();
    Cmd c;
    c.kind = KClear;
    c.color = color | 0xFF000000u;
    c.bx1 = gW;
    c.by1 = gH;
    Push(c);
}

void SubmitQueued(int afterTasks, std::function<void(int)> after) {
    FinishFlight();
    if (gQueue.cmds.empty() && afterTasks <= 0) return;
    std::swap(gQueue, gFlight);  // the queue takes the emptied batch
    for (size_t b = 0; b < gFlight.bands.size(); ++b)
        if (!gFlight.bands[b].empty()) gFlight.busy.push_back(static_cast<int>(b));
    const int bands = static_cast<int>(gFlight.busy.size());
    if (bands > 0) {
        gDirty = true;
        const int lo = gFlight.busy.front() * kBandH;
        const int hi = std::min(gH, (gFlight.busy.back() + 1) * kBandH);
        if (gChangedLo >= gChangedHi) {
            gChangedLo = lo;
            gChangedHi = hi;
        } else {
            gChangedLo = std::min(gChangedLo, lo);
            gChangedHi = std::max(gChangedHi, hi);
        }
    }
    if (afterTasks <= 0) {
        afterTasks = 0;
    } else {
        gChangedLo = gChangedHi = 0;  // the after tasks see all of it
    }
    gInFlight = true;
    gBandsLeft.store(bands);
    // Tasks are taken in order, so by the time one takes an after task every band is
    // taken; it only waits for the last few to be done.
    Pool().Start(bands + afterTasks, [bands, afterTasks, after = std::move(after)](int i) {
        if (i < bands) {
            RunBand(gFlight, gFlight.busy[static_cast<size_t>(i)]);
            if (gBandsLeft.fetch_sub(1, std::memory_order_acq_rel) == 1 && afterTasks > 0) {
                { std::lock_guard<std::mutex> lk(gBandsMutex); }  // a waiter is asleep or sees 0
                gBandsDone.notify_all();
            }
            return;
        }
        // Asleep, not spinning: on few cores a spinning thread takes the time of the one
        // drawing the last band.
        if (gBandsLeft.load(std::memory_order_acquire) > 0) {
            std::unique_lock<std::mutex> lk(gBandsMutex);
            gBandsDone.wait(lk, [] { return gBandsLeft.load(std::memory_order_acquire) == 0; });
        }
        after(i - bands);
    });
}

void FinishSubmitted() { FinishFlight(); }

bool TakeChangedRows(int& y0, int& y1) {
    y0 = gChangedLo;
    y1 = gChangedHi;
    gChangedLo = gChangedHi = 0;
    return y0 < y1;
}

void FlushDraws() {
    SubmitQueued();
    FinishFlight();
    gKeep.clear();
    gKeepSpans.clear();
}

void RunParallel(int tasks, const std::function<void(int)>& fn) {
    FinishFlight();
    Pool().Start(tasks, fn);
    Pool().Finish();
}

void ResizeBackBuffer(int w, int h) {
    FinishFlight();
    gKeep.clear();
    gKeepSpans.clear();
    gW = w;
    gH = h;
    gBuf.assign(static_cast<size_t>(w) * h, 0xFF000000u);
    const size_t bands = static_cast<size_t>((h + kBandH - 1) / kBandH);
    gQueue.Reset(bands);
    gFlight.Reset(bands);
    gDirty = true;
    gChangedLo = 0;
    gChangedHi = h;
}

const uint32_t* BackBuffer() { return gBuf.data(); }
int BackWidth() { return gW; }
int BackHeight() { return gH; }

bool TakeDirty() {
    const bool d = gDirty;
    gDirty = false;
    return d;
}

void KeepUntilFlushed(std::vector<uint32_t>&& px, std::vector<int16_t>&& spans) {
    if (gQueue.cmds.empty() && !gInFlight) return;
    gKeep.push_back(std::move(px));
    gKeepSpans.push_back(std::move(spans));
}

}  // namespace pf::gfxi

pf::DrawTally pf::DrawsQueued() { return gfxi::gTally; }

void pf::UseWidePaths(bool on) {
    gfxi::FlushDraws();  // the drawing threads idle before the loops change under them
    gfxi::gWideOff.store(!on, std::memory_order_relaxed);
}
