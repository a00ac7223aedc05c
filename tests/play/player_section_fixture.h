// The player section's steps run one by one on hand-set state, with the controls held
// through scripted key events.
#pragma once
#include <initializer_list>

#include "core/controls.h"
#include "core/random.h"
#include "core/settings.h"
#include "level/getlevel.h"
#include "level/world.h"
#include "platform/input.h"
#include "platform/testhooks.h"
#include "play/game.h"
#include "play/player.h"
#include "play/player_step.h"
#include "tests/play/play_fixture.h"

namespace qvtest {

constexpr int VkLeft = 37, VkRight = 39, VkZ = 90, VkC = 67;

// Exactly these keys are held from now on.
inline void Keys(std::initializer_list<int> held) {
    pf::FlushKeys();
    for (int vk : held) pf::ScriptAt(pf::FrameNumber(), {pf::ScriptEvent::KeyDownEv, vk});
    pf::PollEvents();
}
// The walking part of a frame with the speed limit the move will apply after it.
inline void WalkFrame() {
    WalkInput();
    TopSpeed();
    if (pxs < -pmax) pxs = -pmax;
    if (pxs > pmax) pxs = pmax;
}

class PlayerSection : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        SetDefaultKeys();
        SetDefaultOptions();
        zspd = 0.75f;
        intro = 0;
        outro = 0;
        pxs = 0.0f;
        panim = 0.0f;
        pd = 1;
        pmax = 12.0f;
        pPower = 0;
        pPowerTime = 0;
        BHeld = HeldNone;
        bHeldCol = bHeldX = bheldY = 0;
        pshield = 0;
        throwkey = 0;
        world = 1;
        Keys({});
    }
    void TearDown() override {
        pf::FlushKeys();
        PlayFixture::TearDown();
    }
};

}  // namespace qvtest
