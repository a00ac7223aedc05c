// The steps after the hero: game-over fade, level exit, lives prelude, and the overlay pass
// (level end, card, curtains, boss banner, life pop-ups, progress bar, token counter).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "play/camera.h"
#include "play/headsup.h"
#include "play/overlay.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/play/player_section_fixture.h"
#include "tests/play/pool_rows.h"

namespace {
using namespace qvtest;
using Call = pf::DrawCall;

// Fixture for the steps after the hero. Each test starts on a 1280x960 screen with sounds
// recorded, and with no comments, pop-ups, object kinds or counted random draws. Glowy is saved
// here and put back in TearDown, so a test may change it freely.
class OverlayTest : public PlayerSection {
protected:
    void SetUp() override {
        PlayerSection::SetUp();
        StartOn(2026, 12, 16);  // a Wednesday
        JScrw = 1280;
        JScrh = 960;
        qvtest::RecordSounds();
        comments.clear();
        scoreget.clear();
        // With every kind zeroed, Live() afterwards counts only the objects the step under test
        // spawns.
        for (int k = 0; k < ObjRows; ++k) F(k, okind) = 0;
        ResetRandDraws();
        glowy = Glowy;
    }
    // Comments and pop-ups outlive a screen: leave none for the next test.
    void TearDown() override {
        comments.clear();
        scoreget.clear();
        // A pop-up still counting in pLostLife would carry its frames into the next test.
        pLostLife = 0;
        Glowy = glowy;
        PlayerSection::TearDown();
    }
    float glowy = 0.7f;
    // Cuts each comment at its first " - ", so tests compare award names alone; a text without " -
    // " is kept whole, since find gives npos.
    static std::vector<std::string> Comments() {
        std::vector<std::string> out;
        for (const auto& c : comments) out.push_back(c->txt.substr(0, c->txt.find(" - ")));
        return out;
    }
};

// GameOverFade runs with no lives at several endtick values. Each call draws 26 random numbers and
// leaves four live objects, with alpha set to opacity / 180. The death point is taken once, and
// the game is marked ended with endhow 2.
TEST_F(OverlayTest, GameOverFadeMarksTheDeathPointOnceAndFades) {
    lives = 0;
    endtick = 0;
    deadx = deady = 0;
    ending = 0;
    pdx = 300;
    pdy = 400;
    scrx = 50;
    struct Case {
        int endtick, opacity;
    };
    // The opacities fit 255 * (90 - endtick) / 90, truncated: 45 gives 127.5, so 127; 89 gives
    // 2.83, so 2. From 90 on the opacity is 0.
    for (const Case c : {Case{0, 255}, Case{45, 127}, Case{89, 2}, Case{90, 0}, Case{200, 0}}) {
        // Clearing the rows each pass makes Live() count only this call's objects.
        for (int k = 0; k < ObjRows; ++k) F(k, okind) = 0;
        endtick = c.endtick;
        ResetRandDraws();
        GameOverFade();
        // Because deadx stays 300 after this change, only the first call records the point.
        pdx = 999;  // later frames keep the first point
        EXPECT_EQ(RandDraws(), 26u);
        EXPECT_EQ(Live(), 4);
        EXPECT_FLOAT_EQ(F(0, oalpha), c.opacity / 180.0f) << c.endtick;
    }
    EXPECT_EQ(deadx, 300);
    EXPECT_EQ(deady, 400);
    EXPECT_EQ(endhow, 2);
    EXPECT_EQ(ending, 1);
    // Lives back: nothing more.
    lives = 1;
    ResetRandDraws();
    GameOverFade();
    EXPECT_EQ(RandDraws(), 0u);
    // The prelude never shows a negative count.
    for (int l : {-2, 0, 5}) {
        lives = l;
        HeadsUpPrelude();
        EXPECT_EQ(showlives, l < 0 ? 0 : l);
    }
}

// The exit line is (LevelLong + 20) * 64. Standing exactly on it does nothing. One float past it
// starts the outro, and a held flower becomes a life plus 120 extra time. That life leaves the
// lives stats untouched, while StatLevel takes Level and both speeds are zeroed.
TEST_F(OverlayTest, ExitLineIsStrictAndTakesAFlowerHome) {
    const float line = static_cast<float>((LevelLong + 20) * 64);
    px = line;
    LevelExit();
    EXPECT_EQ(outro, 0);
    // nextafter gives the smallest float above the line, which shows the test is a strict
    // greater-than.
    px = std::nextafter(line, 1e9f);
    BHeld = HeldFlower;
    lives = 3;
    pxs = 5;
    pjump = 4;
    Level = 2;
    // These are snapshots; equal values afterwards show the flower's life is not counted in stats.
    const int statLives = MyBest[StatLives], totLives = Achieved[TotLives];
    LevelExit();
    EXPECT_EQ(outro, 1);
    EXPECT_EQ(lives, 4);
    EXPECT_EQ(BHeld, HeldNone);
    EXPECT_EQ(pExtraTime, 120.0f);
    EXPECT_EQ(pExtrab, "Took a Flower");
    EXPECT_EQ(Comments(), std::vector<std::string>{"Taking home a Prize"});
    EXPECT_EQ(MyBest[StatLives], statLives);
    EXPECT_EQ(Achieved[TotLives], totLives);
    EXPECT_EQ(MyBest[StatLevel], 2);
    EXPECT_EQ(pxs, 0.0f);
    EXPECT_EQ(pjump, 0.0f);
    EXPECT_EQ(Cued().back(), SfxLevelEnd);
    // The award line, strictly past it.
    comments.clear();
    // The award line lies one tile (64 px) past the exit. Exactly on it gives nothing; one pixel
    // past gives the award, even though outro is already running.
    px = static_cast<float>((LevelLong + 21) * 64);
    LevelExit();
    EXPECT_TRUE(comments.empty());
    px += 1;
    LevelExit();
    EXPECT_EQ(Comments(), std::vector<std::string>{"Take a Ride"});
    // A bomb stays in the hand; a game that is ending never exits.
    outro = 0;
    BHeld = HeldBomb;
    LevelExit();
    EXPECT_EQ(BHeld, HeldBomb);
    EXPECT_EQ(lives, 4);
    outro = 0;
    ending = 1;
    // Far past both lines, ending = 1 keeps the outro from starting.
    px = 63000;
    LevelExit();
    EXPECT_EQ(outro, 0);
}

// The cases are all four mixes of a running outro (40) and an ending game. The award-243 flag goes
// from 0 to 1 only once past the line. The outro becomes 1 only when both were zero; otherwise it
// keeps its value.
TEST_F(OverlayTest, TheRunPastAwardHasNoOtherCondition) {
    // Past the award line the award comes whatever else holds: during the level end, and
    // while the game is ending, when the exit itself stays shut.
    const float awardLine = static_cast<float>((LevelLong + 21) * 64);
    struct Case {
        int outro, ending;
    };
    for (const Case c : {Case{0, 0}, Case{40, 0}, Case{0, 1}, Case{40, 1}}) {
        SCOPED_TRACE(c.outro * 10 + c.ending);
        // Clearing Achieve lets award 243 fire again in every case.
        Achieve.fill(0);
        comments.clear();
        outro = c.outro;
        ending = c.ending;
        BHeld = HeldNone;
        px = awardLine;
        LevelExit();
        EXPECT_EQ(GetAchieve(243), 0);
        px = std::nextafter(awardLine, 1e9f);
        LevelExit();
        EXPECT_EQ(GetAchieve(243), 1);
        EXPECT_EQ(Comments(), std::vector<std::string>{"Take a Ride"});
        EXPECT_EQ(outro, c.outro == 0 && c.ending == 0 ? 1 : c.outro);
    }
}

// Seven followers run through the level end with the button pressed near the end. Each one pays a
// life, for lives 2 -> 9, and adds 7 to both lives stats. Every frame holds pshield at 10 and
// pPower at 0.
TEST_F(OverlayTest, LevelEndPaysFollowersAndContinues) {
    TrailTo = 7;
    lives = 2;
    score = 0;
    pPower = 11;
    pf::UseVirtualClock(true, 1001);  // no spark frames
    const int stat = MyBest[StatLives], tot = Achieved[TotLives];
    outro = 1;
    std::vector<int> paid;
    // The 460 bound stops the loop if no continue ever resets outro.
    while (outro > 0 && outro < 460) {
        const int before = lives;
        const int k = outro;
        LevelEndEffects();
        // Records the outro value of each frame that paid a life; the expected list is one every
        // 10 frames from 5.
        if (lives != before) paid.push_back(k);
        EXPECT_EQ(pshield, 10);
        EXPECT_EQ(pPower, 0);
        if (k == 178) Keys({VkZ});
        LevelEndAdvance();
        // After frame 179 the continue has reset outro to 0, and the break stops there.
        if (k == 179) break;
    }
    EXPECT_EQ(paid, (std::vector<int>{5, 15, 25, 35, 45, 55, 65}));
    EXPECT_EQ(lives, 9);
    EXPECT_EQ(score, 1750);
    EXPECT_EQ(MyBest[StatLives], stat + 7);
    EXPECT_EQ(Achieved[TotLives], tot + 7);
    EXPECT_EQ(Comments(), (std::vector<std::string>{"Friendly", "Flawless Victory",
                                                    "Completed a Level"}));
    // The continue came in frame 179 and built level 2.
    EXPECT_EQ(Level, 2);
    EXPECT_EQ(outro, 0);
    EXPECT_EQ(intro, 120);
    // A spark frame: the light colour, then two rings of 16.
    Keys({});
    outro = 30;
    pf::UseVirtualClock(true, 1002);
    ResetRandDraws();
    LevelEndEffects();
    // The expected 195 draws are 1 + 2 + 32 * 6.
    EXPECT_EQ(RandDraws(), 1u + 2u + 32u * 6u);
    // Without the button the level ends at 460.
    outro = 459;
    LevelEndAdvance();
    EXPECT_EQ(outro, 460);
    LevelEndAdvance();
    EXPECT_EQ(Level, 3);
}

// The awards from a continue at outro 460 depend on level and day. Level 2 always gives "Halfway
// There", plus a second award on days 5 and 6. Level 3 gives none. Level 4 completes the day and
// ends the game in place of moving on.
TEST_F(OverlayTest, ContinueAwardsByLevelAndDay) {
    struct Case {
        int level, day;
        std::vector<std::string> awards;
    };
    const std::vector<Case> cases = {
        {2, 5, {"Halfway There", "Wandering On"}},
        {2, 6, {"Halfway There", "Harder to Kill"}},
        {2, 2, {"Halfway There"}},
        {3, 2, {}},
        {4, 2, {"Completed a Day", "Water Wings"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Achieve.fill(0);
        comments.clear();
        Level = c.level;
        PlayDay = c.day;
        flawless = 0;
        endhow = 0;
        ending = 0;
        MyBest[StatDayDone] = 0;
        outro = 460;
        LevelEndAdvance();
        EXPECT_EQ(Comments(), c.awards);
        if (c.level == 4) {
            EXPECT_EQ(Level, 4);
            EXPECT_EQ(MyBest[StatLevel], 5);
            EXPECT_EQ(MyBest[StatDayDone], 1);
            EXPECT_EQ(endhow, 1);
            EXPECT_EQ(ending, 1);
            EXPECT_EQ(outro, 460);
            // The button does nothing from then on.
            Keys({VkZ});
            // Once the day is complete, outro keeps counting (460 -> 462) and the level stays 4
            // even with the button held.
            LevelEndAdvance();
            LevelEndAdvance();
            EXPECT_EQ(Level, 4);
            EXPECT_EQ(outro, 462);
            Keys({});
        } else {
            EXPECT_EQ(Level, c.level + 1);
        }
    }
}

// Checks the card's title and row positions for several outro values. From 80 on nothing moves, so
// the 80 and 460 rows match. Title glyphs sit 32 px above their centre line. Each text row is its
// centre less half its font height.
TEST_F(OverlayTest, CardSlidesIntoPlace) {
    struct Case {
        int outro;
        int title1, title2;
        std::vector<int> rows;  // label / value centres
    };
    const std::vector<Case> cases = {
        {1, -854, -790, {1422, 2457, 3917, 5071, 6689, 7961, 9737, 11128}},
        {40, -230, -166, {798, 1336, 2094, 2692, 3530, 4188, 5106, 5824}},
        {79, 394, 458, {174, 215, 271, 313, 371, 415, 475, 520}},
        {80, 410, 474, {158, 186, 224, 252, 290, 318, 356, 384}},
        {460, 410, 474, {158, 186, 224, 252, 290, 318, 356, 384}},
    };
    // Font 3 sets the labels (even rows) and font 4 the values (odd rows). Both heights are
    // measured here to turn centres into top edges.
    UseFont(1, 3);
    const int h3 = pf::TextHeight("X");
    UseFont(1, 4);
    const int h4 = pf::TextHeight("X");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outro);
        outro = c.outro;
        const std::vector<Call> d = Record(LevelCard);
        const std::vector<Call> glyphs = Glyphs(d);
        // "Level 1" (6 glyphs and a blank) then "Complete": they stand 32 px above the line.
        ASSERT_GE(glyphs.size(), 14u);
        EXPECT_EQ((glyphs[0].x + glyphs[5].x) / 2, 384.0f);
        EXPECT_EQ(glyphs[0].y, static_cast<float>(c.title1 - 32));
        EXPECT_EQ(glyphs[6].y, static_cast<float>(c.title2 - 32));
        const std::vector<Call> texts = Of(d, Call::TextCall);
        ASSERT_EQ(texts.size(), 8u);
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(texts[i].y, static_cast<float>(c.rows[i] - (i % 2 ? h4 : h3) / 2)) << i;
        // The prompt adds 14 more glyphs only after outro 210, which is checked at 210 and 211
        // below.
        EXPECT_EQ(glyphs.size(), c.outro > 210 ? 28u : 14u);
    }
    outro = 210;
    EXPECT_EQ(Glyphs(Record(LevelCard)).size(), 14u);
    outro = 211;
    const std::vector<Call> prompt = Glyphs(Record(LevelCard));
    ASSERT_EQ(prompt.size(), 28u);
    EXPECT_NEAR((prompt[14].x + prompt[27].x) / 2, 640.0f, 1.0f);  // cells cut to pixels
    // 32 * 0.8 is 25.6, so the prompt's top is int(870.4) = 870.
    EXPECT_EQ(prompt[14].y, static_cast<float>(static_cast<int>(896 - 32 * 0.8f)));
    // Glow 0.06: line 1 full, "Complete" at 255 x 0.06 x 0.06.
    Glowy = 0.06f;
    const std::vector<Call> faint = Glyphs(Record(LevelCard));
    EXPECT_EQ(faint[0].alpha, 1.0f);
    EXPECT_NEAR(faint[6].alpha, 0.918f, 1e-4f);
}

// Band i lies at y = 60 * i, so band 15 sits at 900. Left halves come first in the draw list
// (0-17), then right halves (18-35). At intro 70, band 0's left half starts at -320 with width
// 960.
TEST_F(OverlayTest, CurtainBands) {
    intro = 70;
    std::vector<Call> rects = Of(Record(OpeningCurtain), Call::RectCall);
    ASSERT_EQ(rects.size(), 36u);
    EXPECT_EQ(rects[0].x, -320.0f);
    EXPECT_EQ(rects[0].w, 960.0f);
    EXPECT_EQ(rects[0].h, 60.0f);
    EXPECT_EQ(rects[18].x, 960.0f);
    EXPECT_EQ(rects[15].x, -496.0f);
    EXPECT_EQ(rects[15].y, 900.0f);
    EXPECT_EQ(rects[18 + 15].x, 1136.0f);
    // Closed: even bands -64 / 704, odd bands 0 / 640; the closing blue at half strength.
    outro = 460;
    rects = Of(Record(ClosingCurtain), Call::RectCall);
    ASSERT_EQ(rects.size(), 36u);
    EXPECT_EQ(rects[0].x, -64.0f);
    EXPECT_EQ(rects[1].x, 0.0f);
    EXPECT_EQ(rects[18].x, 704.0f);
    EXPECT_EQ(rects[19].x, 640.0f);
    EXPECT_EQ(rects[0].b, 120);
    EXPECT_EQ(rects[0].alpha, 0.5f);
    // All 18 bands shut from 103 on.
    outro = 102;
    EXPECT_GT(Of(Record(ClosingCurtain), Call::RectCall)[17].x, -64.0f);
    outro = 103;
    EXPECT_EQ(Of(Record(ClosingCurtain), Call::RectCall)[17].x, 0.0f);
    intro = 0;
    outro = 0;
    EXPECT_TRUE(Record(OpeningCurtain).empty());
    EXPECT_TRUE(Record(ClosingCurtain).empty());
}

// BossTick is set so that frame = 181 - BossTick; each banner call counts it down. Title y and
// arrow x both move 8 px a frame from -34 and -312: frame 60 gives 438 and 160, and the title
// stays at 438 after that. Alpha fits (180 - frame) / 45 from frame 135, so 44/45 at 136. The
// sound and two extra draws come only on frame 2.
TEST_F(OverlayTest, BossBannerFrames) {
    struct Case {
        int frame;
        float alpha;
        float titleY, arrowX;
    };
    const Case cases[] = {{1, 1, -34, -312},    {2, 1, -26, -304},   {60, 1, 438, 160},
                          {120, 1, 438, 640},   {136, 44.0f / 45, 438, 768},
                          {180, 0, 438, 1120}};
    bosshad = 1;
    bossnow = 0;
    BossX = 500;
    BossY = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        BossTick = 181 - c.frame;
        SoundLog().clear();
        ResetRandDraws();
        const std::vector<Call> g = Glyphs(Record(BossBanner));
        ASSERT_EQ(g.size(), 21u);  // 13 + 9 cells less the blank
        EXPECT_FLOAT_EQ(g[0].alpha, std::min(1.0f, c.alpha * Glowy));
        EXPECT_EQ(g[0].y, c.titleY - 16);
        EXPECT_EQ((g[12].x + g[20].x) / 2, c.arrowX);
        EXPECT_EQ(Cued().size(), c.frame == 2 ? 1u : 0u);
        EXPECT_EQ(RandDraws(), (c.frame == 2 ? 2u : 0u) + 3u + 2u * 6u + 1u);
    }
    // Frame 180 left BossTick at 1; that call took it to 0, and at 0 the banner draws nothing.
    EXPECT_EQ(BossTick, 0);
    EXPECT_TRUE(Record(BossBanner).empty());
}

