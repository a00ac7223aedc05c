/*
 * Holds the binding table KeyV and the joystick tables, and turns input codes into held or not
 * held. CreateSticks takes stock of the sticks and their rest readings once. Until it has run,
 * every StickOn entry is 0, so key reports no joystick code held. key splits a code into stick and
 * part, and judges axis parts against the rest readings rather than against zero. GetKey produces
 * codes in the same encoding when a control is learned, KeyName names them, and PlayKey reads a
 * control's four bindings through key.
 */
#include "core/controls.h"

#include <algorithm>

#include "platform/input.h"

// The four binding sets of 20 slots each fill indices 0..79, the only ones PlayKey reaches.
std::array<int, 101> KeyV{};
std::array<std::string, 5> Stick{};
std::array<int, 5> StickBut{};
std::array<float, 5> StickX{}, StickY{}, StickZ{}, StickU{}, StickV{}, StickR{};
std::array<int, 5> StickHat{};
std::array<int, 5> StickOn{};
int StickCount = 0;

namespace {
// The platform numbers its axes x, y, z, r, u, v.
constexpr int AxisX = 0, AxisY = 1, AxisZ = 2, AxisR = 3, AxisU = 4, AxisV = 5;

// On a stick resting at 0.1, a minus part counts as held below -0.2 and a plus part above 0.4.
constexpr float Dead = 0.3f;  // how far from rest an axis must go to count

// These match the names MakeKeyNames places at 112 + i for F11 and F12.
constexpr int VkF11 = 122, VkF12 = 123;

// Axis parts in learning order: part of the minus direction (plus is the next part), the
// platform axis, and the stick's rest table.
struct AxisPart {
    int part;
    int axis;
    std::array<float, 5>* rest;
};
// GetKey tries the axes in this order (Y, X, Z, U, V, R), so when several are pushed at once the
// earlier axis wins.
const std::array<AxisPart, 6> kAxisParts{{
    {0, AxisY, &StickY},
    {2, AxisX, &StickX},
    {4, AxisZ, &StickZ},
    {6, AxisU, &StickU},
    {8, AxisV, &StickV},
    {10, AxisR, &StickR},
}};

// Parts 0..11 map two to an axis: part 7 gives entry 3, the U axis, and being odd it is the plus
// direction.
const AxisPart& AxisOfPart(int part) { return kAxisParts[static_cast<size_t>(part / 2)]; }

// Indexed by part in the same order as kAxisParts: entry 2n is that axis's minus direction, 2n + 1
// its plus.
const char* const kAxisNames[12] = {"Y-", "Y+", "X-", "X+", "Z-", "Z+",
                                    "U-", "U+", "V-", "V+", "R-", "R+"};

// Names of the keys the game can bind, by virtual-key number; null where a key has none.
std::array<const char*, 256> MakeKeyNames() {
    std::array<const char*, 256> n{};
    static const char* const digits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const letters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                            "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                            "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const fkeys[12] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                          "F7", "F8", "F9", "F10", "F11", "F12"};
    for (int i = 0; i < 10; ++i) {
        // Top-row digits sit at 48..57 and keypad digits at 96..105, and both share one name, so a
        // shown name cannot tell them apart.
        n[static_cast<size_t>(48 + i)] = digits[i];
        n[static_cast<size_t>(96 + i)] = digits[i];  // keypad
    }
    for (int i = 0; i < 26; ++i) n[static_cast<size_t>(65 + i)] = letters[i];
    for (int i = 0; i < 12; ++i) n[static_cast<size_t>(112 + i)] = fkeys[i];
    const std::pair<int, const char*> single[] = {
        {1, "Left Mousebutton"}, {2, "Right Mousebutton"}, {3, "Middle Mousebutton"},
        {8, "Backspace"}, {9, "Tab"}, {12, "Clear"}, {13, "Return"}, {19, "Pause"},
        {20, "CapsLock"}, {27, "Escape"},
        {32, "Space"}, {33, "Page Up"}, {34, "Page Down"}, {35, "End"}, {36, "Home"},
        {37, "Left"}, {38, "Up"}, {39, "Right"}, {40, "Down"},
        {41, "Select"}, {42, "Print"}, {43, "Execute"}, {44, "Screen"}, {45, "Insert"},
        {46, "Delete"}, {47, "Help"}, {91, "Sys Left"}, {92, "Sys Right"},
        {106, "*"}, {107, "+"}, {109, "-"}, {110, "."}, {111, "/"}, {144, "NumLock"},
        {145, "ScrollLock"},
        {160, "LShift"}, {161, "RShift"}, {162, "LControl"}, {163, "RControl"},
        {164, "LAlt"}, {165, "RAlt"}, {173, "Mute"}, {174, "Volume Down"},
        {175, "Volume Up"},
        {186, ";"}, {187, "="}, {188, ","}, {189, "-"}, {190, "."}, {191, "/"}, {192, "'"},
        {219, "["}, {220, "\\"}, {221, "]"}, {222, "#"}, {223, "`"}, {226, "\\"},
    };
    // Some names repeat at different numbers, such as "-" at 109 and 189 and "." at 110 and 190.
    for (const auto& [k, name] : single) n[static_cast<size_t>(k)] = name;
    return n;
}
const std::array<const char*, 256> kKeyNames = MakeKeyNames();

