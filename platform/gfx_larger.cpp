// Larger sources of a sprite sheet: "Name@2x.png" and "Name@4x.png" beside "Name.png", the
// same frames drawn at two and four times the size. A frame drawn at scale 2 or more takes
// the largest source that is not larger than its scale, so the drawing magnifies less and
// edges stay crisp; its place and size on the screen are those of the base frame. Collisions
// and every size the game asks for keep to the base sheet.
//
// Memory: a source keeps only the box of each frame that holds anything (most of a cell is
// clear), about 3 MB for a 2x creature sheet and 12 MB for a 4x one. The 2x sources load in
// the background as their sheets load; a 4x source loads, in the background too, the first
// time a frame is drawn at 4x or more, and the 2x source (or the base) stands in until it is
// ready. On the virtual clock (tests, headless runs) a draw waits for its source instead, so
// that every picture is the same whatever the timing. One loader thread reads the files one
// at a time, so only one large picture is decoded at once.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx_internal.h"
#include "platform/testhooks.h"

namespace pf::gfxi {

namespace {

// One frame of a larger source: its inked box [x0, x0 + w) x [y0, y0 + h) in the larger
// frame's pixels, kept with a one-texel border as the rasteriser reads it.
struct LargerFrame {
    int x0 = 0, y0 = 0, w = 0, h = 0;  // w == 0: nothing to draw
    std::vector<uint32_t> px;          // (w + 2) x (h + 2) premultiplied
    std::vector<int16_t> spans;        // per bordered row: first and one past the last texel in use
};
using LargerFrames = std::vector<LargerFrame>;

// A source's frames, filled once by the loader thread.
struct LargerState {
    std::atomic<int> status{0};  // 0 not asked for, 1 queued, 2 ready
    std::shared_ptr<const LargerFrames> frames;  // set before status becomes 2
    std::mutex m;
    std::condition_variable ready;
    std::function<std::shared_ptr<const LargerFrames>()> load;
};

struct LargerSource {
    int k = 0;
    std::shared_ptr<LargerState> state;
};

// The loader thread: runs queued loads one at a time, to the end of the program.
class Loader {
public:
    void Queue(const std::shared_ptr<LargerState>& st) {
        std::lock_guard<std::mutex> lock(m_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        q_.push_back(st);
        ++busy_;
        cv_.notify_one();
    }
    // Until every queued load has finished.
    void WaitIdle() {
        std::unique_lock<std::mutex> lock(m_);
        idle_.wait(lock, [this] { return busy_ == 0; });
    }
    ~Loader() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
            cv_.notify_one();
        }
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run() {
        for (;;) {
            std::shared_ptr<LargerState> st;
            {
                std::unique_lock<std::mutex> lock(m_);
                cv_.wait(lock, [this] { return stop_ || !q_.empty(); });
                if (stop_) return;
                st = q_.front().lock();
                q_.pop_front();
            }
            if (st) {  // else its image was freed meanwhile
                std::shared_ptr<const LargerFrames> frames = st->load();
                malloc_trim(0);  // give back the decoded picture
                {
                    std::lock_guard<std::mutex> lock(st->m);
                    st->frames = std::move(frames);
                    st->status = 2;
                }
                st->ready.notify_all();
            }
            std::lock_guard<std::mutex> lock(m_);
            if (--busy_ == 0) idle_.notify_all();
        }
    }
    std::mutex m_;
    std::condition_variable cv_, idle_;
    int busy_ = 0;  // loads queued or running
    std::deque<std::weak_ptr<LargerState>> q_;
    std::thread thread_;
    bool stop_ = false;
};
Loader gLoader;

void Ask(const std::shared_ptr<LargerState>& st) {
    int want = 0;
    if (st->status.compare_exchange_strong(want, 1)) gLoader.Queue(st);
}

const LargerFrames* WaitFor(LargerState& st) {
    std::unique_lock<std::mutex> lock(st.m);
    st.ready.wait(lock, [&] { return st.status == 2; });
    return st.frames.get();
}

// The frames when ready (after waiting for them on the virtual clock), else null.
const LargerFrames* Frames(const std::shared_ptr<LargerState>& st) {
    if (st->status == 2) return st->frames.get();
    Ask(st);
    return VirtualClock() ? WaitFor(*st) : nullptr;
}

// Reads frame `f` of the source (fw x fh frames, origins as in LoadImage) into its inked box.
LargerFrame CutFrame(const Pixmap& pm, int ox, int oy, int fw, int fh, bool masked) {
    auto pixel = [&](int x, int y) {
        uint32_t p = pm.px[static_cast<size_t>(oy + std::clamp(y, 0, fh - 1)) * pm.w + ox + std::clamp(x, 0, fw - 1)];
        if (masked && (p & 0xFFFFFF) == 0) p = 0;
        if ((p >> 24) == 0) p = 0;
        return p;
    };
    LargerFrame lf;
    int x0 = fw, y0 = fh, x1 = 0, y1 = 0;
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x)
            if (pixel(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    if (x0 >= x1) return lf;
    lf.x0 = x0;
    lf.y0 = y0;
    lf.w = x1 - x0;
    lf.h = y1 - y0;
    const int cw = lf.w + 2, ch = lf.h + 2;
    lf.px.assign(static_cast<size_t>(cw) * ch, 0);
    lf.spans.assign(static_cast<size_t>(ch) * 2, 0);
    for (int by = 0; by < ch; ++by) {
        uint32_t* row = &lf.px[static_cast<size_t>(by) * cw];
        for (int bx = 0; bx < cw; ++bx) row[bx] = Premultiplied(pixel(x0 + bx - 1, y0 + by - 1));
        RowSpan(row, cw, &lf.spans[static_cast<size_t>(by) * 2]);
    }
    return lf;
}

// The frames of a larger source, or none when the file does not hold them at k times the size.
std::shared_ptr<const LargerFrames> LoadLarger(const std::string& path, int k, int cellW, int cellH, int first,
                                               int count, int baseW, int baseH, int flags) {
    auto out = std::make_shared<LargerFrames>();
    Pixmap pm;
    if (!LoadPNG(path, pm)) return out;
    const bool masked = flags & ImgMasked;
    if (cellW <= 0 || cellH <= 0) {
        if (pm.w != baseW * k || pm.h != baseH * k) return out;
        out->push_back(CutFrame(pm, 0, 0, pm.w, pm.h, masked));
        return out;
    }
    const int fw = cellW * k, fh = cellH * k;
    const int cols = pm.w / fw, rows = pm.h / fh;
    if (cols != baseW / cellW || static_cast<long long>(cols) * rows < static_cast<long long>(first) + count) return out;
    for (int i = first; i < first + count; ++i) out->push_back(CutFrame(pm, (i % cols) * fw, (i / cols) * fh, fw, fh, masked));
    return out;
}

}  // namespace

struct LargerSet {
    std::vector<LargerSource> sources;  // smallest first
    bool drawn = false;                 // a draw has read one (freeing must let it finish)
};

void AttachLargerSources(ImageRec& im, const std::string& path, int cellW, int cellH, int first, int count,
                         int baseW, int baseH) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) return;
    for (int k : {2, 4}) {
        const std::string larger = path.substr(0, dot) + "@" + std::to_string(k) + "x" + path.substr(dot);
        if (!IsFile(larger)) continue;
        if (!im.larger) im.larger = std::make_shared<LargerSet>();
        LargerSource s;
        s.k = k;
        s.state = std::make_shared<LargerState>();
        const int flags = im.flags;
        s.state->load = [=] { return LoadLarger(larger, k, cellW, cellH, first, count, baseW, baseH, flags); };
        if (k == 2) Ask(s.state);
        im.larger->sources.push_back(std::move(s));
    }
}

