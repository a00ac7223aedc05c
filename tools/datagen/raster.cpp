// Scanline rasteriser: 16 sub-scanlines per pixel row with exact horizontal coverage.
// Strokes become unions of quads and round joins, all wound the same way, so one nonzero
// fill gives their union without double coverage.
#include "tools/datagen/raster.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kSub = 16;  // sub-scanlines per pixel row

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Shoelace formula. Its sign tells the winding direction: the square (0,0),(1,0),(1,1),(0,1) gives
// +1, and the same points reversed give -1.
float SignedArea(const std::vector<V2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const V2& u = p[i];
        const V2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Makes every polygon's signed area non-negative. Stroke pieces that overlap then add to the
// nonzero winding count in the same sense instead of cancelling to a hole.
void Orient(std::vector<V2>& p) {
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
}

// About one vertex per 0.75 device units of circumference, clamped to 8..96. For example r = 2
// gives ceil(16.76) = 17 vertices, and r = 0.5 is raised to 8.
std::vector<V2> CirclePoly(V2 c, float r) {
    int n = static_cast<int>(std::ceil(2 * kPi * r / 0.75f));
    n = std::clamp(n, 8, 96);
    std::vector<V2> p(n);
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * i / n;
        p[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    return p;
}
}  // namespace

// ---- colours -------------------------------------------------------------------------

Col Rgb(int r, int g, int b, float a) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
Col Grey(int v, float a) { return Rgb(v, v, v, a); }
// Linear blend of all four channels, alpha included: t = 0 gives a and t = 1 gives b.
Col Mix(Col a, Col b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
// Scales only the colour channels and leaves alpha as it was.
Col Dim(Col c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Col Alpha(Col c, float a) { return {c.r, c.g, c.b, c.a * a}; }
// Hue in degrees, wrapped into [0, 360), so -30 becomes 330. Example: h = 120, s = 1, v = 1 gives
// c = 1 and x = 1 - |fmod(2, 2) - 1| = 0. That lands in sector 2, which is pure green.
Col Hsv(float h, float s, float v, float a) {
    h = std::fmod(h, 360.f);
    if (h < 0) h += 360;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    // Sector index 0..5. The default branch is sector 5 (300 to 360 degrees).
    switch (static_cast<int>(h / 60)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, a};
}

V2 Lerp(V2 a, V2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
// Angle in degrees, measured from +x toward +y.
V2 Polar(float deg, float r) {
    float a = deg * kPi / 180;
    return {r * std::cos(a), r * std::sin(a)};
}

// ---- affine --------------------------------------------------------------------------

Affine Affine::Then(const Affine& m) const {
    // Composes so that the result applies this transform first and m second. The coefficients are
    // laid out as columns (a,b), (c,d) and offset (e,f), matching the layout Rotate builds.
    Affine r;
    r.a = m.a * a + m.c * b;
    r.b = m.b * a + m.d * b;
    r.c = m.a * c + m.c * d;
    r.d = m.b * c + m.d * d;
    r.e = m.a * e + m.c * f + m.e;
    r.f = m.b * e + m.d * f + m.f;
    return r;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // For a near-singular matrix this returns a default-constructed Affine instead of dividing by
    // almost zero.
    if (std::fabs(det) < 1e-12f) return {};
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.e = -(r.a * e + r.c * f);
    r.f = -(r.b * e + r.d * f);
    return r;
}

// Square root of the absolute determinant, the geometric mean of the axis scales: Scale(2, 8)
// gives 4. Stroke uses it to turn a width into device units.
float Affine::ScaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }

// ---- paths ---------------------------------------------------------------------------

Contour& Path::Cur() {
    // A closed last contour is never extended: Line, Quad, Cubic or Arc after Close start a fresh
    // contour.
    if (contours.empty() || contours.back().closed) contours.push_back({});
    return contours.back();
}

// Always opens a new contour, even when the current one is still open.
Path& Path::Move(float x, float y) {
    contours.push_back({});
    contours.back().pts.push_back({x, y});
    return *this;
}

Path& Path::Line(float x, float y) {
    Cur().pts.push_back({x, y});
    return *this;
}

// Flattened into n points, where n is the control polygon's length divided by 1.2, clamped to
// 4..64. A length of 30 gives 25 points. The t = 0 point is not pushed because it is the current
// point. With no current point the start is taken as the end point.
Path& Path::Quad(float cx, float cy, float x, float y) {
    Contour& c = Cur();
    V2 p0 = c.pts.empty() ? V2{x, y} : c.pts.back();
    float len = std::hypot(cx - p0.x, cy - p0.y) + std::hypot(x - cx, y - cy);
    int n = std::clamp(static_cast<int>(len / 1.2f), 4, 64);
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n, u = 1 - t;
        c.pts.push_back({u * u * p0.x + 2 * u * t * cx + t * t * x,
                         u * u * p0.y + 2 * u * t * cy + t * t * y});
    }
    return *this;
}

Path& Path::Cubic(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    Contour& c = Cur();
    V2 p0 = c.pts.empty() ? V2{x, y} : c.pts.back();
    float len = std::hypot(c1x - p0.x, c1y - p0.y) + std::hypot(c2x - c1x, c2y - c1y) +
                std::hypot(x - c2x, y - c2y);
    // Same scheme as Quad, but capped at 96 points for the longer curves.
    int n = std::clamp(static_cast<int>(len / 1.2f), 4, 96);
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n, u = 1 - t;
        float b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        c.pts.push_back({b0 * p0.x + b1 * c1x + b2 * c2x + b3 * x,
                         b0 * p0.y + b1 * c1y + b2 * c2y + b3 * y});
    }
    return *this;
}

// Angles are in degrees. Unlike Quad, both ends are pushed, giving n + 1 points with roughly one
// segment per unit of arc on the larger radius, clamped to 2..256. For 90 degrees at radius 10:
// 1.571 × 10 = 15.7, so 16 segments and 17 points.
Path& Path::Arc(float cx, float cy, float rx, float ry, float a0, float a1) {
    Contour& c = Cur();
    float span = std::fabs(a1 - a0) * kPi / 180;
    int n = std::clamp(static_cast<int>(std::ceil(span * std::max(rx, ry) / 1.0f)), 2, 256);
    for (int i = 0; i <= n; ++i) {
        float a = (a0 + (a1 - a0) * i / n) * kPi / 180;
        c.pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return *this;
}

Path& Path::Close() {
    if (!contours.empty()) contours.back().closed = true;
    return *this;
}

Path& Path::Add(const Path& other) {
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
    return *this;
}

Path Path::Circle(float cx, float cy, float r) { return Ellipse(cx, cy, r, r); }

Path Path::Ellipse(float cx, float cy, float rx, float ry, float rotDeg) {
    Path p;
    p.contours.push_back({});
    Contour& c = p.contours.back();
    int n = std::clamp(static_cast<int>(std::ceil(2 * kPi * std::max(rx, ry) / 1.0f)), 12, 256);
    float ca = std::cos(rotDeg * kPi / 180), sa = std::sin(rotDeg * kPi / 180);
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * i / n;
        float x = rx * std::cos(a), y = ry * std::sin(a);
        c.pts.push_back({cx + x * ca - y * sa, cy + x * sa + y * ca});
    }
    c.closed = true;
    return p;
}

Path Path::Rect(float x, float y, float w, float h) {
    return Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path Path::RoundRect(float x, float y, float w, float h, float r) {
    // The radius is limited to half the shorter side: w = 10, h = 4, r = 5 gives r = 2. A radius
    // this small or smaller falls back to a plain rectangle.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0.01f) return Rect(x, y, w, h);
    Path p;
    p.Arc(x + w - r, y + r, r, -90, 0);
    p.Arc(x + w - r, y + h - r, r, 0, 90);
    p.Arc(x + r, y + h - r, r, 90, 180);
    p.Arc(x + r, y + r, r, 180, 270);
    p.Close();
    return p;
}

Path Path::Poly(std::initializer_list<V2> pts, bool closed) {
    return Poly(std::vector<V2>(pts), closed);
}

Path Path::Poly(const std::vector<V2>& pts, bool closed) {
    Path p;
    p.contours.push_back({pts, closed});
    return p;
}

// Catmull-Rom spline through every given point, sampled steps times per segment from t = 0. Open
// curves clamp neighbour indices so the end points act as their own neighbours. Closed curves wrap
// around.
Path Path::Smooth(const std::vector<V2>& pts, bool closed, int steps) {
    Path p;
    p.contours.push_back({});
    Contour& c = p.contours.back();
    const int n = static_cast<int>(pts.size());
    // With fewer than three points there is nothing to smooth, so they are copied as given.
    if (n < 3) {
        c.pts = pts;
        c.closed = closed;
        return p;
    }
    auto at = [&](int i) {
        // The double modulo maps negative indices too: i = -1 gives n - 1.
        if (closed) return pts[((i % n) + n) % n];
        return pts[std::clamp(i, 0, n - 1)];
    };
    const int segs = closed ? n : n - 1;
    for (int i = 0; i < segs; ++i) {
        V2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int s = 0; s < steps; ++s) {
            float t = static_cast<float>(s) / steps, t2 = t * t, t3 = t2 * t;
            auto cr = [&](float a, float b, float cc, float d) {
                return 0.5f * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 +
                               (-a + 3 * b - 3 * cc + d) * t3);
            };
            c.pts.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // Samples stop short of t = 1, so an open curve needs its last point added by hand.
    if (!closed) c.pts.push_back(pts.back());
    c.closed = closed;
    return p;
}

// ---- canvas --------------------------------------------------------------------------

Canvas::Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, 0.f) {}

void Canvas::Clear() { std::fill(px.begin(), px.end(), 0.f); }

// Each pixel outside either canvas is skipped on its own, so a partly outside rectangle copies
// just the overlap. All four channels are overwritten without blending.
void Canvas::CopyFrom(const Canvas& src, int sx, int sy, int dx, int dy, int cw, int ch) {
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            if (sx + x < 0 || sy + y < 0 || sx + x >= src.w || sy + y >= src.h) continue;
            if (dx + x < 0 || dy + y < 0 || dx + x >= w || dy + y >= h) continue;
            const float* s = src.At(sx + x, sy + y);
            float* d = At(dx + x, dy + y);
            for (int k = 0; k < 4; ++k) d[k] = s[k];
        }
}

