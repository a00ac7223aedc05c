// Controls: key names, the held test, the four binding sets and the binding search, with
// scripted keys and fake joysticks.
#include "core/controls.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;
using pf::ScriptEvent;

class Controls : public GameFixture {
protected:
    void TearDown() override {
        pf::FakeJoysticks({});
        GameFixture::TearDown();
    }
    static void Now(const ScriptEvent& e) { pf::ScriptAt(pf::FrameNumber(), e); }
    static void Press(int vk) { Now(ScriptEvent{ScriptEvent::KeyDownEv, vk}); }
    static void Release(int vk) { Now(ScriptEvent{ScriptEvent::KeyUpEv, vk}); }
    static void Axis(int port, int axis, float v) {
        ScriptEvent e{ScriptEvent::JoyAxisEv, axis};
        e.x = v;
        e.port = port;
        Now(e);
    }
    static void Hat(int port, int bits) {
        ScriptEvent e{ScriptEvent::JoyHatEv, bits};
        e.port = port;
        Now(e);
    }
    static void Button(int port, int b, bool down) {
        ScriptEvent e{down ? ScriptEvent::JoyButtonDown : ScriptEvent::JoyButtonUp, b};
        e.port = port;
        Now(e);
    }
    static void Sticks(int n, int buttons = 12) {
        std::vector<std::string> names;
        for (int i = 1; i <= n; ++i) names.push_back("Pad " + std::to_string(i));
        pf::FakeJoysticks(names, buttons);
        CreateSticks();
    }
};

