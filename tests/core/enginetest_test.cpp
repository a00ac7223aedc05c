// The engine test's budgets from a machine of known speed, and the loading screen.
#include <cmath>

#include "frame/assets.h"
#include "core/random.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;

// Each test runs inside the week folder set by EnterWeekFolder; the sound test checks that
// LoadCommon leaves the process there.
class EngineTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EnterWeekFolder();
    }
};

// One simulated machine. spritesPerMs sets the drawing cost and slowAtEntry sets slow mode before
// the test. The remaining fields are the budgets, frame rate, slow mode and log lines expected
// afterwards, and fallbackLine says whether the lower-limits line is logged.
struct Machine {
    const char* name;
    int spritesPerMs;  // 0: drawing costs nothing
    int slowAtEntry;
    int main, glow, useFps, slow;
    const char* mainLine;
    const char* glowLine;
    bool fallbackLine;
};

TEST_F(EngineTest, BudgetsFromTheMeasuredRate) {
    // The first two rows log results below the lower limits (0 and 900 main sprites) yet end with
    // 1000 main sprites, slow mode on and 30 fps. The third keeps 60 fps with 1200 and 800.
    const Machine machines[] = {
        {"holds nothing judged", 40, 0, 1000, 500, 30, 1, "\tMain sprites : 0", "\tGlowy Sprites : 0", true},
        {"holds 1500", 100, 0, 1000, 600, 30, 1, "\tMain sprites : 900", "\tGlowy Sprites : 600", true},
        {"holds 2000", 125, 0, 1200, 800, 60, 0, "\tMain sprites : 1200", "\tGlowy Sprites : 800", false},
        {"slow mode at entry", 50, 1, 1200, 800, 30, 1, "\tMain sprites : 1200", "\tGlowy Sprites : 800", true},
    };
    for (const Machine& m : machines) {
        // A fresh log for each machine, so Log() holds only this run.
        ReopenLog();
        SpritesPerMs() = m.spritesPerMs;
        Options[OptSlow] = m.slowAtEntry;
        DebugMode = 1;
        AimFor(60, 0);
        EXPECT_EQ(DrawMax[DrawMain], m.main) << m.name;
        EXPECT_EQ(DrawMax[DrawGlow], m.glow) << m.name;
        EXPECT_EQ(DrawMax[DrawParticle], 500) << m.name;
        EXPECT_EQ(UseFPS, m.useFps) << m.name;
        EXPECT_EQ(Options[OptSlow], m.slow) << m.name;
        // AimFor clears debug mode whatever its value on entry.
        EXPECT_EQ(DebugMode, 0) << m.name;
        // With slow mode already on, the test aims for 30 rather than the 60 passed in.
        const int target = m.slowAtEntry ? 30 : 60;
        std::vector<std::string> want = {
            "Starting Engine Test", "Aiming for " + std::to_string(target) + ",0", "Test Complete", "",
            "Engine Test Results", "",
            "\tMaximum Sprites Allowed for " + std::to_string(target) + " Frames Per Second",
            m.mainLine, m.glowLine, "\tParticles : 500", ""};
        if (m.fallbackLine) want.push_back("Settings Overwritten, Set to Default Lower Limits at 30fps.");
        want.push_back("");
        EXPECT_EQ(Log(), want) << m.name;
        // Only a switch made by the test itself is checked on disk: the sixth line of Setup.ini
        // must begin with the slow-mode entry set to 1.
        if (m.slow && !m.slowAtEntry) {
            // Found slow, and written at once so it sticks.
            const std::vector<std::string> ini = ReadLines(Path("Files/Setup.ini"));
            ASSERT_GE(ini.size(), 6u) << m.name;
            EXPECT_EQ(ini[5].substr(0, 6), "ESS=1 ") << m.name;
        }
    }
}