bool AxisHeld(int s, int part) {
    const AxisPart& a = AxisOfPart(part);
    const float v = pf::JoyAxis(a.axis, s - 1);
    // CreateSticks read this rest value, so a stick pushed at start-up keeps that push as its
    // centre.
    const float rest = (*a.rest)[static_cast<size_t>(s)];
    // Even parts are minus directions and odd parts plus, with the dead zone measured from the
    // rest reading.
    return part % 2 == 0 ? v < rest - Dead : v > rest + Dead;
}

bool HatHeld(int s, int part) {
    if (StickHat[static_cast<size_t>(s)] != 1) return false;
    const float h = pf::JoyHatTurn(s - 1);
    // The ranges overlap, so a diagonal holds two parts: a turn of 0.125 holds both 20 (up) and 25
    // (right), while -1 holds none.
    switch (part) {
        case 20: return h >= 0 && (h < 0.2f || h > 0.8f);
        case 25: return h > 0.1f && h < 0.4f;
        case 28: return h > 0.3f && h < 0.7f;
        case 23: return h > 0.6f && h < 0.9f;
        default: return false;
    }
}
}  // namespace

int KeyNameCount() {
    int n = 0;
    // Counts the non-null entries, so each digit name counts twice: once for the top row and once
    // for the keypad.
    for (const char* k : kKeyNames) n += k != nullptr;
    return n;
}

void CreateSticks() {
    // Every table is cleared first so that entries from an earlier call do not linger past a
    // smaller count.
    Stick.fill("");
    StickBut.fill(0);
    for (auto* t : {&StickX, &StickY, &StickZ, &StickU, &StickV, &StickR}) t->fill(0);
    StickHat.fill(0);
    StickOn.fill(0);
    // Only four sticks fit the codes 300..499, so any more are ignored, and a negative count gives
    // none.
    StickCount = std::clamp(pf::JoyCount(), 0, 4);
    for (int s = 1; s <= StickCount; ++s) {
        const int port = s - 1;
        // Entry s holds stick s, while the platform numbers its ports from 0, so stick 1 is port
        // 0.
        const auto e = static_cast<size_t>(s);
        StickBut[e] = pf::JoyButtons(port);
        Stick[e] = pf::JoyName(port);
        StickX[e] = pf::JoyAxis(AxisX, port);
        StickY[e] = pf::JoyAxis(AxisY, port);
        StickZ[e] = pf::JoyAxis(AxisZ, port);
        StickU[e] = pf::JoyAxis(AxisU, port);
        StickV[e] = pf::JoyAxis(AxisV, port);
        StickR[e] = pf::JoyAxis(AxisR, port);
        StickOn[e] = 1;
        // A hat pushed at start-up, or a stick without one, never gives hat input.
        if (pf::JoyHatTurn(port) == -1.0f) StickHat[e] = 1;
    }
}

