// The player's contact with an object row: the stomp, the pixel touch, the harm rules,
// followers, the Blockman rescue and the frozen break.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/display.h"
#include "core/draw.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/sound.h"
#include "level/world.h"
#include "platform/gfx.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/objects.h"
#include "play/player.h"
#include "play/touch.h"
#include "records/awards.h"
#include "records/popups.h"
#include "records/scores.h"
#include "tests/play/play_fixture.h"
#include "tests/test_files.h"

namespace {
using namespace qvtest;
namespace fs = std::filesystem;

// Tests the player's contact with one row of the flat object table Obj: the harm rules run by
// TouchRules, the stomp and pixel test reached through Contact or ObjectPass, followers in the
// trail chain, the hat-13 rescue and the break of a frozen enemy. F indexes a row's field, and Put
// resets a row to a still, fully visible object. The Touch fixture fixes the player, camera, lives
// and awards before each test, so that counts of random draws and cued sounds come out exact.
// RecordCue replaces the sound hook and logs each effect with the draw count at that moment, which
// is how the tests check whether a burst, an award or a sound came first. Subclasses add the stomp
// geometry and made-up sprite sheets for the pixel touch; the last two tests load generated art
// and skip when it is absent.
float& F(int row, int field) { return Obj[row * ObjFields + field]; }

void Put(int row, float kind, float x, float y, float state = StateNormal) {
    // Every field is zeroed first, so values left by an earlier test or loop pass never leak into
    // the new row.
    for (int k = 0; k < ObjFields; ++k) F(row, k) = 0;
    F(row, okind) = kind;
    F(row, ox) = x;
    F(row, oy) = y;
    F(row, ostate) = state;
    F(row, omove) = MoveStill;
    F(row, oalpha) = 1;
}

// Every row but `except` taken by a falling block, which never touches the player.
void FillPool(int except) {
    // Each row is parked at (-5000, -5000) with kind 1001, so no free row remains; tests use this
    // to count the draws a burst makes when it has nowhere to put its sparks.
    for (int r = 0; r < ObjRows; ++r)
        if (r != except) Put(r, 1001, -5000, -5000);
}

// Effects cued, each with the random draws made before it.
struct Cue {
    // The cued sound id minus 1000, which undoes the 1000 + n that SetUp loads, so it compares
    // directly with the Sfx constants.
    int sfx;
    // RandDraws() at the moment of the cue; comparing it with the total shows whether the sound
    // came before or after a burst's draws.
    uint64_t draws;
};
// Cleared in SetUp and again before each case that checks it, so only the cues of the call under
// test are seen.
std::vector<Cue> gCues;
void RecordCue(pf::Sound s, pf::Channel c) {
    // The cue is logged first and then passed on to the recording sound, so SoundLog still sees it
    // and its rate.
    gCues.push_back({s - 1000, RandDraws()});
    RecordingSound().CueSound(s, c);
}

// Every table-driven case puts its object here, so a burst's sparks go to other rows and this
// row's kind can still be checked, except when the pool is full.
constexpr int kRow = 999;  // the touched row: bursts fill the rows below it first

// A game on a fixed day, an empty pool, the camera at 0, the player standing at (640, 500)
// unhurt, every effect loaded and the three contact awards already earned.
class Touch : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The sprite table is saved and zeroed, so a test that sets no sheets never touches by
        // pixels; TearDown restores it.
        savedSprt_ = sprt;
        sprt.fill(0);
        StartOn(2024, 2, 5);
        // Effects 1 to 200 get distinct nonzero handles (1001 to 1200), so every effect counts as
        // loaded and RecordCue can map each back to its Sfx number.
        for (int n = 1; n <= 200; ++n) sfx[static_cast<size_t>(n)] = 1000 + n;
        Options[OptSound] = 100;
        Options[OptMaster] = 100;
        Obj.fill(0);
        // The banana award reads the screen height, which BananaAwardTests repeats as h = 960.
        JScrw = 1280;
        JScrh = 960;
        scrx = 0;
        aimx = 0;
        px = 640;
        py = 500;
        // The point contacts are measured from, which the hero's drawing sets; with scroll 0 it is
        // set by hand to match the world position.
        pdx = 640;
        pdy = 500;
        psz = 1;
        pd = 1;
        pfall = 0;
        pjump = 0;
        jumpboost = 0;
        pshield = 0;
        pPower = 0;
        pPowerTime = 0;
        TrailTo = 0;
        TrailB.fill(0);
        lives = 5;
        flawless = 1;
        pLostLife = 0;
        pExtraTime = 0;
        pExtrab.clear();
        bossnow = bosswas = 0;
        BossX = 0;
        score = 0;
        MyBest.fill(0);
        ThisBest.fill(0);
        Achieved.fill(0);
        // Awards 181, 242 and 251 start granted, so by default no award adds its two draws or its
        // sound; tests clear one with ClearAward to follow the award path.
        for (int id : {181, 242, 251}) GiveAchieve(id);
        scoreget.clear();
        gCues.clear();
        SoundAudio.CueSound = RecordCue;
        // Reset last, so draws made during set-up never count toward a test's expected total.
        ResetRandDraws();
    }
    void TearDown() override {
        // Every image a test made is freed before the saved sheets come back, and sfx is zeroed so
        // the made-up handles do not leak into other suites.
        for (pf::Image img : made_) pf::FreeImage(img);
        sprt = savedSprt_;
        sfx.fill(0);
        PlayFixture::TearDown();
    }

    // The row's contact handling as the object pass makes it, without the row's other
    // stages (which move, draw and draw random numbers of their own).
    static void Contact(int fo) {
        // The row's values are loaded first because ContactBox and the later stages read them; a
        // row whose state is -1 or below is skipped, as in the pass.
        RowValuesOf(fo);
        if (F(fo, ostate) > -1 && ContactBox(fo)) ContactSection(fo, DizudiPreTest(fo));
    }

    // Bit (id % 40 - 1) of word id / 40: award 251 is bit 10 of word 6, 181 is bit 20 of word 4,
    // and 242 is bit 1 of word 6.
    static void ClearAward(int id) { Achieve[static_cast<size_t>(id / 40)] &= ~(1 << (id % 40 - 1)); }

    // A sheet of 64 x 64 frames, white, texel (x, y) of frame f at alpha a(f, x, y), handle
    // at the frame's centre.
    pf::Image Sheet(int frames, const std::function<int(int f, int x, int y)>& a) {
        // The frames are stacked in one buffer, so texel (x, y) of frame f sits at index (f * 64 +
        // y) * 64 + x.
        std::vector<uint32_t> px(static_cast<size_t>(frames) * 64 * 64);
        for (int f = 0; f < frames; ++f)
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    px[static_cast<size_t>((f * 64 + y) * 64 + x)] = pf::RGBA(255, 255, 255, a(f, x, y));
        const pf::Image img = pf::CreateImage(64, 64, px.data(), frames, 0);
        // With the handle at the centre, texel (32, y) is the column just right of the point the
        // image is placed at.
        pf::MidHandleImage(img);
        made_.push_back(img);
        return img;
    }
    // One of the generated sheets, as start-up loads it; 0 when the data is missing.
    pf::Image DataSheet(const std::string& file) {
        const pf::Image img =
            pf::LoadImage(DataWeek() + "/" + file, 64, 64, 0, 100, pf::ImgMasked | pf::ImgFiltered);
        // A missing file is not recorded in made_; the test sees 0 and skips.
        if (img == 0) return 0;
        pf::MidHandleImage(img);
        made_.push_back(img);
        return img;
    }

    // Holds the whole sprite table for the length of one test.
    std::array<pf::Image, 50> savedSprt_{};
    // Every image created by the test, freed in TearDown.
    std::vector<pf::Image> made_;
};

