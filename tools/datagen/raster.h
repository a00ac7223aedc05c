// A small vector rasteriser for the generated art: anti-aliased fills and round-capped
// strokes of flattened paths, an affine transform stack, and Gaussian blur.
#pragma once
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "platform/gfx.h"

namespace art {

// Straight (not premultiplied) colour, channels 0..1.
struct Col {
    float r = 0, g = 0, b = 0, a = 1;
};
Col Rgb(int r, int g, int b, float a = 1);
Col Grey(int v, float a = 1);
Col Mix(Col a, Col b, float t);
Col Dim(Col c, float k);        // rgb scaled by k
Col Alpha(Col c, float a);      // same colour, alpha multiplied by a
Col Hsv(float hDeg, float s, float v, float a = 1);

struct V2 {
    float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float k) { return {a.x * k, a.y * k}; }
V2 Lerp(V2 a, V2 b, float t);
V2 Polar(float deg, float r);  // angles in degrees, y down: +90 points down the screen

// x' = a x + c y + e, y' = b x + d y + f
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    V2 Apply(V2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Affine Then(const Affine& m) const;  // this first, then m
    Affine Inverse() const;
    float ScaleFactor() const;
};

struct Contour {
    std::vector<V2> pts;
    bool closed = false;
};

// A path of polylines; curves are flattened as they are added.
class Path {
public:
    Path& Move(float x, float y);
    Path& Line(float x, float y);
    Path& Quad(float cx, float cy, float x, float y);
    Path& Cubic(float c1x, float c1y, float c2x, float c2y, float x, float y);
    // Arc about (cx, cy) from angle a0 to a1 (degrees, clockwise on screen when a1 > a0);
    // joins the current point to the arc start with a line, or starts a contour.
    Path& Arc(float cx, float cy, float rx, float ry, float a0, float a1);
    Path& Arc(float cx, float cy, float r, float a0, float a1) { return Arc(cx, cy, r, r, a0, a1); }
    Path& Close();
    Path& Add(const Path& other);

    static Path Circle(float cx, float cy, float r);
    static Path Ellipse(float cx, float cy, float rx, float ry, float rotDeg = 0);
    static Path Rect(float x, float y, float w, float h);
    static Path RoundRect(float x, float y, float w, float h, float r);
    static Path Poly(std::initializer_list<V2> pts, bool closed = true);
    static Path Poly(const std::vector<V2>& pts, bool closed = true);
    // Catmull-Rom curve through the points (closed loops a smooth blob).
    static Path Smooth(const std::vector<V2>& pts, bool closed = true, int steps = 8);

    std::vector<Contour> contours;

private:
    Contour& Cur();
};

// Premultiplied float RGBA canvas.
class Canvas {
public:
    Canvas(int w, int h);
    int w, h;
    std::vector<float> px;  // 4 floats per pixel
    float* At(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    const float* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    void Clear();
    // Copies a w x h rectangle from src (sx, sy) to this canvas at (dx, dy).
    void CopyFrom(const Canvas& src, int sx, int sy, int dx, int dy, int cw, int ch);
    pf::Pixmap ToPixmap() const;  // straight 8-bit RGBA; no visible pure black
};

// Gaussian blur of a rectangle in place; outside the rectangle counts as transparent.
void Blur(Canvas& cv, int x0, int y0, int w, int h, float sigma);

struct Paint {
    Paint(Col c) : col(c) {}  // NOLINT: a colour is a paint
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<Col, F, V2>>>
    Paint(F f) : fn(std::move(f)) {}  // NOLINT: colour by local point
    Col col;
    std::function<Col(V2)> fn;
};

// Drawing into one rectangle (a cell) of a canvas, in local pixel coordinates whose origin is
// the rectangle's top-left corner. Nothing is drawn outside the rectangle.
class Ctx {
public:
    Ctx(Canvas& cv, int x0, int y0, int w, int h);
    int Width() const { return cw_; }
    int Height() const { return ch_; }

    void Push();
    void Pop();
    void Translate(float x, float y);
    void Rotate(float deg);
    void Scale(float sx, float sy);
    void Scale(float s) { Scale(s, s); }
    void RotateAbout(float deg, float x, float y);
    void MirrorX(float axisX);  // reflect about the vertical line x = axisX
    const Affine& Matrix() const { return m_; }

    float opacity = 1;  // multiplies every paint's alpha

    void Fill(const Path& p, const Paint& paint, bool evenOdd = false);
    void Stroke(const Path& p, float width, const Paint& paint);
    // The neon look: a filled body with a bright outline.
    void Shape(const Path& p, Col fill, Col line, float width = 2);

    void Line(float x0, float y0, float x1, float y1, float width, const Paint& paint);
    void Disc(float cx, float cy, float r, const Paint& paint);
    void Ring(float cx, float cy, float r, float width, const Paint& paint);
    // Erases (multiplies alpha down) under the shape.
    void Erase(const Path& p, float amount = 1);

private:
    void Composite(const std::vector<std::vector<V2>>& polys, bool evenOdd, const Paint& paint,
                   bool erase = false, float eraseAmount = 1);
    std::vector<std::vector<V2>> Device(const Path& p, bool closeAll) const;

    Canvas& cv_;
    int x0_, y0_, cw_, ch_;
    Affine m_;
    std::vector<Affine> stack_;
};

}  // namespace art
