/*
 * Declares the contact point, the collection counters and the friend position shared across play.
 */
#pragma once
extern int pdx, pdy;
extern int tokencount, fezcount, CreditCollect;
extern int FriendX, FriendY, FriendAimX, FriendAimY;
