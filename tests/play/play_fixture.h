// Games run for real in a test: the framework's fixture (temporary Files/, virtual clock,
// recorded sound, no window), the tables start-up makes, and a game started on a chosen
// day through StartGame, stepped frame by frame with PlayFrame.
#pragma once
#include <functional>
#include <vector>

#include "platform/testhooks.h"
#include "tests/core/game_fixture.h"

namespace qvtest {

// The handle the fixture gives sheet slot s (what the draw recorder shows).
constexpr int SheetHandle(int s) { return 7000 + s; }

class PlayFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a game of the day (the calendar's choice) as the title's start will: play
    // values as program start leaves them, InGame 1, the game's set-up. Level 1 is built.
    void StartOn(int year, int month, int day);
    // Runs n frames.
    void Frames(int n);
    // Draw calls of one frame.
    std::vector<pf::DrawCall> RecordFrame();
    // Draw calls made by fn.
    static std::vector<pf::DrawCall> Record(const std::function<void()>& fn);
    // Image calls of sheet slot s.
    static std::vector<pf::DrawCall> OfSheet(const std::vector<pf::DrawCall>& calls, int s);
    // Calls of one kind.
    static std::vector<pf::DrawCall> Of(const std::vector<pf::DrawCall>& calls, pf::DrawCall::Kind kind);
    // Glyph centres of the bitmap font's writes: its glow glyphs only (sheet 24's glow), in order.
    static std::vector<pf::DrawCall> Glyphs(const std::vector<pf::DrawCall>& calls) {
        return OfSheet(calls, 24 + 25);
    }
};

}  // namespace qvtest