// The canvas holds colour already multiplied by alpha, and this divides it back out. Example:
// (0.25, 0, 0, 0.5) gives a = 128 and red = lround(0.5 × 255) = 128. A pixel whose alpha rounds to
// 0 becomes fully zero.
pf::Pixmap Canvas::ToPixmap() const {
    pf::Pixmap pm;
    pm.w = w;
    pm.h = h;
    pm.px.resize(static_cast<size_t>(w) * h);
    for (int i = 0; i < w * h; ++i) {
        const float* p = &px[static_cast<size_t>(i) * 4];
        int a = static_cast<int>(std::lround(Clamp01(p[3]) * 255));
        if (a == 0) {
            pm.px[i] = 0;
            continue;
        }
        float inv = 1.f / p[3];
        int r = static_cast<int>(std::lround(Clamp01(p[0] * inv) * 255));
        int g = static_cast<int>(std::lround(Clamp01(p[1] * inv) * 255));
        int b = static_cast<int>(std::lround(Clamp01(p[2] * inv) * 255));
        // Pure black is the transparent key of the game's loader: keep visible pixels off it.
        if (r < 8 && g < 8 && b < 8) r = g = b = 8;
        pm.px[i] = pf::RGBA(r, g, b, a);
    }
    return pm;
}

// Separable Gaussian over a rectangle of the canvas: a horizontal pass into tmp, then a vertical
// pass back onto the canvas. The radius is ceil(3σ), so σ = 1.5 gives 11 taps. Taps falling
// outside the rectangle are dropped without renormalising, so content near the rectangle's edges
// loses weight and fades.
void Blur(Canvas& cv, int x0, int y0, int w, int h, float sigma) {
    if (sigma <= 0.01f) return;
    const int rad = static_cast<int>(std::ceil(sigma * 3));
    std::vector<float> k(2 * rad + 1);
    float sum = 0;
    for (int i = -rad; i <= rad; ++i) sum += k[i + rad] = std::exp(-(i * i) / (2 * sigma * sigma));
    for (float& v : k) v /= sum;
    std::vector<float> tmp(static_cast<size_t>(w) * h * 4, 0.f), line;
    // horizontal
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int i = -rad; i <= rad; ++i) {
                int sx = x + i;
                if (sx < 0 || sx >= w) continue;
                const float* p = cv.At(x0 + sx, y0 + y);
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * k[i + rad];
            }
            for (int c = 0; c < 4; ++c) tmp[(static_cast<size_t>(y) * w + x) * 4 + c] = acc[c];
        }
    // vertical
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int i = -rad; i <= rad; ++i) {
                int sy = y + i;
                if (sy < 0 || sy >= h) continue;
                const float* p = &tmp[(static_cast<size_t>(sy) * w + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * k[i + rad];
            }
            float* d = cv.At(x0 + x, y0 + y);
            for (int c = 0; c < 4; ++c) d[c] = acc[c];
        }
}

