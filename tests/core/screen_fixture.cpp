/*
 * Sets up a headless screen harness on top of GameFixture. SetUp links the generated .png and .ttf
 * data into the test's Files tree, opens the display, loads fonts, icon sheets and sprite sheets,
 * and resets the input, option and resolution globals that the screens read. TearDown frees those
 * images and fonts and closes the display. Frame and GameFrame paint the same fixed Scene before
 * calling fps. The draw-recorder queries read what those frames recorded, and SetUp clears the
 * recording last so each test starts empty.
 */
#include "tests/core/screen_fixture.h"

#include <cstdlib>

#include "app.h"
#include "frame/assets.h"
#include "core/controls.h"
#include "frame/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "frame/options.h"
#include "frame/pause.h"
#include "platform/gfx.h"
#include "tests/recorded_draws.h"

namespace qvtest {

// Each helper schedules at the current frame number, so an event queued before Frame() is seen by
// that frame's poll.
void Now(const pf::ScriptEvent& ev) { pf::ScriptAt(pf::FrameNumber(), ev); }
void Hold(int vk) { Now({pf::ScriptEvent::KeyDownEv, vk}); }
void Release(int vk) { Now({pf::ScriptEvent::KeyUpEv, vk}); }
void MouseTo(int x, int y) {
    Now({pf::ScriptEvent::MouseMove, 0, static_cast<float>(x), static_cast<float>(y)});
}
void MouseButton(int button, bool down) {
    Now({down ? pf::ScriptEvent::MouseDownEv : pf::ScriptEvent::MouseUpEv, button});
}

namespace {
// The generated data the screens draw with, linked into the test's own "Files/" tree.
void LinkData(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // A missing data folder is skipped, so tests still run where no data was generated, and the
    // error_code overloads keep filesystem errors from throwing.
    if (!fs::is_directory(from, ec)) return;
    for (const auto& e : fs::directory_iterator(from, ec)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".png" && ext != ".ttf")) continue;
        // A failed link, such as a name already present, lands in ec and is ignored.
        fs::create_symlink(e.path(), to / e.path().filename(), ec);
    }
}

pf::Image Sheet(const char* file) {
    return pf::LoadImage(file, 64, 64, 0, 100, pf::ImgMasked | pf::ImgFiltered);
}

// Each handle is zeroed after it is freed, so no freed handle stays in the globals for the next
// test.
void FreeAll() {
    for (pf::Image& img : sprt) {
        pf::FreeImage(img);
        img = 0;
    }
    pf::FreeImage(CommonIcons);
    pf::FreeImage(CommonIconsF);
    CommonIcons = CommonIconsF = 0;
    for (pf::Font& f : Font) {
        pf::FreeFont(f);
        f = 0;
    }
    for (pf::Font& f : Fontb) {
        pf::FreeFont(f);
        f = 0;
    }
}
}  // namespace

void ScreenFixture::SetUp() {
    GameFixture::SetUp();
    // A non-empty QV_SHOTS wins; an unset or empty one falls back to shots/ under home_.
    const char* s = std::getenv("QV_SHOTS");
    shots_ = s && *s ? std::string(s) : (home_ / "shots").string();
    const fs::path data = QV_DATA_DIR;
    LinkData(data / "Common", root_ / "Files" / "Common");
    LinkData(data / WeekFolder(), root_ / "Files" / WeekFolder());
    EnterWeekFolder();

    // The real window is MyScrw x MyScrh, while drawing happens in the JScrw x JScrh virtual
    // space, which is also what Shot grabs.
    ASSERT_TRUE(pf::OpenDisplay(MyScrw, MyScrh, 0, 60, false));
    pf::SetVirtualResolution(JScrw, JScrh);
    pf::AutoMidHandle(true);
    pf::ChangeDir("../Common/");
    LoadFonts();
    CommonIconsF = pf::LoadImage("icons.png", 16, 16, 0, 64, pf::ImgMasked | pf::ImgFiltered);
    CommonIcons = pf::LoadImage("icons.png", 16, 16, 0, 64, pf::ImgMasked);
    pf::ChangeDir("../" + WeekFolder());
    // The sheets fill fixed sprt slots: 1 and 26 for the platform, then 15–17 raw and 40–42 glow
    // for the three enemies (i = 2 gives sprt[17] and sprt[42]).
    sprt[1] = Sheet("PlatRaw.png");
    sprt[26] = Sheet("PlatGlow.png");
    const char* const enemies[3][2] = {
        {"NME01Raw.png", "NME01Glow.png"}, {"NME02Raw.png", "NME02Glow.png"},
        {"NME03Raw.png", "NME03Glow.png"}};
    for (int i = 0; i < 3; ++i) {
        sprt[static_cast<size_t>(15 + i)] = Sheet(enemies[i][0]);
        sprt[static_cast<size_t>(40 + i)] = Sheet(enemies[i][1]);
    }

    SetGameName();
    CreateDrawBudgets();
    UseFPS = 60;
    AvailablePlayers = 4;
    MouseInput = 0;
    OptionScreen = 0;
    optin = -428;  // at rest, closed
    pf::FakeJoysticks({});
    CreateSticks();
    SetDefaultKeys();
    AuxDrivers = {"pulse", "alsa", "disk"};
    // A mode list of three 4:3 modes, the first in use.
    MostResses = 3;
    const int modes[3][2] = {{800, 600}, {1024, 768}, {1280, 960}};
    for (int i = 0; i < 3; ++i) {
        ResolutionW[static_cast<size_t>(i + 1)] = modes[i][0];
        ResolutionH[static_cast<size_t>(i + 1)] = modes[i][1];
    }
    Options[OptRes] = 1;
    PauseWaitHook = nullptr;
    pf::FlushMouse();
    // The recording is cleared last, so draws made while loading are not reported by Calls or
    // TextCalls.
    pf::ClearRecordedDraws();
}

