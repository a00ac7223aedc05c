// The throw: a press of the throw button turns the held object into a flying pool row.
// ThrowStep (play/player_step.h) runs the trigger and the common fields; these give the
// row the launch of its kind and end the throw.
#pragma once

// Fields every object leaving the hero's hand starts with: kind, a place just behind the
// hand, no turn, full strength and hit points, the ink and the glyph cell of the held object.
void StartFromHand(int row, int kind, int ink);
// Flower, ice or sphere (held code 1..3) in row `row`: speeds, movement, lifetime total
// and award; a flower under hat 21 aims at the nearest creature.
void LaunchThrown(int code, int row);
// Bomb (one draw), cat, fruit (two draws) and the boomerang hat.
void LaunchBomb(int row);
void LaunchCat(int row);
void LaunchFruit(int row);
void LaunchHat(int row);
// Hat 26 makes small throws giant; the latch locks and the hand empties (the boomerang
// hat goes out instead).
void ThrowFinish(int row);
