// The rest of the hero's stage: size, entrance and exit streaks, the held object, hat
// overlays, springs, eating and crumbling floors.
#include <cmath>
#include <string>
#include <vector>

#include "core/draw.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/sound.h"
#include "level/world.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/hero.h"
#include "play/player.h"
#include "platform/gfx.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/play/play_fixture.h"
#include "tests/play/pool_rows.h"

namespace {
using namespace qvtest;
using Call = pf::DrawCall;

class HeroStageTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        StartOn(2026, 12, 14);
        intro = 0;
        outro = 0;
        endtick = 0;
        pPower = 0;
        pd = 1;
        px = 500;
        py = 600;
        scrx = 100;
        BHeld = 0;
        qvtest::RecordSounds();
    }
    // Comments and pop-ups outlive a screen: leave none for the next test.
    void TearDown() override {
        comments.clear();
        scoreget.clear();
        PlayFixture::TearDown();
    }
    // Hero at cell (c, r) of an empty grid, pool empty, nothing heard or counted yet.
    void AtCell(int c, int r) {
        grid.fill(CellEmpty);
        for (int k = 0; k < ObjRows; ++k) F(k, okind) = 0;
        pmx = c;
        pmy = r;
        SoundLog().clear();
        scoreget.clear();
        comments.clear();
        ResetRandDraws();
    }
    static std::vector<Call> Images(const std::vector<Call>& calls) {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.kind == Call::ImageCall) out.push_back(c);
        return out;
    }
};

TEST_F(HeroStageTest, SizeStepsTowardTheHatsSize) {
    struct Case {
        int hat;
        float from;
        std::vector<float> seq;  // after each frame; the last value holds from then on
    };
    const std::vector<Case> cases = {
        {41, 1.0f, {1.3f, 1.6f, 1.9f, 2.2f, 2.5f, 2.8f, 3.0f}},
        {35, 1.0f, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f}},
        {0, 3.0f, {2.7f, 2.4f, 2.1f, 1.8f, 1.5f, 1.2f, 1.0f}},
        {12, 0.4f, {0.7f, 1.0f}},
        {0, 0.69999993f, {0.99999994f, 1.0f}},
    };
    for (const Case& c : cases) {
        pPower = c.hat;
        psz = c.from;
        for (size_t k = 0; k < c.seq.size(); ++k) {
            HeroSize();
            ASSERT_NEAR(psz, c.seq[k], 1e-5f) << "hat " << c.hat << " frame " << k + 1;
        }
        const float last = psz;
        HeroSize();
        EXPECT_EQ(psz, last) << "hat " << c.hat;
        EXPECT_EQ(psz, c.seq.back()) << "hat " << c.hat;  // limits land exactly
    }
    // Hat 35's sixth step falls just under 0.4; from 3 the 26th is still above it.
    pPower = 35;
    psz = 3.0f;
    for (int k = 1; k <= 26; ++k) HeroSize();
    EXPECT_GT(psz, 0.4f);
    HeroSize();
    EXPECT_EQ(psz, 0.4f);
    pPower = 41;
    psz = 0.4f;
    int frames = 0;
    while (psz != 3.0f && frames < 20) HeroSize(), ++frames;
    EXPECT_EQ(frames, 9);
}

TEST_F(HeroStageTest, EntranceAndExitStreaks) {
    struct Case {
        int intro, outro, pd;
        float sx, sy, alpha;
    };
    const Case cases[] = {
        {119, 0, 1, 1, 2400, 1.0f / 60},
        {90, 0, 1, 1, 8281.0f / 6, 0.5f},
        {61, 0, 1, 1, 3844.0f / 6, 59.0f / 60},
        {60, 0, 1, 1, 3721.0f / 6, 1},
        {1, 0, 1, 1, 1, 1},
        {0, 2, 1, 1.5f, 1, 1},
        {0, 61, 1, 3844.0f / 6, 1, 59.0f / 60},
        {0, 120, 1, 14641.0f / 6, 1, 0},
        {0, 90, -1, -8281.0f / 6, 1, 0.5f},
        {119, 0, -1, -1, 2400, 1.0f / 60},
    };
    psz = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE("intro " + std::to_string(c.intro) + " outro " + std::to_string(c.outro));
        intro = c.intro;
        outro = c.outro;
        pd = c.pd;
        SetSize(7, 7);
        SetCol(10, 20, 30, 1);
        HeroAppear();
        EXPECT_FLOAT_EQ(JSizeX, c.sx);
        EXPECT_FLOAT_EQ(JSizeY, c.sy);
        EXPECT_NEAR(pf::GetAlpha(), c.alpha, 1e-6f);
    }
    // Neither counter running: the scale and alpha in force stay; the ending lifts the hero.
    intro = 0;
    outro = 0;
    SetSize(2, 3);
    pf::SetAlpha(0.25f);
    endtick = 1;
    HeroAppear();
    EXPECT_EQ(JSizeX, 2.0f);
    EXPECT_EQ(pf::GetAlpha(), 0.25f);
    EXPECT_EQ(py, -200.0f);
    // A size hat scales the streak too.
    endtick = 0;
    intro = 2;
    pd = 1;
    psz = 3.0f;
    HeroAppear();
    EXPECT_FLOAT_EQ(JSizeX, 3.0f);
    EXPECT_FLOAT_EQ(JSizeY, 4.5f);
}

