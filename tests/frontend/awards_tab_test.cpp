// The Awards tab on the draw recorder: layout of the two columns, the band, icons, counters,
// the earned count and the scroll.
#include <set>
#include <string>
#include <utility>

#include "core/controls.h"
#include "core/settings.h"
#include "core/flags.h"
#include "frontend/awardstab.h"
#include "frontend/title.h"
#include "level/roster.h"
#include "platform/input.h"
#include "records/awards.h"
#include "tests/core/draw_fixture.h"

namespace {

// Image handles that name their sheet, so the recorder shows which sheet an icon came from.
constexpr int kFakeSheet = 5000;

class AwardsTabTest : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        SetDefaultKeys();
        Achieve.fill(0);
        Achieved.fill(0);
        AchName.fill("");
        AchInfo.fill("");
        AchTo = 0;
        BadName.fill("");
        BadHard.fill(0);
        RegisterBaddies();
        DefineAwards();
        AddHatPages();
        savedSprt_ = sprt;
        for (int s = 0; s < 50; ++s) sprt[static_cast<size_t>(s)] = kFakeSheet + s;
        sidetab = 1;
        achscroll = 54;
        panelx = 940;
        panelw = 335;
    }
    void TearDown() override {
        for (int vk : {38, 40}) Key(vk, false);
        pf::ClearScript();
        sprt = savedSprt_;
        Achieve.fill(0);
        Achieved.fill(0);
        AchName.fill("");
        AchInfo.fill("");
        AchTo = 0;
        sidetab = 0;
        achscroll = 0;
        panelx = panelw = 0;
        DrawFixture::TearDown();
    }
    static void Key(int vk, bool down) {
        pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{down ? pf::ScriptEvent::KeyDownEv : pf::ScriptEvent::KeyUpEv, vk});
        pf::PollEvents();
    }
    static void Frame() {
        pf::ClearRecordedDraws();
        AwardsTab();
    }
    static const pf::DrawCall* TextOf(const std::string& text) {
        for (const pf::DrawCall& c : pf::RecordedDraws())
            if (c.kind == pf::DrawCall::TextCall && c.text == text) return &c;
        return nullptr;
    }
    static const pf::DrawCall* RectAt(float x, float y) {
        for (const pf::DrawCall& c : pf::RecordedDraws())
            if (c.kind == pf::DrawCall::RectCall && c.x == x && c.y == y) return &c;
        return nullptr;
    }
    static int Centred(int centre, const std::string& text) { return centre - pf::TextWidth(text) / 2; }
    static void Earn(int n) {
        int32_t& w = Achieve[static_cast<size_t>(n / 40)];
        w = SetFlag(w, n % 40, 1);
    }
    std::array<pf::Image, 50> savedSprt_{};
};

