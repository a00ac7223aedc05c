// The award recount: day-key decoding, week, month and weekday awards, calendar marks and
// the order the score list is left in.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <vector>

#include "state/globals.h"
#include "frontend/calendar.h"
#include "frontend/title.h"
#include "level/leveldate.h"
#include "records/awards.h"
#include "records/recount.h"
#include "records/scores.h"
#include "tests/records/fixture.h"

namespace {

class RecountTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        DefineAwards();
        AddHatPages();
        CalPoint.fill(0);
        counters.fill(0);
        GameLevel = 0;
        GameFlags = 0;
        MyY = 2011;
        MyM = 3;
        GetMonth = 1;
        stamp_ = 1000;
    }
    // A game on that day, newest so far, appended the way games are (list newest first).
    std::shared_ptr<Scores> Game(int y, int m, int d, int level = 1, int tokens = 0) {
        return GameKey(DayKeyOf(y, m, d), level, tokens);
    }
    std::shared_ptr<Scores> GameKey(int key, int level = 1, int tokens = 0) {
        auto r = std::make_shared<Scores>();
        r->GameMode = key;
        r->Best[StatLevel] = level;
        r->Best[StatTokens] = tokens;
        r->Timestamp = ++stamp_;
        Highscores.push_front(r);
        return r;
    }
    // Award numbers in the order they were first granted, read from the comment queue.
    std::vector<int> Granted() const {
        std::vector<int> ids;
        for (const auto& c : comments) {
            for (int n = 0; n < AwardCount; ++n) {
                if (!AchName[n].empty() && c->txt == AchName[n] + " - " + AchInfo[n]) {
                    ids.push_back(n);
                    break;
                }
            }
        }
        return ids;
    }
    int64_t stamp_ = 0;
};