TEST_F(HeroStageTest, HeldObjectRidesItsCircle) {
    struct Case {
        int held, pd, intro, outro;
        float panim;
        bool drawn;
        float dx, dy;  // from (px - scrx, py)
    };
    const Case cases[] = {
        {3, 1, 0, 0, 0, true, -15, -26},
        {3, -1, 0, 0, 0, true, 15, -26},
        {3, 1, 0, 0, 3.75f, true, -12, -23},
        {3, -1, -90, 0, 3.75f, true, 12, -23},
        {30, 1, 0, 0, 0, true, -15, -26},
        {3, 1, 1, 0, 0, false, 0, 0},
        {3, 1, 0, 1, 0, false, 0, 0},
        {0, 1, 0, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held) + " panim " + std::to_string(c.panim));
        BHeld = c.held;
        pd = c.pd;
        intro = c.intro;
        outro = c.outro;
        panim = c.panim;
        bHeldCol = 26;
        const std::vector<Call> plain = OfSheet(Record(HeldAbove), 2);
        if (!c.drawn) {
            EXPECT_TRUE(Record(HeldAbove).empty());
            continue;
        }
        ASSERT_EQ(plain.size(), 1u);
        EXPECT_EQ(plain[0].frame, c.held - 1);
        EXPECT_EQ(plain[0].x, 400 + c.dx);
        EXPECT_EQ(plain[0].y, 600 + c.dy);
        EXPECT_EQ(plain[0].sx, static_cast<float>(c.pd));
        EXPECT_EQ(plain[0].sy, 1.0f);
        EXPECT_EQ(plain[0].alpha, 1.0f);
    }
}

TEST_F(HeroStageTest, HatOverlays) {
    // The mount over the rider, at the hero's scale in force.
    pPower = 29;
    SetSize(-1, 1);
    std::vector<Call> d = OfSheet(Record(HatOverlays), 17);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].frame, 80);
    EXPECT_EQ(d[0].x, 400);
    EXPECT_EQ(d[0].y, 600);
    EXPECT_EQ(d[0].sx, -1.0f);
    // The bubble: twice the size, see-through green; scale 1 by 1 after it.
    pPower = 30;
    SetSize(3, 3);
    d = OfSheet(Record(HatOverlays), 2);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].frame, 2);
    EXPECT_EQ(d[0].sx, 2.0f);
    EXPECT_EQ(d[0].g, 255);
    EXPECT_EQ(d[0].r, 100);
    EXPECT_FLOAT_EQ(d[0].alpha, 0.6f);
    EXPECT_EQ(JSizeX, 1.0f);
    EXPECT_EQ(JSizeY, 1.0f);
    // The disguise: kind pCloak + 1 walking, and the shield held.
    struct Case {
        int cloak;
        float panim;
        int sheet, frame;
    };
    const Case cases[] = {{1, 0, 15, 10},  {9, 0, 15, 90},   {10, 0, 16, 0},
                          {49, 0, 19, 90}, {1, -0.5f, 15, 10}, {1, 13.9f, 15, 16},
                          {1, 14, 15, 10}, {1, 15, 15, 10},   {49, 12, 19, 96}};
    pPower = 39;
    for (const Case& c : cases) {
        pCloak = c.cloak;
        panim = c.panim;
        pshield = 0;
        d = OfSheet(Record(HatOverlays), c.sheet);
        ASSERT_EQ(d.size(), 1u) << c.cloak << " " << c.panim;
        EXPECT_EQ(d[0].frame, c.frame) << c.cloak << " " << c.panim;
        EXPECT_EQ(pshield, 100);
    }
    pPower = 12;
    EXPECT_TRUE(Record(HatOverlays).empty());
}