// ---- harmful kinds and the dispatch -----------------------------------------------------

TEST_F(Touch, HarmfulKindsCostALifeOthersNothing) {
    for (int k = 1; k <= 199; ++k) {
        // Kinds below 100 plus 156 to 158 and 161 to 168; so 159 and 160 are harmless, and 157,
        // the banana, is harmful.
        const bool harmful = k < 100 || (k >= 156 && k <= 158) || (k >= 161 && k <= 168);
        EXPECT_EQ(HarmfulKind(static_cast<float>(k)), harmful) << k;
        // The table, lives and shield are reset each pass; otherwise the 300-frame shield left by
        // one harmful kind would hide the next kind's hit.
        Obj.fill(0);
        lives = 5;
        pshield = 0;
        Put(kRow, static_cast<float>(k), 640, 500);
        TouchRules(kRow);
        EXPECT_EQ(lives, harmful ? 4 : 5) << "kind " << k;
        EXPECT_EQ(pshield, harmful ? 300 : 0) << "kind " << k;
    }
    EXPECT_FALSE(HarmfulKind(0));
    EXPECT_FALSE(HarmfulKind(500));
}

// The single effect each dispatch case expects; every check in the loop is derived from it.
enum Outcome { Nothing, LifeLost, FollowerLost, Joined, HatOff, Broken };

struct DispatchCase {
    const char* name;
    float kind, state, fall;
    int shield, hat, trail;
    Outcome out;
};

TEST_F(Touch, DispatchTable) {
    // A shield of 5 spares a walker, but a frozen enemy still breaks under it. A Dizudi costs a
    // life only when the player stands (fall 0); a fall of exactly 1 already spares him, though
    // the stomp needs more. A boss takes a life even when there are followers. A full chain holds
    // 7, so hat 13 neither adds to it nor harms.
    const DispatchCase cases[] = {
        {"walker", 1, StateNormal, 0, 0, 0, 0, LifeLost},
        {"walker in the air", 1, StateNormal, 8, 0, 0, 0, LifeLost},
        {"walker under the shield", 1, StateNormal, 0, 5, 0, 0, Nothing},
        {"frozen under the shield", 1, StateFrozen, 0, 300, 0, 0, Broken},
        {"frozen under hat 13", 1, StateFrozen, 0, 0, 13, 0, Broken},
        {"frozen with followers", 3, StateFrozen, 0, 0, 0, 3, Broken},
        {"frozen Zazod", 14, StateFrozen, 0, 0, 0, 0, Broken},
        {"squashed Dizudi", 8, StateSquashed, 0, 0, 0, 0, Nothing},
        {"squashed Dizudi under hat 13", 8, StateSquashed, 0, 0, 13, 0, Nothing},
        {"Dizudi, player standing", 8, StateNormal, 0, 0, 0, 0, LifeLost},
        {"Dizudi, player in the air", 8, StateNormal, 2, 0, 0, 0, Nothing},
        {"Dizudi, fall speed exactly 1", 8, StateNormal, 1, 0, 0, 0, Nothing},
        {"Dizudi in the air under hat 13", 8, StateNormal, 2, 0, 13, 0, Joined},
        {"creature with followers", 1, StateNormal, 0, 0, 0, 3, FollowerLost},
        {"fireball with followers", 156, StateNormal, 0, 0, 0, 2, FollowerLost},
        {"boss with followers", 10, StateBoss, 0, 0, 0, 3, LifeLost},
        {"fireball", 156, StateNormal, 0, 0, 0, 0, LifeLost},
        {"drip", 162, StateNormal, 0, 0, 0, 0, LifeLost},
        {"hat 13, creature", 1, StateNormal, 0, 0, 13, 0, Joined},
        {"hat 13, big creature under the shield", 22, StateBig3, 8, 300, 13, 6, Joined},
        {"hat 13, a shot", 5, StateShot, 0, 0, 13, 0, Joined},
        {"hat 13, chain full", 1, StateNormal, 0, 0, 13, 7, Nothing},
        {"hat 13, banana", 157, StateNormal, 0, 0, 13, 0, Nothing},
        {"hat 13, boss", 10, StateBoss, 0, 0, 13, 0, HatOff},
        {"hat 13, boss, chain full", 10, StateBoss, 0, 0, 13, 7, Nothing},
    };
    for (const DispatchCase& c : cases) {
        Obj.fill(0);
        lives = 5;
        flawless = 1;
        pfall = c.fall;
        pshield = c.shield;
        pPower = c.hat;
        pPowerTime = c.hat ? 1200 : 0;
        TrailTo = c.trail;
        // Followers 1 to trail get the distinct kinds 41, 42 and so on, and the slots past the
        // chain are zeroed.
        for (int i = 1; i <= 9; ++i) TrailB[static_cast<size_t>(i)] = i <= c.trail ? 40 + i : 0;
        ThisBest.fill(0);
        Put(kRow, c.kind, 640, 500, c.state);
        TouchRules(kRow);

        // These outcomes free the row, which shows as kind 0; the others leave the object in
        // place.
        const bool freed = c.out == FollowerLost || c.out == Joined || c.out == Broken;
        EXPECT_EQ(F(kRow, okind), freed ? 0.0f : c.kind) << c.name;
        EXPECT_EQ(lives, c.out == LifeLost ? 4 : 5) << c.name;
        EXPECT_EQ(flawless, c.out == LifeLost ? 0 : 1) << c.name;
        // 300 frames after a lost life, 60 after a lost follower, and otherwise the shield the
        // case set.
        EXPECT_EQ(pshield, c.out == LifeLost ? 300 : c.out == FollowerLost ? 60 : c.shield) << c.name;
        EXPECT_EQ(TrailTo, c.trail + (c.out == Joined) - (c.out == FollowerLost)) << c.name;
        if (c.out == Joined) {
            EXPECT_EQ(TrailB[static_cast<size_t>(TrailTo)], static_cast<int>(c.kind)) << c.name;
        }
        EXPECT_EQ(pPower, c.out == HatOff ? 0 : c.hat) << c.name;
        EXPECT_EQ(pPowerTime, c.out == HatOff ? 0 : (c.hat ? 1200 : 0)) << c.name;
        // A Zazod (kind 14) counts three toward the level's frozen tally, and any other kind
        // counts one.
        EXPECT_EQ(ThisBest[StatFrozen], c.out == Broken ? (c.kind == 14 ? 3 : 1) : 0) << c.name;
        // TouchRules never changes the row's state in these cases, even when it frees the row.
        EXPECT_EQ(F(kRow, ostate), c.state) << c.name;
    }
}

