// The score panel and the alternative panel on the draw recorder: the best-score table, the
// history with its choice and pruning, the scroll zones, the rows and the game detail.
#include <memory>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "core/fonts.h"
#include "core/mouse.h"
#include "core/random.h"
#include "frontend/graph.h"
#include "frontend/title.h"
#include "frontend/titlestart.h"
#include "level/roster.h"
#include "level/titles.h"
#include "platform/input.h"
#include "records/awards.h"
#include "records/scores.h"
#include "tests/core/draw_fixture.h"

namespace {

constexpr int kDay = 744176;  // 10 March 2011
// Image handles the fixture gives the common icon sheet, the badge sheet and sprite sheet s
// (kSheet + s), so recorded draws of each can be picked out by image.
constexpr int kIcons = 6000, kBadges = 6100, kSheet = 6200;

// Fixture for Graph and AltGraph: each test starts with empty record lists and table, the sheets
// pointed at the handles above and the pointer off the screen; TearDown puts the saved sheets
// back.
class ScorePanelTest : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        Clear();
        // The real sheet handles are saved here and restored in TearDown, so other suites keep the
        // sheets they loaded.
        savedIcons_ = CommonIconsF;
        savedBadges_ = BadgeIcons;
        savedSprt_ = sprt;
        CommonIconsF = kIcons;
        BadgeIcons = kBadges;
        for (int s = 0; s < 50; ++s) sprt[static_cast<size_t>(s)] = kSheet + s;
        BadName.fill("");
        BadHard.fill(0);
        RegisterBaddies();
        // -1 keeps the pointer out of every hover box and scroll zone until a test moves it.
        mx = my = -1;
    }
    void TearDown() override {
        // A mouse-up is polled first so that a button a test left down is not still held in the
        // next test.
        pf::ScriptAt(pf::FrameNumber(), pf::ScriptEvent{pf::ScriptEvent::MouseUpEv, 1});
        pf::PollEvents();
        pf::ClearScript();
        Clear();
        CommonIconsF = savedIcons_;
        BadgeIcons = savedBadges_;
        sprt = savedSprt_;
        mx = my = 0;
        DrawFixture::TearDown();
    }
    static void Clear() {
        Highscores.clear();
        AltScores.clear();
        for (auto& s : HighTable) s.reset();
        drawscore.reset();
        HoldMe = 0;
        fscroll = 0;
        ShowCheat = 0;
    }
    // Records are added oldest last: the list stands newest first.
    static std::shared_ptr<Scores> Add(int64_t score, RecordList<Scores>& list = Highscores, int mode = kDay) {
        auto r = std::make_shared<Scores>();
        r->Score = score;
        r->GameMode = mode;
        // Timestamps fall by one per record added: the first gets 1000000, the second 999999.
        r->Timestamp = 1000000 - static_cast<int64_t>(list.size());
        list.push_back(r);
        return r;
    }
    static int Draw(int draw = 1) {
        pf::ClearRecordedDraws();
        // 940 and 335 are the side panel's x and width at rest on a 1024-wide screen; clearing
        // first leaves only this call's draws recorded.
        return Graph(940, 335, kDay, 0, 0, draw, 3);
    }
    static void Button(bool down) {
        pf::ScriptAt(pf::FrameNumber(),
                     pf::ScriptEvent{down ? pf::ScriptEvent::MouseDownEv : pf::ScriptEvent::MouseUpEv, 1});
        pf::PollEvents();
    }
    static std::vector<pf::DrawCall> Points() {
        std::vector<pf::DrawCall> out;
        for (const pf::DrawCall& c : Images())
            if (c.image == kIcons) out.push_back(c);
        return out;
    }
    static const pf::DrawCall* TextOf(const std::string& text) {
        for (const pf::DrawCall& c : pf::RecordedDraws())
            if (c.kind == pf::DrawCall::TextCall && c.text == text) return &c;
        return nullptr;
    }
    static bool HasRect(float x, float y, float w, float h) {
        for (const pf::DrawCall& c : Calls(pf::DrawCall::RectCall))
            if (c.x == x && c.y == y && c.w == w && c.h == h) return true;
        return false;
    }
    // Lines are recorded as a start plus a delta, so the end point is x + w, y + h.
    static bool HasLine(float x1, float y1, float x2, float y2) {
        for (const pf::DrawCall& c : Calls(pf::DrawCall::LineCall))
            if (c.x == x1 && c.y == y1 && c.x + c.w == x2 && c.y + c.h == y2) return true;
        return false;
    }
    pf::Image savedIcons_ = 0, savedBadges_ = 0;
    std::array<pf::Image, 50> savedSprt_{};
};