TEST_F(EngineTest, AMachineThatHoldsEveryBlock) {
    // Zero cost means every block holds, giving the highest budgets, 12000 and 8000, at 60 fps.
    SpritesPerMs() = 0;
    AimFor(60, 0);
    EXPECT_EQ(DrawMax[DrawMain], 12000);
    EXPECT_EQ(DrawMax[DrawGlow], 8000);
    EXPECT_EQ(UseFPS, 60);
    EXPECT_EQ(Options[OptSlow], 0);
}

TEST_F(EngineTest, ABlockEndingExactlyAtTheLimitCountsAndStops) {
    // Steady 15 ms frames settle the running average at 64; the last frame of the block of
    // 2000 takes 28 ms (35 a second), which brings the average to exactly 54.
    static int calls2000 = 0, calls2500 = 0;
    // The counters are static so that the lambda, which captures nothing, can reach them; they are
    // reset here because statics outlive a single run.
    calls2000 = calls2500 = 0;
    EngineTestLoad = [](int sprites) {
        // The hook is called with one more than the block size; the tenth frame of the 2000 block
        // gets the extra delay.
        if (sprites == 2001 && ++calls2000 == 10) pf::AdvanceClock(27);
        if (sprites == 2501) ++calls2500;
    };
    AimFor(60, 0);
    EXPECT_EQ(FramesPerSec, 54);
    EXPECT_EQ(calls2000, 10);
    // No frame of the 2500 block runs, so reaching the limit exactly ends the test, and the 2000
    // block still counts toward 1200 and 800 at 60 fps.
    EXPECT_EQ(calls2500, 0);
    EXPECT_EQ(DrawMax[DrawMain], 1200);
    EXPECT_EQ(DrawMax[DrawGlow], 800);
    EXPECT_EQ(UseFPS, 60);
}

TEST_F(EngineTest, TestSpritesDrawRotationFrameYThenX) {
    static std::vector<double> draws;
    static std::vector<pf::DrawCall> sprites;
    draws.clear();
    sprites.clear();
    // Every random value drawn is traced in order.
    TraceRandom([](double r) { draws.push_back(r); });
    pf::RecordDraws(true);
    // The first measuring frame: its 501 test sprites are the last images drawn and the last
    // 2004 draws taken before the hook.
    EngineTestLoad = [](int n) {
        if (n == 501 && sprites.empty()) {
            const auto& rec = pf::RecordedDraws();
            // The last n recorded calls are the test sprites and the last 4n traced values are
            // theirs, four per sprite. Tracing then stops so later frames add none.
            sprites.assign(rec.end() - n, rec.end());
            draws.erase(draws.begin(), draws.end() - 4 * n);
            TraceRandom(nullptr);
        }
        // Clearing before CostlySprites keeps the record to one frame's draws.
        pf::ClearRecordedDraws();
        CostlySprites(n);
    };
    AimFor(60, 0);
    TraceRandom(nullptr);
    ASSERT_EQ(sprites.size(), 501u);
    ASSERT_EQ(draws.size(), 4u * 501u);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const pf::DrawCall& s = sprites[i];
        EXPECT_EQ(s.kind, pf::DrawCall::ImageCall);
        // The drawing state keeps angles below 360.
        EXPECT_EQ(s.rot, std::fmod(std::trunc(draws[4 * i] * 360) + 1, 360)) << i;
        EXPECT_EQ(s.frame, static_cast<int>(draws[4 * i + 1] * 5) + 1) << i;
        EXPECT_EQ(s.y, static_cast<int>(draws[4 * i + 2] * JScrh) + 1) << i;
        EXPECT_EQ(s.x, static_cast<int>(draws[4 * i + 3] * JScrw) + 1) << i;
        // Test sprites are drawn at zero alpha and zero scale.
        EXPECT_EQ(s.alpha, 0);
        EXPECT_EQ(s.sx, 0);
    }
}

