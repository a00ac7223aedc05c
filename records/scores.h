// Score records, pop-ups and comments, and the lists that hold them.
// Records are shared: a list entry and a program-wide name (High, com) may hold the same
// record, which lives while anything holds it.
#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "state/messages.h"

// One finished game.
class Scores {
public:
    int64_t Score = 0;
    int64_t Timestamp = 0;
    int32_t Badges = 0;
    std::string Name;
    std::array<int32_t, 31> Best{};  // by Stat slot; slot 0 stays 0
    int32_t Level = 0;
    int32_t GameMode = 0;  // day key
    int32_t GameFlags = 0;
    int32_t Quit = 0;

    // Sign of other.Timestamp - Timestamp: an ascending sort puts the newest first.
    int Compare(const Scores& other) const;
};

// A date; kept with the other record classes, made by nothing.
class lete {
public:
    int32_t day = 0, month = 0, year = 0;
};

extern RecordList<Scores> Highscores;  // newest first outside the recount
extern RecordList<Scores> AltScores;   // the alternative score panel's list; empty unless filled by hand
extern std::shared_ptr<Scores> High;   // the record last made; also a walking cursor

// Sign of a.GameMode - b.GameMode (earliest day first).
int CompareDate(const Scores& a, const Scores& b);
// Sign of a.Timestamp - b.Timestamp.
int CompareTime(const Scores& a, const Scores& b);
// The records' own compare: a.Compare(b).
int CompareOwn(const Scores& a, const Scores& b);

// Stable in-place sort. Entry a stays before entry b unless dir * cmp(a, b) > 0;
// dir is 1 for ascending and -1 for descending.
template <class T, class Cmp>
void SortList(RecordList<T>& list, Cmp cmp, int dir = 1) {
    list.sort([&](const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
        return dir * cmp(*a, *b) < 0;
    });
}

// Newest first, the order the score list keeps.
void SortScores();
// Removes the first record whose Timestamp equals that of the record given.
void RemoveScore(const Scores& r);
