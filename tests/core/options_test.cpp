// The options panel over a running screen: sliding, bindings learned by hovering, the
// resolution stepping, the in-game layout, sliders, cycling buttons and joystick names.
#include <algorithm>

#include "app.h"
#include "frame/assets.h"
#include "core/controls.h"
#include "frame/display.h"
#include "core/fonts.h"
#include "core/mouse.h"
#include "frame/options.h"
#include "tests/core/screen_fixture.h"

namespace {
using namespace qvtest;

// Down now, up at the next frame.
void Press(int vk) {
    Hold(vk);
    pf::ScriptAt(pf::FrameNumber() + 1, {pf::ScriptEvent::KeyUpEv, vk});
}
void Click(int button, int x, int y) {
    MouseTo(x, y);
    MouseButton(button, true);
    pf::ScriptAt(pf::FrameNumber() + 1, {pf::ScriptEvent::MouseUpEv, button});
}

bool HasLine(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

class OptionsPanel : public ScreenFixture {
protected:
    // Tab, then frames until the panel rests open.
    void Open() {
        Press(9);
        FramesUntil([] { return optin == 20; }, 20);
        ASSERT_EQ(optin, 20);
    }
    // The band's first rectangle, drawn with the shade blend from the top edge.
    static std::vector<float> BandHeights() {
        std::vector<float> out;
        for (const pf::DrawCall& c : Calls(pf::DrawCall::RectCall))
            if (c.blend == 2 && c.x == 0 && c.y == 0) out.push_back(c.h);
        return out;
    }
};

TEST_F(OptionsPanel, AfterStartTheBandEdgeShowsThreeFramesThenRests) {
    optin = -300;
    pf::RecordDraws(true);
    std::vector<float> heights;
    std::vector<int> offsets;
    for (int f = 0; f < 5; ++f) {
        pf::ClearRecordedDraws();
        Frame();
        offsets.push_back(optin);
        const std::vector<float> h = BandHeights();
        heights.push_back(h.empty() ? -1 : h[0]);
    }
    EXPECT_EQ(offsets, (std::vector<int>{-332, -364, -396, -428, -428}));
    EXPECT_EQ(heights, (std::vector<float>{68, 36, 4, -1, -1}));
}

TEST_F(OptionsPanel, TabSlidesInAndOutInFourteenFramesAndSavesTheSettings) {
    Press(9);
    std::vector<int> offsets;
    for (int f = 0; f < 14; ++f) {
        Frame();
        offsets.push_back(optin);
    }
    EXPECT_EQ(OptionScreen, 1);
    EXPECT_EQ(offsets.front(), -396);
    EXPECT_EQ(offsets[12], -12);
    EXPECT_EQ(offsets.back(), 20);
    // Tab wrote the settings file in "Files/", and the week folder is still current.
    EXPECT_TRUE(pf::IsFile(Path("Files/Setup.ini")));
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));
    Frame();
    EXPECT_EQ(optin, 20);
    Shot("options_open");

    // The title holds back while the offset is -250 or above: here it is 20.
    pf::RecordDraws(true);
    Frame();
    EXPECT_EQ(TextCalls("Graphics").size(), 1u);
    EXPECT_EQ(TextCalls("Apply").size(), 1u);
    EXPECT_EQ(TextCalls("Changes require a Restart").size(), 1u);
    EXPECT_EQ(TextCalls("Master Volume : 50").size(), 1u);
    EXPECT_EQ(TextCalls("Glowyness : 70").size(), 1u);
    EXPECT_EQ(TextCalls("Button 1 = Run and Throw").size(), 1u);
    EXPECT_EQ(TextCalls("Audio Driver").size(), 1u);
    // Set 1 bound to the defaults, sets 2 to 4 unbound.
    EXPECT_EQ(TextCalls("?!").size(), 24u);
    EXPECT_EQ(TextCalls("Z").size(), 1u);
    // Every text of the panel at scale 1.
    for (const pf::DrawCall& c : Calls(pf::DrawCall::TextCall)) {
        EXPECT_EQ(c.sx, 1) << c.text;
        EXPECT_EQ(c.sy, 1) << c.text;
    }

