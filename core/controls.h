// Control bindings, joysticks and key names. Every control is read through PlayKey, which
// looks at the control's four bindings in KeyV.
//
// An input code is 0 (unbound), a Windows virtual-key number (10..254 can be held), or a
// joystick part 250 + 50 * stick + part for stick 1..4 (codes 300..499).
#pragma once
#include <array>
#include <string>

// Control slots; each has four bindings at slot + 0, 20, 40, 60.
constexpr int CtlUp = 0;
constexpr int CtlLeft = 3;
constexpr int CtlRight = 5;
constexpr int CtlDown = 8;
constexpr int CtlButton1 = 10;
constexpr int CtlButton2 = 11;
constexpr int CtlButton3 = 12;
constexpr int CtlButton4 = 13;
constexpr int KeySet = 20;  // stride between the binding sets

extern std::array<int, 101> KeyV;  // bindings; entries 80..100 are never read as bindings

// Joystick tables, entry s for stick s (1..4), entry 0 unused; filled once at start-up.
extern std::array<std::string, 5> Stick;  // names
extern std::array<int, 5> StickBut;       // number of buttons
extern std::array<float, 5> StickX, StickY, StickZ, StickU, StickV, StickR;  // rest readings
extern std::array<int, 5> StickHat;  // 1 when the hat read centred at start-up
extern std::array<int, 5> StickOn;   // 0: the stick is ignored
extern int StickCount;

// Start-up step: takes stock of up to four joysticks and their rest readings.
void CreateSticks();
// The default bindings of set 1 (the cursor keys and Z, X, C, V); every other entry 0.
void SetDefaultKeys();

// 1 while the input is held, else 0.
int key(int code);
// 1 when any binding of the control is held now, else 0. The player number is not read.
int PlayKey(int control, int player);
// The first input held (keys 1..255 in order, then stick axes, hat and buttons), 0 when
// none is or while F11 or F12 is held.
int GetKey();
// The display name of an input code; joystick codes name the part only.
std::string KeyName(int code);
// How many key numbers have a name of their own.
int KeyNameCount();