TEST_F(Controls, KeyNames) {
    const std::pair<int, const char*> cases[] = {
        {13, "Return"}, {19, "Pause"}, {47, "Help"}, {96, "0"}, {105, "9"}, {48, "0"},
        {65, "A"}, {90, "Z"}, {112, "F1"}, {123, "F12"}, {8, "Backspace"}, {1, "Left Mousebutton"},
        {32, "Space"}, {33, "Page Up"}, {92, "Sys Right"}, {106, "*"}, {187, "="}, {189, "-"},
        {109, "-"}, {192, "'"}, {220, "\\"}, {226, "\\"}, {222, "#"}, {223, "`"}, {164, "LAlt"},
        {175, "Volume Up"}, {145, "ScrollLock"},
        // No keyboard row: the joystick part of code mod 50.
        {0, "Y-"}, {300, "Y-"}, {311, "R+"}, {323, "Left"}, {320, "Up"}, {325, "Right"},
        {328, "Down"}, {330, "0"}, {349, "19"}, {312, "-18"}, {16, "-14"}, {-1, "-31"},
        {351, "Y+"}, {451, "Y+"}, {255, "Z+"}, {500, "Y-"}, {-50, "Y-"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(KeyName(code), name) << code;

    // 115 key numbers have a name of their own.
    auto fallback = [](int code) {
        static const char* const parts[12] = {"Y-", "Y+", "X-", "X+", "Z-", "Z+",
                                              "U-", "U+", "V-", "V+", "R-", "R+"};
        const int p = code % 50;
        if (p >= 0 && p <= 11) return std::string(parts[p]);
        if (p == 20) return std::string("Up");
        if (p == 25) return std::string("Right");
        if (p == 28) return std::string("Down");
        if (p == 23) return std::string("Left");
        return std::to_string(p - 30);
    };
    int named = 0;
    for (int code = 0; code <= 255; ++code)
        if (KeyName(code) != fallback(code)) ++named;
    EXPECT_EQ(named, 115);
}

TEST_F(Controls, KeyHeldTestByCodeRange) {
    for (int vk : {9, 10, 254}) Press(vk);
    EXPECT_EQ(key(9), 0);
    EXPECT_EQ(key(10), 1);
    EXPECT_EQ(key(254), 1);
    for (int code : {0, 255, 299, 300, 349, 500, 700, -5}) EXPECT_EQ(key(code), 0) << code;
    Release(10);
    EXPECT_EQ(key(10), 0);
}

TEST_F(Controls, JoystickPartsAroundTheirRestReadings) {
    // Stick 1 rests with its X axis pushed to 0.5; stick 2's hat is pushed at start-up.
    pf::FakeJoysticks({"Pad 1", "Pad 2"}, 12);
    Axis(0, 0, 0.5f);
    Hat(1, 1);
    CreateSticks();
    EXPECT_EQ(StickCount, 2);
    EXPECT_EQ(Stick[1], "Pad 1");
    EXPECT_EQ(StickBut[2], 12);
    EXPECT_FLOAT_EQ(StickX[1], 0.5f);
    EXPECT_EQ(StickHat[1], 1);
    EXPECT_EQ(StickHat[2], 0);
    EXPECT_EQ(StickOn[1] + StickOn[2], 2);

    Axis(0, 0, 0.7f);  // 0.2 above its rest: not held
    EXPECT_EQ(key(303), 0);
    Axis(0, 0, 0.9f);
    EXPECT_EQ(key(303), 1);
    Axis(0, 0, 0.1f);
    EXPECT_EQ(key(302), 1);
    Axis(0, 1, -0.5f);  // Y-
    EXPECT_EQ(key(300), 1);
    Axis(0, 5, 0.4f);  // the platform's axis 5 (v) is V+
    EXPECT_EQ(key(309), 1);
    Axis(0, 3, -0.4f);  // the platform's axis 3 (r) is R-
    EXPECT_EQ(key(310), 1);

    // A diagonal holds both neighbours.
    Hat(0, 2 | 4);
    EXPECT_EQ(key(325), 1);
    EXPECT_EQ(key(328), 1);
    EXPECT_EQ(key(320), 0);
    EXPECT_EQ(key(323), 0);
    Hat(0, 1 | 8);
    EXPECT_EQ(key(320), 1);
    EXPECT_EQ(key(323), 1);
    // Stick 2's hat was pushed at start-up: its hat parts never hold.
    Hat(1, 4);
    EXPECT_EQ(key(378), 0);

    Button(1, 5, true);
    EXPECT_EQ(key(385), 1);
    EXPECT_EQ(key(335), 0);
    // Parts without meaning, and sticks switched off or absent.
    EXPECT_EQ(key(312), 0);
    StickOn[2] = 0;
    EXPECT_EQ(key(385), 0);
    EXPECT_EQ(key(450), 0);
}

TEST_F(Controls, EveryBindingSetCountsForEveryPlayer) {
    KeyV.fill(0);
    EXPECT_EQ(PlayKey(CtlButton1, 1), 0);
    KeyV[CtlButton1 + 2 * KeySet] = 66;  // set 3 only
    Press(66);
    for (int player = 1; player <= 4; ++player) EXPECT_EQ(PlayKey(CtlButton1, player), 1);
    EXPECT_EQ(PlayKey(CtlButton2, 1), 0);
    Release(66);
    EXPECT_EQ(PlayKey(CtlButton1, 4), 0);

    // Set 4 holds a joystick button.
    Sticks(1);
    KeyV[CtlUp + 3 * KeySet] = 330;
    Button(0, 0, true);
    EXPECT_EQ(PlayKey(CtlUp, 1), 1);
    EXPECT_EQ(PlayKey(CtlDown, 1), 0);
    // Entries beyond the four sets are never read.
    KeyV[CtlDown + 80] = 330;
    EXPECT_EQ(PlayKey(CtlDown, 1), 0);
}

TEST_F(Controls, BindingSearchOrder) {
    Sticks(1);
    EXPECT_EQ(GetKey(), 0);
    Press(88);
    Press(67);
    EXPECT_EQ(GetKey(), 67);
    Press(122);  // F11 held: nothing is learned
    EXPECT_EQ(GetKey(), 0);
    Release(122);
    Press(123);
    EXPECT_EQ(GetKey(), 0);
    Release(123);
    Axis(0, 1, 0.9f);
    Axis(0, 0, 0.9f);
    EXPECT_EQ(GetKey(), 67);  // keys before sticks
    Release(88);
    Release(67);
    EXPECT_EQ(GetKey(), 301);  // Y+ before X+
    Axis(0, 1, 0);
    EXPECT_EQ(GetKey(), 303);
    Axis(0, 0, 0);
    Hat(0, 2 | 4);
    EXPECT_EQ(GetKey(), 0);  // a diagonal is never learned
    Hat(0, 8);
    EXPECT_EQ(GetKey(), 323);
    Hat(0, 0);
    Button(0, 11, true);
    EXPECT_EQ(GetKey(), 341);
    Press(8);
    EXPECT_EQ(GetKey(), 8);  // Backspace, which clears a binding
    Release(8);
    StickOn[1] = 0;
    EXPECT_EQ(GetKey(), 0);
}

TEST_F(Controls, ButtonsFromNineteenOnAreHeldButNeverLearned) {
    Sticks(1, 24);
    Button(0, 19, true);
    EXPECT_EQ(GetKey(), 0);
    EXPECT_EQ(key(349), 1);
    Button(0, 18, true);
    EXPECT_EQ(GetKey(), 348);
}

}  // namespace
