// The score file's line scrambler, its checks and the build key.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "build_settings.h"
#include "state/globals.h"
#include "core/text.h"
#include "records/scramble.h"
#include "tests/records/fixture.h"

namespace {
using ScrambleTest = RecordsTest;

std::string RandomText(std::mt19937& rng, size_t minLen, size_t maxLen) {
    std::uniform_int_distribution<size_t> len(minLen, maxLen);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(len(rng), '\0');
    for (char& c : s) c = static_cast<char>(byte(rng));
    return s;
}

bool OnlyUpperHex(const std::string& s) {
    for (const char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::string Hex(const std::string& bytes) {
    static const char d[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : bytes) {
        out.push_back(d[c >> 4]);
        out.push_back(d[c & 15]);
    }
    return out;
}

std::string Unhex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TEST_F(ScrambleTest, RoundTripOverRandomLinesAndKeys) {
    std::mt19937 rng(20260114);
    for (int i = 0; i < 2000; ++i) {
        const std::string plain = RandomText(rng, 1, i < 1000 ? 40 : 400);
        // Every fourth line goes under the build key (the empty key).
        const std::string key = i % 4 == 0 ? std::string() : RandomText(rng, 1, 300);
        const std::string line = Scramble(plain, key);
        ASSERT_EQ(line.size(), 2 * plain.size() + 24);
        ASSERT_TRUE(OnlyUpperHex(line));
        ASSERT_EQ(Unscramble(line, key), plain) << "line " << i;
    }
}

TEST_F(ScrambleTest, LengthsAndTheSmallestLines) {
    EXPECT_EQ(Scramble("|", "K7").size(), 26u);
    EXPECT_EQ(Scramble("abc", "").size(), 30u);
    EXPECT_EQ(Unscramble(Scramble("|", "K7"), "K7"), "|");
    EXPECT_EQ(Unscramble(Scramble(std::string(1, '\0'), ""), ""), std::string(1, '\0'));

    // Too short to hold a checksum field with something before it.
    const std::string valid = Scramble("7", "");
    for (size_t n = 0; n < valid.size(); ++n)
        EXPECT_EQ(Unscramble(valid.substr(0, n), ""), "XXX") << n << " characters";
    for (size_t n = 0; n <= 13; ++n) EXPECT_EQ(Unscramble(std::string(n, '0'), ""), "XXX");
}

// The last six characters of a line decoded under the build key: the outer checksum field.
std::string OuterField(const std::string& line) {
    std::string field;
    const size_t pairs = line.size() / 2;
    for (size_t i = pairs - 6; i < pairs; ++i) {
        const int v = std::stoi(line.substr(2 * i, 2), nullptr, 16);
        const int k = static_cast<unsigned char>(GameUniqueKey[(i + 1) % GameUniqueKey.size()]);
        field.push_back(static_cast<char>(v ^ k));
    }
    return field;
}

TEST_F(ScrambleTest, EveryChangedDigitIsRefused) {
    std::mt19937 rng(7);
    const char* digits = "0123456789ABCDEF";
    int sameValue = 0;
    for (int i = 0; i < 20; ++i) {
        const std::string plain = RandomText(rng, 1, 60);
        const std::string line = Scramble(plain, "");
        for (size_t pos = 0; pos < line.size(); ++pos) {
            for (int d = 0; d < 16; ++d) {
                if (digits[d] == line[pos]) continue;
                std::string bad = line;
                bad[pos] = digits[d];
                // The outer field is read as a number: a blank or "+" for a leading zero
                // reads the same and passes; every other change is refused.
                const bool same = pos >= line.size() - 12 &&
                                  ToInt(OuterField(bad)) == ToInt(OuterField(line));
                sameValue += same;
                ASSERT_EQ(Unscramble(bad, ""), same ? plain : "XXX") << "digit " << pos;
            }
        }
    }
    EXPECT_LT(sameValue, 40);
}

TEST_F(ScrambleTest, ForeignCharactersAndOddLengths) {
    const std::string plain = "123|QVR|0|";
    const std::string line = Scramble(plain, "");
    // A trailing character without a partner is ignored.
    EXPECT_EQ(Unscramble(line + "7", ""), plain);
    EXPECT_EQ(Unscramble(line + "Z", ""), plain);
    // A lower-case digit, a blank or a letter past F counts as 0.
    const size_t at = line.find_first_of("ABCDEF");
    ASSERT_NE(at, std::string::npos);
    for (const char c : {static_cast<char>(line[at] + 32), ' ', 'G', 'z'}) {
        std::string bad = line;
        bad[at] = c;
        EXPECT_EQ(Unscramble(bad, ""), "XXX") << c;
    }
}

TEST_F(ScrambleTest, KeysDoNotMix) {
    const std::string account = Scramble("name|pass", build::RegKey);
    EXPECT_EQ(Unscramble(account, build::RegKey), "name|pass");
    EXPECT_EQ(Unscramble(account, ""), "XXX");
    EXPECT_EQ(Unscramble(Scramble("1|2|", ""), build::RegKey), "XXX");
    // The empty key is the build key.
    EXPECT_EQ(Scramble("1|2|", ""), Scramble("1|2|", GameUniqueKey));
}

TEST_F(ScrambleTest, KeyCharactersByPosition) {
    const std::string t = "0|5|-17|";
    // A key repeats with its own length: doubling it changes nothing; neither does repeating
    // a one-character key.
    EXPECT_EQ(Scramble(t, "k3Y"), Scramble(t, "k3Yk3Y"));
    EXPECT_EQ(Scramble(t, "Q"), Scramble(t, std::string(97, 'Q')));
    // A key longer than a pass's text never uses its first character: position 1 takes
    // the second.
    std::string longKey(t.size() + 13, 'a');
    for (size_t i = 0; i < longKey.size(); ++i) longKey[i] = static_cast<char>('a' + i % 26);
    std::string other = longKey;
    other[0] = '#';
    EXPECT_EQ(Scramble(t, longKey), Scramble(t, other));
    other = longKey;
    other[1] = '#';
    EXPECT_NE(Scramble(t, longKey), Scramble(t, other));
}

TEST_F(ScrambleTest, ChecksumFieldIsReadAsANumber) {
    // Under the key of code 0 nothing is XORed, so the line is the plain hex of the sealed
    // text: the rotated pass text, then its six-digit checksum.
    const std::string zero(1, '\0');
    std::string plain;
    std::string sealed;
    for (int i = 0;; ++i) {
        plain = "probe " + std::to_string(i) + "|";
        sealed = Unhex(Scramble(plain, zero));
        if (sealed[sealed.size() - 6] == '0') break;  // a checksum below 100000
    }
    const std::string digits = sealed.substr(sealed.size() - 6);
    auto with = [&](const std::string& field) {
        return Unscramble(Hex(sealed.substr(0, sealed.size() - 6) + field), zero);
    };
    EXPECT_EQ(with(digits), plain);
    EXPECT_EQ(with(" " + digits.substr(1)), plain);
    EXPECT_EQ(with("+" + digits.substr(1)), plain);
    EXPECT_EQ(with("-" + digits.substr(1)), "XXX");
    EXPECT_EQ(with("$FFFFF"), "XXX");  // past the modulus
}

TEST_F(ScrambleTest, BuildKey) {
    const std::string title = GameName1 + " " + GameName2;
    const std::string game = build::GameKey;
    EXPECT_EQ(game.size(), 135u);
    EXPECT_EQ(GameUniqueKey.size(), 2 * (title.size() + game.size()));
    EXPECT_EQ(GameUniqueKey, MakeUniqueKey(title, game, build::GameWeek));
    const std::string again = GameUniqueKey;
    GetUniqueKey();
    EXPECT_EQ(GameUniqueKey, again);

    const int lo1 = build::KeyTitleReduce[5], hi1 = lo1 + build::KeyTitleReduce[4] - 1;
    const int lo2 = build::KeyGameReduce[5], hi2 = lo2 + build::KeyGameReduce[4] - 1;
    for (size_t i = 0; i < GameUniqueKey.size(); ++i) {
        const int c = static_cast<unsigned char>(GameUniqueKey[i]);
        EXPECT_GE(c, i % 2 == 0 ? lo1 : lo2);
        EXPECT_LE(c, i % 2 == 0 ? hi1 : hi2);
        EXPECT_GE(c, 1);
    }
    EXPECT_NE(MakeUniqueKey(title, game, build::GameWeek + 1), GameUniqueKey);
}

TEST_F(ScrambleTest, BuildKeySteps) {
    // Step n takes title character (n mod T) + 1 and game-key character (n mod G) + 1.
    const std::string base = MakeUniqueKey("abcd", "wxyz!", 51);
    const std::string t1 = MakeUniqueKey("Xbcd", "wxyz!", 51);  // first title character
    const std::string g1 = MakeUniqueKey("abcd", "Xxyz!", 51);  // first game-key character
    ASSERT_EQ(base.size(), 18u);
    for (size_t i = 0; i < base.size(); ++i) {
        const size_t step = i / 2 + 1;
        const bool fromTitle = i % 2 == 0;
        const bool usesTitleFirst = fromTitle && step % 4 == 0;
        const bool usesGameFirst = !fromTitle && step % 5 == 0;
        EXPECT_EQ(base[i] != t1[i], usesTitleFirst) << i;
        EXPECT_EQ(base[i] != g1[i], usesGameFirst) << i;
    }
}
}  // namespace
