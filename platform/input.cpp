// Keyboard, mouse, joysticks and the close request, polled. SDL's events are pumped inside
// every poll (at most once a millisecond), so any loop that polls, blocking waits included,
// sees them. Scripted events (testhooks.h) are applied in the same polls, when the frame
// they are scripted for has come.
#include "platform/input.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/gfx.h"
#include "platform/testhooks.h"

namespace pf {
namespace {

// Virtual-key numbers index gHeld and gHits from 1 to 255; 0 means no key and is ignored by Press,
// Release, KeyDown and KeyHit.
constexpr int kVks = 256;
// Slot 0 is unused; OurButton yields only 1 to 5, so 6 and 7 can be pressed only by scripted
// events.
constexpr int kButtons = 8;  // mouse buttons by our numbering (1 left, 2 right, 3 middle)
// At most this many sticks are kept, whether opened through SDL or faked.
constexpr int kSticks = 4;
// A fake stick keeps state for this many buttons; FakeJoysticks clamps its button count to it.
constexpr int kStickButtons = 64;
// JoyAxis answers axes 0 to 5 and reads any other number as 0.
constexpr int kAxes = 6;

// Holders of each virtual key: physical keys and scripted presses. Two keys may share one
// number (Return and keypad Enter; either Shift for 16).
std::array<int, kVks> gHeld{};
// Presses of each virtual key since KeyHit last read and zeroed it, so two presses between asks
// report 2.
std::array<int, kVks> gHits{};
// Scancodes SDL reported down. A second down for a held scancode is dropped, as is an up for one
// not held, so each physical key adds at most one holder to gHeld and removes only the holder it
// added.
std::array<bool, SDL_NUM_SCANCODES> gScanHeld{};
// The first virtual key pressed since the last FlushKeys; later presses never replace it, and 0
// means none yet.
int gFirstHit = 0;

// A single flag per button rather than a holder count, so either a scripted or a physical release
// clears a button that both pressed.
std::array<bool, kButtons> gMouseHeld{};
std::array<int, kButtons> gMouseHits{};
float gMouseX = 0, gMouseY = 0;  // virtual-screen pixels

// Set by SDL quit, the window's close event, Alt+F4 or a scripted Close, and cleared only by
// ClearCloseRequest.
bool gClose = false;

// Characters typed into the window, oldest first; a full queue drops what comes next.
constexpr size_t kTyped = 256;
// Ring buffer: gTypedHead is the oldest slot and gTypedCount the number queued, so the next free
// slot is (head + count) mod 256; head 250 with 10 queued puts the next code in slot 4.
std::array<int, kTyped> gTyped{};
size_t gTypedHead = 0, gTypedCount = 0;

void PushTyped(int code) {
    // Codes of 0 or below are never queued, since GetChar uses 0 to mean the queue is empty.
    if (code <= 0 || gTypedCount == kTyped) return;
    gTyped[(gTypedHead + gTypedCount) % kTyped] = code;
    ++gTypedCount;
}

// The code points of a UTF-8 text, each queued; a malformed byte is taken as it stands.
void PushTypedText(const char* text) {
    // Reading unsigned bytes lets lead bytes of 0x80 and above compare as the positive values the
    // tests below expect.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const int lead = *p;
        // The lead byte's high bits give how many continuation bytes follow: 0xC3 gives 1, 0xE2
        // gives 2, 0xF0 gives 3.
        const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        int code = lead & (0x7F >> more);
        int k = 1;
        // Each continuation byte must have the form 10xxxxxx and adds its six low bits; for 0xC3
        // 0xA9 the lead keeps 0x03 and the result is (0x03 << 6) | 0x29 = 0xE9. A terminating zero
        // byte fails the test, so the loop never reads past the end of the text.
        for (; k <= more && (p[k] & 0xC0) == 0x80; ++k) code = (code << 6) | (p[k] & 0x3F);
        // On a short or broken sequence only the lead byte is consumed, and scanning resumes at
        // the very next byte, so the characters after it are still queued.
        if (k != more + 1) {
            code = lead;
            k = 1;
        }
        PushTyped(code);
        p += k;
    }
}

// The SDL_GetTicks value at the last pump; gPumped makes the first call pump even while ticks
// still equal its starting 0.
uint32_t gLastPump = 0;
bool gPumped = false;

// A stick opened through SDL is read live from js; a fake one keeps its state in down, axis and
// hatBits, which only scripted events change.
struct Stick {
    SDL_Joystick* js = nullptr;  // null for a fake stick
    std::string name;
    // JoyDown rejects any button number at or past this count.
    int buttons = 0;
    // Whether the stick has a hat at all; JoyHat answers 0 without one.
    bool hat = false;
    // State of a fake stick.
    std::array<bool, kStickButtons> down{};
    std::array<float, kAxes> axis{};
    int hatBits = 0;
};
// The sticks in port order, never more than kSticks.
std::vector<Stick> gSticks;
// Set once the sticks have been looked for or faked, so JoyCount never searches again, even after
// a failed search.
bool gSticksOpen = false;

struct Scripted {
    int frame;
    ScriptEvent ev;
};
std::vector<Scripted> gScript;  // not yet applied, in frame order

// The Windows virtual-key number of each SDL scancode, by the key's place on the board.
// The punctuation keys follow the names the game gives them (' on 192, # on 222, ` on 223).
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> MakeVkTable() {
    // Scancodes left unset stay 0; Press ignores 0, so such keys only mark gScanHeld.
    std::array<uint8_t, SDL_NUM_SCANCODES> t{};
    for (int i = 0; i < 26; ++i) t[SDL_SCANCODE_A + i] = static_cast<uint8_t>('A' + i);
    for (int i = 0; i < 9; ++i) t[SDL_SCANCODE_1 + i] = static_cast<uint8_t>('1' + i);
    t[SDL_SCANCODE_0] = '0';
    t[SDL_SCANCODE_RETURN] = 13;
    t[SDL_SCANCODE_ESCAPE] = 27;
    t[SDL_SCANCODE_BACKSPACE] = 8;
    t[SDL_SCANCODE_TAB] = 9;
    t[SDL_SCANCODE_SPACE] = 32;
    t[SDL_SCANCODE_MINUS] = 189;
    t[SDL_SCANCODE_EQUALS] = 187;
    t[SDL_SCANCODE_LEFTBRACKET] = 219;
    t[SDL_SCANCODE_RIGHTBRACKET] = 221;
    t[SDL_SCANCODE_BACKSLASH] = 220;
    t[SDL_SCANCODE_NONUSHASH] = 222;
    t[SDL_SCANCODE_SEMICOLON] = 186;
    t[SDL_SCANCODE_APOSTROPHE] = 192;
    t[SDL_SCANCODE_GRAVE] = 223;
    t[SDL_SCANCODE_COMMA] = 188;
    t[SDL_SCANCODE_PERIOD] = 190;
    t[SDL_SCANCODE_SLASH] = 191;
    t[SDL_SCANCODE_NONUSBACKSLASH] = 226;
    t[SDL_SCANCODE_CAPSLOCK] = 20;
    for (int i = 0; i < 12; ++i) t[SDL_SCANCODE_F1 + i] = static_cast<uint8_t>(112 + i);
    for (int i = 0; i < 12; ++i) t[SDL_SCANCODE_F13 + i] = static_cast<uint8_t>(124 + i);
    t[SDL_SCANCODE_PRINTSCREEN] = 44;
    t[SDL_SCANCODE_SCROLLLOCK] = 145;
    t[SDL_SCANCODE_PAUSE] = 19;
    t[SDL_SCANCODE_INSERT] = 45;
    t[SDL_SCANCODE_HOME] = 36;
    t[SDL_SCANCODE_PAGEUP] = 33;
    t[SDL_SCANCODE_DELETE] = 46;
    t[SDL_SCANCODE_END] = 35;
    t[SDL_SCANCODE_PAGEDOWN] = 34;
    t[SDL_SCANCODE_RIGHT] = 39;
    t[SDL_SCANCODE_LEFT] = 37;
    t[SDL_SCANCODE_DOWN] = 40;
    t[SDL_SCANCODE_UP] = 38;
    t[SDL_SCANCODE_NUMLOCKCLEAR] = 144;
    t[SDL_SCANCODE_KP_DIVIDE] = 111;
    t[SDL_SCANCODE_KP_MULTIPLY] = 106;
    t[SDL_SCANCODE_KP_MINUS] = 109;
    t[SDL_SCANCODE_KP_PLUS] = 107;
    t[SDL_SCANCODE_KP_ENTER] = 13;
    for (int i = 0; i < 9; ++i) t[SDL_SCANCODE_KP_1 + i] = static_cast<uint8_t>(97 + i);
    t[SDL_SCANCODE_KP_0] = 96;
    t[SDL_SCANCODE_KP_PERIOD] = 110;
    t[SDL_SCANCODE_CLEAR] = 12;
    t[SDL_SCANCODE_APPLICATION] = 93;
    t[SDL_SCANCODE_MENU] = 93;
    t[SDL_SCANCODE_HELP] = 47;
    t[SDL_SCANCODE_SELECT] = 41;
    t[SDL_SCANCODE_EXECUTE] = 43;
    t[SDL_SCANCODE_MUTE] = 173;
    t[SDL_SCANCODE_AUDIOMUTE] = 173;
    t[SDL_SCANCODE_VOLUMEDOWN] = 174;
    t[SDL_SCANCODE_VOLUMEUP] = 175;
    t[SDL_SCANCODE_AUDIONEXT] = 176;
    t[SDL_SCANCODE_AUDIOPREV] = 177;
    t[SDL_SCANCODE_AUDIOSTOP] = 178;
    t[SDL_SCANCODE_AUDIOPLAY] = 179;
    t[SDL_SCANCODE_LCTRL] = 162;
    t[SDL_SCANCODE_RCTRL] = 163;
    t[SDL_SCANCODE_LSHIFT] = 160;
    t[SDL_SCANCODE_RSHIFT] = 161;
    t[SDL_SCANCODE_LALT] = 164;
    t[SDL_SCANCODE_RALT] = 165;
    t[SDL_SCANCODE_LGUI] = 91;
    t[SDL_SCANCODE_RGUI] = 92;
    return t;
}
// Computed at compile time, so building the table costs nothing at startup.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> kVkOf = MakeVkTable();

// Either Shift, Ctrl or Alt also holds the key number that stands for both.
int Generic(int vk) {
    // Pressing left Shift and then right Shift gives 16 two holders, so releasing one of them
    // leaves 16 held; 0 means the key has no shared number.
    switch (vk) {
        case 160: case 161: return 16;
        case 162: case 163: return 17;
        case 164: case 165: return 18;
        default: return 0;
    }
}

// Holders are counted, so a key held by two sources stays down until both release it.
void PressOne(int vk) {
    ++gHeld[vk];
    ++gHits[vk];
    if (gFirstHit == 0) gFirstHit = vk;
}
void ReleaseOne(int vk) {
    // An extra release, such as a scripted up with no matching down, leaves the count at zero
    // instead of going negative.
    if (gHeld[vk] > 0) --gHeld[vk];
}
void Press(int vk) {
    // Out-of-range numbers, including the 0 of an unmapped scancode, are ignored.
    if (vk <= 0 || vk >= kVks) return;
    PressOne(vk);
    if (const int g = Generic(vk)) PressOne(g);
}
void Release(int vk) {
    if (vk <= 0 || vk >= kVks) return;
    ReleaseOne(vk);
    if (const int g = Generic(vk)) ReleaseOne(g);
}

void MousePress(int b) {
    // The 0 that OurButton returns for an unknown SDL button is dropped here.
    if (b <= 0 || b >= kButtons) return;
    gMouseHeld[b] = true;
    ++gMouseHits[b];
}
void MouseRelease(int b) {
    if (b > 0 && b < kButtons) gMouseHeld[b] = false;
}
int OurButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 3;
        case SDL_BUTTON_X1: return 4;
        case SDL_BUTTON_X2: return 5;
        default: return 0;
    }
}

