/*
 * Tests QVRM_ReadSong, which files quoted lines under bracketed section keys and reads STRETCH
 * lines into a mode per section. Read() writes the text to music/t.ini, clears the counts and
 * stretch modes, and parses the file. Lines() lists what a section received. The cases cover key
 * matching, lines before any section, repeated sections, quote and blank trimming, a NUL inside a
 * line, the stretch spellings, missing or unreadable files and the cap on lines per section.
 */
#include <string>
#include <vector>

#include "tests/music/fake_audio.h"

namespace {

class SongFile : public MusicTest {
protected:
    bool Read(const std::string& text) {
        fake::WriteFile("music/t.ini", text);
        // Every case starts with no lines and no stretch line in any section.
        QVRM_Many.fill(0);
        QVRM_Stretch.fill(-1);
        return QVRM_ReadSong("t");
    }
    std::vector<std::string> Lines(int s) {
        std::vector<std::string> out;
        // Line n of section s is stored at s * 1000 + n, with n counted from 1.
        for (int n = 1; n <= QVRM_Many[s]; ++n) out.push_back(QVRM_Set[s * 1000 + n]);
        return out;
    }
    using V = std::vector<std::string>;
};

TEST_F(SongFile, SectionKeysSelectByCaseAndBracketsButNotInnerBlanks) {
    ASSERT_TRUE(Read("[drums]\n\"1\"\n[CHORDS\n\"q\"\n[ BASS ]\n\"2\"\n[BaSs]]\n\"3\"\n"
                     "[MELODY]\n\"4\"\n[accompany]\n\"5\"\n[OTHER]\n\"6\"\n"));
    EXPECT_EQ(Lines(0), V({"1"}));
    // A key that fails to match leaves the previous section selected, so "2" joins the chords.
    EXPECT_EQ(Lines(1), V({"q", "2"}));  // "[ BASS ]" keeps the chords selected
    // "[BaSs]]" still selects the bass: case is ignored and the extra bracket does not matter.
    EXPECT_EQ(Lines(2), V({"3"}));
    EXPECT_EQ(Lines(3), V({"4"}));
    EXPECT_EQ(Lines(4), V({"5", "6"}));  // an unknown key changes nothing
}

TEST_F(SongFile, LinesBeforeAnySectionAreIgnoredAndBlocksContinue) {
    ASSERT_TRUE(Read("\"lost\"\nSTRETCH=DOUBLE\n[BASS]\n\"a\"\n\"b\"\n[DRUMS]\n\"1\"\n[BASS]\n\"c\"\n"));
    // The second [BASS] block appends after "a" and "b" rather than replacing them.
    EXPECT_EQ(Lines(2), V({"a", "b", "c"}));
    EXPECT_EQ(Lines(0), V({"1"}));
    // A STRETCH line before any section sets no mode.
    for (int s = 0; s < 5; ++s) EXPECT_EQ(QVRM_Stretch[s], -1) << s;
}

TEST_F(SongFile, PatternLineQuotesAndTrimming) {
    ASSERT_TRUE(Read("[MELODY]\n"
                     "\"1 2 \"\n"          // blanks inside the closing quote stay
                     "  \"1 2 \n"          // no closing quote: the trailing blank is trimmed
                     "\"a\"b\" x\n"        // inner quotes go, text after the quote stays
                     "\t\"q w\"\t\r\n"     // tabs and CR around the line go
                     "\"\"\n"              // an empty line is still a line
                     "; comment\n# comment\n\n"
                     "\"Mixed\""));        // last line without a line end
    EXPECT_EQ(Lines(3), V({"1 2 ", "1 2", "ab x", "q w", "", "Mixed"}));
}

TEST_F(SongFile, NulEndsALine) {
    // The explicit length of 16 keeps the embedded NUL and drops the final newline. The NUL ends
    // "12", and "34" is read as a separate line.
    ASSERT_TRUE(Read(std::string("[DRUMS]\n\"12\0\"34\"\n", 16)));
    EXPECT_EQ(Lines(0), V({"12", "34"}));
}

TEST_F(SongFile, StretchModes) {
    struct Case {
        const char* line;
        int mode;
    };
    // The separator may be '=', ':', a blank or nothing. A quoted value or a trailing comment
    // gives -1, and a prefix before STRETCH means it is not read as a stretch line.
    const Case cases[] = {
        {"STRETCH = FALSE", 0},       {"stretch = random", 1},  {"Stretch: random+", 2},
        {"STRETCH DOUBLE", -2},       {"STRETCH", -1},          {"STRETCH = \"DOUBLE\"", -1},
        {"STRETCH = DOUBLE ; x", -1}, {"STRETCHRANDOM", 1},     {"XSTRETCH = FALSE", -1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Read(std::string("[BASS]\n") + c.line + "\n"));
        EXPECT_EQ(QVRM_Stretch[2], c.mode) << c.line;
    }
    // The later line counts; the chords keep a stretch line too.
    ASSERT_TRUE(Read("[BASS]\nSTRETCH=DOUBLE\n\"q\"\nSTRETCH=FALSE\n[CHORDS]\nSTRETCH=RANDOM\n"));
    EXPECT_EQ(QVRM_Stretch[2], 0);
    EXPECT_EQ(QVRM_Stretch[1], 1);
    EXPECT_EQ(QVRM_Stretch[0], -1);
}

TEST_F(SongFile, MissingFolderOrEmptyFile) {
    QVRM_Many.fill(0);
    EXPECT_FALSE(QVRM_ReadSong("nothing"));
    // A directory named like the song file also makes the read fail.
    std::filesystem::create_directory("music/dir.ini");
    EXPECT_FALSE(QVRM_ReadSong("dir"));
    // An empty file reads successfully and yields no lines.
    EXPECT_TRUE(Read(""));
    for (int s = 0; s < 5; ++s) EXPECT_EQ(QVRM_Many[s], 0);
}

TEST_F(SongFile, SectionIsCutAtItsTableSize) {
    std::string text = "[DRUMS]\n";
    // 1005 drum lines are offered, more than a section holds.
    for (int i = 1; i <= 1005; ++i) text += "\"" + std::to_string(i) + "\"\n";
    text += "[CHORDS]\n\"q\"\n";
    QVRM_Set[999] = "untouched";
    ASSERT_TRUE(Read(text));
    EXPECT_EQ(QVRM_Many[0], QVRM_MaxLines);
    EXPECT_EQ(QVRM_Set[998], "998");
    // Lines past QVRM_MaxLines are dropped without spilling into slot 999 or into the chords,
    // which still begin at 1001.
    EXPECT_EQ(QVRM_Set[999], "untouched");
    EXPECT_EQ(QVRM_Set[1001], "q");
}

}  // namespace