void ReleaseLargerSources(ImageRec& im) {
    if (!im.larger) return;
    // Queued draws may read its texels; a load still queued is skipped, one running finishes.
    if (im.larger->drawn) FlushDraws();
    im.larger.reset();
}

bool LargerTexture(const ImageRec& im, int frame, float scale, Texture& t, int& k, int& x0, int& y0) {
    if (!im.larger || !(scale >= 2)) return false;
    const LargerFrame* lf = nullptr;
    // The largest source that is not larger than the scale and is ready.
    for (auto it = im.larger->sources.rbegin(); it != im.larger->sources.rend() && !lf; ++it) {
        if (it->k > scale) continue;
        const LargerFrames* frames = Frames(it->state);
        if (!frames || frame < 0 || static_cast<size_t>(frame) >= frames->size()) continue;
        lf = &(*frames)[static_cast<size_t>(frame)];
        k = it->k;
    }
    if (!lf) return false;
    im.larger->drawn = true;
    x0 = lf->x0;
    y0 = lf->y0;
    t = Texture{};
    if (lf->w == 0) return true;  // nothing in the frame: t stays empty
    t.base = reinterpret_cast<const uint8_t*>(lf->px.data());
    t.stride = (lf->w + 2) * 4;
    t.w = lf->w;
    t.h = lf->h;
    t.filtered = im.flags & ImgFiltered;
    t.spans = lf->spans.data();
    t.inked = true;
    t.ink[2] = lf->w;
    t.ink[3] = lf->h;
    return true;
}

}  // namespace pf::gfxi

namespace pf {

void WaitForLargerSources() { gfxi::gLoader.WaitIdle(); }

}  // namespace pf
