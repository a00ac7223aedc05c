// The heads-up display.
#pragma once

// Lives as the display shows them this frame: lives at the prelude, never below 0.
extern int showlives;

// Fixes showlives before the overlay pass; later gains of the frame show next frame.
void HeadsUpPrelude();
void HeadsUp();
