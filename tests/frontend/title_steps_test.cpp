// The title frame's steps one at a time, on the draw recorder with a fixed clock.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "core/controls.h"
#include "core/ink.h"
#include "core/mouse.h"
#include "core/settings.h"
#include "core/sound.h"
#include "frontend/credits.h"
#include "frontend/sidetabs.h"
#include "frontend/title.h"
#include "frontend/titleart.h"
#include "online/scores.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "play/player.h"
#include "tests/core/draw_fixture.h"
#include "tests/core/game_fixture.h"

namespace {

// Sounds cued so far, in order.
std::vector<int> Cued() {
    // Collects the ids of Cue events from the sound log and skips every other kind.
    std::vector<int> ids;
    for (const qvtest::SoundEvent& e : qvtest::SoundLog())
        if (e.kind == qvtest::SoundEvent::Cue) ids.push_back(e.sound);
    return ids;
}

// Fixture for the title's steps: title state zeroed, palette rebuilt, credits filled, a 64 by 100
// logo, sounds sent to a recorder, the clock fixed at 0 and the pointer off the screen.
class TitleSteps : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        slidein = 0;
        stripx = -32;
        stripwave = 0;
        panelw = 0;
        panelx = 0;
        tablatch = 0;
        achscroll = 0;
        sidetab = 0;
        k1down = 0;
        credscroll = 0;
        panim = 0;
        // CPal is zeroed before InkCPC and SweepInk fill it, so the palette the ink tests read is
        // built here from zero.
        CPal.fill(0);
        InkCPC();
        SweepInk(5000);
        logo_ = MakeImage(64, 100, 1);
        gamelogo = logo_;
        FillCredits();
        // Sound effects go to a recorder of the effects cued.
        saved_ = SoundAudio;
        qvtest::SoundLog().clear();
        SoundAudio = qvtest::RecordingSound();
        // Full volumes, and each effect handle is 1000 plus its number, so Sounds(n) can count the
        // cues of effect n.
        Options[OptSound] = 100;
        Options[OptMaster] = 100;
        sfx[SfxSelect] = 1000 + SfxSelect;
        sfx[SfxLand] = 1000 + SfxLand;
        Channel.fill(0);
        pf::UseVirtualClock(true, 0);
        mx = my = -1;
    }
    void TearDown() override {
        // Keys and button are let go before the clock and sounds are restored, so no held input
        // reaches the next test.
        ReleaseAll();
        pf::UseVirtualClock(false);
        sfx[SfxSelect] = 0;
        sfx[SfxLand] = 0;
        Channel.fill(0);
        SoundAudio = saved_;
        gamelogo = 0;
        pf::FreeImage(logo_);
        DrawFixture::TearDown();
    }
    // The event is polled at once, so the next step sees it without a frame passing.
    static void Input(pf::ScriptEvent::Kind kind, int a) {
        pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{kind, a});
        pf::PollEvents();
    }
    static void Press(int vk) { Input(pf::ScriptEvent::KeyDownEv, vk); }
    static void Let(int vk) { Input(pf::ScriptEvent::KeyUpEv, vk); }
    static void Button(bool down) {
        Input(down ? pf::ScriptEvent::MouseDownEv : pf::ScriptEvent::MouseUpEv, 1);
    }
    static void ReleaseAll() {
        for (int vk : {27, 49, 50, 51, 112, 113, 114, 116, 119}) Let(vk);
        Button(false);
        pf::ClearScript();
    }
    static int Sounds(int n) {
        const std::vector<int> cued = Cued();
        return static_cast<int>(std::count(cued.begin(), cued.end(), 1000 + n));
    }

    pf::Image logo_ = 0;
    SoundOps saved_{};
};

TEST_F(TitleSteps, CleaningReplacesTheSeventeenCharactersInNameThenPassword) {
    RegName = "a*b\"c'd-e+f&g?h{i}j[k]l~m#n\\o/p:q;r|s t%u=v";
    RegPass = "XXX";
    SanitiseLogin();
    // Every listed character becomes '_', while '|', space, '%' and '=' stay as they are.
    EXPECT_EQ(RegName, "a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q_r|s t%u=v");
    EXPECT_EQ(RegPass, "XXX");
    const std::string once = RegName;
    SanitiseLogin();
    EXPECT_EQ(RegName, once);
    RegName = "";
    // An empty name is left empty, and the password is cleaned on its own.
    RegPass = "::;-";
    SanitiseLogin();
    EXPECT_EQ(RegName, "");
    EXPECT_EQ(RegPass, "____");
}

