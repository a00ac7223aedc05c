// The sound helpers: effect channel rotation, clamps and volumes, and the music channel.
#include <cmath>
#include <limits>

#include "frame/assets.h"
#include "core/random.h"
#include "records/badges.h"
#include "play/game.h"
#include "records/scores.h"
#include "tests/core/game_fixture.h"

namespace {
using namespace qvtest;

class SoundHelpers : public GameFixture {
protected:
    void SetUp() override {
        // Slots 1 to 200 get handles 1001 to 1200, so a cue's sound number shows which effect
        // played; TearDown zeroes them.
        GameFixture::SetUp();
        for (int n = 1; n <= 200; ++n) sfx[static_cast<size_t>(n)] = 1000 + n;
    }
    void TearDown() override {
        sfx.fill(0);
        GameFixture::TearDown();
    }
    // The value the last event of a kind set.
    static float Last(SoundEvent::Kind k) {
        // Searches from the end and returns NaN when no event of that kind exists, which fails any
        // EXPECT_FLOAT_EQ.
        for (auto it = SoundLog().rbegin(); it != SoundLog().rend(); ++it)
            if (it->kind == k) return it->value;
        return std::numeric_limits<float>::quiet_NaN();
    }
    static std::vector<SoundEvent::Kind> Kinds() {
        std::vector<SoundEvent::Kind> out;
        for (const SoundEvent& e : SoundLog()) out.push_back(e.kind);
        return out;
    }
};

TEST_F(SoundHelpers, EffectsRotateThroughSlotsTwentyToTwoHundredFiftyFive) {
    std::vector<int> slots;
    for (int i = 1; i <= 237; ++i) {
        PlaySFX(SfxJump, 1, 1, 0);
        slots.push_back(LChan);
        PlayingChannels().clear();  // every effect ends at once
    }
    // The first play lands on 21, and 21 + 234 = 255 for the 235th play. The 236th wraps to 20 and
    // the 237th to 21.
    EXPECT_EQ(slots[0], 21);
    EXPECT_EQ(slots[234], 255);
    EXPECT_EQ(slots[235], 20);
    EXPECT_EQ(slots[236], 21);
    // A slot keeps its finished channel; the 237th effect reuses slot 21's.
    const int allocs = static_cast<int>(std::count_if(SoundLog().begin(), SoundLog().end(),
        [](const SoundEvent& e) { return e.kind == SoundEvent::Alloc; }));
    // Each of the 236 slots from 20 to 255 allocates once, and the 237th play reuses slot 21's
    // channel.
    EXPECT_EQ(allocs, 236);
}

TEST_F(SoundHelpers, EachEffectIsCuedPausedThenSetThenResumed) {
    PlaySFX(SfxLand, 1.5f, 0.5f, -0.25f);
    const int ch = Channel[21];
    ASSERT_NE(ch, 0);
    EXPECT_EQ(Kinds(), (std::vector<SoundEvent::Kind>{SoundEvent::Alloc, SoundEvent::Cue,
                                                      SoundEvent::Volume, SoundEvent::Pan,
                                                      SoundEvent::Rate, SoundEvent::Resume}));
    // The cued sound 1002 shows SfxLand is sfx slot 2. The volume 0.125 is 0.5 times the 0.25 a
    // full-volume effect gets at these settings.
    EXPECT_EQ(SoundLog()[1].sound, 1002);
    EXPECT_FLOAT_EQ(Last(SoundEvent::Volume), 0.125f);
    EXPECT_FLOAT_EQ(Last(SoundEvent::Pan), -0.25f);
    EXPECT_FLOAT_EQ(Last(SoundEvent::Rate), 1.5f);
    for (const SoundEvent& e : SoundLog()) EXPECT_EQ(e.channel, ch);
}

TEST_F(SoundHelpers, ArgumentsAreHeldToTheirRanges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float rate, vol, pan;
        float wantRate, wantVol, wantPan;
    };
    // Rate is held to 0.25–4, volume to 0–1 before scaling (1.5 gives the same 0.25 as 1), and pan
    // to -1–1. NaN goes to the low end of rate and pan and to volume 0.
    const Case cases[] = {
        {1, 1.5f, 0, 1, 0.25f, 0},     {0.1f, 1, 0, 0.25f, 0.25f, 0}, {10, 1, 0, 4, 0.25f, 0},
        {1, 1, -2, 1, 0.25f, -1},      {1, 1, 3, 1, 0.25f, 1},        {1, -1, 0, 1, 0, 0},
        {nan, nan, nan, 0.25f, 0, -1},
    };
    for (const Case& c : cases) {
        PlaySFX(SfxThrow, c.rate, c.vol, c.pan);
        EXPECT_FLOAT_EQ(Last(SoundEvent::Rate), c.wantRate);
        EXPECT_FLOAT_EQ(Last(SoundEvent::Volume), c.wantVol);
        EXPECT_FLOAT_EQ(Last(SoundEvent::Pan), c.wantPan);
    }
}

