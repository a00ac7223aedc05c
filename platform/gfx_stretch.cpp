// The back buffer stretched to the window's size, for presenting and for GrabScreen:
// bilinear, each axis on its own, pixel centres onto pixel centres, in 8-bit fixed point
// with SSE2, in bands of rows on the drawing threads. Each output row first mixes its two
// source rows, then each output pixel mixes two neighbours of that mixed row.
#include <emmintrin.h>
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/gfx_internal.h"

namespace pf::gfxi {

namespace {

constexpr int kRowsPerTask = 16;

// For each of n output pixels along an axis of m source pixels: the source pixel at or
// before its sample point and the weight of the one after it, 0..255 (of 256).
struct Taps {
    int n = 0, m = 0;
    std::vector<int> at;
    std::vector<uint16_t> w;
    void Make(int n_, int m_) {
        if (n == n_ && m == m_) return;
        n = n_;
        m = m_;
        at.assign(static_cast<size_t>(n), 0);
        w.assign(static_cast<size_t>(n), 0);
        const double k = static_cast<double>(m) / n;
        for (int i = 0; i < n; ++i) {
            const double s = std::clamp((i + 0.5) * k - 0.5, 0.0, m - 1.0);
            int i0 = static_cast<int>(s);
            int f = static_cast<int>(std::lround((s - i0) * 256));
            if (f >= 256) {  // only where a next pixel exists
                ++i0;
                f = 0;
            }
            at[static_cast<size_t>(i)] = i0;
            w[static_cast<size_t>(i)] = static_cast<uint16_t>(f);
        }
    }
};
struct alignas(16) Weights {
    __m128i v;
};

// Never destroyed: a stretch may still be running on the drawing threads while the
// program ends.
struct Tables {
    Taps cols, rows;
    std::vector<Weights> colW;  // per output column: 256 - f (x4), f (x4)
    int srcW = 0, srcH = 0;
};
Tables& gT = *new Tables;

thread_local std::vector<uint16_t> tMixed;  // one mixed source row, four lanes a pixel

inline __m128i Zero() { return _mm_setzero_si128(); }

// Four 16-bit lanes per pixel (R,G,B,A) to B,G,R,A.
inline __m128i SwapLanes(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 0, 1, 2)),
                               _MM_SHUFFLE(3, 0, 1, 2));
}

// Same size: a copy, with red and blue swapped when asked.
void CopyRows(const uint32_t* src, int w, int y0, int y1, uint8_t* dst, int pitch, bool swapRB) {
    if (y0 >= y1) return;
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i mid = _mm_set1_epi32(0x0000FF00);
    const __m128i low = _mm_set1_epi32(0x000000FF);
    for (int y = y0; y < y1; ++y) {
        const uint32_t* s = src + static_cast<size_t>(y) * w;
        uint32_t* d = reinterpret_cast<uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * pitch);
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            if (swapRB)
                p = _mm_or_si128(_mm_or_si128(_mm_and_si128(p, mid),
                                              _mm_and_si128(_mm_srli_epi32(p, 16), low)),
                                 _mm_slli_epi32(_mm_and_si128(p, low), 16));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_or_si128(p, opaque));
        }
        for (; x < w; ++x) {
            const uint32_t p = s[x];
            d[x] = (swapRB ? (p & 0xFF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16 : p) |
                   0xFF000000u;
        }
    }
}

