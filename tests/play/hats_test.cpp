// Touch pick-ups, putting a hat on, the hats' captions and the hats that act once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/sound.h"
#include "level/roster.h"
#include "level/world.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/hats.h"
#include "play/player.h"
#include "play/touch.h"
#include "records/awards.h"
#include "records/popups.h"
#include "tests/core/game_fixture.h"
#include "tests/play/pool_rows.h"
#include "tests/records/fixture.h"
#include "tests/test_files.h"

namespace {
using qvtest::Cued;
using qvtest::F;
using qvtest::Live;
using qvtest::Row;

constexpr int kRow = 500;  // the touched row

// One effect played: its id and the rate, volume and pan it was given.
struct Played {
    int sfx;
    float rate = 0, vol = 0, pan = 0;
};
// Walks the recorded log in order. Each Cue opens a new entry, and the Rate, Volume and Pan events
// after it fill that entry until the next Cue. The fixture gives effect n the sound 9000 + n, so
// subtracting 9000 gives back the effect id: sound 9012 reads as effect 12.
std::vector<Played> PlayedSounds() {
    std::vector<Played> out;
    for (const auto& e : qvtest::SoundLog()) {
        if (e.kind == qvtest::SoundEvent::Cue) out.push_back({e.sound - 9000});
        // Settings logged before the first cue have no entry to land on and are dropped.
        if (out.empty()) continue;
        if (e.kind == qvtest::SoundEvent::Rate) out.back().rate = e.value;
        if (e.kind == qvtest::SoundEvent::Volume) out.back().vol = e.value;
        if (e.kind == qvtest::SoundEvent::Pan) out.back().pan = e.value;
    }
    return out;
}

// Counts how often id occurs in ids; an empty list gives 0.
int Count(const std::vector<int>& ids, int id) {
    int n = 0;
    for (int i : ids) n += i == id;
    return n;
}

// Each test starts from a cleared object pool and grid, a player at 640, 500 facing right with no
// power, five lives, and a recording sound device. The random generator is seeded and its draw
// counter zeroed, so the draw counts and pieces asserted below repeat.
class Hats : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        DefineAwards();
        AddHatPages();
        Obj.fill(0.0f);
        grid.fill(0);
        gridi.fill(0);
        cy = 64;
        scrx = 0;
        world = 3;
        Level = 1;
        BadSel.fill(0);
        // Only set[1..6] is copied, into slots 1..6. TheLevelsHatRecordAndItsTrace reads hat 14 in
        // slot 6 as bit 32 and hat 7 in slot 3 as bit 4.
        const int set[] = {0, 2, 3, 7, 9, 20, 14};
        for (int i = 1; i <= 6; ++i) BadSel[static_cast<size_t>(i)] = set[i];
        px = 640;
        py = 500;
        pd = 1;
        pdx = 640;
        pdy = 500;
        pPower = 0;
        pPowerTime = 0;
        pTick = 0;
        pSlow = 1;
        pTitle = "Level title";
        pSub = "Level line";
        BHeld = HeldNone;
        bHeldCol = bHeldX = bheldY = 0;
        lives = 5;
        pLostLife = 0;
        pExtraTime = 0;
        pExtrab.clear();
        scorer = 100, scoreg = 255, scoreb = 255;
        Options[OptSound] = 100;
        Options[OptMaster] = 100;
        // Maps each effect to sound 9000 + n so that PlayedSounds and Cued can turn a logged sound
        // back into its effect; TearDown zeroes the table again.
        for (int n = 1; n <= 200; ++n) sfx[static_cast<size_t>(n)] = 9000 + n;
        SoundAudio = qvtest::RecordingSound();
        qvtest::SoundLog().clear();
        qvtest::PlayingChannels().clear();
        // A fixed seed plus a zeroed counter makes RandDraws and RandState comparable across
        // tests.
        SeedRandom(4660);
        ResetRandDraws();
    }
    void TearDown() override {
        sfx.fill(0);
        SoundAudio = PlatformSound();
        Obj.fill(0.0f);
        grid.fill(0);
        gridi.fill(0);
        RecordsTest::TearDown();
    }
    // A hat item of hat n in row r, rising, in ink 20.
    static void HatItem(int r, int n) {
        // The state StateHatItem + n carries the hat number. A touch takes the row as a hat item
        // only while it moves with MoveRise, as OtherTouchedRowsAreLeftAlone shows with MoveStill.
        Row(r, KindHat, 700, 400, static_cast<float>(StateHatItem + n), MoveRise);
        F(r, oys) = -8;
        // The sparks made on pick-up take this ink, which PuttingOnAHat checks.
        F(r, ocol) = 20;
    }
    // The award flag cleared: the next grant is a first.
    static void ClearAward(int id) { Achieve[static_cast<size_t>(id / 40)] &= ~(1 << (id % 40 - 1)); }
};

