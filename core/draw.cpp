/*
 * Drawing helpers over the platform's graphics state, with each sprite layer counted against its
 * class's budget in DrawCount and DrawMax. Every sprite draw first passes FrameDrawn and then
 * TakeBudget for its class. put pairs sheet s with its glow sheet s + 25. JSizeX and JSizeY mirror
 * the scale set through SetSize, so put can widen the glow and then restore it.
 */
#include "core/draw.h"

#include "core/num.h"
#include "core/settings.h"
#include "core/text.h"

std::array<int, 20> DrawCount{};
std::array<int, 20> DrawMax{};
int SkipDraw = 0;
float Glowy = 0.7f;
float JSizeX = 1.0f, JSizeY = 1.0f;
std::array<pf::Image, 50> sprt{};
pf::Image stars = 0;

namespace {
// A layer of class c is drawn only while the class has room; a refused layer is not counted.
bool TakeBudget(int c) {
    // A class outside 0..19 is refused outright rather than indexing past the tables.
    if (c < 0 || c >= static_cast<int>(DrawCount.size())) return false;
    if (DrawCount[c] >= DrawMax[c]) return false;
    ++DrawCount[c];
    return true;
}

pf::Image Sheet(int s) {
    if (s < 0 || s >= static_cast<int>(sprt.size())) return 0;
    return sprt[s];
}

pf::BlendMode ModeOf(int mode) { return static_cast<pf::BlendMode>(mode); }
}  // namespace

void CreateDrawBudgets() {
    // Only main and glow get a limit; every other class, DrawParticle included, refuses every
    // layer while its limit stays 0.
    DrawMax.fill(0);
    DrawCount.fill(0);
    DrawMax[DrawMain] = 50000;
    DrawMax[DrawGlow] = 50000;
}

// With slow-system mode on, only frames with SkipDraw at 0 draw, and since the frame routine flips
// it each frame, every other frame is skipped.
bool FrameDrawn() { return Options[OptSlow] != 1 || SkipDraw == 0; }

int SetCol(float r, float g, float b, float alpha) {
    pf::SetColor(TruncInt(LimitF(r, 0, 255)), TruncInt(LimitF(g, 0, 255)),
                 TruncInt(LimitF(b, 0, 255)));
    if (alpha != NotGiven) {
        float a = LimitF(alpha, 0, 1);
        // A NaN alpha fails a == a and draws fully transparent.
        if (!(a == a)) a = 0;
        pf::SetAlpha(a);
    }
    return 0;
}

int SetSize(float x, float y) {
    // When y is left out it follows x, so SetSize(2) scales both axes by 2.
    if (y == -NotGiven) y = x;
    pf::SetScale(x, y);
    JSizeX = x;
    JSizeY = y;
    return 0;
}

int SetRot(float degrees) {
    pf::SetRotation(degrees);
    return 0;
}

int Blend(int mode) {
    if (mode >= 0 && mode <= 3) pf::SetBlend(ModeOf(mode));
    return 0;
}

int ResetDraw() {
    pf::SetRotation(0);
    SetSize(1, 1);
    pf::SetColor(255, 255, 255);
    pf::SetAlpha(1);
    Blend(1);
    return 0;
}

int Text(int x, int y, const std::string& text, int alignX, int alignY) {
    long long px = x, py = y;
    if (alignX == 1) px -= pf::TextWidth(text) / 2;
    if (alignX == 2) px -= pf::TextWidth(text);
    if (alignY == 1) py -= pf::TextHeight(text) / 2;
    if (alignY == 2) py -= pf::TextHeight(text);
    pf::DrawText(text, static_cast<float>(px), static_cast<float>(py));
    return 0;
}

int drawimg2(pf::Image img, int x, int y, int frame, int drawClass) {
    if (!FrameDrawn() || !TakeBudget(drawClass)) return 0;
    pf::DrawImage(img, static_cast<float>(x), static_cast<float>(y), frame);
    return 0;
}

int drawimg(pf::Image img, int x, int y, int frame, int drawClass) {
    if (!FrameDrawn() || !TakeBudget(drawClass)) return 0;
    float sx, sy;
    pf::GetScale(sx, sy);
    // The platform draws frames centred, so half the scaled size is added: a 64-pixel frame at
    // scale 2 with x = 0 is centred at 64.
    pf::DrawImage(img, x + sx / 2 * pf::ImageWidth(img), y + sy / 2 * pf::ImageHeight(img),
                  frame);
    return 0;
}

int GlowImg(pf::Image img, int x, int y, int frame, pf::Image glowImg, float glowScale,
            float glowAlpha) {
    if (!FrameDrawn()) return 0;
    float sx, sy;
    pf::GetScale(sx, sy);
    const float a = pf::GetAlpha();
    const pf::BlendMode kept = pf::GetBlend();
    const float cx = x + sx / 2 * pf::ImageWidth(img);
    const float cy = y + sy / 2 * pf::ImageHeight(img);
    // The plain and glow layers take their budgets separately, so either one may be drawn without
    // the other.
    if (TakeBudget(DrawMain)) pf::DrawImage(img, cx, cy, frame);
    pf::SetScale(sx * glowScale, sy * glowScale);
    pf::SetAlpha(a * glowAlpha);
    Blend(3);
    if (TakeBudget(DrawGlow)) pf::DrawImage(glowImg != 0 ? glowImg : img, cx, cy, frame);
    // The state is restored through the platform directly, not SetSize, so JSizeX and JSizeY stay
    // unchanged throughout.
    pf::SetScale(sx, sy);
    pf::SetAlpha(a);
    pf::SetBlend(kept);
    return 0;
}

int GlowImage(pf::Image img, int x, int y, int frame, pf::Image glowImg, float glowScale,
              float glowAlpha) {
    return GlowImg(img, x, y, frame, glowImg, glowScale, glowAlpha);
}

int put(int s, float x, float y, int frame, float glowScale) {
    const int ix = TruncInt(x), iy = TruncInt(y);
    Blend(1);
    drawimg2(Sheet(s), ix, iy, frame, DrawMain);
    Blend(3);
    const float sx = JSizeX, sy = JSizeY;
    float g = glowScale;
    // Big sprites would bloom too far with the usual glow margin.
    if (sx > 3.9f) g = 1.1f;
    // Example: at scale 4.5 the glow uses 1.1, a glow scale of 4.95; above 4.9 it drops to 1.05.
    if (sx > 4.9f) g = 1.05f;
    SetSize(sx * g, sy * g);
    pf::SetAlpha(pf::GetAlpha() * Glowy);
    // Only sheets 0..24 have glow sheets; any other sheet passes image 0.
    drawimg2(s >= 0 && s < 25 ? Sheet(s + 25) : 0, ix, iy, frame, DrawGlow);
    SetSize(sx, sy);
    return 0;
}

int putb(int s, float x, float y, int frame) {
    Blend(1);
    drawimg2(Sheet(s), TruncInt(x), TruncInt(y), frame, DrawMain);
    return 0;
}

int star(float x, float y, int frame) {
    Blend(3);
    SetSize(1.25f);
    drawimg2(stars, TruncInt(x), TruncInt(y), frame, DrawGlow);
    return 0;
}
