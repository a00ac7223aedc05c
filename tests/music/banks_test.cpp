/*
 * Tests the bank loader QVRM_Load against the fake back end from MusicTest, which loads any
 * existing file by name and records the path behind each handle. File turns an instrument slot
 * into the path of the sound it holds. The first test checks which files land in which slots and
 * the per-kit counts in QVRM_PatternHave. The second checks that a reload after a song puts kits 1
 * and 3 back in slots 1 and 11, never lowers a count and releases each replaced sound exactly
 * once. The third checks QVRM_Pan.
 */
#include <set>
#include <string>

#include "core/random.h"
#include "music/internal.h"
#include "tests/music/fake_audio.h"

namespace {

class Banks : public MusicTest {
protected:
    // An empty slot holds handle 0, whose recorded path is "", so it reads as an empty string.
    static std::string File(int slot) { return fake::A().sounds[QVRM_inst[slot]]; }
};

TEST_F(Banks, LoadsWhatExistsAndCountsTheHighestNumber) {
    for (int n = 1; n <= 8; ++n) {
        if (n != 4) fake::WriteFile("music/d1-" + std::to_string(n) + ".wav", "");
        fake::WriteFile("music/d3-" + std::to_string(n) + ".wav", "");
        // accompany01 to accompany08 are written here; accompany09 follows separately, and no
        // loaded path may contain "09".
        fake::WriteFile("music/accompany0" + std::to_string(n) + ".wav", "");
    }
    fake::WriteFile("music/accompany09.wav", "");
    fake::WriteFile("music/bass01.wav", "");
    fake::WriteFile("music/bass02.wav", "");
    fake::WriteFile("music/bass05.wav", "");
    // The fake Load returns 0 for a folder, so slot 26 stays empty.
    std::filesystem::create_directory("music/bass06.wav");  // exists but cannot load
    QVRM_Load();

    EXPECT_EQ(QVRM_PatternHave[1], 6);
    EXPECT_EQ(QVRM_PatternHave[2], 0);
    EXPECT_EQ(QVRM_PatternHave[3], 8);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(File(n), n == 4 ? "" : "music/d1-" + std::to_string(n) + ".wav");
        EXPECT_EQ(File(10 + n), "music/d3-" + std::to_string(n) + ".wav");
        EXPECT_EQ(File(40 + n), "music/accompany0" + std::to_string(n) + ".wav");
        // No lead files exist, so slots 31 to 38 stay empty.
        EXPECT_EQ(QVRM_inst[30 + n], 0) << n;
    }
    EXPECT_EQ(File(21), "music/bass01.wav");
    EXPECT_EQ(File(22), "music/bass02.wav");
    EXPECT_EQ(QVRM_inst[23], 0);
    EXPECT_EQ(QVRM_inst[24], 0);
    EXPECT_EQ(File(25), "music/bass05.wav");
    EXPECT_EQ(QVRM_inst[26], 0);
    // Slots at each bank edge hold nothing.
    for (int slot : {0, 9, 10, 19, 20, 29, 30, 39, 40, 49}) EXPECT_EQ(QVRM_inst[slot], 0) << slot;
    for (const std::string& s : fake::A().sounds) EXPECT_EQ(s.find("09"), std::string::npos) << s;
}

TEST_F(Banks, SecondPassRestoresKitsOneAndThreeAndKeepsCounts) {
    fake::MakeBanks();
    fake::WriteFile("music/Song.ini", "[DRUMS]\n\"1\"\n");
    QVRM_Load();
    // Seed so that the song draws kits other than 1 and 3.
    int seed = 0;
    // Finds the first seed whose first two RandInt(1, 4) draws differ and are neither 1 nor 3; the
    // test relies on QVRM_NewSong making these same two draws after reseeding.
    for (;; ++seed) {
        SeedRandom(seed);
        const int a = RandInt(1, 4), b = RandInt(1, 4);
        if (a != b && a != 1 && a != 3 && b != 1 && b != 3) break;
    }
    SeedRandom(seed);
    QVRM_NewSong("Song", 1, 100);
    // The first nine characters, such as "music/d2-", name the kit now in slot 1.
    const std::string kit = File(1).substr(0, 9);
    EXPECT_TRUE(kit == "music/d2-" || kit == "music/d4-") << kit;
    // Removing files before the reload shows that a slot whose file is gone keeps its sound.
    std::filesystem::remove("music/lead03.wav");
    for (int n = 1; n <= 8; ++n) std::filesystem::remove("music/bass0" + std::to_string(n) + ".wav");
    QVRM_Load();
    EXPECT_EQ(File(1), "music/d1-1.wav");
    EXPECT_EQ(File(11), "music/d3-1.wav");
    EXPECT_EQ(QVRM_PatternHave[1], 8);  // never lowered
    // Every replaced sound was released once (the fake fails on a second release); what is
    // left is held by a slot or the kit table.
    std::set<pf::Sound> held;
    // Handles still held by a slot or by the kit table must be exactly the ones the fake has not
    // freed.
    for (pf::Sound s : QVRM_inst)
        if (s != 0) held.insert(s);
    for (const auto& kit : QVRM_Kit)
        for (pf::Sound s : kit)
            if (s != 0) held.insert(s);
    std::set<pf::Sound> live;
    for (size_t h = 1; h < fake::A().sounds.size(); ++h)
        if (!fake::A().soundFreed[h]) live.insert(static_cast<pf::Sound>(h));
    EXPECT_EQ(live, held);
    EXPECT_EQ(held.size(), 4u * 8u + 3u * 8u);  // four kits; a bank slot whose file went keeps its sound
}

TEST_F(Banks, PanSetsTheWidth) {
    // The call returns 0 and stores the width it is given.
    EXPECT_EQ(QVRM_Pan(0.5f), 0);
    EXPECT_EQ(QVRM_StereoSeperation, 0.5f);
}

}  // namespace