// The "-1" pop-up: for frame k, alpha fits 248 - 4k and y fits 920 - 4k, so frame 31 gives 124 and
// 796. After frame 62, pLostLife is back to 0 and nothing is drawn.
TEST_F(OverlayTest, LifePopupRisesAndFades) {
    struct Case {
        int k;
        float alpha, y;
    };
    pLostLife = 1;
    int k = 1;
    for (const Case c : {Case{1, 244, 916}, Case{31, 124, 796}, Case{60, 8, 680},
                         Case{62, 0, 672}}) {
        while (k < c.k) LifePopups(), ++k;
        const std::vector<Call> g = Glyphs(Record(LifePopups));
        ++k;
        ASSERT_EQ(g.size(), 2u);
        EXPECT_FLOAT_EQ(g[0].alpha, std::min(1.0f, c.alpha * Glowy)) << c.k;
        EXPECT_EQ(g[0].x, 1056.0f);
        EXPECT_EQ(g[1].x, 1104.0f);
        EXPECT_EQ(g[0].y, c.y) << c.k;
    }
    EXPECT_EQ(pLostLife, 0);
    EXPECT_TRUE(Record(LifePopups).empty());
    // A "+1" counts the other way; a life lost during it restarts a "-1".
    pLostLife = -5;
    LifePopups();
    EXPECT_EQ(pLostLife, -6);
    pLostLife = 1;
    LifePopups();
    EXPECT_EQ(pLostLife, 2);
}

