// The heads-up display.
#pragma once

void HeadsUp();