void SetDefaultKeys() {
    // Clearing the whole table leaves sets 2 to 4 unbound; the defaults go into set 1, whose index
    // equals the control slot.
    KeyV.fill(0);
    KeyV[CtlUp] = 38;
    KeyV[CtlLeft] = 37;
    KeyV[CtlRight] = 39;
    KeyV[CtlDown] = 40;
    KeyV[CtlButton1] = 90;  // Z
    KeyV[CtlButton2] = 88;  // X
    KeyV[CtlButton3] = 67;  // C
    KeyV[CtlButton4] = 86;  // V
}

int key(int code) {
    // Keyboard codes are read only in 10..254, so codes 1..9 and 255 never read as held.
    if (code > 9 && code < 255 && pf::KeyDown(code)) return 1;
    // Every other code up to 299, including 0 and negative codes, reads as unbound.
    if (code <= 299) return 0;
    // Example: 357 gives stick 7 - 5 = 2 and part 7, the U+ direction. Codes from 500 up give a
    // stick above 4 and are refused.
    const int s = code / 50 - 5;
    const int part = code % 50;
    if (s > 4 || StickOn[static_cast<size_t>(s)] == 0) return 0;
    if (part <= 11) return AxisHeld(s, part) ? 1 : 0;
    if (part >= 20 && part <= 29) return HatHeld(s, part) ? 1 : 0;
    // Parts 30..49 are buttons 0..19.
    if (part >= 30) return pf::JoyDown(part - 30, s - 1) ? 1 : 0;
    // Parts 12..19 match none of the tests above and end here.
    return 0;
}

int PlayKey(int control, int player) {
    (void)player;  // every binding set counts for every player
    // A caller's slot outside 0..19 would reach past the table's four sets.
    if (control < 0 || control > 19) return 0;
    // The sets sit 20 apart: control 3 (left) is read at 3, 23, 43 and 63, and any one of them
    // held is enough.
    for (int set = 0; set < 4; ++set)
        if (key(KeyV[static_cast<size_t>(control + KeySet * set)]) == 1) return 1;
    return 0;
}

int GetKey() {
    // The frame routine's hot keys: neither can be learned, nor anything while one is held.
    if (pf::KeyDown(VkF11) || pf::KeyDown(VkF12)) return 0;
    // Keys win over sticks, and lower numbers over higher ones; the mouse buttons 1..3 are
    // included.
    for (int k = 1; k <= 255; ++k)
        if (pf::KeyDown(k)) return k;
    const int count = StickCount;
    for (int s = 1; s <= count; ++s) {
        const auto e = static_cast<size_t>(s);
        if (StickOn[e] == 0) continue;
        // Uses the same encoding that key decodes, so stick 1's parts start at 300.
        const int base = 250 + 50 * s;
        for (const AxisPart& a : kAxisParts) {
            // Minus is tried before plus on each axis.
            if (AxisHeld(s, a.part)) return base + a.part;
            if (AxisHeld(s, a.part + 1)) return base + a.part + 1;
        }
        if (StickHat[e] == 1) {
            // Only the four straight directions are learned, never a diagonal.
            const float h = pf::JoyHatTurn(s - 1);
            if (h == 0.0f) return base + 20;
            if (h == 0.25f) return base + 25;
            if (h == 0.5f) return base + 28;
            if (h == 0.75f) return base + 23;
        }
        // Only buttons 0..18 are learned, which gives codes up to base + 48.
        for (int b = 0; b < StickBut[e] && b < 19; ++b)
            if (pf::JoyDown(b, s - 1)) return base + 30 + b;
    }
    return 0;
}

std::string KeyName(int code) {
    if (code >= 0 && code < 256 && kKeyNames[static_cast<size_t>(code)])
        return kKeyNames[static_cast<size_t>(code)];
    const int p = code % 50;  // takes the code's sign
    // Joystick codes reduce to their part: 357 gives 7, shown as "U+". Any code missing from the
    // name table also takes this path.
    if (p >= 0 && p <= 11) return kAxisNames[p];
    if (p == 20) return "Up";
    if (p == 25) return "Right";
    if (p == 28) return "Down";
    if (p == 23) return "Left";
    // Button parts show as the button number: 333 gives part 33 and reads "3".
    return std::to_string(p - 30);
}