TEST_F(TitleSteps, SlideInMovesThePanelFromTheRightToRest) {
    struct Row { int frame; float offset; int at335, at415; };
    // The offset is 800 less 12.5 per frame, e.g. 800 - 31 * 12.5 = 412.5 at frame 31, and panelx
    // is the resting x plus the offset with the half cut off: 940 + 787.5 gives 1727.
    const Row rows[] = {{1, 787.5f, 1727, 1647}, {2, 775, 1715, 1635}, {31, 412.5f, 1352, 1272},
                        {37, 337.5f, 1277, 1197}, {63, 12.5f, 952, 872}, {64, 0, 940, 860},
                        {90, 0, 940, 860}};
    for (int screen : {1280, 800}) {
        MyScrw = screen;
        slidein = 0;
        int frame = 0;
        for (const Row& r : rows) {
            while (frame < r.frame) {
                SlideIn();
                ++frame;
            }
            SidePanel();
            EXPECT_FLOAT_EQ(SlideOffset(), r.offset) << "frame " << r.frame;
            EXPECT_EQ(panelx, screen == 1280 ? r.at335 : r.at415) << "frame " << r.frame;
        }
    }
    // slidein stops at 32, where the offset reaches 0, even though 90 frames were run.
    EXPECT_EQ(slidein, 32.0f);
}

TEST_F(TitleSteps, PanelAtRestForEveryScreenShape) {
    struct Row { int jw, jh, real, w, x; };
    // The panel is 335 wide from a real width of 900 up and 415 below it, and rests 5 from the
    // right edge: 1280 - 5 - 335 = 940.
    const Row rows[] = {{1280, 960, 1024, 335, 940}, {1280, 960, 800, 415, 860},
                        {1440, 900, 1440, 335, 1100}, {1440, 900, 640, 415, 1020},
                        {1600, 900, 900, 335, 1260}, {1600, 900, 899, 415, 1180}};
    slidein = 32;
    for (const Row& r : rows) {
        JScrw = r.jw;
        JScrh = r.jh;
        MyScrw = r.real;
        pf::ClearRecordedDraws();
        SidePanel();
        EXPECT_EQ(panelw, r.w);
        EXPECT_EQ(panelx, r.x);
        // Two rects: a black backdrop at half alpha from y 5, 10 shorter than the screen, and a
        // 35-high red header bar at 0.3 alpha.
        const auto rects = Calls(pf::DrawCall::RectCall);
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_EQ(rects[0].x, r.x);
        EXPECT_EQ(rects[0].y, 5);
        EXPECT_EQ(rects[0].w, r.w);
        EXPECT_EQ(rects[0].h, r.jh - 10);
        EXPECT_EQ(rects[0].r + rects[0].g + rects[0].b, 0);
        EXPECT_FLOAT_EQ(rects[0].alpha, 0.5f);
        EXPECT_EQ(rects[1].h, 35);
        EXPECT_EQ(rects[1].r, 255);
        EXPECT_FLOAT_EQ(rects[1].alpha, 0.3f);
        EXPECT_EQ(rects[0].x + rects[0].w, r.jw - 5);
    }
}

TEST_F(TitleSteps, HeadersAreCentredAndOnlyTheShownTabIsWhite) {
    struct Row { int real; int centres[3]; };
    // Label centres for each panel width; each label is centred on its x and on y 23.
    const Row rows[] = {{1024, {1007, 1107, 1208}}, {800, {943, 1067, 1192}}};
    slidein = 32;
    const char* labels[3] = {"1.Hiscore", "2.Awards", "3.About"};
    for (const Row& r : rows) {
        MyScrw = r.real;
        SidePanel();
        for (int shown = 0; shown < 3; ++shown) {
            sidetab = shown;
            pf::ClearRecordedDraws();
            TabHeaders();
            const auto texts = Calls(pf::DrawCall::TextCall);
            ASSERT_EQ(texts.size(), 3u);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(texts[k].text, labels[k]);
                EXPECT_EQ(texts[k].x, r.centres[k] - pf::TextWidth(labels[k]) / 2);
                EXPECT_EQ(texts[k].y, 23 - pf::TextHeight(labels[k]) / 2);
                EXPECT_EQ(texts[k].r, k == shown ? 255 : 0);
            }
        }
    }
}

