// Loaded assets shared by several areas, and the two loaders that fill them after the
// display opens (at start-up and after every display-mode change).
#pragma once
#include "platform/audio.h"
#include "platform/gfx.h"
#include "state/assets.h"

// Fonts, icons, logos and the opening sound from "Common/" (with the first-opening frame),
// then the badges, the sound effects and the score file from the week folder. Returns 0.
int LoadCommon();
// The sprite sheets, images and music of the week folder, with the engine test after the
// hero's sheets and a loading-screen frame after each later group. Returns 0.
int LoadGame();
