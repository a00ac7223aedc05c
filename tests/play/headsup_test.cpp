// The second half of the heads-up display: score and lives readouts, the letterboards, the
// boss bar, the caption banner, the extra-life notice and the close of the pass.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/ink.h"
#include "core/sound.h"
#include "level/getlevel.h"
#include "level/roster.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "play/headsup.h"
#include "records/awards.h"
#include "tests/play/player_section_fixture.h"
#include "tests/play/pool_rows.h"

namespace {
using namespace qvtest;
using Call = pf::DrawCall;

// Starts a day on a 1280 x 960 screen with glow 0.7, no boss, no caption, no notice and no ending;
// the glow is restored in TearDown.
class HeadsUpTest : public PlayerSection {
protected:
    void SetUp() override {
        PlayerSection::SetUp();
        StartOn(2026, 12, 16);
        JScrw = 1280;
        JScrh = 960;
        qvtest::RecordSounds();
        glowy = Glowy;
        Glowy = 0.7f;
        bossnow = 0;
        pTick = 0;
        pExtraTime = 0;
        ending = 0;
    }
    void TearDown() override {
        Glowy = glowy;
        PlayerSection::TearDown();
    }
    float glowy = 0.7f;
    // Turns each glyph's frame into a character by adding 32, so a run of glyphs reads back as the
    // text drawn; frame 16 reads as '0'. It stops early at the end of g.
    static std::string Frames(const std::vector<Call>& g, size_t from, size_t n) {
        std::string s;
        for (size_t i = from; i < from + n && i < g.size(); ++i)
            s += static_cast<char>(g[i].frame + 32);
        return s;
    }
    // The score readout as the token counter hands it over.
    static void AfterTokens() {
        pf::SetAlpha(255.0f);
        SetSize(0.4f);
        SetCol(255, 255, 255);
    }
};

TEST_F(HeadsUpTest, ScoreReadoutAndTheFiftyTokenLife) {
    struct Digits {
        float shown;
        const char* text;
    };
    for (const Digits d : {Digits{0, "0000000000"}, Digits{12.9f, "0000000012"},
                           Digits{1234567, "0001234567"}, Digits{-5, "00000000-5"},
                           Digits{-1234567936.0f, "1234567936"}, Digits{3e9f, "2147483647"}}) {
        // The shown value is truncated and zero-padded to ten characters: 12.9 prints as 12, a
        // minus sign sits inside the padding, and 3e9 is held at 2147483647.
        EXPECT_EQ(ScoreDigits(d.shown), d.text) << d.shown;
    }
    showscore = 1234567;
    tokencount = 0;
    AfterTokens();
    const std::vector<Call> g = Glyphs(Record(ScoreReadout));
    // Fifteen glyphs, ten digits then "Score".
    ASSERT_EQ(g.size(), 15u);
    EXPECT_EQ(Frames(g, 0, 10), "0001234567");
    EXPECT_EQ(Frames(g, 10, 5), "Score");
    EXPECT_EQ(g[0].x, 108.0f);  // 1280 x 0.065 + 25.6
    EXPECT_EQ(g[0].y, 935.0f);
    EXPECT_EQ(g[10].x, 144.0f);  // 128 + 16
    EXPECT_EQ(g[10].y, 906.0f);
    // The digits draw at full alpha; the label draws at 255 x 0.7 x 0.7, capped at 1.
    EXPECT_EQ(g[0].alpha, 1.0f);
    EXPECT_FLOAT_EQ(g[10].alpha, std::min(1.0f, 255 * 0.7f * 0.7f));

    // One life a frame, whatever the count; a notice set earlier is replaced.
    struct Tokens {
        int before, after, lives;
        bool gained;
    };
    // A notice already running is replaced only on the frames that gain a life.
    lives = 3;
    pExtraTime = 120;
    pExtrab = "Saved The Enemy";
    const int stat = MyBest[StatLives], level = ThisBest[StatLives], tot = Achieved[TotLives];
    int gained = 0;
    // At 50 tokens or more a frame takes 50 and gives exactly one life, even from 120, which goes
    // 120 to 70 to 20 over two frames; 49 and 20 gain nothing.
    for (const Tokens t : {Tokens{49, 49, 3, false}, Tokens{50, 0, 4, true},
                           Tokens{120, 70, 5, true}, Tokens{70, 20, 6, true},
                           Tokens{20, 20, 6, false}}) {
        SCOPED_TRACE(t.before);
        tokencount = t.before;
        SoundLog().clear();
        ScoreReadout();
        EXPECT_EQ(tokencount, t.after);
        EXPECT_EQ(lives, t.lives);
        gained += t.gained;
        EXPECT_EQ(Cued(), t.gained ? std::vector<int>{SfxExtraLife} : std::vector<int>{});
        EXPECT_EQ(pExtraTime, t.gained ? 180.0f : 120.0f);
        EXPECT_EQ(pExtrab, t.gained ? "Got 50 Tokens" : "Saved The Enemy");
        EXPECT_EQ(MyBest[StatLives], stat + gained);
        EXPECT_EQ(ThisBest[StatLives], level + gained);
        EXPECT_EQ(Achieved[TotLives], tot + gained);
        // The notice is set back each case so a replacement shows as a change.
        pExtraTime = 120;
        pExtrab = "Saved The Enemy";
    }
}

TEST_F(HeadsUpTest, LivesAndBoardsOnEveryScreen) {
    struct Screen {
        int w, h;
        float anchor;
        int xF, xC;
    };
    ThisBest[StatFrozen] = 0;
    CreditCollect = 0;
    showlives = 7;
    for (const Screen s : {Screen{1280, 960, 1152, 831, 447}, Screen{1600, 900, 1440, 1039, 559},
                           Screen{1440, 900, 1296, 935, 503}}) {
        SCOPED_TRACE(s.w);
        JScrw = s.w;
        JScrh = s.h;
        const std::vector<Call> d = Record(LivesAndBoards);
        const std::vector<Call> g = Glyphs(d);
        ASSERT_EQ(g.size(), 6u);
        // Right-aligned: the last letter's centre stands one cell left of the anchor.
        EXPECT_EQ(g[0].x, static_cast<float>(static_cast<int>(s.anchor - 25.6f)));
        // The count's first glyph sits at h - 12 - 12.8, truncated to a pixel.
        EXPECT_EQ(g[0].y, static_cast<float>(static_cast<int>(s.h - 12 - 12.8f)));
        EXPECT_EQ(g[5].x, s.anchor - 16);
        EXPECT_EQ(g[5].y, static_cast<float>(s.h - 46 - 8));
        // Font 1 at size 3 is selected so that TextWidth measures the labels with the font they
        // were written in.
        UseFont(1, 3);
        const std::vector<Call> t = Of(d, Call::TextCall);
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0].x, static_cast<float>(s.xF - pf::TextWidth("FROZEN") / 2));
        EXPECT_EQ(t[1].x, static_cast<float>(s.xC - pf::TextWidth("CREDIT") / 2));
        for (const Call& c : t) {
            EXPECT_EQ(c.y, static_cast<float>(s.h - 40));
            EXPECT_EQ(c.blend, 3);  // added onto the picture, as Write left it
        }
        EXPECT_EQ(t[0].text, "FROZEN");
        EXPECT_EQ(t[1].text, "CREDIT");
        EXPECT_EQ(t[0].alpha, 0.4f);
        EXPECT_EQ(t[2].r, 80);
        EXPECT_EQ(t[2].alpha, 0.75f);
    }
    // After the pass the blend is back to alpha, the alpha to 1 and the size to 1.
    EXPECT_EQ(pf::GetBlend(), pf::BlendMode::Alpha);
    EXPECT_EQ(pf::GetAlpha(), 1.0f);
    EXPECT_EQ(JSizeX, 1.0f);

    struct Board {
        int frozen, credit;
        const char *lit, *letters;
    };
    JScrw = 1280;
    JScrh = 960;
    // CreditCollect is read as a bit mask, bit k lighting letter k of CREDIT: 33 lights C and T,
    // 10 lights R and D, and 63 lights all six.
    for (const Board b : {Board{0, 0, "      ", "      "}, Board{6, 33, "      ", "C    T"},
                          Board{11, 63, "FROZE ", "CREDIT"}, Board{3, 10, "FRO   ", " R D  "}}) {
        ThisBest[StatFrozen] = b.frozen;
        CreditCollect = b.credit;
        const std::vector<Call> t = Of(Record(LivesAndBoards), Call::TextCall);
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[2].text, b.lit) << b.frozen;
        EXPECT_EQ(t[3].text, b.letters) << b.credit;
    }
    // Negative lives: after the prelude the count draws as 0.
    lives = -3;
    HeadsUpPrelude();
    const std::vector<Call> zero = Glyphs(Record(LivesAndBoards));
    EXPECT_EQ(Frames(zero, 0, 1), "0");

    // The count is stored at 255, the label at what the count left: faint at low glow.
    struct Glow {
        float g, label;
    };
    // The label's alpha is 255 x glow x glow: 0.05 gives 0.6375, and from 0.07 on it is capped at
    // 1.
    for (const Glow gl : {Glow{0.01f, 0.0255f}, Glow{0.05f, 0.6375f}, Glow{0.06f, 0.918f},
                          Glow{0.07f, 1.0f}}) {
        Glowy = gl.g;
        const std::vector<Call> g = Glyphs(Record(LivesAndBoards));
        ASSERT_EQ(g.size(), 6u);
        EXPECT_EQ(g[0].alpha, 1.0f);
        EXPECT_NEAR(g[1].alpha, gl.label, 1e-4f) << gl.g;
    }
}

