// The player's contact with an object row: stomp, pixel touch and what a touch does.
#pragma once
#include "platform/gfx.h"

// Row fo lies inside the contact window; stompTest is the Dizudi pre-test's result. Runs
// the stomp, the pixel touch and, on a touch, the touch rules.
void ContactSection(int fo, bool stompTest);

// The steps of the contact section, in their order. Each reads the row's values (objrow)
// the pass worked out before the section began, and the row as the step before left it.
// Squashes a Dizudi inside the stomp box (the pre-test has already held).
void Stomp(int fo);
// Whether the row's frame and the hero's contact frame share a solid screen pixel.
bool PixelTouch(int fo);
// The two frames PixelTouch compares, placed on the screen as it places them.
struct TouchFrames {
    pf::Image objectImage = 0;
    int objectFrame = 0;
    pf::Placement object;
    pf::Image heroImage = 0;
    int heroFrame = 0;
    pf::Placement hero;
};
TouchFrames TouchFramesOf(int fo);
// Kinds that hurt the player on a touch: creatures and the thrown harmful items.
bool HarmfulKind(float kind);
// What a touch does: the harm rules for a harmful kind, then the pick-up rules.
void TouchRules(int fo);

// The harm rules, each making all its own tests.
void BananaAward(int fo);
// The tests a life loss and a follower's loss share: neither frozen nor squashed, a
// Dizudi only against a standing player, no shield, no Blockman hat.
bool HarmGetsThrough(int fo);
void LifeLossTouch(int fo);
void FollowerLossTouch(int fo);
void HatRescue(int fo);
void FrozenBreak(int fo);

// The five changes of every lost life, whatever took it: the first three here, then the
// "-1" pop-up and the shield. No sound, burst or random draw (each caller adds its own).
// A harmful touch sets the last two itself, around its burst and sound.
void BookLostLife();
void LoseLife();
// One step of the level's frozen count, with the FROZEN extra life at every sixth.
void FrozenCount();
