// The object pass: every pool row in order (contact, hits, drawing, movement), then the
// end of the pass. The head of each row (census, boss arrival, the row's values, the Varu
// push, platform riding and the contact window) lives here; the later stages are called
// from their own files.
#pragma once
#include <functional>

#include "play/rowvalues.h"

void ObjectPass();
// The end of every row, live or free: alpha 255 (drawn as full opacity, read back as 255)
// and alpha blending.
void ObjectRowEnd();

// Census of the pass head (MovingObjects, fezcount, the two-cat award, catcount) and of
// one live row.
void CensusHead();
void Census(int fo);
// Recognises a boss in its window: boss song on arrival, boss values, camera on the boss.
void BossArrival(int fo);

// Tests and tools: called for every live row after its last stage.
extern std::function<void(int fo)> ObjectRowHook;
