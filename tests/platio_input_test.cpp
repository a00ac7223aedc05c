// Keys by virtual-key number, the SDL event path, scripted input and fake joysticks.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/testhooks.h"

namespace {

// Each Flip moves play on by one frame, and the scripted tests count frames only through this
// call.
void NextFrame() { pf::Flip(); }

// Starts SDL's event subsystem so pushed events have a queue to land in. SetUp and TearDown clear
// the script, keys, mouse and close flag so no test sees what an earlier one left held or queued.
class PlatioInput : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        pf::ClearScript();
        // Polling before the flushes drains whatever SDL still holds, so a stale event cannot turn
        // up in the middle of a test after the flushes have run.
        pf::PollEvents();
        pf::FlushKeys();
        pf::FlushMouse();
        pf::ClearCloseRequest();
    }
    void TearDown() override {
        pf::ClearScript();
        pf::FlushKeys();
        pf::FlushMouse();
        pf::ClearCloseRequest();
        // The subsystem is shut only after the state is cleared, so the flushes still run with SDL
        // events available.
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    // Puts a key event on SDL's queue. The tests never poll after this, so queries such as KeyDown
    // must take pending events from the queue themselves before they answer.
    static void Key(SDL_Scancode sc, bool down, bool repeat = false, Uint16 mod = 0) {
        SDL_Event ev{};
        ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        ev.key.repeat = repeat;
        ev.key.keysym.scancode = sc;
        ev.key.keysym.mod = mod;
        // SDL_PushEvent returns 1 when the event was queued; any other value stops the test here.
        ASSERT_EQ(SDL_PushEvent(&ev), 1);
    }
    // Each button event is placed at 10,20, the position the button test later reads back through
    // MouseX and MouseY.
    static void Button(Uint8 b, bool down) {
        SDL_Event ev{};
        ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        ev.button.button = b;
        ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        ev.button.x = 10;
        ev.button.y = 20;
        ASSERT_EQ(SDL_PushEvent(&ev), 1);
    }
};