// The marker x fits 32 + (w - 64) * px / ((LevelLong + 20) * 64), truncated. At w 1280, px 7040
// gives 640 and px 14144 gives 1253, so x goes past the exit with no clamp. y is h - 16.
TEST_F(OverlayTest, ProgressBarTokensAndScoreRoll) {
    LevelLong = 200;
    struct Case {
        int w, h;
        std::vector<float> xs;
    };
    const std::vector<Case> cases = {{1280, 960, {40, 636, 640, 1248, 1253}},
                                     {1600, 900, {42, 795, 800, 1568, 1574}},
                                     {1440, 900, {41, 716, 720, 1408, 1414}}};
    const float pxs5[] = {96, 7000, 7040, 14080, 14144};
    for (const Case& c : cases) {
        JScrw = c.w;
        JScrh = c.h;
        for (int i = 0; i < 5; ++i) {
            px = pxs5[i];
            const std::vector<Call> d = OfSheet(Record(ProgressBar), 2);
            ASSERT_EQ(d.size(), 2u);
            EXPECT_EQ(d[0].frame, 46);
            EXPECT_EQ(d[1].frame, 45);
            EXPECT_EQ(d[1].x, c.xs[static_cast<size_t>(i)]) << c.w << " " << px;
            EXPECT_EQ(d[1].y, static_cast<float>(c.h - 16));
        }
    }
    JScrw = 1280;
    JScrh = 960;
    for (int t : {0, 9, 54, 104}) {
        tokencount = t;
        const std::vector<Call> g = Glyphs(Record(TokenCounter));
        ASSERT_EQ(g.size(), 8u);
        // Only the last two digits show: 104 becomes "04". Each glyph frame is its character code
        // less 32.
        const std::string all = "00" + std::to_string(t);
        const std::string two = all.substr(all.size() - 2);
        EXPECT_EQ(g[0].frame, two[0] - 32);
        EXPECT_EQ(g[1].frame, two[1] - 32);
        EXPECT_EQ(g[0].x, 627.0f);
        EXPECT_EQ(g[1].x, 652.0f);
        EXPECT_EQ(g[2].x, 600.0f);
        EXPECT_EQ(g[7].x, 680.0f);
    }
    TokenCounter();
    // The counter leaves size 0.4 and full alpha behind for the score drawn next.
    EXPECT_EQ(JSizeX, 0.4f);
    EXPECT_EQ(pf::GetAlpha(), 255.0f);  // for the score figure that follows
    // The roll: 0 -> 1000.
    showscore = 0;
    score = 1000;
    std::vector<int> shown;
    for (int f = 1; f <= 91; ++f) {
        TokenCounter();
        shown.push_back(static_cast<int>(showscore));
    }
    // Early frames fit a step of 1/16 of the gap, truncated for the check: 62.5, then 62.5 + 937.5
    // / 16 = 121.09.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 8),
              (std::vector<int>{62, 121, 176, 227, 275, 321, 363, 403}));
    EXPECT_EQ(shown[10], 508);
    EXPECT_EQ(shown[35], 902);
    EXPECT_EQ(shown[85], 996);
    EXPECT_EQ(shown[89], 996);
    EXPECT_EQ(shown[90], 1000);
    struct Gain {
        int points, frames;
    };
    for (const Gain gn : {Gain{10, 19}, Gain{3, 1}, Gain{4, 5}}) {
        score += gn.points;
        int f = 0;
        while (showscore != static_cast<float>(score)) TokenCounter(), ++f;
        EXPECT_EQ(f, gn.frames) << gn.points;
    }
}

}  // namespace
