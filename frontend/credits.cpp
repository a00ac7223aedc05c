// The end credits: a run of their own frame loop over the stage of credits_stage.cpp, with
// the parade carried past by the camera, the rolling text and the closing captions, while
// the closing music plays at a volume raised for the run.
#include "frontend/credits.h"

#include <algorithm>
#include <cmath>

#include "state/program.h"
#include "state/assets.h"
#include "state/display.h"
#include "core/draw.h"
#include "frame/enginetest.h"
#include "core/fonts.h"
#include "frame/frame.h"
#include "core/ink.h"
#include "core/num.h"
#include "core/settings.h"
#include "core/quit.h"
#include "core/sound.h"
#include "core/stars.h"
#include "core/timeutil.h"
#include "core/write.h"
#include "state/title.h"
#include "frontend/titleart.h"
#include "level/roster.h"
#include "level/world.h"
#include "music/music.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "state/camera.h"
#include "state/game.h"

std::array<std::string, 500> Credit{};
std::array<int, 51> Jumpy{};
bool PinTimeFactor = false;

namespace {
constexpr int VkEscape = 27;
constexpr int RollFirst = 251;  // Credit lines 251..373 roll; 250 and 374..378 never show
constexpr int RollLines = 123;
constexpr int LineGap = 28;
// 122 gaps of 28 px.
constexpr float LastLine = 3416;  // line 123 below line 1
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Degrees in, as wavewimbletoe counts them.
double Sin(int deg) { return std::sin(deg * kDeg); }

// Stops the channel if it plays and lets the handle go in any case.
void Release(pf::Channel& ch) {
    // A handle of 0 means there is no channel to release.
    if (ch == 0) return;
    if (SoundAudio.ChannelPlaying(ch)) SoundAudio.StopChannel(ch);
    SoundAudio.FreeChannel(ch);
    ch = 0;
}

void SetUpRun(CreditsRun& run) {
    run.sweepstep = 3;
    run.savedmusic = static_cast<float>(Options[OptMusic]);
    // The settings file keeps the player's own volume while the run raises it.
    KeptMusic = Options[OptMusic];
    // The music is raised to the sound volume only when it is below 60% of it. Music 40 with sound
    // 80 is below 48, so it becomes 80; music 50 stays as it is.
    if (static_cast<double>(Options[OptMusic]) <
        static_cast<double>(Options[OptSound]) * static_cast<double>(0.6f))
        Options[OptMusic] = Options[OptSound];
    StopIfPlaying(Channel[ChanDrumB]);
    StopIfPlaying(MusicChannel);
    QVRM_Stop();
    // Without the closing music the run is silent.
    if (closure != 0) PlayMusic(closure);
    // The first line starts 170 px below the bottom of the screen.
    credscroll = static_cast<float>(JScrh + 170);
    run.endcount = 0;
    run.paradeanim = 0;
    // Only slots 0..40 are cleared.
    std::fill(Jumpy.begin(), Jumpy.begin() + 41, 0);
    const uint32_t t = MMillisecs();
    run.inkcount = 0;
    run.patterncount = 0;
    // All three clocks first fire 300 ms after setup.
    run.inkdue = run.patterndue = run.shuffledue = t + 300;
    run.lasttime = t;
    run.timefactor = 1.0f;
}

void ClosingCaption(float scale, int y, const char* text) {
    ResetDraw();
    SetSize(scale);
    Write(1, static_cast<float>(JScrw / 2), static_cast<float>(y), text, 1, 1, 0);
}
}  // namespace

int EndCredits() {
    CreditsRun run;
    sidetab = 2;
    run.captiony = JScrh / 2;
    InGame = 3;
    scrx = 0.0f;
    InkCPC();
    CreditsStage();
    SetUpRun(run);

    do {
        CreditsHead(run);
        BackLayer();
        Parade(run);
        RollText(run);
        CreditsTail(run);
    } while (run.endcount <= 90 && !Ended);

    pf::Channel& drum = Channel[ChanDrumB];
    Release(drum);
    Release(MusicChannel);
    Options[OptMusic] = TruncInt(run.savedmusic);
    // Undoes the KeptMusic that SetUpRun set, now that the volume is back.
    KeptMusic = -1;
    InGame = 0;
    return 0;
}

