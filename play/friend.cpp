#include "play/friend.h"

int FriendX = -100, FriendY = -100;
int FriendAimX = -100, FriendAimY = -100;