// Scancodes with no game number map to 0, as the last three rows show.
TEST(PlatioKeys, ScancodesMapToVirtualKeyNumbers) {
    struct Row {
        SDL_Scancode sc;
        int vk;
    };
    const Row rows[] = {
        {SDL_SCANCODE_A, 65}, {SDL_SCANCODE_C, 67}, {SDL_SCANCODE_V, 86}, {SDL_SCANCODE_X, 88},
        {SDL_SCANCODE_Z, 90}, {SDL_SCANCODE_0, 48}, {SDL_SCANCODE_1, 49}, {SDL_SCANCODE_9, 57},
        {SDL_SCANCODE_LEFT, 37}, {SDL_SCANCODE_UP, 38}, {SDL_SCANCODE_RIGHT, 39},
        {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_F1, 112}, {SDL_SCANCODE_F10, 121},
        {SDL_SCANCODE_F11, 122}, {SDL_SCANCODE_F12, 123}, {SDL_SCANCODE_BACKSPACE, 8},
        {SDL_SCANCODE_TAB, 9}, {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_KP_ENTER, 13},
        {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_SPACE, 32}, {SDL_SCANCODE_PAUSE, 19},
        {SDL_SCANCODE_CAPSLOCK, 20}, {SDL_SCANCODE_PAGEUP, 33}, {SDL_SCANCODE_PAGEDOWN, 34},
        {SDL_SCANCODE_END, 35}, {SDL_SCANCODE_HOME, 36}, {SDL_SCANCODE_PRINTSCREEN, 44},
        {SDL_SCANCODE_INSERT, 45}, {SDL_SCANCODE_DELETE, 46}, {SDL_SCANCODE_LGUI, 91},
        {SDL_SCANCODE_RGUI, 92}, {SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_KP_5, 101},
        {SDL_SCANCODE_KP_9, 105}, {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107},
        {SDL_SCANCODE_KP_MINUS, 109}, {SDL_SCANCODE_KP_PERIOD, 110},
        {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_NUMLOCKCLEAR, 144},
        {SDL_SCANCODE_SCROLLLOCK, 145}, {SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, 161},
        {SDL_SCANCODE_LCTRL, 162}, {SDL_SCANCODE_RCTRL, 163}, {SDL_SCANCODE_LALT, 164},
        {SDL_SCANCODE_RALT, 165}, {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187},
        {SDL_SCANCODE_COMMA, 188}, {SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_PERIOD, 190},
        {SDL_SCANCODE_SLASH, 191}, {SDL_SCANCODE_APOSTROPHE, 192},
        {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
        {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_NONUSHASH, 222},
        {SDL_SCANCODE_GRAVE, 223}, {SDL_SCANCODE_NONUSBACKSLASH, 226},
        {SDL_SCANCODE_MUTE, 173}, {SDL_SCANCODE_VOLUMEDOWN, 174}, {SDL_SCANCODE_VOLUMEUP, 175},
        {SDL_SCANCODE_HELP, 47}, {SDL_SCANCODE_CLEAR, 12},
        // Keys the game has no number for.
        {SDL_SCANCODE_UNKNOWN, 0}, {SDL_SCANCODE_POWER, 0}, {SDL_SCANCODE_KP_EQUALS, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(pf::VkFromScancode(r.sc), r.vk) << SDL_GetScancodeName(r.sc);
    // Values outside 0..SDL_NUM_SCANCODES-1, whether negative, exactly at the end or huge, give 0
    // instead of reaching past the table.
    EXPECT_EQ(pf::VkFromScancode(-1), 0);
    EXPECT_EQ(pf::VkFromScancode(SDL_NUM_SCANCODES), 0);
    EXPECT_EQ(pf::VkFromScancode(1 << 30), 0);
    // Every number given is one the game can hold (10..254) or Backspace/Tab.
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        const int vk = pf::VkFromScancode(sc);
        // Checks the whole scancode range, so a number that escaped the table above would still be
        // caught.
        if (vk != 0 && vk != 8 && vk != 9) {
            EXPECT_GE(vk, 10) << sc;
            EXPECT_LE(vk, 254) << sc;
        }
    }
    // Each letter and digit key gives its own character code.
    for (int i = 0; i < 26; ++i) EXPECT_EQ(pf::VkFromScancode(SDL_SCANCODE_A + i), 'A' + i);
    // Only 1..9 are looped over because SDL puts the 0 scancode after 9. Its number, 48, is
    // checked in the table instead.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(pf::VkFromScancode(SDL_SCANCODE_1 + i), '1' + i);
    // F1 to F12 run in one unbroken block of scancodes and map to the unbroken numbers 112..123.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(pf::VkFromScancode(SDL_SCANCODE_F1 + i), 112 + i);
}

// The scaled position is pos * virt / real. For example, 599 * 900 / 600 gives 898.5. When either
// size is 0, the position is returned unchanged.
TEST(PlatioKeys, MousePositionScalesToTheVirtualScreen) {
    struct Row {
        float pos;
        int real, virt;
        float want;
    };
    const Row rows[] = {
        {400, 800, 1600, 800}, {599, 600, 900, 898.5f}, {0, 1024, 1280, 0},
        {1024, 1024, 1280, 1280}, {300, 800, 800, 300},
        {123, 0, 1280, 123}, {123, 800, 0, 123},  // sizes not known yet
    };
    for (const Row& r : rows) EXPECT_FLOAT_EQ(pf::ToVirtual(r.pos, r.real, r.virt), r.want);
}

// Shows the split between held state (KeyDown) and a press count (KeyHit) that is read and reset
// in one call.
TEST_F(PlatioInput, SdlKeysHeldHitAndShared) {
    Key(SDL_SCANCODE_Z, true);
    EXPECT_TRUE(pf::KeyDown(90));
    Key(SDL_SCANCODE_Z, true, true);  // auto-repeat is not a new press
    // One real press plus one auto-repeat gives a count of 1.
    EXPECT_EQ(pf::KeyHit(90), 1);
    EXPECT_EQ(pf::KeyHit(90), 0);  // counted since the last ask
    Key(SDL_SCANCODE_Z, false);
    Key(SDL_SCANCODE_Z, true);
    Key(SDL_SCANCODE_Z, false);
    Key(SDL_SCANCODE_Z, true);
    Key(SDL_SCANCODE_Z, false);
    EXPECT_FALSE(pf::KeyDown(90));
    // Two full presses between asks count as 2, even though the key is already up when the count
    // is read.
    EXPECT_EQ(pf::KeyHit(90), 2);

    // Either Shift holds 16; the left and right forms keep their own numbers.
    Key(SDL_SCANCODE_LSHIFT, true);
    EXPECT_TRUE(pf::KeyDown(160));
    EXPECT_TRUE(pf::KeyDown(16));
    EXPECT_FALSE(pf::KeyDown(161));
    Key(SDL_SCANCODE_RSHIFT, true);
    Key(SDL_SCANCODE_LSHIFT, false);
    EXPECT_TRUE(pf::KeyDown(16));
    EXPECT_FALSE(pf::KeyDown(160));
    Key(SDL_SCANCODE_RSHIFT, false);
    EXPECT_FALSE(pf::KeyDown(16));
    // The count of 2 shows that each Shift press adds a hit to 16, even when the other Shift was
    // already holding it down.
    EXPECT_EQ(pf::KeyHit(16), 2);

    // Return and keypad Enter share 13: it stays held while either is down.
    Key(SDL_SCANCODE_RETURN, true);
    Key(SDL_SCANCODE_KP_ENTER, true);
    Key(SDL_SCANCODE_RETURN, false);
    EXPECT_TRUE(pf::KeyDown(13));
    Key(SDL_SCANCODE_KP_ENTER, false);
    EXPECT_FALSE(pf::KeyDown(13));

    // A release without a press (the key went down before a flush) changes nothing.
    Key(SDL_SCANCODE_X, true);
    // FlushKeys forgets that X is held. X's later release therefore finds nothing to undo, and it
    // leaves C's state alone.
    pf::FlushKeys();
    EXPECT_FALSE(pf::KeyDown(88));
    Key(SDL_SCANCODE_C, true);
    Key(SDL_SCANCODE_X, false);
    EXPECT_TRUE(pf::KeyDown(67));
    // X was pressed before the flush, so it is not counted; C is the first press seen after it.
    EXPECT_EQ(pf::WaitKeyPress(), 67);  // the first press since the flush
    Key(SDL_SCANCODE_C, false);

    // Negative, zero and too-large key numbers answer false and 0 without failing.
    for (int vk : {-1, 0, 256, 100000}) {
        EXPECT_FALSE(pf::KeyDown(vk));
        EXPECT_EQ(pf::KeyHit(vk), 0);
    }
    EXPECT_FALSE(pf::CloseRequested());
}

TEST_F(PlatioInput, CloseRequestFromWindowAndAltF4) {
    Key(SDL_SCANCODE_F4, true);  // F4 alone is a key like any other
    Key(SDL_SCANCODE_F4, false);
    EXPECT_FALSE(pf::CloseRequested());
    // Only F4 together with the left Alt modifier sets the close request.
    Key(SDL_SCANCODE_F4, true, false, KMOD_LALT);
    EXPECT_TRUE(pf::CloseRequested());
    EXPECT_TRUE(pf::CloseRequested());  // sticky
    pf::ClearCloseRequest();
    EXPECT_FALSE(pf::CloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A window quit event sets the same flag; CloseRequested reads the queue itself.
    SDL_PushEvent(&quit);
    EXPECT_TRUE(pf::CloseRequested());
}

TEST_F(PlatioInput, TypedTextQueuesCodePointsUntilFlushed) {
    SDL_Event ev{};
    ev.type = SDL_TEXTINPUT;
    // GetChar hands back one code point per call in typed order, then 0 once the queue is empty.
    SDL_strlcpy(ev.text.text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFFz", sizeof ev.text.text);
    ASSERT_EQ(SDL_PushEvent(&ev), 1);
    // a, e acute, the euro sign, an emoji, a stray byte taken as it stands, z.
    for (int code : {int{'a'}, 0xE9, 0x20AC, 0x1F600, 0xFF, int{'z'}, 0}) EXPECT_EQ(pf::GetChar(), code);
    // Events scripted for the current frame are applied at once, without waiting for a Flip.
    pf::ScriptAt(pf::FrameNumber(), {pf::ScriptEvent::TypeChar, 'Q'});
    pf::ScriptAt(pf::FrameNumber(), {pf::ScriptEvent::TypeChar, 'R'});
    EXPECT_EQ(pf::GetChar(), 'Q');
    // FlushKeys also empties the typed-text queue, dropping the scripted R that was never read.
    pf::FlushKeys();
    EXPECT_EQ(pf::GetChar(), 0);
}

// SDL numbers its buttons left 1, middle 2, right 3. The game swaps the last two, so right is 2
// and middle is 3.
TEST_F(PlatioInput, SdlMouseButtonsAreNumberedLeftRightMiddle) {
    Button(SDL_BUTTON_RIGHT, true);
    EXPECT_TRUE(pf::MouseDown(2));
    EXPECT_FALSE(pf::MouseDown(3));
    Button(SDL_BUTTON_RIGHT, false);
    Button(SDL_BUTTON_MIDDLE, true);
    Button(SDL_BUTTON_LEFT, true);
    EXPECT_TRUE(pf::MouseDown(3));
    EXPECT_TRUE(pf::MouseDown(1));
    // MouseHit counts presses since the last ask and resets to 0 once read, just as KeyHit does.
    EXPECT_EQ(pf::MouseHit(2), 1);
    EXPECT_EQ(pf::MouseHit(2), 0);
    EXPECT_EQ(pf::MouseHit(1), 1);
    // No window to scale by: the position is taken as it comes.
    EXPECT_EQ(pf::MouseX(), 10);
    EXPECT_EQ(pf::MouseY(), 20);
    // FlushMouse clears both the held buttons and the counted presses.
    pf::FlushMouse();
    EXPECT_FALSE(pf::MouseDown(1));
    EXPECT_EQ(pf::MouseHit(3), 0);
    // Button numbers outside 1..3 answer false.
    EXPECT_FALSE(pf::MouseDown(0));
    EXPECT_FALSE(pf::MouseDown(99));
}

// The real window is 800x600 and the virtual screen is 1600x900. The pushed motion of 400,599
// should read back as 800 and 898: 599 * 1.5 = 898.5, and the fraction is dropped.
TEST_F(PlatioInput, SdlMousePositionIsInVirtualPixels) {
    ASSERT_TRUE(pf::OpenDisplay(800, 600, 32, 60, false));
    pf::SetVirtualResolution(1600, 900);
    Uint32 id = 0;
    // No window handle is given back to the test, so it probes window ids 1..63 for the one
    // OpenDisplay made.
    for (Uint32 i = 1; i < 64 && !id; ++i)
        if (SDL_GetWindowFromID(i)) id = i;
    ASSERT_NE(id, 0u);
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    // The motion event is stamped with the id of the open window.
    ev.motion.windowID = id;
    ev.motion.x = 400;
    ev.motion.y = 599;
    ASSERT_EQ(SDL_PushEvent(&ev), 1);
    EXPECT_EQ(pf::MouseX(), 800);
    EXPECT_EQ(pf::MouseY(), 898);
    pf::CloseDisplay();
}

// A scripted key goes down in the frame given and stays held for the stated number of frames.
TEST_F(PlatioInput, ScriptedKeysArriveInTheirFrame) {
    const int f = pf::FrameNumber();
    // With no count, a scripted key is held for one frame, as right Shift is here.
    pf::ScriptKey(f + 2, 90, 3);  // Z held for frames f+2 .. f+4
    pf::ScriptKey(f + 2, 161);    // right Shift for one frame
    EXPECT_FALSE(pf::KeyDown(90));
    NextFrame();
    EXPECT_FALSE(pf::KeyDown(90));
    EXPECT_EQ(pf::KeyHit(90), 0);
    NextFrame();
    EXPECT_TRUE(pf::KeyDown(90));
    // A scripted right Shift also holds the combined 16, just as a real one does.
    EXPECT_TRUE(pf::KeyDown(16));
    EXPECT_EQ(pf::KeyHit(90), 1);
    EXPECT_EQ(pf::KeyHit(90), 0);
    NextFrame();
    EXPECT_TRUE(pf::KeyDown(90));
    // Right Shift is already up after its one frame, but its hit is still counted until the ask on
    // the last line of this block.
    EXPECT_FALSE(pf::KeyDown(161));
    EXPECT_FALSE(pf::KeyDown(16));
    NextFrame();
    EXPECT_TRUE(pf::KeyDown(90));
    NextFrame();
    EXPECT_FALSE(pf::KeyDown(90));
    EXPECT_EQ(pf::KeyHit(161), 1);

    // A wait that polls sees a scripted press and a scripted close.
    pf::ScriptKey(pf::FrameNumber() + 5, 27);
    pf::ScriptEvent close{pf::ScriptEvent::Close};
    pf::ScriptAt(pf::FrameNumber() + 7, close);
    int frames = 0;
    while (!pf::KeyHit(27) && frames < 100) {
        NextFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    while (!pf::CloseRequested() && frames < 100) {
        NextFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 7);

    // A cleared script plays nothing more; events scripted for a past frame come at once.
    pf::ScriptKey(pf::FrameNumber() + 1, 65);
    // ClearScript drops the A that was still waiting for the next frame.
    pf::ClearScript();
    NextFrame();
    EXPECT_FALSE(pf::KeyDown(65));
    // An event scripted for a frame already past is applied straight away, and its count of 10
    // frames starts from then.
    pf::ScriptKey(pf::FrameNumber() - 3, 66, 10);
    EXPECT_TRUE(pf::KeyDown(66));
}

// Moves and presses scripted for the current frame apply at once. The release comes one Flip
// later, yet the press stays counted in MouseHit.
TEST_F(PlatioInput, ScriptedMouse) {
    const int f = pf::FrameNumber();
    pf::ScriptEvent move{pf::ScriptEvent::MouseMove};
    move.x = 640;
    move.y = 480;
    pf::ScriptEvent down{pf::ScriptEvent::MouseDownEv};
    down.a = 1;
    pf::ScriptEvent up{pf::ScriptEvent::MouseUpEv};
    up.a = 1;
    pf::ScriptAt(f, move);
    pf::ScriptAt(f, down);
    pf::ScriptAt(f + 1, up);
    EXPECT_EQ(pf::MouseX(), 640);
    EXPECT_EQ(pf::MouseY(), 480);
    EXPECT_TRUE(pf::MouseDown(1));
    NextFrame();
    EXPECT_FALSE(pf::MouseDown(1));
    EXPECT_EQ(pf::MouseHit(1), 1);
}

TEST_F(PlatioInput, FakeJoysticks) {
    // Five names are offered and only the first four are kept. Each pad gets 24 buttons.
    pf::FakeJoysticks({"Pad A", "Pad B", "Pad C", "Pad D", "Pad E"}, 24);
    EXPECT_EQ(pf::JoyCount(), 4);  // four at most
    EXPECT_EQ(pf::JoyName(1), "Pad B");
    // A pad index at or beyond the count gives an empty name.
    EXPECT_EQ(pf::JoyName(4), "");
    EXPECT_EQ(pf::JoyButtons(0), 24);
    // A centred hat turns as -1.
    EXPECT_FLOAT_EQ(pf::JoyHatTurn(0), -1);

    const int f = pf::FrameNumber();
    pf::ScriptEvent axis{pf::ScriptEvent::JoyAxisEv};
    axis.a = 1;
    axis.x = 0.8f;
    // The axis event sets its port to 1, while the button and hat events keep the default port.
    // JoyDown(19, 0) and JoyDown(19, 1) show that the default is pad 0.
    axis.port = 1;
    pf::ScriptEvent button{pf::ScriptEvent::JoyButtonDown};
    button.a = 19;
    pf::ScriptEvent hat{pf::ScriptEvent::JoyHatEv};
    hat.a = 2 | 4;  // right and down
    pf::ScriptAt(f + 1, axis);
    pf::ScriptAt(f + 1, button);
    pf::ScriptAt(f + 1, hat);
    EXPECT_FALSE(pf::JoyDown(19, 0));
    NextFrame();
    EXPECT_FLOAT_EQ(pf::JoyAxis(1, 1), 0.8f);
    EXPECT_FLOAT_EQ(pf::JoyAxis(1, 0), 0);
    EXPECT_TRUE(pf::JoyDown(19, 0));
    EXPECT_FALSE(pf::JoyDown(19, 1));
    EXPECT_EQ(pf::JoyHat(0), 6);
    // The hat's turn is a fraction of a full turn clockwise: right is 0.25 and down is 0.5, so
    // right and down together give 0.375.
    EXPECT_FLOAT_EQ(pf::JoyHatTurn(0), 0.375f);
    // Out of range asks give nothing.
    EXPECT_FALSE(pf::JoyDown(24, 0));
    EXPECT_FALSE(pf::JoyDown(-1, 0));
    EXPECT_FLOAT_EQ(pf::JoyAxis(6, 0), 0);
    EXPECT_FALSE(pf::JoyDown(0, 7));
    EXPECT_EQ(pf::JoyButtons(-1), 0);

    struct Turn {
        int bits;
        float turn;
    };
    // Each direction sits one eighth of a turn from the next. Centred, and the opposing bits 1 and
    // 4 together, have no direction and give -1.
    const Turn turns[] = {{0, -1}, {1, 0}, {3, 0.125f}, {2, 0.25f}, {4, 0.5f},
                          {12, 0.625f}, {8, 0.75f}, {9, 0.875f}, {5, -1}};
    for (const Turn& t : turns) {
        hat.a = t.bits;
        // Scripted for the current frame, each hat change can be read without a Flip.
        pf::ScriptAt(pf::FrameNumber(), hat);
        EXPECT_FLOAT_EQ(pf::JoyHatTurn(0), t.turn) << t.bits;
    }
    // An empty list removes every fake pad.
    pf::FakeJoysticks({});
    EXPECT_EQ(pf::JoyCount(), 0);
    EXPECT_EQ(pf::JoyName(0), "");
}

}  // namespace
