#include "play/frametail.h"

#include <cstdint>

#include "state/program.h"
#include "frame/enginetest.h"
#include "frame/frame.h"
#include "frame/pause.h"
#include "core/sound.h"
#include "platform/input.h"
#include "state/camera.h"
#include "state/game.h"
#include "records/awards.h"

namespace {
constexpr int KeyF5 = 116, KeyK = 75;

// One award row: its award is asked for in every frame the value is at least the threshold.
struct AwardRow {
    enum From { GameScore, Lifetime, GameStat } from;
    int slot;
    int32_t atLeast;
    int award;
};
constexpr AwardRow kAwardRows[] = {
    {AwardRow::GameScore, 0, 1000, 162},
    {AwardRow::GameScore, 0, 10000, 163},
    {AwardRow::Lifetime, TotScore, 100000, 164},
    {AwardRow::Lifetime, TotScore, 1000000, 165},
    {AwardRow::GameStat, StatTokens, 50, 167},
    {AwardRow::GameStat, StatTokens, 250, 168},
    {AwardRow::Lifetime, TotTokens, 5000, 169},
    {AwardRow::Lifetime, TotTokens, 15000, 170},
    {AwardRow::Lifetime, TotTokens, 50000, 171},
    {AwardRow::Lifetime, TotTokens, 250000, 172},
    {AwardRow::GameStat, StatLives, 1, 174},
    {AwardRow::GameStat, StatLives, 5, 175},
    {AwardRow::GameStat, StatLives, 10, 176},
    {AwardRow::GameStat, StatLives, 25, 177},
    {AwardRow::Lifetime, TotLives, 1000, 178},
};

int32_t ValueOf(const AwardRow& row) {
    switch (row.from) {
        case AwardRow::GameScore: return score;
        case AwardRow::Lifetime: return Achieved[static_cast<size_t>(row.slot)];
        case AwardRow::GameStat: return MyBest[static_cast<size_t>(row.slot)];
    }
    return 0;
}
}  // namespace

void WaveStep() {
    // Once, not modulo: a phase left far above 3600 by long end credits comes down over
    // several frames.
    wavewimbletoe += 4;
    if (wavewimbletoe > 3600) wavewimbletoe -= 3600;
}

void FrameStep() {
    if (fps(UseFPS, 0, MouseInput) == PauseQuit) {
        // The run-out of a quit lasts 71 frames from here, whatever was under way.
        ending = 99;
        endhow = 3;
        endtick = 90;
    }
}

void LivesKeys() {
    if (!pf::KeyDown(KeyF5)) return;
    if (!pf::KeyDown(KeyK)) return;
    lives = 5;
}

void AwardChecks() {
    for (const AwardRow& row : kAwardRows)
        if (ValueOf(row) >= row.atLeast) GiveAchieve(row.award);
    if (CreditCollect == 63) {
        GiveAchieve(209);
        if (noitwasnt == 0) {
            noitwasnt = 1;
            PlaySFX(SfxHatOn, 1.0f, 1.0f, 0.0f);
        }
    }
    if (CreditCollect != 63) noitwasnt = 0;
}

void FrameTail() {
    WaveStep();
    FrameStep();
    LivesKeys();
    AwardChecks();
}
