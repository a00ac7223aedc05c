// Pictures of the end credits and the name entry screen at 1024x768 from the generated
// art, each frame set up by state (the moment of a run it shows) rather than by playing
// minutes of credits to get there.
#include <cmath>

#include "app.h"
#include "frame/assets.h"
#include "frame/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/ink.h"
#include "core/stars.h"
#include "core/timeutil.h"
#include "frontend/calendar.h"
#include "frontend/credits.h"
#include "frontend/title.h"
#include "level/roster.h"
#include "level/world.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/player.h"
#include "frontend/nameentry.h"
#include "records/scorefile.h"
#include "tests/core/screen_fixture.h"

namespace {
using namespace qvtest;

class CreditsPictures : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        pf::CloseDisplay();
        MyScrw = 1024;
        MyScrh = 768;
        ASSERT_TRUE(pf::OpenDisplay(MyScrw, MyScrh, 0, 60, false));
        pf::SetVirtualResolution(JScrw, JScrh);
        pf::AutoMidHandle(true);
        pf::ChangeDir("../Common/");
        LoadFonts();
        pf::ChangeDir("../" + WeekFolder());
        const std::pair<int, const char*> sheets[] = {{3, "BG01"},   {7, "BG05"},   {15, "NME01"},
                                                      {16, "NME02"}, {17, "NME03"}, {18, "NME04"},
                                                      {19, "NME05"}, {24, "Font"}};
        for (const auto& [slot, name] : sheets) {
            const std::string n = name;
            sprt[static_cast<size_t>(slot)] = pf::LoadImage(n + "Raw.png", 64, 64, 0, 100, pf::ImgMasked | pf::ImgFiltered);
            sprt[static_cast<size_t>(slot + 25)] =
                pf::LoadImage(n + "Glow.png", 64, 64, 0, 100, pf::ImgMasked | pf::ImgFiltered);
        }
        stars = pf::LoadImage("stars_32.png", 32, 32, 0, 100, pf::ImgMasked | pf::ImgFiltered);
        if (tBad == 0) RegisterBaddies();
        Credit.fill("");
        const char* roll[] = {"Quillop Vizezuzozi", "", "A game made here, by hand", "and by a lot of code",
                              "", "-=-=-=-=-=-=-=-=-=-=-=-", "", "Credits", ""};
        for (int n = 0; n < 123; ++n)
            Credit[static_cast<size_t>(251 + n)] = n < 9 ? roll[n] : (n % 4 == 3 ? "" : "credit line " + std::to_string(n));
        Jumpy.fill(0);
        cy = JScrh / 2 - 416;
        pPower = 0;
        PlayDate = 10;
        PlayMonth = 5;
        Glowy = 0.7f;
        Options[OptGlow] = 70;
    }
    void TearDown() override {
        pf::FreeImage(stars);
        stars = 0;
        Credit.fill("");
        ScreenFixture::TearDown();
    }

    // The stage as a run begins it, with the palette already on its targets.
    static CreditsRun Stage(bool lit) {
        scrx = 0;
        InkCPC();
        CreditsStage();
        if (lit) SweepInk(255);
        CreditsRun run;
        run.captiony = JScrh / 2;
        run.shuffledue = run.inkdue = run.patterndue = MMillisecs() + 1000000;
        run.lasttime = MMillisecs();
        credscroll = static_cast<float>(JScrh + 170);
        return run;
    }
    // The first n pattern steps, one a frame; the clock then stays put.
    static void PatternSteps(CreditsRun& run, int n) {
        for (int step = 0; step < n; ++step) {
            run.patterndue = MMillisecs() - 1;
            CreditsHead(run);
        }
        run.patterndue = MMillisecs() + 1000000;
    }
    // One whole frame of a run, shot when it is presented.
    void ShotFrame(CreditsRun& run, const std::string& name) {
        pf::OnFlip([this, name](int) { Shot(name); });
        CreditsHead(run);
        BackLayer();
        Parade(run);
        RollText(run);
        CreditsTail(run);
        pf::OnFlip(nullptr);
        EXPECT_TRUE(pf::IsFile(shots_ + "/" + name + ".png"));
    }
};

TEST_F(CreditsPictures, MomentsOfARun) {
    // The first frame: black back layer, the parade at rest, the caption in the middle.
    CreditsRun run = Stage(false);
    ShotFrame(run, "credits_first_frame");

    // About 30 s in: the first members pass under the first lines; pattern 2 on the layer.
    run = Stage(true);
    PatternSteps(run, 4);
    scrx = 2.3f * 1800;
    credscroll = 1130 - 0.285f * 1800;
    wavewimbletoe = 3600;
    run.inkcount = 15;
    run.captiony = -128;
    ShotFrame(run, "credits_parade_text");

    // After pattern step 16: diagonal pattern, colour wave, wobble and the full bounce.
    run = Stage(true);
    PatternSteps(run, 16);
    Jumpy[JumpyColourWave] = 3;
    Jumpy[JumpyBounce] = 99;
    scrx = 2.3f * 7260;
    credscroll = 1130 - 0.285f * 7260;
    wavewimbletoe = 14530;
    run.captiony = -128;
    ShotFrame(run, "credits_wobble_wave_bounce");

    // The closing captions rising (L 30) and the fade half done (L -36).
    const std::pair<float, const char*> closing[] = {{30, "credits_closing_rise"}, {-36, "credits_fade_half"}};
    for (const auto& [l, name] : closing) {
        run = Stage(true);
        scrx = 2.3f * 15900;
        credscroll = l - 3416 + 0.285f;
        Jumpy[JumpyBounce] = 40;
        Jumpy[JumpyBounceStep] = 8;
        run.captiony = -128;
        ShotFrame(run, name);
    }
}

TEST_F(CreditsPictures, NameEntryWithANameTyped) {
    MyName = "Player";
    StartGradient();
    for (int f = 0; f < 60; ++f) AddGradient();  // eased in, as after the title
    const int g = pf::FrameNumber();
    for (int i = 0; i < 3; ++i) pf::ScriptAt(g + 1 + i, {pf::ScriptEvent::TypeChar, "Ann"[i]});
    pf::OnFlip([this, g](int frame) {
        if (frame == g + 5) Shot("name_entry");
    });
    pf::ScriptAt(g + 6, {pf::ScriptEvent::KeyDownEv, 13});
    pf::ScriptAt(g + 6, {pf::ScriptEvent::KeyUpEv, 13});
    GetPlayerName();
    pf::OnFlip(nullptr);
    EXPECT_EQ(MyName, "PlayerAnn");
    EXPECT_TRUE(pf::IsFile(shots_ + "/name_entry.png"));
    MyName = "Player";
}

}  // namespace
