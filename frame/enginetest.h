// The engine test, which measures how many sprites the machine draws per frame and sets
// the per-frame budgets from it, and the loading screen's progress bar.
#pragma once

// The rate the screens pass to fps: 60, or 30 in slow-system mode.
extern int UseFPS;

// Measures with `target` frames per second to hold and test sprites at `scale`; sets
// DrawMax, UseFPS and, on a slow machine, slow-system mode. Returns 0.
int AimFor(int target, int scale);
// One loading-screen frame with the bar at step (full at 25). Returns 0.
int Loader(int step);

// Called after the test sprites of every measuring frame with their number; a test puts a
// machine of its own here (advancing the virtual clock by what those sprites cost).
extern void (*EngineTestLoad)(int sprites);
