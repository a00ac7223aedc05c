// Display, images, drawing state, text, collision and pixel maps.
// The only graphics interface the game uses; SDL2, libpng and FreeType stay behind it.
//
// Coordinates are virtual-screen pixels. Everything is drawn into a back buffer of the
// virtual size that survives presenting (one effect draws over the previous frame), and
// that buffer is stretched onto the whole real display, each axis on its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

// ---- display -------------------------------------------------------------------------
struct DisplayMode {
    int w = 0, h = 0, depth = 32, hz = 60;
};

// Full-screen modes the desktop offers (largest first, no duplicates).
std::vector<DisplayMode> ListModes();
// A full-screen mode of this size and depth exists at any refresh rate.
bool ModeExists(int w, int h, int depth);

// Opens (or reopens) the window or full-screen mode. Returns false when it cannot.
// The drawing back end is chosen at the first opening (SDL_RENDER_DRIVER may name one;
// without an accelerated one, as under SDL_VIDEODRIVER=dummy, it draws in software).
// Images and fonts stay valid across CloseDisplay and OpenDisplay: closing hides the
// window, and reopening changes its mode. While closed, drawing does nothing.
bool OpenDisplay(int w, int h, int depth, int hz, bool fullscreen);
// Asks for a drawing back end by name ("opengl", "software", ...) for the first opening;
// SDL_RENDER_DRIVER in the environment wins, and an unavailable one falls back.
void PreferRenderDriver(const std::string& name);
void CloseDisplay();
bool DisplayIsOpen();
// The drawing back end in use, as "opengl on x11" or "software on dummy" ("" when closed).
std::string RendererName();
int DisplayWidth();   // the real mode
int DisplayHeight();
void SetTitle(const std::string& title);
void ShowPointer(bool show);
// A plain message box for a failure the player must see. Headless runs (the dummy and
// offscreen video drivers) skip it: nobody is there to close it.
void ShowMessage(const std::string& title, const std::string& text);

// The virtual resolution every drawing position is given in (until set: the display
// size). Changing it starts a new, black back buffer.
void SetVirtualResolution(int w, int h);
int VirtualWidth();
int VirtualHeight();

// Present the back buffer. paced = wait for the display's refresh (used rarely; without
// vsync, or on the virtual clock, it waits out the rest of 1/hz since the last present);
// otherwise at once. The back buffer keeps its pixels after presenting. Every Flip counts
// a frame (FrameNumber), also while the display is closed.
void Flip(bool paced = false);
// Starts drawing what has been drawn so far in the background, on the drawing threads,
// and returns at once; later draws land on top as usual. A frame calls it before it
// sleeps, so that its pixels are ready, or nearly so, when it presents. presentNext: the
// next Flip will show this frame (the threads then get it ready for presenting, too).
void SubmitDraws(bool presentNext = true);
// Clear the back buffer to the clear colour (not affected by the drawing state).
void SetClearColor(int r, int g, int b);
void Cls();

// ---- images --------------------------------------------------------------------------
using Image = int;  // 0 = empty handle; drawing or asking an empty handle does nothing / gives 0

enum ImageFlags : int {
    ImgMasked = 1,    // pure black (0,0,0) pixels become transparent
    ImgFiltered = 2,  // smoothed when scaled or rotated
};

// Loads a PNG cut into cells of cellW x cellH (left to right, top to bottom), frames
// first..first+count-1. cellW/cellH 0 = one frame of the whole image. An image holding
// fewer whole cells than asked for does not load (returns 0). Missing file: 0.
Image LoadImage(const std::string& path, int cellW = 0, int cellH = 0, int first = 0,
                int count = 1, int flags = ImgMasked | ImgFiltered);
// An image of frames of w x h made from RGBA pixels (as in Pixmap: bytes R,G,B,A), frame
// after frame: frames * w * h pixels.
// Images load and collide without an open display; they are drawn once one is open.
Image CreateImage(int w, int h, const uint32_t* rgba, int frames = 1, int flags = ImgFiltered);
void FreeImage(Image img);
int ImageWidth(Image img);   // one frame
int ImageHeight(Image img);
int ImageFrames(Image img);
// Drawing handle, in frame pixels from the frame's top-left corner.
void SetImageHandle(Image img, float x, float y);
void MidHandleImage(Image img);
// Set the handle of every image loaded from now on to its centre.
void AutoMidHandle(bool on);

// ---- drawing state -------------------------------------------------------------------
// The tint multiplies every drawn colour. Blend modes:
//   Solid: an opaque copy of the tinted source (texels included, transparent ones too);
//          alpha is not used.
//   Alpha: mixed over the back buffer by texel alpha times alpha.
//   Shade: the back buffer multiplied by the tinted source colour; alpha is not used, and
//          transparent texels leave the back buffer alone (partly clear ones, in part).
//   Light: the tinted source times texel alpha times alpha, added.
enum class BlendMode { Solid = 0, Alpha = 1, Shade = 2, Light = 3 };