TEST_F(ScorePanelTest, BestScoreTableOrder) {
    // a is added first, so it is the newest: of the two 500s it ranks above c, and the other day's
    // 999 gets no slot.
    auto a = Add(500), b = Add(700), c = Add(500), d = Add(900);
    Add(999, Highscores, kDay + 1);  // another day
    Draw(0);
    EXPECT_EQ(HighTable[1], d);
    EXPECT_EQ(HighTable[2], b);
    EXPECT_EQ(HighTable[3], a);
    EXPECT_EQ(HighTable[4], c);
    EXPECT_FALSE(HighTable[5]);

    Clear();
    // Sixteen scores for slots 1 to 15, highest first, so 10 is left out.
    for (int s = 10; s <= 160; s += 10) Add(s);
    Draw(0);
    EXPECT_EQ(HighTable[1]->Score, 160);
    EXPECT_EQ(HighTable[15]->Score, 20);

    Clear();
    std::vector<std::shared_ptr<Scores>> same;
    // With all scores equal the 15 newest fill the table in list order; the 301 then takes slot 1
    // and pushes same[14] out.
    for (int i = 0; i < 16; ++i) same.push_back(Add(300));
    Draw(0);
    for (int s = 1; s <= 15; ++s) EXPECT_EQ(HighTable[static_cast<size_t>(s)], same[static_cast<size_t>(s - 1)]);
    auto higher = Add(301);
    Draw(0);
    EXPECT_EQ(HighTable[1], higher);
    EXPECT_EQ(HighTable[15], same[13]);

    // A call that does not draw: -99 is settled, -98 waits, drawscore is left alone.
    drawscore = a;
    HoldMe = -99;
    EXPECT_EQ(Draw(0), 0);
    EXPECT_EQ(HoldMe, 1001);
    EXPECT_EQ(drawscore, a);
    EXPECT_TRUE(pf::RecordedDraws().empty());
    HoldMe = -98;
    Draw(0);
    EXPECT_EQ(HoldMe, -98);
}

