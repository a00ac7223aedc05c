// The options panel: its slide, the binding buttons, the mode stepping, sliders, cycling
// buttons, joystick names, Apply, and a picture of it slid in.
#include "core/assets.h"
#include "core/controls.h"
#include "core/fonts.h"
#include "core/mouse.h"
#include "core/options.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;
using pf::ScriptEvent;

class Panel : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EnterWeekFolder();
        std::vector<uint32_t> px(16 * 16 * 64, 0xFFFFFFFFu);
        pf::AutoMidHandle(true);
        CommonIcons = pf::CreateImage(16, 16, px.data(), 64);
        CommonIconsF = pf::CreateImage(16, 16, px.data(), 64);
        AuxDrivers = {"pulseaudio", "alsa"};
        pf::RecordDraws(true);
    }
    void TearDown() override {
        pf::FreeImage(CommonIcons);
        pf::FreeImage(CommonIconsF);
        CommonIcons = CommonIconsF = 0;
        pf::FakeJoysticks({});
        GameFixture::TearDown();
    }
    static void Now(const ScriptEvent& e) { pf::ScriptAt(pf::FrameNumber(), e); }
    static void MoveTo(float x, float y) {
        ScriptEvent e{ScriptEvent::MouseMove};
        e.x = x;
        e.y = y;
        Now(e);
    }
    static void Click(int button) {
        Now(ScriptEvent{ScriptEvent::MouseDownEv, button});
        Now(ScriptEvent{ScriptEvent::MouseUpEv, button});
    }
    // One frame; the draw calls it made.
    std::vector<pf::DrawCall> Frame() {
        pf::ClearRecordedDraws();
        CLS3d(1);
        fps(60, 0, 0);
        return pf::RecordedDraws();
    }
    static bool HasText(const std::vector<pf::DrawCall>& calls, const std::string& t) {
        return std::any_of(calls.begin(), calls.end(), [&](const pf::DrawCall& c) {
            return c.kind == pf::DrawCall::TextCall && c.text == t;
        });
    }
    static const pf::DrawCall* FindText(const std::vector<pf::DrawCall>& calls, const std::string& t) {
        for (const pf::DrawCall& c : calls)
            if (c.kind == pf::DrawCall::TextCall && c.text == t) return &c;
        return nullptr;
    }
    // Whether the band was drawn: its 2-pixel lower edge.
    static bool BandShown(const std::vector<pf::DrawCall>& calls) {
        return std::any_of(calls.begin(), calls.end(), [](const pf::DrawCall& c) {
            return c.kind == pf::DrawCall::RectCall && c.h == 2 && c.g == 255 && c.r == 180;
        });
    }
    void OpenFully() {
        OptionScreen = 1;
        optin = 20;
    }
};

TEST_F(Panel, SlidesOutAtStartThenInAndOutWithTab) {
    optin = -300;
    std::vector<int> offsets;
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        shown.push_back(BandShown(Frame()));
        offsets.push_back(optin);
    }
    EXPECT_EQ(offsets, (std::vector<int>{-332, -364, -396, -428}));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false}));

    pf::ScriptKey(pf::FrameNumber(), 9);
    int frames = 0, drawn = 0;
    do {
        drawn += BandShown(Frame()) ? 1 : 0;
        ++frames;
    } while (optin != 20 && frames < 50);
    EXPECT_EQ(frames, 14);
    EXPECT_EQ(drawn, 14);
    EXPECT_EQ(OptionScreen, 1);
    EXPECT_EQ(Frame().size() > 0, true);
    EXPECT_EQ(optin, 20);

    pf::ScriptKey(pf::FrameNumber(), 9);
    frames = drawn = 0;
    do {
        drawn += BandShown(Frame()) ? 1 : 0;
        ++frames;
    } while (optin != -428 && frames < 50);
    EXPECT_EQ(frames, 14);
    EXPECT_EQ(drawn, 13);
}

