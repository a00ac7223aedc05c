#include "tools/datagen/sheet.h"

#include <algorithm>
#include <cmath>

namespace art {

bool SolidAlpha(float a) { return std::lround(std::clamp(a, 0.f, 1.f) * 255) >= 128; }

Canvas RenderPlain(const SheetArt& s) {
    Canvas cv(s.cols * s.cell, s.rows * s.cell);
    for (size_t i = 0; i < s.frames.size(); ++i) {
        if (!s.frames[i].draw) continue;
        Ctx ctx(cv, static_cast<int>(i % s.cols) * s.cell, static_cast<int>(i / s.cols) * s.cell,
                s.cell, s.cell);
        s.frames[i].draw(ctx);
    }
    return cv;
}

namespace {
// Halo strength: straight colour at about half the plain frame's, alpha from the blur.
constexpr float kHaloColour = 0.55f;
constexpr float kHaloAlpha = 1.4f;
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
                float light[3] = {b[0] * k, b[1] * k, b[2] * k};
                float al = std::min(1.f, b[3] * kHaloAlpha);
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
