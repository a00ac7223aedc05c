// Input codes, the binding sets, the joystick tables, binding search and key names.
#include <SDL.h>
#include <gtest/gtest.h>

#include "core/controls.h"
#include "platform/input.h"
#include "platform/testhooks.h"

namespace {

constexpr int AxisX = 0, AxisY = 1, AxisZ = 2, AxisR = 3, AxisU = 4, AxisV = 5;
constexpr int HatUp = 1, HatRight = 2, HatDown = 4, HatLeft = 8;

// Scripted input applied at the next poll.
void Now(const pf::ScriptEvent& ev) { pf::ScriptAt(pf::FrameNumber(), ev); }
void Hold(int vk) { Now({pf::ScriptEvent::KeyDownEv, vk}); }
void Release(int vk) { Now({pf::ScriptEvent::KeyUpEv, vk}); }
void Axis(int port, int axis, float v) {
    pf::ScriptEvent e{pf::ScriptEvent::JoyAxisEv, axis, v};
    e.port = port;
    Now(e);
}
void Hat(int port, int bits) {
    pf::ScriptEvent e{pf::ScriptEvent::JoyHatEv, bits};
    e.port = port;
    Now(e);
}
void Button(int port, int b, bool down) {
    pf::ScriptEvent e{down ? pf::ScriptEvent::JoyButtonDown : pf::ScriptEvent::JoyButtonUp, b};
    e.port = port;
    Now(e);
}

class Controls : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        pf::ClearScript();
        pf::FlushKeys();
        pf::FakeJoysticks({});
        CreateSticks();
        SetDefaultKeys();
    }
    void TearDown() override {
        pf::ClearScript();
        pf::FlushKeys();
        pf::FakeJoysticks({});
        CreateSticks();
        KeyV.fill(0);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    // Sticks with every axis at rest at 0 and the hat centred, taken stock of.
    static void Sticks(int n, int buttons = 12) {
        std::vector<std::string> names;
        for (int i = 1; i <= n; ++i) names.push_back("Pad " + std::to_string(i));
        pf::FakeJoysticks(names, buttons);
        CreateSticks();
    }
};

TEST(KeyNames, KeyboardTableAndJoystickParts) {
    struct Row {
        int code;
        const char* name;
    };
    const Row rows[] = {
        // Keyboard rows.
        {13, "Return"}, {19, "Pause"}, {47, "Help"}, {96, "0"}, {105, "9"}, {48, "0"},
        {57, "9"}, {65, "A"}, {90, "Z"}, {112, "F1"}, {123, "F12"}, {1, "Left Mousebutton"},
        {2, "Right Mousebutton"}, {3, "Middle Mousebutton"}, {8, "Backspace"}, {9, "Tab"},
        {12, "Clear"}, {20, "CapsLock"}, {27, "Escape"}, {32, "Space"}, {33, "Page Up"},
        {34, "Page Down"}, {37, "Left"}, {38, "Up"}, {39, "Right"}, {40, "Down"},
        {41, "Select"}, {44, "Screen"}, {46, "Delete"}, {91, "Sys Left"}, {92, "Sys Right"},
        {106, "*"}, {107, "+"}, {109, "-"}, {110, "."}, {111, "/"}, {144, "NumLock"},
        {145, "ScrollLock"}, {160, "LShift"}, {165, "RAlt"}, {173, "Mute"},
        {174, "Volume Down"}, {175, "Volume Up"}, {186, ";"}, {187, "="}, {188, ","},
        {189, "-"}, {190, "."}, {191, "/"}, {192, "'"}, {219, "["}, {220, "\\"}, {221, "]"},
        {222, "#"}, {223, "`"}, {226, "\\"},
        // Everything else by its part: codes without a row, joystick codes, negatives.
        {0, "Y-"}, {300, "Y-"}, {311, "R+"}, {323, "Left"}, {320, "Up"}, {325, "Right"},
        {328, "Down"}, {330, "0"}, {349, "19"}, {312, "-18"}, {16, "-14"}, {-1, "-31"},
        {10, "R-"}, {14, "-16"}, {255, "Z+"}, {4, "Z-"}, {500, "Y-"}, {-30, "-60"},
        {-2147483647 - 1, "-78"},
    };
    for (const Row& r : rows) EXPECT_EQ(KeyName(r.code), r.name) << "code " << r.code;
    EXPECT_EQ(KeyNameCount(), 115);
    // Every stick names a part alike.
    for (int part = 0; part < 50; ++part)
        for (int s = 2; s <= 4; ++s)
            EXPECT_EQ(KeyName(250 + 50 * s + part), KeyName(300 + part)) << part;
}

TEST_F(Controls, KeysOnlyFrom10To254Count) {
    for (int vk : {9, 10, 254, 255}) Hold(vk);
    EXPECT_EQ(key(0), 0);
    EXPECT_EQ(key(9), 0);
    EXPECT_EQ(key(10), 1);
    EXPECT_EQ(key(254), 1);
    EXPECT_EQ(key(255), 0);
    EXPECT_EQ(key(299), 0);
    EXPECT_EQ(key(-5), 0);
    Release(10);
    EXPECT_EQ(key(10), 0);
}