TEST_F(HeroStageTest, SpringLaunchesAndCountsInEveryFrameSpentInIt) {
    AtCell(20, 8);
    grid[GridAt(20, 8)] = CellSpring;
    Achieved[TotSprings] = 5;
    pxs = 4;
    SetCol(1, 2, 3, 0.5f);
    SpringsAndEating();
    EXPECT_EQ(pjump, 1.0f);
    EXPECT_EQ(pjs, 12.0f);
    EXPECT_EQ(pjkey, 1);
    EXPECT_EQ(jumpboost, 40);
    EXPECT_EQ(RandDraws(), 2u);
    EXPECT_EQ(pf::GetAlpha(), 1.0f);  // the drawing state is reset first
    EXPECT_EQ(JSizeX, 1.0f);
    EXPECT_FALSE(herocell.eat);
    EXPECT_EQ(Achieved[TotSprings], 6);
    // Still in the same spring cell next frame (or passing it mid-jump): launched again
    // from phase 1, counted again, heard again.
    for (float phase : {2.0f, 9.0f}) {
        pjump = phase;
        jumpboost = 3;
        SpringsAndEating();
        EXPECT_EQ(pjump, 1.0f);
        EXPECT_EQ(jumpboost, 40);
    }
    EXPECT_EQ(Cued(), (std::vector<int>{SfxSpring, SfxSpring, SfxSpring}));
    EXPECT_EQ(Achieved[TotSprings], 8);
    EXPECT_EQ(grid[GridAt(20, 8)], CellSpring);
    // The bubble clears the phase every frame, yet every frame in the spring counts.
    pPower = 30;
    SoundLog().clear();
    for (int i = 0; i < 4; ++i) {
        pjump = 0;
        SpringsAndEating();
    }
    EXPECT_EQ(Achieved[TotSprings], 12);
    EXPECT_EQ(Cued().size(), 4u);
    pPower = 0;
    // The thousandth launch grants the award; its comment comes before the spring sound.
    AtCell(20, 8);
    grid[GridAt(20, 8)] = CellSpring;
    Achieved[TotSprings] = 999;
    SpringsAndEating();
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments.front()->txt, "Bouncy Bouncy - Really likes springs");
    EXPECT_EQ(Cued(), (std::vector<int>{SfxAward, SfxSpring}));
    // The 1001st, one frame later, asks again: no comment, no award sound.
    SoundLog().clear();
    SpringsAndEating();
    EXPECT_EQ(Achieved[TotSprings], 1001);
    EXPECT_EQ(comments.size(), 1u);
    EXPECT_EQ(Cued(), (std::vector<int>{SfxSpring}));
    // Rows outside 0..15 and columns left of the grid test nothing.
    for (int r : {-1, 16}) {
        AtCell(20, r);
        if (r >= 0) grid[GridAt(20, r)] = CellSpring;
        pjump = 0;
        SpringsAndEating();
        EXPECT_EQ(pjump, 0.0f);
        EXPECT_TRUE(Cued().empty());
    }
}