// The picture is stretched over the whole window, each axis on its own, so a window
// position scales to the virtual screen by the window's own size.
void MouseAt(Uint32 windowId, int x, int y) {
    // When the window is not found both sizes stay 0, and ToVirtual then passes the position
    // through unscaled.
    int rw = 0, rh = 0;
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &rw, &rh);
    gMouseX = ToVirtual(static_cast<float>(x), rw, VirtualWidth());
    gMouseY = ToVirtual(static_cast<float>(y), rh, VirtualHeight());
}

// Any port lookup first makes sure the sticks have been looked for, so callers need not call
// JoyCount beforehand.
Stick* StickAt(int port) {
    if (!gSticksOpen) JoyCount();
    if (port < 0 || port >= static_cast<int>(gSticks.size())) return nullptr;
    return &gSticks[static_cast<size_t>(port)];
}

// Scripted keys and clicks go through the same Press and MousePress paths as physical ones, so
// they count as holders and hits alike; scripted mouse positions are already in virtual pixels and
// skip scaling.
void Apply(const ScriptEvent& e) {
    switch (e.kind) {
        case ScriptEvent::KeyDownEv: Press(e.a); break;
        case ScriptEvent::KeyUpEv: Release(e.a); break;
        case ScriptEvent::MouseMove:
            gMouseX = e.x;
            gMouseY = e.y;
            break;
        case ScriptEvent::MouseDownEv: MousePress(e.a); break;
        case ScriptEvent::MouseUpEv: MouseRelease(e.a); break;
        case ScriptEvent::Close: gClose = true; break;
        case ScriptEvent::TypeChar: PushTyped(e.a); break;
        case ScriptEvent::JoyButtonDown:
        case ScriptEvent::JoyButtonUp:
        case ScriptEvent::JoyAxisEv:
        case ScriptEvent::JoyHatEv: {
            Stick* s = StickAt(e.port);
            if (!s || s->js) break;  // scripts drive fake sticks only
            if (e.kind == ScriptEvent::JoyAxisEv) {
                if (e.a >= 0 && e.a < kAxes) s->axis[static_cast<size_t>(e.a)] = std::clamp(e.x, -1.0f, 1.0f);
            } else if (e.kind == ScriptEvent::JoyHatEv) {
                // Only the four direction bits are kept.
                s->hatBits = e.a & 15;
            } else if (e.a >= 0 && e.a < kStickButtons) {
                // Down and up set and clear one flag; there is no holder count as for keys.
                s->down[static_cast<size_t>(e.a)] = e.kind == ScriptEvent::JoyButtonDown;
            }
            break;
        }
    }
}