    fs::remove(Path("Files/Setup.ini"));
    Press(9);
    int drawn = 0;
    for (int f = 0; f < 14; ++f) {
        pf::ClearRecordedDraws();
        Frame();
        drawn += BandHeights().empty() ? 0 : 1;
    }
    EXPECT_EQ(optin, -428);
    EXPECT_EQ(drawn, 13);
    EXPECT_TRUE(pf::IsFile(Path("Files/Setup.ini")));
}

TEST_F(OptionsPanel, HoveringABindingButtonLearnsTheKeyAndTheSettingsFileKeepsIt) {
    Press(9);
    FramesUntil([] { return optin == -44; }, 20);
    // Still sliding in: the button under the pointer (at offset -12 next frame, its corner
    // at y -2) learns nothing yet.
    MouseTo(324, 20);
    Hold(87);
    Frame();
    EXPECT_EQ(optin, -12);
    EXPECT_EQ(KeyV[CtlUp], 38);
    Release(87);
    FramesUntil([] { return optin == 20; }, 20);

    // Set 1, up: its corner at (300, optin + 10).
    MouseTo(324, 54);
    Frame();
    Hold(87);  // W
    Frame();
    EXPECT_EQ(KeyV[CtlUp], 87);
    Release(87);
    pf::RecordDraws(true);
    Frame();
    EXPECT_EQ(TextCalls("W").size(), 1u);
    Shot("options_rebound");
    pf::RecordDraws(false);

    // The hot keys bind nothing; Backspace clears.
    Hold(123);
    Frame();
    EXPECT_EQ(KeyV[CtlUp], 87);
    Release(123);
    Hold(8);
    Frame();
    EXPECT_EQ(KeyV[CtlUp], 0);
    Release(8);
    Hold(69);  // E
    Frame();
    Release(69);

    // Set 3, button 2 learns a joystick button.
    pf::FakeJoysticks({"Pad"}, 12);
    CreateSticks();
    MouseTo(650 + 225 + 24, 20 + 10 + 30 + 24);
    pf::ScriptEvent b{pf::ScriptEvent::JoyButtonDown, 5};
    Now(b);
    Frame();
    EXPECT_EQ(KeyV[2 * KeySet + CtlButton2], 335);
    b.kind = pf::ScriptEvent::JoyButtonUp;
    Now(b);
    MouseTo(640, 700);

    Press(9);
    Frame();
    const std::vector<std::string> ini = ReadLines(Path("Files/Setup.ini"));
    EXPECT_TRUE(HasLine(ini, "Key=0,69")) << "the binding is saved as Tab closes the panel";
    EXPECT_TRUE(HasLine(ini, "Key=51,335"));
    EXPECT_FALSE(HasLine(ini, "Key=0,38"));
}

