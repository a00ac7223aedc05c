// The count of presented frames, shared by the drawing layer (which advances it at every
// Flip) and the input scripts (which wait for it).
#pragma once

namespace pf {

int& FrameCounter();

}  // namespace pf