void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float a);
float GetAlpha();
void SetScale(float sx, float sy);  // negative x mirrors
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);
float GetRotation();
void SetBlend(BlendMode m);
BlendMode GetBlend();
// Offset added to every drawing position (used for screen shakes).
void SetOrigin(float x, float y);

// Draws a frame at (x, y) with the image handle at that point, scaled and rotated about
// it (degrees, clockwise on screen). A frame the image lacks draws nothing. Unturned
// frames at unit scale (mirrored or not) snap to whole pixels, as unscaled text does.
void DrawImage(Image img, float x, float y, int frame = 0);
// Filled rectangle; scale and rotation apply about (x, y), the top-left corner.
void DrawRect(float x, float y, float w, float h);
// One-pixel line and point; scale and rotation do not apply (the origin does).
void DrawLine(float x1, float y1, float x2, float y2);
// Filled ellipse in the box (x, y, w, h); scale and rotation apply about (x, y).
void DrawOval(float x, float y, float w, float h);
void Plot(float x, float y);

// ---- text ----------------------------------------------------------------------------
// Font sizes are virtual-screen pixels (the em size FreeType is asked for), or, with a
// line height given, the face is scaled so its line (ascender to descender) is that many
// pixels and TextHeight is exactly that. TextHeight is the font's line height (whatever
// the text). Text is drawn with its top-left corner at
// (x, y) (the top of the line, not of the ink); scale and rotation act about that corner,
// as for a rectangle, so callers that align text (centre, right) move the corner by the
// unscaled width and height and the text turns about that moved corner. Unscaled,
// unrotated text snaps to whole pixels. Text is UTF-8 where its bytes form UTF-8, other
// bytes are Latin-1; control characters draw nothing. Glyphs are coverage masks: text
// draws as Alpha in Solid (at full alpha) and in Shade, and adds in Light.
// A missing or unreadable font gives 0. Font 0 is the built-in fallback font, a small
// bitmap font with a 16-pixel line; BuiltinFont gives it at another size.
using Font = int;
// The same file, size and line height give the same font.
Font LoadFont(const std::string& path, int pixelSize, int lineHeight = 0);
Font BuiltinFont(int pixelSize);
void FreeFont(Font f);  // every LoadFont/BuiltinFont result is freed once
void SetFont(Font f);
Font GetFont();
void DrawText(const std::string& text, float x, float y);
int TextWidth(const std::string& text);
// The box the text's glyphs cover, from the top-left corner it is drawn at, unscaled, in
// the current font; false when nothing shows.
bool TextInk(const std::string& text, int& x0, int& y0, int& x1, int& y1);
int TextHeight(const std::string& text);

// ---- collision -----------------------------------------------------------------------
// Pixel-exact collision of two transformed frames (alpha >= 128 is solid).
struct Placement {
    float x = 0, y = 0, rot = 0, sx = 1, sy = 1;  // sx < 0 mirrors
};
bool ImagesCollide(Image a, int frameA, const Placement& pa, Image b, int frameB,
                   const Placement& pb);

// ---- pixel maps ----------------------------------------------------------------------
struct Pixmap {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // RGBA bytes in memory order R,G,B,A
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};
inline uint8_t R(uint32_t p) { return p & 0xFF; }
inline uint8_t G(uint32_t p) { return (p >> 8) & 0xFF; }
inline uint8_t B(uint32_t p) { return (p >> 16) & 0xFF; }
inline uint8_t A(uint32_t p) { return (p >> 24) & 0xFF; }
inline uint32_t RGBA(int r, int g, int b, int a) {
    return uint32_t(r & 255) | uint32_t(g & 255) << 8 | uint32_t(b & 255) << 16 |
           uint32_t(a & 255) << 24;
}

// Reads back a rectangle of the virtual back buffer; parts outside it (or everything, while
// the display is closed) read as 0.
Pixmap GrabPixmap(int x, int y, int w, int h);
// The picture as presented: the whole back buffer stretched to the real display size
// (DisplayWidth x DisplayHeight); empty while the display is closed.
Pixmap GrabScreen();
// Grabs a rectangle of the back buffer into a new image (one frame, opaque, filtered,
// not masked; its handle follows AutoMidHandle).
Image GrabImage(int x, int y, int w, int h);
// PNG in and out (8-bit RGBA; saved at compression level 9). Failures give false / empty.
bool SavePNG(const Pixmap& pm, const std::string& path);
bool LoadPNG(const std::string& path, Pixmap& out);

}  // namespace pf