TEST_F(OptionsPanel, ABindingWithNoIconStillGlowsAndStillLearns) {
    // 5 (below the keys) and 270 (between the keys and the sticks) have no icon and no
    // caption: the box stays empty, its glow still comes and goes, and it takes a binding.
    KeyV[CtlUp] = 5;                // set 1, up: corner (300, 30)
    KeyV[KeySet + CtlLeft] = 270;   // set 2, left: corner (250, 230)
    Open();
    MouseTo(324, 54);
    pf::RecordDraws(true);
    pf::ClearRecordedDraws();
    Frame();
    struct Box {
        float x, y, glow;
    };
    for (const Box b : {Box{324, 54, 1}, Box{274, 254, 0}}) {
        SCOPED_TRACE(b.x);
        std::vector<pf::DrawCall> at;
        for (const pf::DrawCall& c : Calls(pf::DrawCall::ImageCall))
            if (c.x == b.x && c.y == b.y && c.sx >= 3) at.push_back(c);
        ASSERT_EQ(at.size(), 2u);
        EXPECT_EQ(at[0].image, CommonIcons);
        EXPECT_EQ(at[0].frame, 0);
        EXPECT_EQ(at[1].image, CommonIconsF);
        EXPECT_EQ(at[1].frame, 0);
        EXPECT_EQ(at[1].blend, 3);
        EXPECT_FLOAT_EQ(at[1].alpha, b.glow);
        EXPECT_FLOAT_EQ(at[1].sx, 3.3f);
    }
    // No caption in either box.
    for (const pf::DrawCall& c : Calls(pf::DrawCall::TextCall)) {
        EXPECT_FALSE(c.x >= 300 && c.x < 348 && c.y >= 30 && c.y < 78) << c.text;
        EXPECT_FALSE(c.x >= 250 && c.x < 298 && c.y >= 230 && c.y < 278) << c.text;
    }
    pf::RecordDraws(false);
    Hold(87);  // W
    Frame();
    Release(87);
    EXPECT_EQ(KeyV[CtlUp], 87);
}

TEST_F(OptionsPanel, ResolutionButtonCyclesTheModeList) {
    Open();
    Options[OptWide] = 1;
    pf::RecordDraws(true);
    // A left click on the button: the mode steps up and the button's own slot drops to 0.
    Click(1, 30, 100);
    Frame();
    EXPECT_EQ(Options[OptRes], 2);
    EXPECT_EQ(Options[OptWidth], 1024);
    EXPECT_EQ(Options[OptHeight], 768);
    EXPECT_EQ(Options[OptWide], 0);
    EXPECT_EQ(TextCalls("1024x768").size(), 1u);
    EXPECT_EQ(TextCalls("Small (Bit blurry)").size(), 1u);
    // Right arrow with the pointer in the box: the last mode, then round to the first.
    Press(39);
    Frame();
    EXPECT_EQ(Options[OptRes], 3);
    pf::ClearRecordedDraws();
    Frame();
    EXPECT_EQ(TextCalls("1280x960").size(), 1u);
    EXPECT_EQ(TextCalls("Native (Crisp, Clear)").size(), 1u);
    Shot("options_resolution");
    Press(38);
    Frame();
    EXPECT_EQ(Options[OptRes], 1);
    EXPECT_EQ(Options[OptWidth], 800);
    // Right click and the down arrow step down, from the first to the last.
    Click(2, 30, 100);
    Frame();
    EXPECT_EQ(Options[OptRes], 3);
    Press(40);
    Frame();
    EXPECT_EQ(Options[OptRes], 2);
    // A left click elsewhere in the 200 by 70 box steps up and leaves the button's slot.
    Options[OptWide] = 1;
    Click(1, 210, 150);
    Frame();
    EXPECT_EQ(Options[OptRes], 3);
    EXPECT_EQ(Options[OptWide], 1);
    // Outside the box the arrows do nothing, and presses made there are not kept for later.
    MouseTo(640, 700);
    Frame();
    Press(39);
    Frame();
    EXPECT_EQ(Options[OptRes], 3);
    MouseTo(30, 100);
    Frame();
    EXPECT_EQ(Options[OptRes], 3);
    // Nothing reaches the display before Apply.
    EXPECT_EQ(MyScrw, 800);
}

