// Loaded assets shared by several areas.
#pragma once
#include "platform/audio.h"
#include "platform/gfx.h"

extern pf::Sound BadgeGet;     // "open.ogg" of "Common/": the badge sound and the splash
extern pf::Image BadgeIcons;   // "badges.png": 16 frames, frame n - 1 shows badge n
