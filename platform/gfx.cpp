// Display, images, drawing state and back-buffer grabs.
//
// SDL owns the window, and presenting; the drawing itself is our own. Every draw is
// queued for the CPU rasteriser (gfx_raster.cpp), which runs the queue into a back buffer
// of the virtual size when its pixels are needed (or early, on SubmitDraws). On a machine
// with no GPU (the usual case for us) one draw call per sprite costs far more than the
// sprite's pixels. Flip presents the buffer in one of two ways:
// - with a real GPU: upload it into one streaming texture and have SDL stretch that onto
//   the whole window;
// - with OpenGL on a software rasteriser (llvmpipe and kin) or SDL's software renderer:
//   stretch it ourselves (gfx_stretch.cpp, on the drawing threads) straight into the
//   window's surface and have SDL show that (shared memory under X11). Going through GL
//   there costs an upload, a textured full-window draw and a swap, all on the CPU:
//   several times as much. QV_PRESENT=texture or =surface forces one way.
// The back buffer keeps its pixels across Flip, so the next frame may draw over them.
// The window and renderer are made once and kept to the end of the run: closing the
// display hides the window, and reopening it in another mode keeps every image alive.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/quiet_stderr.h"
#include "platform/testhooks.h"

namespace pf {
namespace gfxi {

bool gOpen = false;
DrawState gState;
bool gRecording = false;

}  // namespace gfxi

using namespace gfxi;

namespace {

SDL_Window* gWin = nullptr;
SDL_Renderer* gRen = nullptr;
SDL_Texture* gScreen = nullptr;  // the back buffer's copy that SDL presents
bool gSurface = false;   // presenting through the window surface (no renderer)
bool gSoftware = false;  // no vsync control
int gDispW = 0, gDispH = 0, gHz = 60;
int gVirtW = 0, gVirtH = 0;  // 0 until set: follows the display size
bool gVirtSet = false;
std::string gTitle = "Quillop Vizezuzozi";
bool gPointer = true;
int gClearR = 0, gClearG = 0, gClearB = 0;
uint32_t gLastPresent = 0;
bool gAutoMid = false;
std::string gPreferred;

int gFrameNumber = 0;  // Flips so far
std::function<void(int)> gOnFlip;
std::vector<DrawCall> gDraws;

std::vector<ImageRec> gImages(1);  // slot 0 is never used
std::vector<int> gFreeSlots;

constexpr int kMaxFrame = 8190;  // frame side limit (bordered rows fit 16-bit spans)

bool EnsureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    const QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The back buffer at the virtual size (a new, black one when the size changed) and the
// texture it is presented through.
bool EnsureBackBuffer() {
    if ((!gRen && !gSurface) || gVirtW <= 0 || gVirtH <= 0) return false;
    if (BackWidth() != gVirtW || BackHeight() != gVirtH) ResizeBackBuffer(gVirtW, gVirtH);
    if (gSurface) return true;
    if (gScreen) {
        int tw = 0, th = 0;
        SDL_QueryTexture(gScreen, nullptr, nullptr, &tw, &th);
        if (tw == gVirtW && th == gVirtH) return true;
        SDL_DestroyTexture(gScreen);
        gScreen = nullptr;
    }
    // RGBA bytes: our layout, and the one a software OpenGL takes without converting.
    gScreen = SDL_CreateTexture(gRen, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                gVirtW, gVirtH);
    if (!gScreen) return false;
    SDL_SetTextureBlendMode(gScreen, SDL_BLENDMODE_NONE);
    TakeDirty();
    SDL_UpdateTexture(gScreen, nullptr, BackBuffer(), gVirtW * 4);
    return true;
}

// The GL renderer draws on the CPU (Mesa's llvmpipe, softpipe or swrast).
bool SoftwareGL(const SDL_RendererInfo& info) {
    if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    if (!name) return false;
    const std::string n(reinterpret_cast<const char*>(name));
    return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
           n.find("swrast") != std::string::npos;
}

// Present through the window surface rather than the renderer just made?
bool WantSurface(const SDL_RendererInfo& info) {
    const char* env = SDL_getenv("QV_PRESENT");
    if (env && std::strcmp(env, "surface") == 0) return true;
    if (env && std::strcmp(env, "texture") == 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::strcmp(info.name, "software") == 0 ||
           SoftwareGL(info);
}

// Drops the renderer for the window surface; keeps the renderer when the surface fails.
void SwitchToSurface() {
    SDL_DestroyRenderer(gRen);
    gRen = nullptr;
    if (SDL_GetWindowSurface(gWin)) {
        gSurface = true;
        gSoftware = true;
        return;
    }
    gRen = SDL_CreateRenderer(gWin, -1, 0);
    if (!gRen) gRen = SDL_CreateRenderer(gWin, -1, SDL_RENDERER_SOFTWARE);
}

// The window surface as the stretch writes it; null when its layout is not one of ours.
bool SurfaceTarget(SDL_Surface* s, StretchTarget& t) {
    const uint32_t fmt = s->format->format;
    const bool bgra = fmt == SDL_PIXELFORMAT_ARGB8888 || fmt == SDL_PIXELFORMAT_RGB888;
    const bool rgba = fmt == SDL_PIXELFORMAT_ABGR8888 || fmt == SDL_PIXELFORMAT_BGR888;
    if (!(bgra || rgba) || SDL_MUSTLOCK(s)) return false;
    t.dst = static_cast<uint8_t*>(s->pixels);
    t.pitch = s->pitch;
    t.dw = s->w;
    t.dh = s->h;
    t.swapRB = bgra;
    return true;
}

// The window surface that SubmitDraws had stretched the frame into, ahead of Flip.
struct Ahead {
    bool valid = false;
    SDL_Surface* surface = nullptr;
    StretchTarget target;
};
Ahead gAhead;

bool StillAhead(SDL_Surface* s, const StretchTarget& t) {
    if (!gAhead.valid || s != gAhead.surface) return false;
    const StretchTarget& a = gAhead.target;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(gWin, &ww, &wh);
    return a.dst == t.dst && a.pitch == t.pitch && a.dw == t.dw && a.dh == t.dh &&
           a.swapRB == t.swapRB && ww == t.dw && wh == t.dh;
}

// Stretches the back buffer (flushed) into the window surface and shows it. Only the rows
// drawn on since SubmitDraws stretched the frame need stretching again.
void PresentSurface() {
    SDL_Surface* s = SDL_GetWindowSurface(gWin);
    int y0 = 0, y1 = 0;
    const bool changed = TakeChangedRows(y0, y1);
    if (!s) {
        gAhead.valid = false;
        return;
    }
    StretchTarget t;
    if (SurfaceTarget(s, t)) {
        if (!StillAhead(s, t))
            StretchBackBuffer(t);
        else if (changed)
            StretchBackBufferRows(t, y0, y1);
    } else if (!SDL_MUSTLOCK(s) || SDL_LockSurface(s) == 0) {
        // Any other layout (16-bit displays): through SDL's converter.
        static std::vector<uint32_t> tmp;
        tmp.resize(static_cast<size_t>(s->w) * s->h);
        t.dst = reinterpret_cast<uint8_t*>(tmp.data());
        t.pitch = s->w * 4;
        t.dw = s->w;
        t.dh = s->h;
        StretchBackBuffer(t);
        SDL_ConvertPixels(s->w, s->h, SDL_PIXELFORMAT_RGBA32, tmp.data(), s->w * 4,
                          s->format->format, s->pixels, s->pitch);
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    }
    gAhead.valid = false;
    SDL_UpdateWindowSurface(gWin);
}

// The drawing state's scale and rotation about (px, py), applied to local (u, v).
Affine StateAffine(double px, double py) {
    const double rad = gState.rot * (M_PI / 180.0);
    const double c = std::cos(rad), s = std::sin(rad);
    Affine a;
    a.tx = px;
    a.ty = py;
    a.m00 = c * gState.sx;
    a.m01 = -s * gState.sy;
    a.m10 = s * gState.sx;
    a.m11 = c * gState.sy;
    return a;
}

}  // namespace

namespace gfxi {

void Record(DrawCall::Kind kind, float x, float y, float w, float h, int image, int frame,
            const std::string* text) {
    DrawCall c;
    c.kind = kind;
    c.image = image;
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.r = gState.r;
    c.g = gState.g;
    c.b = gState.b;
    c.alpha = std::clamp(gState.alpha, 0.0f, 1.0f);  // as drawn
    c.sx = gState.sx;
    c.sy = gState.sy;
    c.rot = gState.rot;
    c.blend = static_cast<int>(gState.blend);
    if (text) c.text = *text;
    gDraws.push_back(std::move(c));
}

ImageRec* FindImage(Image img) {
    if (img <= 0) return nullptr;
    const size_t idx = static_cast<size_t>(img) & 0xFFFF;
    const int gen = img >> 16;
    if (idx == 0 || idx >= gImages.size()) return nullptr;
    ImageRec& im = gImages[idx];
    if (!im.used || im.gen != gen) return nullptr;
    return &im;
}


}  // namespace gfxi

// ---- display -------------------------------------------------------------------------

std::vector<DisplayMode> ListModes() {
    std::vector<DisplayMode> out;
    if (!EnsureVideo()) return out;
    const int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        // Depth as the bytes a pixel takes: the usual 24-bit colour in 32-bit pixels is 32.
        DisplayMode d{m.w, m.h, static_cast<int>(SDL_BYTESPERPIXEL(m.format)) * 8,
                      m.refresh_rate};
        const bool dup = std::any_of(out.begin(), out.end(), [&](const DisplayMode& o) {
            return o.w == d.w && o.h == d.h && o.depth == d.depth && o.hz == d.hz;
        });
        if (!dup) out.push_back(d);
    }
    return out;
}

bool ModeExists(int w, int h, int depth) {
    for (const DisplayMode& m : ListModes())
        if (m.w == w && m.h == h && m.depth == depth) return true;
    return false;
}

bool OpenDisplay(int w, int h, int depth, int hz, bool fullscreen) {
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    if (!EnsureVideo()) return false;
    FlushDraws();
    gAhead.valid = false;
    gOpen = false;
    if (!gWin) {
        gWin = SDL_CreateWindow(gTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                h, SDL_WINDOW_HIDDEN);
        if (!gWin) return false;
        // A window surface (ours, or SDL's software renderer's) goes straight to the
        // display; SDL would otherwise put it on a GL texture again (under X11 it does).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const char* env = SDL_getenv("SDL_RENDER_DRIVER");
        if (!gPreferred.empty() && !(env && *env)) {
            for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n && !gRen; ++i) {
                SDL_RendererInfo info;
                if (SDL_GetRenderDriverInfo(i, &info) == 0 && gPreferred == info.name)
                    gRen = SDL_CreateRenderer(gWin, i, 0);
            }
        }
        if (!gRen) gRen = SDL_CreateRenderer(gWin, -1, SDL_RENDERER_ACCELERATED);
        if (!gRen) {
            // No accelerated driver (dummy video, no GL): present in software.
            gRen = SDL_CreateRenderer(gWin, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!gRen) {
            SDL_DestroyWindow(gWin);
            gWin = nullptr;
            return false;
        }
        SDL_RendererInfo info;
        const bool known = SDL_GetRendererInfo(gRen, &info) == 0;
        gSoftware = !known || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        if (known && WantSurface(info)) SwitchToSurface();
        if (gRen) SDL_RenderSetVSync(gRen, 0);
    } else {
        SDL_SetWindowFullscreen(gWin, 0);
        SDL_SetWindowSize(gWin, w, h);
    }
    if (fullscreen) {
        SDL_DisplayMode want{};
        want.w = w;
        want.h = h;
        want.refresh_rate = hz;
        want.format = depth == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
        SDL_DisplayMode got{};
        if (!SDL_GetClosestDisplayMode(0, &want, &got) || got.w != w || got.h != h) return false;
        if (SDL_SetWindowDisplayMode(gWin, &got) != 0) return false;
        if (SDL_SetWindowFullscreen(gWin, SDL_WINDOW_FULLSCREEN) != 0) return false;
    }
    SDL_SetWindowTitle(gWin, gTitle.c_str());
    SDL_ShowWindow(gWin);
    SDL_ShowCursor(gPointer ? SDL_ENABLE : SDL_DISABLE);
    SDL_PumpEvents();  // lets the renderer see the new window size
    gDispW = w;
    gDispH = h;
    gHz = hz > 0 ? hz : 60;
    if (!gVirtSet) {
        gVirtW = w;
        gVirtH = h;
    }
    if (!EnsureBackBuffer()) return false;
    gOpen = true;
    gLastPresent = Millisecs();
    return true;
}

void PreferRenderDriver(const std::string& name) { gPreferred = name; }

void CloseDisplay() {
    if (!gWin) return;
    FlushDraws();
    gAhead.valid = false;
    if (gOpen) SDL_SetWindowFullscreen(gWin, 0);
    SDL_HideWindow(gWin);
    gOpen = false;
}

bool DisplayIsOpen() { return gOpen; }

std::string RendererName() {
    if (!gOpen) return "";
    std::string name = "window surface";
    if (!gSurface) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(gRen, &info) != 0) return "";
        name = info.name;
    }
    const char* video = SDL_GetCurrentVideoDriver();
    name.append(" on ").append(video ? video : "?");
    return name;
}
int DisplayWidth() { return gDispW; }
int DisplayHeight() { return gDispH; }

