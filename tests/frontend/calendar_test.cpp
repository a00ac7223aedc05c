// The calendar, the cursor keys, the hints and the start of a game from the title, one
// frame step at a time on the draw recorder.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app.h"
#include "frame/assets.h"
#include "core/draw.h"
#include "core/controls.h"
#include "state/globals.h"
#include "core/mouse.h"
#include "frame/options.h"
#include "core/sound.h"
#include "frontend/calendar.h"
#include "frontend/title.h"
#include "frontend/titlestart.h"
#include "level/leveldate.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "play/game.h"
#include "records/recount.h"
#include "tests/core/draw_fixture.h"
#include "tests/core/game_fixture.h"

namespace {

// Sounds cued so far, in order.
std::vector<int> Cued() {
    // Only Cue events are kept, so the result lists sound ids in the order they were cued, repeats
    // included.
    std::vector<int> ids;
    for (const qvtest::SoundEvent& e : qvtest::SoundLog())
        if (e.kind == qvtest::SoundEvent::Cue) ids.push_back(e.sound);
    return ids;
}

// A copy of the globals taken at the moment TitleGame is called, so a test can check what the
// start had set up before handing over.
struct GameSeen {
    int calls = 0;
    int mode = 0, day = 0, date = 0, month = 0, year = 0, inGame = 0;
};
// Reset to zero in SetUp before each test.
GameSeen game;

// SetUp points TitleGame here and TearDown points it back at PlayGame, so starting a game in these
// tests only counts the call and copies the globals it sees.
int RecordGame() {
    ++game.calls;
    game.mode = GameMode;
    game.day = PlayDay;
    game.date = PlayDate;
    game.month = PlayMonth;
    game.year = PlayYear;
    // Read during the call: the start test expects 1 here while InGame is 0 again once the call
    // has returned.
    game.inGame = InGame;
    return 0;
}

class CalendarSteps : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        SetDefaultKeys();
        // 32 is the slide value at which the grid is at rest: CellDrop(32, 0, 0) is 0 and the
        // prompt stands at its resting height.
        slidein = 32;
        panelw = 335;
        tablatch = 0;
        callatch = 0;
        sidetab = 0;
        dayLocked = 0;
        startHeld = startLatch = 0;
        // Far enough out that an armed start isn't held back; the locked-day test finds that -236
        // holds it and -268 does not.
        optin = -428;
        MouseInput = 0;
        CalPoint.fill(0);
        // Today and the chosen day are both 15 March 2011; the grid positions and colours in the
        // tests below are worked from that date.
        ToD = 15, ToM = 3, ToY = 2011;
        MyD = 15, MyM = 3, MyY = 2011;
        GetMonth = 0;
        HoldMe = 0;
        ShowCheat = 0;
        // Fixed text for title strings 31 to 37, so every label the calendar draws from them is
        // known.
        for (int i = 0; i < 7; ++i) Title[static_cast<size_t>(31 + i)] = "Day" + std::to_string(i);
        // The recording sound replaces SoundAudio until TearDown puts the saved one back; its log
        // is cleared first so Cued sees only this test.
        saved_ = SoundAudio;
        qvtest::SoundLog().clear();
        SoundAudio = qvtest::RecordingSound();
        Options[OptSound] = 100;
        Options[OptMaster] = 100;
        // Ids offset by 1000, so Sounds(n) can pick each effect out of the log.
        sfx[SfxSelect] = 1000 + SfxSelect;
        sfx[SfxCursor] = 1000 + SfxCursor;
        Channel.fill(0);
        // A pointer off the screen, so no box is hit until a test moves it.
        mx = my = -1;
        game = GameSeen{};
        TitleGame = RecordGame;
    }
    void TearDown() override {
        // Runs first, so no key or button stays down into the next test.
        ReleaseAll();
        // Back to a fresh program's values for the suites after this one.
        optin = -300;
        slidein = 0;
        panelw = 0;
        callatch = tablatch = dayLocked = 0;
        startHeld = startLatch = 0;
        k1down = 0;
        InGame = 0;
        restarttheme = 0;
        CalPoint.fill(0);
        TitleGame = PlayGame;
        sfx[SfxSelect] = 0;
        sfx[SfxCursor] = 0;
        Channel.fill(0);
        SoundAudio = saved_;
        // The hints test turns the virtual clock on; this turns it off again.
        pf::UseVirtualClock(false);
        DrawFixture::TearDown();
    }
    // The event is scheduled for the current frame and polled at once, so the input state has
    // changed by the time the next call runs.
    static void Input(pf::ScriptEvent::Kind kind, int a) {
        pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{kind, a});
        pf::PollEvents();
    }
    static void Press(int vk) { Input(pf::ScriptEvent::KeyDownEv, vk); }
    static void Let(int vk) { Input(pf::ScriptEvent::KeyUpEv, vk); }
    static void Button(bool down) { Input(down ? pf::ScriptEvent::MouseDownEv : pf::ScriptEvent::MouseUpEv, 1); }
    // Lets go of every key these tests press: the four arrows (37 to 40), X, Z, F5 and F9, then
    // the mouse button, then drops any script events still waiting.
    static void ReleaseAll() {
        for (int vk : {37, 38, 39, 40, 88, 90, 116, 120}) Let(vk);
        Button(false);
        pf::ClearScript();
    }
    // Counts how often effect n was cued, by its 1000 + n id from SetUp.
    static int Sounds(int n) {
        const std::vector<int> cued = Cued();
        return static_cast<int>(std::count(cued.begin(), cued.end(), 1000 + n));
    }
    // The calendar and the cursor keys as one title frame runs them.
    static void CalendarFrame() {
        // Cleared first, so TextOf and Images see only this frame's calls.
        pf::ClearRecordedDraws();
        Calendar();
        CursorKeys();
    }
    // The text call that wrote `text`, or one with kind -1 when none did.
    static pf::DrawCall TextOf(const std::string& text) {
        for (const pf::DrawCall& c : Calls(pf::DrawCall::TextCall))
            if (c.text == text) return c;
        // The marker is image -1; callers compare .image with -1, while a real text call carries
        // image 0.
        pf::DrawCall none;
        none.image = -1;
        return none;
    }
    SoundOps saved_{};
};