TEST_F(Panel, HoveringABindingButtonAndPressingAKeyRebindsIt) {
    OpenFully();
    // Set 1's up button: 48x48 at (300, optin + 10).
    MoveTo(320, 50);
    Now(ScriptEvent{ScriptEvent::KeyDownEv, 87});
    Frame();
    EXPECT_EQ(KeyV[CtlUp], 87);
    Now(ScriptEvent{ScriptEvent::KeyUpEv, 87});
    Frame();
    EXPECT_EQ(KeyV[CtlUp], 87);  // nothing held: the binding stays

    // Set 3's button 2: (650 + 225, optin + 10 + 30); Backspace clears it.
    KeyV[2 * KeySet + CtlButton2] = 70;
    MoveTo(900, 80);
    Now(ScriptEvent{ScriptEvent::KeyDownEv, 8});
    const std::vector<pf::DrawCall> calls = Frame();
    Now(ScriptEvent{ScriptEvent::KeyUpEv, 8});
    EXPECT_EQ(KeyV[2 * KeySet + CtlButton2], 0);
    EXPECT_TRUE(HasText(calls, "?!"));  // the new value's text

    // F11 held binds nothing; the closing Tab writes the new binding to the settings file.
    MoveTo(320, 50);
    Now(ScriptEvent{ScriptEvent::KeyDownEv, 122});
    Now(ScriptEvent{ScriptEvent::KeyDownEv, 65});
    Frame();
    EXPECT_EQ(KeyV[CtlUp], 87);
    Now(ScriptEvent{ScriptEvent::KeyUpEv, 122});
    Now(ScriptEvent{ScriptEvent::KeyUpEv, 65});
    MoveTo(5, 5);
    pf::ScriptKey(pf::FrameNumber(), 9);
    Frame();
    const std::vector<std::string> ini = ReadLines(Path("Files/Setup.ini"));
    EXPECT_NE(std::find(ini.begin(), ini.end(), "Key=0,87"), ini.end());
    EXPECT_EQ(std::find(ini.begin(), ini.end(), "Key=51,70"), ini.end());
}

TEST_F(Panel, BindingButtonsTakeNoKeyWhileThePanelSlides) {
    OptionScreen = 1;
    optin = -44;  // one step short of fully open after this frame's slide
    MoveTo(320, optin + 32 + 20);
    Now(ScriptEvent{ScriptEvent::KeyDownEv, 87});
    Frame();
    EXPECT_EQ(optin, -12);
    EXPECT_EQ(KeyV[CtlUp], 38);
}

TEST_F(Panel, BindingButtonsShowWhatTheyHold) {
    OptionScreen = 1;
    optin = 20;
    KeyV.fill(0);
    KeyV[CtlUp] = 13;        // a key
    KeyV[CtlLeft] = 303;     // an axis: named on the corner
    KeyV[CtlRight] = 325;    // a hat direction: named on the corner
    KeyV[CtlDown] = 335;     // a button
    KeyV[CtlButton4] = 5;    // no branch draws it
    const std::vector<pf::DrawCall> calls = Frame();
    const pf::DrawCall* ret = FindText(calls, "Return");
    ASSERT_NE(ret, nullptr);
    EXPECT_FLOAT_EQ(ret->x + pf::TextWidth("Return") / 2, 300 + 24);
    const pf::DrawCall* axis = FindText(calls, "X+");
    ASSERT_NE(axis, nullptr);
    EXPECT_FLOAT_EQ(axis->x + pf::TextWidth("X+") / 2, 250);
    EXPECT_TRUE(HasText(calls, "Right"));
    EXPECT_TRUE(HasText(calls, "5"));
    // Icons by kind: key 3, axis 9, hat 8, button 10, and none for the unusable code.
    std::vector<int> frames;
    for (const pf::DrawCall& c : calls)
        if (c.kind == pf::DrawCall::ImageCall && c.image == CommonIcons && c.sx == 3) frames.push_back(c.frame);
    ASSERT_GE(frames.size(), 5u);
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 4), (std::vector<int>{3, 9, 8, 10}));
    EXPECT_EQ(frames[4], 3);  // set 1's button 3 holds nothing: "?!" on a key icon
    EXPECT_EQ(frames.size(), 4u * 8u - 1u);
}

TEST_F(Panel, AHeldKeyLightsEveryButtonThatHoldsIt) {
    OpenFully();
    KeyV[CtlButton1 + KeySet] = 90;  // set 2 holds Z too
    Now(ScriptEvent{ScriptEvent::KeyDownEv, 90});
    int lit = 0;
    for (const pf::DrawCall& c : Frame())
        if (c.kind == pf::DrawCall::ImageCall && c.image == CommonIconsF && c.alpha > 0.99f &&
            c.sx > 3.2f)
            ++lit;
    EXPECT_EQ(lit, 2);
}