TEST_F(OptionsPanel, InAGameTheDisplayModeIsNotOffered) {
    Options[OptSlow] = 0;
    InGame = 1;
    Press(9);
    for (int f = 0; f < 14; ++f) EXPECT_EQ(GameFrame(), 0);  // the game goes on
    ASSERT_EQ(optin, 20);
    pf::RecordDraws(true);
    GameFrame();
    Shot("options_in_game");
    EXPECT_EQ(TextCalls("No res-change ingame.").size(), 1u);
    EXPECT_EQ(TextCalls("Too lazy to fix!").size(), 1u);
    EXPECT_TRUE(TextCalls("Windowed").empty());
    EXPECT_TRUE(TextCalls("Resolution").empty());
    EXPECT_TRUE(TextCalls("800x600").empty());
    // Apply stays: it applies the settings as they stand.
    EXPECT_EQ(TextCalls("Apply").size(), 1u);
    // The frame-skip button moves up to panel y 128.
    const std::vector<pf::DrawCall> skip = TextCalls("Draw all Frames");
    ASSERT_EQ(skip.size(), 1u);
    EXPECT_EQ(skip[0].x, 58);
    // Clicks and arrows where the mode controls stand on the title change nothing.
    Click(1, 30, 100);
    GameFrame();
    Press(39);
    MouseTo(30, 100);
    GameFrame();
    EXPECT_EQ(Options[OptRes], 1);
    EXPECT_EQ(OptionScreen, 1);
    // Frame skipping can still be switched: one click on its button.
    Click(1, 30, 20 + 128 + 16);
    GameFrame();
    EXPECT_EQ(Options[OptSlow], 1);
    // Apply closes the panel and saves the settings (the change itself is held off here).
    fs::remove(Path("Files/Setup.ini"));
    ChangingRes = true;
    Click(1, 22, 382);
    GameFrame();
    ChangingRes = false;
    EXPECT_EQ(OptionScreen, 0);
    EXPECT_TRUE(pf::IsFile(Path("Files/Setup.ini")));
}

TEST_F(OptionsPanel, SlidersSnapToTheirEnds) {
    const std::pair<int, int> snaps[] = {{-3, 0}, {0, 0},   {1, 0},    {5, 0},   {6, 6},
                                         {50, 50}, {94, 94}, {95, 100}, {99, 100}, {100, 100}};
    for (auto [in, out] : snaps) EXPECT_EQ(SnapSlider(in), out) << in;

    Open();
    // Master Volume's track: the box (998, 86) of 100 by 24; value = mx - 998.
    const std::pair<int, int> drags[] = {{1, 0}, {3, 0}, {5, 0}, {6, 6}, {50, 50},
                                         {94, 94}, {95, 100}, {99, 100}};
    for (auto [at, stored] : drags) {
        MouseTo(998 + at, 98);
        MouseButton(1, true);
        Frame();
        EXPECT_EQ(Options[OptMaster], stored) << at;
    }
    // The button let go: the value stays where it was left.
    MouseButton(1, false);
    MouseTo(1030, 98);
    Frame();
    EXPECT_EQ(Options[OptMaster], 100);
    // The glow slider reaches the glow strength from the next frame.
    MouseTo(998 + 40, 20 + 220 + 8);
    MouseButton(1, true);
    Frame();
    MouseButton(1, false);
    EXPECT_EQ(Options[OptGlow], 40);
    Frame();
    EXPECT_FLOAT_EQ(Glowy, 0.4f);
}

// A volume or glow above 100 from the settings file: the knob stands that far along, past
// the track's end, the label says the value, and the panel stores it snapped to 100.
TEST_F(OptionsPanel, ASliderValuePastItsTrackShowsAndSnapsTo100) {
    const int values[] = {150, 250, 2147483647};
    mx = my = 0;
    for (const int v : values) {
        pf::RecordDraws(true);
        pf::ClearRecordedDraws();
        EXPECT_EQ(OptionSlider(0, 998, 300, "Music"), 0);
        const float knobAt0 = Calls(pf::DrawCall::ImageCall).back().x;
        pf::ClearRecordedDraws();
        EXPECT_EQ(OptionSlider(v, 998, 300, "Music"), v);
        const float along = Calls(pf::DrawCall::ImageCall).back().x - knobAt0;
        if (v <= 250) EXPECT_FLOAT_EQ(along, static_cast<float>(v));
        else EXPECT_GT(along, 2e9f);  // held within an int: far off the screen, no wrap
        const std::vector<pf::DrawCall> texts = Calls(pf::DrawCall::TextCall);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back().text, "Music : " + std::to_string(v));
        EXPECT_EQ(SnapSlider(v), 100);
    }
    // The panel's first showing after start (its edge slides past) stores the snapped values.
    Options[OptMaster] = 150;
    Options[OptSound] = 250;
    Options[OptMusic] = 2147483647;
    Options[OptGlow] = 150;
    optin = -300;
    Frame();
    EXPECT_EQ(Options[OptMaster], 100);
    EXPECT_EQ(Options[OptSound], 100);
    EXPECT_EQ(Options[OptMusic], 100);
    EXPECT_EQ(Options[OptGlow], 100);
}