void ScreenFixture::TearDown() {
    PauseWaitHook = nullptr;
    InGame = 0;
    FreeAll();
    pf::FakeJoysticks({});
    CreateSticks();
    KeyV.fill(0);
    AuxDrivers.clear();
    pf::CloseDisplay();
    GameFixture::TearDown();
}

// Eight 120-high bands cover the 1280x960 virtual screen. Band i has colour (30+25i, 60+10i,
// 160-15i), so band 0 is (30,60,160) and band 7 is (205,130,55). A yellow box and a green box are
// drawn over them. ResetDraw before and after keeps the colour changes from leaking into the
// screens.
void ScreenFixture::Scene() {
    ResetDraw();
    for (int i = 0; i < 8; ++i) {
        SetCol(static_cast<float>(30 + 25 * i), static_cast<float>(60 + 10 * i),
               static_cast<float>(160 - 15 * i), 1);
        pf::DrawRect(0, static_cast<float>(i * 120), 1280, 120);
    }
    SetCol(250, 230, 90, 1);
    pf::DrawRect(560, 420, 160, 120);
    SetCol(40, 200, 120, 1);
    pf::DrawRect(100, 700, 300, 60);
    ResetDraw();
}

int ScreenFixture::Frame(int showCursor) {
    CLS3d(1);
    Scene();
    return fps(60, 1, showCursor);
}

int ScreenFixture::FramesUntil(const std::function<bool()>& done, int limit, int showCursor) {
    int n = 0;
    // The loop stops at whichever comes first: the limit, done() being true (checked before each
    // frame, so a condition already true runs zero frames), or Ended.
    while (n < limit && !done() && !Ended) {
        Frame(showCursor);
        ++n;
    }
    return n;
}

// Unlike Frame, this sets InGame and passes UseFPS and MouseInput, the arguments gameplay uses.
int ScreenFixture::GameFrame() {
    InGame = 1;
    CLS3d(1);
    Scene();
    return fps(UseFPS, 0, MouseInput);
}

void ScreenFixture::Shot(const std::string& name) const {
    if (shots_.empty()) return;
    std::error_code ec;
    fs::create_directories(shots_, ec);
    // Grabs the whole virtual screen; errors from create_directories are ignored and SavePNG's
    // result is not checked.
    pf::SavePNG(pf::GrabPixmap(0, 0, JScrw, JScrh), shots_ + "/" + name + ".png");
}

std::vector<pf::DrawCall> ScreenFixture::Calls(pf::DrawCall::Kind kind) { return RecordedCalls(kind); }

std::vector<pf::DrawCall> ScreenFixture::TextCalls(const std::string& text) {
    std::vector<pf::DrawCall> out;
    for (const pf::DrawCall& c : pf::RecordedDraws())
        if (c.kind == pf::DrawCall::TextCall && c.text == text) out.push_back(c);
    return out;
}

}  // namespace qvtest
