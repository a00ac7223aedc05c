// The landing, jump and move steps on hand-set state: a hero standing on the floor of row 9
// (column 10, row 8, py 584 with cy 64), the floor lines set by hand, an empty pool and grid,
// every effect loaded and recorded.
#pragma once
#include <vector>

#include "frame/options.h"
#include "core/sound.h"
#include "play/camera.h"
#include "play/objects.h"
#include "records/scores.h"
#include "tests/play/player_section_fixture.h"
#include "tests/play/pool_rows.h"

namespace qvtest {

constexpr int VkX = 88, VkUp = 38;

// One effect played: its number and what it was played with.
struct Played {
    int id;
    float vol, pan, rate;
};

class Land : public PlayerSection {
protected:
    static constexpr int NoFloor = 64 + 1160;
    static constexpr int Row9 = 9 * 64 + 64 - 56;  // 584: standing on a floor of row 9

    void SetUp() override {
        PlayerSection::SetUp();
        Options[OptSound] = 100;
        Options[OptMaster] = 100;
        for (int n = 1; n <= 200; ++n) sfx[static_cast<size_t>(n)] = 9000 + n;
        SoundAudio = RecordingSound();
        Obj.fill(0.0f);
        grid.fill(0);
        gridi.fill(0);
        cy = 64;
        JScrw = 1280;
        scrx = aimx = 0.0f;
        pframe = PlayerFrame{};
        pframe.floorBelow = pframe.floorHere = NoFloor;
        rideY = 5000;
        rideXs = 0.0f;
        px = 640.0f;
        py = Row9;
        pmx = 10;
        pmy = 8;
        pjump = 0.0f;
        pfloor = 5;
        pfall = 0.0f;
        pjs = 0.0f;
        pjkey = 0;
        pushbads = 0.0f;
        pplayer = 0;
        screenfall = 0;
        endtick = 0;
        lives = 5;
        flawless = 1;
        pdx = 300;
        pdy = 200;
        score = 0;
        scoreget.clear();
        SeedRandom(4660);
        ResetRandDraws();
        SoundLog().clear();
    }
    void TearDown() override {
        sfx.fill(0);
        SoundAudio = PlatformSound();
        Obj.fill(0.0f);
        grid.fill(0);
        gridi.fill(0);
        scoreget.clear();
        PlayerSection::TearDown();
    }

    // The effects played since the last call, in order.
    static std::vector<Played> Sounds() {
        std::vector<Played> out;
        for (const SoundEvent& e : SoundLog()) {
            if (e.kind == SoundEvent::Cue) out.push_back({e.sound - 9000, 0, 0, 0});
            if (out.empty()) continue;
            if (e.kind == SoundEvent::Volume) out.back().vol = e.value;
            if (e.kind == SoundEvent::Pan) out.back().pan = e.value;
            if (e.kind == SoundEvent::Rate) out.back().rate = e.value;
        }
        SoundLog().clear();
        return out;
    }
    static std::vector<int> Ids(const std::vector<Played>& played) {
        std::vector<int> ids;
        for (const Played& p : played) ids.push_back(p.id);
        return ids;
    }
    // The player's steps from the platform carry to the move, in their order.
    static void LandToMove() {
        PlatformCarry();
        Landing();
        HopPushRequest();
        GroundJump();
        AirJumpAndLimits();
        MovePlayer();
    }
};

}  // namespace qvtest