TEST_F(HeadsUpTest, BossBarSegmentsAndFlash) {
    // At level 1 the fill is 80 x (hp + 1) wide from x 400: hp 3 gives 320, 0 gives 80, -1 gives 0
    // and -3 gives -160. Its green is 60 at hp 3, 120 at hp 6 and 0 from hp 0 down.
    bossnow = 1;
    bossis = 10;
    struct Fill {
        int level, hp;
        float width;
        int g;
    };
    for (const Fill f : {Fill{1, 3, 320, 60}, Fill{1, 0, 80, 0}, Fill{4, 6, 371, 120},
                         Fill{1, -1, 0, 0}, Fill{1, -3, -160, 0}}) {
        SCOPED_TRACE(f.hp);
        Level = f.level;
        bossHP = bossHPW = f.hp;
        bossHPWT = 0;
        const std::vector<Call> d = Record(BossBar);
        const std::vector<Call> r = Of(d, Call::RectCall);
        // The fill is drawn whatever its width: none at -1, leftward of the gauge below it.
        ASSERT_EQ(r.size(), 3u);
        // The frame is 484 x 48 at 398, 902 with alpha 0.4, the black well 480 x 44 at 400, 904,
        // and the fill is drawn on top at alpha 0.6.
        EXPECT_EQ(r[0].x, 398.0f);
        EXPECT_EQ(r[0].y, 902.0f);
        EXPECT_EQ(r[0].w, 484.0f);
        EXPECT_EQ(r[0].h, 48.0f);
        EXPECT_EQ(r[0].alpha, 0.4f);
        EXPECT_EQ(r[1].x, 400.0f);
        EXPECT_EQ(r[1].y, 904.0f);
        EXPECT_EQ(r[1].w, 480.0f);
        EXPECT_EQ(r[1].h, 44.0f);
        EXPECT_EQ(r[1].r + r[1].g + r[1].b, 0);
        EXPECT_EQ(r[2].x, 400.0f);
        EXPECT_EQ(r[2].w, f.width);
        EXPECT_EQ(r[2].r, 120);
        EXPECT_EQ(r[2].g, f.g);
        EXPECT_EQ(r[2].b, 0);
        EXPECT_EQ(r[2].alpha, 0.6f);
        // "Didar" centred on (640, 938) at 0.4.
        const std::vector<Call> g = Glyphs(d);
        ASSERT_EQ(g.size(), 5u);
        // The boss's name is taken from BadName[bossis].
        EXPECT_EQ(Frames(g, 0, 5), BadName[10]);
        EXPECT_NEAR((g[0].x + g[4].x) / 2, 640.0f, 1.0f);  // cells cut to pixels
        EXPECT_EQ(g[0].y, 925.0f);
        // The name's alpha is 0.8 times the glow.
        EXPECT_FLOAT_EQ(g[0].alpha, 0.8f * 0.7f);
        // When bossHPW already equals bossHP, no countdown is started.
        EXPECT_EQ(bossHPWT, 0);
    }

    struct Flash {
        int32_t first, second;
        int r, g;
    };
    for (const Flash f : {Flash{100, 100, 120, 0}, Flash{400, 400, 0, 120},
                          Flash{299, 300, 0, 0}, Flash{599, 600, 120, 120},
                          Flash{-100, -100, 120, 0}}) {
        // FlashOf gives the fill's red and green for the two values in each case.
        const BarFlash c = FlashOf(f.first, f.second);
        EXPECT_EQ(c.r, f.r) << f.first;
        EXPECT_EQ(c.g, f.g) << f.first;
    }

    // A boss's first frame is steady; the next 90 bar frames flash by the clock.
    Level = 1;
    bossHP = 3;
    // Because bossHPW differs from bossHP, the first frame draws steady (green 60), catches
    // bossHPW up to 3 and starts a 90-frame countdown.
    bossHPW = 0;
    bossHPWT = 0;
    pf::UseVirtualClock(true, 400);
    std::vector<Call> fill = Of(Record(BossBar), Call::RectCall);
    EXPECT_EQ(fill[2].g, 60);
    EXPECT_EQ(bossHPW, 3);
    EXPECT_EQ(bossHPWT, 90);
    // The next frame, at virtual clock 400, flashes at red 0 and green 120, and the count falls to
    // 89.
    fill = Of(Record(BossBar), Call::RectCall);
    EXPECT_EQ(fill[2].r, 0);
    EXPECT_EQ(fill[2].g, 120);
    EXPECT_EQ(bossHPWT, 89);
    bossnow = 0;  // no boss: nothing drawn, the countdown waits
    EXPECT_TRUE(Record(BossBar).empty());
    EXPECT_EQ(bossHPWT, 89);
    bossnow = 1;
    // Another 89 frames end the countdown, and the fill is steady again.
    for (int k = 0; k < 89; ++k) BossBar();
    EXPECT_EQ(bossHPWT, 0);
    EXPECT_EQ(Of(Record(BossBar), Call::RectCall)[2].g, 60);
}

