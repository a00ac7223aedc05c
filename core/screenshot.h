// Screenshots: F11 saves the current picture as a PNG file in "Files/".
#pragma once

int SaveScreenshot();
