// Loaded assets shared by several areas (frame/assets.h loads them).
#pragma once
#include "platform/audio.h"
#include "platform/gfx.h"

extern pf::Image CommonIconsF;  // "icons.png", 64 frames of 16x16, filtered
extern pf::Image CommonIcons;   // the same, masked only
extern pf::Image logo;          // "Common/logo.png"
extern pf::Image PeLogo;        // "Common/Pemblish.png"
extern pf::Sound BadgeGet;      // "open.ogg" of "Common/": the badge sound and the splash
extern pf::Image BadgeIcons;    // "badges.png": 16 frames, frame n - 1 shows badge n
extern pf::Image gamelogo;      // the title logo "logo.png" of the week folder
extern pf::Image arcI;          // "arc.png", 100 frames of 128x128
extern pf::Image gridIm;        // "grid.png", 16 frames of 128x128
extern pf::Sound theme;         // "Theme.ogg", the title music
extern pf::Sound closure;       // "Closure.ogg", the end-credits music
