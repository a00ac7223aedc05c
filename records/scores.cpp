#include "records/scores.h"

RecordList<Scores> Highscores;
RecordList<Scores> AltScores;
std::shared_ptr<Scores> High;

namespace {
// The sign of the whole 64-bit difference: a 32-bit cut of it would misorder timestamps
// that lie 2^31 or more seconds apart.
int Sign(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

int Scores::Compare(const Scores& other) const { return Sign(other.Timestamp, Timestamp); }

int CompareDate(const Scores& a, const Scores& b) { return Sign(a.GameMode, b.GameMode); }
int CompareTime(const Scores& a, const Scores& b) { return Sign(a.Timestamp, b.Timestamp); }
int CompareOwn(const Scores& a, const Scores& b) { return a.Compare(b); }

void SortScores() { SortList(Highscores, CompareOwn, 1); }

void RemoveScore(const Scores& r) {
    for (auto it = Highscores.begin(); it != Highscores.end(); ++it) {
        if ((*it)->Compare(r) == 0) {
            Highscores.erase(it);
            return;
        }
    }
}