// ---- the dispatch and the close ---------------------------------------------------------------

TEST_F(Hats, DispatchAndCloseForEveryValue) {
    struct Caption {
        int hat;
        const char* title;
        const char* sub;
    };
    // Hats whose caption is checked word for word; every other hat in 1..50 is only required to
    // change the title and leave a non-empty line.
    const Caption exact[] = {
        {1, "Bat Hat", "Balls Galore"},
        {4, "Inexplicable Hat", "You shouldn't be able to pick this up!"},
        {5, "Duckie Hat", "Shooting Daisies"},
        {6, "Duckie Hat", "Shooting Daisies"},
        {16, "Unicorn Power", "Go, Go, Wimbletoe!!"},
        {29, "Gee'Raffa Hat", "Riding Raffa"},
        {31, "Dez", "Happy Helecopter Hijinks"},
        {33, "Terry Hat", "Happy Presents"},
        {39, "Cloaky Hat", "Guess Who!"},
        {42, "Zombie Hat", "aaaaaaaaaaaaaaaaaaa"},
        {49, "Bad Santa Hat", "Something Unknown"},
        {50, "Hat", "Just a hat!"},
    };
    // Every power from -1 to 51, one past each end of the hat range, goes through the dispatch and
    // then the close, each time from the same old caption, tick 40 and timer 1200.
    for (int v = -1; v <= 51; ++v) {
        Obj.fill(0.0f);
        qvtest::SoundLog().clear();
        pTitle = "old";
        pSub = "old line";
        pTick = 40;
        pPower = v;
        pPowerTime = 1200;
        // The draws are counted once after the dispatch alone and once after the close, so any
        // draw made by HatSelectionClose shows as a difference.
        const uint64_t before = RandDraws();
        HatDispatch();
        const uint64_t caseDraws = RandDraws() - before;
        HatSelectionClose();
        EXPECT_EQ(RandDraws() - before, caseDraws) << "the close draws nothing, hat " << v;
        const std::vector<int> cued = Cued();
        // Hats 14, 43, 47 and 48 act once: they end with no power, timer or tick, keep the old
        // caption and cue no second hat sound.
        const bool oneShot = v == 14 || v == 43 || v == 47 || v == 48;
        // Outside 1..50 nothing changes and nothing is drawn. The close still cues the second hat
        // sound for 51, but not for -1 or 0.
        const bool none = v < 1 || v > 50;
        if (oneShot) {
            EXPECT_EQ(pTick, 0.0f) << v;
            EXPECT_EQ(pPower, 0) << v;
            EXPECT_EQ(pPowerTime, 0) << v;
            EXPECT_EQ(pTitle, "old") << v;
            EXPECT_EQ(Count(cued, SfxHatOn2), 0) << v;
        } else if (none) {
            EXPECT_EQ(pTitle, "old") << v;
            EXPECT_EQ(pSub, "old line") << v;
            EXPECT_EQ(pTick, 40.0f) << v;
            EXPECT_EQ(pPower, v) << v;
            EXPECT_EQ(Count(cued, SfxHatOn2), v > 0 ? 1 : 0) << v;
            EXPECT_EQ(caseDraws, 0u) << v;
        } else {
            // An ordinary hat sets the tick to 180, keeps the timer and cues only the second hat
            // sound; hat 39 alone makes a draw, exactly one.
            EXPECT_EQ(pTick, 180.0f) << v;
            EXPECT_EQ(pPower, v) << v;
            EXPECT_EQ(pPowerTime, 1200) << v;
            EXPECT_NE(pTitle, "old") << v;
            EXPECT_FALSE(pSub.empty()) << v;
            EXPECT_EQ(cued, std::vector<int>{SfxHatOn2}) << v;
            EXPECT_EQ(caseDraws, v == 39 ? 1u : 0u) << v;
        }
        for (const Caption& c : exact)
            if (c.hat == v) {
                EXPECT_EQ(pTitle, c.title);
                EXPECT_EQ(pSub, c.sub);
            }
    }
}

