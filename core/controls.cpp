#include "core/controls.h"

#include <algorithm>

#include "platform/input.h"

std::array<int, 101> KeyV{};
std::array<std::string, 5> Stick{};
std::array<int, 5> StickBut{};
std::array<float, 5> StickX{}, StickY{}, StickZ{}, StickU{}, StickV{}, StickR{};
std::array<int, 5> StickHat{};
std::array<int, 5> StickOn{};
int StickCount = 0;

namespace {
// The platform's axes are x, y, z, r, u, v.
constexpr int AxisX = 0, AxisY = 1, AxisZ = 2, AxisR = 3, AxisU = 4, AxisV = 5;
}  // namespace

void CreateSticks() {
    Stick.fill("");
    StickBut.fill(0);
    for (auto* t : {&StickX, &StickY, &StickZ, &StickU, &StickV, &StickR}) t->fill(0);
    StickHat.fill(0);
    StickOn.fill(0);
    StickCount = std::min(pf::JoyCount(), 4);
    for (int s = 1; s <= StickCount; ++s) {
        const int port = s - 1;
        StickBut[s] = pf::JoyButtons(port);
        Stick[s] = pf::JoyName(port);
        StickX[s] = pf::JoyAxis(AxisX, port);
        StickY[s] = pf::JoyAxis(AxisY, port);
        StickZ[s] = pf::JoyAxis(AxisZ, port);
        StickU[s] = pf::JoyAxis(AxisU, port);
        StickV[s] = pf::JoyAxis(AxisV, port);
        StickR[s] = pf::JoyAxis(AxisR, port);
        StickOn[s] = 1;
        // A hat pushed at start-up, or a stick without one, never gives hat input.
        if (pf::JoyHatTurn(port) == -1.0f) StickHat[s] = 1;
    }
}