// The cycling button, called as the panel calls it, open at offset 20.
TEST_F(OptionsPanel, CyclingButtons) {
    struct Row {
        std::vector<std::string> labels;
        std::vector<std::string> drivers;
        int before;
        bool over, click;
        int after;
        std::vector<std::string> shown;  // the text lines drawn
        int icon;                       // frame drawn from the first icon 10
    };
    const Row rows[] = {
        {{"Windowed", "Fullscreen"}, {}, 0, true, true, 1, {"Windowed"}, 10},
        {{"Windowed", "Fullscreen"}, {}, 1, true, true, 0, {"Fullscreen"}, 11},
        {{"Windowed", "Fullscreen"}, {}, 3, true, true, 0, {"Windowed"}, 13},
        {{"Windowed", "Fullscreen"}, {}, 1, true, false, 1, {"Fullscreen"}, 11},
        {{"Windowed", "Fullscreen"}, {}, 0, false, true, 0, {"Windowed"}, 10},
        {{"Resolution"}, {}, 1, true, true, 0, {"Resolution"}, 11},
        {{"A", "", "C"}, {}, 1, true, true, 2, {"A"}, 11},
        {{"Draw all Frames|Decent System", "Frameskip|Slow System"}, {}, 1, true, true, 0,
         {"Frameskip", "Slow System"}, 11},
        {{"Button 3 = Run", "Button 1 = Run and Throw", "There is no Run!"}, {}, 2, true,
         true, 0, {"There is no Run!"}, 12},
        // Run modes a settings file can hold: label 1, the icon that far on, (v + 1) mod 3.
        {{"Button 3 = Run", "Button 1 = Run and Throw", "There is no Run!"}, {}, 3, true,
         true, 1, {"Button 3 = Run"}, 13},
        {{"Button 3 = Run", "Button 1 = Run and Throw", "There is no Run!"}, {}, 2147483647,
         true, true, 2, {"Button 3 = Run"}, 2147483647},
        {{"Button 3 = Run", "Button 1 = Run and Throw", "There is no Run!"}, {}, 2147483647,
         false, false, 2147483647, {"Button 3 = Run"}, 2147483647},
        {{"AUDIO"}, {"pulse", "alsa", "disk"}, 1, true, true, 2, {"Audio Driver", "alsa"}, 11},
        {{"AUDIO"}, {"pulse", "alsa", "disk"}, 7, true, true, 2, {"Audio Driver", "pulse"}, 17},
        {{"AUDIO"}, {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8"}, 5, true, true, 0,
         {"Audio Driver", "d6"}, 15},
        {{"AUDIO"}, {}, 0, true, true, 0, {"AUDIO"}, 10},
    };
    optin = 20;
    const int slot = 30;
    for (const Row& r : rows) {
        AuxDrivers = r.drivers;
        Options[slot] = r.before;
        std::vector<std::string> l = r.labels;
        l.resize(6);
        mx = r.over ? 105 : 600;
        my = 100 + 20 + 10;
        mh1 = r.click ? 1 : 0;
        pf::RecordDraws(true);
        pf::ClearRecordedDraws();
        pf::SetFont(Font[2]);
        const int over = OptionButton(slot, 100, 100, 10, l[0], l[1], l[2], l[3], l[4], l[5]);
        EXPECT_EQ(over, r.over ? 1 : 0);
        EXPECT_EQ(Options[slot], r.after) << r.labels[0] << " from " << r.before;
        EXPECT_EQ(mh1, r.click ? 1 : 0) << "the button leaves the click";
        std::vector<std::string> texts;
        for (const pf::DrawCall& c : Calls(pf::DrawCall::TextCall)) texts.push_back(c.text);
        EXPECT_EQ(texts, r.shown) << r.labels[0] << " from " << r.before;
        const std::vector<pf::DrawCall> images = Calls(pf::DrawCall::ImageCall);
        ASSERT_FALSE(images.empty());
        EXPECT_EQ(images[0].frame, r.icon);
        EXPECT_EQ(images[0].sx, 2);
        // Hovered, the icon glows (a second, additive draw).
        EXPECT_EQ(images.size(), r.over ? 2u : 1u);
    }
    Options[slot] = 0;
}

TEST_F(OptionsPanel, JoystickNamesSwitchSticksAndPressedKeysLightTheirButtons) {
    pf::FakeJoysticks({"Pad A", "Pad B"}, 12);
    CreateSticks();
    Open();
    pf::RecordDraws(true);
    pf::ClearRecordedDraws();
    Frame();
    std::vector<pf::DrawCall> a = TextCalls("Pad A");
    std::vector<pf::DrawCall> b = TextCalls("Pad B");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].x, 1000);
    EXPECT_EQ(a[0].y, 350);
    EXPECT_EQ(b[0].y, 365);
    EXPECT_EQ(a[0].alpha, 1);

    // A click on the first name switches stick 1 off; it is drawn faint from then on.
    pf::ScriptEvent push{pf::ScriptEvent::JoyButtonDown, 0};
    Now(push);
    EXPECT_EQ(key(330), 1);
    Click(1, 1005, 355);
    Frame();
    EXPECT_EQ(StickOn[1], 0);
    EXPECT_EQ(StickOn[2], 1);
    EXPECT_EQ(key(330), 0);
    pf::ClearRecordedDraws();
    Frame();
    a = TextCalls("Pad A");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_FLOAT_EQ(a[0].alpha, 0.2f);
    EXPECT_EQ(a[0].g, 255);
    EXPECT_EQ(a[0].r, 255);  // its button 0 is held: the bright colour, faint
    Click(1, 1005, 355);
    Frame();
    EXPECT_EQ(StickOn[1], 1);

    // Every binding button that holds a pressed key glows.
    MouseTo(640, 900);
    KeyV[KeySet + CtlLeft] = 38;  // set 2, left
    Hold(38);
    pf::ClearRecordedDraws();
    Frame();
    int lit = 0;
    for (const pf::DrawCall& c : Calls(pf::DrawCall::ImageCall))
        if (c.blend == 3 && c.alpha == 1 && c.sx > 3) ++lit;
    EXPECT_EQ(lit, 2);
    Release(38);
}

}  // namespace

