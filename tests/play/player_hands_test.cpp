// Hat powers on the hands, shield and hat time; the throw latch.
#include <gtest/gtest.h>

#include "tests/play/player_section_fixture.h"

namespace qvtest {
namespace {

using Hands = PlayerSection;

// How many draws the step made from state 4660: the next draw matches the one after n.
int DrawsAfter4660() {
    // The helper takes the step's next value, then replays from seed 4660 with 0 to 5 throw-away
    // draws until one replay gives that same next value. That count is how many draws the step
    // made; the result is -1 if none of 0 to 5 fits.
    const int next = RandInt(1000000, 1);
    for (int n = 0; n < 6; ++n) {
        SeedRandom(4660);
        for (int i = 0; i < n; ++i) RandInt(360, 1);
        if (RandInt(1000000, 1) == next) return n;
    }
    return -1;
}

// Holds what HatPowers left: the held code, colour, position, hat time and the number of draws it
// took.
struct Held { int code, col, x, y, time, draws; };

Held HatStep(int hat, int holding = HeldNone, int inWorld = 1) {
    // Every step starts from seed 4660 with the fields set to 5, so untouched fields read 5 and
    // DrawsAfter4660 can count the draws.
    SeedRandom(4660);
    world = inWorld;
    pPower = hat;
    pPowerTime = 0;
    BHeld = holding;
    bHeldCol = bHeldX = bheldY = 5;
    HatPowers();
    return {BHeld, bHeldCol, bHeldX, bheldY, pPowerTime, DrawsAfter4660()};
}

void Expect(const Held& got, const Held& want, int hat) {
    EXPECT_EQ(got.code, want.code) << hat;
    EXPECT_EQ(got.col, want.col) << hat;
    EXPECT_EQ(got.x, want.x) << hat;
    EXPECT_EQ(got.y, want.y) << hat;
    EXPECT_EQ(got.time, want.time) << hat;
    EXPECT_EQ(got.draws, want.draws) << hat;
}

TEST_F(Hands, RefillsDrawColourThenPhases) {
    // Refill hats give their object and set the hat time to -60. Hat 1's sphere took three draws
    // and hat 32's bomb took two.
    Expect(HatStep(1), {HeldSphere, 14, 77, 250, -60, 3}, 1);
    Expect(HatStep(32), {HeldBomb, 26, 151, 77, -60, 2}, 32);
    // World 10: the light colour is 26 without a draw, the phases are still drawn.
    const Held w10 = HatStep(1, HeldNone, 10);
    EXPECT_EQ(w10.col, 26);
    EXPECT_EQ(w10.draws, 2);
    EXPECT_EQ(HatStep(36).code, HeldFruit);
    EXPECT_EQ(HatStep(50).code, HeldHat);
    EXPECT_EQ(HatStep(20).code, HeldIce);
    for (int hat : {5, 6, 21}) EXPECT_EQ(HatStep(hat).code, HeldFlower) << hat;
    // Hat 46 also gives a sphere but raises the hat time from 0 to 1 instead of setting -60.
    const Held sphere = HatStep(46);
    EXPECT_EQ(sphere.code, HeldSphere);
    EXPECT_EQ(sphere.time, 1);
}

TEST_F(Hands, FullHandsGetNothing) {
    // Hands holding a flower or an out hat are full: no field, hat time or draw changes for any of
    // these hats.
    for (int hat : {1, 32, 36, 50, 20, 46, 5}) {
        for (int holding : {HeldFlower, HeldHatOut}) {
            Expect(HatStep(hat, holding), {holding, 5, 5, 5, 0, 0}, hat);
        }
    }
}

TEST_F(Hands, CatReplacesAnythingWithoutADraw) {
    // Whichever of these three the hands hold, hat 16 puts a Wimbletoe there with colour 26 at 0,
    // 0. It makes no draw and leaves the time at 0.
    for (int holding : {HeldNone, HeldBomb, HeldHatOut}) {
        Expect(HatStep(16, holding), {HeldWimbletoe, 26, 0, 0, 0, 0}, 16);
    }
}

TEST_F(Hands, ShieldAndFasterTime) {
    struct Case { int hat, shield, time; };
    // Hats 8 and 27 set the shield to 300. Hats 8, 27 and 12 take one from the hat time, hat 33
    // takes two, and hats 0 and 13 take none. None of them fills the hands.
    for (const Case& c : {Case{8, 300, 99}, Case{27, 300, 99}, Case{12, 7, 99},
                          Case{33, 7, 98}, Case{0, 7, 100}, Case{13, 7, 100}}) {
        pPower = c.hat;
        pPowerTime = 100;
        pshield = 7;
        BHeld = HeldNone;
        HatPowers();
        EXPECT_EQ(pshield, c.shield) << c.hat;
        EXPECT_EQ(pPowerTime, c.time) << c.hat;
        EXPECT_EQ(BHeld, HeldNone) << c.hat;
    }
}

TEST_F(Hands, ThrowLatchTable) {
    // The latch is set when Z is held and either it was already set or the hands are empty. A
    // released Z clears it, and a held Z with the latch clear and full hands leaves it clear. The
    // hands are never changed.
    struct Case { int flag; bool held; int hands; int want; };
    const Case cases[] = {
        {0, false, HeldNone, 0},   {1, false, HeldNone, 0},   {0, false, HeldSphere, 0},
        {1, false, HeldSphere, 0}, {1, true, HeldNone, 1},    {1, true, HeldSphere, 1},
        {0, true, HeldNone, 1},    {0, true, HeldSphere, 0},  {0, true, HeldHatOut, 0},
    };
    for (const Case& c : cases) {
        if (c.held) Keys({VkZ}); else Keys({});
        throwkey = c.flag;
        BHeld = c.hands;
        ThrowLatch();
        EXPECT_EQ(throwkey, c.want) << c.flag << c.held << c.hands;
        EXPECT_EQ(BHeld, c.hands);
    }
}

TEST_F(Hands, RefillUnderAHeldPressWaitsForTheNextPress) {
    // Held with empty hands, then a refill hat: the object comes but the latch stays set.
    Keys({VkZ});
    pPower = 1;
    pPowerTime = 1200;
    BHeld = HeldNone;
    ThrowLatch();
    EXPECT_EQ(throwkey, 1);
    HatPowers();
    ThrowLatch();
    EXPECT_EQ(BHeld, HeldSphere);
    EXPECT_EQ(throwkey, 1);
    // Letting go of Z is what clears the latch, so only a new press can act on the sphere.
    Keys({});
    ThrowLatch();
    EXPECT_EQ(throwkey, 0);
}

}  // namespace
}  // namespace qvtest
