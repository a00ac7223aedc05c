/*
 * Builds level titles from seeded random picks among word lists and a creature name. GetLevelTitle
 * reseeds the generator from day and level, makes fifty discarded calls, then picks one of
 * thirteen patterns. Each pattern calls the pickers in a fixed order. Every pick consumes the
 * sequence, so that order decides which words a given day and level get.
 */
#include "level/titles.h"

#include <array>
#include <cctype>

#include "core/random.h"
#include "level/roster.h"

namespace {
// Index 0 of every list holds an empty string. Each picker draws from 1 up to the last index, so
// index 0 is never chosen.
constexpr std::array<const char*, 9> ObjWords = {
    "", "Sphere", "Flower", "Block of Ice", "Wall", "Floor", "Ladder", "Platform", "Hat"};
constexpr std::array<const char*, 21> AdvWords = {
    "",        "Glowing", "Shining",  "Magical",   "Tragic",   "Flawed", "Colourful",
    "Stunning", "Terrific", "Fantastic", "Hovering", "Happy", "Sad",     "Confused",
    "Twinkling", "Moving", "Twisted",  "Broken",    "Cold",     "Warm",   "New"};
constexpr std::array<const char*, 15> BitAWords = {
    "",        "Grabs a",    "Drops his",    "Gets a",  "Loses a",   "With his",
    "Has a",   "Misses the", "Watching the", "and his", "Without a", "Sits Upon",
    "Wants a", "Finds the",  "Loves his"};
constexpr std::array<const char*, 8> BitBWords = {
    "", "Returns", "Has Gone", "is Missing", "on Holiday", "Begins", "Freefalling", "Goes Forth"};
}  // namespace

std::string ObjName() { return ObjWords[RandInt(1, 8)]; }
std::string Adv() { return AdvWords[RandInt(1, 20)]; }
std::string BitA() { return BitAWords[RandInt(1, 14)]; }
std::string BitB() { return BitBWords[RandInt(1, 7)]; }

std::string ChrName() {
    // A draw of 0 in 0..26 gives the fixed name instead of the roster name.
    if (RandInt(0, 26) == 0) return "Hobrin";
    // Reads the name of kind BadSel[1], so BadSel must already hold the level's set.
    return BadName[BadSel[1]];
}

std::string GetLevelTitle(int day, int level) {
    // Example: day 3, level 2 seeds 129 + 112 = 241. Only day is widened to 64 bits; level * 56 is
    // still an int product.
    SeedRandom(static_cast<int64_t>(day) * 43 + level * 56);
    // The fifty discarded calls come before the title's draws, and every title depends on their
    // count.
    for (int i = 0; i < 50; ++i) RandInt(1, 1);
    // The words are drawn from the last to the first.
    std::string t;
    // The default case handles pattern 13.
    switch (RandInt(1, 13)) {
        case 1: {
            const std::string o = ObjName();
            t = "The " + o;
            break;
        }
        case 2: {
            const std::string o = ObjName();
            const std::string a = Adv();
            t = "The " + a + " " + o;
            break;
        }
        case 3: {
            const std::string b = BitB();
            const std::string o = ObjName();
            t = "The " + o + " " + b;
            break;
        }
        case 4: {
            const std::string b = BitB();
            const std::string o = ObjName();
            const std::string a = Adv();
            t = "The " + a + " " + o + " " + b;
            break;
        }
        case 5: t = ChrName(); break;
        case 6: {
            const std::string c = ChrName();
            const std::string a = Adv();
            t = a + " " + c;
            break;
        }
        case 7: {
            const std::string b = BitB();
            const std::string c = ChrName();
            t = c + " " + b;
            break;
        }
        case 8: {
            const std::string b = BitB();
            const std::string c = ChrName();
            const std::string a = Adv();
            t = a + " " + c + " " + b;
            break;
        }
        case 9: {
            const std::string o = ObjName();
            const std::string ba = BitA();
            const std::string c = ChrName();
            // This gives titles such as "Hobrin Grabs a Hat".
            t = c + " " + ba + " " + o;
            break;
        }
        case 10: {
            const std::string o = ObjName();
            const std::string a = Adv();
            const std::string ba = BitA();
            const std::string c = ChrName();
            t = c + " " + ba + " " + a + " " + o;
            break;
        }
        case 11: {
            const std::string o = ObjName();
            const std::string a = Adv();
            const std::string c = ChrName();
            t = c + "'s " + a + " " + o;
            break;
        }
        case 12: {
            const std::string o = ObjName();
            const std::string c = ChrName();
            t = c + "'s " + o;
            break;
        }
        default: {
            const std::string o = ObjName();
            const std::string ba = BitA();
            const std::string c = ChrName();
            const std::string a = Adv();
            t = a + " " + c + " " + ba + " " + o;
            break;
        }
    }
    // Raises the first character whatever word leads, so a name starting in lower case still
    // begins with a capital.
    if (!t.empty()) t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    return t;
}