TEST_F(SoundHelpers, VolumeSettings) {
    struct Case {
        int sound, master;
        float vol, want;
        bool plays;
    };
    // The played volume is sound × master / 10000 × vol, so 50×50/10000 = 0.25 and 20×50/10000×0.5
    // = 0.05. A sound setting of 0 or less plays nothing, while master 0 still plays at volume 0.
    const Case cases[] = {{50, 50, 1, 0.25f, true}, {100, 100, 0.5f, 0.5f, true},
                          {0, 100, 1, 0, false},    {-5, 100, 1, 0, false},
                          {80, 0, 1, 0, true},      {20, 50, 0.5f, 0.05f, true},
                          // Above 100 from the settings file: louder than 1, for the mixer
                          // to hold; the product never wraps.
                          {250, 100, 1, 2.5f, true},
                          {2147483647, 2147483647, 1, 4.611686e14f, true}};
    for (const Case& c : cases) {
        SoundLog().clear();
        Options[OptSound] = c.sound;
        Options[OptMaster] = c.master;
        const int before = LChan;
        PlaySFX(SfxToken, 1, c.vol, 0);
        // LChan moves only when the effect plays.
        EXPECT_EQ(LChan != before, c.plays) << c.sound << "/" << c.master;
        EXPECT_EQ(SoundLog().empty(), !c.plays);
        if (c.plays) {
            EXPECT_FLOAT_EQ(Last(SoundEvent::Volume), c.want);
        }
    }
}

TEST_F(SoundHelpers, AMissingEffectIsSilentAndDoesNotTurnTheRotation) {
    sfx[9] = 0;
    PlaySFX(9, 1, 1, 0);
    EXPECT_EQ(LChan, ChanSfx);
    EXPECT_TRUE(SoundLog().empty());
    // Sound numbers 0 and 201 fall outside the 1–200 table and play nothing.
    PlaySFX(0, 1, 1, 0);
    PlaySFX(201, 1, 1, 0);
    EXPECT_TRUE(SoundLog().empty());
}

TEST_F(SoundHelpers, AnEffectStillPlayingInItsSlotIsCutOff) {
    PlaySFX(SfxJump, 1, 1, 0);
    const int first = Channel[21];
    // With LChan at 20, the next play lands on slot 21 again.
    LChan = 20;  // come round to slot 21 again while the first still plays
    PlaySFX(SfxLand, 1, 1, 0);
    EXPECT_NE(Channel[21], first);
    const std::vector<SoundEvent::Kind> k = Kinds();
    ASSERT_GE(k.size(), 9u);
    // The cut-off's Stop on the old channel follows the first effect's six events, before the new
    // channel's Alloc.
    EXPECT_EQ(k[6], SoundEvent::Stop);
    EXPECT_EQ(SoundLog()[6].channel, first);
    EXPECT_EQ(k[8], SoundEvent::Alloc);
}