// ---- random draws and sound order -------------------------------------------------------

TEST_F(Touch, DrawsAndSoundsOfEachRule) {
    struct DrawCase {
        const char* name;
        float kind, state;
        int trail;
        bool fullPool;
        uint64_t draws;
        std::vector<Cue> cues;
    };
    // A cue's draw count against the total gives the order. A lost life cues its sound after all
    // 584 draws, so the burst comes first. A lost follower cues after 2 draws, so the sound
    // precedes the rest of the burst.
    const DrawCase cases[] = {
        {"life lost: burst, then sound", 1, StateNormal, 0, false, 584, {{SfxLifeLost, 584}}},
        {"life lost, full pool", 1, StateNormal, 0, true, 8, {{SfxLifeLost, 8}}},
        {"follower lost: sound, then burst", 1, StateNormal, 2, false, 584, {{SfxTrailLost, 2}}},
        // The freed row takes the burst's first spark.
        {"follower lost, full pool", 1, StateNormal, 2, true, 14, {{SfxTrailLost, 2}}},
        {"frozen break: burst, then rate", 1, StateFrozen, 0, false, 195, {{SfxBreak, 195}}},
        {"frozen break, full pool", 1, StateFrozen, 0, true, 3, {{SfxBreak, 3}}},
    };
    for (const DrawCase& c : cases) {
        Obj.fill(0);
        // The touched row is left out of the fill, so it stays the only row not taken.
        if (c.fullPool) FillPool(kRow);
        pshield = 0;
        TrailTo = c.trail;
        Put(kRow, c.kind, 640, 500, c.state);
        gCues.clear();
        SoundLog().clear();
        ResetRandDraws();
        TouchRules(kRow);
        EXPECT_EQ(RandDraws(), c.draws) << c.name;
        ASSERT_EQ(gCues.size(), c.cues.size()) << c.name;
        for (size_t i = 0; i < c.cues.size(); ++i) {
            EXPECT_EQ(gCues[i].sfx, c.cues[i].sfx) << c.name;
            EXPECT_EQ(gCues[i].draws, c.cues[i].draws) << c.name;
        }
        if (c.trail > 0 && c.fullPool) {
            // After a lost follower the freed row is reused by the burst, so its kind becomes a
            // spark kind between 500 and 553.
            EXPECT_GT(F(kRow, okind), 500.0f) << c.name;
            EXPECT_LT(F(kRow, okind), 553.0f) << c.name;
        }
        if (c.state == StateFrozen) {
            float rate = 0;
            // The last rate set is the one checked; the break's pitch must stay within 0.7 to 1.3.
            for (const SoundEvent& e : SoundLog())
                if (e.kind == SoundEvent::Rate) rate = e.value;
            EXPECT_GE(rate, 0.7f) << c.name;
            EXPECT_LE(rate, 1.3f) << c.name;
        }
    }
}

TEST_F(Touch, BossUnderHat13KnocksItOffWithoutADraw) {
    pPower = 13;
    pPowerTime = 900;
    Put(kRow, 10, 640, 500, StateBoss);
    TouchRules(kRow);
    // Losing the hat makes no burst: zero draws, one cue, and the boss row keeps its kind.
    EXPECT_EQ(RandDraws(), 0u);
    ASSERT_EQ(gCues.size(), 1u);
    EXPECT_EQ(gCues[0].sfx, SfxHatOff);
    EXPECT_EQ(F(kRow, okind), 10.0f);
}

// ---- the life loss ------------------------------------------------------------------------

