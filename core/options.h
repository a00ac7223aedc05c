// The options panel, which slides in over any screen with Tab.
#pragma once

extern int OptionScreen;  // 1 while the panel is open (Tab flips it in fps)
extern float optin;       // the panel's slide offset; below -250 it counts as closed

// Runs the panel for this frame; called by fps in every frame. Returns 0.
int Option();
