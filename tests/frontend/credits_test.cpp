// The end credits: the run's sound and exit, the stage, the clocks, the back layer, the
// parade and the rolling text, headless on the virtual clock with the draw recorder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frame/assets.h"
#include "frame/display.h"
#include "core/draw.h"
#include "frame/enginetest.h"
#include "frame/frame.h"
#include "core/ink.h"
#include "frame/options.h"
#include "core/random.h"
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
#include "tests/core/game_fixture.h"
#include "tests/recorded_draws.h"
#include "tests/test_files.h"

namespace {
using namespace qvtest;

constexpr int VkTab = 9, VkEscape = 27;
constexpr pf::Sound kClosure = 4321;
constexpr pf::Image kSheetBase = 9000;  // sheet slot s is image kSheetBase + s

class Credits : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EnterWeekFolder();
        CreateDrawBudgets();
        UseFPS = 60;
        for (int s = 0; s < 50; ++s) sprt[static_cast<size_t>(s)] = kSheetBase + s;
        closure = kClosure;
        Credit.fill("");
        for (int n = 251; n <= 373; ++n) Credit[static_cast<size_t>(n)] = "line " + std::to_string(n);
        if (tBad == 0) RegisterBaddies();
        Jumpy.fill(0);
        PinTimeFactor = false;
        KeptMusic = -1;
        cy = 64;
        scrx = 0;
        panim = 0;
        pPower = 0;
        PlayDate = 10;
        PlayMonth = 5;
        wavewimbletoe = 0;
        sidetab = 0;
        k1down = 0;
        restarttheme = 0;
        Glowy = 0.7f;
    }
    void TearDown() override {
        sprt.fill(0);
        closure = 0;
        PinTimeFactor = false;
        KeptMusic = -1;
        Credit.fill("");
        GameFixture::TearDown();
    }

    // A run with Escape held from its first frame: exactly one frame.
    void OneFrameRun() {
        pf::ScriptAt(pf::FrameNumber(), {pf::ScriptEvent::KeyDownEv, VkEscape});
        EndCredits();
    }
    // A run as EndCredits sets it up, due times from now.
    static CreditsRun FreshRun() {
        CreditsRun run;
        run.captiony = JScrh / 2;
        const uint32_t t = MMillisecs();
        run.shuffledue = run.inkdue = run.patterndue = t + 300;
        run.lasttime = t;
        return run;
    }
    // The text lines one roll step draws with the text at `scroll`.
    static std::vector<pf::DrawCall> RolledLines(float scroll) {
        credscroll = scroll;
        CreditsRun run = FreshRun();
        pf::RecordDraws(true);
        pf::ClearRecordedDraws();
        RollText(run);
        pf::RecordDraws(false);
        return RecordedCalls(pf::DrawCall::TextCall);
    }
    static std::vector<pf::DrawCall> ImagesOf(pf::Image img) {
        std::vector<pf::DrawCall> out;
        for (const pf::DrawCall& c : RecordedCalls(pf::DrawCall::ImageCall))
            if (c.image == img) out.push_back(c);
        return out;
    }
};

// ---- run, sound and exit ---------------------------------------------------------------