TEST_F(Touch, TheLastLifeGoesWithBurstSoundAndPopUp) {
    lives = 1;
    // Overwritten to 1 by the loss, so the rising "+1" is replaced by the loss pop-up.
    pLostLife = -1;  // a "+1" still rising
    Put(kRow, 1, 640, 500);
    TouchRules(kRow);
    EXPECT_EQ(lives, 0);
    EXPECT_EQ(pLostLife, 1);
    EXPECT_EQ(pshield, 300);
    EXPECT_EQ(flawless, 0);
    EXPECT_EQ(MyBest[StatLost], 1);
    EXPECT_EQ(ThisBest[StatLost], 1);
    EXPECT_EQ(RandDraws(), 584u);
    EXPECT_EQ(F(kRow, okind), 1.0f);  // the creature stays
}

TEST_F(Touch, LoseLifeMakesTheFiveChangesAndNoDraw) {
    // LoseLife makes no draw and cues nothing, so the burst and the sound of a lost life seen
    // elsewhere come from TouchRules around it.
    LoseLife();
    EXPECT_EQ(lives, 4);
    EXPECT_EQ(flawless, 0);
    EXPECT_EQ(MyBest[StatLost], 1);
    EXPECT_EQ(pshield, 300);
    EXPECT_EQ(pLostLife, 1);
    EXPECT_EQ(RandDraws(), 0u);
    EXPECT_TRUE(gCues.empty());
}

// ---- followers ---------------------------------------------------------------------------

TEST_F(Touch, AChainOfOneTakesOneHitThenALifeGoes) {
    // A chain of one absorbs the hit. The follower goes, the row is freed and the 60-frame shield
    // starts, while lives, flawless and the loss count stay.
    TrailTo = 1;
    TrailB[1] = 9;
    Put(kRow, 2, 640, 500);
    TouchRules(kRow);
    EXPECT_EQ(TrailTo, 0);
    EXPECT_EQ(F(kRow, okind), 0.0f);
    EXPECT_EQ(pshield, 60);
    EXPECT_EQ(lives, 5);
    EXPECT_EQ(flawless, 1);
    EXPECT_EQ(MyBest[StatLost], 0);
    EXPECT_EQ(pLostLife, 0);
    // The first hit freed the row, so the creature is put back before the second touch.
    Put(kRow, 2, 640, 500);
    TouchRules(kRow);  // still shielded
    EXPECT_EQ(lives, 5);
    // With the shield gone the chain is empty, so this touch costs a life.
    pshield = 0;
    TouchRules(kRow);
    EXPECT_EQ(lives, 4);
}

TEST_F(Touch, SevenHitsEmptyAChainOfSevenLastJoinedFirst) {
    TrailTo = 7;
    for (int i = 1; i <= 7; ++i) TrailB[static_cast<size_t>(i)] = 20 + i;
    for (int hit = 1; hit <= 7; ++hit) {
        // The 60-frame shield from the previous hit is cleared, so every touch reaches the chain.
        pshield = 0;
        Put(kRow, 1, 640, 500);
        TouchRules(kRow);
        EXPECT_EQ(TrailTo, 7 - hit);
        // Only the last slot is dropped each time; the followers that joined earlier keep their
        // kinds.
        for (int i = 1; i <= TrailTo; ++i) EXPECT_EQ(TrailB[static_cast<size_t>(i)], 20 + i);
    }
    EXPECT_EQ(lives, 5);
}

TEST_F(Touch, Hat13JoinsInRowOrderUntilTheChainIsFull) {
    pPower = 13;
    pPowerTime = 1200;
    TrailTo = 5;
    for (int r = 0; r < 4; ++r) Put(r, static_cast<float>(31 + r), 640, 500);
    for (int r = 0; r < 4; ++r) TouchRules(r);
    // From 5 followers, rows 0 and 1 fill slots 6 and 7, and rows 2 and 3 find no room.
    EXPECT_EQ(TrailTo, 7);
    EXPECT_EQ(TrailB[6], 31);
    EXPECT_EQ(TrailB[7], 32);
    EXPECT_EQ(F(2, okind), 33.0f);  // no room: stays, harmless
    EXPECT_EQ(lives, 5);
}

// ---- the banana award ----------------------------------------------------------------------

TEST_F(Touch, BananaAwardTests) {
    struct BananaCase {
        const char* name;
        float kind, playerX, oyAt;
        int bossX, seen, seenLast;
        bool granted;
    };
    const float h = 960;
    // Granted only for kind 157, when px - BossX exceeds 800 (2000 - 1199 = 801 passes, 800 fails,
    // 800.5 passes). The banana's y must also be above 32 and below the screen height (33 and 959
    // pass, 32 and 960 fail). The boss must be unmet this frame (bossnow 0) and met last frame
    // (bosswas 1).
    const BananaCase cases[] = {
        {"boss 801 px behind", 157, 2000, 300, 1199, 0, 1, true},
        {"boss 800 px behind", 157, 2000, 300, 1200, 0, 1, false},
        {"player half a pixel on", 157, 2000.5f, 300, 1200, 0, 1, true},
        {"banana at y 32", 157, 2000, 32, 0, 0, 1, false},
        {"banana at y 33", 157, 2000, 33, 0, 0, 1, true},
        {"banana at the screen's height", 157, 2000, h, 0, 0, 1, false},
        {"banana a pixel above it", 157, 2000, h - 1, 0, 0, 1, true},
        {"boss already met this frame", 157, 2000, 300, 0, 1, 1, false},
        {"boss not met last frame", 157, 2000, 300, 0, 0, 0, false},
        {"a fireball", 156, 2000, 300, 0, 0, 1, false},
    };
    for (const BananaCase& c : cases) {
        // Cleared each case, so a grant left by the previous case cannot pass for this one.
        ClearAward(251);
        px = c.playerX;
        BossX = c.bossX;
        bossnow = c.seen;
        bosswas = c.seenLast;
        // The shield spares the life, showing that the award is checked even when the touch does
        // no harm.
        pshield = 300;
        Put(kRow, c.kind, 640, c.oyAt);
        TouchRules(kRow);
        EXPECT_EQ(GetAchieve(251), c.granted ? 1 : 0) << c.name;
    }
}

