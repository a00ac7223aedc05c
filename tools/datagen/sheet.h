// Sprite sheets as tables of frame-drawing functions, rendered to a plain sheet and its glow.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/datagen/raster.h"

namespace art {

using DrawFn = std::function<void(Ctx&)>;

enum class Glow {
    Halo,   // soft blurred halo of the plain frame
    Mask,   // halo around an alpha-255 core over the plain frame's silhouette (a hit mask)
    Bloom,  // font bloom: bright enough to read on its own
    None,   // glow frame left transparent
};

struct FrameArt {
    DrawFn draw;  // empty: transparent frame
    Glow glow = Glow::Halo;
    // For Glow::Mask: the solid hit shape, when it is not simply the plain frame's opaque
    // pixels (a glass ball whose middle is see-through still hits over its whole disc).
    DrawFn silhouette;
    // A tile that joins its neighbours: drawn to its edges, its glow not faded there.
    bool joins = false;
    // Above 0: the frame's light is squeezed under this level (0..1) with a soft knee, which
    // takes brightness and contrast out together (back layers keep behind the action).
    float toneCeiling = 0;
};

struct SheetArt {
    int cols = 10, rows = 10, cell = 64;
    std::vector<FrameArt> frames;  // cols * rows
    float sigma = 3.2f;            // glow blur radius
    SheetArt() : frames(100) {}
    SheetArt(int c, int r, int cellSize)
        : cols(c), rows(r), cell(cellSize), frames(static_cast<size_t>(c) * r) {}
};

// Fits drawings inside their cells: the frames of each group (frame -> group, -1 for none)
// share one scale and shift, found from everything they draw, so that nothing comes nearer
// than `margin` pixels to a cell edge. A group that already fits is left as drawn; an edge
// in `keepEdges` ('l', 't', 'r', 'b') may be touched (a standing line) and is not moved off.
void FitGroups(SheetArt& s, const std::vector<int>& group, float margin, const std::string& keepEdges = "");

Canvas RenderPlain(const SheetArt& s);
// The same sheet drawn k times larger: the same frames in the same layout, cells k times
// the size (the game draws it in place of the base sheet when it magnifies a frame).
SheetArt ScaledSheet(const SheetArt& s, int k);
Canvas RenderGlow(const SheetArt& s, const Canvas& plain);

// Alpha at or above this (as an 8-bit value) counts as solid in a hit test.
bool SolidAlpha(float a);

bool SaveCanvas(const Canvas& cv, const std::string& path);

}  // namespace art
