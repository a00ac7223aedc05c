// The title loop run whole from start-up: tabs and Escape through scripted input.
#include <vector>

#include "frontend/title.h"
#include "records/scorefile.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;

// The title's values as a fresh program has them (other suites leave theirs behind).
class TitleRun : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        slidein = 0;
        stripx = -32;
        stripwave = 0;
        panelw = panelx = 0;
        tablatch = 0;
        sidetab = 0;
        k1down = 0;
    }
};

struct Seen {
    int base = -1;  // the flip that ended the first title frame
    int last = 0;   // the title frame last ended
    std::vector<int> tabs, latches;
};
Seen seen;

void Key(int frame, int vk, bool down) {
    pf::ScriptAt(frame, pf::ScriptEvent{down ? pf::ScriptEvent::KeyDownEv : pf::ScriptEvent::KeyUpEv, vk});
}

TEST_F(TitleRun, EscapeLeavesTheAwardsTabAndOnlyANewPressEndsTheProgram) {
    seen = Seen{};
    pf::OnFlip([](int frame) {
        if (seen.base < 0 && slidein == 0.5f) seen.base = frame;  // title frame 1
        if (seen.base < 0) return;
        const int t = frame - seen.base + 1;
        seen.last = t;
        seen.tabs.push_back(sidetab);
        seen.latches.push_back(k1down);
        if (t == 3) Key(frame, 50, true);  // 2: the Awards tab
        if (t == 6) Key(frame, 27, true);  // Escape, 2 still held
        if (t == 9) {
            Key(frame, 27, false);
            Key(frame, 50, false);
        }
        if (t == 12) Key(frame, 27, true);  // a new press on the Hiscore tab
        if (t > 40) pf::ScriptAt(frame, pf::ScriptEvent{pf::ScriptEvent::Close});
    });
    RunGame();
    ASSERT_TRUE(Ended);
    ASSERT_GE(seen.base, 0);
    const auto& tabs = seen.tabs;
    ASSERT_GE(tabs.size(), 12u);
    EXPECT_EQ(tabs[1], 0);
    EXPECT_EQ(tabs[5], 1);   // Awards shown until Escape
    EXPECT_EQ(tabs[8], 0);   // Escape took it back to Hiscore ...
    EXPECT_EQ(seen.latches[8], 1);  // ... and the held Escape may not end the program
    EXPECT_EQ(seen.latches[11], 0);
    // The new press comes in after frame 12 was presented; the quit test after fps sees it
    // and no further frame is drawn.
    EXPECT_EQ(seen.last, 12);
    EXPECT_TRUE(pf::IsFile(Path("Files/Setup.ini")));
    EXPECT_TRUE(pf::IsFile(Path("Files/" + WeekFolder() + "nuscores.dat")));
}

}  // namespace