TEST_F(AwardsTabTest, TopOfTheListOn1280) {
    Earn(2);
    Earn(722);
    Frame();
    EXPECT_EQ(achcount, 163);
    EXPECT_EQ(achgot, 2);
    EXPECT_EQ(achbottom, 54 + 4676);
    const pf::DrawCall* count = TextOf("Earned 2/163");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->x, Centred(960, "Earned 2/163"));
    EXPECT_EQ(count->y, 4698);

    // Bands: green from the column's edge, blue from the split, both from y 60.
    const pf::DrawCall* green = RectAt(240, 60);
    const pf::DrawCall* blue = RectAt(640, 60);
    ASSERT_TRUE(green && blue);
    EXPECT_EQ(green->g, 60);
    EXPECT_EQ(blue->b, 60);

    // Left: "Kills" heading at 70, then 722's separator at 94, badge and name at 96.
    const pf::DrawCall* kills = RectAt(240, 70);
    ASSERT_NE(kills, nullptr);
    EXPECT_EQ(kills->w, 392);
    EXPECT_EQ(kills->h, 24);
    ASSERT_NE(TextOf("Kills"), nullptr);
    EXPECT_EQ(TextOf("Kills")->x, Centred(500, "Kills"));
    const std::string name722 = AchName[722] + "  (0)";
    ASSERT_NE(TextOf(name722), nullptr);
    EXPECT_EQ(TextOf(name722)->x, 294);
    EXPECT_EQ(TextOf(name722)->y, 96);
    EXPECT_EQ(TextOf(name722)->r, 255);
    EXPECT_EQ(TextOf(name722)->b, 0);
    EXPECT_NE(RectAt(242, 96), nullptr);
    EXPECT_NE(RectAt(244, 98), nullptr);
    bool sep = false;
    for (const pf::DrawCall& c : Calls(pf::DrawCall::LineCall))
        if (c.x == 240 && c.y == 94 && c.x + c.w == 624 && c.h == 0) sep = true;
    EXPECT_TRUE(sep);

    // Right: "A Day's Work" centred on the panel, award 2 with its description ending at 1249.
    ASSERT_NE(TextOf("A Day's Work"), nullptr);
    EXPECT_EQ(TextOf("A Day's Work")->x, Centred(1107, "A Day's Work"));
    EXPECT_NE(RectAt(640, 70), nullptr);
    EXPECT_NE(RectAt(642, 96), nullptr);
    ASSERT_NE(TextOf(AchName[2] + "  "), nullptr);
    EXPECT_EQ(TextOf(AchName[2] + "  ")->x, 692);
    const pf::DrawCall* info2 = TextOf(AchInfo[2]);
    ASSERT_NE(info2, nullptr);
    EXPECT_EQ(info2->x, 1249 - pf::TextWidth(AchInfo[2]));
    EXPECT_EQ(info2->y, 122);
    const pf::DrawCall* info722 = TextOf(AchInfo[722]);
    ASSERT_NE(info722, nullptr);
    EXPECT_EQ(info722->x, 614 - pf::TextWidth(AchInfo[722]));

    // Icons: the hero for award 2, kind 1's second frame for 722, at 0.6.
    std::set<std::pair<int, int>> plain;
    for (const pf::DrawCall& c : Images())
        if (c.blend == 1) {
            plain.insert({c.image - kFakeSheet, c.frame});
            EXPECT_FLOAT_EQ(c.sx, 0.6f);
            EXPECT_EQ(c.y, 120);
        }
    EXPECT_EQ(plain, (std::set<std::pair<int, int>>{{1, 0}, {15, 1}}));

    // While the panel slides in, the right column's titles and descriptions come with it.
    panelx = 940 + 787;
    Frame();
    EXPECT_EQ(TextOf("A Day's Work")->x, Centred(1107 + 787, "A Day's Work"));
    EXPECT_EQ(TextOf(AchInfo[2])->x, 1249 + 787 - pf::TextWidth(AchInfo[2]));
    EXPECT_EQ(TextOf(AchName[2] + "  ")->x, 692);
}

TEST_F(AwardsTabTest, EnemyIconsByKindOverTheWholeList) {
    for (int n : {722, 746, 762, 786, 842}) Earn(n);
    std::set<std::pair<int, int>> plain;
    for (achscroll = 54; achscroll > -4000; achscroll -= 600) {
        Frame();
        for (const pf::DrawCall& c : Images())
            if (c.blend == 1) plain.insert({c.image - kFakeSheet, c.frame});
    }
    EXPECT_EQ(plain, (std::set<std::pair<int, int>>{{15, 1}, {17, 41}, {17, 51}, {19, 91}}));
}

