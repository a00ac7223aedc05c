// Steps of an object's turn between the tile probe and its movement type.
#pragma once

// A boss wipes the cat trail around itself.
void BossClearTrail(int fo);
// Hat 9 slows every falling object.
void FloatyFallCap(int fo);
