/*
 * Holds pframe, the player values one frame shares, and runs the player steps in a fixed order so
 * later steps read earlier results.
 */
#include "play/player_step.h"

#include "state/hero.h"

PlayerFrame pframe;

void PlayerStep() {
    DrawParade();
    WalkInput();
    TopSpeed();
    HatPowers();
    ThrowLatch();
    BubbleFlight();
    JumpRise();
    BoostCountdown();
    Gravity();
    PlayerCell();
    FloorSetUp();
    TileTests();
    WallCrush();
    ThrowStep();
    PlatformCarry();
    Landing();
    HopPushRequest();
    GroundJump();
    AirJumpAndLimits();
    MovePlayer();
}
