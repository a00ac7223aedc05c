#include "play/hero.h"

void HeroStage() {
    ShieldAndHatArcs();
    HatExpiry();
    HeroSize();
    HeroAppear();
    HeroSprite();
    HeldAbove();
    HatOverlays();
    SpringsAndEating();
    EatStep();
    CrumbleStep();
}

void HatExpiry() {}
void HeroSprite() {}
