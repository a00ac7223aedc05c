// Shared state of the drawing layer's own files (gfx.cpp, gfx_text.cpp, gfx_collide.cpp).
// Only platform/ includes this; SDL types stay here.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/gfx.h"
#include "platform/testhooks.h"

namespace pf::gfxi {

extern SDL_Renderer* gRen;  // lives from the first OpenDisplay to the end of the run
extern bool gOpen;          // display open: drawing does something

// The drawing state every draw reads.
struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    float sx = 1, sy = 1;
    float rot = 0;
    BlendMode blend = BlendMode::Alpha;
    float ox = 0, oy = 0;  // origin
};
extern DrawState gState;

// Texture modulation and blending for one draw in the current state.
void ApplyTextureState(SDL_Texture* t);
// Vertex colour for geometry in the current state (tint and alpha as the blend mode uses them).
SDL_Color StateColor();

// Appends a call to the record when recording is on.
extern bool gRecording;
void Record(DrawCall::Kind kind, float x, float y, float w = 0, float h = 0, int image = 0,
            int frame = 0, const std::string* text = nullptr);

// One image: frames packed into atlas pages with a one-pixel clamped border each, plus a
// bit mask per frame (alpha >= 128) for collisions.
struct ImageRec {
    bool used = false;
    uint16_t gen = 0;
    int fw = 0, fh = 0, frames = 0, flags = 0;
    float hx = 0, hy = 0;
    int cols = 1, perPage = 1;             // atlas layout: cells of (fw+2) x (fh+2)
    std::vector<SDL_Texture*> pages;       // null until uploaded
    std::vector<std::vector<uint32_t>> pending;  // ARGB pixels of pages not yet uploaded
    std::vector<int> pageW, pageH;
    int maskWords = 0;                     // 64-bit words per mask row
    std::vector<uint64_t> mask;            // frames * fh * maskWords
    bool Solid(int frame, int x, int y) const {
        const uint64_t w = mask[(static_cast<size_t>(frame) * fh + y) * maskWords + (x >> 6)];
        return (w >> (x & 63)) & 1;
    }
};
// The record of a live handle, or null.
ImageRec* FindImage(Image img);

}  // namespace pf::gfxi
