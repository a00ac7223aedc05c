#include "core/flags.h"

int GetFlag(int32_t value, int n) {
    if (n < 1 || n > 32) return 0;
    return static_cast<int>((static_cast<uint32_t>(value) >> (n - 1)) & 1u);
}

int32_t SetFlag(int32_t value, int n, int v) {
    if (n < 1 || n > 32) return value;  // no such flag: leave the word alone
    const uint32_t bit = 1u << (n - 1);
    const uint32_t mask = 0x3FFFFFFFu - bit;  // wraps for bits 31 and 32, as the game's does
    return static_cast<int32_t>((static_cast<uint32_t>(value) & mask) +
                                static_cast<uint32_t>(v) * bit);
}
