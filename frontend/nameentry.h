// The name entry screen: the player types MyName over the title background. Ready for a
// screen to call; nothing opens it yet.
#pragma once
#include <string>

// One editing step of a text: the next typed character (32..255, one byte) is appended,
// then a Backspace pressed since the last ask takes off the last byte.
std::string Inputter(std::string text);
// Test hook: called on every pass of the screen's two release waits.
extern void (*NameWaitHook)();
// Runs the screen until Return, the left mouse button or Escape; edits MyName in place and
// reseeds the shared random generator from the clock. Returns 0.
int GetPlayerName();