TEST_F(HeroStageTest, EatingHatEatsTheSolidCell) {
    for (int freeRows : {1000, 5}) {
        SCOPED_TRACE(freeRows);
        AtCell(20, 5);
        for (int k = freeRows; k < ObjRows; ++k) F(k, okind) = 1;
        grid[GridAt(20, 5)] = CellWall;
        gridi[GridAt(20, 5)] = 9;
        pPower = 28;
        pdx = 300;
        pdy = 5 * 64 + cy;
        scrx = 100.5f;
        score = 0;
        SpringsAndEating();
        EatStep();
        EXPECT_EQ(grid[GridAt(20, 5)], CellEmpty);
        EXPECT_EQ(gridi[GridAt(20, 5)], 9);
        EXPECT_EQ(score, 50);
        EXPECT_EQ(Cued(), std::vector<int>{SfxEat});
        ASSERT_EQ(scoreget.size(), 1u);
        EXPECT_EQ(scoreget.back()->x, 400.0f);
        const int sparks = std::min(freeRows, 16);
        int made = 0;
        for (int k = 0; k < freeRows; ++k) {
            if (F(k, okind) == 0) continue;
            ++made;
            EXPECT_EQ(F(k, ocol), 9.0f);
            EXPECT_NEAR(F(k, ox), 20 * 64, 30);
            EXPECT_NEAR(F(k, oy), 5 * 64 + cy - 16, 30);
        }
        EXPECT_EQ(made, sparks);
        EXPECT_EQ(RandDraws(), 2u + 6u * static_cast<unsigned>(sparks));
        // Eaten once: the empty cell sets nothing off.
        SpringsAndEating();
        EXPECT_FALSE(herocell.eat);
    }
    // Without the hat, or on a spring, nothing is eaten.
    AtCell(20, 5);
    grid[GridAt(20, 5)] = CellWall;
    pPower = 0;
    SpringsAndEating();
    EatStep();
    EXPECT_EQ(grid[GridAt(20, 5)], CellWall);
    pPower = 28;
    grid[GridAt(20, 5)] = CellSpring;
    SpringsAndEating();
    EatStep();
    EXPECT_EQ(grid[GridAt(20, 5)], CellSpring);
    EXPECT_EQ(pjump, 1.0f);
    // Left of the grid under hat 22: no cell is named at all.
    AtCell(-4, 5);
    grid[GridAt(996, 4)] = CellWall;
    SpringsAndEating();
    EatStep();
    EXPECT_EQ(grid[GridAt(996, 4)], CellWall);
}

TEST_F(HeroStageTest, CrumblingFloorsDropAsBlocks) {
    struct Case {
        int hat, points;
    };
    for (const Case c : {Case{0, 75}, Case{7, 150}, Case{11, 375}}) {
        AtCell(30, 6);
        for (int col : {29, 30, 31}) {
            grid[GridAt(col, 7)] = CellCrumble;
            gridi[GridAt(col, 7)] = 4;
        }
        // A row last held by an item that burst on a roof.
        F(0, ohp) = -3;
        pPower = c.hat;
        pfloor = 5;
        score = 0;
        CrumbleStep();
        EXPECT_EQ(score, c.points);
        EXPECT_EQ(Cued(), (std::vector<int>{SfxCrumble, SfxCrumble, SfxCrumble}));
        EXPECT_EQ(pfloor, 16);
        EXPECT_EQ(RandDraws(), 0u);
        EXPECT_EQ(Live(), 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(F(k, okind), 1002.0f);
            EXPECT_EQ(F(k, ox), static_cast<float>((29 + k) * 64));
            EXPECT_EQ(F(k, oy), static_cast<float>(7 * 64 + cy));
            EXPECT_EQ(F(k, omove), static_cast<float>(MoveSink));
            EXPECT_EQ(F(k, ostate), static_cast<float>(StateFalling));
            EXPECT_EQ(F(k, ocol), 4.0f);
            EXPECT_EQ(F(k, ocolx), 30.0f);
            EXPECT_EQ(F(k, ocoly), 7.0f);
            EXPECT_EQ(F(k, ohp), 0.0f);
            EXPECT_EQ(grid[GridAt(29 + k, 7)], CellEmpty);
        }
    }
    // One free row: only the leftmost becomes a block; the others still vanish.
    AtCell(30, 6);
    for (int col : {29, 30, 31}) grid[GridAt(col, 7)] = CellCrumble;
    for (int k = 1; k < ObjRows; ++k) F(k, okind) = 1;
    pfloor = 1;
    CrumbleStep();
    EXPECT_EQ(F(0, okind), 1002.0f);
    EXPECT_EQ(F(0, ox), 29.0f * 64);
    EXPECT_EQ(grid[GridAt(31, 7)], CellEmpty);
    // Column -1 is passed over; not standing crumbles nothing.
    AtCell(0, 6);
    grid[GridAt(0, 7)] = CellCrumble;
    grid[GridAt(999, 6)] = CellCrumble;
    pfloor = 0;
    CrumbleStep();
    EXPECT_EQ(grid[GridAt(0, 7)], CellCrumble);
    pfloor = 5;
    CrumbleStep();
    EXPECT_EQ(grid[GridAt(0, 7)], CellEmpty);
    EXPECT_EQ(grid[GridAt(999, 6)], CellCrumble);
    EXPECT_EQ(Live(), 1);
}

}  // namespace