// Worked for March 2011: first weekday 2 puts the 1st in column 1 at x 52 + 120 + 8 = 180, and the
// 31st in column 3, row 4 at x 420, y 380 + 320 + 10 = 710.
TEST_F(CalendarSteps, MonthLayoutAndCellPositions) {
    struct Case {
        int m, y, first, days, lastCol, lastRow;
    };
    for (const Case& k : {Case{3, 2011, 2, 31, 3, 4}, Case{1, 2011, 6, 31, 0, 5}, Case{2, 2010, 1, 28, 6, 3}}) {
        MyM = k.m, MyY = k.y, MyD = 1;
        CalendarFrame();
        EXPECT_EQ(firstWeekday, k.first) << k.m;
        EXPECT_EQ(monthDays, k.days) << k.m;
        EXPECT_EQ(calLeft, 52);
        const pf::DrawCall first = TextOf("1"), last = TextOf(std::to_string(k.days));
        EXPECT_EQ(static_cast<int>(first.x), 52 + 120 * (k.first - 1) + 8);
        EXPECT_EQ(static_cast<int>(first.y), 380 + 10);
        EXPECT_EQ(static_cast<int>(last.x), 52 + 120 * k.lastCol + 8) << k.m;
        EXPECT_EQ(static_cast<int>(last.y), 380 + 80 * k.lastRow + 10) << k.m;
    }
    // A wider panel and a 900-pixel screen move the grid left to x 12 and its first row up to y
    // 350.
    panelw = 415;
    JScrh = 900;
    CalendarFrame();
    EXPECT_EQ(calLeft, 12);
    EXPECT_EQ(static_cast<int>(TextOf("1").y), 350 + 10);
}