// ---- drawing context -----------------------------------------------------------------

Ctx::Ctx(Canvas& cv, int x0, int y0, int w, int h) : cv_(cv), x0_(x0), y0_(y0), cw_(w), ch_(h) {}

// Saves only the transform. Pop with nothing saved leaves it unchanged.
void Ctx::Push() { stack_.push_back(m_); }
void Ctx::Pop() {
    if (!stack_.empty()) {
        m_ = stack_.back();
        stack_.pop_back();
    }
}

void Ctx::Translate(float x, float y) {
    Affine t;
    t.e = x;
    t.f = y;
    // The new transform is put in front of the current one, so each call works in the coordinates
    // left by the calls before it.
    m_ = t.Then(m_);
}

void Ctx::Rotate(float deg) {
    float a = deg * kPi / 180;
    Affine r;
    r.a = std::cos(a);
    r.b = std::sin(a);
    r.c = -std::sin(a);
    r.d = std::cos(a);
    m_ = r.Then(m_);
}

void Ctx::Scale(float sx, float sy) {
    Affine s;
    s.a = sx;
    s.d = sy;
    m_ = s.Then(m_);
}

// Because each call is put in front, a point is first shifted by (-x, -y), then rotated, then
// shifted back. The net effect is a rotation about (x, y).
void Ctx::RotateAbout(float deg, float x, float y) {
    Translate(x, y);
    Rotate(deg);
    Translate(-x, -y);
}

