// The fixture of the movement-type tests: an empty grid and pool, the screen at 1280x960,
// the hero at (400, 300), the sound recorder, the generator seeded and its draws counted,
// and the tile probe's results staged by hand.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/settings.h"
#include "core/sound.h"
#include "level/getlevel.h"
#include "level/spawn.h"
#include "level/world.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/movers/dispatch.h"
#include "play/movers/rules.h"
#include "play/objects.h"
#include "play/objstep.h"
#include "play/objupdate.h"
#include "play/player.h"
#include "play/probe.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/core/game_fixture.h"
#include "tests/play/pool_rows.h"
#include "tests/records/fixture.h"

class MoversTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        DefineAwards();
        qvtest::ClearPlayfield();
        zspd = 0.75f;
        pPower = 0;
        px = 400;
        py = 300;
        pdx = 400;
        pdy = 300;
        pshield = 0;
        lives = 5;
        flawless = 1;
        pLostLife = 0;
        score = 0;
        scorer = 100, scoreg = 255, scoreb = 255;
        scoreget.clear();
        comments.clear();
        qvtest::RecordSounds();
        SeedRandom(4660);
        ResetRandDraws();
        objrow = RowValues{};
        Lines(kNone, kNone);
    }
    void TearDown() override {
        sfx.fill(0);
        SoundAudio = PlatformSound();
        Obj.fill(0.0f);
        grid.fill(0);
        gridi.fill(0);
        pPower = 0;
        scoreget.clear();
        comments.clear();
        RecordsTest::TearDown();
    }

    static constexpr int kNone = 64 + 1160;  // the probe's "no floor" line at cy 64

    // The probe's results the movement step reads.
    static void Lines(int landY1, int landY0, int contact = 0, int ahead = 0, int facing = 1) {
        objrow.landY1 = landY1;
        objrow.landY0 = landY0;
        objrow.contact = contact;
        objrow.floorahead = ahead;
        objrow.facing = facing;
        objrow.platTop = 5000;
    }
    // The tile probe of row fo in cell (col, row), facing as given.
    static RowValues Probe(int fo, int col, int row, int facing = 1) {
        objrow = RowValues{};
        objrow.facing = facing;
        objrow.tcol = col;
        objrow.trow = row;
        TileProbe(fo);
        return objrow;
    }
    // The object's turn from the boss's trail clearing to its movement type.
    static void Turn(int fo) {
        BossClearTrail(fo);
        FloatyFallCap(fo);
        MovementStep(fo);
    }
    // Values of one kind of sound event (rate or pan), in order.
    static std::vector<float> Sent(qvtest::SoundEvent::Kind kind) {
        std::vector<float> v;
        for (const auto& e : qvtest::SoundLog())
            if (e.kind == kind) v.push_back(e.value);
        return v;
    }
};
