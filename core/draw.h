// Drawing state and sprite helpers: clamped colours, the scale mirrored in JSizeX/JSizeY,
// the plain-plus-glow sprite look, and the per-frame sprite budget of each draw class.
// Every helper returns 0 and reports nothing.
#pragma once
#include <array>
#include <string>

#include "platform/gfx.h"

// An optional float argument that was left out. SetCol knows it positive (alpha), SetSize
// negative (y factor). Callers may pass it literally.
constexpr float NotGiven = 37171648.0f;

// Draw classes of the sprite budget.
constexpr int DrawMain = 1;      // plain sprite layers, font and icon images
constexpr int DrawGlow = 2;      // additive glow layers and star()
constexpr int DrawParticle = 3;  // background stars

extern std::array<int, 20> DrawCount;  // sprites drawn this frame, by class
extern std::array<int, 20> DrawMax;    // most allowed per frame, by class

extern int SkipDraw;  // flipped at the end of every frame by the frame routine
extern float Glowy;   // glow strength 0..1 (more from a hand-edited file draws as full),
                      // multiplies every glow layer's alpha
extern float JSizeX, JSizeY;  // scale last set through SetSize or ResetDraw

// Sprite sheets: slot s (1..24) plain, slot s + 25 its glow; 100 frames of 64x64.
extern std::array<pf::Image, 50> sprt;
extern pf::Image stars;  // "stars_32.png", 100 frames of 32x32

// Creates the budgets at start-up: main and glow 50000 until the engine test measures.
void CreateDrawBudgets();
// A frame is drawn unless slow-system mode skips it.
bool FrameDrawn();

int SetCol(float r, float g, float b, float alpha = NotGiven);
int SetSize(float x, float y = -NotGiven);
int SetRot(float degrees);
int Blend(int mode);  // 0 solid, 1 alpha, 2 shade, 3 light; others change nothing
int ResetDraw();
// Text in the current font with its corner at (x, y); alignment 1 centres, 2 right/bottom.
int Text(int x, int y, const std::string& text, int alignX = 0, int alignY = 0);

// Budgeted draw of one frame centred on (x, y).
int drawimg2(pf::Image img, int x, int y, int frame, int drawClass);
// Budgeted draw of one frame with (x, y) its scaled top-left corner.
int drawimg(pf::Image img, int x, int y, int frame, int drawClass);
// Frame anchored at its top-left corner with a glow copy on top (glowImg 0: the image
// itself); the drawing state is left as found.
int GlowImg(pf::Image img, int x, int y, int frame, pf::Image glowImg, float glowScale,
            float glowAlpha);
int GlowImage(pf::Image img, int x, int y, int frame, pf::Image glowImg, float glowScale,
              float glowAlpha);

// Plain layer of sheet s plus its additive glow. Leaves the blend additive and the alpha
// at alpha * Glowy.
int put(int s, float x, float y, int frame, float glowScale);
// Plain layer only, alpha-blended.
int putb(int s, float x, float y, int frame);
// One frame of `stars`, additive, at scale 1.25 (both left set).
int star(float x, float y, int frame);
