// The object pass: every pool row in order (contact, hits, drawing, movement), then the
// end of the pass.
#pragma once

void ObjectPass();