namespace {
using namespace qvtest;

class OptionsApply : public ScreenFixture {};

TEST_F(OptionsApply, ApplyClosesThePanelAndSavesTheSettingsBeforeTheChange) {
    Press(9);
    FramesUntil([] { return optin == 20; }, 20);
    Click(1, 30, 100);  // the resolution button: mode 2, 1024x768
    Frame();
    ASSERT_EQ(Options[OptWidth], 1024);
    fs::remove(Path("Files/Setup.ini"));
    // The change itself (reopening the display, reloading every asset) is the display
    // code's; here it is held off as while another change runs.
    ChangingRes = true;
    pf::RecordDraws(true);
    Click(1, 24, 20 + 362);
    Frame();
    ChangingRes = false;
    EXPECT_EQ(OptionScreen, 0);
    EXPECT_TRUE(HasLine(ReadLines(Path("Files/Setup.ini")), "Width=1024"));
    EXPECT_TRUE(HasLine(ReadLines(Path("Files/Setup.ini")), "Height=768"));
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));
    // The box lit under the pointer.
    bool lit = false;
    for (const pf::DrawCall& c : Calls(pf::DrawCall::RectCall))
        lit = lit || (c.x == 18 && c.y == 20 + 358 && c.g == 120 && c.alpha == 0.5f);
    EXPECT_TRUE(lit);
    FramesUntil([] { return optin == -428; }, 20);
    EXPECT_EQ(optin, -428);
}

}  // namespace