TEST_F(Touch, FirstGrantsAddTheAwardSound) {
    // Banana: the award's two draws come before the life's burst.
    ClearAward(251);
    px = 2000;
    BossX = 100;
    bosswas = 1;
    Put(kRow, 157, 640, 300);
    TouchRules(kRow);
    // The award's 2 draws plus the life's 584 give 586, and the award sound is cued after those
    // first 2 draws.
    EXPECT_EQ(RandDraws(), 586u);
    ASSERT_EQ(gCues.size(), 2u);
    EXPECT_EQ(gCues[0].sfx, SfxAward);
    EXPECT_EQ(gCues[0].draws, 2u);
    EXPECT_EQ(lives, 4);
}

// ---- the frozen break -----------------------------------------------------------------------

TEST_F(Touch, EverySixthFrozenEnemyOfALevelGivesALife) {
    ClearAward(181);
    for (int n = 1; n <= 12; ++n) {
        Put(kRow, 2, 640, 500, StateFrozen);
        TouchRules(kRow);
        EXPECT_EQ(F(kRow, okind), 0.0f);
        // A life every sixth break: n = 6 gives 6 lives and n = 12 gives 7, while n = 5 still
        // leaves no pop-up.
        EXPECT_EQ(lives, 5 + n / 6) << n;
        if (n == 5) {
            EXPECT_EQ(pLostLife, 0);
        }
        if (n == 6) {
            // The sixth break starts the extra-life pop-up at -1, lasting 180 frames with the text
            // "FROZEN", and grants award 181.
            EXPECT_EQ(pLostLife, -1);
            EXPECT_EQ(pExtraTime, 180.0f);
            EXPECT_EQ(pExtrab, "FROZEN");
            EXPECT_EQ(GetAchieve(181), 1);
        }
    }
    EXPECT_EQ(ThisBest[StatFrozen], 12);
    EXPECT_EQ(MyBest[StatFrozen], 12);
    EXPECT_EQ(MyBest[StatLives], 2);
    EXPECT_EQ(Achieved[TotLives], 2);
    // Each break scores 25 whatever the count, so 12 breaks give 300.
    EXPECT_EQ(score, 12 * 25);
}

TEST_F(Touch, AZazodCountsThreeAndNeverStepsOverASixth) {
    struct ZazodCase {
        int before, after, lives;
    };
    // Each {before, after, lives} case gives a life exactly when the tally passes a multiple of
    // six. 3 to 6, 4 to 7 and 5 to 8 each gain one. 0 to 3 and 6 to 9 do not, so 6 to 9 stays at 5
    // lives.
    const ZazodCase cases[] = {{0, 3, 5}, {3, 6, 6}, {4, 7, 6}, {5, 8, 6}, {6, 9, 5}};
    for (const ZazodCase& c : cases) {
        lives = 5;
        score = 0;
        ThisBest[StatFrozen] = c.before;
        Put(kRow, 14, 640, 500, StateFrozen);
        TouchRules(kRow);
        EXPECT_EQ(ThisBest[StatFrozen], c.after) << c.before;
        EXPECT_EQ(lives, c.lives) << c.before;
        EXPECT_EQ(score, 25) << c.before;
    }
}

TEST_F(Touch, TheSixthBreakWithANewAwardAddsItsSound) {
    ClearAward(181);
    ThisBest[StatFrozen] = 5;
    Put(kRow, 4, 640, 500, StateFrozen);
    TouchRules(kRow);
    // The break's 195 draws plus the award's 2 give 197, cued in the order break, award, extra
    // life.
    EXPECT_EQ(RandDraws(), 197u);
    ASSERT_EQ(gCues.size(), 3u);
    EXPECT_EQ(gCues[0].sfx, SfxBreak);
    EXPECT_EQ(gCues[1].sfx, SfxAward);
    EXPECT_EQ(gCues[2].sfx, SfxExtraLife);
}

// ---- the stomp, through the object pass (no sheets: nothing touches by pixels) --------------

class Stomping : public Touch {
protected:
    void SetUp() override {
        Touch::SetUp();
        // A fall speed of 6 puts the player in the air by default, so each stomp test only varies
        // the geometry.
        pfall = 6;
    }
    // A Dizudi of the state in row 0, its centre (dx, dy) from the player's point.
    bool Stomped(float state, float dx, float dy) {
        Obj.fill(0);
        // The centre is raised by (size factor - 1) * 32 for bigger states, e.g. 64 for a size-3
        // body. Adding it keeps dx and dy measured from the body's centre.
        const int lift = (SizeFactor(state) - 1) * 32;
        Put(0, 8, static_cast<float>(pdx) - dx, static_cast<float>(pdy) - dy + lift, state);
        Contact(0);
        // The stomp shows only as the squashed state; any other state means no stomp.
        return F(0, ostate) == StateSquashed;
    }
};

TEST_F(Stomping, TheStompBoxBySize) {
    const float states[] = {StateNormal, StateBig2, StateBig3, StateBig4};
    for (int s = 1; s <= 4; ++s) {
        const float st = states[s - 1];
        // The box's half-sizes are 40 px across and 30 px down per size step, with the edge
        // excluded. Size 1 stomps at 39 but not at 40; size 4 stomps at 159 and 119 but not at 160
        // and 120.
        const float across = 40.0f * s, down = 30.0f * s;
        EXPECT_TRUE(Stomped(st, across - 1, 0)) << s;
        EXPECT_TRUE(Stomped(st, -(across - 1), 0)) << s;
        EXPECT_FALSE(Stomped(st, across, 0)) << s;
        EXPECT_FALSE(Stomped(st, -across, 0)) << s;
        EXPECT_TRUE(Stomped(st, 0, down - 1)) << s;
        EXPECT_TRUE(Stomped(st, 0, -(down - 1))) << s;
        EXPECT_FALSE(Stomped(st, 0, down)) << s;
        EXPECT_FALSE(Stomped(st, 0, -down)) << s;
    }
}