// Source pixels [x, x + n) of rows s0 and s1 mixed with the row weights into four 16-bit
// lanes a pixel at m + 4 * x (s0 alone, unweighted, when fy is 0).
inline void MixRows(const uint32_t* s0, const uint32_t* s1, int fy, int x, int n, uint16_t* m) {
    const __m128i half = _mm_set1_epi16(128);
    const __m128i w0 = _mm_set1_epi16(static_cast<short>(256 - fy));
    const __m128i w1 = _mm_set1_epi16(static_cast<short>(fy));
    auto mix = [&](__m128i p0, __m128i p1) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(p0, w0), _mm_mullo_epi16(p1, w1)), half), 8);
    };
    const int end = x + n;
    if (fy) {
        for (; x + 4 <= end; x += 4) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s0 + x));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s1 + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(m + 4 * x),
                             mix(_mm_unpacklo_epi8(a, Zero()), _mm_unpacklo_epi8(b, Zero())));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(m + 4 * x + 8),
                             mix(_mm_unpackhi_epi8(a, Zero()), _mm_unpackhi_epi8(b, Zero())));
        }
        for (; x < end; ++x) {
            const __m128i a = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(s0[x])), Zero());
            const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(s1[x])), Zero());
            _mm_storel_epi64(reinterpret_cast<__m128i*>(m + 4 * x), mix(a, b));
        }
    } else {
        for (; x + 4 <= end; x += 4) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s0 + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(m + 4 * x), _mm_unpacklo_epi8(a, Zero()));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(m + 4 * x + 8), _mm_unpackhi_epi8(a, Zero()));
        }
        for (; x < end; ++x)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(m + 4 * x),
                             _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(s0[x])), Zero()));
    }
}

// MixRows four pixels at a time with AVX2, where the processor has it: the same lane
// arithmetic, one pixel's four lanes beside the next's. Returns the pixels done.
__attribute__((target("avx2"))) int MixRows4(const uint32_t* s0, const uint32_t* s1, int fy, int x,
                                             int n, uint16_t* m) {
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i w0 = _mm256_set1_epi16(static_cast<short>(256 - fy));
    const __m256i w1 = _mm256_set1_epi16(static_cast<short>(fy));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s0 + x + i)));
        __m256i r = a;
        if (fy) {
            const __m256i b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s1 + x + i)));
            r = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, w0),
                                                                   _mm256_mullo_epi16(b, w1)), half), 8);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(m + 4 * (x + i)), r);
    }
    return i;
}

// The output pixels of a mixed row, four a step with AVX2: two pixels' products to a
// register, summed and rounded as in StretchRows. Returns the pixels done.
template <bool SwapRB>
__attribute__((target("avx2"))) int Columns4(const uint16_t* m, const int* colAt, const Weights* colW,
                                             int dw, uint32_t* d) {
    const __m256i half = _mm256_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 4 <= dw; i += 4) {
        // Pixels i .. i + 3 times their weights, two to a register: [0 | 1], [2 | 3].
        const __m256i a = _mm256_mullo_epi16(
            _mm256_inserti128_si256(
                _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 4 * colAt[i]))),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 4 * colAt[i + 1])), 1),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&colW[i])));
        const __m256i b = _mm256_mullo_epi16(
            _mm256_inserti128_si256(
                _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 4 * colAt[i + 2]))),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 4 * colAt[i + 3])), 1),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&colW[i + 2])));
        __m256i r = _mm256_add_epi16(_mm256_add_epi16(_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b)), half);
        r = _mm256_srli_epi16(r, 8);  // [0, 2 | 1, 3]
        if (SwapRB)
            r = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(r, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
        r = _mm256_permute4x64_epi64(r, _MM_SHUFFLE(3, 1, 2, 0));  // [0, 1 | 2, 3]
        const __m128i px = _mm_packus_epi16(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(px, opaque));
    }
    return i;
}