namespace {
struct Box {
    std::string text;
    float x0, y0, x1, y1;
};

// A real display of w x h on a virtual screen of vw x vh, with its fonts loaded.
void UseScreen(int w, int h, int vw, int vh) {
    MyScrw = w;
    MyScrh = h;
    JScrw = vw;
    JScrh = vh;
    pf::SetVirtualResolution(JScrw, JScrh);
    pf::ChangeDir("../Common/");
    LoadFonts();
    pf::ChangeDir("../" + WeekFolder());
}

// Where each recorded text's glyphs land on the virtual screen.
std::vector<Box> InkBoxes(const std::vector<pf::DrawCall>& texts) {
    std::vector<Box> out;
    const pf::Font was = pf::GetFont();
    for (const pf::DrawCall& c : texts) {
        pf::SetFont(c.image);
        int x0, y0, x1, y1;
        if (!pf::TextInk(c.text, x0, y0, x1, y1)) continue;
        out.push_back({c.text, c.x + x0 * c.sx, c.y + y0 * c.sy, c.x + x1 * c.sx, c.y + y1 * c.sy});
    }
    pf::SetFont(was);
    return out;
}

// Every text inside the screen and apart from every other.
void ExpectApart(const std::vector<Box>& boxes, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_FALSE(boxes.empty());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_TRUE(a.x0 >= 0 && a.y0 >= 0 && a.x1 <= JScrw && a.y1 <= JScrh)
            << '"' << a.text << "\" leaves the screen: " << a.x0 << ',' << a.y0 << " .. " << a.x1
            << ',' << a.y1;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            const bool overlap = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
            EXPECT_FALSE(overlap) << '"' << a.text << "\" runs into \"" << b.text << '"';
        }
    }
}
}  // namespace

TEST_F(OptionsPanel, PanelAndOverlayTextsStayApartOnEveryScreen) {
    struct Screen {
        int w, h, vw, vh;
    };
    const Screen screens[] = {{800, 600, 1280, 960}, {1280, 960, 1280, 960}, {1440, 900, 1440, 900}};
    Options[OptSlow] = 1;  // the longer frame-skip labels
    Options[OptHeight] = 600;  // the quality note under the mode
    for (const Screen& s : screens) {
        const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
        UseScreen(s.w, s.h, s.vw, s.vh);
        for (int inGame = 0; inGame <= 1; ++inGame) {
            OptionScreen = 1;
            optin = 20;
            DebugMode = 0;
            pf::RecordDraws(true);
            pf::ClearRecordedDraws();
            inGame ? GameFrame() : Frame();
            ExpectApart(InkBoxes(Calls(pf::DrawCall::TextCall)),
                        size + (inGame ? " panel in a game" : " panel"));
            if (!inGame) Shot("options_" + size);
        }
        // The overlay alone: the panel closed. Its rows are 20 px apart at the scale 1.5.
        pf::SetFont(Font[2]);
        EXPECT_LE(static_cast<float>(pf::TextHeight("Hit F12")) * 1.5f, 20.0f) << size;
        OptionScreen = 0;
        optin = -428;
        DebugMode = 1;
        pf::ClearRecordedDraws();
        Frame();
        ExpectApart(InkBoxes(Calls(pf::DrawCall::TextCall)), size + " overlay");
        DebugMode = 0;
        pf::RecordDraws(false);
    }
}

