/*
 * Keeps one frame count that every caller reads and changes through the returned reference.
 */
#include "platform/frame.h"

namespace pf {

int& FrameCounter() {
    // A function-local static is set to zero on the first call, so no other start-up code has to
    // run before it.
    static int frames = 0;
    return frames;
}

}  // namespace pf
