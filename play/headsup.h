// The heads-up display.
#pragma once
#include <cstdint>
#include <string>

// Lives as the display shows them this frame: lives at the prelude, never below 0.
extern int showlives;

// Fixes showlives before the overlay pass; later gains of the frame show next frame.
void HeadsUpPrelude();
// The rest of the display after the overlay pass, in this order, every pass of the loop
// (drawn or not: only the draws come to nothing in a skipped frame).
void HeadsUp();

// Ten-digit score under its label; every fifty tokens become a life (one per frame).
void ScoreReadout();
// Lives count, and the FROZEN and CREDIT boards dim with their earned letters lit over them.
// Ends in ResetDraw.
void LivesAndBoards();
// Boss bar while a boss is met: segments by hit points, flashing 90 bar frames after each
// change, the boss's name over it.
void BossBar();
// Caption banner: level title (half speed, TrueType) or hat name (bitmap font) sliding in
// from the top edge.
void CaptionBanner();
// "Extra Life" with its reason, while pExtraTime runs.
void ExtraLifeNotice();
// Palette one step toward its targets; the end counter held at 0 while the game goes on.
void CloseHeadsUp();

// The score as the readout shows it: the last ten characters of ten zeros and the number.
std::string ScoreDigits(float shown);
// The boss bar's flash colour from two clock readings, the first deciding green, the
// second red: each half of a 600 ms period shows one of them.
struct BarFlash {
    int r, g;
};
BarFlash FlashOf(int32_t forGreen, int32_t forRed);
// How far a sliding caption stands: 80 - |t - 90| truncated, at most 15.
int SlideStep(float t);
