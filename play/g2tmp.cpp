/*
 * Defines the contact point and the collection counters, with the friend's fields starting at
 * -100.
 */
#include "play/g2tmp.h"
int pdx = 0, pdy = 0;
int tokencount = 0, fezcount = 0, CreditCollect = 0;
int FriendX = -100, FriendY = -100, FriendAimX = -100, FriendAimY = -100;
