// The movement types, one function each, named after the type (movers::Walk runs
// MoveWalk). Each moves pool row fo on from the tile probe's results in objrow; the
// movement step picks it by the row's omove.
#pragma once

namespace movers {

// simple.cpp
void Straight(int fo);  // no gravity; bursts at a wall (a fireball clears the cells around)
void Bounce(int fo);
void Walk(int fo);
void Hop(int fo);
void Leap(int fo);

// shooters.cpp
void Still(int fo);
void ShootLeft(int fo);
void ShootRight(int fo);
void Chase(int fo);

// platforms.cpp
void Sink(int fo);
void PlatH(int fo);
void PlatV(int fo);

// giftleap.cpp
void GiftLeap(int fo);
void Pace(int fo);
void Surge(int fo);
void Step(int fo);
// burrow.cpp
void Burrow(int fo);
// bosslob.cpp
void BossLob(int fo);
// lobshoot.cpp
void Lob(int fo);
void BossShoot(int fo);

// home_bomber.cpp
void Home(int fo);
void Bomber(int fo);
// bombs.cpp
void Bomb(int fo);

// chasetoss.cpp
void ChaseHop(int fo);
void BossToss(int fo);
// hopdrop.cpp
void HopWalk(int fo);
void BossDrop(int fo);
// hoverdash.cpp
void Hover(int fo);
void Dash(int fo);
void Return(int fo);

// rise_debris.cpp
void Rise(int fo);
void Debris(int fo);
void DebrisFall(int fo);

}  // namespace movers