TEST_F(RecountTest, DecodesDayKeysWithTheYearEndOverlap) {
    struct Case {
        int y, m, d;
        RecountDay want;
    };
    const Case cases[] = {
        {2011, 3, 15, {2011, 3, 15, 2, 0, 1, 4, 31}},
        {2011, 2, 28, {2011, 2, 28, 2, 0, 0, 6, 28}},
        {2011, 3, 1, {2011, 3, 1, 2, 0, 1, 2, 31}},
        {2011, 11, 18, {2012, 0, 0, 4, 5, 2, 1, 31}},
        {2011, 12, 1, {2012, 0, 15, 4, 5, 3, 3, 31}},
        {2011, 12, 18, {2012, 1, 0, 0, 2, 5, 1, 31}},
        {2011, 12, 25, {2012, 1, 7, 0, 2, 5, 2, 31}},
        {2012, 1, 1, {2012, 1, 1, 0, 2, 6, 1, 31}},
    };
    for (const auto& c : cases) {
        const RecountDay got = DecodeDayKey(DayKeyOf(c.y, c.m, c.d));
        const RecountDay& w = c.want;
        EXPECT_EQ(got.year, w.year) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(got.month, w.month) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(got.day, w.day) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(got.first, w.first) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(got.offset, w.offset) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(got.weekday, w.weekday) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(got.week, w.week) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(got.length, w.length) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(DecodeDayKey(DayKeyOf(2012, 2, 10)).length, 29);
}

TEST_F(RecountTest, WeekAwardsNeedMondayToFridayInOneWeekGroup) {
    struct Case {
        const char* name;
        std::vector<int> days;  // March 2011, 0 standing for 28 February
        int level;
        std::vector<int> want;
    };
    const Case cases[] = {
        {"played", {7, 8, 9, 10, 11}, 1, {7}},
        {"past level 2", {7, 8, 9, 10, 11}, 3, {7, 8}},
        {"level 4", {7, 8, 9, 10, 11}, 4, {7, 8}},
        {"completed", {7, 8, 9, 10, 11}, 5, {7, 8, 9}},
        {"cut by the month end", {0, 1, 2, 3, 4}, 5, {}},
        {"Monday to Wednesday", {7, 8, 9}, 5, {}},
        {"whole week completed", {7, 8, 9, 10, 11, 12, 13}, 5, {7, 8, 9, 16, 19, 20}},
        {"then next Monday", {7, 8, 9, 10, 11, 14}, 1, {7}},
    };
    for (const auto& c : cases) {
        SetUp();
        for (const int d : c.days) Game(2011, d == 0 ? 2 : 3, d == 0 ? 28 : d, c.level);
        RecountHistory();
        EXPECT_EQ(Granted(), c.want) << c.name;
        EXPECT_EQ(GetMonth, 0) << c.name;
    }
}

TEST_F(RecountTest, FiveQualifyingWeeksEarnTheirTallyAwardsRightAfter) {
    // Weeks of March and April 2011 with Monday to Friday completed, and five weekends.
    for (const int monday : {7, 14, 21}) {
        for (int i = 0; i < 5; ++i) Game(2011, 3, monday + i, 5);
    }
    for (const int d : {5, 6, 12, 13, 19, 20}) Game(2011, 3, d, 5);
    for (const int monday : {4, 11}) {
        for (int i = 0; i < 7; ++i) Game(2011, 4, monday + i, 5);
    }
    RecountHistory();
    // The fifth week is the last one: 10 and 17 come in the closing checks, each after the
    // check that counts it.
    const std::vector<int> want = {16, 7, 8, 9, 19, 20, 10, 17, 83, 85, 87, 89, 91, 93, 95};
    EXPECT_EQ(Granted(), want);
    EXPECT_EQ(counters[CntAdventures], 5);
    EXPECT_EQ(counters[CntWeekends], 5);
}

TEST_F(RecountTest, FiveCompletedMondaysAnywhereEarnTheWeekdayAward) {
    const int mondays[][3] = {{2009, 3, 2}, {2010, 5, 3}, {2011, 3, 7}, {2011, 3, 14}, {2012, 10, 1}};
    for (const auto& m : mondays) Game(m[0], m[1], m[2], 5);
    RecountHistory();
    EXPECT_EQ(Granted(), std::vector<int>{83});

    SetUp();
    for (int i = 0; i < 4; ++i) Game(mondays[i][0], mondays[i][1], mondays[i][2], 5);
    for (int i = 0; i < 3; ++i) Game(mondays[4][0], mondays[4][1], mondays[4][2], 4);
    RecountHistory();
    EXPECT_TRUE(Granted().empty());
}

TEST_F(RecountTest, MonthAwardsCountEveryDayOfTheMonth) {
    struct Case {
        const char* name;
        int skip;       // day of April left out, 0 none
        int level;
        bool june;      // a game in June follows
        std::vector<int> want;
    };
    const Case cases[] = {
        {"played", 0, 1, false, {21}},
        {"completed", 0, 5, false, {21, 22}},
        {"a day missing", 12, 5, false, {}},
        {"judged at June's first record", 0, 1, true, {21}},
    };
    for (const auto& c : cases) {
        SetUp();
        for (int d = 1; d <= 30; ++d) {
            if (d != c.skip) Game(2011, 4, d, c.level);
        }
        if (c.june) Game(2011, 6, 1, 1);
        RecountHistory();
        std::vector<int> got;
        for (const int n : Granted()) {
            if (n == 21 || n == 22) got.push_back(n);
        }
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST_F(RecountTest, JanuaryMonthAwardOnlyWithoutEighteenthDecember) {
    for (int d = 1; d <= 31; ++d) Game(2012, 1, d, 1);
    RecountHistory();
    EXPECT_EQ(GetAchieve(21), 1);

    SetUp();
    for (int d = 1; d <= 31; ++d) Game(2012, 1, d, 1);
    Game(2011, 12, 18, 1);
    RecountHistory();
    EXPECT_EQ(GetAchieve(21), 0);
}

TEST_F(RecountTest, GrantOrderAtAMonthChangeAndAfterTheWalk) {
    // April 2011 (Friday 1st) played every day, its last week Monday 25 to Saturday 30
    // completed: at May's first record the month check comes before that week's checks.
    for (int d = 1; d <= 30; ++d) Game(2011, 4, d, d >= 25 ? 5 : 1);
    Game(2011, 5, 2, 1);
    RecountHistory();
    EXPECT_EQ(Granted(), (std::vector<int>{7, 19, 21, 8, 9}));

    // February 2010 (Monday 1st) played every day, its last week completed, after four
    // completed Mondays of 2009: after the walk the week, the weekday and the month awards.
    SetUp();
    for (const int d : {2, 9, 16, 23}) Game(2009, 3, d, 5);
    for (int d = 1; d <= 28; ++d) Game(2010, 2, d, d >= 22 ? 5 : 1);
    RecountHistory();
    EXPECT_EQ(Granted(), (std::vector<int>{7, 19, 8, 9, 16, 20, 83, 21}));
}

TEST_F(RecountTest, MarksKeepTheBestOfTheShownMonthsDays) {
    Game(2011, 3, 9, 5, 10);
    Game(2011, 3, 9, 2, 30);
    Game(2011, 3, 10, 0, 0);
    Game(2011, 4, 9, 5, 70);  // another month
    auto other = Game(2011, 3, 11, 5, 20);
    other->Level = 3;
    auto flagged = Game(2011, 3, 12, 5, 20);
    flagged->GameFlags = 1;
    RecountHistory();
    EXPECT_EQ(CalPoint[9], 5);
    EXPECT_EQ(CalPoint[59], 30);
    EXPECT_EQ(CalPoint[10], 0);
    EXPECT_EQ(CalPoint[11], 0);
    EXPECT_EQ(CalPoint[12], 0);
    EXPECT_EQ(counters[CntMonthPlayed + 11], 0);  // April is the last month group
    int sum = 0;
    for (int n = 0; n < 500; ++n) sum += CalPoint[n];
    EXPECT_EQ(sum, 35);

    // Records off the filters still count for the awards.
    SetUp();
    for (int d = 7; d <= 11; ++d) Game(2011, 3, d, 1)->GameFlags = 2;
    RecountHistory();
    EXPECT_EQ(GetAchieve(7), 1);
    for (int n = 0; n < 500; ++n) EXPECT_EQ(CalPoint[n], 0) << n;
}

TEST_F(RecountTest, LeavesTheListNewestFirstWithTiesInDayOrder) {
    // Equal times, the later day first in the list as it came.
    auto early = Game(2011, 3, 5);
    auto late = Game(2011, 3, 20);
    late->Timestamp = early->Timestamp;
    auto newest = Game(2011, 1, 1);
    auto oldest = GameKey(DayKeyOf(2012, 5, 5));
    oldest->Timestamp = 1;
    Highscores.remove(oldest);
    Highscores.push_back(oldest);
    RecountHistory();
    const std::vector<std::shared_ptr<Scores>> want = {newest, early, late, oldest};
    EXPECT_EQ(std::vector<std::shared_ptr<Scores>>(Highscores.begin(), Highscores.end()), want);
}

TEST_F(RecountTest, EmptyHistoryAndAnUnreadableKeyChangeNothing) {
    CalPoint.fill(7);
    counters.fill(7);
    RecountHistory();
    for (int n = 0; n < 500; ++n) {
        ASSERT_EQ(CalPoint[n], 0) << n;
        ASSERT_EQ(counters[n], 0) << n;
    }
    EXPECT_EQ(counters[500], 7);  // the pause screen's part is left alone
    EXPECT_EQ(GetMonth, 0);
    EXPECT_TRUE(comments.empty());
    EXPECT_EQ(Achieve, decltype(Achieve){});

    SetUp();
    MyY = 0;
    MyM = 0;
    GameKey(INT_MIN, 5, 99);
    for (int d = 7; d <= 10; ++d) Game(2011, 3, d, 5);  // Monday to Thursday only
    RecountHistory();
    EXPECT_TRUE(comments.empty());
    for (int n = 0; n < 500; ++n) ASSERT_EQ(CalPoint[n], 0) << n;
    EXPECT_EQ(Highscores.size(), 5u);
    EXPECT_EQ(GetMonth, 0);
}

TEST_F(RecountTest, FiveThousandGamesFitInAFrame) {
    for (int i = 0; i < 5000; ++i) GameKey(DayKeyOf(2000, 1, 1) + (i * 7919) % 9000, 1 + i % 5, i % 40);
    const auto t0 = std::chrono::steady_clock::now();
    RecountHistory();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("recount of 5000 games: %.2f ms\n", ms);
    EXPECT_EQ(Highscores.size(), 5000u);
    EXPECT_EQ(GetMonth, 0);
}

}  // namespace
