// Shared state of the drawing layer's own files (gfx.cpp, gfx_raster.cpp, gfx_text.cpp,
// gfx_collide.cpp). Only platform/ includes this.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/testhooks.h"

namespace pf::gfxi {

extern bool gOpen;  // display open: drawing does something

// The drawing state every draw reads.
struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    float sx = 1, sy = 1;
    float rot = 0;
    BlendMode blend = BlendMode::Alpha;
    float ox = 0, oy = 0;  // origin
};
extern DrawState gState;

// Appends a call to the record when recording is on.
extern bool gRecording;
void Record(DrawCall::Kind kind, float x, float y, float w = 0, float h = 0, int image = 0,
            int frame = 0, const std::string* text = nullptr);

struct LargerSet;  // larger sources of a sheet (gfx_larger.cpp)

// One image: every frame kept as (fw+2) x (fh+2) premultiplied texels (bytes R,G,B,A)
// with its edge repeated in a one-texel border, so filtering never reads past it; plus a
// bit mask per frame (alpha >= 128) for collisions.
struct ImageRec {
    bool used = false;
    uint16_t gen = 0;
    int fw = 0, fh = 0, frames = 0, flags = 0;
    float hx = 0, hy = 0;
    std::vector<uint32_t> px;
    // The same texels not premultiplied (for opaque copies), only where some texel is
    // partly clear: elsewhere px holds the same.
    std::vector<uint32_t> straight;
    // Per frame and bordered row: the first and one past the last texel that is not clear.
    std::vector<int16_t> spans;
    // Per frame: the box of texels that are not clear, x0 y0 x1 y1 (none: x0 >= x1).
    std::vector<int16_t> ink;
    int maskWords = 0;                     // 64-bit words per mask row
    std::vector<uint64_t> mask;            // frames * fh * maskWords
    std::shared_ptr<LargerSet> larger;     // the same frames at 2x and 4x, when there are
    bool Solid(int frame, int x, int y) const {
        const uint64_t w = mask[(static_cast<size_t>(frame) * fh + y) * maskWords + (x >> 6)];
        return (w >> (x & 63)) & 1;
    }
};
// The record of a live handle, or null.
ImageRec* FindImage(Image img);
// A straight RGBA texel premultiplied by its alpha.
inline uint32_t Premultiplied(uint32_t c) {
    const uint32_t a = c >> 24;
    auto mul = [&](uint32_t v) { return (v * a + 127) / 255; };
    return a << 24 | mul((c >> 16) & 0xFF) << 16 | mul((c >> 8) & 0xFF) << 8 | mul(c & 0xFF);
}
// Where a bordered row of cw texels holds anything, as its first and one past its last
// texel that is not clear (none: cw, 0); the blends skip clear texels outside it.
inline void RowSpan(const uint32_t* row, int cw, int16_t* span) {
    int l = 0, r = cw;
    while (l < cw && row[l] == 0) ++l;
    while (r > l && row[r - 1] == 0) --r;
    if (l == r) {
        l = cw;
        r = 0;
    }
    span[0] = static_cast<int16_t>(l);
    span[1] = static_cast<int16_t>(r);
}

// ---- larger sources (gfx_larger.cpp) -----------------------------------------------------
// Starts loading "Name@2x.png" and "Name@4x.png" beside the image's file, when they exist.
void AttachLargerSources(ImageRec& im, const std::string& path, int cellW, int cellH, int first,
                         int count, int baseW, int baseH);
void ReleaseLargerSources(ImageRec& im);
struct Texture;
// For a frame drawn at `scale` (the smaller of the two, unsigned): the texels of the largest
// source at most that scale, k times the base size, holding the frame's box from (x0, y0) of
// the larger frame (t.base null: nothing to draw). False: draw the base frame.
bool LargerTexture(const ImageRec& im, int frame, float scale, Texture& t, int& k, int& x0, int& y0);

// ---- the rasteriser (gfx_raster.cpp) -------------------------------------------------
// Draws are queued as commands and run into the back buffer, a CPU array of the virtual
// size in the Pixmap layout (bytes R,G,B,A), when its pixels are needed.

enum PaintOp : uint8_t { OpCopy, OpOver, OpMul, OpAdd };
// How a draw's texels meet the back buffer: each channel (R, G, B, A) of a premultiplied
// texel is scaled by mod / 256, then combined by op.
struct Paint {
    uint8_t op = OpOver;
    uint16_t mod[4] = {256, 256, 256, 256};
};
// The paint of the drawing state (text: coverage masks, see gfx.h).
Paint StatePaint(bool text);

