// Display, images, drawing state and back-buffer grabs over the SDL2 renderer.
//
// Everything is drawn into a target texture of the virtual size; Flip stretches it onto
// the whole window and leaves its pixels alone, so the next frame may draw over them.
// The window and renderer are made once and kept to the end of the run: closing the
// display hides the window, and reopening it in another mode keeps every texture alive.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/testhooks.h"

namespace pf {
namespace gfxi {

SDL_Renderer* gRen = nullptr;
bool gOpen = false;
DrawState gState;
bool gRecording = false;

}  // namespace gfxi

using namespace gfxi;

namespace {

SDL_Window* gWin = nullptr;
SDL_Texture* gTarget = nullptr;
bool gSoftware = false;  // renderer without vsync control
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

constexpr int kMaxPage = 8192;  // atlas page size limit

bool EnsureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SDL_BlendMode SdlBlend(BlendMode m) {
    switch (m) {
        case BlendMode::Solid: return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Shade: return SDL_BLENDMODE_MUL;
        case BlendMode::Light: return SDL_BLENDMODE_ADD;
    }
    return SDL_BLENDMODE_BLEND;
}

uint8_t AlphaByte() {
    // Solid copies and Shade multiplies; neither reads the alpha.
    if (gState.blend == BlendMode::Solid || gState.blend == BlendMode::Shade) return 255;
    return static_cast<uint8_t>(std::lround(gState.alpha * 255.0f));
}

void UploadPages(ImageRec& im) {
    if (!gRen) return;
    for (size_t p = 0; p < im.pages.size(); ++p) {
        if (im.pages[p] || im.pending[p].empty()) continue;
        SDL_Texture* t = SDL_CreateTexture(gRen, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, im.pageW[p], im.pageH[p]);
        if (!t) continue;
        SDL_UpdateTexture(t, nullptr, im.pending[p].data(), im.pageW[p] * 4);
        SDL_SetTextureScaleMode(t, (im.flags & ImgFiltered) ? SDL_ScaleModeLinear
                                                            : SDL_ScaleModeNearest);
        im.pages[p] = t;
        std::vector<uint32_t>().swap(im.pending[p]);
    }
}

bool EnsureTarget() {
    if (!gRen) return false;
    int w = gVirtW, h = gVirtH;
    if (gTarget) {
        int tw = 0, th = 0;
        SDL_QueryTexture(gTarget, nullptr, nullptr, &tw, &th);
        if (tw == w && th == h) return true;
        SDL_SetRenderTarget(gRen, nullptr);
        SDL_DestroyTexture(gTarget);
        gTarget = nullptr;
    }
    gTarget = SDL_CreateTexture(gRen, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!gTarget) return false;
    SDL_SetTextureBlendMode(gTarget, SDL_BLENDMODE_NONE);
    // A stretched back buffer looks smoother filtered; at 1:1 it makes no difference.
    SDL_SetTextureScaleMode(gTarget, SDL_ScaleModeLinear);
    if (SDL_SetRenderTarget(gRen, gTarget) != 0) return false;
    SDL_SetRenderDrawBlendMode(gRen, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(gRen, 0, 0, 0, 255);
    SDL_RenderClear(gRen);
    return true;
}

// Colour and blend for untextured draws.
void ApplyDrawState() {
    SDL_SetRenderDrawBlendMode(gRen, SdlBlend(gState.blend));
    SDL_SetRenderDrawColor(gRen, static_cast<uint8_t>(gState.r), static_cast<uint8_t>(gState.g),
                           static_cast<uint8_t>(gState.b), AlphaByte());
}

// Maps a local point (already relative to the pivot) through scale and rotation.
struct Xform {
    float c = 1, s = 0, sx = 1, sy = 1, px = 0, py = 0;
    SDL_FPoint Map(float u, float v) const {
        const float a = u * sx, b = v * sy;
        return {px + a * c - b * s, py + a * s + b * c};
    }
};
Xform CurrentXform(float px, float py) {
    Xform x;
    const double rad = gState.rot * (M_PI / 180.0);
    x.c = static_cast<float>(std::cos(rad));
    x.s = static_cast<float>(std::sin(rad));
    x.sx = gState.sx;
    x.sy = gState.sy;
    x.px = px;
    x.py = py;
    return x;
}

void FillPolygon(const SDL_FPoint* pts, int n) {
    // A convex fan as a triangle list.
    const SDL_Color col = StateColor();
    SDL_Vertex v[130];
    int idx[3 * 128];
    n = std::min(n, 129);
    for (int i = 0; i < n; ++i) v[i] = SDL_Vertex{pts[i], col, {0, 0}};
    int k = 0;
    for (int i = 1; i + 1 < n; ++i) {
        idx[k++] = 0;
        idx[k++] = i;
        idx[k++] = i + 1;
    }
    SDL_RenderGeometry(gRen, nullptr, v, n, idx, k);
}

}  // namespace

namespace gfxi {

void ApplyTextureState(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SdlBlend(gState.blend));
    SDL_SetTextureColorMod(t, static_cast<uint8_t>(gState.r), static_cast<uint8_t>(gState.g),
                           static_cast<uint8_t>(gState.b));
    SDL_SetTextureAlphaMod(t, AlphaByte());
}

SDL_Color StateColor() {
    return SDL_Color{static_cast<uint8_t>(gState.r), static_cast<uint8_t>(gState.g),
                     static_cast<uint8_t>(gState.b), AlphaByte()};
}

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
    c.alpha = gState.alpha;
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
    gOpen = false;
    if (!gWin) {
        gWin = SDL_CreateWindow(gTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                h, SDL_WINDOW_HIDDEN);
        if (!gWin) return false;
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        const char* env = SDL_getenv("SDL_RENDER_DRIVER");
        if (!gPreferred.empty() && !(env && *env)) {
            for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n && !gRen; ++i) {
                SDL_RendererInfo info;
                if (SDL_GetRenderDriverInfo(i, &info) == 0 && gPreferred == info.name)
                    gRen = SDL_CreateRenderer(gWin, i, SDL_RENDERER_TARGETTEXTURE);
            }
        }
        if (!gRen)
            gRen = SDL_CreateRenderer(gWin, -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!gRen) {
            // No accelerated driver (dummy video, no GL): draw in software.
            gRen = SDL_CreateRenderer(gWin, -1,
                                      SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        if (!gRen) {
            SDL_DestroyWindow(gWin);
            gWin = nullptr;
            return false;
        }
        SDL_RendererInfo info;
        gSoftware = SDL_GetRendererInfo(gRen, &info) != 0 ||
                    (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        SDL_RenderSetVSync(gRen, 0);
        for (ImageRec& im : gImages)
            if (im.used) UploadPages(im);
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
    if (!EnsureTarget()) return false;
    gOpen = true;
    gLastPresent = Millisecs();
    return true;
}

void PreferRenderDriver(const std::string& name) { gPreferred = name; }

void CloseDisplay() {
    if (!gWin) return;
    if (gOpen) SDL_SetWindowFullscreen(gWin, 0);
    SDL_HideWindow(gWin);
    gOpen = false;
}

bool DisplayIsOpen() { return gOpen; }

std::string RendererName() {
    SDL_RendererInfo info;
    if (!gOpen || SDL_GetRendererInfo(gRen, &info) != 0) return "";
    const char* video = SDL_GetCurrentVideoDriver();
    return std::string(info.name) + " on " + (video ? video : "?");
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

void SetVirtualResolution(int w, int h) {
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return;
    gVirtW = w;
    gVirtH = h;
    gVirtSet = true;
    if (gRen && gWin) EnsureTarget();
}

int VirtualWidth() { return gVirtW; }
int VirtualHeight() { return gVirtH; }

void Flip(bool paced) {
    if (gOpen && gTarget) {
        SDL_SetRenderTarget(gRen, nullptr);
        SDL_RenderCopy(gRen, gTarget, nullptr, nullptr);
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
        SDL_SetRenderTarget(gRen, gTarget);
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
    SDL_SetRenderDrawBlendMode(gRen, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(gRen, static_cast<uint8_t>(gClearR), static_cast<uint8_t>(gClearG),
                           static_cast<uint8_t>(gClearB), 255);
    SDL_RenderClear(gRen);
}

// ---- images --------------------------------------------------------------------------

namespace {

// Builds an image from frames of fw x fh read out of an RGBA pixel buffer of width srcW;
// frame i has its top-left corner at origins[i].
Image BuildImage(const uint32_t* src, int srcW, const std::vector<SDL_Point>& origins, int fw,
                 int fh, int flags) {
    const int frames = static_cast<int>(origins.size());
    if (frames <= 0 || fw <= 0 || fh <= 0) return 0;
    const int cw = fw + 2, ch = fh + 2;
    if (cw > kMaxPage || ch > kMaxPage) return 0;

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
    const int maxCols = kMaxPage / cw;
    im.cols = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(frames)))), 1,
                         maxCols);
    const int rowsPerPage = kMaxPage / ch;
    im.perPage = im.cols * rowsPerPage;
    const int pages = (frames + im.perPage - 1) / im.perPage;
    im.pages.assign(pages, nullptr);
    im.pending.resize(pages);
    im.pageW.resize(pages);
    im.pageH.resize(pages);
    im.maskWords = (fw + 63) / 64;
    im.mask.assign(static_cast<size_t>(frames) * fh * im.maskWords, 0);

    const bool masked = flags & ImgMasked;
    auto pixel = [&](int f, int x, int y) {
        uint32_t p = src[static_cast<size_t>(origins[f].y + y) * srcW + origins[f].x + x];
        if (masked && (p & 0xFFFFFF) == 0) p = 0;
        // Fully transparent texels carry no colour, so that Shade (a multiply that reads
        // the texel's colour) leaves the destination alone under them.
        if ((p >> 24) == 0) p = 0;
        return p;
    };
    for (int p = 0; p < pages; ++p) {
        const int onPage = std::min(im.perPage, frames - p * im.perPage);
        const int rows = (onPage + im.cols - 1) / im.cols;
        im.pageW[p] = (onPage < im.cols ? onPage : im.cols) * cw;
        im.pageH[p] = rows * ch;
        std::vector<uint32_t>& dst = im.pending[p];
        dst.assign(static_cast<size_t>(im.pageW[p]) * im.pageH[p], 0);
        for (int j = 0; j < onPage; ++j) {
            const int f = p * im.perPage + j;
            const int bx = (j % im.cols) * cw, by = (j / im.cols) * ch;
            for (int y = -1; y <= fh; ++y) {
                const int sy = std::clamp(y, 0, fh - 1);
                uint32_t* row = &dst[static_cast<size_t>(by + y + 1) * im.pageW[p] + bx];
                for (int x = -1; x <= fw; ++x) {
                    const uint32_t c = pixel(f, std::clamp(x, 0, fw - 1), sy);
                    // RGBA bytes -> ARGB word, the renderer's own layout
                    row[x + 1] = (c & 0xFF00FF00u) | ((c & 0xFF) << 16) | ((c >> 16) & 0xFF);
                }
            }
            for (int y = 0; y < fh; ++y) {
                uint64_t* m = &im.mask[(static_cast<size_t>(f) * fh + y) * im.maskWords];
                for (int x = 0; x < fw; ++x)
                    if ((pixel(f, x, y) >> 24) >= 128) m[x >> 6] |= uint64_t(1) << (x & 63);
            }
        }
    }
    UploadPages(im);
    return static_cast<Image>((static_cast<int>(gen) << 16) | static_cast<int>(idx));
}

}  // namespace

Image LoadImage(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
    Pixmap pm;
    if (!LoadPNG(path, pm)) return 0;
    std::vector<SDL_Point> origins;
    if (cellW <= 0 || cellH <= 0) {
        origins.push_back({0, 0});
        return BuildImage(pm.px.data(), pm.w, origins, pm.w, pm.h, flags);
    }
    if (first < 0 || count < 1) return 0;
    const int cols = pm.w / cellW, rows = pm.h / cellH;
    if (static_cast<long long>(cols) * rows < static_cast<long long>(first) + count) return 0;
    for (int i = first; i < first + count; ++i)
        origins.push_back({(i % cols) * cellW, (i / cols) * cellH});
    return BuildImage(pm.px.data(), pm.w, origins, cellW, cellH, flags);
}

Image CreateImage(int w, int h, const uint32_t* rgba, int frames, int flags) {
    if (!rgba || w <= 0 || h <= 0 || frames <= 0) return 0;
    std::vector<SDL_Point> origins;
    for (int i = 0; i < frames; ++i) origins.push_back({0, i * h});
    return BuildImage(rgba, w, origins, w, h, flags);
}

void FreeImage(Image img) {
    ImageRec* im = FindImage(img);
    if (!im) return;
    for (SDL_Texture* t : im->pages)
        if (t) SDL_DestroyTexture(t);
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
void SetAlpha(float a) { gState.alpha = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f); }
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
    ImageRec* im = FindImage(img);
    if (!im || frame < 0 || frame >= im->frames) return;
    const int page = frame / im->perPage, j = frame % im->perPage;
    SDL_Texture* t = im->pages[page];
    if (!t) {
        UploadPages(*im);
        t = im->pages[page];
        if (!t) return;
    }
    const float ax = std::fabs(gState.sx), ay = std::fabs(gState.sy);
    if (ax == 0 || ay == 0) return;
    const SDL_Rect src{(j % im->cols) * (im->fw + 2) + 1, (j / im->cols) * (im->fh + 2) + 1,
                       im->fw, im->fh};
    // The handle's place inside the drawn rectangle, seen after any mirroring.
    const float hx = gState.sx < 0 ? im->fw - im->hx : im->hx;
    const float hy = gState.sy < 0 ? im->fh - im->hy : im->hy;
    const SDL_FRect dst{x + gState.ox - ax * hx, y + gState.oy - ay * hy, ax * im->fw,
                        ay * im->fh};
    if (gState.rot == 0) {
        if (dst.x >= gVirtW || dst.y >= gVirtH || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) return;
    } else {
        // Off-screen frames cost nothing: whatever the turn, the frame stays within the
        // circle about the handle through its farthest corner.
        const float fx = std::max(hx, im->fw - hx) * ax, fy = std::max(hy, im->fh - hy) * ay;
        const float r = std::sqrt(fx * fx + fy * fy);
        const float cx = x + gState.ox, cy = y + gState.oy;
        if (cx - r >= gVirtW || cy - r >= gVirtH || cx + r <= 0 || cy + r <= 0) return;
    }
    ApplyTextureState(t);
    if (gState.rot == 0 && gState.sx > 0 && gState.sy > 0) {
        SDL_RenderCopyF(gRen, t, &src, &dst);
    } else {
        const SDL_FPoint c{ax * hx, ay * hy};
        const int flip = (gState.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                         (gState.sy < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(gRen, t, &src, &dst, gState.rot, &c, static_cast<SDL_RendererFlip>(flip));
    }
}

void DrawRect(float x, float y, float w, float h) {
    if (gRecording) Record(DrawCall::RectCall, x, y, w, h);
    if (!gOpen) return;
    x += gState.ox;
    y += gState.oy;
    ApplyDrawState();
    if (gState.rot == 0) {
        SDL_FRect r{x, y, w * gState.sx, h * gState.sy};
        if (r.w < 0) {
            r.x += r.w;
            r.w = -r.w;
        }
        if (r.h < 0) {
            r.y += r.h;
            r.h = -r.h;
        }
        SDL_RenderFillRectF(gRen, &r);
        return;
    }
    const Xform xf = CurrentXform(x, y);
    const SDL_FPoint pts[4] = {xf.Map(0, 0), xf.Map(w, 0), xf.Map(w, h), xf.Map(0, h)};
    FillPolygon(pts, 4);
}

void DrawLine(float x1, float y1, float x2, float y2) {
    if (gRecording) Record(DrawCall::LineCall, x1, y1, x2 - x1, y2 - y1);
    if (!gOpen) return;
    ApplyDrawState();
    SDL_RenderDrawLineF(gRen, x1 + gState.ox, y1 + gState.oy, x2 + gState.ox, y2 + gState.oy);
}

void DrawOval(float x, float y, float w, float h) {
    if (gRecording) Record(DrawCall::OvalCall, x, y, w, h);
    if (!gOpen) return;
    ApplyDrawState();
    const Xform xf = CurrentXform(x + gState.ox, y + gState.oy);
    const float rx = w * 0.5f, ry = h * 0.5f;
    const float extent = std::fabs(rx * gState.sx) + std::fabs(ry * gState.sy);
    const int n = std::clamp(static_cast<int>(extent * 0.75f), 12, 128);
    SDL_FPoint pts[129];
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        pts[i] = xf.Map(rx + rx * static_cast<float>(std::cos(a)),
                        ry + ry * static_cast<float>(std::sin(a)));
    }
    FillPolygon(pts, n);
}

void Plot(float x, float y) {
    if (gRecording) Record(DrawCall::PlotCall, x, y);
    if (!gOpen) return;
    ApplyDrawState();
    SDL_RenderDrawPointF(gRen, x + gState.ox, y + gState.oy);
}

// ---- pixel maps ----------------------------------------------------------------------

Pixmap GrabPixmap(int x, int y, int w, int h) {
    Pixmap pm;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return pm;
    pm.w = w;
    pm.h = h;
    pm.px.assign(static_cast<size_t>(w) * h, 0);
    if (!gOpen || !gTarget) return pm;
    SDL_Rect want{x, y, w, h}, all{0, 0, gVirtW, gVirtH}, r;
    if (!SDL_IntersectRect(&want, &all, &r)) return pm;
    std::vector<uint32_t> buf(static_cast<size_t>(r.w) * r.h);
    // ABGR8888 words are R,G,B,A bytes in memory on a little-endian machine: the Pixmap layout.
    if (SDL_RenderReadPixels(gRen, &r, SDL_PIXELFORMAT_RGBA32, buf.data(), r.w * 4) != 0)
        return pm;
    for (int row = 0; row < r.h; ++row)
        std::copy_n(&buf[static_cast<size_t>(row) * r.w], r.w,
                    &pm.px[static_cast<size_t>(r.y - y + row) * w + (r.x - x)]);
    return pm;
}

Pixmap GrabScreen() {
    if (!gOpen || !gTarget) return Pixmap{};
    if (gDispW == gVirtW && gDispH == gVirtH) return GrabPixmap(0, 0, gVirtW, gVirtH);
    Pixmap pm;
    SDL_Texture* tmp = SDL_CreateTexture(gRen, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         gDispW, gDispH);
    if (!tmp) return pm;
    if (SDL_SetRenderTarget(gRen, tmp) == 0 && SDL_RenderCopy(gRen, gTarget, nullptr, nullptr) == 0) {
        pm.w = gDispW;
        pm.h = gDispH;
        pm.px.assign(static_cast<size_t>(pm.w) * pm.h, 0);
        if (SDL_RenderReadPixels(gRen, nullptr, SDL_PIXELFORMAT_RGBA32, pm.px.data(), pm.w * 4) != 0)
            pm = Pixmap{};
    }
    SDL_SetRenderTarget(gRen, gTarget);
    SDL_DestroyTexture(tmp);
    return pm;
}

Image GrabImage(int x, int y, int w, int h) {
    Pixmap pm = GrabPixmap(x, y, w, h);
    if (pm.px.empty()) return 0;
    // The back buffer is opaque, whatever alpha earlier solid copies left in it.
    for (uint32_t& p : pm.px) p |= 0xFF000000u;
    return CreateImage(pm.w, pm.h, pm.px.data(), 1, ImgFiltered);
}

// ---- test hooks owned by the display -------------------------------------------------

int FrameNumber() { return gFrameNumber; }
void OnFlip(std::function<void(int frame)> fn) { gOnFlip = std::move(fn); }

void RecordDraws(bool on) { gRecording = on; }
const std::vector<DrawCall>& RecordedDraws() { return gDraws; }
void ClearRecordedDraws() { gDraws.clear(); }

}  // namespace pf
