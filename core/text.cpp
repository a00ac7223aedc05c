/*
 * String helpers that use 1-based positions, where 0 means not found and out-of-range arguments
 * shrink the result rather than fail. SplitText, built on Instr and Mid, carries the settings-line
 * parsing of IniLeft and IniRight. The rest convert numbers, clean file names, limit values, blank
 * characters out, shuffle with the shared generator, scramble and pack text, and find a turning
 * direction.
 */
#include "core/text.h"

#include <cmath>
#include <utility>

#include "core/num.h"
#include "core/random.h"
#include "core/flags.h"

int Instr(const std::string& text, const std::string& part, int p) {
    if (p < 1) p = 1;
    // An empty part or a start past the end finds nothing; Instr("a=b", "=", 1) is 2.
    if (part.empty() || static_cast<size_t>(p) > text.size()) return 0;
    const size_t at = text.find(part, static_cast<size_t>(p - 1));
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Mid(const std::string& text, int p, int length) {
    if (p < 1) {
        // Characters before the start do not exist; they only shorten the piece.
        if (length >= 0) length = std::max(0, length + p - 1);
        p = 1;
    }
    if (static_cast<size_t>(p) > text.size()) return {};
    if (length < 0) return text.substr(static_cast<size_t>(p - 1));
    return text.substr(static_cast<size_t>(p - 1), static_cast<size_t>(length));
}

std::string Left(const std::string& text, int n) {
    if (n <= 0) return {};
    return text.substr(0, static_cast<size_t>(n));
}

std::string Right(const std::string& text, int n) {
    if (n <= 0) return {};
    if (static_cast<size_t>(n) >= text.size()) return text;
    return text.substr(text.size() - static_cast<size_t>(n));
}

std::string Trim(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= 32) --b;
    return text.substr(a, b - a);
}

std::string Upper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// This reads leading blanks, one sign, then '$' for hex, '%' for binary or plain decimal digits,
// and stops at the first other character; the value wraps in 32 bits. "$FF" is 255, "-%101" is −5,
// "12ab" is 12 and "4294967297" is 1.
int ToInt(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || (text[i] >= 9 && text[i] <= 13))) ++i;
    bool neg = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
    uint32_t v = 0;
    if (i < n && text[i] == '$') {
        for (++i; i < n; ++i) {
            const char c = text[i];
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else break;
            v = v * 16u + static_cast<uint32_t>(d);
        }
    } else if (i < n && text[i] == '%') {
        for (++i; i < n && (text[i] == '0' || text[i] == '1'); ++i)
            v = v * 2u + static_cast<uint32_t>(text[i] - '0');
    } else {
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
            v = v * 10u + static_cast<uint32_t>(text[i] - '0');
    }
    if (neg) v = 0u - v;
    return static_cast<int32_t>(v);
}

std::string Digits(long long v, int n) {
    // This zero-pads and keeps the last n characters: Digits(7, 3) is "007" and Digits(1234, 3) is
    // "234".
    return Right(std::string(static_cast<size_t>(n), '0') + std::to_string(v), n);
}

// Returns field n, counted from 1, of the trimmed text; with blank 1, a space also ends a field.
// Splitting "12,57" on "," gives "12" for field 1, and "57" for field 2, whose length comes out −4
// and so takes the rest. Field 3 gives "-+-", because the failed search returns 0 and a falls back
// to 1, no longer past end. With no separator at all, field 2 gives the whole text, just as field
// 1 does.
std::string SplitText(const std::string& text, const std::string& sep, int n, int blank) {
    const std::string t = Trim(text);
    int start = 1, end = 0;
    bool beyond = false;
    for (int i = 1; i < n; ++i) {
        const int a = Instr(t, sep, start) + 1;
        if (a <= end) beyond = true;
        if (a > end) end = a;
        if (blank == 1) {
            const int s = Instr(t, " ", start);
            if (s > 0 && s + 1 < end) end = s + 1;
        }
        start = end;
        if (beyond) break;  // nothing after this can bring the field back
    }
    if (beyond) return "-+-";
    int length = Instr(t, sep, start) - start;
    if (blank == 1) {
        const int s = Instr(t, " ", start);
        if (s > 0 && s - start < length) length = s - start;
    }
    return Mid(t, start, length);
}

std::string SFW(const std::string& text) {
    static const std::string kUnsafe = "#',`.\\/:|*?\"";
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (kUnsafe.find(c) == std::string::npos) out += c;
    return out;
}

