// Screenshots: F11 saves the current picture as a PNG file in "Files/", named from the game's
// title, the date and the time.
#pragma once
#include <string>

#include "platform/gfx.h"

// Grabs the picture, shows a notice while it writes the file, and queues a comment that
// says whether it was saved. Returns 0.
int SaveScreenshot();

// The file name for a shot taken at these date and time texts ("05 Mar 2010", "14:30:05").
std::string ScreenshotName(const std::string& date, const std::string& time);
// The picture as the real display shows it: the back buffer (at the virtual size) scaled to
// w by h, every pixel opaque.
pf::Pixmap ScreenPicture(const pf::Pixmap& back, int w, int h);