// CellDrop takes a slide value, a column and a row and gives how far the cell sits below its rest
// place: 0 at the rest value 32, largest at 0, and less for later cells at the same slide (992 for
// the first cell, 860 for column 6, row 5).
TEST_F(CalendarSteps, CascadeDrop) {
    EXPECT_EQ(CellDrop(0.5f, 0, 0), 976);
    EXPECT_EQ(CellDrop(20, 1, 2), 336);
    EXPECT_EQ(CellDrop(20, 6, 5), 300);
    EXPECT_EQ(CellDrop(0, 0, 0), 992);
    EXPECT_EQ(CellDrop(0, 6, 5), 860);
    EXPECT_EQ(CellDrop(32, 0, 0), 0);
    EXPECT_EQ(BaseDrop(0.5f), 787);
}

TEST_F(CalendarSteps, CellStateNumberColourAndLock) {
    struct Case {
        int chosen, day, m, y;
        int r, g, b, locked;
    };
    // The chosen day is drawn near-white; an unchosen day after today is pink; the chosen day
    // after today is deeper red and sets dayLocked; an unchosen day before today is pale blue.
    for (const Case& k : {Case{15, 15, 3, 2011, 250, 250, 250, 0}, Case{15, 16, 3, 2011, 200, 150, 150, 0},
                          Case{20, 20, 3, 2011, 255, 130, 130, 1}, Case{15, 10, 2, 2011, 200, 200, 250, 0}}) {
        MyD = k.chosen, MyM = k.m, MyY = k.y;
        pf::ClearRecordedDraws();
        Calendar();
        const pf::DrawCall t = TextOf(std::to_string(k.day));
        EXPECT_EQ(t.r, k.r) << k.day;
        EXPECT_EQ(t.g, k.g) << k.day;
        EXPECT_EQ(t.b, k.b) << k.day;
        EXPECT_EQ(dayLocked, k.locked) << k.day;
    }
    // The frame also copies the chosen day into the Play globals; PlayDay is 1 for 15 March 2011
    // and 3 for 10 March in the start test.
    MyD = 15, MyM = 3, MyY = 2011;
    Calendar();
    EXPECT_EQ(PlayDay, 1);
    EXPECT_EQ(PlayDate, 15);
    EXPECT_EQ(PlayMonth, 3);
    EXPECT_EQ(PlayYear, 2011);
    // Today is 15 March 2011, so every day of January 2012 comes after it and the day itself does
    // not.
    for (int d = 1; d <= 31; ++d) EXPECT_TRUE(DayAfterToday(d, 1, 2012));
    EXPECT_FALSE(DayAfterToday(15, 3, 2011));
    EXPECT_TRUE(DayAfterToday(16, 3, 2011));
    EXPECT_FALSE(DayAfterToday(31, 12, 2010));
    EXPECT_FALSE(DayAfterToday(1, 13, 2010));  // January 2011
    EXPECT_TRUE(DayAfterToday(1, 0, 2012));    // December 2011
}

TEST_F(CalendarSteps, CursorKeysMoveOncePerPressAndWrapTheMonth) {
    struct Case {
        std::vector<int> keys;
        int d, m, y;
        int wd, wm, wy;
    };
    // Left and right move one day and up and down one week, crossing month and year ends. With two
    // arrows held only one counts: up over down, left over right, and the vertical key over the
    // horizontal.
    const std::vector<Case> cases = {
        {{39}, 31, 1, 2024, 1, 2, 2024},   {{37}, 1, 3, 2024, 29, 2, 2024},  {{37}, 1, 3, 2100, 29, 2, 2100},
        {{37}, 1, 1, 2024, 31, 12, 2023},  {{40}, 28, 1, 2024, 1, 2, 2024},  {{38}, 3, 3, 2023, 28, 2, 2023},
        {{38, 40}, 15, 3, 2011, 8, 3, 2011}, {{37, 39}, 15, 3, 2011, 14, 3, 2011},
        {{38, 39}, 15, 3, 2011, 8, 3, 2011}, {{40, 37}, 15, 3, 2011, 22, 3, 2011},
    };
    for (const Case& k : cases) {
        MyD = k.d, MyM = k.m, MyY = k.y;
        // Cleared in each case so the GetMonth check and the first press start from nothing.
        GetMonth = 0;
        callatch = 0;
        // Calendar runs before CursorKeys, the same order CalendarFrame uses.
        Calendar();
        for (int vk : k.keys) Press(vk);
        CursorKeys();
        EXPECT_EQ(MyD, k.wd) << k.d << "/" << k.m;
        EXPECT_EQ(MyM, k.wm) << k.d << "/" << k.m;
        EXPECT_EQ(MyY, k.wy) << k.d << "/" << k.m;
        EXPECT_EQ(GetMonth, k.wm != k.m ? 1 : 0);
        // Still held: no second move.
        Calendar();
        CursorKeys();
        EXPECT_EQ(MyD, k.wd);
        ReleaseAll();
    }
}

