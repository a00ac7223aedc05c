// Score records, their comparators and the orders the score list takes.
#include <gtest/gtest.h>

#include <vector>

#include "records/scores.h"
#include "tests/records/fixture.h"

namespace {
using ScoresTest = RecordsTest;

std::shared_ptr<Scores> Rec(int64_t ts, int day = 0, int64_t points = 0) {
    auto s = std::make_shared<Scores>();
    s->Timestamp = ts;
    s->GameMode = day;
    s->Score = points;
    return s;
}

std::vector<int64_t> Points() {
    std::vector<int64_t> v;
    for (const auto& r : Highscores) v.push_back(r->Score);
    return v;
}

TEST_F(ScoresTest, NewRecordsStartEmpty) {
    const Scores s;
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.Timestamp, 0);
    EXPECT_EQ(s.Name, "");
    for (const int v : s.Best) EXPECT_EQ(v, 0);
    EXPECT_EQ(s.Level + s.GameMode + s.GameFlags + s.Quit + s.Badges, 0);
    const ore o;
    EXPECT_EQ(o.n + o.t + o.r + o.g + o.b, 0);
    EXPECT_EQ(o.x, 0.0f);
    const ment m;
    EXPECT_EQ(m.tick, 0);
    EXPECT_EQ(m.txt, "");
    EXPECT_EQ(m.c, 0);
}

TEST_F(ScoresTest, SortIsNewestFirstAndStable) {
    // Points tell the records apart; 20 and 21 share a timestamp.
    for (const auto& r : {Rec(100, 0, 1), Rec(300, 0, 20), Rec(200, 0, 3), Rec(300, 0, 21),
                          Rec(50, 0, 5)})
        Highscores.push_back(r);
    SortScores();
    EXPECT_EQ(Points(), (std::vector<int64_t>{20, 21, 3, 1, 5}));
}

TEST_F(ScoresTest, FarApartTimestampsKeepTheirTrueOrder) {
    const int64_t base = 63000000000LL;
    const struct {
        int64_t a, b;
    } pairs[] = {{base, base + (1LL << 31)},
                 {base, base + (1LL << 32)},  // a 32-bit difference would call these equal
                 {base, base + 3 * (1LL << 32)},
                 {-(1LL << 40), 1LL << 40}};
    for (const auto& p : pairs) {
        const auto older = Rec(p.a), newer = Rec(p.b);
        EXPECT_GT(older->Compare(*newer), 0);
        EXPECT_LT(newer->Compare(*older), 0);
        EXPECT_LT(CompareTime(*older, *newer), 0);
        Highscores = {older, newer};
        SortScores();
        EXPECT_EQ(Highscores.front(), newer);
    }
    EXPECT_EQ(Rec(7)->Compare(*Rec(7)), 0);
    // Day keys compare by their whole difference too.
    EXPECT_LT(CompareDate(*Rec(0, -2147483647), *Rec(0, 2147483647)), 0);
}

TEST_F(ScoresTest, ByDayThenBackByTime) {
    // Newest first to begin with, as the list always stands.
    for (const auto& r : {Rec(900, 5, 1), Rec(800, 3, 2), Rec(700, 5, 3), Rec(600, 4, 4),
                          Rec(500, 3, 5)})
        Highscores.push_back(r);
    SortList(Highscores, CompareDate, 1);
    // Earliest day first; within a day newest first still.
    EXPECT_EQ(Points(), (std::vector<int64_t>{2, 5, 4, 1, 3}));
    SortList(Highscores, CompareTime, -1);
    EXPECT_EQ(Points(), (std::vector<int64_t>{1, 2, 3, 4, 5}));
}

TEST_F(ScoresTest, RemoveByValueTakesTheFirstEqualTimestamp) {
    const auto a = Rec(100, 0, 1), b = Rec(100, 0, 2), c = Rec(50, 0, 3);
    Highscores = {a, b, c};
    RemoveScore(*b);
    EXPECT_EQ(Points(), (std::vector<int64_t>{2, 3}));
    // The removed record lives on while something still holds it.
    EXPECT_EQ(a->Score, 1);
}
}  // namespace