TEST_F(ScorePanelTest, GeometryOn1280) {
    for (int i = 0; i < 20; ++i) Add(i == 0 ? 100 : 50)->Best[StatTokens] = 7;
    Draw();
    // The frame spans y 375 to 950 (375 + 575); the graph's top line is at 800.
    EXPECT_TRUE(HasRect(947, 375, 337, 575));
    EXPECT_TRUE(HasLine(947, 800, 1272, 800));
    const std::vector<pf::DrawCall> pts = Points();
    ASSERT_EQ(pts.size(), 14u);
    // Point i centres at 1256 - 24i and is drawn from 8 up and left, e.g. the third at 1256 - 48 -
    // 8 = 1200; only 14 of the 20 games get a point.
    for (size_t i = 0; i < pts.size(); ++i) EXPECT_EQ(pts[i].x, 1256 - 24 * static_cast<int>(i) - 8);
    // The best score sits on the top line; 50 out of 100 gives 950 - 150 * 50 / 100 = 875.
    EXPECT_EQ(pts[0].y, 800 - 8);
    EXPECT_EQ(pts[1].y, 875 - 8);  // half the scale
    EXPECT_TRUE(HasLine(1247, 800, 1247, 949));
    EXPECT_FALSE(drawscore);

    // Hover boxes answer strictly inside; the button stores the game number.
    struct Hover {
        int x, y;
        bool hit;
    };
    // Tried against the newest game's box, x 1247 to 1266 by y 800 to 950: points one inside hit,
    // points on the edges miss.
    for (const Hover& h : {Hover{1248, 801, true}, Hover{1265, 949, true}, Hover{1247, 900, false},
                           Hover{1266, 900, false}, Hover{1250, 800, false}, Hover{1250, 950, false}}) {
        mx = h.x, my = h.y;
        Draw();
        EXPECT_EQ(drawscore == Highscores.front(), h.hit) << h.x << "," << h.y;
    }
    mx = 1250, my = 900;
    Button(true);
    Draw();
    EXPECT_EQ(HoldMe, 1);
    EXPECT_TRUE(HasRect(1247, 800, 19, 150));
    Button(false);

    // Row 1 and row 10, the score and tokens texts.
    mx = 950, my = 597;
    Draw();
    EXPECT_EQ(drawscore, HighTable[1]);
    EXPECT_TRUE(HasRect(949, 596, 335, 20));
    const pf::DrawCall* score = TextOf("000000000100");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->x, 1268 - pf::TextWidth("000000000100"));
    EXPECT_EQ(score->y, 606 - pf::TextHeight("000000000100") / 2);
    const pf::DrawCall* tokens = TextOf("7");
    ASSERT_NE(tokens, nullptr);
    EXPECT_EQ(tokens->x, 957);
    mx = 950, my = 777;
    Draw();
    EXPECT_EQ(drawscore, HighTable[10]);
    EXPECT_TRUE(HasRect(949, 776, 335, 20));

    // Scroll zones: 125 drawn frames take fscroll from 0 to 1000, and back.
    mx = 914, my = 801;
    for (int i = 0; i < 124; ++i) Draw();
    // 8 per frame: 124 frames give 992, and the 126th shows the cap holding 1000 rather than 1008.
    EXPECT_EQ(fscroll, 992);
    Draw();
    Draw();
    EXPECT_EQ(fscroll, 1000);
    // The right zone brings it back down: 1000 - 124 * 8 = 8.
    mx = 1249, my = 801;
    for (int i = 0; i < 124; ++i) Draw();
    EXPECT_EQ(fscroll, 8);
    mx = 1248;  // on the zone's edge
    Draw();
    EXPECT_EQ(fscroll, 8);
}

TEST_F(ScorePanelTest, PointColoursByHeight) {
    // The red part falls as the score rises: 255 - 150 = 105 for the top game, 180 for 75 and 255
    // for 0.
    Add(150);
    Add(75);
    Add(0);
    Draw();
    const std::vector<pf::DrawCall> pts = Points();
    ASSERT_EQ(pts.size(), 3u);
    const int tint[3] = {105, 180, 255};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pts[i].r, tint[i]);
        EXPECT_EQ(pts[i].g, 255);
        EXPECT_EQ(pts[i].b, 80);
    }
    // The line to the newer point takes the older game's colour.
    std::vector<int> lineG;
    for (const pf::DrawCall& c : Calls(pf::DrawCall::LineCall))
        if (c.r == 255 && c.b == 80) lineG.push_back(c.g);
    EXPECT_EQ(lineG, (std::vector<int>{155, 80}));
}

TEST_F(ScorePanelTest, HugeScoreStaysOnTheFrameLine) {
    // The huge score sets the scale: 1 rounds onto the floor at 950, and -40 is held there instead
    // of going below it.
    Add(5000000000000LL);
    Add(1);
    Add(-40);
    Draw();
    const std::vector<pf::DrawCall> pts = Points();
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[0].y, 800 - 8);
    EXPECT_EQ(pts[1].y, 950 - 8);
    EXPECT_EQ(pts[2].y, 950 - 8);
}

TEST_F(ScorePanelTest, PruningKeepsTheNewestFiftyAndTheTable) {
    // Sixty games on the day, the 55th from the front scoring 999 so it holds a table slot though
    // it is older than the newest 50, then one game from another day.
    for (int i = 0; i < 60; ++i) Add(i == 54 ? 999 : 10);
    auto keeper = *std::next(Highscores.begin(), 54);
    Add(50, Highscores, kDay + 1);
    Draw();
    EXPECT_EQ(Highscores.size(), 52u);  // the 50 newest, game 55 (in the table), the other day's game
    bool kept = false;
    for (const auto& r : Highscores) kept = kept || r == keeper;
    EXPECT_TRUE(kept);
    const size_t left = Highscores.size();
    // A second draw removes nothing more.
    Draw();
    EXPECT_EQ(Highscores.size(), left);

    // Of two games with one timestamp the marked one goes (the one being visited).
    Clear();
    for (int i = 0; i < 52; ++i) Add(0);
    auto twin = Add(0);
    twin->Timestamp = Highscores.front()->Timestamp;
    for (int i = 0; i < 14; ++i) Add(5);  // fill the table so the zeros are not in it
    // Game numbers count from the front of the list starting at 1, so 53 picks twin, the 53rd
    // record added.
    HoldMe = 53;
    Draw();
    bool twinLeft = false;
    for (const auto& r : Highscores) twinLeft = twinLeft || r == twin;
    EXPECT_FALSE(twinLeft);
    EXPECT_EQ(Highscores.front()->Timestamp, twin->Timestamp);
    EXPECT_EQ(drawscore, twin);  // chosen and pruned in one call, still shown
}