TEST_F(HeadsUpTest, CaptionBannerSlides) {
    pTitle = "Bat Hat";
    pSub = "Balls Galore";
    intro = 0;
    // Hat style: the title's glyph centres are 7 x step - 32, step read back from them.
    auto hatSteps = [&]() {
        std::vector<int> steps;
        for (;;) {
            const std::vector<Call> g = Glyphs(Record(CaptionBanner));
            if (g.empty()) break;
            steps.push_back((static_cast<int>(g[0].y) + 32) / 7);
            EXPECT_EQ(g.back().y, static_cast<float>(static_cast<int>(13 * steps.back() - 16)));
        }
        return steps;
    };
    pSlow = 0;
    pTick = 180;
    std::vector<int> hat = hatSteps();
    ASSERT_EQ(hat.size(), 180u);
    // Hat style enters from step -9, stands at 15 from frame 25 to 155, and leaves at -10 by frame
    // 180, with pTick down to 0.
    EXPECT_EQ(hat[0], -9);
    EXPECT_EQ(hat[23], 14);
    for (size_t f = 25; f <= 155; ++f) EXPECT_EQ(hat[f - 1], 15) << f;
    EXPECT_EQ(hat[155], 14);
    EXPECT_EQ(hat[179], -10);
    EXPECT_EQ(pTick, 0.0f);

    // Level style: TrueType lines centred both ways on 7 x step and 13 x step.
    pSlow = 1;
    pTick = 180;
    pTitle = "16, Dec 2026 : 1/4";
    UseFont(2, 8);
    const int h8 = pf::TextHeight(pTitle);
    std::vector<int> level;
    for (;;) {
        const std::vector<Call> t = Of(Record(CaptionBanner), Call::TextCall);
        if (t.empty()) break;
        ASSERT_EQ(t.size(), 4u);
        // The step is read back from the title's centre, (y + h8 / 2) / 7.
        level.push_back((static_cast<int>(t[1].y) + h8 / 2) / 7);
        // A black shadow two pixels below the title, which itself has blue 128.
        EXPECT_EQ(t[0].y, t[1].y + 2);
        EXPECT_EQ(t[0].r + t[0].g + t[0].b, 0);
        EXPECT_EQ(t[1].b, 128);
    }
    // From the same pTick of 180, level style lasts 360 frames, twice as many as hat style.
    ASSERT_EQ(level.size(), 360u);
    EXPECT_EQ(level[0], -9);
    // Level style pauses at step 0 for frames 19 to 21 on the way in and 339 to 341 on the way
    // out.
    for (size_t f : {18u, 19u, 20u, 21u, 22u, 338u, 339u, 340u, 341u, 342u}) {
        const bool still = (f >= 19 && f <= 21) || (f >= 339 && f <= 341);
        EXPECT_EQ(level[f - 1] == 0, still) << f;
    }
    EXPECT_EQ(level[49], 15);
    EXPECT_EQ(level[309], 15);
    EXPECT_EQ(level[359], -10);

    // Under the intro it stands at rest: 105 and 195.
    intro = 50;
    pTick = 180;
    const std::vector<Call> rest = Of(Record(CaptionBanner), Call::TextCall);
    ASSERT_EQ(rest.size(), 4u);
    EXPECT_EQ(rest[1].y, static_cast<float>(105 - h8 / 2));
    UseFont(2, 6);
    EXPECT_EQ(rest[3].y, static_cast<float>(195 - pf::TextHeight(pSub) / 2));
    // A hat put on over a standing level banner starts again above the edge, hat style.
    intro = -90;
    pSlow = 0;
    pTick = 180;
    const std::vector<Call> g = Glyphs(Record(CaptionBanner));
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(g[0].y, static_cast<float>(-63 - 32));
    // Any other style neither counts nor draws.
    pSlow = 2;
    pTick = 100;
    EXPECT_TRUE(Record(CaptionBanner).empty());
    EXPECT_EQ(pTick, 100.0f);
    pTick = 0;
}