// DayKeyOf doesn't give every date its own key: 19 December 2011 and 1 January 2012 share 744473.
// A calendar frame stores the chosen day's key in GameMode.
TEST_F(CalendarSteps, DayKeys) {
    EXPECT_EQ(DayKeyOf(2011, 1, 5), 744107);
    EXPECT_EQ(DayKeyOf(2011, 3, 10), 744176);
    EXPECT_EQ(DayKeyOf(2011, 12, 19), 744473);
    EXPECT_EQ(DayKeyOf(2012, 1, 1), 744473);
    MyD = 10;
    CalendarFrame();
    EXPECT_EQ(GameMode, 744176);
}

TEST_F(CalendarSteps, MonthBoxesStepAndKeepTheMonthInRange) {
    // At rest the next box spans 612..812 x 290..330, edges outside.
    MyD = 15, MyM = 12, MyY = 2011;
    ToY = 2012;
    sidetab = 1;
    // x 612 is the box's left edge, which does not count; 613 does.
    mx = 612, my = 310;
    Button(true);
    CalendarFrame();
    EXPECT_EQ(MyM, 12);
    mx = 613;
    CalendarFrame();
    EXPECT_EQ(MyM, 1);
    EXPECT_EQ(MyY, 2012);
    EXPECT_EQ(GetMonth, 1);
    // A month step sets HoldMe to -99, cues the cursor sound once and moves the key to the same
    // day of the new month.
    EXPECT_EQ(HoldMe, -99);
    EXPECT_EQ(Sounds(SfxCursor), 1);
    EXPECT_EQ(GameMode, DayKeyOf(2012, 1, 15));
    CalendarFrame();  // held: no second step
    EXPECT_EQ(MyM, 1);
    EXPECT_EQ(PlayMonth, 1);
    EXPECT_EQ(PlayYear, 2012);
    Button(false);
    tablatch = 0;
    // From 31 January the forward box ends on 1 March.
    sidetab = 0;
    // The pointer is still at 613, 310, so with the tab closed the same point hits the forward box
    // again.
    MyD = 31;
    Button(true);
    CalendarFrame();
    EXPECT_EQ(MyD, 1);
    EXPECT_EQ(MyM, 3);
    // The labels of December name January of the shown year.
    Button(false);
    tablatch = 0;
    mx = my = -1;
    MyM = 12, MyY = 2012, MyD = 1;
    CalendarFrame();
    EXPECT_NE(TextOf("January 2012").image, -1);
    EXPECT_NE(TextOf("November 2012").image, -1);
}

// F9 alone does nothing; with F5 also down ShowCheat turns on, and letting go doesn't turn it off.
TEST_F(CalendarSteps, F9AndF5TogetherShowEveryIcon) {
    Press(120);
    CalendarFrame();
    EXPECT_EQ(ShowCheat, 0);
    Press(116);
    CalendarFrame();
    EXPECT_EQ(ShowCheat, 1);
    ReleaseAll();
    CalendarFrame();
    EXPECT_EQ(ShowCheat, 1);
}