TEST_F(Controls, PlayKeyAsksAllFourSetsForEveryPlayer) {
    KeyV.fill(0);
    // Control slot, binding set (1..4), bound key.
    struct Row {
        int control, set, vk;
    };
    const Row rows[] = {
        {CtlUp, 1, 87}, {CtlLeft, 2, 65}, {CtlRight, 3, 68}, {CtlDown, 4, 83},
        {CtlButton1, 3, 74}, {CtlButton4, 4, 76},
    };
    for (const Row& r : rows) {
        KeyV.fill(0);
        KeyV[static_cast<size_t>(r.control + KeySet * (r.set - 1))] = r.vk;
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(PlayKey(r.control, p), 0);
        Hold(r.vk);
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(PlayKey(r.control, p), 1) << "control " << r.control << " set " << r.set;
        // The other controls stay up.
        EXPECT_EQ(PlayKey(r.control == CtlUp ? CtlDown : CtlUp, 1), 0);
        Release(r.vk);
        EXPECT_EQ(PlayKey(r.control, 1), 0);
    }
    // A control whose bindings are all 0 is never held, whatever is pressed.
    KeyV.fill(0);
    Hold(38);
    for (int c = 0; c < 20; ++c) EXPECT_EQ(PlayKey(c, 1), 0);
    Release(38);
    // Slots outside a set's 20 are not controls.
    EXPECT_EQ(PlayKey(-1, 1), 0);
    EXPECT_EQ(PlayKey(20, 1), 0);
}

TEST_F(Controls, DefaultsAreTheCursorKeysAndZXCV) {
    const std::pair<int, int> defaults[] = {{CtlUp, 38},      {CtlLeft, 37},    {CtlRight, 39},
                                            {CtlDown, 40},    {CtlButton1, 90}, {CtlButton2, 88},
                                            {CtlButton3, 67}, {CtlButton4, 86}};
    int bound = 0;
    for (int v : KeyV) bound += v != 0;
    EXPECT_EQ(bound, 8);
    for (auto [control, vk] : defaults) {
        EXPECT_EQ(KeyV[static_cast<size_t>(control)], vk);
        Hold(vk);
        EXPECT_EQ(PlayKey(control, 2), 1);
        Release(vk);
    }
}

TEST_F(Controls, JoystickPartsAgainstTheirRestReadings) {
    // Stick 1 starts with its Y axis pushed to 0.5: its limits are measured from there.
    pf::FakeJoysticks({"Pad 1", "Pad 2"}, 12);
    Axis(0, AxisY, 0.5f);
    CreateSticks();
    ASSERT_EQ(StickCount, 2);
    EXPECT_EQ(Stick[1], "Pad 1");
    EXPECT_EQ(Stick[2], "Pad 2");
    EXPECT_EQ(StickBut[2], 12);
    EXPECT_FLOAT_EQ(StickY[1], 0.5f);
    EXPECT_EQ(StickHat[1], 1);
    EXPECT_EQ(StickOn[1], 1);
    EXPECT_EQ(StickOn[3], 0);

    EXPECT_EQ(key(301), 0);  // 0.5 is rest
    Axis(0, AxisY, 0.79f);
    EXPECT_EQ(key(301), 0);
    Axis(0, AxisY, 0.81f);
    EXPECT_EQ(key(301), 1);
    Axis(0, AxisY, 0.21f);
    EXPECT_EQ(key(300), 0);
    Axis(0, AxisY, 0.19f);
    EXPECT_EQ(key(300), 1);
    Axis(0, AxisY, 0.5f);

    // Each axis of stick 2 by its part, both directions.
    struct Row {
        int axis, minusPart;
    };
    for (Row r : {Row{AxisY, 0}, Row{AxisX, 2}, Row{AxisZ, 4}, Row{AxisU, 6}, Row{AxisV, 8},
                  Row{AxisR, 10}}) {
        const int base = 350;
        Axis(1, r.axis, -0.31f);
        EXPECT_EQ(key(base + r.minusPart), 1) << r.axis;
        EXPECT_EQ(key(base + r.minusPart + 1), 0) << r.axis;
        EXPECT_EQ(key(300 + r.minusPart), 0) << "stick 1 stays";
        Axis(1, r.axis, 0.31f);
        EXPECT_EQ(key(base + r.minusPart), 0) << r.axis;
        EXPECT_EQ(key(base + r.minusPart + 1), 1) << r.axis;
        Axis(1, r.axis, 0.3f);
        EXPECT_EQ(key(base + r.minusPart + 1), 0) << "the limit itself does not count";
        Axis(1, r.axis, 0);
    }

    // Buttons; parts 12..19 and the hat numbers between the directions are never held.
    Button(1, 4, true);
    EXPECT_EQ(key(384), 1);
    EXPECT_EQ(key(334), 0);
    Button(1, 4, false);
    EXPECT_EQ(key(384), 0);
    for (int part : {12, 19, 21, 22, 24, 26, 27, 29}) EXPECT_EQ(key(300 + part), 0) << part;

    // A stick switched off, a stick not there, codes past the fourth stick.
    Button(0, 0, true);
    EXPECT_EQ(key(330), 1);
    StickOn[1] = 0;
    EXPECT_EQ(key(330), 0);
    StickOn[1] = 1;
    EXPECT_EQ(key(430), 0);  // stick 3
    for (int code : {500, 530, 1000, 2147483647}) EXPECT_EQ(key(code), 0);
}

