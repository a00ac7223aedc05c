#include "records/money.h"

std::string MoneyDisplay(int32_t amount, const std::string& prefix) {
    // The sign stays in front of the digits, outside the grouping ("-1,500", not "-,150").
    const int64_t v = amount;
    const std::string digits = std::to_string(v < 0 ? -v : v);
    std::string grouped;
    int count = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        grouped.insert(grouped.begin(), digits[i]);
        if (++count == 3 && i > 0) {
            grouped.insert(grouped.begin(), ',');
            count = 0;
        }
    }
    return prefix + (v < 0 ? "-" : "") + grouped;
}
