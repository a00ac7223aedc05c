// Game-over fade, level exit, level end, curtains and banners.
#pragma once

void Overlay();