TEST_F(Hats, CloakyDrawsTheDisguiseFromTheGeneratorAsItStands) {
    // With the seed from SetUp, the single draw for hat 39 yields disguise 21.
    pPower = 39;
    HatDispatch();
    EXPECT_EQ(pCloak, 21);
    EXPECT_EQ(RandDraws(), 1u);
}

// ---- the pick-up tests ------------------------------------------------------------------------

TEST_F(Hats, SphereGiftIntoAnEmptyHandOnly) {
    // A gift touched with an empty hand frees its row, puts a sphere in ink 11 into the hand,
    // resets the held offsets, scores 100 and makes two draws.
    Row(kRow, KindSphereGift, 700, 400);
    bHeldX = 40;
    bheldY = 50;
    ItemTouch(kRow);
    EXPECT_EQ(F(kRow, okind), 0.0f);
    EXPECT_EQ(BHeld, HeldSphere);
    EXPECT_EQ(bHeldCol, 11);
    EXPECT_EQ(bHeldX, 0);
    EXPECT_EQ(bheldY, 0);
    EXPECT_EQ(score, 100);
    EXPECT_EQ(RandDraws(), 2u);
    EXPECT_EQ(Cued(), std::vector<int>{SfxPickUp});

    // The hand still holds the sphere, so the second gift stays in its row and nothing is scored
    // or drawn.
    Row(kRow, KindSphereGift, 700, 400);
    ItemTouch(kRow);  // the hand is full now
    EXPECT_EQ(F(kRow, okind), static_cast<float>(KindSphereGift));
    EXPECT_EQ(score, 100);
    EXPECT_EQ(RandDraws(), 2u);
}

TEST_F(Hats, OtherTouchedRowsAreLeftAlone) {
    struct Other {
        const char* name;
        float kind, move;
    };
    // Each row carries a hat-item state but fails on its kind or its move, so the touch frees,
    // scores and draws nothing; the row of kind 0 does not count as live.
    const Other others[] = {
        {"hat item no longer rising", KindHat, MoveStill},  {"thrown sphere", KindSphere, MoveBounce},
        {"thrown flower", KindFlower, MoveStraight},         {"burst bomb", KindBomb, MoveBomb},
        {"creature", 1, MoveRise},                         {"freed row", 0, MoveRise},
    };
    for (const Other& o : others) {
        // The pool is cleared for each case, so Live counts only this row.
        Obj.fill(0.0f);
        Row(kRow, o.kind, 700, 400, StateHatItem + 1, o.move);
        ItemTouch(kRow);
        EXPECT_EQ(F(kRow, okind), o.kind) << o.name;
        EXPECT_EQ(Live(), o.kind > 0 ? 1 : 0) << o.name;
        EXPECT_EQ(pPower, 0) << o.name;
        EXPECT_EQ(score, 0) << o.name;
        EXPECT_EQ(RandDraws(), 0u) << o.name;
    }
}

// ---- wearing a hat ----------------------------------------------------------------------------

TEST_F(Hats, PuttingOnAHat) {
    // With the award already held, the grant adds no award sound, which keeps the count at 222
    // here against 224 in ANewCollectedAwardAddsItsSoundDraws.
    GiveAchieve(842);  // hat 1's "Collected" award already held
    ResetRandDraws();
    qvtest::SoundLog().clear();
    HatItem(kRow, 1);
    ItemTouch(kRow);
    EXPECT_EQ(F(kRow, okind), 0.0f);
    EXPECT_EQ(score, 100);
    EXPECT_EQ(pPower, 1);
    EXPECT_EQ(pPowerTime, 1200);
    // Putting on a hat clears pSlow, which selects the hat style of the caption banner.
    EXPECT_EQ(pSlow, 0);
    EXPECT_EQ(pTitle, "Bat Hat");
    EXPECT_EQ(MyBest[StatHats], 1);
    EXPECT_EQ(ThisBest[StatHats], 1);
    EXPECT_EQ(Achieved[842], 1);
    EXPECT_EQ(RandDraws(), 222u);
    int sparks = 0;
    // Sparks are the rows whose kind is above 500. All 36 take the item's ink 20 and lie below
    // kRow, because the item still holds its row while they are placed.
    for (int r = 0; r < ObjRows; ++r)
        if (F(r, okind) > 500) {
            ++sparks;
            EXPECT_EQ(F(r, ocol), 20.0f);
            EXPECT_LT(r, kRow) << "the item's own row is taken while the sparks are made";
        }
    EXPECT_EQ(sparks, 36);
    const std::vector<Played> s = PlayedSounds();
    // Three sounds in order: the break at a drawn rate between 0.7 and 1.3, then both hat sounds.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].sfx, SfxBreak);
    EXPECT_GE(s[0].rate, 0.7f);
    EXPECT_LE(s[0].rate, 1.3f);
    EXPECT_EQ(s[1].sfx, SfxHatOn);
    EXPECT_EQ(s[2].sfx, SfxHatOn2);

    // The same hat again: scored and counted again, the time back to full.
    pPowerTime = 300;
    HatItem(kRow, 1);
    ItemTouch(kRow);
    EXPECT_EQ(score, 200);
    EXPECT_EQ(MyBest[StatHats], 2);
    EXPECT_EQ(Achieved[842], 2);
    EXPECT_EQ(pPowerTime, 1200);
}

