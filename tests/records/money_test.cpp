// Amounts grouped in threes behind a prefix.
#include <gtest/gtest.h>

#include <climits>

#include "records/money.h"

// Each case gives an amount, a prefix and the expected text. The prefix comes before the minus
// sign, and INT_MIN covers the one amount whose magnitude does not fit in int32_t.
TEST(MoneyDisplay, GroupsDigitsInThrees) {
    const struct {
        int32_t amount;
        const char* prefix;
        const char* want;
    } cases[] = {
        {0, "", "0"},
        {7, "", "7"},
        {999, "", "999"},
        {1000, "", "1,000"},
        {123456, "", "123,456"},
        {1234567, "", "1,234,567"},
        {100000000, "", "100,000,000"},
        {INT_MAX, "", "2,147,483,647"},
        {1500, "p", "p1,500"},
        {0, " $ ", " $ 0"},
        // The sign stays outside the groups.
        {-1, "", "-1"},
        {-1500, "p", "p-1,500"},
        {-123456, "", "-123,456"},
        {INT_MIN, "", "-2,147,483,648"},
    };
    // The amount is streamed into the failure message so a failing case can be told apart.
    for (const auto& c : cases) EXPECT_EQ(MoneyDisplay(c.amount, c.prefix), c.want) << c.amount;
}