TEST_F(Stomping, NeedsTheAirAndAFreeDizudi) {
    EXPECT_TRUE(Stomped(StateNormal, 0, 0));
    // A fall speed of 1 is not enough and 1.5 is, so the stomp needs a fall above 1.
    pfall = 1;
    EXPECT_FALSE(Stomped(StateNormal, 0, 0));
    pfall = 1.5f;
    EXPECT_TRUE(Stomped(StateNormal, 0, 0));
    // A frozen Dizudi is never squashed, and the shield does not prevent a stomp.
    EXPECT_FALSE(Stomped(StateFrozen, 0, 0));
    pshield = 300;
    EXPECT_TRUE(Stomped(StateNormal, 0, 0));
}

TEST_F(Stomping, ASmallPlayersContactWindowBoundsIt) {
    psz = 0.4f;  // a window of 20 x size, inside the stomp box's 40 x size
    // At psz 0.4 a size-1 Dizudi is bounded at 20 px (19.5 in, 20.5 out), and a size-2 one at 40
    // px.
    EXPECT_TRUE(Stomped(StateNormal, 19.5f, 0));
    EXPECT_FALSE(Stomped(StateNormal, 20.5f, 0));
    EXPECT_TRUE(Stomped(StateNormal, 0, 19.5f));
    EXPECT_FALSE(Stomped(StateNormal, 0, 20.5f));
    EXPECT_TRUE(Stomped(StateBig2, 39.5f, 0));
    EXPECT_FALSE(Stomped(StateBig2, 40.5f, 0));
    psz = 0.8f;  // from here the stomp box alone bounds it
    EXPECT_TRUE(Stomped(StateNormal, 39, 0));
    EXPECT_FALSE(Stomped(StateNormal, 40, 0));
}

// Each stomp scores 100 and makes its own 194 draws and score pop-up. The bounce sets pjump 1 and
// jumpboost -40, which the second stomp leaves the same.
TEST_F(Stomping, TwoDizudiInOneFramePayTwiceAndBounceOnce) {
    Put(0, 8, 640, 500);
    Put(1, 8, 650, 510);
    Contact(0);
    Contact(1);
    EXPECT_EQ(F(0, ostate), static_cast<float>(StateSquashed));
    EXPECT_EQ(F(1, ostate), static_cast<float>(StateSquashed));
    EXPECT_EQ(score, 200);
    EXPECT_EQ(scoreget.size(), 2u);
    EXPECT_EQ(RandDraws(), 2 * 194u);
    EXPECT_EQ(pjump, 1.0f);
    EXPECT_EQ(jumpboost, -40);
    EXPECT_EQ(F(0, okind), 8.0f);  // the squashed body stays
    EXPECT_EQ(pshield, 0);
    EXPECT_EQ(lives, 5);
}

TEST_F(Stomping, RisingInAJumpSquashesAndKeepsTheJump) {
    pjump = 5;
    pfall = 2;
    jumpboost = 12;
    EXPECT_TRUE(Stomped(StateNormal, 0, 0));
    // A player already rising in a jump keeps his jump and boost; only the squash and its points
    // apply.
    EXPECT_EQ(pjump, 5.0f);
    EXPECT_EQ(jumpboost, 12);
}

TEST_F(Stomping, PointsUnderTheScoringHats) {
    // Pairs of hat and points for one stomp: no hat 100, hat 7 200, hat 11 500.
    const std::pair<int, int> hats[] = {{0, 100}, {7, 200}, {11, 500}};
    for (const auto& [hat, points] : hats) {
        pPower = hat;
        score = 0;
        EXPECT_TRUE(Stomped(StateNormal, 0, 0));
        EXPECT_EQ(score, points) << hat;
    }
}

TEST_F(Stomping, DrawsAndSounds) {
    EXPECT_TRUE(Stomped(StateNormal, 0, 0));
    // The stomp sound is cued before any draw, so its 194 draws all follow the sound.
    EXPECT_EQ(RandDraws(), 194u);
    ASSERT_EQ(gCues.size(), 1u);
    EXPECT_EQ(gCues[0].sfx, SfxStomp);
    EXPECT_EQ(gCues[0].draws, 0u);

    ClearAward(242);
    gCues.clear();
    ResetRandDraws();
    // The first stomp's bounce left pjump at 1; it is cleared so this stomp starts like the first.
    pjump = 0;
    EXPECT_TRUE(Stomped(StateNormal, 0, 0));
    EXPECT_EQ(RandDraws(), 196u);
    ASSERT_EQ(gCues.size(), 2u);
    EXPECT_EQ(gCues[0].sfx, SfxAward);
    EXPECT_EQ(gCues[1].sfx, SfxStomp);
    // The award's 2 draws come before the stomp sound, so the total is 196.
    EXPECT_EQ(gCues[1].draws, 2u);

    // A full pool: only the two ring angles are drawn.
    Obj.fill(0);
    // With every other row taken, the stomp still squashes but makes only 2 draws.
    FillPool(999);
    Put(999, 8, 640, 500);
    ResetRandDraws();
    Contact(999);
    EXPECT_EQ(F(999, ostate), static_cast<float>(StateSquashed));
    EXPECT_EQ(RandDraws(), 2u);
}

// ---- the pixel touch, on made-up sheets --------------------------------------------------

