// Shared pieces for drawing characters and objects in the neon style: bright outlines over
// darker solid bodies, friendly eyes, legs and feet, and the walk-cycle helpers.
#pragma once
#include <cmath>

#include "tools/datagen/raster.h"
#include "tools/datagen/sheet.h"

namespace art {

constexpr float kPi = 3.14159265358979f;
inline float Sin(float turns) { return std::sin(turns * 2 * kPi); }
inline float Cos(float turns) { return std::cos(turns * 2 * kPi); }
inline float SinD(float deg) { return std::sin(deg * kPi / 180); }
inline float CosD(float deg) { return std::cos(deg * kPi / 180); }

// The dark body colour under a bright outline colour.
Col FillOf(Col line);
// The colour for parts behind the body (far legs, far wing).
Col Far(Col line);

// A filled body with the bright outline of its own colour.
void Body(Ctx& c, const Path& p, Col line, float width = 2);
// As Body, with an explicit fill.
void BodyF(Ctx& c, const Path& p, Col fill, Col line, float width = 2);

// An eye: white, a dark pupil looking along (lx, ly) in -1..1, a highlight. lid 0 open .. 1 shut.
void Eye(Ctx& c, float x, float y, float r, float lx = 0.4f, float ly = 0, float lid = 0);
// An angry brow over an eye, tilting down toward the front.
void Brow(Ctx& c, float x, float y, float r, Col col, float tilt = 20);
// An outlined tube along a path: bright edge, dark core (limbs, tails, necks).
void Tube(Ctx& c, const Path& p, float width, Col line, float edge = 1.6f);
void Tube(Ctx& c, V2 a, V2 b, float width, Col line, float edge = 1.6f);
// A limb: a tapered stroke from a to b.
void Limb(Ctx& c, V2 a, V2 b, float width, Col col);
// A bent limb through a knee that bends toward +side of the a->b direction (side +1/-1).
void Limb2(Ctx& c, V2 a, V2 b, float len1, float len2, float side, float width, Col col);
// A rounded shoe, toe pointing right, sole on y = groundY.
void Shoe(Ctx& c, float x, float groundY, float len, float h, Col col, float tiltDeg = 0);
// A small mouth: smile (> 0) or frown (< 0) curve between two points.
void Mouth(Ctx& c, float x0, float y0, float x1, float y1, float curve, Col col, float w = 1.5f);
// Soft dust puff or motion marks that do not count as solid (alpha below one half).
void Puff(Ctx& c, float x, float y, float r, Col col);
void SpeedLines(Ctx& c, float x, float y, float len, int n, float gap, Col col);
// A small four-point twinkle.
void Twinkle(Ctx& c, float x, float y, float r, Col col, float width = 1.3f);

// A cloud of overlapping discs drawn as one body: only the outer outline shows.
struct Puffball {
    float x, y, r;
};
void CloudBody(Ctx& c, const std::vector<Puffball>& discs, Col fill, Col line, float width = 2);
// A closed wobbly blob around a centre: radius r(theta) = r * (1 + sum wobble terms).
Path Blob(float cx, float cy, float rx, float ry, float wobble, float phase, int lobes);

// Common colours.
namespace pal {
inline const Col White = Rgb(245, 245, 255);
inline const Col Ink = Rgb(18, 16, 30);  // pupils and dark marks (never pure black)
inline const Col Red = Rgb(255, 80, 70);
inline const Col Orange = Rgb(255, 150, 50);
inline const Col Amber = Rgb(255, 190, 70);
inline const Col Yellow = Rgb(255, 235, 90);
inline const Col Lime = Rgb(170, 255, 80);
inline const Col Green = Rgb(80, 230, 110);
inline const Col Teal = Rgb(60, 230, 210);
inline const Col Cyan = Rgb(90, 210, 255);
inline const Col Blue = Rgb(90, 130, 255);
inline const Col Purple = Rgb(180, 110, 255);
inline const Col Violet = Rgb(150, 90, 230);
inline const Col Pink = Rgb(255, 120, 200);
inline const Col Brown = Rgb(200, 140, 80);
inline const Col Grey = Rgb(190, 195, 210);
inline const Col Cream = Rgb(255, 235, 190);
}  // namespace pal

}  // namespace art

namespace art {

constexpr float kGround = 63.5f;  // creatures and the hero stand on the frame's bottom edge

// A foot's offset through a walk cycle at phase t (0..1): on the ground moving back for the
// first half, lifted and swinging forward for the second.
V2 Step(float t, float stride, float lift);
// Body rise for a two-step cycle (0 at each contact, -amount at each push).
float Bob(float t, float amount);
// A bent tube limb (hip -> knee -> foot) with the knee bending to side +1/-1.
void LegTube(Ctx& c, V2 hip, V2 foot, float len1, float len2, float side, float width, Col col);
// A small rounded hoof or paw at a foot point.
void Hoof(Ctx& c, V2 foot, float w, float h, Col col);

// A creature's frames: the cycle (offsets 0-6 at t = offset / 7) and optional own pictures for
// offset 7 (the Duckie's shot) and offset 8 (the squashed Dizudi).
struct CreatureArt {
    void (*draw)(Ctx&, float t);
    void (*shot)(Ctx&) = nullptr;
    void (*squash)(Ctx&) = nullptr;
};
SheetArt BuildCreatureSheet(const CreatureArt (&row)[10]);

}  // namespace art