void SetDefaultKeys() {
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

namespace {
constexpr float kDeadZone = 0.3f;

float Rest(int s, int axisPart) {
    switch (axisPart) {
        case 0: return StickY[static_cast<size_t>(s)];
        case 1: return StickX[static_cast<size_t>(s)];
        case 2: return StickZ[static_cast<size_t>(s)];
        case 3: return StickU[static_cast<size_t>(s)];
        case 4: return StickV[static_cast<size_t>(s)];
        default: return StickR[static_cast<size_t>(s)];
    }
}

// Parts 0..11 read the axes Y, X, Z, U, V, R in pairs (minus, plus).
float Reading(int s, int axisPart) {
    static const int kPlatformAxis[6] = {AxisY, AxisX, AxisZ, AxisU, AxisV, AxisR};
    return pf::JoyAxis(kPlatformAxis[axisPart], s - 1);
}

bool AxisHeld(int s, int part) {
    const int a = part / 2;
    const float v = Reading(s, a);
    return part % 2 == 0 ? v < Rest(s, a) - kDeadZone : v > Rest(s, a) + kDeadZone;
}

bool HatHeld(int s, int part) {
    if (StickHat[static_cast<size_t>(s)] != 1) return false;
    const float h = pf::JoyHatTurn(s - 1);
    switch (part) {
        case 20: return h >= 0 && (h < 0.2f || h > 0.8f);
        case 25: return h > 0.1f && h < 0.4f;
        case 28: return h > 0.3f && h < 0.7f;
        case 23: return h > 0.6f && h < 0.9f;
        default: return false;
    }
}

struct KeyRow {
    int code;
    const char* name;
};
constexpr KeyRow kKeyNames[] = {
    {1, "Left Mousebutton"}, {2, "Right Mousebutton"}, {3, "Middle Mousebutton"},
    {8, "Backspace"}, {9, "Tab"}, {12, "Clear"}, {13, "Return"}, {19, "Pause"},
    {20, "CapsLock"}, {27, "Escape"}, {32, "Space"}, {33, "Page Up"}, {34, "Page Down"},
    {35, "End"}, {36, "Home"}, {37, "Left"}, {38, "Up"}, {39, "Right"}, {40, "Down"},
    {41, "Select"}, {42, "Print"}, {43, "Execute"}, {44, "Screen"}, {45, "Insert"},
    {46, "Delete"}, {47, "Help"}, {91, "Sys Left"}, {92, "Sys Right"}, {106, "*"},
    {107, "+"}, {109, "-"}, {110, "."}, {111, "/"}, {144, "NumLock"}, {145, "ScrollLock"},
    {160, "LShift"}, {161, "RShift"}, {162, "LControl"}, {163, "RControl"}, {164, "LAlt"},
    {165, "RAlt"}, {173, "Mute"}, {174, "Volume Down"}, {175, "Volume Up"}, {186, ";"},
    {187, "="}, {188, ","}, {189, "-"}, {190, "."}, {191, "/"}, {192, "'"}, {219, "["},
    {220, "\\"}, {221, "]"}, {222, "#"}, {223, "`"}, {226, "\\"},
};

// The keyboard's name for a key number, or nullptr when it has none.
const char* KeyboardName(int code) {
    static std::array<std::string, 256> runs = [] {
        std::array<std::string, 256> t{};
        for (int c = 48; c <= 57; ++c) t[static_cast<size_t>(c)] = std::string(1, static_cast<char>(c));
        for (int c = 65; c <= 90; ++c) t[static_cast<size_t>(c)] = std::string(1, static_cast<char>(c));
        for (int c = 96; c <= 105; ++c) t[static_cast<size_t>(c)] = std::string(1, static_cast<char>('0' + c - 96));
        for (int c = 112; c <= 123; ++c) t[static_cast<size_t>(c)] = "F" + std::to_string(c - 111);
        for (const KeyRow& r : kKeyNames) t[static_cast<size_t>(r.code)] = r.name;
        return t;
    }();
    if (code < 0 || code > 255 || runs[static_cast<size_t>(code)].empty()) return nullptr;
    return runs[static_cast<size_t>(code)].c_str();
}
}  // namespace

int key(int code) {
    if (code > 9 && code < 255 && pf::KeyDown(code)) return 1;
    if (code <= 299) return 0;
    const int s = code / 50 - 5;
    const int part = code % 50;
    if (s > 4 || StickOn[static_cast<size_t>(s)] == 0) return 0;
    if (part <= 11) return AxisHeld(s, part) ? 1 : 0;
    if (part == 20 || part == 25 || part == 28 || part == 23) return HatHeld(s, part) ? 1 : 0;
    if (part >= 30) return pf::JoyDown(part - 30, s - 1) ? 1 : 0;
    return 0;
}

int PlayKey(int control, int player) {
    (void)player;  // every binding set counts for every player
    if (control < 0 || control > 19) return 0;
    for (int set = 0; set < 4; ++set)
        if (key(KeyV[static_cast<size_t>(control + set * KeySet)]) == 1) return 1;
    return 0;
}

int GetKey() {
    if (pf::KeyDown(122) || pf::KeyDown(123)) return 0;
    for (int k = 1; k <= 255; ++k)
        if (pf::KeyDown(k)) return k;
    const int sticks = StickCount;
    for (int s = 1; s <= sticks; ++s) {
        if (StickOn[static_cast<size_t>(s)] == 0) continue;
        const int base = 250 + 50 * s;
        for (int part = 0; part <= 11; ++part)
            if (AxisHeld(s, part)) return base + part;
        if (StickHat[static_cast<size_t>(s)] == 1) {
            const float h = pf::JoyHatTurn(s - 1);
            if (h == 0.0f) return base + 20;
            if (h == 0.25f) return base + 25;
            if (h == 0.5f) return base + 28;
            if (h == 0.75f) return base + 23;
        }
        const int buttons = std::min(StickBut[static_cast<size_t>(s)], 19);
        for (int b = 0; b < buttons; ++b)
            if (pf::JoyDown(b, s - 1)) return base + 30 + b;
    }
    return 0;
}

std::string KeyName(int code) {
    if (const char* n = KeyboardName(code)) return n;
    static const char* const kParts[12] = {"Y-", "Y+", "X-", "X+", "Z-", "Z+",
                                           "U-", "U+", "V-", "V+", "R-", "R+"};
    const int p = code % 50;  // takes the sign of the code
    if (p >= 0 && p <= 11) return kParts[p];
    if (p == 20) return "Up";
    if (p == 25) return "Right";
    if (p == 28) return "Down";
    if (p == 23) return "Left";
    return std::to_string(p - 30);
}