// The hero's contact frame is one column just right of its centre. The creature sheet's
// frames (kind 1, frame = animation counter / 4) are: 0 all solid, 1 the same column,
// 2 all at alpha 127, 3 all at alpha 128, 4 solid left half, 5 empty; the plain sheet has
// frame 5 solid and the rest empty, so the sheet read shows.
class PixelTouching : public Touch {
protected:
    void SetUp() override {
        Touch::SetUp();
        // The hero's contact sheet in slot 26 is the single column x = 32. Slot 40 (15 + 25) is
        // the creature sheet with the six frames listed above, and slot 15 is the plain sheet.
        sprt[26] = Sheet(1, [](int, int x, int) { return x == 32 ? 255 : 0; });
        sprt[15 + 25] = Sheet(6, [](int f, int x, int) {
            switch (f) {
                case 0: return 255;
                case 1: return x == 32 ? 255 : 0;
                case 2: return 127;
                case 3: return 128;
                case 4: return x < 32 ? 255 : 0;
                default: return 0;
            }
        });
        sprt[15] = Sheet(6, [](int f, int, int) { return f == 5 ? 255 : 0; });
    }
    // Kind 1 in row 3 with its frame, state, facing and turn, its centre at screen x.
    bool Touches(float screenX, int frame, float state = StateNormal, float xs = 1, float ang = 0) {
        // The world x adds the scroll, so screenX is where the object appears on screen. The size
        // lift keeps its centre at the hero's y.
        Put(3, 1, screenX + scrx, static_cast<float>(pdy) + (SizeFactor(state) - 1) * 32, state);
        // The frame is the animation counter divided by 4, so the counter is set to frame * 4.
        F(3, oanim) = static_cast<float>(frame * 4);
        F(3, oxs) = xs;
        F(3, oang) = ang;
        RowValuesOf(3);
        return PixelTouch(3);
    }
};

TEST_F(PixelTouching, SheetBySize) {
    const float states[] = {StateNormal, StateBig2, StateBig3, StateBig4, StateBoss, StateTough};
    // Normal, Big2 and Tough test against sheet 40, touching on its solid frame 0 and not on the
    // empty frame 5. Big3, Big4 and the boss test against sheet 15, where only frame 5 is solid.
    const bool glow[] = {true, true, false, false, false, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Touches(640, 0, states[i]), glow[i]) << states[i];
        EXPECT_EQ(Touches(640, 5, states[i]), !glow[i]) << states[i];
    }
}

TEST_F(PixelTouching, PlacementTable) {
    struct Case {
        const char* name;
        float scroll, objectX;  // the object's world x is objectX + scroll
        int heroX, heroFacing;
        float heroSize;
        int frame;
        float xs, ang;
        bool touch;
    };
    const Case cases[] = {
        {"same column", 0, 640, 640, 1, 1, 1, 1, 0, true},
        {"a pixel right", 0, 641, 640, 1, 1, 1, 1, 0, false},
        {"screen x -10.7 tested at -10", 100, -10.7f, -10, 1, 1, 1, 1, 0, true},
        {"screen x -10.7 not at -11", 100, -10.7f, -11, 1, 1, 1, 1, 0, false},
        {"screen x 10.7 tested at 10", 100, 10.7f, 10, 1, 1, 1, 1, 0, true},
        {"screen x 10.7 not at 11", 100, 10.7f, 11, 1, 1, 1, 1, 0, false},
        {"hero facing left is mirrored", 0, 640, 640, -1, 1, 1, 1, 0, false},
        {"both facing left", 0, 640, 640, -1, 1, 1, -1, 0, true},
        {"object facing left is mirrored", 0, 640, 640, 1, 1, 1, -1, 0, false},
        {"mirrored object a pixel right", 0, 641, 640, 1, 1, 1, -1, 0, true},
        {"hero at twice the size", 0, 641, 640, 1, 2, 1, 1, 0, true},
        {"column turned across the hero", 0, 660, 640, 1, 1, 1, 1, 90, true},
        {"column beside the hero unturned", 0, 660, 640, 1, 1, 1, 1, 0, false},
        {"alpha 127 is clear", 0, 640, 640, 1, 1, 2, 1, 0, false},
        {"alpha 128 is solid", 0, 640, 640, 1, 1, 3, 1, 0, true},
        {"boxes overlap, solid parts apart", 0, 640, 640, 1, 1, 4, 1, 0, false},
        {"the solid half mirrored onto the hero", 0, 640, 640, 1, 1, 4, -1, 0, true},
    };
    for (const Case& c : cases) {
        scrx = c.scroll;
        pdx = c.heroX;
        pd = c.heroFacing;
        psz = c.heroSize;
        EXPECT_EQ(Touches(c.objectX, c.frame, StateNormal, c.xs, c.ang), c.touch) << c.name;
    }
}

TEST_F(PixelTouching, MissingSheetOrFrameNeverTouches) {
    EXPECT_TRUE(Touches(640, 0));
    // Frame 9 lies past the sheet's 6 frames; like a missing hero or creature sheet, it never
    // touches.
    EXPECT_FALSE(Touches(640, 9));  // beyond the sheet's frames
    const pf::Image hero = sprt[26];
    sprt[26] = 0;
    EXPECT_FALSE(Touches(640, 0));
    sprt[26] = hero;
    sprt[40] = 0;
    EXPECT_FALSE(Touches(640, 0));
}

TEST_F(PixelTouching, WithoutATouchNothingHappens) {
    // A walker inside the contact window on its empty frame.
    Put(3, 1, 640, 500);
    // Counter 20 is frame 5, empty on sheet 40, so the walker inside the window does no harm until
    // frame 0.
    F(3, oanim) = 20;
    ObjectPass();
    EXPECT_EQ(lives, 5);
    F(3, oanim) = 0;
    ObjectPass();
    EXPECT_EQ(lives, 4);
}

TEST_F(PixelTouching, TwoHarmfulRowsInOneFrameCostOneLife) {
    Put(3, 1, 640, 500);
    Put(4, 2, 640, 500);
    F(4, oanim) = -10 * 4;  // kind 2 shows frame 0 of the made-up sheet as well
    Contact(3);
    Contact(4);
    // The first touch starts the 300-frame shield, which spares the second, so only one life goes
    // and one burst's 584 draws are made.
    EXPECT_EQ(lives, 4);
    EXPECT_EQ(pshield, 300);
    EXPECT_EQ(RandDraws(), 584u);
}

TEST_F(PixelTouching, AStompedDizudiIsStillPixelTested) {
    pfall = 4;
    Put(3, 8, 640, 500);
    F(3, oanim) = -70 * 4;  // frame 0
    ObjectPass();
    // The solid frame touches the hero, but the falling player squashes the Dizudi for 100 points
    // instead of losing a life.
    EXPECT_EQ(F(3, ostate), static_cast<float>(StateSquashed));
    EXPECT_EQ(lives, 5);
    EXPECT_EQ(score, 100);
}