TEST_F(Panel, ResolutionSteppingWrapsBothWays) {
    OpenFully();
    MostResses = 3;
    const int modes[4][2] = {{0, 0}, {640, 480}, {800, 600}, {1024, 768}};
    for (int i = 1; i <= 3; ++i) {
        ResolutionW[static_cast<size_t>(i)] = modes[i][0];
        ResolutionH[static_cast<size_t>(i)] = modes[i][1];
    }
    Options[OptRes] = 3;
    Options[OptWide] = 1;
    // A click on the button itself: the mode steps up past the last to the first, and the
    // button's own slot becomes 0.
    MoveTo(30, 20 + 70 + 10);
    Click(1);
    std::vector<pf::DrawCall> calls = Frame();
    EXPECT_EQ(Options[OptRes], 1);
    EXPECT_EQ(Options[OptWidth], 640);
    EXPECT_EQ(Options[OptHeight], 480);
    EXPECT_EQ(Options[OptWide], 0);
    // The mode text and the note follow at once (drawn after the step).
    EXPECT_TRUE(HasText(calls, "640x480"));
    EXPECT_TRUE(HasText(calls, "Small (Bit blurry)"));

    // A right click elsewhere in the box steps down past the first to the last.
    MoveTo(200, 20 + 130);
    Click(2);
    Frame();
    EXPECT_EQ(Options[OptRes], 3);
    EXPECT_EQ(Options[OptWidth], 1024);
    // Arrow keys step while the pointer is in the box; Right and Up both step up.
    pf::ScriptKey(pf::FrameNumber(), 39);
    Frame();
    EXPECT_EQ(Options[OptRes], 1);
    pf::ScriptKey(pf::FrameNumber(), 40);
    Frame();
    EXPECT_EQ(Options[OptRes], 3);
    // Outside the box the arrows do nothing here.
    MoveTo(600, 600);
    pf::ScriptKey(pf::FrameNumber(), 39);
    Frame();
    EXPECT_EQ(Options[OptRes], 3);
    // Nothing reached the display.
    EXPECT_EQ(MyScrw, 800);
}

TEST_F(Panel, SlidersSnapNearTheirEnds) {
    OpenFully();
    const int rx = JScrw - 280;
    const std::pair<int, int> drags[] = {{3, 0}, {5, 0}, {6, 6}, {50, 50}, {94, 94}, {95, 100}, {99, 100}};
    for (const auto& [value, stored] : drags) {
        MoveTo(static_cast<float>(rx - 2 + value), 20 + 120 + 5);  // the "Sounds" slider
        Now(ScriptEvent{ScriptEvent::MouseDownEv, 1});
        Frame();
        Now(ScriptEvent{ScriptEvent::MouseUpEv, 1});
        EXPECT_EQ(Options[OptSound], stored) << value;
    }
    // Without the button held the value stays.
    MoveTo(static_cast<float>(rx + 40), 20 + 125);
    Frame();
    EXPECT_EQ(Options[OptSound], 100);
}

