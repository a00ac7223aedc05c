// Screens over the frame routine, run headless: a display opened at 800x600 on the
// 1280x960 virtual screen, the fonts, the icon sheet and the walkers' sprite sheets from
// the generated data (where the build has made them), scripted input and a game loop
// stand-in. Pictures go to the folder named by QV_SHOTS, else to "shots/" in the folder the
// tests run in.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tests/core/game_fixture.h"

namespace qvtest {

// Scripted input applied at the next poll.
void Now(const pf::ScriptEvent& ev);
void Hold(int vk);
void Release(int vk);
void MouseTo(int x, int y);
void MouseButton(int button, bool down);

class ScreenFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of a screen: the scene, then fps with the given screen's arguments.
    int Frame(int showCursor = 1);
    // Frames until `done` holds or `limit` frames have passed; the number run.
    int FramesUntil(const std::function<bool()>& done, int limit, int showCursor = 1);
    // A game's frame: InGame 1, the scene, fps as the gameplay calls it.
    int GameFrame();
    // The scene every frame draws under the screens: colour bands and a few boxes.
    static void Scene();

    // Saves the back buffer as it stands to <shots>/<name>.png.
    void Shot(const std::string& name) const;
    // Recorded calls of a kind, or of text.
    static std::vector<pf::DrawCall> Calls(pf::DrawCall::Kind kind);
    static std::vector<pf::DrawCall> TextCalls(const std::string& text);

    std::string shots_;
};

}  // namespace qvtest
