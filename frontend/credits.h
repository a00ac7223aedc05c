// Text lines of the About tab and the end credits, the end credits themselves and the
// state their steps share.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// About at 1..130, end credits at 250..378; each block ends with a "123:" ruler line.
extern std::array<std::string, 500> Credit;

// End-credits state table; the slots below carry state, every other slot stays 0.
extern std::array<int, 51> Jumpy;
constexpr int JumpyBounce = 1;      // bounce height of the floor and the parade, 0..100
constexpr int JumpyBounceStep = 2;  // phase step of the floor's wave per column, 0 or 8
constexpr int JumpyPattern = 5;     // ink pattern of the back layer, 1..9
constexpr int JumpyColourWave = 10; // colour-wave mode of the back layer, 0..4
constexpr int JumpyWobble = 11;     // tile-wobble mode of the back layer, 0..6

// The state of one run of the credits, set up afresh by every EndCredits call.
struct CreditsRun {
    int captiony = 0;        // y of "CONGRATULATIONS!"
    int sweepstep = 3;       // the palette sweep's step
    float savedmusic = 0;    // the music volume before the run, put back at the end
    int endcount = 0;        // frames since the text has gone; the run ends above 90
    int inkcount = 0;        // steps of the 2 s ink clock
    int patterncount = 0;    // steps of the 8 s pattern clock
    uint32_t shuffledue = 0; // due times of the three clocks (milliseconds)
    uint32_t inkdue = 0;
    uint32_t patterndue = 0;
    uint32_t lasttime = 0;   // clock reading after the previous frame's fps
    float timefactor = 1;    // the previous frame's length in 1/60 s
    int paradeanim = 0;      // parade animation counter 0..26
};

// Test hook: every frame counts as exactly 1/60 s (the rest of the frame tail runs as usual).
extern bool PinTimeFactor;

// Plays the end credits to their end, or until Escape; returns 0.
int EndCredits();

// Stores the About lines at 1..130 and the end-credits lines at 250..378. Returns the
// index after the last line stored (379).
int FillCredits();
// The steps of a run, in the order EndCredits calls them.
// The stage: stars, the floor and parade in the grid, the back layer, a black palette.
int CreditsStage();
// Frame head: clear, camera, parade counter, palette sweep, bounce ramp and the three clocks.
int CreditsHead(CreditsRun& run);
// The 61 x 19 back-layer tiles with their colour waves and wobble.
int BackLayer();
// Stars, then the floor and the parade in the columns on screen.
int Parade(const CreditsRun& run);
// The rolling text, the end count, the fade, the bounce decay and the captions.
int RollText(CreditsRun& run);
// Frame tail: fps, the frame's length, Escape.
int CreditsTail(CreditsRun& run);

// Whether the accent ink belongs on cell (c, r) in back-layer pattern 1..9.
bool PatternAccent(int pattern, int c, int r);
