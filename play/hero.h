// The hero's stage of the frame, in its order.
#pragma once

void HeroStage();
void PlayerTimers();      // shield and hat countdowns, their arcs, the worn hat
void HatExpiry();         // hat off when its time is out, hero scale, intro and level tune
void HeroSize();          // growing and shrinking hats
void HeroAppear();        // stretch and fade at a level's start and end
void HeroSprite();        // the hero's sprite; records pdx, pdy
void HeldAbove();         // the held object over the head
void HatOverlays();       // hat overlays on the hero
void SpringsAndEating();  // the hero's cell: spring launch, eating test
void EatStep();           // the eating hat eats the hero's cell
void CrumbleStep();       // crumbling floors

// What the hero's cell test of this frame found, for the eating step after it.
struct HeroCellVerdict {
    int cell = -1;     // grid index of the hero's cell, -1 outside rows 0..15, columns 0..999
    bool eat = false;  // a solid cell under the eating hat
};
extern HeroCellVerdict herocell;