TEST_F(ScorePanelTest, DetailPanelRowsAndStatistics) {
    auto r = Add(730);
    r->Best[StatLevel] = 2;
    r->Best[StatTokens] = 12;
    // Struck, iced and captured make up the enemy total checked below: 3 + 2 + 1 = 6.
    r->Best[StatStruck] = 3, r->Best[StatIced] = 2, r->Best[StatCaptured] = 1;
    r->Best[StatHatBits + 0] = 1;  // level 1, slot 1
    // On a drawing call -98 picks the newest game: HoldMe becomes 1 and drawscore shows it.
    HoldMe = -98;
    Draw();
    EXPECT_EQ(HoldMe, 1);
    EXPECT_EQ(drawscore, r);
    EXPECT_TRUE(HasRect(943, 112, 335, 480));
    // Stage rows are 62 high and 64 apart, starting at 114, just inside the panel's top at 112.
    for (int top : {114, 178, 242, 306}) EXPECT_TRUE(HasRect(944, static_cast<float>(top), 333, 62)) << top;
    GetLevelBaddies(kDay, 3, 3);
    // The stage 3 title is read after its baddies, in the order the panel uses, as the random
    // check further down bears out.
    const std::string third = GetLevelTitle(kDay, 3);
    EXPECT_NE(TextOf(third), nullptr);
    int unknown = 0;
    for (const pf::DrawCall& c : Calls(pf::DrawCall::TextCall)) unknown += c.text == "? ? ?";
    EXPECT_EQ(unknown, 2);  // stage 4, black and white
    ASSERT_NE(TextOf("Total Score"), nullptr);
    EXPECT_EQ(TextOf("Total Score")->y, 370);
    EXPECT_NE(TextOf("730"), nullptr);
    EXPECT_NE(TextOf("6"), nullptr);  // enemy hit
    EXPECT_EQ(TextOf("Continued"), nullptr);
    EXPECT_EQ(TextOf("'Frozen' Collected")->x, 1276 - pf::TextWidth("'Frozen' Collected"));

    int icons = 0;
    for (const pf::DrawCall& c : Images()) icons += c.image >= kSheet + 15 && c.image <= kSheet + 19 && c.blend == 1;
    EXPECT_EQ(icons, 1);
    // ShowCheat brings in 24 such icons and the Continued line, with its count drawn 16 below the
    // label.
    ShowCheat = 1;
    r->Best[StatContinues] = 2;
    Draw();
    icons = 0;
    for (const pf::DrawCall& c : Images()) icons += c.image >= kSheet + 15 && c.image <= kSheet + 19 && c.blend == 1;
    EXPECT_EQ(icons, 24);
    ASSERT_NE(TextOf("Continued"), nullptr);
    EXPECT_EQ(TextOf("Continued")->y, 546);
    EXPECT_EQ(TextOf("2")->y, 562);

    // The pointer on stage 1's first icon: the enemy twice its size left of the box.
    mx = 940 + 66 + 1, my = 138 + 1;
    Draw();
    bool big = false;
    for (const pf::DrawCall& c : Images()) big = big || (c.sx == 2 && c.blend == 1);
    EXPECT_TRUE(big);
    EXPECT_TRUE(HasRect(942 - 66, 138 - 66, 136, 164));

    // Afterwards the generator is where stage 4's second title left it.
    r->Best[StatLevel] = 3;
    Draw();
    const int32_t after = RandState();
    GetLevelBaddies(kDay, 4, 3);
    GetLevelTitle(kDay, 4);
    EXPECT_EQ(after, RandState());

    // On a 900-high screen the panel's contents rise by 60: 112 to 52, 306 to 246 and 562 to 502.
    JScrh = 900;
    mx = my = -1;
    Draw();
    EXPECT_TRUE(HasRect(943, 52, 335, 480));
    EXPECT_TRUE(HasRect(944, 246, 333, 62));
    EXPECT_EQ(TextOf("Total Score")->y, 310);
    EXPECT_EQ(TextOf("2")->y, 502);
}

