/*
 * Checks that QVRM_NoteVal maps exactly one key character to a fixed pitch factor, ignoring case.
 * Rests, blanks, unknown keys, empty or longer strings and non-ASCII bytes give 0. The lower row
 * must be exactly half the upper row and the top row double it, and the call must not draw from
 * the generator.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "music/music.h"

TEST(NoteVal, KeysAndNonKeys) {
    struct Case {
        std::string key;
        float factor;
    };
    const Case cases[] = {
        {"q", 1.0f},   {"Q", 1.0f},   {"i", 2.0f},    {"I", 2.0f},    {"]", 2.996f}, {"s", 0.5295f},
        {"S", 0.5295f}, {"m", 0.944f}, {"u", 1.888f}, {"2", 1.059f},  {"=", 2.828f}, {"[", 2.67f},
        {"0", 2.378f}, {"z", 0.0f},   {" ", 0.0f},    {"a", 0.0f},    {"f", 0.0f},   {"1", 0.0f},
        {"8", 0.0f},   {"-", 0.0f},   {"", 0.0f},     {"qq", 0.0f},   {"q ", 0.0f},  {"\xe9", 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(QVRM_NoteVal(c.key), c.factor) << "key '" << c.key << "'";
}

TEST(NoteVal, OctavesAreExactHalvesAndDoubles) {
    const std::string upper = "q2w3er5t6y7u", lower = " sxdcvgbhnjm", top = "i9o0p[=]";
    // Index 0 is skipped because lower[0] is a blank, which gives 0 rather than half of 'q'.
    for (size_t i = 1; i < 12; ++i)
        EXPECT_EQ(QVRM_NoteVal(std::string(1, lower[i])), QVRM_NoteVal(std::string(1, upper[i])) / 2) << i;
    for (size_t i = 0; i < top.size(); ++i)
        EXPECT_EQ(QVRM_NoteVal(std::string(1, top[i])), QVRM_NoteVal(std::string(1, upper[i])) * 2) << i;
}

TEST(NoteVal, DrawsNothing) {
    SeedRandom(99);
    ResetRandDraws();
    QVRM_NoteVal("q");
    QVRM_NoteVal("q");
    EXPECT_EQ(RandDraws(), 0u);
    // The state still equals the seed, which shows that nothing advanced the generator.
    EXPECT_EQ(RandState(), 99);
}
