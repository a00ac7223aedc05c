// The player section of the frame: one step per concern, run in this order by PlayerStep,
// and the values its steps hand on within one frame.
#pragma once

// Values of one frame's player section: set by one step, read by a later one in the same
// frame; nothing here carries over to the next frame.
struct PlayerFrame {
    float hatspd = 1.0f;  // hat speed factor: the move adds pxs times this to px
    // The jump: its height, set while a jump rises, and whether the jump control was up.
    float jumph = 13.15f;
    int released = 0;
    // Floor lines (screen y where py rests on a floor, cy included) of the cell below the
    // player and of his own cell; the no-floor line when there is none.
    int footOffset = 56;  // from a floor's top edge up to the py of a player standing on it
    int floorBelow = 0;
    int floorHere = 0;
    int solidBelow = 0;   // the cell below is solid for the player
    int crushed = 0;      // a left wall left him at the screen's left edge: a life lost
    int bumped = 0;       // a roof stopped the jump: no wall stops this frame (kept while
                          // the player is outside the grid)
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
// play/player_jump.cpp
void BubbleFlight();      // hat 30: the band, the steering, the shield and the boss drain
void JumpRise();          // a rising jump: its height, the step up, the release and the end
void BoostCountdown();    // jumpboost one step toward 0, every frame
void Gravity();           // the fall by pfall, and its growth while airborne
// play/player_cell.cpp
void PlayerCell();        // pmx, pmy; the fall out of the bottom and drowning
// play/player_tiles.cpp
void FloorSetUp();        // the floor lines' defaults and hat 31's hover
void TileTests();         // inside the grid: the roof bump, the wall stops, the floor probes
void RoofBump();          //   a rising jump stopped under a roof
void WallStops();         //   back out of solid cells beside him; may raise crushed
void FloorProbes();       //   floor lines, solidBelow and the neighbour columns' edges
void WallCrush();         // a life lost when a wall crushed him at the screen's edge
// play/throw.cpp
void ThrowStep();
// play/player_land.cpp, play/player_move.cpp
void PlatformCarry();     // a platform underfoot gives its line and carries the player
void Landing();           // standing counter, the two landing lines, stomp and paint
void HopPushRequest();    // hop hat, push-wave decay, the ground jump's poll
void GroundJump();        // the ground jump, with the high-jump sound under hat 12
void AirJumpAndLimits();  // air jump, jump latch, speed limit, boomerang, ending freeze
void MovePlayer();        // the sideways move, the screen and world bounds, walk phase
void EdgeCrush();         // squeezed into a solid cell by the screen's left edge
// Whether a jump control is held now (button 2 first, up only when it is not).
int JumpKeys();
// The take-off shared by every jump the controls start; and what all of them need but
// a floor: the intro over, no level end, no rise under way.
void TakeOff(int sound);
bool MayJump();
