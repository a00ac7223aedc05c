// The line scrambler of the score file. A plain line of L characters is stored as
// 2 * (L + 12) upper-case hexadecimal digits made by two passes, each of which rotates its
// text by its checksum, appends the checksum as six digits and XORs everything with a key.
// The empty key stands for the build key GameUniqueKey.
#pragma once
#include <cstdint>
#include <string>

extern std::string GameUniqueKey;

// Makes GameUniqueKey from the title words, the game key and the week number; once at
// start-up, before the score file is read. The key is kept in memory only.
void GetUniqueKey();
// The build key of a title text, a game key (at least one character each) and a week.
std::string MakeUniqueKey(const std::string& title, const std::string& gameKey, int week);

std::string Scramble(const std::string& plain, const std::string& key);
// The plain line, or "XXX" when the line fails its checks.
std::string Unscramble(const std::string& line, const std::string& key);

inline constexpr const char* RefusedLine = "XXX";

// Checksum of a text as both passes take it: 0 .. modulus - 1.
int32_t LineChecksum(const std::string& s);