// A held Z is seen by one scan, which sets startHeld, and the game starts on the next call.
TEST_F(CalendarSteps, StartStateMachine) {
    MyD = 10;
    CalendarFrame();  // chosen day and key agree
    Press(90);
    HintsAndStart();  // frame 1: the scan sees Z
    EXPECT_EQ(game.calls, 0);
    EXPECT_EQ(startHeld, 1);
    // The music player's second drum and the title music are playing; a finished first
    // drum is left alone.
    Channel[ChanDrumA] = 501;
    Channel[ChanDrumB] = 502;
    MusicChannel = 503;
    qvtest::PlayingChannels() = {502, 503};
    HintsAndStart();  // frame 2: the start
    ASSERT_EQ(game.calls, 1);
    EXPECT_EQ(Channel[ChanDrumA], 501);
    EXPECT_EQ(Channel[ChanDrumB], 0);
    EXPECT_EQ(MusicChannel, 0);
    // Channels the start stops are gone from the playing list.
    for (const int ch : qvtest::PlayingChannels()) EXPECT_TRUE(ch != 502 && ch != 503) << ch;
    EXPECT_EQ(game.mode, 744176);
    EXPECT_EQ(game.day, 3);
    EXPECT_EQ(game.date, 10);
    EXPECT_EQ(game.month, 3);
    EXPECT_EQ(game.year, 2011);
    EXPECT_EQ(game.inGame, 1);
    EXPECT_EQ(InGame, 0);
    // After the call the title state is set back: slide 0, the month reload flag and the latches
    // set, the credits at 768, a theme restart pending and the select sound cued once.
    EXPECT_EQ(slidein, 0.0f);
    EXPECT_EQ(HoldMe, -98);
    EXPECT_EQ(GetMonth, 1);
    EXPECT_EQ(callatch, 1);
    EXPECT_EQ(credscroll, 768.0f);
    EXPECT_EQ(restarttheme, 1);
    EXPECT_EQ(k1down, 1);
    EXPECT_EQ(Sounds(SfxSelect), 1);
    // Still held after the game: nothing until a scan sees every button up.
    for (int i = 0; i < 3; ++i) HintsAndStart();
    EXPECT_EQ(game.calls, 1);
    // A scan with every button up clears the latch; after that X arms a start as Z does, and the
    // second scan starts it.
    Let(90);
    HintsAndStart();
    EXPECT_EQ(startLatch, 0);
    Press(88);
    HintsAndStart();
    HintsAndStart();
    EXPECT_EQ(game.calls, 2);
    // ThemeRestart consumes the pending restart.
    restarttheme = 1;
    ThemeRestart();
    EXPECT_EQ(restarttheme, 0);
}

TEST_F(CalendarSteps, LockedOrUnsettledDayHoldsTheStart) {
    MyD = 10;
    CalendarFrame();
    Press(90);
    dayLocked = 1;
    HintsAndStart();
    EXPECT_EQ(startHeld, 0);  // no scan while locked
    dayLocked = 0;
    // The frame after a click: the key names the clicked day, the chosen day not yet. The
    // start waits for the grid, but the scan of that frame runs all the same.
    GameMode = DayKeyOf(2011, 3, 12);
    HintsAndStart();
    EXPECT_EQ(startHeld, 1);
    HintsAndStart();
    EXPECT_EQ(game.calls, 0);
    Let(90);
    HintsAndStart();
    EXPECT_EQ(startHeld, 0);
    // The calendar frame sets the key to the chosen day again, so day and key agree once more.
    CalendarFrame();
    HintsAndStart();
    EXPECT_EQ(game.calls, 0);  // released while the start waited: nothing armed
    Press(90);
    HintsAndStart();
    HintsAndStart();
    EXPECT_EQ(game.calls, 1);
    // An armed start waits while the panel shows more than 150 pixels.
    startHeld = 1;
    startLatch = 0;
    optin = -236;
    HintsAndStart();
    EXPECT_EQ(game.calls, 1);
    optin = -268;
    HintsAndStart();
    EXPECT_EQ(game.calls, 2);
}

