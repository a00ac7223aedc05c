/*
 * Table-driven checks of the text, number and small geometry helpers. SplitText gets one row per
 * case and must return the field asked for, or "-+-" past the last field. The other tests pin down
 * edge behaviour: the number forms read by ToInt and Hex2Int, 1-based Mid and Instr, bit-mask
 * spacing, the run-length packer, the XOR round trip, the shuffle's draws and the short way round
 * a wrapped range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/mouse.h"
#include "core/random.h"
#include "core/text.h"

namespace {

// n is the 1-based field asked for; blank is the flag that lets a blank end a field.
struct SplitCase {
    const char* text;
    const char* sep;
    int n;
    int blank;
    const char* want;
};

TEST(SplitText, FieldsAndEdges) {
    const SplitCase cases[] = {
        // Only the whole line is trimmed: fields keep their blanks.
        {"  KEY = VALUE  ", "=", 1, 0, "KEY "},
        {"  KEY = VALUE  ", "=", 2, 0, " VALUE"},
        {"  KEY = VALUE  ", "=", 3, 0, "-+-"},
        // No separator: the whole text is field 1 and field 2.
        {" whole line ", "|", 1, 0, "whole line"},
        {" whole line ", "|", 2, 0, "whole line"},
        {" whole line ", "|", 3, 0, "-+-"},
        // Separator at the end / at the start.
        {"abc,", ",", 1, 0, "abc"},
        {"abc,", ",", 2, 0, ""},
        {"abc,", ",", 3, 0, "-+-"},
        {",abc", ",", 1, 0, ""},
        {",abc", ",", 2, 0, "abc"},
        // Two separators in a row give an empty field between them.
        {"a,,b", ",", 2, 0, ""},
        {"a,,b", ",", 3, 0, "b"},
        // Three fields: n of 0 or less is field 1; the third runs to the end.
        {"one,two,three", ",", 0, 0, "one"},
        {"one,two,three", ",", -5, 0, "one"},
        {"one,two,three", ",", 2, 0, "two"},
        {"one,two,three", ",", 3, 0, "three"},
        {"one,two,three", ",", 4, 0, "-+-"},
        {"one,two,three", ",", 2147483647, 0, "-+-"},
        // Empty and blank-only texts.
        {"", ",", 1, 0, ""},
        {"", ",", 2, 0, ""},
        {"", ",", 3, 0, "-+-"},
        {"   ", ",", 2, 0, ""},
        {"   ", ",", 3, 0, "-+-"},
        // A longer separator: the next field starts after its first character.
        {"ab::cd", "::", 1, 0, "ab"},
        {"ab::cd", "::", 2, 0, ":cd"},
        // Blank flag: a blank ends a field only where the separator still follows.
        {"ab cd,ef", ",", 1, 1, "ab"},
        {"ab cd,ef", ",", 2, 1, "cd"},
        {"ab cd,ef", ",", 3, 1, "ef"},
        {"ab cd,ef", ",", 4, 1, "-+-"},
        {"ab cd", ",", 1, 1, "ab cd"},
        {"ab cd", ",", 2, 1, "ab cd"},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(SplitText(c.text, c.sep, c.n, c.blank), c.want)
            << '"' << c.text << "\" sep \"" << c.sep << "\" n=" << c.n << " blank=" << c.blank;
    }
}

TEST(SplitText, IniHalves) {
    EXPECT_EQ(IniLeft("  fullscreen = 1 "), "FULLSCREEN");
    EXPECT_EQ(IniRight("  fullscreen = 1 "), "1");
    EXPECT_EQ(IniRight("[Graphics]"), "[Graphics]");  // no "=": field 2 is the whole line
}

// "$" marks hex and "%" binary, a sign may come first and reading stops at the first other
// character; 4294967297 is 2^32 + 1, so it wraps to 1.
TEST(TextUtil, ToIntReadsTheGamesNumberForms) {
    const std::pair<const char*, int> cases[] = {
        {"42", 42},       {"  -17abc", -17}, {"+8", 8},       {"$FF", 255}, {"$ff", 255},
        {"-$10", -16},    {"%101", 5},       {"abc", 0},      {"", 0},      {" 07", 7},
        {"4294967297", 1},  // wraps in 32 bits
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(ToInt(text), want) << text;
}

TEST(TextUtil, PiecesTrimAndDigits) {
    EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(Mid("abcdef", 5, 10), "ef");  // cut at the end, never padded
    EXPECT_EQ(Mid("abcdef", 7, 2), "");
    EXPECT_EQ(Mid("abcdef", 4), "def");
    // Instr returns a 1-based place, or 0 when nothing is found; a start below 1 searches from the
    // first character.
    EXPECT_EQ(Instr("a=b=c", "=", 3), 4);
    EXPECT_EQ(Instr("a=b=c", "=", 5), 0);
    EXPECT_EQ(Instr("a=b", "=", -3), 2);
    // Trim also drops control characters such as \x01, as well as tabs and line ends.
    EXPECT_EQ(Trim(std::string("\t\x01 x y \r\n", 9)), "x y");
    // Digits keeps the last n digits and pads with zeros: 123 to two digits is 23.
    EXPECT_EQ(Digits(7, 2), "07");
    EXPECT_EQ(Digits(123, 2), "23");
    EXPECT_EQ(Digits(2013, 4), "2013");
}

TEST(TextUtil, SfwRemovesUnsafeCharactersOnly) {
    EXPECT_EQ(SFW("#',`.\\/:|*?\""), "");
    EXPECT_EQ(SFW("#51 : Quillop Vizezuzozi 31-12-2013 10:02:03"),
              "51  Quillop Vizezuzozi 31-12-2013 100203");
    EXPECT_EQ(SFW("  a b  "), "  a b  ");
}

TEST(TextUtil, Hex2Int) {
    // Only upper-case hex digits count, so ff gives 0 and G adds nothing to G1. The value is 32
    // bits wide, so FFFFFFFF is -1 and 100000000 wraps to 0.
    EXPECT_EQ(Hex2Int("FF"), 255);
    EXPECT_EQ(Hex2Int("ff"), 0);
    EXPECT_EQ(Hex2Int("0A"), 10);
    EXPECT_EQ(Hex2Int(""), 0);
    EXPECT_EQ(Hex2Int("100000000"), 0);
    EXPECT_EQ(Hex2Int("FFFFFFFF"), -1);
    EXPECT_EQ(Hex2Int("G1"), 1);
}

TEST(TextUtil, Limits) {
    // With the bounds reversed, the first bound comes back: LimitF(5, 10, 0) is 10.
    EXPECT_EQ(LimitF(5, 10, 0), 10);
    EXPECT_EQ(LimitF(300, 0, 255), 255);
    EXPECT_EQ(LimitF(-5, 0, 255), 0);
    EXPECT_EQ(Limit(5, 10, 0), 10);
    EXPECT_EQ(Limit(7, 0, 9), 7);
}

TEST(TextUtil, MouseinIgnoresTheBoxEdges) {
    const int savedX = mx, savedY = my;
    // The box 10,10 of size 20 spans 10 to 30; points on 10 or 30 are outside, and 11 and 29 are
    // inside.
    const struct { int x, y, want; } cases[] = {
        {10, 15, 0}, {30, 15, 0}, {11, 11, 1}, {29, 29, 1}, {15, 10, 0}, {15, 30, 0}};
    for (const auto& c : cases) {
        mx = c.x;
        my = c.y;
        EXPECT_EQ(Mousein(10, 10, 20, 20), c.want) << c.x << "," << c.y;
    }
    // MouseWasin tests wx and wy rather than mx and my.
    wx = 11;
    wy = 11;
    mx = 0;
    my = 0;
    EXPECT_EQ(MouseWasin(10, 10, 20, 20), 1);
    EXPECT_EQ(Mousein(2147483600, 0, 1000, 1000), 0);  // no overflow at the far end
    mx = savedX;
    my = savedY;
}

TEST(TextUtil, SpaceItAndSpaceFlag) {
    // SpaceIt keeps the first n characters and blanks the rest; the length never changes.
    EXPECT_EQ(SpaceIt("FROZEN", 0), "      ");
    EXPECT_EQ(SpaceIt("FROZEN", 3), "FRO   ");
    EXPECT_EQ(SpaceIt("FROZEN", 6), "FROZEN");
    EXPECT_EQ(SpaceIt("FROZEN", 99), "FROZEN");
    // Character i stays where bit i of the mask is set. Mask 5 keeps the first and third
    // characters, C and E. Mask -1 has 32 bits set, so 32 of 40 characters stay.
    EXPECT_EQ(SpaceFlag("CREDIT", 5), "C E   ");
    EXPECT_EQ(SpaceFlag("CREDIT", 63), "CREDIT");
    EXPECT_EQ(SpaceFlag(std::string(40, 'x'), -1).substr(30), std::string(2, 'x') + std::string(8, ' '));
}

TEST(TextUtil, PackingRoundTripsAndShape) {
    // Each run is a count letter and then the character: A to Z count 1 to 26 and a to z count 27
    // to 52, so 53 q's become z (52) and A (1).
    EXPECT_EQ(QVRrunch(std::string(53, 'q')), "zqAq");
    EXPECT_EQ(QVRrunch(std::string(27, 'q')), "aq");
    // A blank follows every tenth pair when more pairs come.
    EXPECT_EQ(QVRrunch("abcdefghijk"), "AaAbAcAdAeAfAgAhAiAj Ak");
    EXPECT_EQ(QVRrunch("abcdefghij"), "AaAbAcAdAeAfAgAhAiAj");  // no blank after the last pair
    const std::string texts[] = {"a", "hello world", std::string(200, ' '),
                                 "aaabbbcccdddeeefffggghhhiiijjjkkklll", "x\x01y\xff",
                                 std::string(105, 'z') + "zy"};
    // The unpacker must undo the packer on runs over 52, on control bytes and on long blank runs.
    for (const std::string& t : texts) EXPECT_EQ(QuVRrunch(QVRrunch(t)), t) << t;
    EXPECT_EQ(QuVRrunch(""), "");
    EXPECT_EQ(QuVRrunch("Ab C"), "b");  // a lone last character is never read
}

TEST(TextUtil, XorScramblerRoundTrips) {
    SeedRandom(99);
    for (int len = 2; len <= 40; ++len) {
        std::string t;
        for (int i = 0; i < len; ++i) t += static_cast<char>(RandInt(0, 255));
        const std::string enc = XorEncrypt(t);
        EXPECT_EQ(XorDecrypt(enc), t) << "length " << len;
    }
    // A one-character text comes back as a single zero byte both ways.
    EXPECT_EQ(XorEncrypt("Q"), std::string(1, '\0'));
    EXPECT_EQ(XorDecrypt("Q"), std::string(1, '\0'));
    EXPECT_EQ(XorEncrypt(""), "");
}

TEST(TextUtil, ShuffleKeepsCharactersAndTakesOneDrawEach) {
    SeedRandom(1234);
    ResetRandDraws();
    const std::string in = "ABCDEFGHIJ";
    std::string out = ShuffleString(in);
    // One random draw per character, and the same seed gives the same order.
    EXPECT_EQ(RandDraws(), in.size());
    std::string sortedOut = out;
    std::sort(sortedOut.begin(), sortedOut.end());
    EXPECT_EQ(sortedOut, in);
    SeedRandom(1234);
    EXPECT_EQ(ShuffleString(in), out);  // same seed, same order
}

TEST(TextUtil, WhichWayDoIGoTakesTheShortWay) {
    EXPECT_GT(WhichWayDoIGo(10, 20, 0, 359), 0);
    EXPECT_LT(WhichWayDoIGo(20, 10, 0, 359), 0);
    EXPECT_GT(WhichWayDoIGo(350, 10, 0, 359), 0);  // across the wrap
    // The result is the signed number of steps: 10 to 20 is +10.
    EXPECT_EQ(WhichWayDoIGo(10, 20, 0, 359), 10);
    EXPECT_EQ(WhichWayDoIGo(5, 5, 0, 0), 0);
}

}  // namespace