TEST_F(TitleSteps, HeaderClickAreasTakeOnlyPointsStrictlyInside) {
    struct Row { int real; int offsets[3]; int width; };
    // Click areas begin at these offsets from panelx and are 100 wide on the 335 panel and 124 on
    // the 415 one; they span y 5 to 55, and only points strictly inside count.
    const Row rows[] = {{1024, {0, 110, 221}, 100}, {800, {0, 136, 273}, 124}};
    slidein = 32;
    for (const Row& r : rows) {
        MyScrw = r.real;
        SidePanel();
        for (int tab = 0; tab < 3; ++tab) {
            const int x0 = panelx + r.offsets[tab];
            struct Point { int x, y; bool inside; };
            const Point points[] = {{x0 + 1, 6, true},        {x0 + r.width - 1, 54, true},
                                    {x0, 30, false},          {x0 + r.width, 30, false},
                                    {x0 + 50, 5, false},      {x0 + 50, 55, false}};
            for (const Point& p : points) {
                // Another tab is shown first and the latch cleared, so a hit shows as a change and
                // every press counts.
                sidetab = tab == 0 ? 2 : 0;
                tablatch = 0;
                mx = p.x;
                my = p.y;
                Button(true);
                TabSelection();
                Button(false);
                EXPECT_EQ(sidetab == tab, p.inside) << "tab " << tab << " at " << p.x << "," << p.y;
            }
        }
    }
}

TEST_F(TitleSteps, StripTintsScrollAndWraps) {
    // Tints with the start-up palette.
    const int tints[4][3] = {{67, 205, 182}, {70, 197, 184}, {73, 188, 187}, {77, 177, 188}};
    for (int k = -1; k <= 2; ++k) {
        Ink(13, static_cast<float>(k), 1, 1);
        int r, g, b;
        pf::GetColor(r, g, b);
        EXPECT_EQ(r, tints[k + 1][0]);
        EXPECT_EQ(g, tints[k + 1][1]);
        EXPECT_EQ(b, tints[k + 1][2]);
    }
    // Tiles cover the width: 24, 26 and 29 of them; tile 0 keeps tint 0's colour.
    sprt[3] = MakeImage(64, 64, 1);
    for (auto [w, n] : {std::pair{1280, 24}, {1440, 26}, {1600, 29}}) {
        JScrw = w;
        pf::ClearRecordedDraws();
        DrawStrip();
        std::vector<pf::DrawCall> plain;
        for (const pf::DrawCall& c : Images())
            if (c.image == sprt[3]) plain.push_back(c);
        ASSERT_EQ(plain.size(), static_cast<size_t>(n));
        EXPECT_EQ(plain[0].x, -96);
        EXPECT_EQ(plain[1].r, 70);
        EXPECT_EQ(plain[1].g, 197);
    }
    pf::FreeImage(sprt[3]);
    sprt[3] = 0;
    // The scroll: -32, -35 ... -62 drawn in the first 11 frames, then -1 with wave 1.
    std::vector<int> drawn;
    std::vector<int> wrapsAt;
    for (int frame = 1; frame <= 75; ++frame) {
        drawn.push_back(stripx);
        const int before = stripwave;
        // Each step moves the strip 3 left; once it passes -64, 64 is added and stripwave rises:
        // -62 - 3 = -65 becomes -1.
        StripAdvance();
        if (stripwave != before) wrapsAt.push_back(frame);
        // From the second wrap on, stripx is read just after the wrap: -1 - 22 * 3 + 64 = -3, then
        // -3 - 63 + 64 = -2 and -2 - 63 + 64 = -1, so the gaps between wraps are 22, 21 and 21
        // frames.
        if (stripwave != before && wrapsAt.size() > 1) {
            const int leaves[] = {-3, -2, -1};
            EXPECT_EQ(stripx, leaves[wrapsAt.size() - 2]);
        }
    }
    EXPECT_EQ(drawn[0], -32);
    EXPECT_EQ(drawn[10], -62);
    EXPECT_EQ(drawn[11], -1);
    EXPECT_EQ(wrapsAt, (std::vector<int>{11, 33, 54, 75}));
    EXPECT_EQ(stripwave, 4);
}

