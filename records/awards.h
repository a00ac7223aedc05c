// Award table, award flags, lifetime counters and the statistics of the game and level.
// An award number is (page - 1) * 40 + slot, slot 1..30; its flag is bit (number mod 40),
// counted from 1, of word (number div 40) of Achieve.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// Statistic slots of MyBest, ThisBest and a record's Best.
enum StatSlot : int {
    StatLevel = 1,
    StatTokens = 2,
    StatFrozen = 3,
    StatThrown = 4,
    StatStruck = 5,
    StatIced = 6,
    StatCaptured = 7,
    StatLetters = 8,
    StatLives = 9,
    StatHats = 10,
    StatHatBits = 11,  // 11..14, levels 1..4
    StatLost = 20,
    StatContinues = 21,
    StatLevelScore = 29,
    StatDayDone = 30,
};

// Lifetime counters in Achieved.
enum TotSlot : int {
    TotScore = 161,
    TotTokens = 166,
    TotLives = 173,
    TotFlowers = 203,
    TotIce = 205,
    TotSpheres = 207,
    TotSprings = 253,
    TotKills = 720,  // + s of the enemy kind
    TotHats = 840,   // + s of the hat
};

// Stands for a lifetime counter that has run past the largest 32-bit value.
inline constexpr int32_t TonsMarker = -123456789;
inline constexpr int AwardCount = 1000;  // numbers 0..999
inline constexpr int AwardLast = 998;    // highest number a flag operation accepts

extern std::array<int32_t, 30> Achieve;
extern std::array<int32_t, AwardCount> Achieved;
extern std::array<std::string, AwardCount> AchName;
extern std::array<std::string, AwardCount> AchInfo;
extern int AchTo;
extern std::array<int32_t, 31> MyBest;    // this game, slots 1..30
extern std::array<int32_t, 32> ThisBest;  // this level, slots 1..30

// Defining the table (start-up only).
void AchShift(int page);
void AddAch(const std::string& name, const std::string& info);
// Pages 1, 3, 5, 6, 7 and the "Defeated" pages 19 and 20; needs the filled roster.
void DefineAwards();
// The hat pages 22 and 23; runs right after DefineAwards.
void AddHatPages();

// 1 when the award's flag is set; 0 when clear or not an award number.
int GetAchieve(int n);
// Sets the flag; the first time, a named award is announced with a comment and a sound.
void GiveAchieve(int n);
// Counts a statistic of this game and this level.
void Add(int slot, int amount);
// Counts a lifetime counter.
void Add2(int n, int amount);
// An object of this kind ran out of hit points or was struck / a hat was put on. Every kind
// counts, roster or not, as long as its number lies within the award tables.
void Killed(int kind);
void Worn(int hat);
// The award number of a kind's defeat (720 + s) or hat (840 + s); -1 when it would lie
// outside the award tables (Killed beyond kind 248, Worn beyond 128).
int KilledAward(int kind);
int WornAward(int hat);

// Adds in 32 bits with wrap-around, as the game's counters do.
inline int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