// Texels addressed from the corner of their one-texel border: premultiplied RGBA, or
// 8-bit coverage (a white texel of that alpha). spans (optional): per bordered row the
// range of texels that are not clear.
struct Texture {
    const uint8_t* base = nullptr;
    int stride = 0;  // bytes per row
    int w = 0, h = 0;
    bool cover = false, filtered = false;
    const int16_t* spans = nullptr;
    // When known: the box [x0, x1) x [y0, y1) of texels that are not clear (none: x0 >= x1).
    bool inked = false;
    int ink[4] = {0, 0, 0, 0};
};
// Local (u, v) lands on the screen at (tx + u*m00 + v*m01, ty + u*m10 + v*m11).
struct Affine {
    double tx = 0, ty = 0, m00 = 1, m01 = 0, m10 = 0, m11 = 1;
};

// The texture's texels [0,w) x [0,h) through the map. Upright draws at unit scale (mirrored
// or not) snap to whole pixels; the rest are filtered when the texture is.
void QueueTexture(const Texture& t, const Affine& a, const Paint& p);
// The local rectangle [0,w) x [0,h) through the map, filled.
void QueueRect(const Affine& a, double w, double h, const Paint& p);
// The local unit disc through the map, filled.
void QueueOval(const Affine& a, const Paint& p);
// One-pixel line (both ends drawn) and point.
void QueueLine(double x1, double y1, double x2, double y2, const Paint& p);
void QueuePoint(double x, double y, const Paint& p);
// Fills the whole buffer (drops the draws queued before it).
void QueueClear(uint32_t color);
// Hands the draws queued so far to the worker threads and returns at once; later draws
// queue behind them and land on top. after(0) .. after(afterTasks - 1), when given, run on
// the workers once those draws are in the buffer.
void SubmitQueued(int afterTasks = 0, std::function<void(int)> after = nullptr);
// The rows [y0, y1) of the buffer that submitted draws (or a new buffer) may have changed
// since the last call or the last submission with after tasks. False when none.
bool TakeChangedRows(int& y0, int& y1);
// Waits for what was submitted (draws and after tasks); draws still queued stay queued.
void FinishSubmitted();
// Runs every queued draw: the back buffer is complete when it returns.
void FlushDraws();
// Runs fn(0) .. fn(tasks - 1) on the worker threads and the caller, after the draws
// already submitted; returns when all are done.
void RunParallel(int tasks, const std::function<void(int)>& fn);
// Starts a black buffer of this size, dropping queued draws.
void ResizeBackBuffer(int w, int h);
const uint32_t* BackBuffer();
int BackWidth();
int BackHeight();
// The buffer changed since the last call.
bool TakeDirty();
// Pixels of a freed image stay alive until the draws queued before are run.
void KeepUntilFlushed(std::vector<uint32_t>&& px, std::vector<int16_t>&& spans);

// ---- stretching for presenting (gfx_stretch.cpp) -------------------------------------
// The back buffer stretched to dw x dh, filtered, each axis on its own, into rows of
// `pitch` bytes at dst: bytes R,G,B,A, or B,G,R,A when swapRB; alpha is always 255.
struct StretchTarget {
    uint8_t* dst = nullptr;
    int pitch = 0, dw = 0, dh = 0;
    bool swapRB = false;
};
// Readies the tables for a target size (after waiting for what was submitted); returns
// the number of tasks it splits into.
int PrepareStretch(const StretchTarget& t);
// Task `task` of a prepared stretch: its output rows that read source rows [srcY0, srcY1).
// The buffer's rows they read must be complete.
void StretchTask(const StretchTarget& t, int task, int srcY0, int srcY1);
// The whole stretch, or the output rows reading source rows [srcY0, srcY1), on the
// drawing threads; the buffer must be complete (flushed).
void StretchBackBuffer(const StretchTarget& t);
void StretchBackBufferRows(const StretchTarget& t, int srcY0, int srcY1);

// Whether the processor has AVX2: the wider loops of the blits and the stretch take it.
bool HasAvx2();
// Set by a test hook (UseWidePaths) to run the SSE2 loops where AVX2 is there too.
extern std::atomic<bool> gWideOff;
// Whether the AVX2 loops run; read once a row or a call, since a test may turn them off
// between frames.
inline bool Avx2() {
    static const bool has = HasAvx2();
    return has && !gWideOff.load(std::memory_order_relaxed);
}

}  // namespace pf::gfxi