TEST_F(Credits, MusicIsRaisedForTheRunAndPutBack) {
    struct Case {
        int music, sound, during;
        bool closing;
    };
    const Case cases[] = {{30, 50, 50, true}, {31, 50, 31, true}, {0, 10, 10, true}, {0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        Options[OptMusic] = c.music;
        Options[OptSound] = c.sound;
        SoundLog().clear();
        int during = -1;
        pf::OnFlip([&](int) { during = Options[OptMusic]; });
        OneFrameRun();
        pf::OnFlip(nullptr);
        EXPECT_EQ(during, c.during);
        EXPECT_EQ(Options[OptMusic], c.music);
        const bool cued = std::any_of(SoundLog().begin(), SoundLog().end(), [](const SoundEvent& e) {
            return e.kind == SoundEvent::Cue && e.sound == kClosure;
        });
        EXPECT_EQ(cued, c.closing);
    }
}

TEST_F(Credits, ASettingsSaveDuringARunKeepsThePlayersVolume) {
    Options[OptMusic] = 30;
    Options[OptSound] = 50;
    // Tab opens the panel (and saves) in the first frame, Escape ends the run after it.
    pf::ScriptAt(pf::FrameNumber(), {pf::ScriptEvent::KeyDownEv, VkTab});
    OneFrameRun();
    OptionScreen = 0;
    const std::vector<std::string> ini = ReadLines(Path("Files/Setup.ini"));
    EXPECT_NE(std::find(ini.begin(), ini.end(), "Music = 30"), ini.end());
    EXPECT_EQ(std::find(ini.begin(), ini.end(), "Music = 50"), ini.end());
    EXPECT_EQ(KeptMusic, -1);
}

TEST_F(Credits, EscapeEndsTheRunAfterTheFrameAndLeavesTheTitleItsState) {
    // The title music and a drum track play when the run starts; both are stopped.
    MusicChannel = 501;
    Channel[ChanDrumB] = 502;
    PlayingChannels() = {501, 502};
    InGame = 0;
    const int before = pf::FrameNumber();
    int ingame = -1;
    pf::OnFlip([&](int) { ingame = InGame; });
    OneFrameRun();
    pf::OnFlip(nullptr);
    EXPECT_EQ(pf::FrameNumber() - before, 1);
    EXPECT_EQ(ingame, 3);
    EXPECT_EQ(InGame, 0);
    EXPECT_EQ(k1down, 1);
    EXPECT_EQ(sidetab, 2);
    EXPECT_EQ(restarttheme, 1);
    EXPECT_EQ(MusicChannel, 0);
    EXPECT_EQ(Channel[ChanDrumB], 0);
    for (int ch : {501, 502})
        EXPECT_TRUE(std::any_of(SoundLog().begin(), SoundLog().end(), [ch](const SoundEvent& e) {
            return e.kind == SoundEvent::Stop && e.channel == ch;
        })) << ch;
    // The closing music's channel is stopped at the exit.
    EXPECT_TRUE(PlayingChannels().empty());
    // The first frame scrolls by 1.0: the camera by 2.3, the text by 0.285.
    EXPECT_FLOAT_EQ(scrx, 2.3f);
    EXPECT_FLOAT_EQ(credscroll, 1130.0f - 0.285f);
}

TEST_F(Credits, TimeFactorIsThePreviousFramesLength) {
    const std::pair<int, float> cases[] = {{16, 0.96f}, {17, 1.02f}, {33, 1.98f}, {0, 0.0f}};
    for (const auto& [ms, factor] : cases) {
        CreditsRun run = FreshRun();
        // The flip comes after the pacing wait; from there to the tail's reading no time passes.
        pf::OnFlip([&run, ms = ms](int) { run.lasttime = MMillisecs() - static_cast<uint32_t>(ms); });
        CreditsTail(run);
        pf::OnFlip(nullptr);
        EXPECT_NEAR(run.timefactor, factor, 1e-5) << ms;
        EXPECT_EQ(run.lasttime, MMillisecs());
        EXPECT_EQ(run.endcount, 0);
    }
}

// ---- stage --------------------------------------------------------------------------------

TEST_F(Credits, StageBuildsStarsFloorParadeAndABlackPalette) {
    for (int i = 19000; i < 25000; ++i) grid[i] = gridb[i] = gridbi[i] = 777;
    for (int i = 0; i < 400; ++i) CPal[static_cast<size_t>(i)] = 200;
    wavewimbletoe = 55;
    SeedRandom(99);
    ResetRandDraws();
    CreditsStage();
    EXPECT_EQ(RandDraws(), 19350u);

    // The same stream: 350 star draws, then one back-layer frame per cell, column by column.
    const std::array<float, 500> stars = bgstar;
    SeedRandom(99);
    ScatterStars();
    EXPECT_EQ(bgstar, stars);
    bool framesMatch = true;
    for (int c = 0; c < 1000; ++c)
        for (int r = 0; r <= 18; ++r) framesMatch &= gridb[GridAt(c, r)] == RandInt(0, 19);
    EXPECT_TRUE(framesMatch);

    for (int n = 0; n < 50; ++n) {
        const float* s = &bgstar[static_cast<size_t>(10 * n)];
        EXPECT_GE(s[1], -32);
        EXPECT_LE(s[1], JScrw + 32);
        EXPECT_GE(s[2], 0);
        EXPECT_LE(s[2], JScrh);
        EXPECT_GE(s[3], 1.0f);
        EXPECT_LT(s[3], 3.0f);
        EXPECT_GE(s[5], 1);
        EXPECT_LE(s[5], 360);
        for (int k = 7; k <= 9; ++k) EXPECT_TRUE(s[k] == 60 || s[k] == 80 || s[k] == 100);
    }
    const std::pair<int, int> row11[] = {{77, 101}, {107, 104}, {117, 106}, {557, 150}, {67, 0}, {567, 0}};
    for (const auto& [c, code] : row11) EXPECT_EQ(grid[GridAt(c, 11)], code) << c;
    int members = 0;
    for (int c = 0; c < 1000; ++c) {
        EXPECT_EQ(grid[GridAt(c, 12)], CellFloor);
        for (int r = 0; r <= 18; ++r) {
            EXPECT_NE(grid[GridAt(c, r)], 105);
            EXPECT_EQ(gridbi[GridAt(c, r)], 11);
            if (r != 11 && r != 12) {
                EXPECT_EQ(grid[GridAt(c, r)], 0);
            }
        }
        if (grid[GridAt(c, 11)] > 100) ++members;
        for (int r = 19; r < 25; ++r) EXPECT_EQ(grid[GridAt(c, r)] + gridb[GridAt(c, r)] + gridbi[GridAt(c, r)], 3 * 777);
    }
    EXPECT_EQ(members, 49);
    EXPECT_EQ(CPal[90], 0);
    EXPECT_EQ(CPal[91], 200);
    EXPECT_EQ(CPal[290], 200);  // targets untouched
    EXPECT_EQ(wavewimbletoe, 0);
}

// ---- clocks and patterns ------------------------------------------------------------------

TEST_F(Credits, PatternStepsFollowTheirTable) {
    CreditsStage();
    CreditsRun run = FreshRun();
    run.shuffledue = run.inkdue = MMillisecs() + 1000000;
    struct Step {
        int step, pattern;
        bool wave;
        int wobble;
    };
    const Step table[] = {{1, 1, false, 0},  {2, 1, false, 0}, {3, 1, false, 0}, {4, 2, false, 0},
                          {5, 3, false, 0},  {6, 4, false, 0}, {7, 5, false, 0}, {11, 9, false, 0},
                          {12, 2, true, 0},  {15, 5, true, 0}, {16, 6, true, 1}, {21, 3, true, 6},
                          {22, 4, true, 1}};
    size_t next = 0;
    for (int step = 1; step <= 22; ++step) {
        run.patterndue = MMillisecs() - 1;
        ResetRandDraws();
        CreditsHead(run);
        EXPECT_EQ(run.patterncount, step);
        EXPECT_EQ(RandDraws(), step >= 12 ? 1u : 0u) << step;
        if (step == 6) {
            EXPECT_EQ(Jumpy[JumpyBounce], 1);
            EXPECT_EQ(Jumpy[JumpyBounceStep], 8);
        }
        if (next < std::size(table) && table[next].step == step) {
            const Step& t = table[next++];
            EXPECT_EQ(Jumpy[JumpyPattern], t.pattern) << step;
            EXPECT_EQ(Jumpy[JumpyWobble], t.wobble) << step;
            if (!t.wave) {
                EXPECT_EQ(Jumpy[JumpyColourWave], 0);
            }
            EXPECT_GE(Jumpy[JumpyColourWave], 0);
            EXPECT_LE(Jumpy[JumpyColourWave], 4);
            for (int c = 0; c <= 60; ++c)
                for (int r = 0; r <= 18; ++r)
                    ASSERT_EQ(gridbi[GridAt(c, r)], PatternAccent(t.pattern, c, r) ? 15 : 11) << step;
        }
    }
    // The bounce ramp: +1 a frame from the step after it started, up to 100.
    EXPECT_GT(Jumpy[JumpyBounce], 1);
    run.patterndue = MMillisecs() + 1000000;
    credscroll = 1000;
    for (int f = 0; f < 200; ++f) CreditsHead(run);
    EXPECT_EQ(Jumpy[JumpyBounce], 100);
}

TEST_F(Credits, PatternShapes) {
    struct Cell {
        int pattern, c, r;
        bool accent;
    };
    const Cell cells[] = {{1, 0, 0, false}, {2, 5, 1, true},  {2, 5, 2, false}, {3, 1, 7, true},
                          {3, 2, 7, false}, {4, 3, 4, true},  {5, 3, 4, false}, {6, 1, 0, true},
                          {6, 1, 1, false}, {7, 0, 1, true},  {7, 1, 0, false}, {8, 0, 0, true},
                          {8, 1, 0, false}, {9, 0, 0, false}, {9, 2, 0, true},  {9, 2, 2, false}};
    for (const Cell& k : cells) EXPECT_EQ(PatternAccent(k.pattern, k.c, k.r), k.accent) << k.pattern;
}

TEST_F(Credits, InkStepsAimAtTheCubeThenRotate) {
    CreditsRun run = FreshRun();
    run.shuffledue = run.patterndue = MMillisecs() + 1000000;
    EXPECT_EQ(run.sweepstep, 3);
    for (int step = 1; step <= 13; ++step) {
        for (int i = 0; i <= 90; ++i) CPal[static_cast<size_t>(i)] = i;  // a known current palette
        run.inkdue = MMillisecs() - 1;
        CreditsHead(run);
        EXPECT_EQ(run.inkcount, step);
        EXPECT_EQ(run.sweepstep, 7);
        if (step <= 12) {
            EXPECT_EQ(CPal[200 + 3 * 26], 255);  // colour 26 of the cube is white
            EXPECT_EQ(CPal[200 + 3 * 1 + 2], 128);
        } else {
            // Targets are the swept current colours with the channels rotated.
            EXPECT_EQ(CPal[200], CPal[1]);
        }
    }
}

TEST_F(Credits, ReshuffleStartsAfterInkStepTwentyNineAndClocksCatchUpAfterAStall) {
    CreditsStage();
    CreditsRun run = FreshRun();
    const uint32_t start = MMillisecs();
    uint32_t inkStep29At = 0, firstShuffleAt = 0;
    while (firstShuffleAt == 0) {
        pf::AdvanceClock(16);
        const int before = run.inkcount;
        ResetRandDraws();
        CreditsHead(run);
        const uint64_t draws = RandDraws();
        if (run.inkcount == 29 && before == 28) {
            inkStep29At = MMillisecs();
            EXPECT_LT(draws, 1159u);  // that frame's shuffle was served at 28
        }
        if (draws >= 1159) firstShuffleAt = MMillisecs();
        ASSERT_LT(MMillisecs() - start, 70000u);
    }
    EXPECT_GT(inkStep29At - start, 56300u);
    EXPECT_GT(firstShuffleAt, inkStep29At);
    EXPECT_LE(firstShuffleAt - inkStep29At, 250u + 16u);

    // A 20 s stall: every clock fires once per frame until it has caught up.
    pf::AdvanceClock(20000);
    int frames = 0, inkFrames = 0, patternFrames = 0, shuffleFrames = 0;
    while (true) {
        const int ink = run.inkcount, pattern = run.patterncount;
        ResetRandDraws();
        CreditsHead(run);
        const int di = run.inkcount - ink, dp = run.patterncount - pattern;
        EXPECT_LE(di, 1);
        EXPECT_LE(dp, 1);
        inkFrames += di;
        patternFrames += dp;
        if (RandDraws() >= 1159) ++shuffleFrames;
        if (++frames > 100) break;
    }
    EXPECT_GE(inkFrames, 9);
    EXPECT_LE(inkFrames, 11);
    EXPECT_GE(patternFrames, 2);
    EXPECT_LE(patternFrames, 3);
    EXPECT_GE(shuffleFrames, 79);
    EXPECT_LE(shuffleFrames, 81);
}

TEST_F(Credits, ClocksAndTimeFactorRunOnAcrossTheWrap) {
    // 256 ms after the start the readings turn negative as signed 32 bits, or wrap to 0.
    for (uint32_t start : {0x7FFFFF00u, 0xFFFFFF00u}) {
        pf::UseVirtualClock(true, start);
        CreditsRun run = FreshRun();
        std::vector<uint32_t> inkAt, patternAt;
        int shuffles = 0;
        for (uint32_t ms = 16; ms <= 8400; ms += 16) {
            pf::AdvanceClock(16);
            const int ink = run.inkcount, pattern = run.patterncount;
            const uint32_t shuffle = run.shuffledue;
            CreditsHead(run);
            if (run.inkcount != ink) inkAt.push_back(ms);
            if (run.patterncount != pattern) patternAt.push_back(ms);
            if (run.shuffledue != shuffle) ++shuffles;
        }
        EXPECT_EQ(inkAt, (std::vector<uint32_t>{304, 2304, 4304, 6304, 8304})) << start;
        EXPECT_EQ(patternAt, (std::vector<uint32_t>{304, 8304})) << start;
        EXPECT_EQ(shuffles, 33) << start;  // due at 300, 550 .. 8300
        // A frame that spans the turn: 15 ms of pacing, a time factor of 0.9.
        pf::UseVirtualClock(true, start + 256 - 5);
        LastFrame = run.lasttime = MMillisecs();
        CreditsTail(run);
        EXPECT_EQ(run.lasttime, start + 256 + 10) << start;
        EXPECT_NEAR(run.timefactor, 0.9f, 1e-5) << start;
    }
}

// ---- back layer -------------------------------------------------------------------------

TEST_F(Credits, BackLayerColoursAndPlaces) {
    CreditsStage();
    cy = 64;
    AddInk(11, 255, 128, 0);
    SweepInk(255);
    gridbi[GridAt(3, 0)] = 28;
    gridbi[GridAt(4, 0)] = -1;
    AddInk(13, 10, 20, 30);
    SweepInk(255);
    pf::RecordDraws(true);
    pf::ClearRecordedDraws();
    BackLayer();
    const std::vector<pf::DrawCall> tiles = ImagesOf(kSheetBase + 7);
    ASSERT_EQ(tiles.size(), 61u * 19u);
    // Column-major, at rest at (64c - 128, 64r + cy - 192), frame gridb + 50.
    EXPECT_EQ(tiles[0].x, -128);
    EXPECT_EQ(tiles[0].y, cy - 192);
    EXPECT_EQ(tiles[1].y, cy - 128);
    EXPECT_EQ(tiles[19].x, -64);
    EXPECT_EQ(tiles[0].frame, gridb[0] + 50);
    EXPECT_EQ(std::make_tuple(tiles[1].r, tiles[1].g, tiles[1].b), std::make_tuple(102, 51, 0));
    EXPECT_EQ(std::make_tuple(tiles[3 * 19].r, tiles[3 * 19].g, tiles[3 * 19].b), std::make_tuple(4, 8, 12));
    EXPECT_EQ(std::make_tuple(tiles[4 * 19].r, tiles[4 * 19].g, tiles[4 * 19].b), std::make_tuple(4, 8, 12));

    // Wobble: offsets truncate toward zero; mode 5 at w 360 lifts tile (0, 0) by 32.
    struct Wob {
        int mode, w, dx, dy;
    };
    // A term of +5.56 moves a tile 6 pixels, one of -5.56 moves it 5. Where the sine or
    // cosine is 0, 1/2 or 1 the term is exact: no stray pixel from a rounding residue.
    const Wob wobs[] = {{1, 10, 6, 0},   {1, -10, -5, 0},  {5, 360, 0, -32},  {2, 30, 0, 16},
                        {1, 180, 0, 0},  {1, 900, 0, 0},   {5, 180, 0, 32},   {3, 270, -32, 0},
                        {3, 240, -27, 16}, {5, 420, 28, -16}};
    for (const Wob& k : wobs) {
        Jumpy[JumpyWobble] = k.mode;
        wavewimbletoe = k.w;
        pf::ClearRecordedDraws();
        BackLayer();
        const pf::DrawCall t = ImagesOf(kSheetBase + 7).at(0);
        EXPECT_EQ(t.x, -128 + k.dx) << k.mode << " " << k.w;
        EXPECT_EQ(t.y, cy - 192 + k.dy) << k.mode << " " << k.w;
    }
    // A colour wave at a multiple of 180 degrees leaves the base colour.
    Jumpy[JumpyWobble] = 0;
    for (int mode = 1; mode <= 4; ++mode) {
        Jumpy[JumpyColourWave] = mode;
        wavewimbletoe = 360;
        pf::ClearRecordedDraws();
        BackLayer();
        const pf::DrawCall t = ImagesOf(kSheetBase + 7).at(1);
        EXPECT_EQ(std::make_tuple(t.r, t.g, t.b), std::make_tuple(102, 51, 0)) << mode;
        wavewimbletoe = 90;
        pf::ClearRecordedDraws();
        BackLayer();
        const pf::DrawCall u = ImagesOf(kSheetBase + 7).at(1);
        EXPECT_NE(std::make_tuple(u.r, u.g, u.b), std::make_tuple(102, 51, 0)) << mode;
    }
    pf::RecordDraws(false);
}

// ---- parade -----------------------------------------------------------------------------

TEST_F(Credits, ParadeFramesWindowAndCaptions) {
    CreditsStage();
    CreditsRun run = FreshRun();
    pf::RecordDraws(true);
    // The first frame's window: columns 0..29, floor tiles green, flat while the bounce is 0.
    scrx = 2.3f;
    pf::ClearRecordedDraws();
    Parade(run);
    const std::vector<pf::DrawCall> floor = ImagesOf(kSheetBase + 3);
    ASSERT_EQ(floor.size(), 30u);
    EXPECT_EQ(floor.front().x, -2);
    EXPECT_EQ(floor.back().x, 29 * 64 - 3);  // 1853.7 truncated
    EXPECT_EQ(floor.front().y, 11 * 64 + cy);
    EXPECT_EQ(std::make_tuple(floor.front().r, floor.front().g, floor.front().b), std::make_tuple(0, 255, 0));
    EXPECT_EQ(ImagesOf(kSheetBase + 3 + 25).size(), 30u);

    // Kind 1 at column 77 and kind 50 at column 557 walk through frames 0..6 of their block.
    struct Member {
        int column, sheet, firstFrame;
        std::string name;
    };
    const Member members[] = {{77, 15, 0, "Bat"}, {557, 19, 90, "Hat"}};
    for (const Member& m : members) {
        scrx = static_cast<float>(m.column * 64 - 600);
        std::vector<int> frames;
        for (int a = 0; a <= 26; ++a) {
            run.paradeanim = a;
            pf::ClearRecordedDraws();
            Parade(run);
            // The member 600 px into the screen (its neighbour 640 px on is in view too).
            std::vector<pf::DrawCall> body;
            for (const pf::DrawCall& d : ImagesOf(kSheetBase + m.sheet))
                if (d.x == 600) body.push_back(d);
            ASSERT_EQ(body.size(), 1u);
            frames.push_back(body[0].frame);
            EXPECT_FLOAT_EQ(body[0].sx, -2);
            EXPECT_LE(body[0].y, 10 * 64 + cy - 24);
            EXPECT_GE(body[0].y, 10 * 64 + cy - 24 - 50);
            std::vector<pf::DrawCall> names;
            for (const pf::DrawCall& d : RecordedCalls(pf::DrawCall::TextCall))
                if (d.text == m.name) names.push_back(d);
            ASSERT_EQ(names.size(), 1u);
            EXPECT_EQ(names[0].x, 600 - pf::TextWidth(m.name) / 2);
            EXPECT_EQ(names[0].blend, 3);  // in the glow's additive light
        }
        EXPECT_EQ(*std::min_element(frames.begin(), frames.end()), m.firstFrame);
        EXPECT_EQ(*std::max_element(frames.begin(), frames.end()), m.firstFrame + 6);
    }
    pf::RecordDraws(false);
}

// ---- text and captions --------------------------------------------------------------------

TEST_F(Credits, RollColumnStartAndCaption) {
    struct Screen {
        int w, h, column;
        float scroll;
        int captiony;
    };
    const Screen screens[] = {{1280, 960, 895, 1130, 480}, {1440, 900, 1007, 1070, 450},
                              {1600, 900, 1119, 1070, 450}};
    for (const Screen& s : screens) {
        JScrw = s.w;
        JScrh = s.h;
        float scroll = 0;
        std::vector<pf::DrawCall> draws;
        pf::RecordDraws(true);
        pf::ClearRecordedDraws();
        pf::OnFlip([&](int) { draws = pf::RecordedDraws(); });
        OneFrameRun();
        pf::OnFlip(nullptr);
        pf::RecordDraws(false);
        scroll = credscroll + 0.285f;
        EXPECT_FLOAT_EQ(scroll, s.scroll);
        // "CONGRATULATIONS!" glyphs at 1.25: centred at captiony, 40 px above it.
        int glyphs = 0;
        for (const pf::DrawCall& d : draws)
            if (d.image == kSheetBase + 49) {
                EXPECT_EQ(d.y, s.captiony - 40);
                ++glyphs;
            }
        EXPECT_EQ(glyphs, 16);

        // Lines are centred on the column.
        const std::vector<pf::DrawCall> lines = RolledLines(100);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].text, "line 251");
        EXPECT_EQ(lines[0].x, s.column - pf::TextWidth("line 251") / 2);
        EXPECT_EQ(lines[0].y, 100);
    }
}

