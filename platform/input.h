// Polled keyboard, mouse and joysticks. Keys are Windows virtual-key numbers.
// Every poll pumps the window's events, so any wait that polls sees a close request.
#pragma once
#include <string>

namespace pf {

void PollEvents();

bool KeyDown(int vk);   // held now
int KeyHit(int vk);     // presses since the last ask for this key
void FlushKeys();       // forget held and hit state and the typed characters
// The next character typed into the window (a Unicode code point), or 0 when none waits.
int GetChar();
int WaitKeyPress();     // test helper: the first vk hit since the last flush, or 0

bool MouseDown(int button);  // 1 left, 2 right, 3 middle
int MouseHit(int button);
int MouseX();  // virtual-screen pixels
int MouseY();
void FlushMouse();

// Window close button or Alt+F4 since the start (sticky until cleared). In the game, an
// interrupt or a termination request (Ctrl-C, kill) is a close request too.
bool CloseRequested();
void ClearCloseRequest();
// For command-line tools: from now on an interrupt, a termination request, a hang-up or a
// quit signal ends the process at once, as for any command, instead of becoming a close
// request that a tool never asks for (an interrupt even in a background job, where the
// shell ignores it; a signal ignored under nohup stays ignored). Call it before anything
// opens the display.
void SignalsEndTheProcess();

// Joysticks 0..3, found at the first ask (never looked for again).
int JoyCount();
std::string JoyName(int port);
int JoyButtons(int port);           // number of buttons
bool JoyDown(int button, int port); // button from 0
float JoyAxis(int axis, int port);  // axis 0..5: x, y, z, r, u, v; -1..1
int JoyHat(int port);               // hat bits: 1 up, 2 right, 4 down, 8 left (0 centred)
// The hat as a fraction of a turn clockwise from up (0 up, 0.25 right, 0.125 up-right...),
// or -1 when centred or when the stick has no hat.
float JoyHatTurn(int port);

// Maps an SDL scancode number to a virtual-key number (0 when the game has no name for it).
int VkFromScancode(int scancode);
// A window position along one axis scaled to the virtual resolution (unchanged when either
// size is unknown).
float ToVirtual(float pos, int realSize, int virtualSize);

}  // namespace pf
