// Pixel-exact collision of two transformed frames, from the alpha masks kept at load.
//
// A frame placed at (x, y) puts its handle there, scaled and then rotated about it, as
// DrawImage draws it. Two frames touch when some screen pixel centre falls on a solid
// texel (alpha >= 128) of both.
#include <algorithm>
#include <cmath>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace pf {

using namespace gfxi;

namespace {

struct Placed {
    const ImageRec* im;
    int frame;
    float x, y, c, s, sx, sy;
    float minX, minY, maxX, maxY;  // screen bounding box

    Placed(const ImageRec* i, int f, const Placement& p) : im(i), frame(f) {
        x = p.x;
        y = p.y;
        sx = p.sx;
        sy = p.sy;
        const double rad = p.rot * (M_PI / 180.0);
        c = static_cast<float>(std::cos(rad));
        s = static_cast<float>(std::sin(rad));
        minX = minY = INFINITY;
        maxX = maxY = -INFINITY;
        for (int k = 0; k < 4; ++k) {
            const float u = (k & 1) ? static_cast<float>(im->fw) : 0.0f;
            const float v = (k & 2) ? static_cast<float>(im->fh) : 0.0f;
            float px, py;
            ToScreen(u, v, px, py);
            minX = std::min(minX, px);
            maxX = std::max(maxX, px);
            minY = std::min(minY, py);
            maxY = std::max(maxY, py);
        }
    }
    void ToScreen(float u, float v, float& px, float& py) const {
        const float a = (u - im->hx) * sx, b = (v - im->hy) * sy;
        px = x + a * c - b * s;
        py = y + a * s + b * c;
    }
    // Frame coordinates of a screen point.
    void ToLocal(float px, float py, float& u, float& v) const {
        const float dx = px - x, dy = py - y;
        u = im->hx + (dx * c + dy * s) / sx;
        v = im->hy + (-dx * s + dy * c) / sy;
    }
    bool SolidAt(float u, float v) const {
        if (!(u >= 0 && v >= 0)) return false;
        const int iu = static_cast<int>(u), iv = static_cast<int>(v);
        return iu < im->fw && iv < im->fh && im->Solid(frame, iu, iv);
    }
};

bool Valid(const Placement& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.rot) &&
           std::isfinite(p.sx) && std::isfinite(p.sy) && p.sx != 0 && p.sy != 0;
}

// Walks the solid texel centres of one frame and tests the other there (used when the
// overlap in screen pixels is far larger than the frame itself).
bool ByTexels(const Placed& a, const Placed& b) {
    for (int v = 0; v < a.im->fh; ++v)
        for (int u = 0; u < a.im->fw; ++u) {
            if (!a.im->Solid(a.frame, u, v)) continue;
            float px, py, bu, bv;
            a.ToScreen(u + 0.5f, v + 0.5f, px, py);
            b.ToLocal(px, py, bu, bv);
            if (b.SolidAt(bu, bv)) return true;
        }
    return false;
}

}  // namespace

bool ImagesCollide(Image a, int frameA, const Placement& pa, Image b, int frameB,
                   const Placement& pb) {
    const ImageRec* ia = FindImage(a);
    const ImageRec* ib = FindImage(b);
    if (!ia || !ib || frameA < 0 || frameA >= ia->frames || frameB < 0 || frameB >= ib->frames)
        return false;
    if (!Valid(pa) || !Valid(pb)) return false;
    const Placed A(ia, frameA, pa), B(ib, frameB, pb);

    // Bounding boxes first: most pairs end here.
    const float x0 = std::max(A.minX, B.minX), x1 = std::min(A.maxX, B.maxX);
    const float y0 = std::max(A.minY, B.minY), y1 = std::min(A.maxY, B.maxY);
    if (x0 >= x1 || y0 >= y1) return false;

    // Screen pixels whose centres lie inside the overlap.
    const int px0 = static_cast<int>(std::ceil(x0 - 0.5f)), px1 = static_cast<int>(std::floor(x1 - 0.5f));
    const int py0 = static_cast<int>(std::ceil(y0 - 0.5f)), py1 = static_cast<int>(std::floor(y1 - 0.5f));
    if (px0 > px1 || py0 > py1) return false;
    const double area = double(px1 - px0 + 1) * double(py1 - py0 + 1);
    const double texA = double(ia->fw) * ia->fh, texB = double(ib->fw) * ib->fh;
    if (area > 4 * std::min(texA, texB) && area > 65536)
        return texA <= texB ? ByTexels(A, B) : ByTexels(B, A);

    // Local coordinates step by a constant per screen pixel.
    float au0, av0, au1, av1, bu0, bv0, bu1, bv1;
    A.ToLocal(0, 0, au0, av0);
    A.ToLocal(1, 0, au1, av1);
    B.ToLocal(0, 0, bu0, bv0);
    B.ToLocal(1, 0, bu1, bv1);
    const float adu = au1 - au0, adv = av1 - av0, bdu = bu1 - bu0, bdv = bv1 - bv0;
    for (int py = py0; py <= py1; ++py) {
        float au, av, bu, bv;
        A.ToLocal(px0 + 0.5f, py + 0.5f, au, av);
        B.ToLocal(px0 + 0.5f, py + 0.5f, bu, bv);
        for (int px = px0; px <= px1; ++px) {
            if (A.SolidAt(au, av) && B.SolidAt(bu, bv)) return true;
            au += adu;
            av += adv;
            bu += bdu;
            bv += bdv;
        }
    }
    return false;
}

}  // namespace pf