// Reads the next queued event; asks the system for new ones at most once a millisecond,
// since the game polls many times a frame.
bool NextEvent(SDL_Event& ev) {
    const Uint32 now = SDL_GetTicks();
    // Ticks are milliseconds, so further polls within the same millisecond only drain what is
    // already queued without asking the system again.
    if (!gPumped || now != gLastPump) {
        gPumped = true;
        gLastPump = now;
        SDL_PumpEvents();
    }
    // Takes one event of any type off SDL's queue; false once the queue is empty.
    return SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

void PumpSdl() {
    SDL_Event ev;
    while (NextEvent(ev)) {
        switch (ev.type) {
            case SDL_QUIT: gClose = true; break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_CLOSE) gClose = true;
                break;
            case SDL_KEYDOWN: {
                // Key repeats are skipped, so holding a key counts as a single hit.
                if (ev.key.repeat) break;
                const int sc = ev.key.keysym.scancode;
                // The F4 press itself is still recorded as a key below.
                if (sc == SDL_SCANCODE_F4 && (ev.key.keysym.mod & KMOD_ALT)) gClose = true;
                if (sc <= 0 || sc >= SDL_NUM_SCANCODES || gScanHeld[static_cast<size_t>(sc)]) break;
                gScanHeld[static_cast<size_t>(sc)] = true;
                Press(kVkOf[static_cast<size_t>(sc)]);
                break;
            }
            case SDL_KEYUP: {
                const int sc = ev.key.keysym.scancode;
                // An up for a scancode not marked down, such as one held across FlushKeys, is
                // dropped, so it cannot release a holder that a script added.
                if (sc <= 0 || sc >= SDL_NUM_SCANCODES || !gScanHeld[static_cast<size_t>(sc)]) break;
                gScanHeld[static_cast<size_t>(sc)] = false;
                Release(kVkOf[static_cast<size_t>(sc)]);
                break;
            }
            // One text event may carry several UTF-8 characters.
            case SDL_TEXTINPUT: PushTypedText(ev.text.text); break;
            case SDL_MOUSEMOTION: MouseAt(ev.motion.windowID, ev.motion.x, ev.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
                // The position is updated before the press, so MouseX and MouseY read where the
                // click happened.
                MouseAt(ev.button.windowID, ev.button.x, ev.button.y);
                MousePress(OurButton(ev.button.button));
                break;
            case SDL_MOUSEBUTTONUP:
                MouseAt(ev.button.windowID, ev.button.x, ev.button.y);
                MouseRelease(OurButton(ev.button.button));
                break;
            default: break;
        }
    }
}

// gScript is sorted by frame, so the due events form a prefix, erased in one step after all are
// applied; events for frames already past apply at the next poll.
void ApplyScript() {
    const int now = FrameNumber();
    size_t n = 0;
    while (n < gScript.size() && gScript[n].frame <= now) Apply(gScript[n++].ev);
    if (n) gScript.erase(gScript.begin(), gScript.begin() + static_cast<long>(n));
}

void CloseSticks() {
    // Only sticks opened through SDL hold a device; fakes have nothing to close.
    for (Stick& s : gSticks)
        if (s.js) SDL_JoystickClose(s.js);
    gSticks.clear();
}

// Raw values run from -32768 to 32767; dividing by 32767 puts -32768 slightly below -1, which the
// clamp brings back to -1.
float AxisValue(Sint16 v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

float ToVirtual(float pos, int realSize, int virtualSize) {
    // A size of zero or below means unknown. Otherwise, a 1920-pixel-wide window on a 640-pixel
    // virtual width maps x 960 to 320.
    if (realSize <= 0 || virtualSize <= 0) return pos;
    return pos * static_cast<float>(virtualSize) / static_cast<float>(realSize);
}

int VkFromScancode(int scancode) {
    // Out-of-range scancodes give 0, as do known scancodes the table leaves unset.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return kVkOf[static_cast<size_t>(scancode)];
}

void PollEvents() {
    // SDL events apply before the scripted events due by FrameNumber(); every query below polls
    // before reading state.
    PumpSdl();
    ApplyScript();
}

bool KeyDown(int vk) {
    PollEvents();
    return vk > 0 && vk < kVks && gHeld[static_cast<size_t>(vk)] > 0;
}

int KeyHit(int vk) {
    PollEvents();
    if (vk <= 0 || vk >= kVks) return 0;
    const int n = gHits[static_cast<size_t>(vk)];
    // Reading zeroes the count, so each press is reported to only one ask.
    gHits[static_cast<size_t>(vk)] = 0;
    return n;
}

void FlushKeys() {
    PollEvents();
    // Keys physically held now read as up, and because gScanHeld is cleared their later key-up is
    // dropped; events still waiting in gScript are kept.
    gHeld.fill(0);
    gHits.fill(0);
    gScanHeld.fill(false);
    gFirstHit = 0;
    gTypedHead = gTypedCount = 0;
}

int GetChar() {
    PollEvents();
    if (gTypedCount == 0) return 0;
    // Oldest character first.
    const int code = gTyped[gTypedHead];
    gTypedHead = (gTypedHead + 1) % kTyped;
    --gTypedCount;
    return code;
}

int WaitKeyPress() {
    PollEvents();
    // Returns at once without waiting, and leaves gFirstHit set until the next FlushKeys.
    return gFirstHit;
}

bool MouseDown(int button) {
    PollEvents();
    return button > 0 && button < kButtons && gMouseHeld[static_cast<size_t>(button)];
}

int MouseHit(int button) {
    PollEvents();
    if (button <= 0 || button >= kButtons) return 0;
    const int n = gMouseHits[static_cast<size_t>(button)];
    gMouseHits[static_cast<size_t>(button)] = 0;
    return n;
}

int MouseX() {
    PollEvents();
    // The position is truncated toward zero.
    return static_cast<int>(gMouseX);
}

int MouseY() {
    PollEvents();
    return static_cast<int>(gMouseY);
}

void FlushMouse() {
    PollEvents();
    // The position is kept; only held flags and click counts are cleared.
    gMouseHeld.fill(false);
    gMouseHits.fill(0);
}

bool CloseRequested() {
    PollEvents();
    return gClose;
}

// Does not poll, so a close event still queued sets the flag again at the next poll.
void ClearCloseRequest() { gClose = false; }

// Only SIGINT and SIGQUIT are reset to their default action; every other signal keeps the
// disposition it had.
void SignalsEndTheProcess() {
    // SDL would otherwise turn these into a quit event when its video starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A shell starts background jobs with the interrupt keys' signals ignored; a tool still
    // ends on them. Termination and hang-up stay ignored where they are (nohup).
    for (int sig : {SIGINT, SIGQUIT}) ::signal(sig, SIG_DFL);
}

int JoyCount() {
    if (!gSticksOpen) {
        // Set before the attempt, so a failed joystick start is not retried and the count stays 0.
        gSticksOpen = true;
        if (SDL_WasInit(SDL_INIT_JOYSTICK) || SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
            const int n = std::min(SDL_NumJoysticks(), kSticks);
            for (int i = 0; i < n; ++i) {
                SDL_Joystick* js = SDL_JoystickOpen(i);
                // A device that fails to open is skipped, so ports number only the sticks that
                // opened.
                if (!js) continue;
                Stick s;
                s.js = js;
                const char* name = SDL_JoystickName(js);
                s.name = name ? name : "";
                // A negative count from SDL becomes 0.
                s.buttons = std::max(0, SDL_JoystickNumButtons(js));
                s.hat = SDL_JoystickNumHats(js) > 0;
                gSticks.push_back(std::move(s));
            }
        }
    }
    return static_cast<int>(gSticks.size());
}

std::string JoyName(int port) {
    const Stick* s = StickAt(port);
    return s ? s->name : std::string();
}

int JoyButtons(int port) {
    const Stick* s = StickAt(port);
    return s ? s->buttons : 0;
}

bool JoyDown(int button, int port) {
    PollEvents();
    const Stick* s = StickAt(port);
    if (!s || button < 0 || button >= s->buttons) return false;
    if (s->js) return SDL_JoystickGetButton(s->js, button) != 0;
    // A fake stick's buttons also stop at kStickButtons.
    return button < kStickButtons && s->down[static_cast<size_t>(button)];
}

float JoyAxis(int axis, int port) {
    PollEvents();
    const Stick* s = StickAt(port);
    if (!s || axis < 0 || axis >= kAxes) return 0;
    // An axis the device lacks reads 0.
    if (s->js) return axis < SDL_JoystickNumAxes(s->js) ? AxisValue(SDL_JoystickGetAxis(s->js, axis)) : 0.0f;
    return s->axis[static_cast<size_t>(axis)];
}

int JoyHat(int port) {
    PollEvents();
    const Stick* s = StickAt(port);
    if (!s || !s->hat) return 0;
    // Only the first hat is read, masked to its four direction bits.
    if (s->js) return SDL_JoystickGetHat(s->js, 0) & 15;
    return s->hatBits;
}

float JoyHatTurn(int port) {
    // Down and right together (4 | 2) give 0.375 of a turn.
    switch (JoyHat(port)) {
        case 1: return 0.0f;       // up
        case 1 | 2: return 0.125f;
        case 2: return 0.25f;      // right
        case 4 | 2: return 0.375f;
        case 4: return 0.5f;       // down
        case 4 | 8: return 0.625f;
        case 8: return 0.75f;      // left
        case 1 | 8: return 0.875f;
        default: return -1.0f;     // centred, no hat, or an impossible mix
    }
}

// ---- scripted input ------------------------------------------------------------------

void ScriptAt(int frame, const ScriptEvent& ev) {
    // upper_bound places the event after any already scripted for the same frame, so same-frame
    // events apply in the order they were added.
    const auto at = std::upper_bound(gScript.begin(), gScript.end(), frame,
                                     [](int f, const Scripted& s) { return f < s.frame; });
    gScript.insert(at, Scripted{frame, ev});
}

void ScriptKey(int frame, int vk, int hold) {
    ScriptEvent down{ScriptEvent::KeyDownEv};
    down.a = vk;
    ScriptEvent up{ScriptEvent::KeyUpEv};
    up.a = vk;
    ScriptAt(frame, down);
    // A negative hold becomes 0; frame 10 with hold 3 puts the down at 10 and the up at 13, and
    // with hold 0 both apply in one poll, down first, so a hit is counted but the key is never
    // seen held.
    ScriptAt(frame + std::max(hold, 0), up);
}

void ClearScript() { gScript.clear(); }

// Replaces any sticks already opened; setting gSticksOpen keeps JoyCount from opening real devices
// afterwards. Names past the fourth are ignored, and every fake reports a hat.
void FakeJoysticks(const std::vector<std::string>& names, int buttons) {
    CloseSticks();
    gSticksOpen = true;
    for (size_t i = 0; i < names.size() && i < kSticks; ++i) {
        Stick s;
        s.name = names[i];
        s.buttons = std::clamp(buttons, 0, kStickButtons);
        s.hat = true;
        gSticks.push_back(std::move(s));
    }
}

}  // namespace pf