void SetTitle(const std::string& title) {
    gTitle = title;
    if (gWin) SDL_SetWindowTitle(gWin, title.c_str());
}

void ShowPointer(bool show) {
    gPointer = show;
    if (gWin) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void ShowMessage(const std::string& title, const std::string& text) {
    const char* video = std::getenv("SDL_VIDEODRIVER");
    if (video && (std::strcmp(video, "dummy") == 0 || std::strcmp(video, "offscreen") == 0)) return;
    if (gWin) SDL_ShowCursor(SDL_ENABLE);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void SetVirtualResolution(int w, int h) {
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return;
    gVirtW = w;
    gVirtH = h;
    gVirtSet = true;
    if ((gRen || gSurface) && gWin) EnsureBackBuffer();
}

int VirtualWidth() { return gVirtW; }
int VirtualHeight() { return gVirtH; }

void SubmitDraws(bool presentNext) {
    if (!gOpen) return;
    if (!gSurface || !presentNext) {
        SubmitQueued();
        return;
    }
    // The workers also stretch the finished frame into the window surface, so that Flip
    // has little left to do but show it.
    FinishSubmitted();  // the surface may be replaced below
    gAhead.valid = false;
    SDL_Surface* s = SDL_GetWindowSurface(gWin);
    StretchTarget t;
    if (!s || !SurfaceTarget(s, t)) {
        SubmitQueued();
        return;
    }
    const int tasks = PrepareStretch(t);
    SubmitQueued(tasks, [t](int task) { StretchTask(t, task, 0, 1 << 30); });
    gAhead.valid = tasks > 0;
    gAhead.surface = s;
    gAhead.target = t;
}

void Flip(bool paced) {
    if (gOpen && gSurface) {
        FlushDraws();
        TakeDirty();
        if (paced) {
            // No vsync to wait on: hold to the refresh rate instead.
            const uint32_t period = 1000u / static_cast<uint32_t>(gHz);
            const uint32_t since = Millisecs() - gLastPresent;
            if (since < period) Delay(static_cast<int>(period - since));
        }
        PresentSurface();
        gLastPresent = Millisecs();
    } else if (gOpen && gScreen) {
        FlushDraws();
        if (TakeDirty()) SDL_UpdateTexture(gScreen, nullptr, BackBuffer(), BackWidth() * 4);
        // A stretched back buffer looks smoother filtered; at 1:1 filtering only costs.
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(gRen, &ow, &oh);
        const SDL_ScaleMode want = ow == BackWidth() && oh == BackHeight() ? SDL_ScaleModeNearest
                                                                           : SDL_ScaleModeLinear;
        SDL_ScaleMode have = SDL_ScaleModeNearest;
        if (SDL_GetTextureScaleMode(gScreen, &have) != 0 || have != want)
            SDL_SetTextureScaleMode(gScreen, want);
        SDL_RenderCopy(gRen, gScreen, nullptr, nullptr);
        if (paced) {
            if (!gSoftware && !VirtualClock()) {
                SDL_RenderSetVSync(gRen, 1);
                SDL_RenderPresent(gRen);
                SDL_RenderSetVSync(gRen, 0);
            } else {
                // No vsync to wait on: hold to the refresh rate instead.
                const uint32_t period = 1000u / static_cast<uint32_t>(gHz);
                const uint32_t since = Millisecs() - gLastPresent;
                if (since < period) Delay(static_cast<int>(period - since));
                SDL_RenderPresent(gRen);
            }
        } else {
            SDL_RenderPresent(gRen);
        }
        gLastPresent = Millisecs();
    }
    const int frame = ++gFrameNumber;
    if (gOnFlip) gOnFlip(frame);
}

void SetClearColor(int r, int g, int b) {
    gClearR = std::clamp(r, 0, 255);
    gClearG = std::clamp(g, 0, 255);
    gClearB = std::clamp(b, 0, 255);
}

void Cls() {
    if (gRecording) Record(DrawCall::ClsCall, 0, 0);
    if (!gOpen) return;
    QueueClear(RGBA(gClearR, gClearG, gClearB, 255));
}

// ---- images --------------------------------------------------------------------------

namespace {

struct Origin {
    int x, y;
};

// Builds an image from frames of fw x fh read out of an RGBA pixel buffer of width srcW;
// frame i has its top-left corner at origins[i].
Image BuildImage(const uint32_t* src, int srcW, const std::vector<Origin>& origins, int fw,
                 int fh, int flags) {
    const int frames = static_cast<int>(origins.size());
    if (frames <= 0 || fw <= 0 || fh <= 0 || fw > kMaxFrame || fh > kMaxFrame) return 0;
    const int cw = fw + 2, ch = fh + 2;

    size_t idx;
    if (!gFreeSlots.empty()) {
        idx = static_cast<size_t>(gFreeSlots.back());
        gFreeSlots.pop_back();
    } else {
        if (gImages.size() > 0xFFFF) return 0;
        idx = gImages.size();
        gImages.emplace_back();
    }
    ImageRec& im = gImages[idx];
    const uint16_t gen = static_cast<uint16_t>(im.gen % 0x7FFF + 1);
    im = ImageRec{};
    im.gen = gen;
    im.used = true;
    im.fw = fw;
    im.fh = fh;
    im.frames = frames;
    im.flags = flags;
    if (gAutoMid) {
        im.hx = fw * 0.5f;
        im.hy = fh * 0.5f;
    }
    const size_t cell = static_cast<size_t>(cw) * ch;
    im.px.assign(cell * frames, 0);
    im.straight.assign(cell * frames, 0);
    bool partly = false;
    im.spans.assign(static_cast<size_t>(frames) * ch * 2, 0);
    im.ink.assign(static_cast<size_t>(frames) * 4, 0);
    im.maskWords = (fw + 63) / 64;
    im.mask.assign(static_cast<size_t>(frames) * fh * im.maskWords, 0);

    const bool masked = flags & ImgMasked;
    auto pixel = [&](int f, int x, int y) {
        uint32_t p = src[static_cast<size_t>(origins[f].y + y) * srcW + origins[f].x + x];
        if (masked && (p & 0xFFFFFF) == 0) p = 0;
        if ((p >> 24) == 0) p = 0;
        return p;
    };
    for (int f = 0; f < frames; ++f) {
        uint32_t* dst = &im.px[cell * f];
        for (int y = -1; y <= fh; ++y) {
            const int sy = std::clamp(y, 0, fh - 1);
            uint32_t* row = dst + static_cast<size_t>(y + 1) * cw;
            for (int x = -1; x <= fw; ++x) {
                const uint32_t c = pixel(f, std::clamp(x, 0, fw - 1), sy);
                row[x + 1] = Premultiplied(c);
                im.straight[cell * f + static_cast<size_t>(y + 1) * cw + x + 1] = c;
                const uint32_t a = c >> 24;
                partly = partly || (a != 0 && a != 255);
            }
            RowSpan(row, cw, &im.spans[(static_cast<size_t>(f) * ch + (y + 1)) * 2]);
        }
        int16_t* box = &im.ink[static_cast<size_t>(f) * 4];
        int x0 = fw, y0 = fh, x1 = 0, y1 = 0;
        for (int y = 0; y < fh; ++y) {
            const int16_t* sp = &im.spans[(static_cast<size_t>(f) * ch + (y + 1)) * 2];
            if (sp[0] >= sp[1]) continue;
            x0 = std::min(x0, sp[0] - 1);
            x1 = std::max(x1, sp[1] - 1);
            y0 = std::min(y0, y);
            y1 = y + 1;
        }
        box[0] = static_cast<int16_t>(std::clamp(x0, 0, fw));
        box[1] = static_cast<int16_t>(std::clamp(y0, 0, fh));
        box[2] = static_cast<int16_t>(std::clamp(x1, 0, fw));
        box[3] = static_cast<int16_t>(std::clamp(y1, 0, fh));
        for (int y = 0; y < fh; ++y) {
            uint64_t* m = &im.mask[(static_cast<size_t>(f) * fh + y) * im.maskWords];
            for (int x = 0; x < fw; ++x)
                if ((pixel(f, x, y) >> 24) >= 128) m[x >> 6] |= uint64_t(1) << (x & 63);
        }
    }
    if (!partly) std::vector<uint32_t>().swap(im.straight);
    return static_cast<Image>((static_cast<int>(gen) << 16) | static_cast<int>(idx));
}

}  // namespace

Image LoadImage(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
    Pixmap pm;
    if (!LoadPNG(path, pm)) return 0;
    std::vector<Origin> origins;
    if (cellW <= 0 || cellH <= 0) {
        origins.push_back({0, 0});
        const Image img = BuildImage(pm.px.data(), pm.w, origins, pm.w, pm.h, flags);
        if (ImageRec* im = FindImage(img)) AttachLargerSources(*im, path, 0, 0, 0, 1, pm.w, pm.h);
        return img;
    }
    if (first < 0 || count < 1) return 0;
    const int cols = pm.w / cellW, rows = pm.h / cellH;
    if (static_cast<long long>(cols) * rows < static_cast<long long>(first) + count) {
        SetLoadProblem("holds fewer cells than asked");
        return 0;
    }
    for (int i = first; i < first + count; ++i)
        origins.push_back({(i % cols) * cellW, (i / cols) * cellH});
    const Image img = BuildImage(pm.px.data(), pm.w, origins, cellW, cellH, flags);
    if (ImageRec* im = FindImage(img)) AttachLargerSources(*im, path, cellW, cellH, first, count, pm.w, pm.h);
    return img;
}

Image CreateImage(int w, int h, const uint32_t* rgba, int frames, int flags) {
    if (!rgba || w <= 0 || h <= 0 || frames <= 0) return 0;
    std::vector<Origin> origins;
    for (int i = 0; i < frames; ++i) origins.push_back({0, i * h});
    return BuildImage(rgba, w, origins, w, h, flags);
}

void FreeImage(Image img) {
    ImageRec* im = FindImage(img);
    if (!im) return;
    // Queued draws may still read them.
    ReleaseLargerSources(*im);
    KeepUntilFlushed(std::move(im->px), std::move(im->spans));
    if (!im->straight.empty()) KeepUntilFlushed(std::move(im->straight), {});
    const uint16_t gen = im->gen;
    *im = ImageRec{};
    im->gen = gen;
    gFreeSlots.push_back(img & 0xFFFF);
}

int ImageWidth(Image img) {
    const ImageRec* im = FindImage(img);
    return im ? im->fw : 0;
}
int ImageHeight(Image img) {
    const ImageRec* im = FindImage(img);
    return im ? im->fh : 0;
}
int ImageFrames(Image img) {
    const ImageRec* im = FindImage(img);
    return im ? im->frames : 0;
}

void SetImageHandle(Image img, float x, float y) {
    if (ImageRec* im = FindImage(img)) {
        im->hx = x;
        im->hy = y;
    }
}

void MidHandleImage(Image img) {
    if (ImageRec* im = FindImage(img)) {
        im->hx = im->fw * 0.5f;
        im->hy = im->fh * 0.5f;
    }
}

void AutoMidHandle(bool on) { gAutoMid = on; }

// ---- drawing state -------------------------------------------------------------------

void SetColor(int r, int g, int b) {
    gState.r = std::clamp(r, 0, 255);
    gState.g = std::clamp(g, 0, 255);
    gState.b = std::clamp(b, 0, 255);
}
void GetColor(int& r, int& g, int& b) {
    r = gState.r;
    g = gState.g;
    b = gState.b;
}
// Kept as set (255 reads back as 255, so a later product with the glow strength can still
// reach full strength); drawing clamps it to 0..1.
void SetAlpha(float a) { gState.alpha = std::isnan(a) ? 0.0f : a; }
float GetAlpha() { return gState.alpha; }
void SetScale(float sx, float sy) {
    gState.sx = std::isfinite(sx) ? sx : 0.0f;
    gState.sy = std::isfinite(sy) ? sy : 0.0f;
}
void GetScale(float& sx, float& sy) {
    sx = gState.sx;
    sy = gState.sy;
}
void SetRotation(float degrees) {
    gState.rot = std::isfinite(degrees) ? std::fmod(degrees, 360.0f) : 0.0f;
}
float GetRotation() { return gState.rot; }
void SetBlend(BlendMode m) {
    if (static_cast<int>(m) >= 0 && static_cast<int>(m) <= 3) gState.blend = m;
}
BlendMode GetBlend() { return gState.blend; }
void SetOrigin(float x, float y) {
    gState.ox = x;
    gState.oy = y;
}

void DrawImage(Image img, float x, float y, int frame) {
    if (gRecording) Record(DrawCall::ImageCall, x, y, 0, 0, img, frame);
    if (!gOpen) return;
    const ImageRec* im = FindImage(img);
    if (!im || frame < 0 || frame >= im->frames) return;
    if (gState.sx == 0 || gState.sy == 0) return;
    const int cw = im->fw + 2, ch = im->fh + 2;
    const Paint paint = StatePaint(false);
    // An opaque copy takes the texels' own colours.
    const std::vector<uint32_t>& px =
        paint.op == OpCopy && !im->straight.empty() ? im->straight : im->px;
    // The handle lands on (x, y); the frame scales and turns about it.
    Affine a = StateAffine(x + gState.ox, y + gState.oy);
    a.tx -= im->hx * a.m00 + im->hy * a.m01;
    a.ty -= im->hx * a.m10 + im->hy * a.m11;
    Texture t;
    int k = 1, bx = 0, by = 0;
    // Drawn large (not as an opaque copy, which takes the base texels' own colours): from a
    // larger source, at the same place and size.
    if (paint.op != OpCopy &&
        LargerTexture(*im, frame, std::min(std::fabs(gState.sx), std::fabs(gState.sy)), t, k, bx, by)) {
        if (!t.base) return;
        const double inv = 1.0 / k;
        a.tx += bx * inv * a.m00 + by * inv * a.m01;
        a.ty += bx * inv * a.m10 + by * inv * a.m11;
        a.m00 *= inv;
        a.m01 *= inv;
        a.m10 *= inv;
        a.m11 *= inv;
        QueueTexture(t, a, paint);
        return;
    }
    t.base = reinterpret_cast<const uint8_t*>(&px[static_cast<size_t>(cw) * ch * frame]);
    t.stride = cw * 4;
    t.w = im->fw;
    t.h = im->fh;
    t.filtered = im->flags & ImgFiltered;
    t.spans = &im->spans[static_cast<size_t>(frame) * ch * 2];
    t.inked = true;
    std::copy_n(&im->ink[static_cast<size_t>(frame) * 4], 4, t.ink);
    QueueTexture(t, a, paint);
}

void DrawRect(float x, float y, float w, float h) {
    if (gRecording) Record(DrawCall::RectCall, x, y, w, h);
    if (!gOpen) return;
    QueueRect(StateAffine(x + gState.ox, y + gState.oy), w, h, StatePaint(false));
}

void DrawLine(float x1, float y1, float x2, float y2) {
    if (gRecording) Record(DrawCall::LineCall, x1, y1, x2 - x1, y2 - y1);
    if (!gOpen) return;
    QueueLine(x1 + gState.ox, y1 + gState.oy, x2 + gState.ox, y2 + gState.oy, StatePaint(false));
}

void DrawOval(float x, float y, float w, float h) {
    if (gRecording) Record(DrawCall::OvalCall, x, y, w, h);
    if (!gOpen) return;
    // The unit disc, scaled to the box's half sides and moved to its centre.
    Affine a = StateAffine(x + gState.ox, y + gState.oy);
    const double rx = w * 0.5, ry = h * 0.5;
    a.tx += rx * a.m00 + ry * a.m01;
    a.ty += rx * a.m10 + ry * a.m11;
    a.m00 *= rx;
    a.m10 *= rx;
    a.m01 *= ry;
    a.m11 *= ry;
    QueueOval(a, StatePaint(false));
}

void Plot(float x, float y) {
    if (gRecording) Record(DrawCall::PlotCall, x, y);
    if (!gOpen) return;
    QueuePoint(x + gState.ox, y + gState.oy, StatePaint(false));
}

// ---- pixel maps ----------------------------------------------------------------------

Pixmap GrabPixmap(int x, int y, int w, int h) {
    Pixmap pm;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return pm;
    pm.w = w;
    pm.h = h;
    pm.px.assign(static_cast<size_t>(w) * h, 0);
    if (!gOpen || BackWidth() == 0) return pm;
    FlushDraws();
    const int bw = BackWidth(), bh = BackHeight();
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(x) + w, bw));
    const int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(y) + h, bh));
    const uint32_t* buf = BackBuffer();
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col)
            pm.px[static_cast<size_t>(row - y) * w + (col - x)] =
                buf[static_cast<size_t>(row) * bw + col] | 0xFF000000u;
    return pm;
}

