// Staged object rows for the tests of the object pass's stages: a row's fields, a fresh
// row, the live count and the sounds cued (the fixtures load effect n as handle 9000 + n).
#pragma once
#include <vector>

#include "frame/display.h"
#include "level/world.h"
#include "play/camera.h"
#include "play/game.h"
#include "tests/core/game_fixture.h"

namespace qvtest {

inline float& F(int row, int field) { return Obj[row * ObjFields + field]; }

// Every field 0 but these; full alpha, ink 26.
inline void Row(int row, float kind, float x, float y, float state = 0, float move = 0) {
    for (int k = 0; k < ObjFields; ++k) F(row, k) = 0;
    F(row, okind) = kind;
    F(row, ox) = x;
    F(row, oy) = y;
    F(row, ostate) = state;
    F(row, omove) = move;
    F(row, oalpha) = 1;
    F(row, ocol) = 26;
}

// An empty level and pool, the camera at the level's start, world 3 on a 1280 x 960 screen.
inline void ClearPlayfield() {
    Obj.fill(0.0f);
    grid.fill(0);
    gridi.fill(0);
    cy = 64;
    scrx = 0;
    aimx = 0;
    JScrw = 1280;
    JScrh = 960;
    world = 3;
}

inline int Live() {
    int n = 0;
    for (int r = 0; r < ObjRows; ++r) n += F(r, okind) > 0;
    return n;
}

// Sound ids cued so far, in order.
inline std::vector<int> Cued() {
    std::vector<int> ids;
    for (const auto& e : SoundLog())
        if (e.kind == SoundEvent::Cue) ids.push_back(e.sound - 9000);
    return ids;
}

}  // namespace qvtest
