// The options panel, a band that slides down over any screen with Tab: display mode (outside
// a game), frame skipping, volumes, glow, run mode, audio driver, joysticks and the four
// binding sets. It edits Options and KeyV in place.
#pragma once
#include <string>

#include "state/options.h"

// Runs the panel for this frame; called by fps in every frame. Returns 0.
int Option();

// The cycling button over one settings slot: y is a panel y. Up to six labels, a label
// "AUDIO" standing for the audio drivers; a "|" splits a label into two lines. Returns 1
// while the pointer is over it.
int OptionButton(int slot, int x, int y, int firstIcon, const std::string& label1,
                 const std::string& label2 = "", const std::string& label3 = "",
                 const std::string& label4 = "", const std::string& label5 = "",
                 const std::string& label6 = "");
// The slider (0..100; a larger value from the settings file shows its knob past the track):
// y is a screen y. Returns the value, dragged with the left button.
int OptionSlider(int value, int x, int y, const std::string& label);
// Slider values near the ends snap to them: below 6 is 0, above 94 is 100.
int SnapSlider(int value);
// The binding button of one KeyV slot, 48 by 48 with its corner at (x, y), a screen y.
// Returns 0.
int ControlButton(int slot, int x, int y);
// The room for a binding's name inside the key drawn on the button, centred on the
// button's centre: the key outline's inside, less a little air.
constexpr int KeyLabelW = 28, KeyLabelH = 28;
