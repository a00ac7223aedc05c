// Every generated picture: one builder per sheet or image. Each builder lists its frames as
// drawing functions; the files they make are listed in images.cpp. Where to find a frame:
//   hero (PlatRaw)            art_hero.cpp   kRun poses, DrawHero
//   creatures (NME01..05)     art_nme1..5.cpp, one function per kind, table kSheetN at the end
//   items (PickupRaw)         art_pickup.cpp PickupSheet lists frame -> function
//   worlds (BG01..07, BG10)   art_world.cpp  MakeTheme per world, tile shapes, back layers
//   font (FontRaw)            art_font.cpp   kGlyphs stroke descriptions
//   icons, sparks, arcs, calendar, badges, logos   art_misc.cpp
// Shared drawing pieces (eyes, limbs, shoes, walk cycles) are in art_kit.h; the rasteriser is
// raster.h and the plain/glow sheet rendering sheet.h.
#pragma once
#include <string>

#include "tools/datagen/raster.h"
#include "tools/datagen/sheet.h"

namespace art {

SheetArt HeroSheet();                 // PlatRaw / PlatGlow
SheetArt PickupSheet();               // PickupRaw / PickupGlow
SheetArt WorldSheet(int world);       // BG01..BG07, BG10
SheetArt CreatureSheet(int sheet);    // NME01..NME05 (sheet 1..5)
SheetArt CreatureSheet1();
SheetArt CreatureSheet2();
SheetArt CreatureSheet3();
SheetArt CreatureSheet4();
SheetArt CreatureSheet5();
SheetArt FontSheet();                 // FontRaw / FontGlow

SheetArt IconSheet();                 // Common/icons.png: 8 x 8 cells of 16
SheetArt StarSheet();                 // stars_32.png: 10 x 10 cells of 32
SheetArt ArcSheet();                  // arc.png: 10 x 10 cells of 128
Canvas StarImage();                   // the star sheet with its soft falloff baked in
Canvas ArcImage();                    // the arc sheet likewise
SheetArt BadgeSheet();                // badges.png: 4 x 4 cells of 64
Canvas GridImage();                   // grid.png: 4 x 4 cells of 128 (glow cells made inside)
Canvas CommonLogo();                  // Common/logo.png
Canvas PemblishLogo();                // Common/Pemblish.png
Canvas GameLogo();                    // week logo.png

// Writes text in the bitmap font's strokes from x, on a baseline, at a cap height in pixels.
// advance > 0 is a fixed advance per character; advance <= 0 spaces by each glyph's own width
// plus -advance.
float StringWidth(const std::string& text, float capHeight, float stroke, float advance);
void DrawString(Ctx& c, const std::string& text, float x, float baseline, float capHeight, const Paint& paint,
                float stroke, float advance);

}  // namespace art