TEST_F(Controls, HatDirectionsAndDiagonals) {
    Sticks(1);
    struct Row {
        int bits;
        bool up, right, down, left;
        int learned;
    };
    const Row rows[] = {
        {0, false, false, false, false, 0},
        {HatUp, true, false, false, false, 320},
        {HatRight, false, true, false, false, 325},
        {HatDown, false, false, true, false, 328},
        {HatLeft, false, false, false, true, 323},
        {HatUp | HatRight, true, true, false, false, 0},
        {HatRight | HatDown, false, true, true, false, 0},
        {HatDown | HatLeft, false, false, true, true, 0},
        {HatLeft | HatUp, true, false, false, true, 0},
    };
    for (const Row& r : rows) {
        Hat(0, r.bits);
        EXPECT_EQ(key(320), r.up ? 1 : 0) << r.bits;
        EXPECT_EQ(key(325), r.right ? 1 : 0) << r.bits;
        EXPECT_EQ(key(328), r.down ? 1 : 0) << r.bits;
        EXPECT_EQ(key(323), r.left ? 1 : 0) << r.bits;
        EXPECT_EQ(GetKey(), r.learned) << r.bits;
    }
    Hat(0, 0);
    // A hat pushed at start-up never counts.
    Hat(0, HatUp);
    CreateSticks();
    EXPECT_EQ(StickHat[1], 0);
    Hat(0, HatRight);
    EXPECT_EQ(key(325), 0);
    EXPECT_EQ(GetKey(), 0);
}

TEST_F(Controls, GetKeyOrder) {
    EXPECT_EQ(GetKey(), 0);
    Hold(88);
    Hold(67);
    EXPECT_EQ(GetKey(), 67);  // the lower key number first
    Hold(122);
    EXPECT_EQ(GetKey(), 0);  // F11 hides everything
    Release(122);
    Hold(123);
    EXPECT_EQ(GetKey(), 0);
    Release(123);
    Release(67);
    EXPECT_EQ(GetKey(), 88);
    Hold(8);
    EXPECT_EQ(GetKey(), 8);  // Backspace comes back as itself
    Release(8);

    Sticks(2);
    Axis(0, AxisX, 1.0f);
    EXPECT_EQ(GetKey(), 88);  // a key before any stick
    Release(88);
    EXPECT_EQ(GetKey(), 303);
    Axis(0, AxisY, 1.0f);
    EXPECT_EQ(GetKey(), 301);  // Y before X
    Axis(0, AxisY, -1.0f);
    EXPECT_EQ(GetKey(), 300);  // minus before plus
    Axis(1, AxisR, -1.0f);
    EXPECT_EQ(GetKey(), 300);  // stick 1 before stick 2
    StickOn[1] = 0;
    EXPECT_EQ(GetKey(), 360);  // a switched-off stick is skipped
    StickOn[1] = 1;
    Axis(0, AxisY, 0);
    Axis(0, AxisX, 0);
    Axis(1, AxisR, 0);
    EXPECT_EQ(GetKey(), 0);
    // Axes before the hat, the hat before buttons.
    Button(0, 3, true);
    EXPECT_EQ(GetKey(), 333);
    Hat(0, HatDown);
    EXPECT_EQ(GetKey(), 328);
    Axis(0, AxisV, 0.9f);
    EXPECT_EQ(GetKey(), 309);
}

TEST_F(Controls, ButtonsLearnedBelowNineteen) {
    Sticks(1, 12);
    for (int b = 0; b < 12; ++b) {
        Button(0, b, true);
        EXPECT_EQ(GetKey(), 330 + b);
        Button(0, b, false);
    }
    Sticks(1, 24);
    Button(0, 18, true);
    EXPECT_EQ(GetKey(), 348);
    Button(0, 18, false);
    Button(0, 19, true);
    EXPECT_EQ(GetKey(), 0);   // never learned
    EXPECT_EQ(key(349), 1);   // but held when the settings file binds it
    Button(0, 19, false);
}

TEST_F(Controls, AtMostFourSticks) {
    Sticks(5);
    EXPECT_EQ(StickCount, 4);
    EXPECT_EQ(Stick[4], "Pad 4");
    // No joystick at all: every joystick code is up, bindings to them stay.
    pf::FakeJoysticks({});
    CreateSticks();
    EXPECT_EQ(StickCount, 0);
    KeyV[CtlButton1 + KeySet] = 330;
    EXPECT_EQ(key(300), 0);
    EXPECT_EQ(PlayKey(CtlButton1, 1), 0);
    EXPECT_EQ(KeyV[CtlButton1 + KeySet], 330);
}

}  // namespace