TEST_F(TitleSteps, TitleWordsCycleInksWithTheClockAndCentreBesideThePanel) {
    auto letters = [](int sheet) {
        std::vector<pf::DrawCall> out;
        for (const pf::DrawCall& c : qvtest::RecordedCalls(pf::DrawCall::ImageCall))
            if (c.image == sprt[sheet]) out.push_back(c);
        return out;
    };
    auto inkOf = [](const pf::DrawCall& c) {
        for (int n = 1; n <= 26; ++n)
            if (CPal[3 * n] == c.r && CPal[3 * n + 1] == c.g && CPal[3 * n + 2] == c.b) return n;
        return -1;
    };
    sprt[49] = MakeImage(64, 64, 100);
    slidein = 32;
    // The clock as a signed reading; no inks listed means every letter white.
    struct Row { int32_t clock; std::vector<int> first, second; };
    // The first word has 7 letters and the second 10; odd and even list their inks in drawing
    // order.
    const std::vector<int> odd = {16, 24, 16, 24, 16, 24, 16}, even = {21, 15, 23, 5, 13, 21, 15, 23, 5, 13};
    // Readings 0 to 179 and -1 to -179 give the same inks, 180 gives another set, and from -180
    // down every letter is white.
    const Row rows[] = {{0, odd, even},
                        {179, odd, even},
                        {180, {15, 23, 5, 13, 21, 15, 23}, {16, 24, 16, 24, 16, 24, 16, 24, 16, 24}},
                        {-1, odd, even},
                        {-179, odd, even},
                        {-180, {}, {}},
                        {-4096, {}, {}},
                        {INT32_MIN, {}, {}}};
    for (const Row& r : rows) {
        pf::UseVirtualClock(true, static_cast<uint32_t>(r.clock));
        panelw = 335;
        pf::ClearRecordedDraws();
        DrawTitleWords();
        const auto glyphs = letters(49);
        ASSERT_EQ(glyphs.size(), 17u);
        for (size_t i = 0; i < 17; ++i) {
            const pf::DrawCall& g = glyphs[i];
            if (r.first.empty())
                EXPECT_TRUE(g.r == 255 && g.g == 255 && g.b == 255) << r.clock << " " << i;
            else
                EXPECT_EQ(inkOf(g), i < 7 ? r.first[i] : r.second[i - 7]) << r.clock << " " << i;
        }
        EXPECT_NEAR((glyphs[0].x + glyphs[6].x) / 2, 392, 1);
        EXPECT_NEAR((glyphs[7].x + glyphs[16].x) / 2, 552, 1);
    }
    // With a 335 panel the words centre at 392 and 552; at 415 both move 40 left, half the 80 by
    // which the panel grew.
    panelw = 415;
    pf::ClearRecordedDraws();
    DrawTitleWords();
    const auto glyphs = letters(49);
    EXPECT_NEAR((glyphs[0].x + glyphs[6].x) / 2, 352, 1);
    EXPECT_NEAR((glyphs[7].x + glyphs[16].x) / 2, 512, 1);
    // Drawing the words leaves JSizeX at 1.
    EXPECT_EQ(JSizeX, 1.0f);
    pf::FreeImage(sprt[49]);
    sprt[49] = 0;
}

TEST_F(TitleSteps, HeroRunsASixteenFrameCycle) {
    sprt[1] = MakeImage(64, 64, 100);
    // Sprite frames for each of the 16 steps: frame 4 holds for three steps, and the last step is
    // back at 0.
    const int frames[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 0};
    std::vector<int> xs;
    for (int step = 0; step < 16; ++step) {
        pf::ClearRecordedDraws();
        DrawTitleHero();
        std::vector<pf::DrawCall> plain;
        for (const pf::DrawCall& c : Images())
            if (c.image == sprt[1]) plain.push_back(c);
        ASSERT_EQ(plain.size(), 1u);
        EXPECT_EQ(plain[0].frame, frames[step]) << "step " << step + 1;
        if (step == 14) {
            // Compared exactly: after 15 steps panim is just below 27, and the 16th step brings it
            // back to 0.
            EXPECT_EQ(panim, 26.999996f);
        }
        xs.push_back(static_cast<int>(plain[0].x));
        // The width changes after each draw, so the hero is drawn at 880 with panelw 0, at 712
        // with 335 and at 672 with 415: 80 more width moves it 40 left.
        panelw = step % 2 ? 415 : 335;
    }
    EXPECT_EQ(panim, 0.0f);
    EXPECT_EQ(xs[0], 880);
    EXPECT_EQ(xs[1], 712);
    EXPECT_EQ(xs[2], 672);
    // What a game or the credits leave is stepped on from where it stands.
    panim = -0.9f;
    StepHeroPhase();
    // A negative phase is stepped forward from where it stands: -0.9 becomes 0.9.
    EXPECT_FLOAT_EQ(panim, 0.9f);
    pf::FreeImage(sprt[1]);
    sprt[1] = 0;
}

