// The player's vertical and cell steps on hand-set state: an empty grid on the 960-line
// screen (cy 64), the camera at 0, nothing held.
#pragma once
#include <vector>

#include "frame/display.h"
#include "core/random.h"
#include "play/camera.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/play/player_section_fixture.h"

namespace qvtest {

constexpr int VkUp = 38, VkDown = 40, VkX = 88;

// Exactly these keys are held from now on.
inline void KeysOf(const std::vector<int>& held) {
    pf::FlushKeys();
    for (int vk : held) pf::ScriptAt(pf::FrameNumber(), {pf::ScriptEvent::KeyDownEv, vk});
    pf::PollEvents();
}

class PlayerVertical : public PlayerSection {
protected:
    void SetUp() override {
        PlayerSection::SetUp();
        JScrh = 960;
        JScrw = 1280;
        cy = 64;
        scrx = 0.0f;
        grid.fill(0);
        Obj.fill(0.0f);
        px = 96.0f;
        py = 840.0f;
        pjump = 0.0f;
        pjs = 0.0f;
        pfall = 0.0f;
        pfloor = 1;
        jumpboost = 0;
        bossnow = 0;
        edgefloors = 0;
        screenfall = 0;
        pframe = PlayerFrame{};
        pdx = 96;
        pdy = 840;
        lives = 5;
        flawless = 1;
        pLostLife = 0;
        MyBest.fill(0);
        ThisBest.fill(0);
        comments.clear();
        ResetRandDraws();
    }
    // Puts a cell code at (column, row).
    static void Cell(int column, int row, int code) { grid[GridAt(column, row)] = code; }
};

}  // namespace qvtest
