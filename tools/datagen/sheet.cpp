#include "tools/datagen/sheet.h"

#include <algorithm>
#include <cmath>

namespace art {

bool SolidAlpha(float a) { return std::lround(std::clamp(a, 0.f, 1.f) * 255) >= 128; }

namespace {

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Empty() const { return x0 > x1; }
};

// Where a drawing puts visible pixels, in cell coordinates, drawn without the cell's clip.
void Measure(const DrawFn& draw, int n, Box& box) {
    if (!draw) return;
    Canvas big(3 * n, 3 * n);
    Ctx c(big, 0, 0, 3 * n, 3 * n);
    c.Translate(static_cast<float>(n), static_cast<float>(n));
    draw(c);
    for (int y = 0; y < 3 * n; ++y)
        for (int x = 0; x < 3 * n; ++x)
            if (big.At(x, y)[3] >= 2.f / 255) {
                box.x0 = std::min(box.x0, static_cast<float>(x - n));
                box.y0 = std::min(box.y0, static_cast<float>(y - n));
                box.x1 = std::max(box.x1, static_cast<float>(x - n + 1));
                box.y1 = std::max(box.y1, static_cast<float>(y - n + 1));
            }
}

DrawFn Placed(DrawFn draw, float k, float tx, float ty) {
    if (!draw) return draw;
    return [draw = std::move(draw), k, tx, ty](Ctx& c) {
        c.Push();
        c.Translate(tx, ty);
        c.Scale(k);
        draw(c);
        c.Pop();
    };
}

// One axis: the room [a, b] the drawing [lo, hi] may take; an edge that may be touched
// keeps its place.
void Room(float lo, float hi, float n, float m, bool keepLo, bool keepHi, float& a, float& b) {
    a = keepLo ? std::min(lo, m) : m;
    b = keepHi ? std::max(hi, n - m) : n - m;
}

// The offset t of p -> k p + t that scales [lo, hi] about its kept edge (else its middle)
// and then shifts it the least that brings it inside [a, b].
float Offset(float lo, float hi, float a, float b, bool keepLo, bool keepHi, float k) {
    const float pivot = keepHi ? hi : keepLo ? lo : (lo + hi) / 2;
    const float nlo = pivot + (lo - pivot) * k, nhi = pivot + (hi - pivot) * k;
    float shift = 0;
    if (nlo < a) shift = a - nlo;
    else if (nhi > b) shift = b - nhi;
    return pivot * (1 - k) + shift;
}

}  // namespace

void FitGroups(SheetArt& s, const std::vector<int>& group, float margin, const std::string& keepEdges) {
    const int n = s.cell;
    int groups = 0;
    for (int g : group) groups = std::max(groups, g + 1);
    for (int g = 0; g < groups; ++g) {
        Box box;
        for (size_t i = 0; i < s.frames.size() && i < group.size(); ++i)
            if (group[i] == g) {
                Measure(s.frames[i].draw, n, box);
                Measure(s.frames[i].silhouette, n, box);
            }
        if (box.Empty()) continue;
        const bool kl = keepEdges.find('l') != std::string::npos, kr = keepEdges.find('r') != std::string::npos;
        const bool kt = keepEdges.find('t') != std::string::npos, kb = keepEdges.find('b') != std::string::npos;
        const float N = static_cast<float>(n);
        const bool fits = (box.x0 >= margin || kl) && (box.x1 <= N - margin || kr) &&
                          (box.y0 >= margin || kt) && (box.y1 <= N - margin || kb);
        if (fits) continue;
        float ax, bx, ay, by;
        Room(box.x0, box.x1, N, margin, kl, kr, ax, bx);
        Room(box.y0, box.y1, N, margin, kt, kb, ay, by);
        // One scale for both axes, so the drawing keeps its shape.
        const float k = std::min({1.f, (bx - ax) / (box.x1 - box.x0), (by - ay) / (box.y1 - box.y0)});
        const float tx = Offset(box.x0, box.x1, ax, bx, kl, kr, k);
        const float ty = Offset(box.y0, box.y1, ay, by, kt, kb, k);
        for (size_t i = 0; i < s.frames.size() && i < group.size(); ++i)
            if (group[i] == g) {
                s.frames[i].draw = Placed(s.frames[i].draw, k, tx, ty);
                s.frames[i].silhouette = Placed(s.frames[i].silhouette, k, tx, ty);
            }
    }
}

namespace {
// Soft knee: light L (premultiplied, over black) becomes c (1 - e^(-L/c)); dim light passes
// almost as it was, bright light ends near c. Colour and alpha scale together, so the hue
// stays and the frame simply covers less.
void SqueezeTone(Canvas& cv, int x0, int y0, int n, float c) {
    for (int y = y0; y < y0 + n; ++y)
        for (int x = x0; x < x0 + n; ++x) {
            float* p = cv.At(x, y);
            const float l = std::max({p[0], p[1], p[2]});
            if (l <= 0) continue;
            const float k = c * (1 - std::exp(-l / c)) / l;
            for (int ch = 0; ch < 4; ++ch) p[ch] *= k;
        }
}
}  // namespace