TEST_F(AwardsTabTest, DownStopsAtTheEndAndUpAtTheTop) {
    struct Case {
        int h, stop, frames, bottom;
    };
    for (const Case& k : {Case{960, -3750, 317, 926}, Case{900, -3810, 322, 866}}) {
        JScrh = k.h;
        // 300 steps down from the top the end is near; the last few steps show where it stops.
        achscroll = 54 - 12 * 300;
        Key(40, true);
        int moves = 300;
        for (int i = 0; i < 40; ++i) {
            const int before = achscroll;
            Frame();
            if (achscroll != before) ++moves;
        }
        EXPECT_EQ(achscroll, k.stop) << k.h;
        EXPECT_EQ(moves, k.frames) << k.h;
        EXPECT_EQ(achbottom, k.bottom) << k.h;
        ASSERT_NE(TextOf("Earned 0/163"), nullptr);
        EXPECT_EQ(TextOf("Earned 0/163")->y, k.bottom - 32);

        // Both held: up before drawing, down after; the list stands still.
        achscroll = 54 - 120;
        Key(38, true);
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(achscroll, 54 - 120);
        Key(40, false);
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(achscroll, 54);
        Key(38, false);
    }
}

TEST_F(AwardsTabTest, LifetimeCountersAndTons) {
    // Rows 165 and 172 lie below the band at the top and inside it 1920 px further.
    const std::string score = AchName[165], tokens = AchName[172];
    Achieved[TotTokens] = -5;
    Frame();
    EXPECT_EQ(Achieved[TotTokens], -5);
    EXPECT_EQ(TextOf(score + "  "), nullptr);

    achscroll = 54 - 1920;
    Achieved[TotScore] = 0;
    Frame();
    EXPECT_NE(TextOf(score + "  "), nullptr);
    EXPECT_NE(TextOf(tokens + "  (Tons!)"), nullptr);
    EXPECT_EQ(Achieved[TotTokens], TonsMarker);

    Achieved[TotScore] = 1234567;
    Frame();
    EXPECT_NE(TextOf(score + "  (1234567)"), nullptr);

    // The enemy column shows "(Tons!)" but leaves its counter alone.
    achscroll = 54;
    Achieved[722] = -7;
    Frame();
    EXPECT_NE(TextOf(AchName[722] + "  (Tons!)"), nullptr);
    EXPECT_EQ(Achieved[722], -7);
}

TEST_F(AwardsTabTest, BandEdgesAndRowsThatNeverMove) {
    // The first heading at exactly 60: not drawn, still 40 px tall.
    achscroll = 44;
    Frame();
    EXPECT_EQ(TextOf("Kills"), nullptr);
    ASSERT_NE(TextOf(AchName[722] + "  (0)"), nullptr);
    EXPECT_EQ(TextOf(AchName[722] + "  (0)")->y, 86);

    // A heading at exactly JScrh - 16 is left out too.
    achscroll = 960 - 16 - 16;
    Frame();
    EXPECT_EQ(TextOf("Kills"), nullptr);
    achscroll = 960 - 16 - 17;
    Frame();
    EXPECT_NE(TextOf("Kills"), nullptr);

    // Earning an award gives its badge an icon and a yellow name, and moves nothing below.
    achscroll = 54;
    Frame();
    const std::string next = AchName[723] + "  (0)";
    const float before = TextOf(next)->y;
    EXPECT_EQ(TextOf(AchInfo[722]), nullptr);
    Earn(722);
    Frame();
    EXPECT_EQ(TextOf(next)->y, before);
    EXPECT_EQ(TextOf(AchName[722] + "  (0)")->g, 255);
    EXPECT_NE(TextOf(AchInfo[722]), nullptr);
}

TEST_F(AwardsTabTest, EarnedCountOnWideScreens) {
    Options[OptWide] = 1;
    JScrh = 900;
    for (auto [w, x] : {std::pair{1600, 1440}, std::pair{1440, 1296}}) {
        JScrw = w;
        Frame();
        EXPECT_EQ(TextOf("Earned 0/163")->x, Centred(x, "Earned 0/163")) << w;
    }
    sidetab = 0;
    Frame();
    EXPECT_TRUE(pf::RecordedDraws().empty());
}

}  // namespace