namespace {
// Every name a binding can show inside its key: the keys, the joystick buttons, "?!".
std::vector<int> BoxedBindings() {
    std::vector<int> codes = {0};
    for (int c = 9; c <= 254; ++c)
        if (!KeyName(c).empty()) codes.push_back(c);
    for (int b = 0; b < 20; ++b) codes.push_back(300 + 30 + b);  // joystick 1's buttons
    return codes;
}

// The corners of the 32 binding buttons of the open panel (offset 20), in KeyV slot order.
std::vector<std::pair<int, std::array<int, 2>>> BindingButtons() {
    const int anchors[4][2] = {{250, 30}, {250, 180}, {650, 30}, {650, 180}};
    const int at[8][3] = {{0, 50, 0},   {3, 0, 50},    {5, 100, 50},  {8, 50, 50},
                          {13, 190, 0}, {12, 155, 30}, {11, 225, 30}, {10, 190, 60}};
    std::vector<std::pair<int, std::array<int, 2>>> out;
    for (int n = 0; n < 4; ++n)
        for (const auto& b : at) out.push_back({n * 20 + b[0], {anchors[n][0] + b[1], anchors[n][1] + b[2]}});
    return out;
}
}  // namespace

// Each binding's name stays inside the key drawn on its button, on every screen size the
// fonts know (their sizes step at 600, 800 and 900 pixels wide), whatever is bound.
TEST_F(OptionsPanel, BindingNamesFitTheirKeysOnEveryScreen) {
    struct Screen {
        int w, h, vw, vh;
    };
    const Screen screens[] = {{640, 480, 1280, 960},   {800, 600, 1280, 960},  {832, 624, 1280, 960},
                              {1024, 768, 1280, 960},  {1280, 720, 1600, 900}, {1280, 800, 1440, 900},
                              {1280, 960, 1280, 960},  {1366, 768, 1600, 900}, {1600, 1200, 1280, 960},
                              {1920, 1080, 1600, 900}, {1920, 1200, 1440, 900}};
    const std::vector<int> codes = BoxedBindings();
    const auto buttons = BindingButtons();
    for (const Screen& s : screens) {
        const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
        SCOPED_TRACE(size);
        UseScreen(s.w, s.h, s.vw, s.vh);
        for (size_t first = 0; first < codes.size(); first += buttons.size()) {
            for (size_t i = 0; i < buttons.size(); ++i)
                KeyV[static_cast<size_t>(buttons[i].first)] = codes[(first + i) % codes.size()];
            OptionScreen = 1;
            optin = 20;
            MouseTo(5, 900);  // nowhere near a button: nothing is learned
            pf::RecordDraws(true);
            pf::ClearRecordedDraws();
            Frame();
            pf::RecordDraws(false);
            const std::vector<Box> inks = InkBoxes(Calls(pf::DrawCall::TextCall));
            for (const auto& [slot, corner] : buttons) {
                const float cx = corner[0] + 24.0f, cy = corner[1] + 24.0f;
                const float x0 = cx - KeyLabelW / 2.0f, x1 = cx + KeyLabelW / 2.0f;
                const float y0 = cy - KeyLabelH / 2.0f, y1 = cy + KeyLabelH / 2.0f;
                int found = 0;
                for (const Box& b : inks) {
                    const float mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
                    if (mx < corner[0] || mx > corner[0] + 48 || my < corner[1] || my > corner[1] + 48) continue;
                    ++found;
                    EXPECT_TRUE(b.x0 >= x0 - 0.5f && b.x1 <= x1 + 0.5f && b.y0 >= y0 - 0.5f && b.y1 <= y1 + 0.5f)
                        << '"' << b.text << "\" (" << KeyName(KeyV[static_cast<size_t>(slot)]) << ") leaves its key: "
                        << b.x0 << ',' << b.y0 << " .. " << b.x1 << ',' << b.y1;
                }
                EXPECT_GE(found, 1) << "no name on the button of slot " << slot;
            }
        }
        if (s.w == 800) Shot("bindings_fit_800x600");
    }
}