// Maps x to 2·axisX - x: with axis 10, x = 3 goes to 17. y is unchanged.
void Ctx::MirrorX(float axisX) {
    Translate(axisX, 0);
    Scale(-1, 1);
    Translate(-axisX, 0);
}

// Contours with fewer than two points are dropped. Open contours are kept only when closeAll is
// set; Composite's wrap-around edge then closes them.
std::vector<std::vector<V2>> Ctx::Device(const Path& p, bool closeAll) const {
    std::vector<std::vector<V2>> out;
    for (const Contour& c : p.contours) {
        if (c.pts.size() < 2) continue;
        if (!closeAll && !c.closed) continue;
        std::vector<V2> d;
        d.reserve(c.pts.size());
        for (V2 q : c.pts) d.push_back(m_.Apply(q));
        out.push_back(std::move(d));
    }
    return out;
}

void Ctx::Fill(const Path& p, const Paint& paint, bool evenOdd) {
    Composite(Device(p, true), evenOdd, paint);
}

void Ctx::Stroke(const Path& p, float width, const Paint& paint) {
    // Half the stroke width in device units. Each segment becomes a quad and each vertex a disc,
    // which gives round joins and caps. A single-point contour draws just a dot.
    const float h = width * m_.ScaleFactor() * 0.5f;
    if (h <= 0.01f) return;
    std::vector<std::vector<V2>> polys;
    for (const Contour& c : p.contours) {
        if (c.pts.empty()) continue;
        std::vector<V2> d;
        for (V2 q : c.pts) {
            V2 t = m_.Apply(q);
            // Consecutive device points closer than 1e-4 are merged, so repeated points add no
            // zero-length segment.
            if (d.empty() || std::hypot(t.x - d.back().x, t.y - d.back().y) > 1e-4f) d.push_back(t);
        }
        const size_t n = d.size();
        const bool closed = c.closed && n > 2;
        const size_t segs = closed ? n : n - 1;
        for (size_t i = 0; i < segs; ++i) {
            V2 a = d[i], b = d[(i + 1) % n];
            float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            if (len < 1e-5f) continue;
            V2 nrm{-dy / len * h, dx / len * h};
            std::vector<V2> q{a + nrm, b + nrm, b - nrm, a - nrm};
            Orient(q);
            polys.push_back(std::move(q));
        }
        for (size_t i = 0; i < n; ++i) {
            std::vector<V2> circ = CirclePoly(d[i], h);
            Orient(circ);
            polys.push_back(std::move(circ));
        }
    }
    Composite(polys, false, paint);
}

