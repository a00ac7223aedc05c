// Hat 2's air jump, the jump latch, the speed limit, the boomerang's release and the
// ending's freeze; the sideways move with its bounds and the edge crush; the shield and hat
// timers with their arcs and the worn hat.
#include <array>

#include "frame/assets.h"
#include "play/hero.h"
#include "tests/play/land_fixture.h"

namespace {
using namespace qvtest;

TEST_F(Land, HatTwoJumpsInTheAirOncePerPress) {
    pPower = 2;
    pfloor = -1;
    int jumps = 0;
    // Pressed 3 times, each after the rise before it has ended: 3 air jumps; held or
    // pressed while rising: none.
    const bool held[] = {true, true, false, true, false, false, true, true};
    // The pattern has three rising edges, at indices 0, 3 and 6. The frames still held after them
    // (1 and 7) must not jump again. pjump is zeroed after every frame, so no press is blocked by
    // a rise still running.
    for (bool h : held) {
        Keys(h ? std::initializer_list<int>{VkX} : std::initializer_list<int>{});
        const float before = pjump;
        AirJumpAndLimits();
        if (pjump != before) ++jumps;
        pjump = 0.0f;  // each rise ends at once
    }
    EXPECT_EQ(jumps, 3);
    EXPECT_EQ(Ids(Sounds()), (std::vector<int>{SfxAirJump, SfxAirJump, SfxAirJump}));
    // Not while rising, in the intro or after the exit.
    Keys({});
    // An empty frame releases the key first, so the VkUp held below reads as a fresh press in each
    // case.
    AirJumpAndLimits();
    Keys({VkUp});
    for (int c = 0; c < 3; ++c) {
        // pjkey is checked rather than pjump because case 0 starts with pjump already above 0.
        pjump = c == 0 ? 2.0f : 0.0f;
        intro = c == 1 ? 1 : 0;
        outro = c == 2 ? 1 : 0;
        AirJumpAndLimits();
        EXPECT_EQ(pjkey, 0) << c;
    }
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Land, TheSpeedLimitAndTheEndingFreeze) {
    struct Case {
        float xs, max, want;
    } cases[] = {
        {12.8f, 12, 12}, {-12.8f, 12, -12}, {12, 12, 12}, {-12, 12, -12}, {12, 7.5f, 7.5f}, {3, 7.5f, 3},
    };
    // pxs is clamped to the range -pmax to pmax: 12.8 becomes 12 and -12.8 becomes -12, values on
    // the bound stay, and 3 under 7.5 is left alone.
    for (const Case& c : cases) {
        pxs = c.xs;
        pmax = c.max;
        AirJumpAndLimits();
        EXPECT_EQ(pxs, c.want) << c.xs << " " << c.max;
    }
    // The boomerang's flight code goes only when no hat is worn.
    struct Held {
        int hat, held, after;
    } helds[] = {{0, HeldHatOut, HeldNone}, {50, HeldHatOut, HeldHatOut}, {7, HeldHatOut, HeldHatOut},
                 {0, HeldHat, HeldHat}};
    // In these cases BHeld is cleared only from HeldHatOut with pPower 0; a worn hat (50 or 7) or
    // the HeldHat state leaves it as it was.
    for (const Held& h : helds) {
        pPower = h.hat;
        BHeld = h.held;
        AirJumpAndLimits();
        EXPECT_EQ(BHeld, h.after) << h.hat << " " << h.held;
    }
    endtick = 1;
    pxs = 5;
    BHeld = HeldBomb;
    pPower = 32;
    pPowerTime = 700;
    AirJumpAndLimits();
    EXPECT_EQ(pxs, 0.0f);
    EXPECT_EQ(BHeld, HeldNone);
    EXPECT_EQ(pPower, 0);
    EXPECT_EQ(pPowerTime, 0);
}

TEST_F(Land, TheMoveScalesByTheHatAndKeepsTheBounds) {
    struct Case {
        float spd, xs, x, aim, want;
    } cases[] = {
        {2.0f, 12, 640, 0, 664},                          // hat 40
        {0.4f, 7.5f, 640, 0, 643},                        // hat 42
        {1.0f, -6, 8, 0, 4},                              // the left edge
        {1.0f, -6, 110, 100, 104},                        // exactly aimx + 4 stays
        {1.0f, 12, 1270, 0, 1276},                        // the right edge
        {1.0f, 12, 63925, 63972 - 1280, 63932},           // the world's end
    };
    // px moves by pxs times hatspd while pxs keeps its value: 12 * 2 gives 664. The left bound is
    // aimx + 4 (8 - 6 = 2 becomes 4, while 110 - 6 = 104 stays), and the right one is aimx + 1276
    // (1282 becomes 1276). At the world's end 63937 is held to 63932, below aimx + 1276.
    for (const Case& c : cases) {
        pframe.hatspd = c.spd;
        pxs = c.xs;
        px = c.x;
        aimx = c.aim;
        MovePlayer();
        EXPECT_EQ(px, c.want) << c.spd << " " << c.x;
        EXPECT_EQ(pxs, c.xs);
    }
    pframe.hatspd = 1.2f;  // hat 41
    px = 640;
    pxs = 12;
    aimx = 0;
    MovePlayer();
    EXPECT_NEAR(px, 654.4f, 1e-3f);
    // The walk phase: speed / 8, wrapped once past 15.
    struct Phase {
        float anim, xs, want;
    } phases[] = {{14.5f, 4, 15}, {14.5f, -6, -0.75f}, {15, 12, 0.5f}, {3, 0, 3}};
    pframe.hatspd = 2.0f;
    // The phase grows by |pxs| / 8 whatever the direction and hatspd, and 16 is taken off once it
    // passes 15. So 14.5 + 0.75 = 15.25 becomes -0.75 and 15 + 1.5 becomes 0.5, while 14.5 + 0.5 =
    // 15 is kept.
    for (const Phase& p : phases) {
        panim = p.anim;
        pxs = p.xs;
        px = 640;
        MovePlayer();
        EXPECT_EQ(panim, p.want) << p.anim << " " << p.xs;
    }
}

TEST_F(Land, TheLeftEdgeCrushesIntoSolidCells) {
    struct Case {
        const char* what;
        int col, row, code, hat, shield;
        bool crushed;
    } cases[] = {
        {"solid", 1, 5, CellWall, 0, 0, true},
        {"solid, shielded", 1, 5, CellWall, 0, 120, true},
        {"solid, row 18", 1, 18, CellWall, 0, 0, true},
        {"solid, row 19", 1, 19, CellWall, 0, 0, false},
        {"above the playfield", 1, -1, CellWall, 0, 0, false},
        {"floor", 1, 5, CellFloor, 0, 0, false},
        {"solid, hat 30", 1, 5, CellWall, 30, 0, false},
    };
    // Each case puts one cell in the hero's own cell (pmx, pmy) and moves him left below aimx + 4,
    // so px ends at 64. Here only a CellWall in rows 5 and 18 without hat 30 costs a life,
    // whatever pshield holds.
    for (const Case& c : cases) {
        Obj.fill(0.0f);
        grid.fill(0);
        // Row -1 writes nothing, as its index would fall before the start of grid.
        if (c.row >= 0) grid[static_cast<size_t>(c.row * 1000 + c.col)] = c.code;
        pmx = c.col;
        pmy = c.row;
        pPower = c.hat;
        pshield = c.shield;
        lives = 5;
        py = 300.0f;
        px = 60.0f;
        pxs = -5.0f;
        aimx = 60.0f;
        ResetRandDraws();
        MovePlayer();
        EXPECT_EQ(px, 64.0f) << c.what;
        EXPECT_EQ(lives, c.crushed ? 4 : 5) << c.what;
        EXPECT_EQ(py, c.crushed ? -100.0f : 300.0f) << c.what;
        if (!c.crushed) continue;
        EXPECT_EQ(pshield, 300) << c.what;
        EXPECT_EQ(pLostLife, 1) << c.what;
        // 584 = 96 sparks at six draws each, plus one draw for each of the six rings of 16 and the
        // sound's two.
        EXPECT_EQ(RandDraws(), 584u) << c.what;  // 96 sparks and the sound's two draws
        EXPECT_EQ(Live(), 96) << c.what;
        EXPECT_EQ(Ids(Sounds()), std::vector<int>{SfxLifeLost}) << c.what;
    }
}

// The arcs and the worn hat, drawn by the timers with the draw recorder on.
class Timers : public Land {
protected:
    // The handle put in arcI, so Arcs can pick the arc draws out of all recorded calls.
    static constexpr int ArcHandle = 6500;
    void SetUp() override {
        Land::SetUp();
        arcI = ArcHandle;
        // px - scrx = 600.25, which the draws show as x 600.
        px = 700.5f;
        scrx = 100.25f;
        py = 584.0f;
    }
    void TearDown() override {
        arcI = 0;
        Land::TearDown();
    }
    static std::vector<pf::DrawCall> Arcs(const std::vector<pf::DrawCall>& calls) {
        std::vector<pf::DrawCall> out;
        for (const pf::DrawCall& c : calls)
            if (c.kind == pf::DrawCall::ImageCall && c.image == ArcHandle) out.push_back(c);
        return out;
    }
};

TEST_F(Timers, TheShieldArcRunsDown) {
    struct Case {
        int shield, frame;
    } cases[] = {{300, 1}, {100, 67}, {60, 81}, {1, 99}, {3, 99}, {6, 99}, {7, 98}};
    // In these cases the frame is 100 - (pshield - 1) / 3 with integer division, capped at 99. So
    // 60 gives 100 - 19 = 81 and 7 gives 98, while 1, 3 and 6 reach the cap.
    for (const Case& c : cases) {
        pshield = c.shield;
        const auto arcs = Arcs(Record(PlayerTimers));
        ASSERT_EQ(arcs.size(), 1u) << c.shield;
        EXPECT_EQ(pshield, c.shield - 1);
        EXPECT_EQ(arcs[0].frame, c.frame) << c.shield;
        EXPECT_EQ(arcs[0].x, 600.0f);
        EXPECT_EQ(arcs[0].y, 584.0f);
        EXPECT_EQ(arcs[0].sx, 0.75f);
        EXPECT_EQ(arcs[0].sy, 0.75f);
        EXPECT_EQ(arcs[0].blend, 3);
        EXPECT_EQ((std::array<int, 3>{arcs[0].r, arcs[0].g, arcs[0].b}), (std::array<int, 3>{255, 100, 100}));
    }
    pshield = 0;
    EXPECT_TRUE(Record(PlayerTimers).empty());
    pshield = 50;
    outro = 1;
    EXPECT_TRUE(Record(PlayerTimers).empty());
    EXPECT_EQ(pshield, 50);
}

TEST_F(Timers, TheHatArcAndTheWornHat) {
    struct Case {
        int hat, time, frame, sheet, hatFrame;
    } cases[] = {{1, 1200, 1, 15, 0},  {10, 1188, 2, 15, 90}, {11, 600, 51, 16, 0},
                 {50, 24, 99, 19, 90}, {12, 1, 99, 16, 10},   {33, 13, 99, 18, 20}};
    // The arc frame follows 100 - (time - 1) / 12, capped at 99, so 600 gives 100 - 49 = 51. The
    // worn hat comes from sheet 15 + (hat - 1) / 10 at frame ((hat - 1) % 10) * 10, so hat 33 is
    // sheet 18, frame 20.
    for (const Case& c : cases) {
        pPower = c.hat;
        pPowerTime = c.time;
        // Hat 50 faces left, so the worn hat's sx turns negative while the arc's stays 0.6.
        pd = c.hat == 50 ? -1 : 1;
        const auto calls = Record(PlayerTimers);
        const auto arcs = Arcs(calls);
        ASSERT_EQ(arcs.size(), 1u) << c.hat;
        EXPECT_EQ(arcs[0].frame, c.frame) << c.time;
        EXPECT_EQ(arcs[0].sx, 0.6f);  // never mirrored
        EXPECT_EQ((std::array<int, 3>{arcs[0].r, arcs[0].g, arcs[0].b}), (std::array<int, 3>{255, 180, 100}));
        const auto plain = OfSheet(calls, c.sheet);
        ASSERT_EQ(plain.size(), 1u) << c.hat;
        EXPECT_EQ(plain[0].frame, c.hatFrame) << c.hat;
        EXPECT_EQ(plain[0].x, 600.0f);
        EXPECT_EQ(plain[0].y, 540.0f);
        EXPECT_EQ(plain[0].sx, static_cast<float>(pd) * 0.75f);
        EXPECT_EQ(plain[0].sy, 0.75f);
        EXPECT_EQ((std::array<int, 3>{plain[0].r, plain[0].g, plain[0].b}), (std::array<int, 3>{255, 255, 255}));
        const auto glow = OfSheet(calls, c.sheet + 25);
        ASSERT_EQ(glow.size(), 1u);
        EXPECT_EQ(glow[0].sx, 0.0f);
        EXPECT_EQ(pPowerTime, c.time - 1);
    }
    // The hat-off sound: once, in the frame after the timer reaches 0.
    pPower = 3;
    pPowerTime = 1;
    // This call empties the sound list, so each frame below counts only its own sounds.
    Sounds();
    std::vector<int> heard;
    for (int frame = 0; frame < 4; ++frame) {
        PlayerTimers();
        HatExpiry();
        heard.push_back(static_cast<int>(Sounds().size()));
    }
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 0, 0}));
    // Nothing runs or draws after the exit.
    pPower = 3;
    pPowerTime = 500;
    pplayer = 1;
    outro = 1;
    EXPECT_TRUE(Record(PlayerTimers).empty());
    EXPECT_EQ(pPowerTime, 500);
    EXPECT_EQ(pplayer, 1);
    // A time of 1600 or more is not counted and draws nothing.
    outro = 0;
    for (int t : {1600, 5000}) {
        pPowerTime = t;
        EXPECT_TRUE(Record(PlayerTimers).empty()) << t;
        EXPECT_EQ(pPowerTime, t);
    }
    pPowerTime = 1599;
    EXPECT_EQ(Arcs(Record(PlayerTimers)).size(), 1u);
    EXPECT_EQ(pPowerTime, 1598);
}

}  // namespace