TEST_F(HeadsUpTest, ExtraLifeNoticeFadesAndCycles) {
    Glowy = 1.0f;
    pExtrab = "Got 50 Tokens";
    // v read back from the alpha the two lines leave behind (8v at full glow).
    auto run = [&](float start) {
        std::vector<int> v;
        pExtraTime = start;
        while (pExtraTime > 0) {
            ExtraLifeNotice();
            v.push_back(static_cast<int>(pf::GetAlpha()) / 8);
        }
        return v;
    };
    std::vector<int> v = run(180);
    ASSERT_EQ(v.size(), 180u);
    // From 180, v is 0 up to frame 10, rises one a frame to 14 at frame 24 and 15 at 25, holds,
    // falls from frame 156 and is 0 again from frame 170.
    for (int f = 1; f <= 180; ++f) {
        int want = 15;
        if (f <= 10 || f >= 170) want = 0;
        else if (f <= 24) want = f - 10;
        else if (f >= 156) want = 170 - f;
        EXPECT_EQ(v[static_cast<size_t>(f - 1)], want) << f;
    }
    v = run(120);
    ASSERT_EQ(v.size(), 120u);
    // A start at 120 gives 11 frames at zero, the last one at frame 110.
    EXPECT_EQ(std::count(v.begin(), v.end(), 0), 11);
    EXPECT_GT(v[108], 0);
    EXPECT_EQ(v[109], 0);
    EXPECT_TRUE(Record(ExtraLifeNotice).empty());

    // Glow 0.12 at v = 1: the heading 0.96, the second line 0.1152.
    Glowy = 0.12f;
    pExtraTime = 170;
    std::vector<Call> g = Glyphs(Record(ExtraLifeNotice));
    ASSERT_EQ(g.size(), 9u + 11u);
    // 0.96 is 8 x 1 x 0.12, and the second line is 0.96 x 0.12.
    EXPECT_NEAR(g[0].alpha, 0.96f, 1e-5f);
    EXPECT_NEAR(g[9].alpha, 0.1152f, 1e-5f);

    // Layout and inks, with every ink light: ink n has green 100 + n.
    for (int n = 0; n < 28; ++n) {
        CPal[static_cast<size_t>(3 * n)] = 250;
        CPal[static_cast<size_t>(3 * n + 1)] = 100 + n;
        CPal[static_cast<size_t>(3 * n + 2)] = 100;
    }
    struct Clock {
        uint32_t ms;
        std::vector<int> inks;  // the heading's letters (the empty cell and blank draw none)
    };
    // The heading's inks depend on the clock: 0 and 179 ms give the same sequence, 200 ms a
    // different one.
    for (const Clock& c : {Clock{0, {18, 26, 8, 16, 24, 14, 22, 4, 12}},
                           Clock{179, {18, 26, 8, 16, 24, 14, 22, 4, 12}},
                           Clock{200, {3, 11, 19, 1, 9, 25, 7, 15, 23}}}) {
        pf::UseVirtualClock(true, c.ms);
        pExtraTime = 100;
        g = Glyphs(Record(ExtraLifeNotice));
        ASSERT_EQ(g.size(), 20u);
        EXPECT_EQ(Frames(g, 0, 9), "ExtraLife");
        // The letters step 32 from x 496, and the blank after "Extra" adds one empty cell.
        EXPECT_EQ(g[0].x, 496.0f);
        EXPECT_EQ(g[4].x, 624.0f);
        EXPECT_EQ(g[5].x, 688.0f);  // past the blank
        EXPECT_EQ(g[8].x, 784.0f);
        EXPECT_EQ(g[0].y, 528.0f);
        for (size_t k = 0; k < 9; ++k) EXPECT_EQ(g[k].g - 100, c.inks[k]) << c.ms << " " << k;
        // "Got 50 Tokens": cell k at 640 + 32k - 16 x 14, the blanks draw nothing.
        EXPECT_EQ(g[9].x, 640.0f + 32 - 224);
        EXPECT_EQ(g[19].x, 640.0f + 32 * 13 - 224);
        EXPECT_EQ(g[9].y, 564.0f);
        EXPECT_EQ(g[9].g, g[0].g);  // same sequence from its own empty cell
    }
    // A level build ends a running notice.
    pExtraTime = 100;
    // Building a level ends a notice that is still running.
    GetLevel(ThisDay, Level);
    EXPECT_TRUE(Record(ExtraLifeNotice).empty());
}

