// World sheets (BG01..BG07, BG10): terrain tiles in frames 0-49 and the back layer in 50-99.
// Each world is a Theme: its materials and trims for the shared tile shapes, and its back
// layer. Lifted tiles (floors and rooms) have their walkable surface 16 px below the frame
// top; ladders, walls and slabs 8 px below.
#include <cstdint>

#include "tools/datagen/art.h"
#include "tools/datagen/art_kit.h"

namespace art {
namespace {

// Floors span kSurf to kSurf + floorDepth, for example 16 to 38 in world 1 (depth 22). Undersides
// and drips hang below that line.
constexpr float kSurf = 16;   // walkable line of lifted tiles
constexpr float kPlain = 8;   // walkable line of unlifted terrain

// A small deterministic hash in 0..1.
float Hash(int a, int b, int salt = 0) {
    // Mixes the three integers with odd multipliers and xor-shifts in wrapping unsigned
    // arithmetic, so equal inputs always give equal output. Textures called with fixed keys
    // therefore place the same marks in every tile. Negative ints wrap to large unsigned values.
    uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u +
                 static_cast<uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly, and divides by 2^24, so the result lies in [0,
    // 1) and never reaches 1.
    return (h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Calls fn at the three horizontal copies so anything crossing an edge wraps (seamless L-R).
template <class F>
void WrapX(Ctx& c, float period, F fn) {
    // Draws copies at -period, 0 and +period. Each copy runs between Push and Pop, so every one
    // starts from the caller's transform. Only marks that cross an edge by less than one period
    // wrap.
    for (int k = -1; k <= 1; ++k) {
        c.Push();
        c.Translate(k * period, 0);
        fn();
        c.Pop();
    }
}
template <class F>
void WrapXY(Ctx& c, float pw, float ph, F fn) {
    // The same in both directions: nine copies, one per neighbouring cell, so marks near a corner
    // also reach the opposite corner.
    for (int j = -1; j <= 1; ++j)
        for (int k = -1; k <= 1; ++k) {
            c.Push();
            c.Translate(k * pw, j * ph);
            fn();
            c.Pop();
        }
}

// Declared ahead so that TexFn and TrimFn can take a const Theme&.
struct Theme;
using TexFn = void (*)(Ctx&, const Theme&, float y0, float y1);
using TrimFn = void (*)(Ctx&, const Theme&);

// An aggregate that MakeTheme fills by position, so reordering these fields would rebind every
// world's colours and functions.
struct Theme {
    Col line, fill, detail, accent;  // outline, body, texture marks, highlights
    float floorDepth;                // floor slab thickness below the surface
    TexFn texture;                   // pattern inside a body between y0 and y1 (period 64 across)
    TrimFn floorTop;                 // decoration standing on the surface line
    TrimFn underside;                // the floor's lower edge, at kSurf + floorDepth
    TexFn roomTexture;               // room body pattern
    TrimFn roomTop;                  // decoration on a room's top edge
    Col rail;                        // ladders and springs
};

// ---- shared tile shapes ------------------------------------------------------------------

void FloorTile(Ctx& c, const Theme& T, bool crumble) {
    // Built back to front: body, texture, underside, then the surface line over the top of the
    // texture, then the top trim standing on that line. The body is 66 px wide from x = -1, so
    // neighbours overlap with no gap.
    const float y1 = kSurf + T.floorDepth;
    c.Fill(Path::Rect(-1, kSurf, 66, T.floorDepth), T.fill);
    T.texture(c, T, kSurf, y1);
    T.underside(c, T);
    c.Line(-2, kSurf, 66, kSurf, 2.4f, T.line);
    T.floorTop(c, T);
    // The crumbling variant adds cracks down to y1, an erased notch through the surface line near
    // the right edge, and three crumbs just below the slab.
    if (crumble) {
        // Cracks, a chipped edge, crumbs falling.
        c.Stroke(Path::Poly({{20, kSurf}, {24, kSurf + 6}, {19, kSurf + 11}, {23, y1}}, false), 1.8f, T.line);
        c.Stroke(Path::Poly({{44, kSurf}, {40, kSurf + 7}, {46, kSurf + 12}}, false), 1.6f, T.line);
        c.Stroke(Path::Poly({{24, kSurf + 6}, {32, kSurf + 8}}, false), 1.2f, T.line);
        c.Erase(Path::Poly({{54, kSurf - 1}, {60, kSurf - 1}, {57, kSurf + 5}}));
        c.Disc(30, y1 + 5, 1.5f, T.detail);
        c.Disc(38, y1 + 9, 1.2f, T.detail);
        c.Disc(25, y1 + 12, 1, T.detail);
    }
}

void LadderTile(Ctx& c, const Theme& T) {
    // Two rails and rungs every 16 px: seamless top to bottom.
    for (float x : {16.f, 48.f}) {
        // A wide stroke in the rail colour with a thin FillOf stroke down its middle. Both overrun
        // the frame by 2 px so stacked ladders join.
        c.Line(x, -2, x, 66, 4.5f, T.rail);
        c.Line(x, -2, x, 66, 1.6f, FillOf(T.rail));
    }
    for (int i = 0; i < 4; ++i) {
        // Rungs sit at 8, 24, 40 and 56. 16 divides 64, so the pattern repeats exactly when
        // stacked.
        float y = kPlain + i * 16;
        c.Line(16, y, 48, y, 3.4f, T.rail);
        c.Line(18, y - 0.6f, 46, y - 0.6f, 1, Alpha(Grey(255), 0.8f));
    }
}

void WallTile(Ctx& c, const Theme& T) {
    // A post block: full cell, edges on both sides; stacks top to bottom.
    c.Fill(Path::Rect(6, -1, 52, 66), T.fill);
    T.roomTexture(c, T, 0, 64);
    c.Line(6, -2, 6, 66, 2.4f, T.line);
    c.Line(58, -2, 58, 66, 2.4f, T.line);
    c.Line(10, -2, 10, 66, 1, Alpha(T.detail, 0.6f));
    c.Line(54, -2, 54, 66, 1, Alpha(T.detail, 0.6f));
}

void SlabTile(Ctx& c, const Theme& T) {
    // A rounded slab from y = 8 to 62, with an accent frame inset 4 px.
    Path p = Path::RoundRect(1, kPlain, 62, 54, 5);
    c.Fill(p, T.fill);
    T.roomTexture(c, T, kPlain + 2, 60);
    c.Stroke(p, 2.4f, T.line);
    c.Stroke(Path::RoundRect(5, kPlain + 4, 54, 46, 3), 1, Alpha(T.accent, 0.7f));
}

void SpringTile(Ctx& c, const Theme& T) {
    // A coil spring standing on the frame's bottom edge, a plate on top.
    const float top = 30, bottom = 63;
    // The foot plate goes first so the coil covers it; the top plate goes last so it hides the
    // coil's upper end.
    c.Fill(Path::RoundRect(18, bottom - 5, 28, 5, 2), T.fill);
    c.Stroke(Path::RoundRect(18, bottom - 5, 28, 5, 2), 1.6f, T.rail);
    const int turns = 4;
    Path coil;
    // 65 points over 4 turns: u runs from 0 to 4, y climbs linearly from 58 to 34, and x swings 11
    // px about 32. For example, i = 8 gives u = 0.5, y = 55 and x = 32.
    for (int i = 0; i <= turns * 16; ++i) {
        float u = i / 16.f;
        float y = bottom - 5 - (bottom - 5 - top - 4) * u / turns;
        float x = 32 + 11 * std::sin(u * 2 * kPi);
        if (i == 0)
            coil.Move(x, y);
        else
            coil.Line(x, y);
    }
    c.Stroke(coil, 3.2f, T.rail);
    c.Stroke(coil, 1, Alpha(Grey(255), 0.8f));
    Path plate = Path::RoundRect(14, top - 2, 36, 7, 3);
    c.Shape(plate, T.fill, T.line, 2.2f);
    c.Line(18, top, 46, top, 1, T.accent);
    // Up arrows hint at the launch.
    for (int i = 0; i < 2; ++i) {
        // Two chevrons at y = 21 and 14; the upper one is fainter (alpha 0.8, then 0.5).
        float y = top - 9 - i * 7;
        c.Stroke(Path::Poly({{27, y + 3}, {32, y - 1}, {37, y + 3}}, false), 1.6f, Alpha(T.accent, 0.8f - i * 0.3f));
    }
}

void MovingPlatform(Ctx& c, const Theme& T, bool vertical) {
    // Surface about 12 px below the frame top.
    const float y0 = 12, y1 = 26;
    // A 14 px deck from y = 12 to 26.
    Path p = Path::RoundRect(2, y0, 60, y1 - y0, 6);
    c.Fill(p, T.fill);
    c.Stroke(p, 2.4f, T.line);
    c.Line(8, y0 + 3.5f, 56, y0 + 3.5f, 1, Alpha(T.accent, 0.9f));
    // Thruster glows underneath.
    for (float x : {14.f, 50.f}) {
        c.Fill(Path::Poly({{x - 5, y1}, {x + 5, y1}, {x, y1 + 9}}), Alpha(T.accent, 0.45f));
        c.Stroke(Path::Poly({{x - 4, y1}, {x, y1 + 7}, {x + 4, y1}}, false), 1.2f, Alpha(T.line, 0.7f));
    }
    // Vertical platforms show up and down chevrons; horizontal ones show left and right chevrons
    // joined by a line.
    if (vertical) {
        c.Stroke(Path::Poly({{26, y0 + 9}, {32, y0 + 4}, {38, y0 + 9}}, false), 2, T.line);
        c.Stroke(Path::Poly({{26, y1 + 5}, {32, y1 + 10}, {38, y1 + 5}}, false), 2, Alpha(T.line, 0.8f));
    } else {
        c.Stroke(Path::Poly({{22, y0 + 4}, {17, y0 + 7}, {22, y0 + 10}}, false), 2, T.line);
        c.Stroke(Path::Poly({{42, y0 + 4}, {47, y0 + 7}, {42, y0 + 10}}, false), 2, T.line);
        c.Line(22, y0 + 7, 42, y0 + 7, 1.2f, Alpha(T.line, 0.6f));
    }
}

// Block rooms: part 0 left, 1 and 2 inside (A, B), 3 right; row 0 top, 1 wall, 2 base.
void RoomTile(Ctx& c, const Theme& T, int row, int part, bool drip) {
    // Top rows start at the surface, and other rows overrun the cell to -1 or 65. Left and right
    // parts keep a 4 px margin on their outer side, while middle parts overrun both edges.
    const bool left = part == 0, right = part == 3;
    const float y0 = row == 0 ? kSurf : -1.f;
    const float y1 = row == 2 ? 52.f : 65.f;
    const float x0 = left ? 4.f : -1.f, x1 = right ? 60.f : 65.f;
    const float r = 6;
    Path body;
    // Only the four outer corners are rounded (radius 6); every other piece stays a rectangle so
    // neighbours butt together.
    if (row == 0 && left)
        body.Arc(x0 + r, y0 + r, r, 180, 270).Line(x1, y0).Line(x1, y1).Line(x0, y1).Close();
    else if (row == 0 && right)
        body.Move(x0, y0).Arc(x1 - r, y0 + r, r, 270, 360).Line(x1, y1).Line(x0, y1).Close();
    else if (row == 2 && left)
        body.Move(x0, y0).Line(x1, y0).Line(x1, y1).Arc(x0 + r, y1 - r, r, 90, 180).Close();
    else if (row == 2 && right)
        body.Move(x0, y0).Line(x1, y0).Arc(x1 - r, y1 - r, r, 0, 90).Line(x0, y1).Close();
    else
        body = Path::Rect(x0, y0, x1 - x0, y1 - y0);
    c.Fill(body, T.fill);
    // The texture band is clamped to the cell; for example, a middle wall piece spans -1 to 65 but
    // is textured from 0 to 64.
    T.roomTexture(c, T, std::max(0.f, y0), std::min(64.f, y1));
    // Outline only on the outer sides, so neighbours join without seams.
    Path edge;
    // Edge lines run 1 px past the cell, or to -2 and 66 on walls, so strokes meet their
    // neighbours' with no gap. A middle wall piece has no outer side and strokes an empty path.
    if (row == 0) {
        if (left) edge.Move(x0, y1 + 1).Line(x0, y0 + r).Arc(x0 + r, y0 + r, r, 180, 270).Line(x1 + 1, y0);
        else if (right) edge.Move(x0 - 1, y0).Arc(x1 - r, y0 + r, r, 270, 360).Line(x1, y1 + 1);
        else edge.Move(x0 - 1, y0).Line(x1 + 1, y0);
    } else if (row == 1) {
        if (left) edge.Move(x0, -2).Line(x0, 66);
        if (right) edge.Move(x1, -2).Line(x1, 66);
    } else {
        if (left) edge.Move(x0, -2).Line(x0, y1 - r).Arc(x0 + r, y1 - r, r, 180, 90).Line(x1 + 1, y1);
        else if (right) edge.Move(x0 - 1, y1).Arc(x1 - r, y1 - r, r, 90, 0).Line(x1, -2);
        else edge.Move(x0 - 1, y1).Line(x1 + 1, y1);
    }
    c.Stroke(edge, 2.4f, T.line);
    // Only the top row carries roomTop. Only the base row with drip set gets the leak, and
    // WorldSheet sets drip for frame 41 alone.
    if (row == 0) T.roomTop(c, T);
    if (row == 2 && drip) {
        // The leaking underside that drips.
        Path st;
        // A small pointed bulge under the base edge, a drop hanging 12.5 px below it, and a short
        // streak to the right.
        st.Move(22, y1).Quad(27, y1 + 4, 30, y1 + 10).Quad(32, y1 + 4, 38, y1).Close();
        c.Shape(st, T.fill, T.line, 1.8f);
        c.Fill(Path::Ellipse(30, y1 + 12.5f, 2, 2.6f), T.accent);
        c.Stroke(Path().Move(44, y1).Quad(46, y1 + 3, 47, y1 + 5), 1.6f, T.line);
    }
}

// ---- textures and trims, by world --------------------------------------------------------

// Meadow: soil with pebbles; grass tufts; a wavy soil underside with roots.
void SoilTex(Ctx& c, const Theme& T, float y0, float y1) {
    for (int i = 0; i < 6; ++i) {
        // Six pebbles about 10.5 px apart, with up to 4 px of jitter.
        float x = 6 + i * 10.5f + Hash(i, 1) * 4, y = y0 + 5 + Hash(i, 2) * (y1 - y0 - 9);
        // Once the band is 9 px or taller, y ends at most at y1 - 4. Only bands under 8 px tall
        // can put a pebble this low and lose it.
        if (y > y1 - 3) continue;
        c.Stroke(Path::Ellipse(x, y, 2.2f + Hash(i, 3), 1.5f), 1.1f, T.detail);
    }
}
void GrassTop(Ctx& c, const Theme& T) {
    // Eight blade pairs every 8 px, 5 to 9 px tall, each a line-coloured blade beside an accent
    // one. WrapX carries blades that pass x = 64 round to the left side.
    WrapX(c, 64, [&] {
        for (int i = 0; i < 8; ++i) {
            float x = 4 + i * 8 + Hash(i, 7) * 3;
            float h = 5 + Hash(i, 8) * 4;
            c.Stroke(Path().Move(x - 2.5f, kSurf).Quad(x - 1, kSurf - h * 0.5f, x + 1, kSurf - h), 1.6f, T.line);
            c.Stroke(Path().Move(x + 1, kSurf).Quad(x + 2, kSurf - h * 0.4f, x + 4, kSurf - h * 0.7f), 1.4f, T.accent);
        }
    });
}
void SoilUnder(Ctx& c, const Theme& T) {
    const float y = kSurf + T.floorDepth;
    Path edge;
    edge.Move(-2, y);
    // Each segment ends on the line y, every 8 px from x = 0 to 64, and is pulled down by a
    // control point 4 px below.
    for (int i = 0; i <= 8; ++i) edge.Quad(i * 8 - 4, y + 4, i * 8 + 0.f, y);
    c.Fill(Path().Add(edge).Line(66, y - 2).Line(-2, y - 2).Close(), T.fill);
    c.Stroke(edge, 2.2f, T.line);
    c.Stroke(Path().Move(20, y + 2).Quad(18, y + 8, 21, y + 11), 1.3f, T.detail);
    c.Stroke(Path().Move(46, y + 2).Quad(49, y + 6, 47, y + 9), 1.3f, T.detail);
}
void BrickTex(Ctx& c, const Theme& T, float y0, float y1) {
    // Rounded stones in courses of 16 px, staggered.
    for (int row = 0; row < 5; ++row) {
        float y = row * 16;
        if (y + 16 <= y0 || y >= y1) continue;
        float off = (row % 2) * 16;
        for (int k = -1; k < 3; ++k) {
            float x = k * 32 + off;
            float ya = std::max(y + 2, y0 + 2), yb = std::min(y + 14, y1 - 2);
            if (yb - ya < 3) continue;
            c.Stroke(Path::RoundRect(x + 2, ya, 28, yb - ya, 3), 1.2f, T.detail);
        }
    }
}

// Fortress: big flagstones; crenellations on rooms; corbels under floors.
void FlagTex(Ctx& c, const Theme& T, float y0, float y1) {
    // Vertical joints at 0, 32 and 64; the ones on the edges are shared with the neighbours.
    for (float x : {0.f, 32.f, 64.f}) c.Line(x, y0 + 1, x, y1 - 1, 1.3f, T.detail);
    c.Line(-1, (y0 + y1) / 2, 65, (y0 + y1) / 2, 1, Alpha(T.detail, 0.7f));
    for (float x : {16.f, 48.f}) c.Disc(x, y0 + 5, 1.2f, T.accent);
}
void StoneTex(Ctx& c, const Theme& T, float y0, float y1) {
    // Bed joints at 8, 24, 40 and 56 are drawn where they fall inside the band. Each course's head
    // joints stand in the 16 px above its bed joint, 32 px apart and staggered to 8 or 24 by
    // course.
    for (int row = 0; row < 4; ++row) {
        float y = row * 16 + 8;
        if (y > y0 + 1 && y < y1 - 1) c.Line(-1, y, 65, y, 1.3f, T.detail);
        float off = (row % 2) * 16 + 8;
        for (int k = -1; k < 3; ++k) {
            float x = k * 32 + off;
            float ya = std::max(y - 16, y0), yb = std::min(y, y1);
            if (yb > ya + 1) c.Line(x, ya, x, yb, 1.3f, T.detail);
        }
    }
}
void BattleTop(Ctx& c, const Theme& T) {
    // Merlons standing on the top edge, spaced so neighbours continue the rhythm.
    for (float x : {4.f, 36.f}) {
        Path m = Path::Rect(x, kSurf - 8, 20, 8);
        c.Shape(m, T.fill, T.line, 2);
    }
}
void FlagTop(Ctx& c, const Theme& T) {
    for (float x : {8.f, 40.f}) c.Line(x, kSurf - 1.5f, x + 16, kSurf - 1.5f, 1.2f, Alpha(T.accent, 0.8f));
}
void CorbelUnder(Ctx& c, const Theme& T) {
    const float y = kSurf + T.floorDepth;
    c.Line(-2, y, 66, y, 2.2f, T.line);
    // Two trapezoid brackets at x = 16 and 48 hang 7 px below the floor's bottom line.
    for (float x : {16.f, 48.f}) {
        Path k = Path::Poly({{x - 6, y}, {x + 6, y}, {x + 3, y + 7}, {x - 3, y + 7}});
        c.Shape(k, T.fill, T.line, 1.6f);
    }
}

// Crystal caves: faceted rock; crystals on top; stalactites below.
void FacetTex(Ctx& c, const Theme& T, float y0, float y1) {
    // Rock facets: a jagged seam across the block with short cracks to its edges. The points
    // repeat every 64 px so neighbours join.
    const int n = 5;
    // Six points for five spans. k = i % n makes the last point reuse the first point's hash, and
    // the x jitter is zeroed for k = 0, so the seam starts at x = 0 and ends at x = 64 at the same
    // height. max(1, ...) keeps the spread positive on short bands.
    std::vector<V2> pts;
    for (int i = 0; i <= n; ++i) {
        const int k = i % n;
        pts.push_back({i * 64.f / n + (Hash(k, 11) - 0.5f) * 6 * (k != 0), y0 + 4 + Hash(k, 12) * std::max(1.f, y1 - y0 - 8)});
    }
    WrapX(c, 64, [&] {
        c.Stroke(Path::Poly(pts, false), 1.2f, T.detail);
        for (int i = 1; i < n; ++i) {  // none from the point on the tile's edge
            V2 p = pts[i];
            // Each crack runs to either the top or the bottom of the band, chosen by hash.
            float toward = Hash(i, 13) > 0.5f ? y0 + 1 : y1 - 1;
            c.Line(p.x, p.y, p.x + (Hash(i, 14) - 0.5f) * 10, toward, 1.1f, Alpha(T.detail, 0.8f));
        }
    });
    // Accent chevrons appear only on bands taller than 30 px, so world 3's 20 px floors skip them
    // while its rooms and walls get them.
    if (y1 - y0 > 30) {
        for (int i = 0; i < 3; ++i) {
            float x = 10 + i * 21 + Hash(i, 15) * 5, y = y0 + (y1 - y0) * (0.2f + 0.6f * Hash(i, 16));
            c.Stroke(Path::Poly({{x - 4, y + 3}, {x, y - 3}, {x + 4, y + 3}}, false), 1, Alpha(T.accent, 0.7f));
        }
    }
}
void CrystalTop(Ctx& c, const Theme& T) {
    // Four spikes 9, 6, 11 and 5 px tall, filled in the body colour with an accent outline.
    WrapX(c, 64, [&] {
        const float xs[] = {8, 22, 44, 55};
        const float hs[] = {9, 6, 11, 5};
        for (int i = 0; i < 4; ++i) {
            float x = xs[i], h = hs[i];
            Path k = Path::Poly({{x - 3, kSurf}, {x - 2.5f, kSurf - h * 0.7f}, {x, kSurf - h}, {x + 2.5f, kSurf - h * 0.7f}, {x + 3, kSurf}});
            c.Shape(k, T.fill, T.accent, 1.4f);
        }
    });
}
void StalactiteUnder(Ctx& c, const Theme& T) {
    const float y = kSurf + T.floorDepth;
    Path e;
    // Three points hang 9, 13 and 6 px below the underside, at x = 10, 35 and 55.
    e.Move(-2, y).Line(6, y).Line(10, y + 9).Line(14, y).Line(30, y).Line(35, y + 13).Line(40, y).Line(52, y)
        .Line(55, y + 6).Line(58, y).Line(66, y);
    // A 2 px strip above the edge is filled so that the outline and the floor body meet.
    c.Fill(Path().Add(e).Line(66, y - 2).Line(-2, y - 2).Close(), T.fill);
    c.Stroke(e, 2.2f, T.line);
}

// Mosaic hall: square tesserae; an ornate trim.
void MosaicTex(Ctx& c, const Theme& T, float y0, float y1) {
    // An 8 x 8 grid of 8 px cells; only cells wholly inside y0..y1 (with 0.5 px slack) are drawn.
    // Cells with even i + j get an accent fill of 0.25 to 0.55 alpha, set by hash, and every drawn
    // cell gets a thin outline.
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            float x = i * 8, y = j * 8;
            if (y < y0 - 0.5f || y + 8 > y1 + 0.5f) continue;
            float v = Hash(i, j, 3);
            Path sq = Path::Rect(x + 1, y + 1, 6, 6);
            if ((i + j) % 2 == 0) c.Fill(sq, Alpha(T.accent, 0.25f + 0.3f * v));
            c.Stroke(sq, 0.7f, Alpha(T.detail, 0.7f));
        }
}
void DiamondTop(Ctx& c, const Theme& T) {
    // Diamonds 7 px tall at x = 8, 24, 40 and 56, standing on the surface line.
    for (int i = 0; i < 4; ++i) {
        float x = 8 + i * 16;
        c.Shape(Path::Poly({{x, kSurf - 7}, {x + 3.5f, kSurf - 3.5f}, {x, kSurf}, {x - 3.5f, kSurf - 3.5f}}), T.fill, T.accent, 1.3f);
    }
}
void ScallopUnder(Ctx& c, const Theme& T) {
    const float y = kSurf + T.floorDepth;
    Path e;
    e.Move(-2, y);
    // Four arcs of radii 8 by 6, one per 16 px, centred on the underside line.
    for (int i = 0; i < 4; ++i) e.Arc(i * 16 + 8.f, y, 8, 6, 180, 0);
    e.Line(66, y);
    c.Fill(Path().Add(e).Line(66, y - 2).Line(-2, y - 2).Close(), T.fill);
    c.Stroke(e, 2, T.line);
}

// Jungle ruins: mossy blocks with glyphs; moss and leaves on top; hanging vines.
void RuinTex(Ctx& c, const Theme& T, float y0, float y1) {
    StoneTex(c, T, y0, y1);
    // Stone joints first, then a ring-and-bar glyph at x = 16 and 48 on the band's middle line.
    // The glyphs are skipped when the band is under 14 px tall.
    for (int i = 0; i < 2; ++i) {
        float x = 16 + i * 32, y = (y0 + y1) / 2;
        if (y1 - y0 < 14) continue;
        c.Ring(x, y, 3, 1, Alpha(T.accent, 0.8f));
        c.Line(x - 3, y + 5, x + 3, y + 5, 1, Alpha(T.accent, 0.8f));
    }
}
void MossTop(Ctx& c, const Theme& T) {
    WrapX(c, 64, [&] {
        // Five moss mounds 13 px apart (x = 6 to 58), outlined only along their upper half, then
        // one leaf; WrapX repeats the group one tile to either side.
        for (int i = 0; i < 5; ++i) {
            float x = 6 + i * 13;
            c.Fill(Path::Ellipse(x, kSurf - 1, 6, 3.2f), Alpha(T.accent, 0.8f));
            c.Stroke(Path().Arc(x, kSurf - 1, 6, 3.2f, 180, 360), 1.3f, T.line);
        }
        Path lf;
        lf.Move(30, kSurf - 2).Quad(34, kSurf - 12, 41, kSurf - 11).Quad(37, kSurf - 4, 30, kSurf - 2).Close();
        c.Shape(lf, T.fill, T.line, 1.3f);
    });
}
void VineUnder(Ctx& c, const Theme& T) {
    const float y = kSurf + T.floorDepth;
    c.Line(-2, y, 66, y, 2.2f, T.line);
    c.Stroke(Path().Move(12, y).Quad(8, y + 8, 14, y + 16), 1.5f, T.accent);
    c.Fill(Path::Ellipse(14, y + 17, 2.4f, 1.5f, 30), T.accent);
    c.Stroke(Path().Move(40, y).Quad(45, y + 5, 41, y + 10), 1.5f, T.accent);
    c.Fill(Path::Ellipse(41, y + 11, 2.2f, 1.4f, -30), T.accent);
}

// Dream garden: soft cloud stuff with star dots; tiny flowers; a puffy underside.
void CloudTex(Ctx& c, const Theme& T, float y0, float y1) {
    for (int i = 0; i < 4; ++i) {
        // Four star dots about 16 px apart, at hashed heights inside the band; max(1, ...) keeps
        // the range positive on short bands.
        float x = 8 + i * 16 + Hash(i, 21) * 5, y = y0 + 4 + Hash(i, 22) * std::max(1.f, y1 - y0 - 8);
        Twinkle(c, x, y, 2 + Hash(i, 23), Alpha(T.accent, 0.8f), 1);
    }
}
void FlowerTop(Ctx& c, const Theme& T) {
    WrapX(c, 64, [&] {
        // Three flowers at x = 10, 31 and 52. Each has a 6 px stem leaning 1 px right and five
        // petal discs 72 degrees apart around its head.
        for (int i = 0; i < 3; ++i) {
            float x = 10 + i * 21;
            c.Line(x, kSurf, x + 1, kSurf - 6, 1.2f, T.line);
            for (int k = 0; k < 5; ++k) {
                V2 p = V2{x + 1, kSurf - 8} + Polar(k * 72.f, 2.2f);
                c.Disc(p.x, p.y, 1.4f, T.accent);
            }
            c.Disc(x + 1, kSurf - 8, 1, T.line);
        }
    });
}
void PuffUnder(Ctx& c, const Theme& T) {
    const float y = kSurf + T.floorDepth;
    Path e;
    e.Move(-2, y);
    // Like the scallops, but raised 1 px, with radii 8 by 7 and a 3 px strip filled above them.
    for (int i = 0; i < 4; ++i) e.Arc(i * 16 + 8.f, y - 1, 8, 7, 180, 0);
    e.Line(66, y);
    c.Fill(Path().Add(e).Line(66, y - 3).Line(-2, y - 3).Close(), T.fill);
    c.Stroke(e, 2, T.line);
}

// Night city: steel girders (truss) and brick with lit windows.
void TrussTex(Ctx& c, const Theme& T, float y0, float y1) {
    // Four V shapes 16 px wide, running from the band's bottom to its top, make one zigzag that
    // starts and ends at the edges.
    for (int i = 0; i < 4; ++i) {
        float x = i * 16;
        c.Stroke(Path::Poly({{x, y1 - 2}, {x + 8, y0 + 2}, {x + 16, y1 - 2}}, false), 1.3f, T.detail);
    }
    for (float x : {8.f, 40.f}) c.Disc(x, y0 + 3, 1, T.accent);
}
void WindowTex(Ctx& c, const Theme& T, float y0, float y1) {
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // A 4 x 4 grid of 7 x 9 px windows on a 16 px pitch. Windows not wholly inside the
            // band are skipped, and a window is lit when its hash is above 0.45.
            float x = 5 + i * 16, y = 4 + j * 16;
            if (y < y0 + 1 || y + 9 > y1 - 1) continue;
            bool lit = Hash(i, j, 5) > 0.45f;
            Path w = Path::Rect(x, y, 7, 9);
            c.Fill(w, lit ? Alpha(T.accent, 0.85f) : Alpha(T.detail, 0.25f));
            c.Stroke(w, 1, T.detail);
        }
}
void RailTop(Ctx& c, const Theme& T) {
    // A handrail 7 px above the surface, on posts every 16 px.
    c.Line(-2, kSurf - 7, 66, kSurf - 7, 1.6f, T.detail);
    for (float x : {8.f, 24.f, 40.f, 56.f}) c.Line(x, kSurf - 7, x, kSurf, 1.4f, T.detail);
}
void GirderUnder(Ctx& c, const Theme& T) {
    const float y = kSurf + T.floorDepth;
    c.Line(-2, y, 66, y, 2.4f, T.line);
    for (float x : {12.f, 44.f}) c.Disc(x, y + 3, 1.6f, T.accent);
}

// Neon circuit (world 10, full colour): circuit board with traces and pads.
void CircuitTex(Ctx& c, const Theme& T, float y0, float y1) {
    const float mid = (y0 + y1) / 2;
    // The main trace meets both edges at the band's middle height, so neighbours with the same
    // band line up. The two extra branches appear only on bands taller than 20 px.
    c.Stroke(Path::Poly({{-1, mid}, {14, mid}, {20, mid - 5}, {40, mid - 5}, {46, mid}, {65, mid}}, false), 1.4f, T.detail);
    if (y1 - y0 > 20) {
        c.Stroke(Path::Poly({{16, y0}, {16, y0 + 6}, {24, y0 + 14}}, false), 1.2f, T.accent);
        c.Stroke(Path::Poly({{48, y1}, {48, y1 - 6}, {40, y1 - 14}}, false), 1.2f, T.accent);
        c.Disc(24, y0 + 14, 2, T.accent);
        c.Disc(40, y1 - 14, 2, T.accent);
    }
    c.Disc(20, mid - 5, 1.6f, T.line);
    c.Disc(46, mid, 1.6f, T.line);
}
void NeonTop(Ctx& c, const Theme& T) {
    c.Line(-2, kSurf - 3, 66, kSurf - 3, 1.4f, Alpha(T.accent, 0.9f));
    for (float x : {16.f, 48.f}) c.Disc(x, kSurf - 3, 1.8f, T.accent);
}
void NeonUnder(Ctx& c, const Theme& T) {
    const float y = kSurf + T.floorDepth;
    c.Line(-2, y, 66, y, 2.4f, T.line);
    c.Line(-2, y + 4, 66, y + 4, 1.2f, Alpha(T.accent, 0.7f));
}

Theme MakeTheme(int world) {
    // The greyscale worlds share these colours, and each case sets its own translucent fill.
    // Values follow Theme's field order: line, fill, detail, accent, floorDepth, texture,
    // floorTop, underside, roomTexture, roomTop, rail.
    const Col line = Grey(250), fill = Grey(50, 0.85f), detail = Grey(190), accent = Grey(225), rail = Grey(235);
    switch (world) {
        case 1: return {line, fill, detail, accent, 22, SoilTex, GrassTop, SoilUnder, BrickTex, GrassTop, rail};
        case 2: return {line, Grey(52, 0.88f), detail, accent, 24, FlagTex, FlagTop, CorbelUnder, StoneTex, BattleTop, rail};
        case 3: return {line, Grey(46, 0.84f), detail, accent, 20, FacetTex, CrystalTop, StalactiteUnder, FacetTex, CrystalTop, rail};
        case 4: return {line, Grey(50, 0.85f), detail, accent, 22, MosaicTex, DiamondTop, ScallopUnder, MosaicTex, DiamondTop, rail};
        case 5: return {line, Grey(48, 0.85f), detail, accent, 22, RuinTex, MossTop, VineUnder, RuinTex, MossTop, rail};
        case 6: return {line, Grey(62, 0.8f), detail, accent, 18, CloudTex, FlowerTop, PuffUnder, CloudTex, FlowerTop, rail};
        case 7: return {line, Grey(47, 0.88f), detail, accent, 16, TrussTex, RailTop, GirderUnder, WindowTex, RailTop, rail};
        // Any world other than 1 to 7, world 10 included, gets the full-colour neon theme.
        default:
            return {Rgb(120, 255, 240), Rgb(20, 40, 70, 0.95f), Rgb(80, 160, 255), Rgb(255, 90, 220), 20,
                    CircuitTex, NeonTop, NeonUnder, CircuitTex, NeonTop, Rgb(255, 220, 90)};
    }
}

// ---- back layers -------------------------------------------------------------------------

const Col kBackLine = Grey(205, 0.9f);
// Together with kBackLine, these are the back layer's shades; each is translucent, with alpha from
// 0.45 to 0.9.
const Col kBackFill = Grey(150, 0.45f);
const Col kBackSoft = Grey(175, 0.6f);

// Worlds 1, 2, 3, 6: one 640 x 320 mural that tiles both ways.
void MeadowMural(Ctx& c) {
    // Rolling hill bands with a period of 640, clouds and flowers.
    auto hill = [](float x, float base, float amp, float ph) {
        // Two sines with 2 and 3 cycles per 640 px, so hill(0) equals hill(640) and the band joins
        // left to right. The crest stays within amp of base.
        return base - amp * (0.6f * std::sin(x / 640 * 2 * kPi * 2 + ph) + 0.4f * std::sin(x / 640 * 2 * kPi * 3 + ph * 2));
    };
    // Three bands with base lines at 150, 230 and 300 and a shrinking swing; later bands are drawn
    // over earlier ones.
    const float bases[] = {150, 230, 300};
    const float amps[] = {28, 22, 16};
    c.Fill(Path::Rect(0, 0, 640, 320), Grey(150, 0.1f));
    // Bands are drawn a mural-height above and below too, so the picture joins top to bottom.
    for (int dy = -320; dy <= 320; dy += 320)
    for (int b = 0; b < 3; ++b) {
        // Each band is drawn three times, shifted up by 320, not at all, and down by 320; Push/Pop
        // undoes each shift.
        c.Push();
        c.Translate(0, static_cast<float>(dy));
        // Each band fades out below its crest, so the mural also joins top to bottom.
        const float base = bases[b], amp = amps[b], ph = b * 1.7f;
        Path h;
        // The polygon runs from the crest line down to 50 px below base.
        h.Move(0, base + 50);
        for (int x = 0; x <= 640; x += 8) h.Line(static_cast<float>(x), hill(static_cast<float>(x), base, amp, ph));
        h.Line(640, base + 50).Close();
        const float a0 = 0.3f + b * 0.08f;
        // Alpha falls from a0 at the crest to zero 50 px below it, half of a0 at 25 px. For bands
        // 0, 1 and 2, a0 is 0.3, 0.38 and 0.46 and the grey is 130, 150 and 170.
        c.Fill(h, [=](V2 p) {
            float crest = hill(p.x, base, amp, ph);
            return Grey(130 + b * 20, a0 * std::clamp(1 - (p.y - crest) / 50, 0.f, 1.f));
        });
        Path top;
        for (int x = 0; x <= 640; x += 8) {
            // The same curve as hill(x, base, amp, ph), stroked as the band's crest line.
            float y = hill(static_cast<float>(x), bases[b], amps[b], b * 1.7f);
            if (x == 0) top.Move(0, y);
            else top.Line(static_cast<float>(x), y);
        }
        c.Stroke(top, 2, kBackLine);
        c.Pop();
    }
    // Clouds.
    WrapXY(c, 640, 320, [&] {
        // Four clouds, each merged from four puffs; the odd-numbered ones are at 80 % scale.
        const V2 clouds[] = {{80, 50}, {300, 30}, {500, 70}, {420, 110}};
        for (int i = 0; i < 4; ++i) {
            V2 p = clouds[i];
            float s = 1 - 0.2f * (i % 2);
            CloudBody(c, {{p.x, p.y, 14 * s}, {p.x + 16 * s, p.y - 6 * s, 17 * s}, {p.x + 34 * s, p.y, 13 * s}, {p.x + 17 * s, p.y + 5 * s, 13 * s}},
                      Grey(170, 0.35f), kBackLine, 1.8f);
        }
        // Little flowers and tufts on the hills.
        for (int i = 0; i < 14; ++i) {
            // Fourteen flowers about 45 px apart with up to 20 px of hashed jitter, so x runs from
            // about 20 to 625, at heights 175 to 295.
            float x = 20 + i * 45 + Hash(i, 40) * 20;
            float y = 175 + Hash(i, 41) * 120;
            c.Line(x, y, x, y - 6, 1.2f, kBackSoft);
            c.Disc(x, y - 7, 2.2f, kBackLine);
        }
        // The sun.
        c.Ring(180, 80, 20, 2, kBackLine);
        // Twelve rays every 30 degrees, from 26 to 33 px out, around a ring of radius 20.
        for (int k = 0; k < 12; ++k) {
            V2 a = V2{180, 80} + Polar(k * 30.f, 26), b = V2{180, 80} + Polar(k * 30.f, 33);
            c.Line(a.x, a.y, b.x, b.y, 1.6f, kBackSoft);
        }
    });
}

void FortressMural(Ctx& c) {
    // A castle wall of big blocks with arched windows and hanging banners.
    c.Fill(Path::Rect(0, 0, 640, 320), Grey(120, 0.28f));
    c.Line(0, 320, 640, 320, 1.4f, kBackSoft);  // the other half of the line at the top edge
    // Ten courses of 32 px fill the 320 px height. Head joints fall every 64 px, with odd courses
    // shifted 32, and k runs to 10 so that even courses also get the joint at x = 640.
    for (int row = 0; row < 10; ++row) {
        float y = row * 32.f;
        c.Line(0, y, 640, y, 1.4f, kBackSoft);
        float off = (row % 2) * 32;
        for (int k = 0; k <= 10; ++k) c.Line(k * 64 + off, y, k * 64 + off, y + 32, 1.4f, kBackSoft);
    }
    WrapXY(c, 640, 320, [&] {
        for (int i = 0; i < 3; ++i) {
            // Three windows 213 px apart, roughly a third of 640, at x = 70, 283 and 496.
            float x = 70 + i * 213.f, y = 70;
            Path win;
            win.Move(x - 16, y + 50).Line(x - 16, y).Arc(x, y, 16, 180, 360).Line(x + 16, y + 50).Close();
            c.Shape(win, Grey(60, 0.6f), kBackLine, 2.4f);
            c.Line(x, y - 16, x, y + 50, 1.5f, kBackLine);
            c.Line(x - 16, y + 18, x + 16, y + 18, 1.5f, kBackLine);
        }
        for (int i = 0; i < 3; ++i) {
            float x = 176 + i * 213.f, y = 170;
            Path ban;
            ban.Move(x - 18, y).Line(x + 18, y).Line(x + 18, y + 80).Line(x, y + 66).Line(x - 18, y + 80).Close();
            c.Shape(ban, Grey(170, 0.45f), kBackLine, 2);
            c.Line(x - 24, y, x + 24, y, 3, kBackLine);
            // A star emblem.
            std::vector<V2> star;
            // Ten points 36 degrees apart, starting at -90 and alternating 12 and 5 px out, make a
            // five-pointed star.
            for (int k = 0; k < 10; ++k) star.push_back(V2{x, y + 30} + Polar(-90 + k * 36.f, k % 2 ? 5 : 12));
            c.Shape(Path::Poly(star), Grey(200, 0.5f), kBackLine, 1.4f);
        }
        // Torches.
        for (int i = 0; i < 3; ++i) {
            // Torches at x = 140, 353 and 566, between the windows and banners; the teardrop flame
            // sits on top of the handle.
            float x = 140 + i * 213.f, y = 255;
            c.Line(x, y, x, y + 20, 3, kBackLine);
            Path fl;
            fl.Move(x, y - 16).Quad(x + 8, y - 4, x, y).Quad(x - 8, y - 4, x, y - 16).Close();
            c.Shape(fl, Grey(220, 0.55f), kBackLine, 1.4f);
        }
    });
}

void CrystalMural(Ctx& c) {
    c.Fill(Path::Rect(0, 0, 640, 320), Grey(110, 0.2f));
    WrapXY(c, 640, 320, [&] {
        for (int i = 0; i < 12; ++i) {
            // Twelve clusters at hashed positions anywhere on the mural; WrapXY repeats them, so
            // clusters near an edge continue on the far side.
            float x = Hash(i, 50) * 640, y = Hash(i, 51) * 320;
            float s = 0.6f + Hash(i, 52) * 0.9f;
            for (int k = 0; k < 3; ++k) {
                // Three crystals fanned about -90 by 22 to 30 degrees. Before the 0.6 to 1.5
                // scale, their heights 40 - 8k - 6|k - 1| give 34, 32 and 18, so the first is
                // tallest and the last shortest.
                float a = -90 + (k - 1) * (22 + 8 * Hash(i, k)), h = (40 - k * 8 - std::abs(k - 1) * 6) * s, w = 8 * s;
                c.Push();
                // Each crystal is built upright at (x, y) and then rotated by a + 90, so the
                // middle one, with a near -90, turns only a little.
                c.RotateAbout(a + 90, x, y);
                Path cr = Path::Poly({{x - w, y}, {x - w, y - h}, {x, y - h - w * 1.4f}, {x + w, y - h}, {x + w, y}});
                c.Shape(cr, Grey(160, 0.35f), kBackLine, 1.8f);
                c.Line(x, y - h - w * 1.4f, x, y, 1, kBackSoft);
                c.Pop();
            }
        }
        for (int i = 0; i < 30; ++i) Twinkle(c, Hash(i, 60) * 640, Hash(i, 61) * 320, 2 + Hash(i, 62) * 2, kBackSoft, 1);
    });
}

void DreamMural(Ctx& c) {
    c.Fill(Path::Rect(0, 0, 640, 320), Grey(150, 0.1f));
    WrapXY(c, 640, 320, [&] {
        // Swirls.
        for (int i = 0; i < 6; ++i) {
            // Six swirls 107 px apart starting from x = 60, at hashed heights between 60 and 260.
            float cx = 60 + i * 107.f, cy = 60 + Hash(i, 70) * 200;
            Path sp;
            // 61 points 12 degrees apart make two full turns (720 degrees) as the radius grows
            // from 4 to 37.
            for (int k = 0; k <= 60; ++k) {
                float a = k * 12.f, r = 4 + k * 0.55f;
                V2 p = V2{cx, cy} + Polar(a, r);
                if (k == 0) sp.Move(p.x, p.y);
                else sp.Line(p.x, p.y);
            }
            c.Stroke(sp, 2, kBackLine);
        }
        // Stars of many sizes.
        for (int i = 0; i < 40; ++i) {
            float x = Hash(i, 80) * 640, y = Hash(i, 81) * 320, r = 2 + Hash(i, 82) * 5;
            Twinkle(c, x, y, r, i % 3 ? kBackSoft : kBackLine, 1.2f);
        }
        // A crescent moon.
        Path moon;
        // The outer arc and an arc of a smaller circle offset to the right are joined into one
        // path and closed, leaving a crescent.
        moon.Arc(480, 240, 26, 60, 300).Arc(492, 240, 20, 270, 90);
        moon.Close();
        c.Shape(moon, Grey(180, 0.45f), kBackLine, 2);
    });
}

// World 4 mosaic: stained-glass panes. Every pane has a lead border, so any neighbour fits.
void GlassPane(Ctx& c, int k, bool accent) {
    c.Fill(Path::Rect(0, 0, 64, 64), Grey(150, 0.35f));
    // A 3 px stroke on a rect inset 1.5 px covers exactly 0 to 3 and 61 to 64 on each axis, so any
    // two panes meet lead to lead.
    c.Stroke(Path::Rect(1.5f, 1.5f, 61, 61), 3, kBackLine);
    // WorldSheet passes accent for k = 10 to 19, so frames 50 to 59 are strip panes and 60 to 69
    // are accents; k % 5 repeats each motif twice per group.
    if (!accent) {
        // The strip: a run of lancets whose motifs step along with k.
        switch (k % 5) {
            case 0:
                c.Stroke(Path::Poly({{32, 4}, {60, 32}, {32, 60}, {4, 32}}), 2, kBackLine);
                c.Ring(32, 32, 9, 1.6f, kBackSoft);
                break;
            case 1:
                c.Stroke(Path().Move(4, 32).Line(60, 32).Move(32, 4).Line(32, 60), 2, kBackLine);
                c.Fill(Path::Rect(10, 10, 16, 16), Grey(190, 0.4f));
                c.Fill(Path::Rect(38, 38, 16, 16), Grey(190, 0.4f));
                break;
            case 2:
                for (int i = 0; i < 3; ++i) c.Ring(32, 32, 8 + i * 8, 1.6f, i == 1 ? kBackLine : kBackSoft);
                break;
            case 3:
                c.Stroke(Path().Move(4, 4).Line(60, 60).Move(60, 4).Line(4, 60), 2, kBackLine);
                c.Fill(Path::Poly({{32, 12}, {44, 32}, {32, 52}, {20, 32}}), Grey(190, 0.4f));
                break;
            default:
                Path arch;
                arch.Move(14, 60).Line(14, 26).Arc(32, 26, 18, 180, 360).Line(50, 60);
                c.Stroke(arch, 2, kBackLine);
                c.Line(32, 8, 32, 60, 1.4f, kBackSoft);
                break;
        }
    } else {
        // Accents: roses, stars and suns.
        switch (k % 5) {
            case 0:
                // A rose of eight petals, 45 degrees apart, around a small ring.
                for (int i = 0; i < 8; ++i) {
                    c.Push();
                    c.RotateAbout(i * 45.f, 32, 32);
                    c.Stroke(Path::Ellipse(32, 20, 5, 10), 1.6f, kBackLine);
                    c.Pop();
                }
                c.Ring(32, 32, 5, 1.6f, kBackLine);
                break;
            case 1: {
                std::vector<V2> st;
                // Sixteen points 22.5 degrees apart, alternating 24 and 10 px out, make an
                // eight-pointed star.
                for (int i = 0; i < 16; ++i) st.push_back(V2{32, 32} + Polar(i * 22.5f, i % 2 ? 10 : 24));
                c.Shape(Path::Poly(st), Grey(190, 0.4f), kBackLine, 1.8f);
                break;
            }
            case 2:
                c.Ring(32, 32, 12, 2, kBackLine);
                for (int i = 0; i < 12; ++i) {
                    V2 a = V2{32, 32} + Polar(i * 30.f, 16), b = V2{32, 32} + Polar(i * 30.f, 26);
                    c.Line(a.x, a.y, b.x, b.y, 1.6f, kBackSoft);
                }
                break;
            case 3:
                Twinkle(c, 32, 32, 22, Grey(190, 0.4f));
                Twinkle(c, 32, 32, 12, kBackLine);
                break;
            default:
                c.Stroke(Path().Move(32, 8).Quad(54, 20, 32, 56).Quad(10, 20, 32, 8), 2, kBackLine);
                c.Disc(32, 26, 5, kBackSoft);
                break;
        }
    }
}

// World 5: stand-alone tiles of leaves, glyph stones and vines with neutral edges.
void JungleTile(Ctx& c, int k) {
    const float cx = 32, cy = 32;
    // k % 5 picks the motif. Cases 0 and 3 share the leaf, but its turn of -40 + 17k differs, for
    // example -40 for k = 0 and 11 for k = 3.
    switch (k % 5) {
        case 0:  // a big leaf
        case 3: {
            c.Push();
            c.RotateAbout(-40 + k * 17, cx, cy);
            Path lf;
            lf.Move(cx, cy + 24).Quad(cx + 22, cy, cx, cy - 24).Quad(cx - 22, cy, cx, cy + 24).Close();
            c.Shape(lf, kBackFill, kBackLine, 2);
            c.Line(cx, cy + 24, cx, cy - 20, 1.4f, kBackSoft);
            for (int i = 0; i < 4; ++i) {
                float y = cy + 12 - i * 9;
                c.Line(cx, y, cx + 10 - i, y - 7, 1.1f, kBackSoft);
                c.Line(cx, y, cx - 10 + i, y - 7, 1.1f, kBackSoft);
            }
            c.Pop();
            break;
        }
        case 1: {  // a glyph stone
            Path st = Path::RoundRect(10, 8, 44, 48, 6);
            c.Shape(st, kBackFill, kBackLine, 2);
            // The hash picks either a zigzag or two bars under the ring.
            float v = Hash(k, 90);
            c.Ring(32, 24, 7, 1.8f, kBackLine);
            c.Disc(32, 24, 2, kBackLine);
            if (v > 0.5f) c.Stroke(Path::Poly({{20, 46}, {26, 38}, {32, 46}, {38, 38}, {44, 46}}, false), 1.8f, kBackLine);
            else c.Stroke(Path().Move(20, 40).Line(44, 40).Move(24, 47).Line(40, 47), 1.8f, kBackLine);
            break;
        }
        case 2: {  // a curling vine
            Path v;
            v.Move(0, 44).Quad(16, 20, 32, 32).Quad(48, 44, 64, 20);
            c.Stroke(v, 2.2f, kBackLine);
            // Four leaves at x = 8, 23, 38 and 53, alternating between y = 40 and 22, each tilted
            // 40 degrees more than the last.
            for (int i = 0; i < 4; ++i) {
                float x = 8 + i * 15, y = i % 2 ? 22.f : 40.f;
                c.Shape(Path::Ellipse(x, y, 5, 3, i * 40.f), kBackFill, kBackLine, 1.3f);
            }
            break;
        }
        default: {  // a flower in the undergrowth
            for (int i = 0; i < 6; ++i) {
                c.Push();
                // Six petals 60 degrees apart; the whole flower turns a further 7 degrees per k.
                c.RotateAbout(i * 60.f + k * 7, cx, cy);
                c.Shape(Path::Ellipse(cx, cy - 11, 5, 9), kBackFill, kBackLine, 1.5f);
                c.Pop();
            }
            c.Disc(cx, cy, 5, kBackLine);
            break;
        }
    }
}

// World 7: sky strip (50-59), building body (60), roof line (61).
void SkyTile(Ctx& c, int k) {
    // Five stars, hashed on k and i and kept 2 to 62 px in; the faint tint is filled after them,
    // over them.
    for (int i = 0; i < 5; ++i) {
        float x = Hash(k, i, 100) * 60 + 2, y = Hash(k, i, 101) * 60 + 2;
        Twinkle(c, x, y, 1.5f + Hash(k, i, 102) * 2.5f, i % 2 ? kBackSoft : kBackLine, 1);
    }
    // Only stars: each sky tile repeats down its column, so nothing may stand out.
    c.Fill(Path::Rect(0, 0, 64, 64), Grey(130, 0.08f));
}
void BuildingBody(Ctx& c) {
    c.Fill(Path::Rect(0, 0, 64, 64), Grey(140, 0.5f));
    // The side lines overrun the top and bottom by 1 px so stacked bodies join; the roof tile uses
    // the same x = 1 and 63.
    c.Line(1, -1, 1, 65, 1.6f, kBackSoft);
    c.Line(63, -1, 63, 65, 1.6f, kBackSoft);
    // Three by two windows, lit when i + j is even or i is 2. This lights the first and last
    // windows of the top row and the middle and last of the bottom row.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            Path w = Path::Rect(8 + i * 18, 8 + j * 32, 12, 16);
            bool lit = (i + j) % 2 == 0 || i == 2;
            c.Fill(w, lit ? Grey(230, 0.75f) : Grey(90, 0.4f));
            c.Stroke(w, 1.2f, kBackLine);
        }
}
void RoofTile(Ctx& c) {
    // The roof body starts at y = 24 and keeps the building's side lines, so it meets a
    // BuildingBody placed below it.
    c.Fill(Path::Rect(0, 24, 64, 40), Grey(140, 0.5f));
    c.Line(-1, 24, 65, 24, 2.4f, kBackLine);
    c.Line(1, 24, 1, 65, 1.6f, kBackSoft);
    c.Line(63, 24, 63, 65, 1.6f, kBackSoft);
    // Water tank and an antenna.
    c.Shape(Path::RoundRect(10, 10, 16, 12, 3), Grey(160, 0.5f), kBackLine, 1.6f);
    c.Line(12, 22, 12, 24, 1.4f, kBackLine);
    c.Line(24, 22, 24, 24, 1.4f, kBackLine);
    c.Line(46, 24, 46, 4, 1.6f, kBackLine);
    c.Line(42, 10, 50, 10, 1.2f, kBackSoft);
    c.Disc(46, 4, 1.8f, kBackLine);
    // One row of windows, with only the middle one lit.
    for (int i = 0; i < 3; ++i) {
        Path w = Path::Rect(8 + i * 18, 36, 12, 16);
        c.Fill(w, i == 1 ? Grey(230, 0.75f) : Grey(90, 0.4f));
        c.Stroke(w, 1.2f, kBackLine);
    }
}

// World 10: a circuit texture whose traces meet every edge at x or y = 20 and 44.
void CircuitBack(Ctx& c, int k) {
    const Col tr = Grey(170, 0.6f), pad = Grey(200, 0.75f);
    c.Fill(Path::Rect(0, 0, 64, 64), Grey(120, 0.18f));
    const float ports[] = {20, 44};
    // Every side gets traces at 20 and 44, running 12 px inward. Because all tiles share these
    // ports, any two tiles line up.
    for (int side = 0; side < 4; ++side)
        for (int p = 0; p < 2; ++p) {
            float v = ports[p];
            V2 edge = side == 0 ? V2{v, 0} : side == 1 ? V2{64, v} : side == 2 ? V2{v, 64} : V2{0, v};
            V2 in = side == 0 ? V2{v, 12} : side == 1 ? V2{52, v} : side == 2 ? V2{v, 52} : V2{12, v};
            c.Line(edge.x, edge.y, in.x, in.y, 1.4f, tr);
            // Each trace bends to a pad or runs into the centre chip.
            bool toChip = Hash(k, side * 2 + p, 110) > 0.45f;
            // Per trace, a hash above 0.45 sends it 55 % of the way to the centre; otherwise it
            // bends 6 px sideways to a pad. For example, the right side's port 20 heading to the
            // chip runs from (52, 20) to (41, 26.6).
            V2 end = toChip ? Lerp(in, V2{32, 32}, 0.55f) : in + (side % 2 ? V2{0, p ? 6.f : -6.f} : V2{p ? 6.f : -6.f, 0});
            c.Line(in.x, in.y, end.x, end.y, 1.4f, tr);
            c.Disc(end.x, end.y, 1.8f, pad);
        }
    // A hash above 0.35 gives a chip box with pins top and bottom; otherwise the tile gets a plain
    // ring.
    if (Hash(k, 9, 111) > 0.35f) {
        c.Stroke(Path::RoundRect(24, 24, 16, 16, 2), 1.4f, pad);
        for (int i = 0; i < 3; ++i) {
            c.Line(27 + i * 5, 22, 27 + i * 5, 24, 1, tr);
            c.Line(27 + i * 5, 40, 27 + i * 5, 42, 1, tr);
        }
    } else {
        c.Ring(32, 32, 6, 1.4f, pad);
    }
}

}  // namespace

SheetArt WorldSheet(int world) {
    SheetArt s;
    // Each draw lambda captures T by copy, so the stored frames stay valid after this function
    // returns.
    const Theme T = MakeTheme(world);
    // set writes only draw; glow is left as the frame had it.
    auto set = [&](int f, DrawFn d) { s.frames[f].draw = std::move(d); };
    set(0, [T](Ctx& c) { FloorTile(c, T, false); });
    set(1, [T](Ctx& c) { FloorTile(c, T, true); });
    set(2, [T](Ctx& c) { LadderTile(c, T); });
    set(4, [T](Ctx& c) { WallTile(c, T); });
    set(6, [T](Ctx& c) { SlabTile(c, T); });
    set(8, [T](Ctx& c) { SpringTile(c, T); });
    set(18, [T](Ctx& c) { MovingPlatform(c, T, false); });
    set(19, [T](Ctx& c) { MovingPlatform(c, T, true); });
    // Room frames: 20-23 for the top row, 30-33 for the wall, 40-43 for the base, with parts left
    // to right; only 41 drips.
    for (int part = 0; part < 4; ++part) {
        set(20 + part, [T, part](Ctx& c) { RoomTile(c, T, 0, part, false); });
        set(30 + part, [T, part](Ctx& c) { RoomTile(c, T, 1, part, false); });
        set(40 + part, [T, part](Ctx& c) { RoomTile(c, T, 2, part, part == 1); });
    }
    // Aliases that are never placed but would be drawn: copies.
    auto copy = [&](int to, int from) { s.frames[to] = s.frames[from]; };
    copy(3, 2);
    copy(5, 4);
    copy(7, 6);
    copy(10, 0);
    copy(11, 0);
    copy(12, 2);
    copy(13, 2);
    copy(14, 4);
    copy(15, 4);
    copy(16, 6);
    copy(17, 6);
    // Even frames copy 21 and odd ones copy 22: 24, 26 and 28 come from 21, and 25, 27 and 29 from
    // 22.
    for (int f = 24; f <= 29; ++f) copy(f, 21 + (f % 2));
    // The wall row follows the same pattern: frames 34-39 alternate between 31 and 32.
    for (int f = 34; f <= 39; ++f) copy(f, 31 + (f % 2));
    for (int f = 44; f <= 48; ++f) copy(f, 42);

    // Back layer (plain only; its glow frames are never drawn), held dimmer than anything
    // the player must see in front of it: the busy ones are turned down, and every one has
    // its bright lines squeezed toward its fills, so it reads as a quiet texture behind.
    constexpr float kBackTone = 0.3f;
    // dim stays 1 for worlds 1, 5, 6 and 10, and for any other world.
    float dim = 1;
    switch (world) {
        case 2: dim = 0.7f; break;
        case 3: dim = 0.72f; break;
        case 4: dim = 0.39f; break;
        case 7: dim = 0.52f; break;
        default: break;
    }
    auto back = [&](int f, DrawFn d) {
        // The wrapper scales the context's opacity by dim before the real draw runs; d is moved in
        // and dim is copied by value.
        s.frames[f].draw = [d = std::move(d), dim](Ctx& c) {
            c.opacity *= dim;
            d(c);
        };
        s.frames[f].glow = Glow::None;
        // Glow None and a tone ceiling of 0.3 apply to every frame set through back.
        s.frames[f].toneCeiling = kBackTone;
    };
    auto mural = [&](void (*paint)(Ctx&)) {
        for (int f = 50; f < 100; ++f) {
            // Frame f shows the 64 x 64 window at column (f - 50) % 10 and row (f - 50) / 10 of
            // the 640 x 320 mural, so 10 x 5 windows fill 50 frames. For example, f = 73 is column
            // 3, row 2: the window at x 192-256, y 128-192.
            const int col = (f - 50) % 10, row = (f - 50) / 10;
            back(f, [paint, col, row](Ctx& c) {
                c.Translate(-64.f * col, -64.f * row);
                paint(c);
            });
        }
    };
    // Murals fill frames 50-99. Worlds 4 and 5 fill 50-69, world 7 fills 50-61, and any other
    // world gets 50 circuit tiles.
    switch (world) {
        case 1: mural(MeadowMural); break;
        case 2: mural(FortressMural); break;
        case 3: mural(CrystalMural); break;
        case 6: mural(DreamMural); break;
        case 4:
            for (int k = 0; k < 20; ++k) back(50 + k, [k](Ctx& c) { GlassPane(c, k, k >= 10); });
            break;
        case 5:
            for (int k = 0; k < 20; ++k) back(50 + k, [k](Ctx& c) { JungleTile(c, k); });
            break;
        case 7:
            for (int k = 0; k < 10; ++k) back(50 + k, [k](Ctx& c) { SkyTile(c, k); });
            back(60, BuildingBody);
            back(61, RoofTile);
            break;
        default:
            for (int k = 0; k < 50; ++k) back(50 + k, [k](Ctx& c) { CircuitBack(c, k); });
            break;
    }
    // Tiles and back layers join their neighbours edge to edge.
    for (FrameArt& f : s.frames) f.joins = true;
    return s;
}

}  // namespace art
