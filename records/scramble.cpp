/*
 * Turns score-file lines into hex text and back. Scramble seals the line (rotate left by its
 * checksum, append six checksum digits), XORs it with the key, seals that result again, XORs once
 * more and writes each byte as two hex digits. Unscramble undoes these steps in reverse and
 * answers RefusedLine when either checksum disagrees. An empty key means GameUniqueKey, so
 * GetUniqueKey must run before such calls.
 */
#include "records/scramble.h"

#include "build_settings.h"
#include "state/globals.h"
#include "core/text.h"

std::string GameUniqueKey;

namespace {
// Every checksum is below ChecksumMod, so a limit of one million keeps it within the six digits
// ChecksumField writes.
static_assert(build::ChecksumMul > 0 && build::ChecksumMod > 0 && build::ChecksumMod <= 1000000,
              "a checksum must fit its six digits");
static_assert(sizeof(build::GameKey) > 1, "the game key needs at least one character");
static_assert(build::GameWeek > 0, "the week number is positive");

// With k[4] > 0 and 1 <= k[5] <= 256 - k[4], any non-negative x % k[4] + k[5] lies in k[5] .. k[5]
// + k[4] - 1, inside 1..255.
constexpr bool CodesInByte(const int (&k)[6]) {
    // Every reduction lands on a code from 1 to 255.
    return k[1] > 0 && k[4] > 0 && k[2] >= 1 && k[5] >= 1 && k[5] + k[4] <= 256 && k[0] > 0 &&
           k[3] > 0;
}
static_assert(CodesInByte(build::KeyTitleReduce) && CodesInByte(build::KeyGameReduce),
              "build-key reduction constants out of range");

int Code(char c) { return static_cast<unsigned char>(c); }

// Key character for position i (from 1): position 1 takes the key's second character, and
// the key repeats with its own length.
int KeyCode(const std::string& key, size_t i) {
    // Example with key "abc": positions 1, 2, 3, 4 take b, c, a, b. An empty key gives 0, which
    // leaves the XOR unchanged.
    return key.empty() ? 0 : Code(key[i % key.size()]);
}

const std::string& KeyInUse(const std::string& key) { return key.empty() ? GameUniqueKey : key; }

// Non-negative remainder, also for a negative value.
size_t Mod(int64_t v, size_t n) {
    const int64_t m = static_cast<int64_t>(n);
    // Example: Mod(-3, 5) is ((-3 % 5) + 5) % 5 = 2, where the plain C++ remainder gives -3.
    return static_cast<size_t>(((v % m) + m) % m);
}

std::string RotateLeft(const std::string& s, int64_t by) {
    if (s.empty()) return s;
    const size_t r = Mod(by, s.size());
    // Example: RotateLeft("abcde", 2) is "cde" + "ab" = "cdeab"; RotateRight with the same count
    // gives "abcde" back.
    return s.substr(r) + s.substr(0, r);
}

std::string RotateRight(const std::string& s, int64_t by) {
    if (s.empty()) return s;
    const size_t r = Mod(by, s.size());
    return s.substr(s.size() - r) + s.substr(0, s.size() - r);
}

std::string ChecksumField(int32_t c) {
    // Example: 42 gives "000000042", whose last six characters are "000042"; checksums are never
    // negative.
    const std::string d = "000000" + std::to_string(c);
    return d.substr(d.size() - 6);
}

std::string XorWithKey(std::string s, const std::string& key) {
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<char>(Code(s[i]) ^ KeyCode(key, i + 1));
    return s;
}

// One pass: rotate by the checksum, append the checksum's six digits.
std::string Seal(const std::string& s) {
    const int32_t c = LineChecksum(s);
    return RotateLeft(s, c) + ChecksumField(c);
}

// Undoes Seal; false when too short or the checksum disagrees.
bool Unseal(const std::string& s, std::string& out) {
    if (s.size() <= 6) return false;
    const int32_t c = ToInt(s.substr(s.size() - 6));
    out = RotateRight(s.substr(0, s.size() - 6), c);
    return LineChecksum(out) == c;
}
}  // namespace

int32_t LineChecksum(const std::string& s) {
    const int64_t mod = build::ChecksumMod, mul = build::ChecksumMul;
    int64_t sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Each character adds its code times its 1-based position times ChecksumMul, reduced at
        // every step so the 64-bit products stay small.
        const int64_t pos = static_cast<int64_t>((i + 1) % static_cast<size_t>(mod));
        sum = (sum + Code(s[i]) * pos % mod * mul) % mod;
    }
    return static_cast<int32_t>(sum);
}

std::string MakeUniqueKey(const std::string& title, const std::string& gameKey, int week) {
    const int64_t T = static_cast<int64_t>(title.size()), G = static_cast<int64_t>(gameKey.size());
    if (T == 0 || G == 0) return std::string();
    const int64_t W = week;
    const int* a = build::KeyTitleReduce;
    const int* b = build::KeyGameReduce;
    std::string key;
    key.reserve(static_cast<size_t>(2 * (T + G)));
    // Each n adds one character from the title and one from the game key, so the key has 2 * (T +
    // G) characters; both texts start at their second character and wrap to the first at n = T or
    // G.
    for (int64_t n = 1; n <= T + G; ++n) {
        const int64_t c = Code(title[static_cast<size_t>(n % T)]);
        const int64_t c1 = (c + W + a[0] * n) % a[1] + a[2];
        key.push_back(static_cast<char>((c1 + W + a[3] * n) % a[4] + a[5]));
        const int64_t d = Code(gameKey[static_cast<size_t>(n % G)]);
        const int64_t d1 = (d + W + b[0] * n) % b[1] + b[2];
        key.push_back(static_cast<char>((d1 + W + b[3] * n) % b[4] + b[5]));
    }
    return key;
}

void GetUniqueKey() {
    GameUniqueKey = MakeUniqueKey(GameName1 + " " + GameName2, build::GameKey, build::GameWeek);
}

std::string Scramble(const std::string& plain, const std::string& key) {
    const std::string& k = KeyInUse(key);
    const std::string pass = XorWithKey(Seal(plain), k);
    const std::string sealed = Seal(pass);
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(sealed.size() * 2);
    for (size_t i = 0; i < sealed.size(); ++i) {
        const int v = (Code(sealed[i]) ^ KeyCode(k, i + 1)) & 0xFF;
        out.push_back(hex[v >> 4]);
        out.push_back(hex[v & 15]);
    }
    return out;
}

std::string Unscramble(const std::string& line, const std::string& key) {
    const std::string& k = KeyInUse(key);
    // A line of odd length loses its last digit.
    const size_t pairs = line.size() / 2;
    std::string sealed(pairs, '\0');
    for (size_t i = 0; i < pairs; ++i)
        sealed[i] = static_cast<char>((Hex2Int(line.substr(2 * i, 2)) ^ KeyCode(k, i + 1)) & 0xFF);
    std::string pass, plain;
    if (!Unseal(sealed, pass)) return RefusedLine;
    if (!Unseal(XorWithKey(pass, k), plain)) return RefusedLine;
    return plain;
}