TEST_F(Credits, LinesShowOnlyInsideTheBand) {
    const std::pair<float, std::string> cases[] = {{-50, "line 252"}, {960 + 50, ""}, {960 + 49.5f, "line 251"}};
    for (const auto& [scroll, first] : cases) {
        const std::vector<pf::DrawCall> lines = RolledLines(scroll);
        if (first.empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0].text, first);
        }
    }
}

TEST_F(Credits, ClosingCaptionsFadeAndTheCongratulationsRise) {
    CreditsRun run = FreshRun();
    // Rise at L 51.9 is 830: "Thanks for" at 480 - 64 + 830, its glyphs 48 px above.
    credscroll = 51.9f - 3416 + 0.285f;
    pf::RecordDraws(true);
    pf::ClearRecordedDraws();
    RollText(run);
    std::vector<pf::DrawCall> glyphs = ImagesOf(kSheetBase + 49);
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs.front().y, 480 - 64 + 830 - 48);
    EXPECT_TRUE(RecordedCalls(pf::DrawCall::RectCall).empty());
    // Both captions start from alpha Glowy.
    EXPECT_FLOAT_EQ(glyphs.front().alpha, Glowy);
    EXPECT_FLOAT_EQ(glyphs.back().alpha, Glowy);

    // The fade is 0.5 at L -36 and full from -72; the captions stand still.
    const std::pair<float, float> fades[] = {{-36, 0.5f}, {-72, 1.0f}, {-500, 1.0f}};
    for (const auto& [l, alpha] : fades) {
        credscroll = l - 3416 + 0.285f;
        pf::ClearRecordedDraws();
        RollText(run);
        const std::vector<pf::DrawCall> rects = RecordedCalls(pf::DrawCall::RectCall);
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_NEAR(rects[0].alpha, alpha, 1e-3);
        EXPECT_EQ(rects[0].w, JScrw);
        EXPECT_EQ(ImagesOf(kSheetBase + 49).front().y, 480 - 64 - 48);
    }

    // "CONGRATULATIONS!" waits for ink step 5, then rises a pixel a frame.
    credscroll = 1000;
    run.captiony = 480;
    run.inkcount = 4;
    RollText(run);
    EXPECT_EQ(run.captiony, 480);
    run.inkcount = 5;
    RollText(run);
    EXPECT_EQ(run.captiony, 479);
    run.captiony = -127;
    pf::ClearRecordedDraws();
    RollText(run);
    EXPECT_EQ(run.captiony, -128);
    EXPECT_TRUE(ImagesOf(kSheetBase + 49).empty());
    pf::RecordDraws(false);
}