TEST_F(TitleSteps, TabsChangeOncePerPressWithOneSound) {
    slidein = 32;
    SidePanel();
    Press(50);  // 2 held for many frames
    // Five steps with 2 held change the tab once, cue one sound and set achscroll to 54.
    for (int i = 0; i < 5; ++i) TabSelection();
    EXPECT_EQ(sidetab, 1);
    EXPECT_EQ(achscroll, 54);
    EXPECT_EQ(Sounds(SfxSelect), 1);
    Let(50);
    TabSelection();
    // Letting go clears the latch, so the next press counts.
    EXPECT_EQ(tablatch, 0);

    // 1 and 3 together: Hiscore while Awards is shown, About while Hiscore is shown.
    Press(49);
    Press(51);
    TabSelection();
    EXPECT_EQ(sidetab, 0);
    // All keys are let go and a step is taken, so the latch is clear before the second pair of
    // presses.
    ReleaseAll();
    TabSelection();
    Press(49);
    Press(51);
    TabSelection();
    EXPECT_EQ(sidetab, 2);
    // 768 is four fifths of 960, the same start the About test uses.
    EXPECT_EQ(credscroll, 768.0f);
    // Letting go of 3 while 1 stays held does not bring Hiscore back.
    Let(51);
    TabSelection();
    EXPECT_EQ(sidetab, 2);
    // Three changes and three sounds; letting go of 3 cued none.
    EXPECT_EQ(Sounds(SfxSelect), 3);
}

TEST_F(TitleSteps, EscapeLeavesAwardsAndTheTabStaysClosedUntilTwoIsPressedAgain) {
    slidein = 32;
    SidePanel();
    Press(50);
    TabSelection();
    ASSERT_EQ(sidetab, 1);
    Press(27);
    // Called twice with Escape held, it leaves Awards only once, with one landing sound, and sets
    // k1down so the held Escape stays latched.
    LeaveAwardsTab();
    LeaveAwardsTab();
    EXPECT_EQ(sidetab, 0);
    EXPECT_EQ(k1down, 1);
    EXPECT_EQ(Sounds(SfxLand), 1);
    Let(27);
    for (int i = 0; i < 3; ++i) TabSelection();
    EXPECT_EQ(sidetab, 0);  // 2 is still held from opening the tab
    Let(50);
    TabSelection();
    // Letting go of 2 on its own does not reopen the tab; only a fresh press does.
    EXPECT_EQ(sidetab, 0);
    Press(50);
    TabSelection();
    EXPECT_EQ(sidetab, 1);
}

TEST_F(TitleSteps, AboutTextScrollsThroughTheBandAndRestarts) {
    // Run for 960 and 900-high screens; the start and end of the scroll scale with the height.
    for (int h : {960, 900}) {
        JScrh = h;
        slidein = 32;
        SidePanel();
        sidetab = 0;
        tablatch = 0;
        Press(51);
        TabSelection();
        Let(51);
        ASSERT_EQ(sidetab, 2);
        pf::ClearRecordedDraws();
        AboutText();
        std::vector<int> ys;
        for (const pf::DrawCall& c : Calls(pf::DrawCall::TextCall))
            if (!c.text.empty()) ys.push_back(static_cast<int>(c.y));
        // Empty lines draw nothing but keep their slots: ask for the drawn text lines only.
        std::vector<int> want;
        // Expected lines start at four fifths of the height, 20 apart, while they stay above the
        // bottom: on 960 that is 768, 788 and so on up to 948.
        for (int n = 1; 768.0 * h / 960 + 20 * (n - 1) < h; ++n)
            if (!Credit[n].empty()) want.push_back(h * 4 / 5 + 20 * (n - 1));
        EXPECT_EQ(ys, want);
        EXPECT_EQ(want.back(), h == 960 ? 948 : 860);  // line 10 (960); line 9 (900) is empty

        // The first pass lasts 6481 frames (6385), later ones 6865 (6745). Counted with the
        // lines left empty, which keeps the count quick.
        pf::RecordDraws(false);
        Credit.fill("");
        // The first pass starts at 0.8 of the height; the second runs on from where the first one
        // stopped.
        credscroll = static_cast<float>(h * 0.8);
        int frames = 0;
        do {
            AboutText();
            ++frames;
        } while (credscroll != static_cast<float>(h));
        EXPECT_EQ(frames, h == 960 ? 6481 : 6385);
        frames = 0;
        do {
            AboutText();
            ++frames;
        } while (credscroll != static_cast<float>(h));
        EXPECT_EQ(frames, h == 960 ? 6865 : 6745);
        FillCredits();
        pf::RecordDraws(true);
    }
    // A top of exactly 50 is skipped; 50.5 is drawn at 50.
    JScrh = 960;
    for (auto [top, drawnAt] : {std::pair{50.0f, -1}, {50.5f, 50}}) {
        credscroll = top;
        pf::ClearRecordedDraws();
        AboutText();
        std::vector<pf::DrawCall> texts;
        for (const pf::DrawCall& c : Calls(pf::DrawCall::TextCall))
            if (!c.text.empty()) texts.push_back(c);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, drawnAt < 0 ? Credit[2] : Credit[1]);
        if (drawnAt > 0) {
            EXPECT_EQ(texts[0].y, drawnAt);
        }
    }
}