// Fill comes first so the outline is drawn over it.
void Ctx::Shape(const Path& p, Col fill, Col line, float width) {
    Fill(p, fill);
    Stroke(p, width, line);
}

void Ctx::Line(float x0, float y0, float x1, float y1, float width, const Paint& paint) {
    Stroke(Path::Poly({{x0, y0}, {x1, y1}}, false), width, paint);
}

void Ctx::Disc(float cx, float cy, float r, const Paint& paint) { Fill(Path::Circle(cx, cy, r), paint); }

void Ctx::Ring(float cx, float cy, float r, float width, const Paint& paint) {
    Stroke(Path::Circle(cx, cy, r), width, paint);
}

// Multiplies all four channels by 1 - coverage × amount. At full coverage, amount 1 clears to
// transparent and 0.5 halves the pixel.
void Ctx::Erase(const Path& p, float amount) { Composite(Device(p, true), false, Col{}, true, amount); }

void Ctx::Composite(const std::vector<std::vector<V2>>& polys, bool evenOdd, const Paint& paint,
                    bool erase, float eraseAmount) {
    // Device coordinates here are relative to the cell; clip to it.
    float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
    for (const auto& p : polys)
        for (V2 q : p) {
            minx = std::min(minx, q.x);
            miny = std::min(miny, q.y);
            maxx = std::max(maxx, q.x);
            maxy = std::max(maxy, q.y);
        }
    // With no vertices the box is still inverted, so nothing is drawn.
    if (minx > maxx) return;
    int bx0 = std::max(0, static_cast<int>(std::floor(minx)));
    int by0 = std::max(0, static_cast<int>(std::floor(miny)));
    int bx1 = std::min(cw_, static_cast<int>(std::ceil(maxx)) + 1);
    int by1 = std::min(ch_, static_cast<int>(std::ceil(maxy)) + 1);
    if (bx0 >= bx1 || by0 >= by1) return;
    const int bw = bx1 - bx0, bh = by1 - by0;
    const int subRows = bh * kSub;

    struct Cross {
        int row;
        float x;
        int dir;
    };
    std::vector<Cross> xs;
    for (const auto& p : polys) {
        const size_t n = p.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            V2 a = p[i], b = p[(i + 1) % n];
            if (a.y == b.y) continue;
            // dir is +1 for edges running toward larger y. After the swap a is always the upper
            // end.
            int dir = b.y > a.y ? 1 : -1;
            if (dir < 0) std::swap(a, b);
            // sub-row j samples y = by0 + (j + 0.5) / kSub; include where a.y <= y < b.y
            int j0 = static_cast<int>(std::ceil((a.y - by0) * kSub - 0.5f));
            int j1 = static_cast<int>(std::ceil((b.y - by0) * kSub - 0.5f));
            j0 = std::max(j0, 0);
            j1 = std::min(j1, subRows);
            float slope = (b.x - a.x) / (b.y - a.y);
            for (int j = j0; j < j1; ++j) {
                float y = by0 + (j + 0.5f) / kSub;
                xs.push_back({j, a.x + (y - a.y) * slope, dir});
            }
        }
    }
    if (xs.empty()) return;
    // Sorting by row then x puts each sub-row's crossings in order, ready for one left-to-right
    // winding pass.
    std::sort(xs.begin(), xs.end(), [](const Cross& l, const Cross& r) {
        return l.row != r.row ? l.row < r.row : l.x < r.x;
    });
    std::vector<float> cov(static_cast<size_t>(bw) * bh, 0.f);
    const float wgt = 1.f / kSub;
    // Adds exact horizontal coverage, each sub-row worth 1/16 of a pixel. A span from 2.3 to 4.6
    // adds 0.7/16 to pixel 2, 1/16 to pixel 3 and 0.6/16 to pixel 4. Sixteen full sub-rows add up
    // to 1.
    auto addSpan = [&](int row, float xa, float xb) {
        xa = std::max(xa, static_cast<float>(bx0));
        xb = std::min(xb, static_cast<float>(bx1));
        if (xb <= xa) return;
        float* line = &cov[static_cast<size_t>(row / kSub) * bw];
        int ia = static_cast<int>(std::floor(xa)), ib = static_cast<int>(std::floor(xb));
        if (ia == ib) {
            line[ia - bx0] += (xb - xa) * wgt;
            return;
        }
        line[ia - bx0] += (ia + 1 - xa) * wgt;
        for (int i = ia + 1; i < ib; ++i) line[i - bx0] += wgt;
        // After clipping, xb can equal bx1 exactly, and this check keeps the write inside the row.
        if (ib < bx1) line[ib - bx0] += (xb - ib) * wgt;
    };
    for (size_t i = 0; i < xs.size();) {
        size_t e = i;
        while (e < xs.size() && xs[e].row == xs[i].row) ++e;
        int wind = 0;
        float start = 0;
        for (size_t k = i; k < e; ++k) {
            // Even-odd toggles inside at every crossing, while nonzero adds the edge directions. A
            // span opens when inside begins and is emitted when it ends.
            bool was = evenOdd ? (wind & 1) : wind != 0;
            wind += evenOdd ? 1 : xs[k].dir;
            bool now = evenOdd ? (wind & 1) : wind != 0;
            if (!was && now) start = xs[k].x;
            if (was && !now) addSpan(xs[i].row, start, xs[k].x);
        }
        i = e;
    }
    Affine inv;
    // Paint functions get the pixel centre mapped back into the path's own coordinates, so the
    // inverse is worked out only when one is set.
    if (paint.fn) inv = m_.Inverse();
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            float c = Clamp01(cov[static_cast<size_t>(y) * bw + x]);
            if (c <= 0) continue;
            float* d = cv_.At(x0_ + bx0 + x, y0_ + by0 + y);
            if (erase) {
                float k = 1 - c * eraseAmount;
                for (int ch = 0; ch < 4; ++ch) d[ch] *= k;
                continue;
            }
            Col s = paint.fn ? paint.fn(inv.Apply({bx0 + x + 0.5f, by0 + y + 0.5f})) : paint.col;
            // opacity scales the paint's alpha. The source-over blend on premultiplied pixels adds
            // colour × a and keeps (1 - a) of what is there: a = 0.5 over an opaque pixel leaves
            // alpha at 1.
            float a = Clamp01(s.a * opacity) * c;
            if (a <= 0) continue;
            d[0] = s.r * a + d[0] * (1 - a);
            d[1] = s.g * a + d[1] * (1 - a);
            d[2] = s.b * a + d[2] * (1 - a);
            d[3] = a + d[3] * (1 - a);
        }
}

}  // namespace art
