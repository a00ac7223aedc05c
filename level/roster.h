// The baddie roster (fifty creature kinds with names and hardness), the enemy set of a
// level, the kind of each enemy placement and the boss choice.
#pragma once
#include <array>
#include <string>

extern std::array<std::string, 100> BadName;  // by kind; 0 and 51..99 stay empty
extern std::array<int, 100> BadHard;          // by kind; 0 = never picked at random
extern int tBad;                              // kinds registered so far
extern std::array<int, 20> BadSel;            // slots 1..5 the level's kinds, 6 kind 14
extern std::array<int, 10> Bosses;            // boss number drawn for level 1..4 of the game

// Registers the next kind.
void NewBad(const std::string& name, int hardness);
// Start-up's fifty NewBad calls, kinds 1..50 in order, into the freshly created tables.
void RegisterBaddies();
// Base points of a kind: its hardness, or 10 for a hardness below 1.
int iScore(int kind);

// Chooses the enemy set of a day key and level into BadSel (seeds the generator).
// Date rules read PlayDate and PlayMonth. Returns 0.
int GetLevelBaddies(int day, int level, int weekday);
// The kind of one enemy placement at a column (draws as it finds the generator).
int ABaddy(int column);

// Boss numbers 1..6 and their kinds.
constexpr std::array<int, 7> BossKind = {0, 10, 17, 18, 34, 44, 45};
constexpr int KindHobrin = 37;     // the boss of world 10
constexpr int KindBadSanta = 49;   // the boss of 24..26 December
// The kind of the level's boss; the drawn path remembers its number in Bosses[Level].
int ABoss();