TEST_F(TitleSteps, CreditTableHoldsBothBlocks) {
    Credit.fill("");
    // The second block, from 250, repeats the first block's opening lines, and both blocks end on
    // the same closing line, at 130 and 378.
    EXPECT_EQ(FillCredits(), 379);
    for (int i : {0, 131, 200, 249, 379, 499}) EXPECT_TRUE(Credit[i].empty()) << i;
    const std::string end = "123:-=-=-==--=-=--=-=-=--=-==-=-=-=-=";
    EXPECT_EQ(Credit[130], end);
    EXPECT_EQ(Credit[378], end);
    EXPECT_EQ(Credit[250], "Thanks for Playing");
    EXPECT_EQ(Credit[1], "Quillop Vizezuzozi");
    EXPECT_EQ(Credit[251], Credit[1]);
    EXPECT_EQ(Credit[253], Credit[2]);
    EXPECT_EQ(Credit[254], Credit[3]);
    EXPECT_NE(Credit[3].find(" | "), std::string::npos);
    // Counts text slots, empty slots and ruler lines in a range, with both ends included.
    auto count = [](int from, int to, int& text, int& empty, int& rulers) {
        text = empty = rulers = 0;
        for (int i = from; i <= to; ++i) {
            if (Credit[i].empty()) ++empty;
            else ++text;
            if (Credit[i] == "-=-=-=-=-=-=-=-=-=-=-=-") ++rulers;
        }
    };
    int text, empty, rulers;
    count(1, 122, text, empty, rulers);
    EXPECT_EQ(text, 89);
    EXPECT_EQ(empty, 33);
    count(123, 129, text, empty, rulers);
    EXPECT_EQ(empty, 7);
    count(251, 373, text, empty, rulers);
    EXPECT_EQ(text - rulers, 88);
    EXPECT_EQ(empty, 30);
    EXPECT_EQ(rulers, 5);
    count(374, 377, text, empty, rulers);
    EXPECT_EQ(empty, 4);
    for (size_t i = 0; i < Credit.size(); ++i) EXPECT_LE(Credit[i].size(), 38u) << i;
    const std::pair<int, const char*> quoted[] = {
        {10, "The Unimportant Story"}, {28, "Select a day"}, {29, "then head to the right!"},
        {42, "Cursors to move left/right."}, {46, "Hold Z to run."},
        {48, "Hit Tab to open the option bar"}, {59, "FlowerStar"}, {63, "IceGrass"},
        {70, "Spheres"}, {105, "Mondays are easiest,"}, {108, "and Sundays are shorter."},
        {115, "Awards"}, {258, "Credits"}, {264, "Quillop suggested by"},
        {275, "Some characters designed by"}, {299, "Hit F5 and F8 on the titlescreen"},
        {304, "Hobrin's Little Helpers"}, {345, "and everyone at"}, {350, "and"},
        {353, "Additional thanks to"}, {366, "multiply the tokens you're collecting."}};
    for (auto [i, s] : quoted) EXPECT_EQ(Credit[i], s) << i;
}

}  // namespace
