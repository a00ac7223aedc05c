// The token friend of hat 23.
#pragma once

extern int FriendX, FriendY;        // position: world x, y from the centre of row 0
extern int FriendAimX, FriendAimY;  // target token cell (64 column, 64 row); -100 none

// After the tile pass: resets the draw state, draws and moves the friend; then, when it
// flies, FriendPickUp.
void FriendStep();
// The friend's draw and glide; true when it flies this frame (hat 23 and an aim).
bool StepFriend();
// Lands the friend on its aim, takes the token in its own cell, ends the flight.
void FriendPickUp();