TEST_F(Hats, ANewCollectedAwardAddsItsSoundDraws) {
    ClearAward(842);
    HatItem(kRow, 1);
    ItemTouch(kRow);
    // A first grant adds the award sound, and that sound takes two more draws: 224 here against
    // 222 when the award was already held.
    EXPECT_EQ(RandDraws(), 224u);
    EXPECT_EQ(GetAchieve(842), 1);
    EXPECT_EQ(Count(Cued(), SfxAward), 1);
}

TEST_F(Hats, ATouchedHatItemIsPutOnByTheTouchRules) {
    HatItem(kRow, 50);
    // TouchRules sends a rising hat item to the same pick-up as ItemTouch.
    TouchRules(kRow);
    EXPECT_EQ(F(kRow, okind), 0.0f);
    EXPECT_EQ(pPower, 50);
    EXPECT_EQ(pTitle, "Hat");
    EXPECT_EQ(pSub, "Just a hat!");
}

TEST_F(Hats, PointsAreScoredUnderTheHatWornBefore) {
    // The points follow the hat worn at the moment of the touch, not the new hat 2: 100 with none,
    // 200 under hat 7, 500 under hat 11.
    const int cases[][2] = {{0, 100}, {7, 200}, {11, 500}};
    for (const auto& c : cases) {
        score = 0;
        pPower = c[0];
        HatItem(kRow, 2);
        ItemTouch(kRow);
        EXPECT_EQ(score, c[1]) << "worn " << c[0];
    }
}

TEST_F(Hats, TheLevelsHatRecordAndItsTrace) {
    // Each hat in the level's set sets bit (slot - 1) of MyBest[StatHatBits + Level - 1] and
    // writes a "Get Flag slot : word" line of 32 binary digits to Debug.txt.
    UseTempFolder();
    ASSERT_TRUE(OpenLog());
    HatItem(kRow, 14);
    ItemTouch(kRow);
    EXPECT_EQ(MyBest[StatHatBits], 32);
    HatItem(kRow, 30);  // in no slot of the level's set
    ItemTouch(kRow);
    // Hat 30 is in none of the slots, so no bit is set and no line is written.
    EXPECT_EQ(MyBest[StatHatBits], 32);
    Level = 3;
    HatItem(kRow, 7);  // slot 3
    ItemTouch(kRow);
    // At level 3 the bit goes into the third word, and the first word keeps its 32.
    EXPECT_EQ(MyBest[StatHatBits + 2], 4);
    EXPECT_EQ(MyBest[StatHatBits], 32);
    CloseLog();
    std::vector<std::string> traces;
    for (const std::string& l : qvtest::ReadLines("Debug.txt"))
        if (l.rfind("Get Flag", 0) == 0) traces.push_back(l);
    EXPECT_EQ(traces, (std::vector<std::string>{"Get Flag 6 : 00000000000000000000000000100000",
                                                "Get Flag 3 : 00000000000000000000000000000100"}));
}

// ---- hat 14 ---------------------------------------------------------------------------------