template <bool SwapRB>
void StretchRows(const uint32_t* src, int bw, int dw, int y0, int y1, int srcY0, int srcY1,
                 uint8_t* dst, int pitch) {
    // Plain pointers: the stores below may alias anything, so members would be read again
    // for every pixel.
    const int* const colAt = gT.cols.at.data();
    const Weights* const colW = gT.colW.data();
    const int* const rowAt = gT.rows.at.data();
    const uint16_t* const rowW = gT.rows.w.data();
    // Source columns any output pixel reads: [xa, xb], and one more lane-set for the
    // neighbour of the last (its weight is 0 where it lies past the edge).
    const int xa = colAt[0];
    const int xb = std::min(colAt[dw - 1] + 1, bw - 1);
    std::vector<uint16_t>& mixed = tMixed;
    mixed.resize(static_cast<size_t>(bw + 4) * 4);
    uint16_t* const m = mixed.data();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (int y = y0; y < y1; ++y) {
        const int r0 = rowAt[y];
        const int fy = rowW[y];
        if (r0 + (fy ? 1 : 0) < srcY0 || r0 >= srcY1) continue;
        const uint32_t* s0 = src + static_cast<size_t>(r0) * bw;
        const uint32_t* s1 = fy ? s0 + bw : s0;
        const int done = Avx2() ? MixRows4(s0, s1, fy, xa, xb - xa + 1, m) : 0;
        MixRows(s0, s1, fy, xa + done, xb - xa + 1 - done, m);
        // The lane-set after the last (read with weight 0).
        std::memcpy(m + 4 * (xb + 1), m + 4 * xb, 8);
        uint32_t* d = reinterpret_cast<uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * pitch);
        auto pixel = [&](int i) {
            return _mm_mullo_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 4 * colAt[i])),
                                   colW[i].v);
        };
        auto finish = [&](__m128i a, __m128i b) {  // two pixels' products each: sum, round
            __m128i r = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b)), half);
            r = _mm_srli_epi16(r, 8);
            return SwapRB ? SwapLanes(r) : r;
        };
        int i = Avx2() ? Columns4<SwapRB>(m, colAt, colW, dw, d) : 0;
        for (; i + 4 <= dw; i += 4) {
            const __m128i lo = finish(pixel(i), pixel(i + 1));
            const __m128i hi = finish(pixel(i + 2), pixel(i + 3));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                             _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
        }
        for (; i < dw; ++i) {
            const __m128i p = pixel(i);
            const __m128i r = finish(p, p);
            d[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(r, r))) | 0xFF000000u;
        }
    }
}

}  // namespace

int PrepareStretch(const StretchTarget& t) {
    FinishSubmitted();  // a stretch in flight reads the tables
    const int bw = BackWidth(), bh = BackHeight();
    if (!t.dst || t.dw <= 0 || t.dh <= 0 || bw <= 0 || bh <= 0) return 0;
    gT.srcW = bw;
    gT.srcH = bh;
    if (gT.cols.n != t.dw || gT.cols.m != bw) {
        gT.cols.Make(t.dw, bw);
        gT.colW.resize(static_cast<size_t>(t.dw));
        for (int i = 0; i < t.dw; ++i) {
            const short f = static_cast<short>(gT.cols.w[static_cast<size_t>(i)]);
            gT.colW[static_cast<size_t>(i)].v =
                _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - f)), _mm_set1_epi16(f));
        }
    }
    gT.rows.Make(t.dh, bh);
    return (t.dh + kRowsPerTask - 1) / kRowsPerTask;
}

void StretchTask(const StretchTarget& t, int task, int srcY0, int srcY1) {
    const int bw = gT.srcW, bh = gT.srcH;
    if (bw != BackWidth() || bh != BackHeight() || gT.cols.n != t.dw || gT.rows.n != t.dh) return;
    const int y0 = task * kRowsPerTask, y1 = std::min(t.dh, y0 + kRowsPerTask);
    srcY0 = std::max(srcY0, 0);
    srcY1 = std::min(srcY1, bh);
    if (y0 >= y1 || srcY0 >= srcY1) return;
    const uint32_t* src = BackBuffer();
    if (t.dw == bw && t.dh == bh)
        CopyRows(src, bw, std::max(y0, srcY0), std::min(y1, srcY1), t.dst, t.pitch, t.swapRB);
    else if (t.swapRB)
        StretchRows<true>(src, bw, t.dw, y0, y1, srcY0, srcY1, t.dst, t.pitch);
    else
        StretchRows<false>(src, bw, t.dw, y0, y1, srcY0, srcY1, t.dst, t.pitch);
}

void StretchBackBufferRows(const StretchTarget& t, int srcY0, int srcY1) {
    FlushDraws();
    const int tasks = PrepareStretch(t);
    if (tasks > 0)
        RunParallel(tasks, [&](int task) { StretchTask(t, task, srcY0, srcY1); });
}

void StretchBackBuffer(const StretchTarget& t) { StretchBackBufferRows(t, 0, BackHeight()); }

}  // namespace pf::gfxi
