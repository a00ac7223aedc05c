// Inks: the game names palette entries, never RGB colours. Each of the 28 inks has a current
// colour (drawn) and a target (set by the palette builders); SweepInk fades one toward the
// other. Drawing with an ink adds a shimmer that depends on the position drawn.
// Also the dark-blue background gradient of the title and loading screens.
#pragma once
#include <array>

#include "core/draw.h"

// Ink n: current r, g, b at 3n..3n+2, target at 200+3n..202+3n.
extern std::array<int, 400> CPal;

// Gradient colour now and the colour it eases toward (brightness factors).
extern float GradR, GradG, GradB;
extern float AimGradR, AimGradG, AimGradB;

int SweepInk(int step);
int AddInk(int n, int r, int g, int b);
int Ink(int n, float x, float y, float alpha = NotGiven);
int Inkc(int n, float x, float y, float alpha = NotGiven);  // dimmed, for curtains
int Inkb(int n, float x, float y, float alpha = NotGiven);  // dimmed, for back-layer tiles
int LightCol();  // a light ink; one random draw unless in world 10
int InkCPC();
int InkPastel();
int InkGrey(int r, int g, int b);
int inkRND();
int AddGradient();