TEST_F(Hats, ZazodGivesALifeInPlaceOfAPower) {
    // Hat 14 adds a life instead of a power. It ends the power that was running, clears the tick
    // and shows the extra-life notice for 180 frames.
    ClearAward(179);
    pPower = 8;  // a power running before
    pPowerTime = 500;
    pTick = 90;
    // Two pick-ups: the life, stat and hat counters climb each time, while the award is granted
    // and announced only the first time.
    for (int n = 1; n <= 2; ++n) {
        qvtest::SoundLog().clear();
        HatItem(kRow, 14);
        ItemTouch(kRow);
        EXPECT_EQ(lives, 5 + n);
        EXPECT_EQ(pPower, 0);
        EXPECT_EQ(pPowerTime, 0);
        EXPECT_EQ(pTick, 0.0f);
        EXPECT_EQ(pExtraTime, 180.0f);
        EXPECT_EQ(pExtrab, "Zazod Hat!");
        EXPECT_EQ(pLostLife, 0);
        EXPECT_EQ(MyBest[StatLives], n);
        EXPECT_EQ(Achieved[TotLives], n);
        EXPECT_EQ(MyBest[StatHats], n);
        EXPECT_EQ(MyBest[StatHatBits], 32);
        EXPECT_EQ(GetAchieve(179), 1);
        const std::vector<Played> s = PlayedSounds();
        std::vector<int> ids;
        for (const Played& p : s) ids.push_back(p.sfx);
        // The award is announced the first time only; no second hat sound.
        if (n == 1)
            EXPECT_EQ(ids, (std::vector<int>{SfxBreak, SfxHatOn, SfxAward, SfxExtraLife}));
        else
            EXPECT_EQ(ids, (std::vector<int>{SfxBreak, SfxHatOn, SfxExtraLife}));
        // The extra-life sound is the last one and plays at full volume.
        EXPECT_EQ(s.back().vol, 1.0f);
    }
}

// ---- the bursts -------------------------------------------------------------------------------

struct Piece {
    // The ink and x, y speeds expected of one burst piece.
    int col, xs, ys;
};

TEST_F(Hats, BurstsFromTheUnseededGenerator) {
    struct Burst {
        int hat;
        float kind, move;
        Piece first[5];
    };
    // All three bursts use the same seed. The first five pieces share their inks and y speeds and
    // differ only in their x speeds.
    const Burst bursts[] = {
        {43, KindBomb, MoveBomb, {{20, -7, -11}, {11, -16, -23}, {15, -12, -24}, {23, 12, -8}, {15, -6, -72}}},
        {47, KindIce, MoveHop, {{20, -7, -11}, {11, -14, -23}, {15, -11, -24}, {23, 11, -8}, {15, -6, -72}}},
        {48, KindSphere, MoveBounce, {{20, -9, -11}, {11, -16, -23}, {15, -13, -24}, {23, 13, -8}, {15, -8, -72}}},
    };
    for (const Burst& b : bursts) {
        Obj.fill(0.0f);
        qvtest::SoundLog().clear();
        // Reseeding and zeroing for each hat makes every burst start from the same generator
        // state.
        SeedRandom(4660);
        ResetRandDraws();
        // The held offsets are copied into each piece's ocolx and ocoly.
        bHeldX = 30;
        bheldY = 60;
        pTick = 100;
        pPower = b.hat;
        pPowerTime = 1200;
        HatDispatch();
        HatSelectionClose();
        EXPECT_EQ(pTick, 0.0f);
        EXPECT_EQ(pPower, 0);
        EXPECT_EQ(pPowerTime, 0);
        // Every burst makes 110 draws and leaves the same generator state, whatever its kind.
        EXPECT_EQ(RandDraws(), 110u) << b.hat;
        EXPECT_EQ(RandState(), 1487423614) << b.hat;
        const std::vector<Played> s = PlayedSounds();
        ASSERT_EQ(s.size(), 1u) << b.hat;
        EXPECT_EQ(s[0].sfx, SfxHatBurst);
        // The burst sound's pan and rate are drawn values, checked to 1e-6.
        EXPECT_NEAR(s[0].pan, -0.064809f, 1e-6);
        EXPECT_NEAR(s[0].rate, 0.999425f, 1e-6);
        EXPECT_EQ(Live(), 24);
        for (int r = 0; r < 24; ++r) {
            EXPECT_EQ(F(r, okind), b.kind);
            EXPECT_EQ(F(r, omove), b.move);
            // Pieces start at 628, 474 from the player at 640, 500 facing right.
            EXPECT_EQ(F(r, ox), 628.0f);
            EXPECT_EQ(F(r, oy), 474.0f);
            EXPECT_EQ(F(r, ospin), 6.0f);
            EXPECT_EQ(F(r, ohp), 20.0f);
            EXPECT_EQ(F(r, oalpha), 1.0f);
            EXPECT_EQ(F(r, ocolx), 30.0f);
            EXPECT_EQ(F(r, ocoly), 60.0f);
            EXPECT_NE(F(r, oxs), 0.0f);
            if (r < 5) {
                const Piece& p = b.first[r];
                EXPECT_EQ(F(r, ocol), static_cast<float>(p.col)) << b.hat << " piece " << r;
                EXPECT_EQ(F(r, oxs), static_cast<float>(p.xs)) << b.hat << " piece " << r;
                EXPECT_EQ(F(r, oys), static_cast<float>(p.ys)) << b.hat << " piece " << r;
            }
        }
    }
}

