// Screenshots: F11 saves the current picture as a PNG file in "Files/", named from the
// game's title, the date and the time.
#pragma once
#include <string>

#include "platform/gfx.h"

// Grabs the frame, shows a notice while it saves, and queues a comment. Returns 0.
int SaveScreenshot();

// The file name for a date text ("DD Mon YYYY") and a time text ("HH:MM:SS"), made safe.
std::string ScreenshotName(const std::string& date, const std::string& time);
// A picture resized to w x h by averaging the source pixels each target pixel covers.
pf::Pixmap ResizePixmap(const pf::Pixmap& src, int w, int h);