TEST_F(HeadsUpTest, ClosingSweepsThePaletteAndHoldsTheEndCounter) {
    struct Gap {
        int from, to, frames;
    };
    // Each call moves palette entries 0..90 toward the targets at 200..290 by at most 3. Going
    // from 0 to 100 takes 34 calls, because 33 steps reach only 99; 10 to 12 takes 1, and equal
    // values take none.
    for (const Gap gp : {Gap{0, 100, 34}, Gap{0, 255, 85}, Gap{10, 12, 1}, Gap{200, 100, 34},
                         Gap{7, 7, 0}}) {
        std::fill(CPal.begin(), CPal.begin() + 91, 0);
        std::fill(CPal.begin() + 200, CPal.begin() + 291, 0);
        CPal[0] = gp.from;
        CPal[200] = gp.to;
        int frames = 0;
        while (CPal[0] != gp.to && frames < 300) CloseHeadsUp(), ++frames;
        EXPECT_EQ(frames, gp.frames) << gp.from << " " << gp.to;
        // A call made at the target leaves both values where they are.
        CloseHeadsUp();
        EXPECT_EQ(CPal[0], gp.to);
        EXPECT_EQ(CPal[200], gp.to);
    }
    // Ink 5 from (0, 255, 128) toward (255, 0, 128): there at frame 85, blue untouched.
    CPal[15] = 0, CPal[16] = 255, CPal[17] = 128;
    CPal[215] = 255, CPal[216] = 0, CPal[217] = 128;
    for (int f = 1; f <= 85; ++f) {
        CloseHeadsUp();
        EXPECT_EQ(CPal[17], 128);
        EXPECT_EQ(CPal[15] == 255 && CPal[16] == 0, f == 85) << f;
    }
    struct Hold {
        int ending, before, after;
    };
    // With no ending, endtick drops by one, to 0 and no lower; with ending 1 or 99 it holds its
    // value.
    for (const Hold h : {Hold{0, 1, 0}, Hold{0, 0, 0}, Hold{1, 5, 5}, Hold{99, 90, 90}}) {
        ending = h.ending;
        endtick = h.before;
        CloseHeadsUp();
        EXPECT_EQ(endtick, h.after) << h.ending;
    }
    ending = 0;
}

}  // namespace
