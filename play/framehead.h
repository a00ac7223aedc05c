// The first step of every game frame: the hat fade, the clear (or the hat-24 veil) and
// the hat-33 wash.
#pragma once

void FrameStart();