Pixmap GrabScreen() {
    if (!gOpen || BackWidth() == 0) return Pixmap{};
    // Stretched as it is presented.
    Pixmap pm;
    pm.w = gDispW;
    pm.h = gDispH;
    pm.px.resize(static_cast<size_t>(pm.w) * pm.h);
    StretchTarget t;
    t.dst = reinterpret_cast<uint8_t*>(pm.px.data());
    t.pitch = pm.w * 4;
    t.dw = pm.w;
    t.dh = pm.h;
    StretchBackBuffer(t);
    return pm;
}

Image GrabImage(int x, int y, int w, int h) {
    Pixmap pm = GrabPixmap(x, y, w, h);
    if (pm.px.empty()) return 0;
    // The back buffer is opaque.
    for (uint32_t& p : pm.px) p |= 0xFF000000u;
    return CreateImage(pm.w, pm.h, pm.px.data(), 1, ImgFiltered);
}

// ---- test hooks owned by the display -------------------------------------------------

int FrameNumber() { return gFrameNumber; }

Pixmap PresentedPicture() {
    Pixmap pm;
    if (!gOpen || !gSurface) return pm;
    FinishSubmitted();
    SDL_Surface* s = SDL_GetWindowSurface(gWin);
    if (!s) return pm;
    pm.w = s->w;
    pm.h = s->h;
    pm.px.resize(static_cast<size_t>(pm.w) * pm.h);
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return Pixmap{};
    SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32,
                      pm.px.data(), pm.w * 4);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return pm;
}
void OnFlip(std::function<void(int frame)> fn) { gOnFlip = std::move(fn); }

void RecordDraws(bool on) { gRecording = on; }
const std::vector<DrawCall>& RecordedDraws() { return gDraws; }
void ClearRecordedDraws() { gDraws.clear(); }

}  // namespace pf
