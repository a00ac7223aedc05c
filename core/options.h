// The options panel: a band 400 pixels high that slides down over any screen with Tab, for
// the display mode, frame skipping, volumes, glow, run mode, audio driver, joysticks and
// every control binding. It edits Options and KeyV in place.
#pragma once
#include <string>

extern int OptionScreen;  // 1 while the panel is wanted open (Tab flips it in fps)
extern int optin;         // slide offset: -300 at start, 20 fully open, -428 at rest closed

// Runs the panel for this frame; called by fps in every frame. Returns 0.
int Option();

// A cycling button over one settings slot; y is a panel y. Returns 1 while the pointer is
// over it.
int OptionButton(int slot, int x, int y, int firstIcon, const std::string& l1,
                 const std::string& l2 = "", const std::string& l3 = "",
                 const std::string& l4 = "", const std::string& l5 = "",
                 const std::string& l6 = "");
// A slider 0..100; y is a screen y. Returns the value, changed while the left button drags.
int OptionSlider(int value, int x, int y, const std::string& label);
// A binding button for one KeyV slot, 48x48 at (x, y), a screen y. Returns 0.
int ControlButton(int slot, int x, int y);
// A slider's value as the panel stores it: below 6 is 0, above 94 is 100.
int SnapVolume(int v);