TEST_F(SoundHelpers, TheBadgeSoundAlwaysTakesTheNextEffectChannel) {
    // Effects off or the badge sound missing: the badge still moves the rotation on, so an
    // effect played right after it goes to the channel after that.
    struct Case {
        int sound;
        pf::Sound badge;
        bool cued;
        float volume;
    };
    const pf::Sound kept = BadgeGet;
    // With sound on, badge 777 is cued at 0.25. With sound 0 it is still cued, at volume 0. A zero
    // badge handle is not cued at all. In every case LChan goes from 40 to 41.
    for (const Case c : {Case{50, 777, true, 0.25f}, Case{0, 777, true, 0.0f}, Case{50, 0, false, 0}}) {
        SCOPED_TRACE(c.sound * 1000 + c.badge);
        Options[OptSound] = c.sound;
        BadgeGet = c.badge;
        LChan = 40;
        SoundLog().clear();
        GiveBadge(3);
        EXPECT_EQ(LChan, 41);
        EXPECT_NE(Channel[41], 0);
        bool cued = false;
        for (const SoundEvent& e : SoundLog()) cued = cued || (e.kind == SoundEvent::Cue && e.sound == 777);
        EXPECT_EQ(cued, c.cued);
        if (c.cued) {
            EXPECT_FLOAT_EQ(Last(SoundEvent::Volume), c.volume);
        }
        Options[OptSound] = 50;
        PlaySFX(SfxJump, 1, 1, 0);
        EXPECT_EQ(LChan, 42);
    }
    // BadgeGet, comments and Mybadges are globals that GiveBadge and this test change, so they are
    // put back for later tests.
    BadgeGet = kept;
    comments.clear();
    Mybadges = 0;
}

TEST_F(SoundHelpers, NoChannelMeansNoSound) {
    // When no channel is allocated, the rotation still advances to 21, but the slot stays 0 and
    // nothing is cued.
    SoundAudio.AllocChannel = []() -> pf::Channel { return 0; };
    PlaySFX(SfxJump, 1, 1, 0);
    EXPECT_EQ(LChan, 21);
    EXPECT_EQ(Channel[21], 0);
    EXPECT_TRUE(SoundLog().empty());
}

TEST_F(SoundHelpers, DetunedEffectsDrawPanThenRate) {
    for (int i = 0; i < 50; ++i) {
        // Reseeding replays the helper's draws: first a pan in ±0.4, then a rate jitter in ±0.001,
        // which PlaySFXS must take in that order.
        SeedRandom(1000 + i);
        const double pan = RandFloat(-0.4, 0.4);
        const double jitter = RandFloat(-0.001, 0.001);
        SeedRandom(1000 + i);
        PlaySFXS(SfxBreak, 1.2f);
        EXPECT_FLOAT_EQ(Last(SoundEvent::Pan), static_cast<float>(pan));
        EXPECT_FLOAT_EQ(Last(SoundEvent::Rate), static_cast<float>(1.2f + jitter));
        EXPECT_FLOAT_EQ(Last(SoundEvent::Volume), 0.25f);
        EXPECT_LE(std::fabs(Last(SoundEvent::Pan)), 0.4f);
        EXPECT_NEAR(Last(SoundEvent::Rate), 1.2f, 0.0011f);
    }
    // The draws are taken with sound off too.
    Options[OptSound] = 0;
    ResetRandDraws();
    PlaySFXS(SfxBreak, 1);
    // Two draws happen even with sound off, so the random sequence does not depend on the sound
    // setting.
    EXPECT_EQ(RandDraws(), 2u);
}

TEST_F(SoundHelpers, MusicReplacesTheMusicPlayingAtTheMusicVolume) {
    PlayMusic(77);
    const int first = MusicChannel;
    ASSERT_NE(first, 0);
    // Music volume is music × master / 100 / 90, so the defaults give 25/90, and 100 and 100 give
    // 100/90.
    EXPECT_FLOAT_EQ(Last(SoundEvent::Volume), 25.0f / 90.0f);
    Options[OptMusic] = 100;
    Options[OptMaster] = 100;
    SoundLog().clear();
    PlayMusic(78);
    EXPECT_NE(MusicChannel, first);
    // The old music channel is stopped before anything else.
    EXPECT_EQ(SoundLog()[0].kind, SoundEvent::Stop);
    EXPECT_EQ(SoundLog()[0].channel, first);
    EXPECT_FLOAT_EQ(Last(SoundEvent::Volume), 100.0f / 90.0f);
    // Settings far above 100 multiply without wrapping.
    Options[OptMusic] = 2147483647;
    Options[OptMaster] = 2147483647;
    PlayMusic(79);
    EXPECT_FLOAT_EQ(Last(SoundEvent::Volume), 4.611686e18f / 100.0f / 90.0f);
    // With the music off nothing changes: the music playing goes on.
    Options[OptMusic] = 0;
    const int playing = MusicChannel;
    SoundLog().clear();
    PlayMusic(79);
    EXPECT_EQ(MusicChannel, playing);
    EXPECT_TRUE(SoundLog().empty());
}

}  // namespace
