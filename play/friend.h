// The token friend of hat 23.
#pragma once

extern int FriendX, FriendY;        // position: world x, y from the centre of row 0
extern int FriendAimX, FriendAimY;  // target token cell (64 column, 64 row); -100 none

// After the tile pass (which has reset the draw state): draws and moves the friend.
void FriendStep();