TEST_F(Hats, BurstInWorld10AndFacingLeft) {
    // In world 10, facing left, all 24 pieces take ink 26, start at x 652, and the burst makes 85
    // draws instead of 110.
    world = 10;
    pd = -1;
    pPower = 43;
    HatDispatch();
    EXPECT_EQ(RandDraws(), 85u);
    for (int r = 0; r < 24; ++r) {
        EXPECT_EQ(F(r, ocol), 26.0f);
        EXPECT_EQ(F(r, ox), 652.0f);
    }
}

TEST_F(Hats, BurstTakesOnlyTheFreeRows) {
    // Every row taken but the hat's own: one piece there, the other attempts draw nothing.
    GiveAchieve(904);  // hat 48's "Collected" award already held
    // Every row holds a far-off object of kind 1002, so the only row free for the burst is the one
    // the hat item gives up.
    for (int r = 0; r < ObjRows; ++r) Row(r, 1002, -5000, -5000);
    HatItem(kRow, 48);
    ResetRandDraws();
    ItemTouch(kRow);
    // The one piece that fits lands in kRow as a sphere, the kind of hat 48's burst.
    EXPECT_EQ(F(kRow, okind), static_cast<float>(KindSphere));
    EXPECT_EQ(Live(), ObjRows);
    // Three ring angles without sparks, the break's rate, two sounds, one piece.
    EXPECT_EQ(RandDraws(), 3u + 1 + 2 + 2 + 4 + (F(kRow, oxs) < 0 ? 1 : 0));

    // n free rows below the hat's (freed) row: the (n + 1)-th piece takes it, and a burst
    // larger than the free rows makes only as many pieces.
    for (int n : {0, 5, 23, 24}) {
        // Frees n rows at 0, 10, ... 10(n - 1), all below kRow, then kRow and the ten rows after
        // it.
        for (int r = 0; r < ObjRows; ++r) Row(r, 1002, -5000, -5000);
        for (int k = 0; k < n; ++k) F(k * 10, okind) = 0;
        F(kRow, okind) = 0;
        for (int r = kRow + 1; r < kRow + 11; ++r) F(r, okind) = 0;
        // Rows are taken from the lowest index up. With n = 5 the pieces fill rows 0 to 40, then
        // kRow as the sixth, then 501 to 510. With n = 24 the low rows use up all 24 pieces and
        // kRow stays free.
        HatBurst(KindIce, 6, 14, MoveHop);
        int order = 0, at = -1;
        for (int r = 0; r < ObjRows; ++r)
            if (F(r, okind) == KindIce) {
                ++order;
                if (r == kRow) at = order;
            }
        // At most 24 pieces, fewer when fewer rows are free: n = 0 gives 11.
        EXPECT_EQ(order, std::min(24, n + 11)) << n;
        EXPECT_EQ(at, n < 24 ? n + 1 : -1) << n;
    }
}

// ---- hat 33 -----------------------------------------------------------------------------------