// A full run on a steady clock. Long: QV_LONG=1 runs it.
TEST_F(Credits, TimelineOfAFullRun) {
    if (!std::getenv("QV_LONG")) GTEST_SKIP() << "set QV_LONG=1 to run a whole credits run";
    struct Screen {
        int h, dies, captions, fade, black, count, last;
    };
    const Screen screens[] = {{960, 15728, 15770, 15953, 16205, 16290, 16380},
                              {900, 15518, 15560, 15742, 15995, 16079, 16169}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.h);
        JScrh = s.h;
        PinTimeFactor = true;
        std::vector<float> after;  // credscroll after each frame's scroll
        pf::OnFlip([&](int) { after.push_back(credscroll); });
        EndCredits();
        pf::OnFlip(nullptr);
        const auto firstBelow = [&](float l) {
            for (size_t k = 0; k < after.size(); ++k)
                if (after[k] + 3416 < l) return static_cast<int>(k + 1);
            return -1;
        };
        // Line 1 is drawn with the value from before the frame's scroll.
        const auto firstDrawnBelow = [&](float y) {
            float before = static_cast<float>(s.h + 170);
            for (size_t k = 0; k < after.size(); ++k) {
                if (before < y) return static_cast<int>(k + 1);
                before = after[k];
            }
            return -1;
        };
        EXPECT_EQ(firstDrawnBelow(static_cast<float>(s.h + 50)), 423);
        EXPECT_EQ(firstDrawnBelow(static_cast<float>(s.h)), 598);
        EXPECT_EQ(firstBelow(64), s.dies);
        EXPECT_EQ(firstBelow(52), s.captions);
        EXPECT_EQ(firstBelow(0), s.fade);
        EXPECT_EQ(firstBelow(-71.99f), s.black);
        EXPECT_EQ(firstBelow(-96), s.count);
        EXPECT_EQ(static_cast<int>(after.size()), s.last);
        EXPECT_EQ(Jumpy[JumpyBounce], 0);
        if (s.h == 960) {
            EXPECT_NEAR(credscroll, -3538, 1);
        }
    }
}

}  // namespace

namespace {
// Credits from the title before any level was built draw from the row origin the program
// starts with: 0, not the value a level build gives (64 on a 960-high screen). Checked in a
// fresh copy of the program, since any test that builds a level changes it.
TEST(CreditsBeforeAnyLevel, RowOriginStartsAtZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(cy == 0 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}
}  // namespace