int32_t Hex2Int(const std::string& text) {
    uint32_t v = 0;
    for (char c : text) {
        uint32_t d = 0;
        // Only capital hex letters count; any other character adds a 0 digit, so "1G" is 16 and
        // "ff" is 0.
        if (c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
        else if (c >= '0' && c <= '9') d = static_cast<uint32_t>(c - '0');
        v = v * 16u + d;
    }
    return static_cast<int32_t>(v);
}

float LimitF(float v, float lo, float hi) {
    // hi is applied before lo, so when lo exceeds hi the result is lo; Limit below works the same
    // way.
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return v;
}

int Limit(int v, int lo, int hi) {
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return v;
}

std::string SpaceIt(const std::string& text, int n) {
    std::string out = text;
    for (size_t m = 1; m <= out.size(); ++m)
        if (static_cast<long long>(m) > n) out[m - 1] = ' ';
    return out;
}

std::string SpaceFlag(const std::string& text, int32_t flags) {
    std::string out = text;
    for (size_t m = 1; m <= out.size(); ++m)
        if (GetFlag(flags, static_cast<int>(m)) != 1) out[m - 1] = ' ';
    return out;
}

std::string ShuffleString(const std::string& text) {
    std::string out = text;
    const int L = static_cast<int>(out.size());
    for (int i = 1; i <= L; ++i) {
        const int j = RandInt(1, L);
        std::swap(out[static_cast<size_t>(i - 1)], out[static_cast<size_t>(j - 1)]);
    }
    return out;
}

// IniLeft(" width = 800") is "WIDTH", and IniRight of the same line is "800".
std::string IniLeft(const std::string& line) { return Upper(Trim(SplitText(line, "=", 1, 0))); }
std::string IniRight(const std::string& line) { return Trim(SplitText(line, "=", 2, 0)); }

namespace {
// One scrambling step at position p (1-based), shared by both directions.
void XorStep(std::string& t, int p) {
    const int L = static_cast<int>(t.size());
    auto code = [&](int pos) { return static_cast<int>(static_cast<unsigned char>(t[pos - 1])); };
    // Byte p is XORed with byte q, which is picked from a third byte and moved on one place when
    // it would land on p. From two characters up, neither byte the step reads is p itself, so
    // running the steps in reverse order, as XorDecrypt does, undoes them.
    int c = code(((p + 1) % L) + 1);
    if (((p + c) % L) + 1 == p) c += 1;
    const int q = ((p + c) % L) + 1;
    t[p - 1] = static_cast<char>(code(p) ^ code(q));
}
}  // namespace

std::string XorEncrypt(const std::string& text) {
    std::string t = text;
    for (int p = 1; p <= static_cast<int>(t.size()); ++p) XorStep(t, p);
    return t;
}

std::string XorDecrypt(const std::string& text) {
    std::string t = text;
    for (int p = static_cast<int>(t.size()); p >= 1; --p) XorStep(t, p);
    return t;
}

std::string QVRrunch(const std::string& text) {
    std::string out;
    int pairs = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        int run = 0;
        while (i < text.size() && text[i] == ch && run < 52) {
            ++run;
            ++i;
        }
        if (pairs > 0 && pairs % 10 == 0) out += ' ';
        // Runs are at most 52 long. Lengths 1 to 26 become 'A' to 'Z' and 27 to 52 become 'a' to
        // 'z', each followed by the character, so "AAAB" packs to "CAAB". A space goes before the
        // 11th, 21st and every later tenth pair.
        out += static_cast<char>(run <= 26 ? 64 + run : 70 + run);
        out += ch;
        ++pairs;
    }
    return out;
}

std::string QuVRrunch(const std::string& packed) {
    std::string out;
    const int L = static_cast<int>(packed.size());
    int pos = 1;
    while (pos <= L) {
        const int c = static_cast<unsigned char>(packed[static_cast<size_t>(pos - 1)]);
        int count = 0;
        if (c >= 65 && c <= 90) count = c - 64;
        else if (c >= 91 && c <= 122) count = c - 70;
        if (count > 0 && pos + 1 <= L) {
            out.append(static_cast<size_t>(count), packed[static_cast<size_t>(pos)]);
            pos += 2;
        } else {
            pos += 1;
        }
        if (pos >= L) break;
    }
    return out;
}

int WhichWayDoIGo(float a, float b, int lo, int hi) {
    // Gives the signed step from a to b on a circle of hi − lo + 1 values. With lo 0 and hi 359, a
    // 350 and b 10 wrap to a difference of 20, which is within the half, so the result is 20; past
    // the half, hi is subtracted to give a negative step.
    const double R = static_cast<double>(hi) - lo + 1;
    double ra = std::fmod(static_cast<double>(a), R);
    if (ra < 0) ra += R;
    double rb = std::fmod(static_cast<double>(b), R);
    if (rb < 0) rb += R;
    double d = std::fmod(rb - ra, R);
    if (d < 0) d += R;
    d += lo;
    if (d <= lo + (hi - lo) / 2) return TruncInt(d);
    return TruncInt(d - hi);
}