TEST_F(Hats, TerryPutsATokenWhereEachCreatureStandsOverWhateverTheCellHeld) {
    // The cell is taken from the raw position: no half-cell offset, no playfield top. An
    // enemy standing on a floor of row 9 is in row 9 itself on the 960-high screen (its
    // token eats the floor) and in row 8 on the 900-high ones.
    for (const auto& [top, tokenRow] : {std::pair{64, 9}, std::pair{34, 8}}) {
        Obj.fill(0.0f);
        grid.fill(CellEmpty);
        gridi.fill(3);
        for (int c = 0; c < 30; ++c) grid[GridAt(c, 9)] = CellFloor;
        cy = top;
        // With cy 64 the feet stand at 584, and 584 / 64 truncates to row 9; with cy 34 they stand
        // at 554, which truncates to row 8.
        const float stand = static_cast<float>(9 * 64 + cy - 56);
        Row(0, 1, 10 * 64, stand);                     // a walker
        Row(1, 3, 12 * 64 + 40, stand, StateFrozen);   // right of its cell's centre: still 12
        Row(2, 30, 14 * 64, stand, StateBoss);
        // 650 / 64 truncates to column 10 again, so only one token is placed there.
        Row(3, 2, 10 * 64 + 10, stand);                // the walker's cell again: one token
        Row(4, 5, 16 * 64, stand, StateShot);
        // A fireball, a thrown sphere, a rising hat item and a debris spark are not turned into
        // tokens and stay live.
        Row(5, KindFireball, 300, stand);
        Row(6, KindSphere, 400, stand, 0, MoveBounce);
        Row(7, KindHat, 500, stand, StateHatItem + 3, MoveRise);
        Row(8, 510, 600, stand, 0, MoveDebris);
        Row(9, 9, 18 * 64, stand);
        Row(10, 11, 20 * 64, stand);
        // The token cells held all sorts.
        const int holds[] = {CellWall, CellLadder, CellSpring, CellBad + 3, CellCredit + 2};
        // Columns 12 to 20 of the token row hold other cells first; each is overwritten by a
        // token.
        for (int i = 0; i < 5; ++i) grid[GridAt(12 + 2 * i, tokenRow)] = holds[i];
        const std::array<int, GridCols * GridRows> before = grid;
        pPower = 33;
        pPowerTime = 1200;
        HatDispatch();
        // Hat 33 keeps its power and timer and sets the tick to 180, like an ordinary hat.
        EXPECT_EQ(pPower, 33);
        EXPECT_EQ(pPowerTime, 1200);
        EXPECT_EQ(pTick, 180.0f);
        // The walkers and the frozen, boss and shot creatures are all freed.
        for (int r : {0, 1, 2, 3, 4, 9, 10}) EXPECT_EQ(F(r, okind), 0.0f) << r;
        EXPECT_EQ(Live(), 4) << "items, thrown objects and sparks stay";
        std::vector<int> changed;
        for (int i = 0; i < GridCols * GridRows; ++i)
            if (grid[i] != before[i]) changed.push_back(i);
        std::vector<int> cells;
        // The six token cells, one at each of columns 10, 12, 14, 16, 18 and 20.
        for (int c = 10; c <= 20; c += 2) cells.push_back(GridAt(c, tokenRow));
        std::vector<int> sorted = changed;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, cells) << cy;
        EXPECT_EQ(grid[GridAt(10, 9)], cy == 64 ? CellToken : CellFloor) << "the floor under it";
        for (int i : changed) {
            EXPECT_EQ(grid[i], CellToken);
            // Every token cell also gets 24 in gridi.
            EXPECT_EQ(gridi[i], 24);
        }
        // Placing the tokens takes no draws, scores nothing and cues no sound.
        EXPECT_EQ(RandDraws(), 0u);
        EXPECT_EQ(score, 0);
        EXPECT_TRUE(Cued().empty());
    }
}

TEST_F(Hats, TerryTokensStayInsideThePlayfield) {
    // Column Int(ox / 64), row Int(oy / 64), each truncated toward zero; rows 0..13 only.
    const struct {
        float x, y;
        int col, row;  // -1: freed without a token
    } cases[] = {
        {640, 895, 10, 13},  {640, 896, -1, -1},   {640, -63.5f, 10, 0}, {640, -64, -1, -1},
        {-63.5f, 300, 0, 4}, {-64, 300, -1, -1},   {63999, 300, 999, 4}, {64000, 300, -1, -1},
    };
    for (const auto& c : cases) {
        Obj.fill(0.0f);
        grid.fill(CellEmpty);
        Row(0, 7, c.x, c.y);
        pPower = 33;
        HatDispatch();
        EXPECT_EQ(F(0, okind), 0.0f);
        int tokens = 0;
        for (int i = 0; i < GridCols * GridRows; ++i) tokens += grid[i] == CellToken;
        EXPECT_EQ(tokens, c.col < 0 ? 0 : 1) << c.x << "," << c.y;
        if (c.col >= 0) {
            EXPECT_EQ(grid[GridAt(c.col, c.row)], CellToken) << c.x << "," << c.y;
        }
    }
}

}  // namespace