Canvas RenderPlain(const SheetArt& s) {
    Canvas cv(s.cols * s.cell, s.rows * s.cell);
    for (size_t i = 0; i < s.frames.size(); ++i) {
        if (!s.frames[i].draw) continue;
        const int x0 = static_cast<int>(i % s.cols) * s.cell, y0 = static_cast<int>(i / s.cols) * s.cell;
        Ctx ctx(cv, x0, y0, s.cell, s.cell);
        s.frames[i].draw(ctx);
        if (s.frames[i].toneCeiling > 0) SqueezeTone(cv, x0, y0, s.cell, s.frames[i].toneCeiling);
    }
    return cv;
}

SheetArt ScaledSheet(const SheetArt& s, int k) {
    SheetArt out = s;
    out.cell = s.cell * k;
    out.sigma = s.sigma * static_cast<float>(k);
    auto scaled = [k](const DrawFn& d) -> DrawFn {
        if (!d) return d;
        return [d, k](Ctx& c) {
            c.Push();
            c.Scale(static_cast<float>(k));
            d(c);
            c.Pop();
        };
    };
    for (FrameArt& f : out.frames) {
        f.draw = scaled(f.draw);
        f.silhouette = scaled(f.silhouette);
    }
    return out;
}

namespace {
// Halo strength: straight colour at about half the plain frame's, alpha from the blur.
constexpr float kHaloColour = 0.55f;
constexpr float kHaloAlpha = 1.4f;
}  // namespace

namespace {
// A halo fades out over the last pixels before its cell's edge, so it never ends in a
// straight cut (1 inside, 0 at the edge).
constexpr float kEdgeFade = 7.f;
float EdgeFade(int x, int y, int n) {
    const float d = std::min({x + 0.5f, y + 0.5f, n - x - 0.5f, n - y - 0.5f}) - 0.5f;
    const float t = std::clamp(d / kEdgeFade, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}
}  // namespace

Canvas RenderGlow(const SheetArt& s, const Canvas& plain) {
    Canvas glow(plain.w, plain.h);
    const int n = s.cell;
    for (size_t i = 0; i < s.frames.size(); ++i) {
        const FrameArt& f = s.frames[i];
        if (!f.draw || f.glow == Glow::None) continue;
        const int x0 = static_cast<int>(i % s.cols) * n, y0 = static_cast<int>(i / s.cols) * n;
        if (f.glow == Glow::Bloom) {
            Canvas near(n, n), far(n, n);
            near.CopyFrom(plain, x0, y0, 0, 0, n, n);
            far.CopyFrom(plain, x0, y0, 0, 0, n, n);
            Blur(near, 0, 0, n, n, s.sigma);
            Blur(far, 0, 0, n, n, s.sigma * 2.5f);
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    const float* p = plain.At(x0 + x, y0 + y);
                    const float* a = near.At(x, y);
                    const float* b = far.At(x, y);
                    float* d = glow.At(x0 + x, y0 + y);
                    float al = std::min(1.f, a[3] * 1.9f + b[3] * 0.9f + p[3] * 0.3f);
                    if (!f.joins) al *= EdgeFade(x, y, n);
                    if (al < 1.f / 255) continue;
                    float sum = a[3] * 1.9f + b[3] * 0.9f + p[3] * 0.3f;
                    for (int c = 0; c < 3; ++c) {
                        float straight = (a[c] * 1.9f + b[c] * 0.9f + p[c] * 0.3f) / sum;
                        d[c] = straight * al;
                    }
                    d[3] = al;
                }
            continue;
        }
        Canvas sil(n, n);
        if (f.glow == Glow::Mask) {
            if (f.silhouette) {
                Ctx sc(sil, 0, 0, n, n);
                f.silhouette(sc);
            }
        }
        Canvas blur(n, n);
        blur.CopyFrom(plain, x0, y0, 0, 0, n, n);
        Blur(blur, 0, 0, n, n, s.sigma);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float* b = blur.At(x, y);
                float* d = glow.At(x0 + x, y0 + y);
                // Effective additive light, premultiplied; held back over the body itself so the
                // halo shows round the sprite rather than washing it out.
                const float keep = 1 - 0.5f * plain.At(x0 + x, y0 + y)[3];
                const float k = kHaloColour * kHaloAlpha * keep;
                const float fade = f.joins ? 1.f : EdgeFade(x, y, n);
                float light[3] = {b[0] * k * fade, b[1] * k * fade, b[2] * k * fade};
                float al = std::min(1.f, b[3] * kHaloAlpha) * fade;
                const bool core = f.glow == Glow::Mask &&
                                  (SolidAlpha(plain.At(x0 + x, y0 + y)[3]) || SolidAlpha(sil.At(x, y)[3]));
                if (core) {
                    al = 1;
                } else if (f.glow == Glow::Mask) {
                    al = std::min(al, 127.f / 255);
                }
                if (al < 3.f / 255) continue;
                // Straight colour = light / alpha, so the additive result stays smooth across
                // the edge of a solid core.
                for (int c = 0; c < 3; ++c) d[c] = std::min(light[c], al);
                d[3] = al;
            }
    }
    return glow;
}

bool SaveCanvas(const Canvas& cv, const std::string& path) { return pf::SavePNG(cv.ToPixmap(), path); }

}  // namespace art
