// Shared set-up for tests of the cell steps and the token friend: an empty grid and pool,
// a 1280 x 960 screen, the camera at 0, no hat, zeroed scores and statistics, sound off,
// the generator in its unseeded state, and the draw recorder on.
#pragma once
#include <gtest/gtest.h>

#include "core/random.h"
#include "level/getlevel.h"
#include "level/world.h"
#include "play/camera.h"
#include "play/friend.h"
#include "play/game.h"
#include "play/player.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/core/draw_fixture.h"

class CellFixture : public DrawFixture {
protected:
    static constexpr pf::Image kPickups = 1002, kPickupGlow = 1027;

    void SetUp() override {
        DrawFixture::SetUp();
        sprt.fill(0);
        sprt[2] = kPickups;
        sprt[27] = kPickupGlow;
        grid.fill(0);
        gridi.fill(0);
        Obj.fill(0.0f);
        scrx = 0;
        aimx = 0;
        cy = 64;
        zspd = 0.75f;
        wavewimbletoe = 0;
        pPower = 0;
        BHeld = HeldNone;
        bHeldCol = bHeldX = bheldY = 0;
        pdx = pdy = 0;
        score = 0;
        tokencount = 0;
        fezcount = 0;
        CreditCollect = 0;
        scorer = 100;
        scoreg = 255;
        scoreb = 255;
        MyBest.fill(0);
        ThisBest.fill(0);
        Achieved.fill(0);
        scoreget.clear();
        FriendX = FriendY = FriendAimX = FriendAimY = -100;
        SeedRandom(0);  // the state before any seeding
        ResetRandDraws();
    }
    void TearDown() override {
        scoreget.clear();
        sprt.fill(0);
        DrawFixture::TearDown();
    }

    static void Cell(int x, int y, int code, int ink = 0) {
        grid[GridAt(x, y)] = code;
        gridi[GridAt(x, y)] = ink;
    }
    static int Code(int x, int y) { return grid[GridAt(x, y)]; }
    static int InkOf(int x, int y) { return gridi[GridAt(x, y)]; }
    static float Field(int row, int field) { return Obj[row * ObjFields + field]; }
    // Fills every pool row but the first `free` ones.
    static void FillPool(int free) {
        for (int r = free; r < ObjRows; ++r) Obj[r * ObjFields + okind] = 600;
    }
    static int LiveRows() {
        int n = 0;
        for (int r = 0; r < ObjRows; ++r) n += Obj[r * ObjFields + okind] != 0;
        return n;
    }
    // Puts the hero's contact point on the drawing point of cell (x, y).
    static void TouchCell(int x, int y) {
        pdx = static_cast<int>(x * 64 - scrx);
        pdy = y * 64 + cy;
    }
};
