#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/text.h"
#include "core/flags.h"
#include "core/timeutil.h"
#include "platform/clock.h"

namespace {

const char* const kMon[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Runs on the virtual clock at a fixed moment, restored afterwards.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { pf::UseVirtualClock(true, 5000); }
    void TearDown() override {
        pf::UnfixNow();
        pf::UseVirtualClock(false);
    }
    static void At(int y, int mo, int d, int h, int mi, int s) {
        pf::FixNow(pf::LocalTime{y, mo, d, h, mi, s, 0});
    }
};

TEST_F(TimeTest, StampDateGivesBackEveryDateOfTheCalendar) {
    At(2013, 1, 1, 13, 14, 15);
    for (int y : {1, 999, 2000, 2012, 2013, 2024, 9999}) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                const std::string text = Digits(d, 2) + " " + kMon[m - 1] + " " + Digits(y, 4);
                const std::string want = Digits(d, 2) + "-" + Digits(m, 2) + "-" + Digits(y, 4);
                ASSERT_EQ(StampDate(Timestamp(text)), want) << text;
            }
        }
    }
}

TEST_F(TimeTest, TodayRoundTripsOnEveryDayOfSeveralYears) {
    // Walk the real calendar day by day, every 31st and all of December included.
    using namespace std::chrono;
    int64_t last = 0;
    for (sys_days day = sys_days{2011y / January / 1}; day <= sys_days{2016y / December / 31};
         day += days{1}) {
        const year_month_day ymd{day};
        const int y = int(ymd.year()), m = int(unsigned(ymd.month())), d = int(unsigned(ymd.day()));
        At(y, m, d, 23, 59, 59);
        const int64_t t = Timestamp("");
        ASSERT_EQ(StampDate(t), Digits(d, 2) + "-" + Digits(m, 2) + "-" + Digits(y, 4));
        ASSERT_GT(t, last) << y << "-" << m << "-" << d;  // later days always count higher
        last = t;
    }
}

TEST_F(TimeTest, TimestampValueAndItsParts) {
    At(2013, 12, 31, 10, 2, 3);
    const int64_t t = Timestamp("");
    EXPECT_EQ(t, ((((2013LL * 12 + 12) * 31 + 31) * 24 + 10) * 60 + 2) * 60 + 3);
    EXPECT_EQ(t, TimestampOf(2013, 12, 31, 10, 2, 3));
    EXPECT_EQ(StampDate(t), "31-12-2013");
    EXPECT_EQ(StampTime(t), "10:02:03");
    // 31 December is exactly a day before 1 January, at the same time of day.
    EXPECT_EQ(Timestamp("01 Jan 2014") - Timestamp("31 Dec 2013"), 86400);
    // Lower case is read as well; an unknown month is month 0: December of the year before.
    EXPECT_EQ(Timestamp("31 dec 2013"), t);
    EXPECT_EQ(StampDate(Timestamp("05 Xyz 2014")), "05-12-2013");
    // A date text always takes the time of day from the clock.
    EXPECT_EQ(Timestamp("01 Jan 2000") % 86400, 10 * 3600 + 2 * 60 + 3);
}

TEST_F(TimeTest, TimestampReadsDateAndTimeFromOneClockReading) {
    // The stamp taken in the last second of a day belongs to that day, and the first stamp
    // of the next day is larger.
    At(2013, 12, 31, 23, 59, 59);
    pf::AdvanceClock(999);
    const int64_t before = Timestamp("");
    EXPECT_EQ(StampDate(before), "31-12-2013");
    EXPECT_EQ(StampTime(before), "23:59:59");
    pf::AdvanceClock(1);
    const int64_t after = Timestamp("");
    EXPECT_EQ(StampDate(after), "01-01-2014");
    EXPECT_EQ(StampTime(after), "00:00:00");
    EXPECT_GT(after, before);
}

TEST(TimeUtil, StampTimeAndMillstoTime) {
    EXPECT_EQ(StampTime(3723), "01:02:03");
    EXPECT_EQ(MillstoTime(3723000, 1, 1, 1), "01:02:03");
    EXPECT_EQ(MillstoTime(3723000, 1, 1, 0), "02:03");
    EXPECT_EQ(MillstoTime((25 * 3600 + 61) * 1000LL, 1, 1, 1), "01:01:01");
    EXPECT_EQ(MillstoTime(3723999, 1, 0, 0), "03");
    EXPECT_EQ(MillstoTime(3723000, 0, 1, 1), "01:02");
}

TEST(TimeUtil, CalendarHelpers) {
    const std::pair<const char*, int> weekdays[] = {
        {"01-01-2014", 3}, {"01-00-2014", 0}, {"01-13-2013", 3}, {"31-12-2013", 2},
        {"29-02-2000", 2}, {"01-03-1900", 4}, {"24-12-2013", 2}, {"01-14-2013", 6}};
    for (const auto& [date, want] : weekdays) EXPECT_EQ(CalenderDay(date), want) << date;

    const std::pair<const char*, int> lengths[] = {
        {"01-02-2012", 29}, {"01-02-2014", 28}, {"01-00-2014", 31}, {"01-11-2014", 30},
        {"01-13-2014", 31}, {"01-12-2014", 31}, {"01-04-2014", 30}, {"01-02-1900", 29}};
    for (const auto& [date, want] : lengths) EXPECT_EQ(CalenderDays(date), want) << date;

    EXPECT_EQ(MonthName(0, 1), "December");
    EXPECT_EQ(MonthName(12, 1), "December");
    EXPECT_EQ(MonthName(9, 1), "September");
    EXPECT_EQ(MonthName(5, 0), "May");
    EXPECT_EQ(MonthName(1, 0), "Jan");
    EXPECT_EQ(MonthName(13, 1), "");
    EXPECT_EQ(MonthName(0, 0), "");
    EXPECT_EQ(MonthName(5, 2), "");
}

TEST(TimeUtil, Flags) {
    EXPECT_EQ(GetFlag(5, 1), 1);
    EXPECT_EQ(GetFlag(5, 2), 0);
    EXPECT_EQ(GetFlag(5, 3), 1);
    EXPECT_EQ(GetFlag(-1, 32), 1);
    EXPECT_EQ(GetFlag(-1, 33), 0);
    EXPECT_EQ(SetFlag(0, 1, 1), 1);
    EXPECT_EQ(SetFlag(1, 1, 1), 1);
    EXPECT_EQ(SetFlag(0b1011, 2, 0), 0b1001);
    EXPECT_EQ(SetFlag(0b1001, 30, 1), 0b1001 | (1 << 29));
    // The two top bits are no flags: setting any flag clears them.
    EXPECT_EQ(SetFlag(static_cast<int32_t>(0xC0000001u), 3, 1), 0b101);
    int32_t w = 0;
    for (int n = 1; n <= 30; ++n) w = SetFlag(w, n, 1);
    EXPECT_EQ(w, 0x3FFFFFFF);
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(GetFlag(w, n), 1);
}

TEST(TimeUtil, MillisecondClockFollowsThePlatform) {
    pf::UseVirtualClock(true, 1234);
    EXPECT_EQ(MMillisecs(), 1234u);
    pf::Delay(16);
    EXPECT_EQ(MMillisecs(), 1250u);
    pf::UseVirtualClock(false);
}

}  // namespace
