#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"

// The pause screen's title layout: seed 37171650, then per text the draws size, family,
// blue, green, red, y, x. The first three texts on a 1280x960 screen are known.
TEST(Random, PauseTitleLayoutSequence) {
    SeedRandom(37171650);
    struct Text { int size, family, r, g, b, x, y; };
    const Text want[] = {{2, 1, 250, 100, 100, 823, 394},
                         {4, 1, 100, 200, 200, 1254, 779},
                         {2, 1, 250, 50, 200, 532, 841}};
    for (const Text& t : want) {
        const int size = RandInt(2, 4);
        const int family = RandInt(1, 2);
        const int b = 50 * RandInt(1, 5);
        const int g = 50 * RandInt(1, 5);
        const int r = 50 * RandInt(1, 5);
        const int y = RandInt(0, 960);
        const int x = RandInt(0, 1280);
        EXPECT_EQ(size, t.size);
        EXPECT_EQ(family, t.family);
        EXPECT_EQ(r, t.r);
        EXPECT_EQ(g, t.g);
        EXPECT_EQ(b, t.b);
        EXPECT_EQ(x, t.x);
        EXPECT_EQ(y, t.y);
    }
}

TEST(Random, SeedEdgesAndBoundOrder) {
    SeedRandom(0);
    EXPECT_EQ(RandState(), 4660);
    SeedRandom(0x7FFFFFFF);
    EXPECT_EQ(RandState(), 4660);
    SeedRandom(-1);  // AND 0x7FFFFFFF gives 0x7FFFFFFF
    EXPECT_EQ(RandState(), 4660);
    SeedRandom(12345);
    for (int i = 0; i < 20000; ++i) {
        const int v = RandInt(360, 1);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 360);
        const double f = RandFloat(1.0, -1.0);
        ASSERT_GE(f, -1.0);
        ASSERT_LT(f, 1.0);
    }
}

TEST(Random, DrawsAreCountedAndTraced) {
    std::vector<double> seen;
    TraceRandom([&](double r) { seen.push_back(r); });
    SeedRandom(37171650);
    ResetRandDraws();
    const int a = RandInt(360, 1);
    const double f = RandFloat(2.0, 4.0);
    TraceRandom(nullptr);
    EXPECT_EQ(RandDraws(), 2u);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(a, static_cast<int>(seen[0] * 360) + 1);
    EXPECT_DOUBLE_EQ(f, seen[1] * 2.0 + 2.0);
    // A traced run and an untraced run from the same seed draw the same numbers.
    SeedRandom(37171650);
    EXPECT_EQ(RandInt(360, 1), a);
}
