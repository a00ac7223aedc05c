// The player section of the frame: one step per concern, run in this order by PlayerStep,
// and the values its steps hand on within one frame.
#pragma once

// Values of one frame's player section: set by one step, read by a later one in the same
// frame; nothing here carries over to the next frame.
struct PlayerFrame {
    float hatspd = 1.0f;  // hat speed factor: the move adds pxs times this to px
};
extern PlayerFrame pframe;

// play/parade.cpp
void DrawParade();        // the rescued enemies, half size, along the trail
// play/player_walk.cpp
void WalkInput();         // left and right: speed, facing, standing start, release brakes
void TopSpeed();          // run mode, hat speed factor and the run ramp of pmax
// play/player_hands.cpp
void HatPowers();         // hats that fill the hands, hold the shield or burn their time
void ThrowLatch();        // the throw latch's set and clear tests
// play/player_jump.cpp, play/player_cell.cpp, play/player_tiles.cpp
void BubbleFlight();
void JumpRise();
void BoostCountdown();
void Gravity();
void PlayerCell();
void FloorSetUp();
void TileTests();
void WallCrush();
// play/throw.cpp
void ThrowStep();
// play/player_land.cpp, play/player_move.cpp
void PlatformCarry();
void Landing();
void HopPushRequest();
void GroundJump();
void AirJumpAndLimits();
void MovePlayer();
