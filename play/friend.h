#pragma once
// The friend's draw and glide; true when it flies this frame (hat 23 and an aim).
bool StepFriend();
// Lands the friend on its aim, takes the token in its own cell, ends the flight.
void FriendPickUp();
// The friend's step of the frame: StepFriend, then FriendPickUp when it flies.
void FriendStep();