TEST_F(Panel, CyclingButtons) {
    optin = 20;
    // Three states of two labels each: a value with no label shows label 1.
    Options[OptSlow] = 3;
    mx = 5;
    my = 5;
    mh1 = 0;
    pf::ClearRecordedDraws();
    EXPECT_EQ(OptionButton(OptSlow, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System"), 0);
    const std::vector<pf::DrawCall> calls = pf::RecordedDraws();
    EXPECT_TRUE(HasText(calls, "Draw all Frames"));
    EXPECT_TRUE(HasText(calls, "Decent System"));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().frame, 21);
    // One click inside: (3 + 1) mod 2.
    mx = 30;
    my = 146 + 20 + 10;
    mh1 = 1;
    EXPECT_EQ(OptionButton(OptSlow, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System"), 1);
    EXPECT_EQ(Options[OptSlow], 0);
    EXPECT_EQ(mh1, 1);  // the button leaves the click for others
    EXPECT_EQ(OptionButton(OptSlow, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System"), 1);
    EXPECT_EQ(Options[OptSlow], 1);

    // The driver button lists the drivers.
    Options[OptDriver] = 1;
    pf::ClearRecordedDraws();
    mh1 = 0;
    OptionButton(OptDriver, 1000, 20, 24, "AUDIO");
    EXPECT_TRUE(HasText(pf::RecordedDraws(), "alsa"));
    Options[OptDriver] = 0;
    pf::ClearRecordedDraws();
    OptionButton(OptDriver, 1000, 20, 24, "AUDIO");
    EXPECT_TRUE(HasText(pf::RecordedDraws(), "Audio Driver"));
    EXPECT_TRUE(HasText(pf::RecordedDraws(), "pulseaudio"));
    AuxDrivers.clear();
    pf::ClearRecordedDraws();
    OptionButton(OptDriver, 1000, 20, 24, "AUDIO");
    EXPECT_TRUE(HasText(pf::RecordedDraws(), "AUDIO"));
}

TEST_F(Panel, InAGameTheDisplayIsNotOffered) {
    OpenFully();
    InGame = 1;
    const std::vector<pf::DrawCall> calls = Frame();
    EXPECT_TRUE(HasText(calls, "No res-change ingame."));
    EXPECT_TRUE(HasText(calls, "Too lazy to fix!"));
    EXPECT_FALSE(HasText(calls, "Windowed"));
    EXPECT_FALSE(HasText(calls, "Resolution"));
    EXPECT_FALSE(HasText(calls, "Apply"));
    const pf::DrawCall* skip = FindText(calls, "Draw all Frames");
    ASSERT_NE(skip, nullptr);
    EXPECT_FLOAT_EQ(skip->y + pf::TextHeight("Draw all Frames") / 2, 20 + 128 + 8);
    // A click where Apply stands on the title changes nothing.
    MoveTo(25, 20 + 362);
    Click(1);
    Frame();
    EXPECT_EQ(OptionScreen, 1);
    InGame = 0;
}

TEST_F(Panel, ApplyWritesTheSettingsAndSwitches) {
    OpenFully();
    Options[OptWidth] = 1024;
    Options[OptHeight] = 768;
    MoveTo(22, 20 + 362);
    Click(1);
    Frame();
    EXPECT_EQ(OptionScreen, 0);
    EXPECT_EQ(MyScrw, 1024);
    EXPECT_EQ(FirstRun, 1);
    const std::vector<std::string> ini = ReadLines(Path("Files/Setup.ini"));
    EXPECT_NE(std::find(ini.begin(), ini.end(), "Width=1024"), ini.end());
    CloseLog();
    const std::vector<std::string> log = ReadLines(Path("Files/Debug.txt"));
    EXPECT_NE(std::find(log.begin(), log.end(), "Applying Graphical Settings"), log.end());
}

TEST_F(Panel, AClickOnAJoystickNameSwitchesIt) {
    pf::FakeJoysticks({"Pad One", "Pad Two"});
    CreateSticks();
    OpenFully();
    const int rx = JScrw - 280;
    MoveTo(static_cast<float>(rx + 3), 20 + 330 + 15 + 5);
    Click(1);
    std::vector<pf::DrawCall> calls = Frame();
    EXPECT_EQ(StickOn[1], 1);
    EXPECT_EQ(StickOn[2], 0);
    const pf::DrawCall* two = FindText(calls, "Pad Two");
    ASSERT_NE(two, nullptr);
    EXPECT_FLOAT_EQ(two->alpha, 1);  // drawn with the alpha chosen before the click
    calls = Frame();
    EXPECT_FLOAT_EQ(FindText(calls, "Pad Two")->alpha, 0.2f);
    EXPECT_FLOAT_EQ(FindText(calls, "Pad One")->alpha, 1);
}

TEST_F(Panel, PictureOfThePanelSlidIn) {
    const fs::path data = QV_DATA_DIR;
    if (!fs::exists(data / "Common" / "icons.png")) GTEST_SKIP() << "no generated data";
    RealDisplay() = true;
    MyScrw = 1280;
    MyScrh = 960;
    ASSERT_TRUE(Display.Open(MyScrw, MyScrh, 0, 60, false));
    SetVirtualScreen();
    pf::FreeImage(CommonIcons);
    pf::FreeImage(CommonIconsF);
    pf::ChangeDir((data / "Common").string());
    LoadFonts();
    pf::AutoMidHandle(true);  // as the asset loading has it
    CommonIconsF = pf::LoadImage("icons.png", 16, 16, 0, 64);
    CommonIcons = pf::LoadImage("icons.png", 16, 16, 0, 64, pf::ImgMasked);
    pf::ChangeDir(root_ / "Files" / WeekFolder());
    pf::RecordDraws(false);
    pf::FakeJoysticks({"Gamepad"});
    CreateSticks();
    KeyV[KeySet + CtlUp] = 320;
    KeyV[KeySet + CtlButton1] = 330;
    KeyV[KeySet + CtlLeft] = 302;
    optin = -428;
    pf::ScriptKey(pf::FrameNumber(), 9);
    MoveTo(1100, 200);
    for (int i = 0; i < 14; ++i) {
        CLS3d(1);
        SetCol(30, 60, 90, 1);
        pf::DrawRect(0, 0, static_cast<float>(JScrw), static_cast<float>(JScrh));
        fps(60, 0, 0);
    }
    EXPECT_EQ(optin, 20);
    const pf::Pixmap shot = pf::GrabPixmap(0, 0, JScrw, JScrh);
    ASSERT_TRUE(pf::SavePNG(shot, std::string(QV_DATA_DIR) + "/../options_panel.png"));
    // The band's lower edge line in its light green, and the screen below untouched.
    const uint32_t edge = shot.at(640, 20 + 399);
    EXPECT_GT(pf::G(edge), 200);
    const uint32_t below = shot.at(640, 700);
    EXPECT_EQ(pf::B(below), 90);
    for (pf::Font& f : Font) pf::FreeFont(f);
    for (pf::Font& f : Fontb) pf::FreeFont(f);
    Font.fill(0);
    Fontb.fill(0);
}

}  // namespace