TEST_F(PixelTouching, BananaBeforeOrAfterTheBossRow) {
    // A solid 100-frame sheet goes in slot 27.
    sprt[2 + 25] = Sheet(100, [](int, int, int) { return 255; });
    px = 2000;
    BossX = 300;
    auto bananaGranted = [&](int bananaRow) {
        Obj.fill(0);
        ClearAward(251);
        bossnow = 0;
        bosswas = 1;  // the boss was in its window last frame too
        // The live boss sits in row 20. The banana in row 5 is handled before it and the one in
        // row 30 after it, as in the "boss already met this frame" case.
        Put(20, 10, 400, 300, StateBoss);
        F(20, ohp) = 5;
        Put(bananaRow, 157, 640, 500);
        pshield = 300;
        ObjectPass();
        return GetAchieve(251) == 1;
    };
    EXPECT_TRUE(bananaGranted(5));
    EXPECT_FALSE(bananaGranted(30));
    // The pass moved BossX to the boss row's x.
    EXPECT_EQ(BossX, 400);
}

// ---- a running game with the generated art ---------------------------------------------------

TEST_F(Touch, AWalkerOnTheStandingHeroCostsOneLife) {
    sprt[1] = DataSheet("PlatRaw.png");
    sprt[26] = DataSheet("PlatGlow.png");
    sprt[15] = DataSheet("NME01Raw.png");
    sprt[40] = DataSheet("NME01Glow.png");
    if (sprt[26] == 0 || sprt[40] == 0) GTEST_SKIP() << "no generated data";
    // A first frame draws the hero, so his contact point exists before the walker is placed on
    // him.
    Frames(1);  // the hero is drawn: his contact point is set
    Put(kRow, 1, px, py);
    F(kRow, omove) = MoveWalk;
    Frames(1);
    EXPECT_EQ(lives, 4);
    EXPECT_EQ(pshield, 299);  // set in the frame, then counted down once
    EXPECT_EQ(pLostLife, 2);  // set to 1, then the pop-up drew its first frame
    EXPECT_EQ(flawless, 0);
    // Twenty more frames on the walker cost nothing while the shield lasts.
    Frames(20);
    EXPECT_EQ(lives, 4);
}

// The frames as PixelTouch places them, each screen pixel probed with a one-pixel image:
// blue where only the hero is solid, red only the object, white both. Saved as a picture,
// and a touch exactly when some pixel is white.
TEST_F(Touch, PictureOfTwoPoses) {
    sprt[26] = DataSheet("PlatGlow.png");
    sprt[15] = DataSheet("NME01Raw.png");
    if (sprt[26] == 0 || sprt[15] == 0) GTEST_SKIP() << "no generated data";
    const uint32_t white = 0xFFFFFFFFu;
    // A one-pixel white probe with its handle at its top-left; colliding it at (x, y) asks whether
    // that screen pixel is solid in a frame.
    const pf::Image dot = pf::CreateImage(1, 1, &white, 1, 0);
    pf::SetImageHandle(dot, 0, 0);
    made_.push_back(dot);
    const char* shots = std::getenv("QV_SHOTS");
    // Pictures go to the directory in QV_SHOTS when it is set and not empty, otherwise to shots
    // beside the data directory.
    const fs::path dir = shots && *shots ? fs::path(shots) : fs::path(QV_DATA_DIR) / ".." / "shots";
    fs::create_directories(dir);

    struct Pose {
        const char* name;
        float dx, dy;
        bool touch;
    };
    const Pose poses[] = {{"touch_pose_touching", 40, -60, true}, {"touch_pose_apart", 118, -100, false}};
    for (const Pose& p : poses) {
        pd = -1;
        // The lift of 64 is (3 - 1) * 32 for the size-3 state, so (dx, dy) measures the body's
        // centre from the hero's point, and the hero faces left.
        Put(3, 3, 640 + p.dx, 500 + p.dy + 64, StateBig3);  // a size-3 walker, mirrored, turned
        F(3, oxs) = -2;
        F(3, oang) = 45;
        F(3, oanim) = 8;
        RowValuesOf(3);
        const TouchFrames t = TouchFramesOf(3);
        // A size-3 body is tested against the plain sheet in slot 15, as SheetBySize shows.
        ASSERT_EQ(t.objectImage, sprt[15]);
        // The 400 x 400 probed area spans x 440 to 839 and y 240 to 639, around the hero's point
        // at (640, 500).
        const int x0 = 640 - 200, y0 = 500 - 260, w = 400, h = 400;
        pf::Pixmap pm;
        pm.w = w;
        pm.h = h;
        pm.px.assign(static_cast<size_t>(w) * h, pf::RGBA(0, 0, 0, 255));
        bool both = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                pf::Placement at;
                at.x = static_cast<float>(x0 + x);
                at.y = static_cast<float>(y0 + y);
                const bool o = pf::ImagesCollide(t.objectImage, t.objectFrame, t.object, dot, 0, at);
                const bool hero = pf::ImagesCollide(t.heroImage, t.heroFrame, t.hero, dot, 0, at);
                both = both || (o && hero);
                pm.px[static_cast<size_t>(y) * w + x] =
                    o && hero ? pf::RGBA(255, 255, 255, 255)
                    : o       ? pf::RGBA(255, 64, 0, 255)
                    : hero    ? pf::RGBA(0, 128, 255, 255)
                              : pf::RGBA(0, 0, 0, 255);
            }
        EXPECT_TRUE(pf::SavePNG(pm, (dir / (std::string(p.name) + ".png")).string()));
        // PixelTouch must agree with the probes: a touch exactly when some pixel is solid in both
        // frames.
        EXPECT_EQ(PixelTouch(3), both) << p.name;
        EXPECT_EQ(both, p.touch) << p.name;
    }
}

}  // namespace
