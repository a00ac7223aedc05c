// The last steps of a game frame: the wave phase, the frame routine with the pause
// screen's Quit, the lives key pair and the award checks.
#pragma once

// Everything after the end block, in order.
void FrameTail();
// Its steps, in the order FrameTail runs them.
void WaveStep();    // the wave phase: +4, and once -3600 when above 3600
void FrameStep();   // fps; its Quit starts the quit run-out
void LivesKeys();   // F5 with K held: five lives
void AwardChecks(); // score, token and extra-life awards, then the CREDIT award
