// Hooks for tests and headless runs: scripted input, a recorder of draw calls.
// (The virtual clock and fixed date are in clock.h.)
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pf {

// ---- scripted input ------------------------------------------------------------------
// A script is a list of events keyed by frame number; frame n is the span after the n-th
// Flip() (frame 0 before the first). Events of a frame are applied when the game polls.
struct ScriptEvent {
    enum Kind { KeyDownEv, KeyUpEv, MouseMove, MouseDownEv, MouseUpEv, JoyButtonDown,
                JoyButtonUp, JoyAxisEv, Close, JoyHatEv, TypeChar } kind;
    int a = 0;       // vk, mouse button, joystick button, axis, hat bits or typed character
    float x = 0;     // mouse x / axis value
    float y = 0;     // mouse y
    int port = 0;    // joystick port
};
void ScriptAt(int frame, const ScriptEvent& ev);
// Convenience: press a key at frame f and release it at frame f + hold.
void ScriptKey(int frame, int vk, int hold = 1);
void ClearScript();
int FrameNumber();  // Flips so far
// Fake joysticks for tests (count and names, each with a hat), replacing real devices.
// Scripted joystick events drive them.
void FakeJoysticks(const std::vector<std::string>& names, int buttons = 12);
// Called at every Flip (after presenting), for tests that look at each frame.
void OnFlip(std::function<void(int frame)> fn);
// What the window shows, read back from the window surface (RGBA, the display's size),
// where the picture is presented through it (as with the dummy driver); else empty.
struct Pixmap;
Pixmap PresentedPicture();

// ---- draw recorder -------------------------------------------------------------------
// While on, every drawing call is recorded with the drawing state it found, whether or not
// the display is open and the image exists. Positions are as passed (before the origin);
// a line records (x1, y1) and (x2 - x1, y2 - y1) as w, h; text records its font as image.
struct DrawCall {
    enum Kind { ImageCall, RectCall, LineCall, OvalCall, PlotCall, TextCall, ClsCall } kind = ImageCall;
    int image = 0, frame = 0;
    float x = 0, y = 0, w = 0, h = 0;
    int r = 255, g = 255, b = 255;
    float alpha = 1, sx = 1, sy = 1, rot = 0;
    int blend = 1;
    std::string text;
};
void RecordDraws(bool on);
// Image and text draws queued for the rasteriser since the start, and how many of them
// were scaled or turned (the costlier paths). Benchmarks read them around a frame.
struct DrawTally {
    long long sprites = 0, scaled = 0;
};
DrawTally DrawsQueued();
// Waits until the larger sprite sources asked for so far have loaded (they load on a thread
// of their own), so that a benchmark does not time their decoding.
void WaitForLargerSources();
const std::vector<DrawCall>& RecordedDraws();
void ClearRecordedDraws();

// ---- sound memory ---------------------------------------------------------------------
// How many sounds' samples have been released so far, and how many of those while the
// mixer's lock was held (which must never happen: the device callback would wait).
struct SoundReleaseCount {
    int total = 0;
    int underLock = 0;
};
SoundReleaseCount SoundReleases();

// ---- wide loops ----------------------------------------------------------------------
// Off: the rasteriser and the stretch run their SSE2 loops even where the processor has
// AVX2, so that tests can hold the two to the same bytes; on (the start): AVX2 where there
// is any. Call it between frames.
void UseWidePaths(bool on);

}  // namespace pf