// Hints change every 1200 ticks in a cycle of three; the prompt is yellow for the first 400 of
// every 800. Negative readings follow C++ truncating division and remainder: -1 to -1199 give hint
// 0, -1200 to -3599 give none, -3600 brings hint 0 back, and the prompt stays yellow on all of
// them.
TEST_F(CalendarSteps, HintsBlinkRotateAndThePromptSlides) {
    Options[OptWidth] = 800;
    // The clock as a signed reading; a wrapped clock reads negative. No hint: none drawn.
    struct Case {
        int32_t t;
        bool yellow;
        const char* hint;
    };
    const char* const hints[] = {"Redefine Controls", "High-Definition", "Music Volume!"};
    for (const Case& k : {Case{0, true, hints[0]}, Case{399, true, hints[0]}, Case{400, false, hints[0]},
                          Case{1999, true, hints[1]}, Case{2000, false, hints[1]}, Case{2400, true, hints[2]},
                          Case{3600, false, hints[0]}, Case{-1, true, hints[0]}, Case{-400, true, hints[0]},
                          Case{-1199, true, hints[0]}, Case{-1200, true, nullptr},
                          Case{-2399, true, nullptr}, Case{-2400, true, nullptr},
                          Case{-3599, true, nullptr}, Case{-3600, true, hints[0]},
                          Case{-4799, true, hints[0]}}) {
        // The cast turns a negative case into the wrapped unsigned clock value.
        pf::UseVirtualClock(true, static_cast<uint32_t>(k.t));
        pf::ClearRecordedDraws();
        TitleHints();
        const pf::DrawCall tab = TextOf("Hit [Tab] for settings");
        EXPECT_EQ(tab.b, k.yellow ? 0 : 255) << k.t;
        for (const char* h : hints) EXPECT_EQ(TextOf(h).image != -1, k.hint == h) << k.t << " " << h;
    }
    // At widths above 800 the prompt never turns yellow.
    Options[OptWidth] = 801;
    pf::UseVirtualClock(true, 0);
    pf::ClearRecordedDraws();
    TitleHints();
    EXPECT_EQ(TextOf("Hit [Tab] for settings").b, 255);
    // The prompt, centred: its middle lies on the anchor.
    MyD = 10;
    CalendarFrame();
    // At 0.5 the prompt sits 787 lower than at rest, the same as BaseDrop(0.5); at 1.5 it sits 762
    // lower.
    for (float s : {32.0f, 0.5f, 1.5f}) {
        slidein = s;
        pf::ClearRecordedDraws();
        StartStep();
        const std::string text = "Press Start (Z) To Begin";
        const pf::DrawCall p = TextOf(text);
        ASSERT_NE(p.image, -1);
        const int w = pf::TextWidth(text), h = pf::TextHeight(text);
        EXPECT_EQ(static_cast<int>(p.x) + w / 2, 472);
        EXPECT_EQ(static_cast<int>(p.y) + h / 2, s == 32 ? 260 : s == 0.5f ? 1047 : 1022) << s;
    }
}
}  // namespace

// Frames and glows of the grid image and the marks of played days, by their sheets.
class CalendarCells : public CalendarSteps {
protected:
    void SetUp() override {
        CalendarSteps::SetUp();
        savedGrid_ = gridIm;
        savedSprt_ = sprt;
        // Handles in known ranges, so each image call shows whether it came from the grid or from
        // which sheet.
        gridIm = kGrid;
        for (int s = 0; s < 50; ++s) sprt[static_cast<size_t>(s)] = kSheet + s;
    }
    void TearDown() override {
        gridIm = savedGrid_;
        sprt = savedSprt_;
        CalendarSteps::TearDown();
    }
    static constexpr int kGrid = 7000, kSheet = 8000;
    // Top-left corner of a day's cell in March 2011 at rest (the 1st is a Tuesday).
    static int CellX(int day) { return 52 + 120 * ((day) % 7); }
    static int CellY(int day) { return 380 + 80 * (day / 7); }
    // Image calls with this handle at exactly this position, kept in draw order; the cell test
    // relies on the frame coming before its glow.
    static std::vector<pf::DrawCall> At(int image, int x, int y) {
        std::vector<pf::DrawCall> out;
        for (const pf::DrawCall& c : Images())
            if (c.image == image && static_cast<int>(c.x) == x && static_cast<int>(c.y) == y) out.push_back(c);
        return out;
    }
    pf::Image savedGrid_ = 0;
    std::array<pf::Image, 50> savedSprt_{};
};

