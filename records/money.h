// Amounts as display text with their digits grouped in threes.
#pragma once
#include <cstdint>
#include <string>

// prefix + the amount's digits grouped by "," ("p" and 1500 give "p1,500").
std::string MoneyDisplay(int32_t amount, const std::string& prefix);
