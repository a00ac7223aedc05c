// Stand-in until the sound helpers land: silent, but PlaySFXS keeps its two draws, which
// the award grants and the level builder's helpers count on.
#include "core/random.h"
#include "core/sound.h"

void PlaySFX(int, float, float, float) {}

void PlaySFXS(int n, float rate) {
    const double pan = RandFloat(-0.4, 0.4);
    const double jitter = RandFloat(-0.001, 0.001);
    PlaySFX(n, static_cast<float>(rate + jitter), 1.0f, static_cast<float>(pan));
}

void PlaySFXSound(pf::Sound, float, float, float) {}