TEST_F(CalendarCells, FrameAndGlowOfEachCellState) {
    struct Case {
        int chosen, day, frame, glow;
        float glowAlpha;
    };
    // The glow frame is the cell frame plus 8 in every case; its alpha is 0.3 for today and
    // earlier days and 0.15 for later ones.
    for (const Case& k : {Case{15, 15, 4, 12, 0.3f}, Case{15, 16, 1, 9, 0.15f}, Case{20, 20, 5, 13, 0.15f},
                          Case{15, 14, 0, 8, 0.3f}}) {
        MyD = k.chosen;
        pf::ClearRecordedDraws();
        Calendar();
        const std::vector<pf::DrawCall> cell = At(kGrid, CellX(k.day), CellY(k.day));
        ASSERT_EQ(cell.size(), 2u) << k.day;
        EXPECT_EQ(cell[0].frame, k.frame) << k.day;
        EXPECT_EQ(cell[0].blend, 1) << k.day;
        EXPECT_EQ(cell[1].frame, k.glow) << k.day;
        EXPECT_EQ(cell[1].blend, 3) << k.day;
        EXPECT_FLOAT_EQ(cell[1].alpha, k.glowAlpha) << k.day;
    }
}

TEST_F(CalendarCells, MarksOfPlayedDays) {
    // CalPoint[day] drives a day's figures and CalPoint[day + 50] its token number: 2 gives two
    // small figures, 5 one large one, 4 and 0 none.
    CalPoint[10] = 2, CalPoint[60] = 37;
    CalPoint[8] = 5;
    CalPoint[9] = 0, CalPoint[59] = 5;
    CalPoint[11] = 4;
    MyD = 10;
    pf::ClearRecordedDraws();
    Calendar();
    // Plain draws from sheet 1 whose top-left lies inside the day's 118 by 78 cell.
    auto figures = [](int day) {
        std::vector<pf::DrawCall> out;
        for (const pf::DrawCall& c : Images())
            if (c.image == kSheet + 1 && c.blend == 1 && c.x >= CellX(day) && c.x < CellX(day) + 118 &&
                c.y >= CellY(day) && c.y < CellY(day) + 78)
                out.push_back(c);
        return out;
    };
    const std::vector<pf::DrawCall> two = figures(10);
    ASSERT_EQ(two.size(), 2u);
    // The two small figures stand 28 pixels apart, 60 below the cell's top, at scale 0.4.
    EXPECT_EQ(static_cast<int>(two[0].x), CellX(10) + 30);
    EXPECT_EQ(static_cast<int>(two[1].x), CellX(10) + 58);
    EXPECT_EQ(static_cast<int>(two[0].y), CellY(10) + 60);
    EXPECT_FLOAT_EQ(two[0].sx, 0.4f);
    EXPECT_TRUE(figures(11).empty());
    const std::vector<pf::DrawCall> big = figures(8);
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(static_cast<int>(big[0].x), CellX(8) + 40);
    EXPECT_EQ(static_cast<int>(big[0].y), CellY(8) + 40);
    EXPECT_FLOAT_EQ(big[0].sx, 0.8f);

    // A token number centred 80 pixels into the cell and 10 down, or the image -1 marker when none
    // is there.
    auto tokens = [](int day, const std::string& text) {
        for (const pf::DrawCall& c : Calls(pf::DrawCall::TextCall))
            if (c.text == text && static_cast<int>(c.x) == CellX(day) + 80 - pf::TextWidth(text) / 2 &&
                static_cast<int>(c.y) == CellY(day) + 10)
                return c;
        pf::DrawCall none;
        none.image = -1;
        return none;
    };
    const pf::DrawCall t37 = tokens(10, "37"), t5 = tokens(9, "5");
    // Real text calls carry image 0, so 0 here means the number was found.
    ASSERT_EQ(t37.image, 0);
    ASSERT_EQ(t5.image, 0);
    // 37 is drawn glowing at Glowy alpha, while 5 is drawn plain at full alpha.
    EXPECT_EQ(t37.blend, 3);
    EXPECT_FLOAT_EQ(t37.alpha, Glowy);
    EXPECT_EQ(t5.blend, 1);
    EXPECT_FLOAT_EQ(t5.alpha, 1.0f);
}
