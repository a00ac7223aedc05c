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
