/*
 * Measures how many sprites the machine can draw per frame and sets the DrawMax budgets from that,
 * and also draws the loading bar. AimFor fades the logos in, then draws batches of 500, 1000, and
 * so on up to 20000 random test sprites, ten frames per batch. It keeps the largest batch whose
 * rate from fps stayed near the target. Loader draws the same flickering logo frame with a bar on
 * top. Ended stops the test's loops at once.
 */
#include "frame/enginetest.h"

#include <string>

#include "state/assets.h"
#include "state/display.h"
#include "core/draw.h"
#include "frame/frame.h"
#include "core/ink.h"
#include "core/log.h"
#include "core/num.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/quit.h"
#include "core/sound.h"
#include "platform/clock.h"
#include "platform/gfx.h"

int UseFPS = 60;
void (*EngineTestLoad)(int sprites) = nullptr;

namespace {
// Gradient and the two logos at alpha a, added on top.
void LogoFrame(float a) {
    CLS3d(1);
    ResetDraw();
    AddGradient();
    SetSize(1.5f);
    pf::SetAlpha(a);
    Blend(3);
    pf::DrawImage(logo, 0.3f * JScrw, 0.3f * JScrh, 0);
    pf::DrawImage(PeLogo, JScrw - 0.3f * JScrw, JScrh - 0.3f * JScrh, 0);
    Blend(1);
    SetSize(1);
}

// Now and then a blip, to show that something is going on.
void Blip() {
    // A blip plays only on frames where the draw comes up 1, so most frames stay silent.
    if (RandInt(0, 22) != 1) return;
    const double pan = RandFloat(-0.05, 0.05);
    const double vol = RandFloat(0.3, 0.5);
    const double rate = RandFloat(0.9, 1.1);
    PlaySFX(SfxBlip, static_cast<float>(rate), static_cast<float>(vol), static_cast<float>(pan));
}

// A flickering alpha just under 1.
float Flicker() {
    // The random part lies in -0.2..0, so the alpha stays between 0.8 and 1.
    float a = 1.0f + static_cast<float>(RandFloat(-0.2, 0));
    return a < 0 ? 0 : a;
}

void TestSprite(int scale) {
    const int rot = RandInt(1, 360);
    SetRot(static_cast<float>(rot));
    SetCol(0, 0, 0, 0);
    SetSize(static_cast<float>(scale));
    const int frame = RandInt(1, 5);
    const int y = RandInt(1, JScrh);
    const int x = RandInt(1, JScrw);
    pf::DrawImage(sprt[1], static_cast<float>(x), static_cast<float>(y), frame);
}
}  // namespace

int AimFor(int target, int scale) {
    pf::Flip(true);
    pf::Delay(250);
    DebugMode = 0;
    // Slow-system mode overrides whatever target the caller asked for.
    if (Options[OptSlow] == 1) target = 30;
    UseFPS = target;
    DrawMax[DrawMain] = 500;
    DrawMax[DrawGlow] = 500;
    DrawMax[DrawParticle] = 250;
    int best = 0;
    Debug("Starting Engine Test");
    Debug("Aiming for " + std::to_string(target) + "," + std::to_string(scale));

    for (int k = 1; k <= 30 && !Ended; ++k) {
        // The alpha ramps up from k: k=15 gives 0.75 and k=19 reaches 1 and is capped. Then a
        // random dip of up to 0.3 makes it flicker.
        float a = static_cast<float>(k) / 15.0f - 0.25f;
        if (a > 1) a = 1;
        a += static_cast<float>(RandFloat(-0.3, 0));
        if (a < 0) a = 0;
        LogoFrame(a);
        Blip();
        fps(60, 0, 0);
    }

    for (int c = 500; c <= 20000 && !Ended; c += 500) {
        for (int f = 0; f < 10 && !Ended; ++f) {
            LogoFrame(Flicker());
            // i runs from 0 to c inclusive, so c+1 sprites are drawn; that is the count
            // EngineTestLoad receives.
            for (int i = 0; i <= c; ++i) TestSprite(scale);
            if (EngineTestLoad) EngineTestLoad(c + 1);
            fps(250, 0, 0);
            Blip();
        }
        // The 500 batch is not judged because frameavg is a running average that still lags from
        // the fade-in. At exactly target-6 (54 for 60) the batch is recorded and the test stops.
        if (c > 500) {
            if (FramesPerSec >= target - 6) best = c;
            if (FramesPerSec <= target - 6) break;
        }
    }
    if (Ended) return 0;

    Debug("Test Complete");
    // Three fifths and two fifths, in whole numbers (300 and 200 per 500).
    DrawMax[DrawMain] = best * 3 / 5;
    DrawMax[DrawGlow] = best * 2 / 5;
    DrawMax[DrawParticle] = 500;
    Debug("");
    Debug("Engine Test Results");
    Debug("");
    Debug("\tMaximum Sprites Allowed for " + std::to_string(target) + " Frames Per Second");
    Debug("\tMain sprites : " + std::to_string(DrawMax[DrawMain]));
    Debug("\tGlowy Sprites : " + std::to_string(DrawMax[DrawGlow]));
    Debug("\tParticles : " + std::to_string(DrawMax[DrawParticle]));
    Debug("");
    // A best of 1500 or less (1500*3/5 = 900) sends the machine to slow-system mode.
    if (DrawMax[DrawMain] < 1000) {
        DrawMax[DrawMain] = 1000;
        UseFPS = 30;
        // Sticks: written at once, so the next start begins in slow-system mode too.
        Options[OptSlow] = 1;
        SaveIni();
    }
    if (DrawMax[DrawGlow] < 500) DrawMax[DrawGlow] = 500;
    if (UseFPS == 30) Debug("Settings Overwritten, Set to Default Lower Limits at 30fps.");
    Debug("");
    DebugMode = 0;
    return 0;
}

int Loader(int step) {
    const float a = Flicker();
    LogoFrame(a);
    SetCol(0, 40, 140);
    pf::DrawRect(0.2f * JScrw, 0.5f * JScrh - 8,
                 static_cast<float>(TruncInt(step * (0.6 * JScrw / 25))), 16);
    fps(250, 0, 0);
    Blip();
    return 0;
}