int Parade(const CreditsRun& run) {
    ResetDraw();
    BGStars();
    ResetDraw();
    // Draws the columns from two left of the camera through 30 more. For example, scrx 640 gives
    // columns 8..38, clamped to the grid.
    int first = TruncInt(scrx / 64 - 2);
    int last = first + 30;
    first = std::clamp(first, 0, GridCols - 1);
    last = std::clamp(last, 0, GridCols - 1);
    const int bounce = Jumpy[JumpyBounce];
    const int step = Jumpy[JumpyBounceStep];
    for (int c = first; c <= last; ++c) {
        const float x = static_cast<float>(c * 64) - scrx;
        for (int r = 0; r <= 16; ++r) {
            const int code = grid[static_cast<size_t>(GridAt(c, r))];
            SetCol(0, 255, 0, 1);
            if (code == CellFloor) {
                SetSize(1, 1);
                // Each floor tile lifts by |sin(wave + c * step)| times the bounce; with a step of
                // 0, every column rises together.
                const double lift = std::fabs(Sin(wavewimbletoe + c * step) * bounce);
                put(3, x, static_cast<float>((r - 1) * 64 + cy - lift), 0, 1.0f);
            } else if (code > CellBad && code < CellBad + 51) {
                const int k = code - CellBad;
                SetCol(255, 255, 255, 1);
                SetSize(-2, 2);
                const int sheet = 15 + (k - 1) / 10;
                const int frame = ((k - 1) * 10 + run.paradeanim / 4) % 100;
                const double hop = std::fabs(Sin(wavewimbletoe + c * 8) * (bounce + 50));
                put(sheet, x, static_cast<float>((r - 1) * 64 + cy - 24 - hop), frame, 1.2f);
                // The name goes on in the additive light the sprite's glow left behind.
                UseFont(2, 5);
                SetSize(1);
                Text(TruncInt(x), cy + 768, BadName[static_cast<size_t>(k)], 1, 1);
            }
        }
    }
    return 0;
}

int RollText(CreditsRun& run) {
    wavewimbletoe += 2;
    StepHeroPhase();
    ResetDraw();
    UseFont(1, 3);
    // The text column is centred at 70% of the screen width.
    const int column = TruncInt(static_cast<double>(JScrw) * static_cast<double>(0.7f));
    for (int n = 1; n <= RollLines; ++n) {
        const float y = credscroll + static_cast<float>((n - 1) * LineGap);
        if (y > -50 && y < static_cast<float>(JScrh + 50))
            Text(column, TruncInt(y), Credit[static_cast<size_t>(RollFirst - 1 + n)], 1, 0);
    }
    // 0.285 px per 1/60 s, scaled by the frame's length, so the roll follows the clock and not the
    // frame rate.
    credscroll -= 0.285f * run.timefactor;
    const float last = credscroll + LastLine;
    if (last < -96) ++run.endcount;
    if (last < 0) {
        const float fade = std::min(std::fabs(last) / 72.0f, 1.0f);
        SetCol(0, 0, 0, fade);
        pf::DrawRect(0, 0, static_cast<float>(JScrw), static_cast<float>(JScrh));
    }
    if (last < 64 && Jumpy[JumpyBounce] > 0) --Jumpy[JumpyBounce];
    if (last < 52) {
        // The captions sit 16 px lower for each pixel the last line is still above 0. At 52 they
        // are 832 px down, and at 0 or below they are in place.
        const int rise = std::max(TruncInt(last * 16), 0);
        ClosingCaption(1.5f, JScrh / 2 - 64 + rise, "Thanks for");
        ClosingCaption(1.5f, JScrh / 2 + 64 + rise, "Playing");
    }
    ResetDraw();
    SetSize(1.25f);
    // Once the ink clock has passed 4 steps, the caption climbs 1 px per frame and disappears at
    // -128.
    if (run.inkcount > 4 && run.captiony > -128) --run.captiony;
    if (run.captiony > -128)
        Write(1, static_cast<float>(JScrw / 2), static_cast<float>(run.captiony), "CONGRATULATIONS!", 1, 1,
              0);
    return 0;
}

int CreditsTail(CreditsRun& run) {
    restarttheme = 1;
    fps(UseFPS, 0, 0);
    // Taking the difference through int32 keeps it small across a wrap of the millisecond counter.
    // A 33 ms frame gives a timefactor of about 1.98.
    const float elapsed = static_cast<float>(static_cast<int32_t>(MMillisecs() - run.lasttime));
    run.lasttime = MMillisecs();
    run.timefactor = PinTimeFactor ? 1.0f : elapsed / 16.66666603088379f;
    if (pf::KeyDown(VkEscape)) {
        run.endcount = 99;
        k1down = 1;
    }
    return 0;
}