TEST_F(EngineTest, LoadingBarGrowsToSixTenthsOfTheScreen) {
    // Each case gives screen width and step, then the bar's expected width, x and y. Width is step
    // x 0.6 x screen width / 25, cut down: at 1280, step 12 gives 368.64, so 368; at 1440, step 7
    // gives 241.92, so 241. x is a fifth of the width (256 at 1280), and the 16-pixel bar is
    // centred, so y is 960 / 2 - 8 = 472 or 900 / 2 - 8 = 442.
    const std::tuple<int, int, int, float, float> cases[] = {
        {1280, 25, 768, 256, 472}, {1280, 1, 30, 256, 472}, {1280, 12, 368, 256, 472},
        {1600, 25, 960, 320, 442}, {1440, 7, 241, 288, 442}};
    pf::RecordDraws(true);
    for (const auto& [w, step, width, x, y] : cases) {
        JScrw = w;
        JScrh = w == 1280 ? 960 : 900;
        pf::ClearRecordedDraws();
        Loader(step);
        std::vector<pf::DrawCall> bars;
        for (const pf::DrawCall& c : pf::RecordedDraws())
            if (c.kind == pf::DrawCall::RectCall && c.h == 16) bars.push_back(c);
        ASSERT_EQ(bars.size(), 1u) << step;
        EXPECT_EQ(bars[0].w, width) << w << " step " << step;
        EXPECT_EQ(bars[0].x, x);
        EXPECT_EQ(bars[0].y, y);
        EXPECT_EQ(bars[0].r, 0);
        EXPECT_EQ(bars[0].g, 40);
        EXPECT_EQ(bars[0].b, 140);
        EXPECT_GE(bars[0].alpha, 0.79f);  // the logo's flickering alpha
        EXPECT_LE(bars[0].alpha, 1.0f);
    }
}

TEST_F(EngineTest, LoadingStepsComeInTheirOrder) {
    pf::RecordDraws(true);
    EngineTestLoad = [](int n) {
        pf::ClearRecordedDraws();
        CostlySprites(n);
    };
    // ChangeRes runs the loading screen. Each bar's width divided by one step's width and rounded
    // gives the step shown; steps 9, 13, 14 and 20 to 23 never appear.
    ChangeRes();
    std::vector<int> steps;
    for (const pf::DrawCall& c : pf::RecordedDraws())
        if (c.kind == pf::DrawCall::RectCall && c.h == 16 && c.b == 140)
            steps.push_back(static_cast<int>(std::lround(c.w / (0.6 * JScrw / 25))));
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 15, 16, 17, 18, 19, 24, 25}));
}

TEST_F(EngineTest, SoundEffectsPresentAreLoggedInOrder) {
    // A valid, tiny WAV file.
    const std::string wav = WavBytes({0, 0}, 1, 44100);
    std::vector<int> present;
    for (int n = 1; n <= 41; ++n) present.push_back(n);
    present.push_back(98);
    present.push_back(99);
    char name[16];
    for (int n : present) {
        std::snprintf(name, sizeof name, "%03d.wav", n);
        WriteFile(name, wav);
    }
    // LoadCommon logs each present file as a tab and SFX(n) in ascending order, and sets sfx[n]
    // only for files found, checked across 1 to 200.
    LoadCommon();
    std::vector<std::string> want;
    for (int n : present) want.push_back("\tSFX(" + std::to_string(n) + ")");
    std::vector<std::string> got;
    for (const std::string& l : Log())
        if (l.rfind("\tSFX(", 0) == 0) got.push_back(l);
    EXPECT_EQ(got, want);
    for (int n = 1; n <= 200; ++n) {
        const bool has = std::find(present.begin(), present.end(), n) != present.end();
        EXPECT_EQ(sfx[static_cast<size_t>(n)] != 0, has) << n;
    }
    EXPECT_EQ(fs::current_path(), fs::canonical(root_ / "Files" / WeekFolder()));
}

}  // namespace