TEST_F(ScorePanelTest, RowTextsAndTheTwelveDigits) {
    // Scores show as 12 digits: short ones are zero-padded and longer ones keep their last 12.
    Add(0);
    Add(1234);
    Add(1234567890123LL);
    Draw();
    EXPECT_NE(TextOf("000000000000"), nullptr);
    EXPECT_NE(TextOf("000000001234"), nullptr);
    EXPECT_NE(TextOf("234567890123"), nullptr);
}

TEST_F(ScorePanelTest, AlternativePanel) {
    auto a = Add(500, AltScores), b = Add(700, AltScores), c = Add(500, AltScores), d = Add(900, AltScores);
    HoldMe = -99;
    // With drawing off, AltGraph returns the top score, 900, fills the same HighTable, and leaves
    // -99 as it is, where Graph turns it into 1001.
    EXPECT_EQ(AltGraph(940, 335, kDay, 0, 0, 0), 900);
    EXPECT_EQ(HighTable[1], d);
    EXPECT_EQ(HighTable[2], b);
    EXPECT_EQ(HighTable[3], a);
    EXPECT_EQ(HighTable[4], c);
    EXPECT_EQ(HoldMe, -99);
    HoldMe = -98;
    pf::ClearRecordedDraws();
    AltGraph(940, 335, kDay, 0, 0, 1);
    EXPECT_EQ(HoldMe, -98);
    EXPECT_FALSE(drawscore);

    Clear();
    // The first added, and so the newest, is the lowest score, 100, which puts it in row 25.
    for (int i = 0; i < 25; ++i) Add(100 + i, AltScores)->Name = "Player " + std::to_string(i);
    auto shown = AltScores.front();
    shown->Name = std::string(30, 'n');
    shown->Timestamp = ((2009LL * 372 + 5 * 31 + 14) * 86400) + 9 * 3600 + 30 * 60 + 5;
    shown->Badges = 1 | (1 << 15);
    shown->Best[StatDayDone] = 1;
    mx = 950, my = 372 + 17 * 24;  // row 25: the lowest score, the first record
    pf::ClearRecordedDraws();
    AltGraph(940, 335, kDay, 0, 0, 1);
    std::vector<pf::DrawCall> pts = Points();
    // 18 points, 18 apart: 1256 - 17 * 18 = 950.
    ASSERT_EQ(pts.size(), 18u);
    EXPECT_EQ(pts[0].x, 1256 - 8);
    EXPECT_EQ(pts[17].x, 950 - 8);
    EXPECT_EQ(drawscore, shown);
    // Rows are 17 apart from y 371, so row 25 starts at 371 + 24 * 17 = 779.
    EXPECT_TRUE(HasRect(949, 779, 335, 17));
    EXPECT_TRUE(HasRect(943, 231, 335, 140));
    EXPECT_NE(TextOf(std::string(24, 'n')), nullptr);
    EXPECT_NE(TextOf(std::string(30, 'n')), nullptr);
    EXPECT_NE(TextOf("Complete!"), nullptr);
    ASSERT_NE(TextOf("14-05-2009, 09:30:05"), nullptr);
    std::vector<pf::DrawCall> badges;
    for (const pf::DrawCall& call : Images())
        if (call.image == kBadges) badges.push_back(call);
    ASSERT_EQ(badges.size(), 2u);
    // Badge bits 0 and 15 are each drawn: bit 0 at 951, bit 15 at 1251 with frame 15.
    EXPECT_EQ(badges[0].x, 951);
    EXPECT_EQ(badges[0].y, 321);
    EXPECT_EQ(badges[1].x, 1251);
    EXPECT_EQ(badges[1].frame, 15);
}

}  // namespace
